#ifndef REPORTSECTION_H
#define REPORTSECTION_H

#include "core/reporttable.h"

#include <QList>
#include <QString>
#include <QStringList>

// A section of the report, printed in this order: its title, lines of plain text, then its tables.
struct ReportSection {
    QString title;
    QStringList lines;
    QList<ReportTable> tables;

    bool operator==(const ReportSection& other) const
    {
        return title == other.title && lines == other.lines && tables == other.tables;
    }
};

#endif
