#include "catalogue/csvfile.h"

#include "logcategories.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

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
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    lines.clear();
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (!line.isEmpty() || lines.isEmpty())
            lines.append(line.split(QLatin1Char(',')));
    }
    return true;
}
