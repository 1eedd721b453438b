#ifndef PLAN_H
#define PLAN_H

#include "core/calculatorinputs.h"
#include "core/planenums.h"
#include "core/structdeviceitem.h"

#include <QList>
#include <QString>

// A whole plan as it is saved: the channel groups in list order, the video standard they are
// set for and the calculator's inputs. The groups carry their names and numbers as the list
// shows them.
struct Plan {
    QString name;
    VideoStandard standard = VideoStandard::Ntsc;
    QList<StructDeviceItem> groups;
    CalculatorInputs calculator;
};

#endif
