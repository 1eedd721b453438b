// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/csvwriter.h"

#include <QLocale>

namespace
{
const QChar kGuard = QLatin1Char('\'');

bool startsFormula(QChar first)
{
    return QStringLiteral("=+-@\t\r").contains(first);
}

// An apostrophe before a formula character or another apostrophe is the guard; so a text that
// itself begins that way gets one more, and every text comes back as it was.
bool needsGuard(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (startsFormula(text.front()))
        return true;
    return text.front() == kGuard && text.size() > 1 &&
           (startsFormula(text.at(1)) || text.at(1) == kGuard);
}

QString quoted(const QString& field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char(';')) &&
        !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n')) &&
        !field.contains(QLatin1Char('\r')))
        return field;
    QString escaped = field;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}
} // namespace

CsvWriter::CsvWriter() : m_bytes("\xEF\xBB\xBF") {}

void CsvWriter::addRecord(const QVariantList& cells)
{
    QStringList fields;
    for (const QVariant& cell : cells) {
        if (cell.isNull())
            fields << QString();
        else if (cell.typeId() == QMetaType::Double)
            fields << numberText(cell.toDouble());
        else
            fields << quoted(textCell(cell.toString()));
    }
    m_bytes += fields.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QString CsvWriter::numberText(double value)
{
    // The shortest text that reads back as the same number: a rate typed to many places survives
    // an export and import unchanged.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString CsvWriter::textCell(const QString& text)
{
    return needsGuard(text) ? kGuard + text : text;
}

QString CsvWriter::unguardedText(const QString& cell)
{
    return cell.startsWith(kGuard) && needsGuard(cell.mid(1)) ? cell.mid(1) : cell;
}
