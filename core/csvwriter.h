// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CSVWRITER_H
#define CSVWRITER_H

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Comma-separated text as spreadsheet programs open it: UTF-8 with a byte-order mark, CRLF line
// ends, fields quoted where they must be. A number is written with a dot and no grouping; a text
// a spreadsheet would take for a formula keeps a leading apostrophe, so it stays text.
class CsvWriter
{
public:
    CsvWriter();

    // A null value is an empty cell; a double is a number; anything else is text.
    void addRecord(const QVariantList& cells);
    QByteArray bytes() const { return m_bytes; }

    static QString numberText(double value);
    static QString textCell(const QString& text);
    // Undoes the apostrophe textCell adds.
    static QString unguardedText(const QString& cell);

private:
    QByteArray m_bytes;
};

#endif
