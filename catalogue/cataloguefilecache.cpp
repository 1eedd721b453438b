// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/cataloguefilecache.h"

#include "catalogue/csvfile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace
{
struct Stamp {
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;

    bool operator==(const Stamp& other) const
    {
        return size == other.size && modified == other.modified && changed == other.changed;
    }
};

template <typename Content> struct Entry {
    Stamp stamp;
    Content content;
};

Stamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    return {info.size(), info.lastModified(), info.metadataChangeTime()};
}

// File times are coarse: a file written again within the same tick keeps its stamp. Only a stamp
// older than the read by a safe margin can tell a later rewrite apart.
const qint64 kTimeStampMarginMs = 2000;

bool settledBefore(const Stamp& stamp, const QDateTime& readStart)
{
    const QDateTime lastTouched = std::max(stamp.modified, stamp.changed);
    return lastTouched.isValid() && lastTouched.msecsTo(readStart) > kTimeStampMarginMs;
}

// One cache for each kind of content; read(path, content) tells whether the file was read whole.
template <typename Content, typename Read>
bool readThroughCache(const QString& path, Content& content, Read read)
{
    static QMutex mutex;
    static QHash<QString, Entry<Content>> entries;
    const QString key = QFileInfo(path).absoluteFilePath();
    const QDateTime readStart = QDateTime::currentDateTimeUtc();
    const Stamp stamp = stampOf(path);
    {
        const QMutexLocker locker(&mutex);
        const auto it = entries.constFind(key);
        if (it != entries.constEnd() && it->stamp == stamp) {
            content = it->content;
            return true;
        }
    }
    if (!read(path, content))
        return false;
    // A file that changed while it was read, or so recently that a rewrite could keep its stamp,
    // is kept under no stamp: read again next time.
    const bool trusted = stampOf(path) == stamp && settledBefore(stamp, readStart);
    const QMutexLocker locker(&mutex);
    entries.insert(key, {trusted ? stamp : Stamp(), content});
    return true;
}
} // namespace

bool CatalogueFileCache::readCsv(const QString& path, QList<QStringList>& lines)
{
    return readThroughCache(path, lines, &CsvFile::read);
}

TesselGUIToolkit::XmlFileRead CatalogueFileCache::readXml(const QString& path, QByteArray& content)
{
    using TesselGUIToolkit::XmlFileRead;
    XmlFileRead result = XmlFileRead::Ok;
    const bool whole =
        readThroughCache(path, content, [&result](const QString& file, QByteArray& bytes) {
            result = TesselGUIToolkit::ReadXmlFile(file, bytes);
            return result == XmlFileRead::Ok;
        });
    return whole ? XmlFileRead::Ok : result;
}
