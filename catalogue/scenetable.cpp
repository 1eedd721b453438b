// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/scenetable.h"

#include "safefilename.h"

QList<QStringList> SceneTable::dataRows(QList<QStringList> lines)
{
    // The list is taken by value, so removing the header leaves the caller's list untouched; an
    // empty list comes back empty.
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

QString SceneTable::pictureName(const QStringList& row)
{
    // The row needs at least five fields; sceneTemplatePictures passes only rows that passed
    // isShort.
    return TesselGUIToolkit::LastPathComponent(row.at(Picture));
}
