#ifndef REPORTWRITER_H
#define REPORTWRITER_H

#include "calc/result.h"
#include "devices/structdeviceitem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The PDF report of a plan: its channel groups and the calculation results, in four sections.
class ReportWriter
{
    Q_DECLARE_TR_FUNCTIONS(DeviceAddPage)

public:
    // The four sections in their order (devices, space given, time given, bandwidth), each a
    // title block and its data table, inserted into the document as one piece.
    static QStringList sections(const QList<StructDeviceItem>& groups, const Result& result);

    // Prints the sections to a PDF file of exactly that name, replacing an older one. Nothing is
    // left under the name when the file cannot be written; false then. In a folder that takes no
    // new files an older file is overwritten in place.
    static bool writePdf(const QStringList& sections, const QString& fileName);

private:
    static QString titleBlock(const QString& title);
    static QString dataTable(const QStringList& captions, const QList<QStringList>& rows);
    static QString row(const QStringList& cells, const QString& attributes);
};

#endif
