#include "catalogue/scenetemplate.h"

#include <QTextStream>

std::optional<QList<QStringList>> sceneTemplateRows(const QByteArray& content)
{
    QTextStream stream(content);
    stream.setEncoding(QStringConverter::System);
    stream.readLine(); // header
    QList<QStringList> rows;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < kSceneTemplateFields)
            return std::nullopt;
        rows << fields;
    }
    return rows;
}
