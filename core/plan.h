// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLAN_H
#define PLAN_H

#include "core/calculatorinputs.h"
#include "core/designinputs.h"
#include "core/planenums.h"
#include "core/structdeviceitem.h"

#include <QList>
#include <QString>

#include <optional>

// A whole plan as it is saved: the channel groups in list order, the video standard they are
// set for, the calculator's inputs and the storage design's. The groups carry their names and
// numbers as the list shows them.
struct Plan {
    QString name;
    VideoStandard standard = VideoStandard::Ntsc;
    QList<StructDeviceItem> groups;
    CalculatorInputs calculator;
    // None until the design is set: the plan is then sized with the defaults, and its report has
    // no design section.
    std::optional<DesignInputs> design;
};

#endif
