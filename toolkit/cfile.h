// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CFILE_H
#define CFILE_H

#include <QString>
#include <QStringList>

namespace TesselGUIToolkit
{

// Whole-file text reading for files and Qt resources; failures read as empty text.
class CFile
{
public:
    // Text of the file, decoded by its byte-order mark or else with the toolkit's codec.
    static QString ReadAll(const QString& path);
    // Texts of the named files in folder, joined in list order; unreadable ones add nothing.
    static QString ReadAll(const QStringList& names, const QString& folder);
};

} // namespace TesselGUIToolkit

#endif
