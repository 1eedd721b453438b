// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CATALOGUEREADLOG_H
#define CATALOGUEREADLOG_H

#include <QCoreApplication>
#include <QList>
#include <QString>

// The catalogue files that could not be read, and why. Every reader of a catalogue file reports
// here; the program goes on with the file's fallback, and start-up names them all at once.
// Several objects read the same files, so each file counts once, with its latest outcome.
class CatalogueReadLog
{
    Q_DECLARE_TR_FUNCTIONS(CatalogueReadLog)
public:
    enum class Problem { Missing, Folder, NotReadable, TooLarge, Malformed };
    struct Entry {
        QString strPath;
        Problem problem = Problem::NotReadable;
    };

    // A file read as it should be; an earlier problem with it is forgotten.
    static void noteRead(const QString& path);
    // A file that could not be read; what is wrong is found from the file system. Files larger
    // than maxBytes are refused by their readers.
    static void noteUnreadable(const QString& path, qint64 maxBytes);
    static void note(const QString& path, Problem problem);

    // In path order.
    static QList<Entry> problems();
    static void clear();

    static QString describe(Problem problem);
};

#endif
