// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef GROUPIMPORT_H
#define GROUPIMPORT_H

#include "catalogue/bitratetable.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/plancataloguecheck.h"
#include "core/groupcsv.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Groups read from a CSV file, made whole with the catalogue: a fixed-rate group without a frame
// rate gets the standard's first, a group without a bitrate the one the editor recommends, and
// each must name what the catalogue offers, as an opened plan must.
class GroupImport
{
    Q_DECLARE_TR_FUNCTIONS(GroupImport)

public:
    explicit GroupImport(VideoStandard standard); // reads the catalogue

    void complete(GroupCsv::Row& row);

    // GroupCsv::read, then complete on every row.
    static bool read(const QString& path, VideoStandard standard, QList<GroupCsv::Row>& rows,
                     QString& error);
    // Appends the rows' groups, numbered on after the plan's; false and nothing appended when a
    // row has an error or the plan would grow beyond its limit.
    static bool appendTo(Plan& plan, const QList<GroupCsv::Row>& rows, const QString& path,
                         QString& error);

private:
    double recommendedRate(const StructDeviceItem& group);

    VideoStandard m_standard;
    BitrateTable m_tables;
    CatalogueFiles m_files;
    PlanCatalogueCheck m_check;
};

#endif
