// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "xmllimits.h"

#include "logcategories.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace TesselGUIToolkit
{

namespace
{

bool depthWithinLimit(const QByteArray& content)
{
    QXmlStreamReader reader(content);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxXmlDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

// In pieces: one read of the whole bound would reserve all of it for every small file. One byte
// past the bound is enough to know a file is too large.
bool readAtMost(QFile& file, qint64 limit, QByteArray& bytes)
{
    constexpr qint64 kPiece = 64 * 1024;
    while (bytes.size() < limit) {
        const QByteArray piece = file.read(qMin(kPiece, limit - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return file.error() == QFileDevice::NoError;
}

} // namespace

bool XmlWithinLimits(const QByteArray& content, const QString& sourceName)
{
    if (content.size() > kMaxXmlBytes) {
        qCWarning(lcToolkit).noquote()
            << sourceName << "is refused: it is larger than" << kMaxXmlBytes << "bytes";
        return false;
    }
    if (!depthWithinLimit(content)) {
        qCWarning(lcToolkit).noquote()
            << sourceName << "is refused: its elements nest deeper than" << kMaxXmlDepth;
        return false;
    }
    return true;
}

XmlFileRead ReadXmlFile(const QString& path, QByteArray& content, QString* error)
{
    content.clear();
    const auto fail = [error](XmlFileRead result, const QString& why) {
        if (error)
            *error = why;
        return result;
    };
    // Opening a pipe would wait for a writer for ever.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return fail(XmlFileRead::Unreadable, QStringLiteral("not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(XmlFileRead::Unreadable, file.errorString());
    QByteArray bytes;
    if (!readAtMost(file, kMaxXmlBytes + 1, bytes))
        return fail(XmlFileRead::Unreadable, file.errorString());
    if (!XmlWithinLimits(bytes, path))
        return fail(XmlFileRead::Refused, QString());
    content = std::move(bytes);
    return XmlFileRead::Ok;
}

} // namespace TesselGUIToolkit
