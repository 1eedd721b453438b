// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef REPORTHEADING_H
#define REPORTHEADING_H

#include "core/planenums.h"

#include <QDate>
#include <QString>

#include <optional>

// What the head of every report page names: the plan, the day of the report and the video
// standard of the plan's frame rates.
struct ReportHeading {
    QString planName; // empty for an untitled plan
    QDate date = QDate::currentDate();
    std::optional<VideoStandard> standard; // left out when not known
};

#endif
