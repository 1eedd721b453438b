// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/groupcsv.h"

#include "core/csvreader.h"
#include "core/csvwriter.h"
#include "core/groupcolumns.h"
#include "core/planfile.h"
#include "core/planlimits.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <cmath>

namespace
{
// Every header must name these columns and every row must give them a value. Both are top-level
// keys, which the row check relies on.
const char* const kRequired[] = {"channels", "resolution"};

// The field of each column the group takes, by the header's names.
bool columnFields(const CsvReader::Record& header, QHash<int, const GroupColumns::Column*>& fields,
                  QString& error)
{
    // Keys are matched case-blind and after trimming, so a header " Channels " takes the channels
    // column.
    QHash<QString, const GroupColumns::Column*> byName;
    for (const GroupColumns::Column& column : GroupColumns::all())
        byName.insert(QString::fromLatin1(column.key).toLower(), &column);
    // Maps each column taken to its field index so a second header of the same name is refused.
    // Computed columns are skipped before this check, so a file written by toCsv reads back with
    // its figure columns ignored.
    QHash<const GroupColumns::Column*, int> seen;
    for (int i = 0; i < header.fields.size(); ++i) {
        const GroupColumns::Column* column = byName.value(header.fields.at(i).trimmed().toLower());
        // Other columns are the planner's own notes.
        if (!column || column->computed)
            continue;
        if (seen.contains(column)) {
            error = GroupCsv::tr("line %1: the column \"%2\" is there twice")
                        .arg(header.line)
                        .arg(QLatin1String(column->key));
            return false;
        }
        seen.insert(column, i);
        fields.insert(i, column);
    }
    // Each required key is looked up through its lower-cased name, which must have been taken from
    // the header.
    for (const char* key : kRequired) {
        if (!seen.contains(byName.value(QString::fromLatin1(key).toLower()))) {
            error = GroupCsv::tr("line %1: the column \"%2\" is missing")
                        .arg(header.line)
                        .arg(QLatin1String(key));
            return false;
        }
    }
    return true;
}

// A semicolon-separated file comes from where a comma is the decimal sign.
QJsonValue numberValue(const QString& cell, QChar separator)
{
    // Trimmed so " 12 " reads as 12. The error path still keeps the untrimmed cell.
    QString text = cell.trimmed();
    // With ";" files, "12,5" becomes "12.5" and reads as 12.5. In comma-separated files the comma
    // is never treated as a decimal sign.
    if (separator == QLatin1Char(';'))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = QLocale::c().toDouble(text, &ok);
    // Text that is no finite number is kept as the cell's own text, so the group's check still
    // sees the value and can report it.
    return ok && std::isfinite(number) ? QJsonValue(number) : QJsonValue(cell);
}

// number is the record's index among the records, the header being 0, so the first data row is
// group 1.
GroupCsv::Row readRow(const CsvReader::Record& record, int number,
                      const QHash<int, const GroupColumns::Column*>& fields, QChar separator,
                      const QStringList& levelNames)
{
    GroupCsv::Row row;
    row.line = record.line;
    // The hash gives no field order, which does not matter, since each value goes in under its own
    // key.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // A row shorter than the header gives an empty cell for the fields it lacks, which are
        // then left out.
        const QString cell = record.fields.value(it.key());
        const GroupColumns::Column& column = *it.value();
        // A name of spaces is a name; a number of spaces is none.
        if (column.numeric ? cell.trimmed().isEmpty() : cell.isEmpty())
            continue;
        GroupColumns::insert(row.given, column,
                             column.numeric ? numberValue(cell, separator)
                                            : QJsonValue(CsvWriter::unguardedText(cell)));
    }
    // Checked after reading, so a required column whose cell is empty or all spaces gives a row
    // error rather than a file error.
    for (const char* key : kRequired) {
        if (!row.given.contains(QLatin1String(key))) {
            row.error = PlanFile::tr("%1: is missing").arg(QLatin1String(key));
            return row;
        }
    }
    // The encoding and channel use a row leaves out are set before the group is parsed from the
    // given values.
    row.group.strEncodeType = QStringLiteral("H.264");
    row.group.iViewOrRecording = int(ChannelUse::Both);
    PlanFile::parseGroup(row.given, number, row.group, row.error, levelNames);
    return row;
}
} // namespace

// The header row, then one record per plan group in plan order. Each cell is a text, a double or
// null, as GroupColumns::cells gives it.
QByteArray GroupCsv::toCsv(const PlanSummary& summary)
{
    CsvWriter csv;
    QVariantList header;
    for (const QString& key : GroupColumns::keys())
        header << key;
    csv.addRecord(header);
    for (int i = 0; i < summary.plan.groups.size(); ++i)
        csv.addRecord(GroupColumns::cells(summary, i));
    return csv.bytes();
}

bool GroupCsv::parse(const QByteArray& bytes, QList<Row>& rows, QString& error,
                     const QStringList& levelNames)
{
    QList<CsvReader::Record> records;
    QChar separator;
    // The reader also reports which separator it found, and numberValue needs that separator to
    // read decimals.
    if (!CsvReader::parse(bytes, PlanLimits::kMaxGroups, records, separator, error))
        return false;
    if (records.isEmpty()) {
        error = tr("holds no header row");
        return false;
    }
    QHash<int, const GroupColumns::Column*> fields;
    if (!columnFields(records.constFirst(), fields, error))
        return false;
    // Rows go into a local list first, so the caller's rows change only on success. After a header
    // error they are left untouched.
    QList<Row> read;
    for (int i = 1; i < records.size(); ++i)
        read << readRow(records.at(i), int(i), fields, separator, levelNames);
    rows = read;
    return true;
}

bool GroupCsv::read(const QString& path, QList<Row>& rows, QString& error,
                    const QStringList& levelNames)
{
    const QFileInfo info(path);
    // A path that does not exist passes here and fails at open() with the system's reason instead.
    if (info.exists() && !info.isFile()) {
        error = PlanFile::fileMessage(path, PlanFile::tr("is no regular file"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error =
            PlanFile::fileMessage(path, PlanFile::tr("cannot be read: %1").arg(file.errorString()));
        return false;
    }
    // Reading one byte past the limit tells a file of exactly 16 MB, which is taken, from a larger
    // one, which is refused without reading more.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize) {
        error = PlanFile::fileMessage(
            path, PlanFile::tr("is larger than %1 MB").arg(kMaxFileSize / 1024 / 1024));
        return false;
    }
    QString message;
    if (!parse(bytes, rows, message, levelNames)) {
        error = PlanFile::fileMessage(path, message);
        return false;
    }
    return true;
}

// The row's line is the CSV reader's line, so it points into the file even when a quoted field
// spans several lines.
QString GroupCsv::rowMessage(const QString& path, const Row& row)
{
    return QStringLiteral("%1:%2: %3").arg(path).arg(row.line).arg(row.error);
}
