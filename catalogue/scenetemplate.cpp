#include "catalogue/scenetemplate.h"

#include "catalogue/csvfile.h"
#include "safefilename.h"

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

std::optional<QList<ScenePictureCopy>> sceneTemplatePictures(const QByteArray& content,
                                                             const QString& pictureFolder)
{
    if (content.size() > CsvFile::kMaxBytes)
        return std::nullopt;
    const std::optional<QList<QStringList>> rows = sceneTemplateRows(content);
    if (!rows)
        return std::nullopt;
    QList<ScenePictureCopy> pictures;
    for (const QStringList& row : *rows) {
        const QString& source = row.at(kScenePictureField);
        const QString name = TesselGUIToolkit::LastPathComponent(source);
        if (name.isEmpty())
            continue; // a scene without a picture
        const QString target = TesselGUIToolkit::SafeFilePath(pictureFolder, name);
        if (target.isNull())
            return std::nullopt;
        pictures.append({source, target});
    }
    return pictures;
}
