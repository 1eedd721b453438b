#ifndef BITRATEROW_H
#define BITRATEROW_H

#include <QMap>
#include <QString>

// One resolution of a frame-rate bitrate table: kbps per frame rate of the table's header.
struct BitrateRow {
    QString strResolution;
    QMap<double, int> mapBitrates;
};

#endif
