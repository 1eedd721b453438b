// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef REPORTCONTENT_H
#define REPORTCONTENT_H

#include "core/detailtables.h"
#include "core/reportheading.h"
#include "core/reportsection.h"
#include "core/result.h"
#include "core/storagedesign.h"
#include "core/structdeviceitem.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the report of a plan says: its channel groups and the calculation results, as sections of
// plain text and tables, and a fifth for a plan with design settings; the printer decides how
// they look.
class ReportContent
{
    Q_DECLARE_TR_FUNCTIONS(DeviceAddPage)

public:
    // The four sections in their order (devices, space given, time given, bandwidth), each a
    // title and one table; then the storage design, when given: its inputs, the recorders and
    // disks in all, each recorder to buy, and each group's recording and share; then, when a group
    // has optics, the image detail of those groups, measured against the tables given.
    static QList<ReportSection> sections(const QList<StructDeviceItem>& groups,
                                         const Result& result,
                                         const std::optional<StorageDesign>& design = std::nullopt,
                                         const DetailTables& detailTables = DetailTables());

    // The name the save dialog proposes: "<plan name> <date>.pdf", or "Kestrel report <date>.pdf"
    // for a plan without a name. The date is written yyyy-MM-dd, so names sort by date; characters
    // a file name cannot hold become "_", and a plan name too long for a file name loses its end.
    static QString proposedFileName(const QString& planName, const QDate& date);

    // The head of every page, as its left, middle and right part: the plan's name, the date
    // (yyyy-MM-dd) and the video standard.
    static QStringList pageHeader(const ReportHeading& heading);
    // The foot of page n (counted from 1) of a report of pages pages.
    static QString pageFooter(int page, int pages);

private:
    static ReportSection designSection(const StorageDesign& design);
    static ReportTable designInputsTable(const DesignInputs& inputs);
    // What to buy, recorder by recorder; the reason instead when no recorder takes the plan.
    static ReportTable recordersTable(const StorageDesign& design);
    static ReportSection detailSection(const QList<StructDeviceItem>& groups,
                                       const DetailTables& tables);
};

#endif
