// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DETAILTABLES_H
#define DETAILTABLES_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The data image detail is measured against: the width in pixels of each resolution, and the
// levels of detail with the pixel density each needs, lowest first. Both come from data files, so
// a resolution or level the files do not have has no figures rather than a guessed one.
struct DetailTables {
    struct Level {
        QString name;
        double pixelsPerMetre = 0;

        bool operator==(const Level& other) const
        {
            return name == other.name && pixelsPerMetre == other.pixelsPerMetre;
        }
    };

    QMap<QString, int> widths; // by resolution name
    QList<Level> levels;       // by rising density

    QStringList levelNames() const
    {
        QStringList names;
        for (const Level& level : levels)
            names << level.name;
        return names;
    }
};

#endif
