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

struct Entry {
    Stamp stamp;
    QList<QStringList> lines;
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
} // namespace

bool CatalogueFileCache::readCsv(const QString& path, QList<QStringList>& lines)
{
    static QMutex mutex;
    static QHash<QString, Entry> entries;
    const QString key = QFileInfo(path).absoluteFilePath();
    const QDateTime readStart = QDateTime::currentDateTimeUtc();
    const Stamp stamp = stampOf(path);
    {
        const QMutexLocker locker(&mutex);
        const auto it = entries.constFind(key);
        if (it != entries.constEnd() && it->stamp == stamp) {
            lines = it->lines;
            return true;
        }
    }
    if (!CsvFile::read(path, lines))
        return false;
    // A file that changed while it was read, or so recently that a rewrite could keep its stamp,
    // is kept under no stamp: read again next time.
    const bool trusted = stampOf(path) == stamp && settledBefore(stamp, readStart);
    const QMutexLocker locker(&mutex);
    entries.insert(key, {trusted ? stamp : Stamp(), lines});
    return true;
}
