// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef IMAGEDETAIL_H
#define IMAGEDETAIL_H

#include "core/detailinputs.h"
#include "core/detailtables.h"
#include "core/structdeviceitem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// How much detail a channel group's picture holds at its target's distance: the pixels its
// resolution spreads over the width of the scene there, the level of detail that density reaches,
// and how far off each level can still be had. Densities, distances and focal lengths are kept
// rounded to one decimal, as they are shown, so a level is reached exactly when the shown
// density says so.
class ImageDetail
{
    Q_DECLARE_TR_FUNCTIONS(ImageDetail)

public:
    struct Reach {
        QString level;
        double distanceM = 0;
    };

    // The angle a lens gives on a sensor of that width.
    static double lensHfovDegrees(double focalLengthMm, double sensorWidthMm);
    // 0 without optics.
    static double hfovDegrees(const DetailInputs& inputs);
    static double sceneWidthM(double hfovDegrees, double distanceM);
    static double pixelsPerMetre(int widthPx, double sceneWidthM);
    // The index of the highest level the density reaches; -1 below the lowest.
    static int levelReached(const QList<DetailTables::Level>& levels, double pixelsPerMetre);
    static double farthestDistanceM(int widthPx, double levelPixelsPerMetre, double hfovDegrees);
    // The focal length that gives a sensor of that width the level's density at the distance.
    static double focalLengthMm(double sensorWidthMm, double distanceM, double levelPixelsPerMetre,
                                int widthPx);

    // The inputs with the optics in the other form, which sees the same width of the scene where
    // the old form gave one. Without optics the distance goes too: it means nothing then.
    static DetailInputs withOptics(const DetailInputs& inputs, DetailInputs::Optics optics);

    // A group's figures; none without optics or for a resolution the tables have no width for.
    static ImageDetail of(const StructDeviceItem& group, const DetailTables& tables);
    // How many of the groups fall short of the level they require.
    static int shortfalls(const QList<ImageDetail>& details);
    static bool anyOptics(const QList<StructDeviceItem>& groups);

    // A level's name in the user's language.
    static QString levelText(const QString& name);
    static QString decimalText(double value);
    // The optics as one short text: "90°", or "2.8 mm on 5.37 mm (87.6°)".
    static QString opticsText(const DetailInputs& inputs);
    static QString distanceText(const DetailInputs& inputs); // as given; empty without
    // Figures with their units, one decimal.
    static QString metresText(double metres);
    static QString densityText(double pixelsPerMetre);
    static QString millimetresText(double millimetres);
    static QString meetsText(bool meets);
    // Why a group with optics has no figures, or an empty string.
    QString missingText() const;

    bool hasOptics = false;
    QString resolution;
    int widthPx = 0; // 0 when the tables have no width for the resolution
    double hfov = 0;
    std::optional<double> sceneWidth;        // m, with a distance
    std::optional<double> density;           // px/m, with a distance
    QString level;                           // reached, with a distance; empty below the lowest
    std::optional<bool> meets;               // with a distance and a required level the tables have
    std::optional<double> neededFocalLength; // mm, for a lens as meets
    QList<Reach> farthest;                   // each level's, lowest level first

    bool hasFigures() const { return hasOptics && widthPx > 0; }
};

#endif
