// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CSVREADER_H
#define CSVREADER_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// Comma- or semicolon-separated text as spreadsheet programs write it: UTF-8 with or without a
// byte-order mark, fields quoted with doubled quotes inside, line breaks inside quotes. The
// separator is the one the first line uses. Blank lines are passed over.
class CsvReader
{
    Q_DECLARE_TR_FUNCTIONS(CsvReader)

public:
    struct Record {
        int line = 0; // where it starts, from 1
        QStringList fields;
    };

    // The first record is the header; separator is the one found in it. Refuses text that is
    // malformed or has more than maxRows records below the header; records then holds nothing.
    static bool parse(const QByteArray& bytes, qsizetype maxRows, QList<Record>& records,
                      QChar& separator, QString& error);
};

#endif
