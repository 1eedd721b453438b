// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CONFIGURE_H
#define CONFIGURE_H

#include <QString>

namespace apt
{

// One setting of Setup.xml: the element's tag name and the text of its "Value" child.
class Configure
{
public:
    Configure(const QString& name, const QString& value) : m_name(name), m_value(value) {}
    virtual ~Configure() = default;

    const QString& name() const { return m_name; }
    const QString& value() const { return m_value; }

private:
    QString m_name;
    QString m_value;
};

} // namespace apt

#endif
