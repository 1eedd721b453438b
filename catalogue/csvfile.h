// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CSVFILE_H
#define CSVFILE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// The catalogue's CSV dialect: every comma separates (there is no quoting), fields are taken as
// written, and empty lines do not count.
class CsvFile
{
public:
    // Our tables are a few kilobytes; a file far beyond that would only cost memory and time.
    static constexpr qint64 kMaxBytes = qint64(16) * 1024 * 1024;

    // Reads the lines of a file, each split into its fields. The first line is kept even when
    // empty, because wherever there is a header it is the first line, whatever it holds.
    // Returns false when the file cannot be opened, is not a regular file or is larger than
    // kMaxBytes.
    static bool read(const QString& path, QList<QStringList>& lines);
    // The lines of a file's content, as read() gives them.
    static QList<QStringList> parse(const QByteArray& content);

private:
    // From a device open for reading as text.
    static QList<QStringList> readLines(QIODevice& device);
};

#endif
