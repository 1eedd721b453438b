// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/csvfile.h"

#include "logcategories.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

// The size is checked only after the open succeeds. A file of exactly kMaxBytes (16 × 1024 × 1024
// = 16 777 216 bytes) is still read; one byte more is refused.
bool CsvFile::read(const QString& path, QList<QStringList>& lines)
{
    // Opening a pipe would wait for a writer for ever.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    if (file.size() > kMaxBytes) {
        qCWarning(lcCatalogue).noquote()
            << path << "is refused: it is larger than" << kMaxBytes << "bytes";
        return false;
    }
    lines = readLines(file);
    return true;
}

QList<QStringList> CsvFile::parse(const QByteArray& content)
{
    QBuffer buffer;
    buffer.setData(content);
    // Unlike read(), this applies no size limit; sceneTemplatePictures compares the content with
    // kMaxBytes before it calls in here.
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return readLines(buffer);
}

QList<QStringList> CsvFile::readLines(QIODevice& device)
{
    QTextStream stream(&device);
    // Bytes are decoded with the system locale's encoding, not a fixed one, so the same file can
    // read differently on machines with different locales.
    stream.setEncoding(QStringConverter::System);
    QList<QStringList> lines;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // An empty line is kept only while nothing has been kept yet, so an empty first line
        // becomes the header as one empty field, [""]. A line ",," is not empty and gives three
        // empty fields.
        if (!line.isEmpty() || lines.isEmpty())
            lines.append(line.split(QLatin1Char(',')));
    }
    return lines;
}
