// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CONFIGURE_H
#define CONFIGURE_H

#include <QString>
#include <QStringList>

namespace apt
{

// One setting of Setup.xml: the element's tag name and the texts of its "Value" children. Most
// settings have one; a list (the recent plans) has one per entry.
class Configure
{
public:
    Configure(const QString& name, const QStringList& values) : m_name(name), m_values(values) {}
    virtual ~Configure() = default;

    const QString& name() const { return m_name; }
    // The first value; null when the setting has none.
    QString value() const { return m_values.value(0); }
    const QStringList& values() const { return m_values; }

private:
    QString m_name;
    QStringList m_values;
};

} // namespace apt

#endif
