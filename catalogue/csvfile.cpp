#include "catalogue/csvfile.h"

#include <QFile>
#include <QTextStream>

bool CsvFile::read(const QString& path, QList<QStringList>& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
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
