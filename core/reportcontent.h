#ifndef REPORTCONTENT_H
#define REPORTCONTENT_H

#include "core/result.h"
#include "core/structdeviceitem.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the report of a plan says: its channel groups and the calculation results, in four
// sections of rich text.
class ReportContent
{
    Q_DECLARE_TR_FUNCTIONS(DeviceAddPage)

public:
    // The four sections in their order (devices, space given, time given, bandwidth), each a
    // title block and its data table, inserted into the document as one piece.
    static QStringList sections(const QList<StructDeviceItem>& groups, const Result& result);

    // The name the save dialog proposes: "<plan name> <date>.pdf", or "Kestrel report <date>.pdf"
    // for a plan without a name. The date is written yyyy-MM-dd, so names sort by date; characters
    // a file name cannot hold become "_".
    static QString proposedFileName(const QString& planName, const QDate& date);

private:
    static QString titleBlock(const QString& title);
    static QString dataTable(const QStringList& captions, const QList<QStringList>& rows);
    static QString row(const QStringList& cells, const QString& attributes);
};

#endif
