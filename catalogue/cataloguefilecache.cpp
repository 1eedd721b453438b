#include "catalogue/cataloguefilecache.h"

#include "catalogue/csvfile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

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
} // namespace

bool CatalogueFileCache::readCsv(const QString& path, QList<QStringList>& lines)
{
    static QMutex mutex;
    static QHash<QString, Entry> entries;
    const QString key = QFileInfo(path).absoluteFilePath();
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
    // A file that changed while it was read is kept under its older stamp: read again next time.
    const QMutexLocker locker(&mutex);
    entries.insert(key, {stampOf(path) == stamp ? stamp : Stamp(), lines});
    return true;
}
