// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/detailtablereader.h"

#include "catalogue/cataloguereader.h"
#include "logcategories.h"
#include "targetpath.h"

#include <algorithm>
#include <cmath>

namespace
{
// Far beyond any sensor; keeps a mistyped width from giving absurd figures.
const int kMaxWidth = 100000;

// The success flag of readCsv is not looked at. With no lines, both widths() and levels() produce
// no rows, since they start at index 1.
QList<QStringList> fileLines(const char* name)
{
    QList<QStringList> lines;
    CatalogueReader::readCsv(TesselGUIToolkit::GetTargetPathFile(QLatin1String(name)), lines);
    return lines;
}

// line + 1 turns the list index into a one-based number. CsvFile drops empty lines, so in a file
// with blank lines this counts kept lines, not the lines an editor shows.
void warnRow(const char* file, int line, const QStringList& fields)
{
    qCWarning(lcCatalogue).noquote()
        << file << "line" << line + 1 << "is left out:" << fields.join(QLatin1Char(','));
}

bool isPixelCount(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 && value <= kMaxWidth;
}
} // namespace

DetailTables DetailTableReader::read()
{
    DetailTables tables;
    tables.widths = widths(fileLines("Resolution.csv"));
    tables.levels = levels(fileLines("DetailLevels.csv"));
    return tables;
}

QMap<QString, int> DetailTableReader::widths(const QList<QStringList>& lines)
{
    QMap<QString, int> widths;
    // Index 0 is the header and is skipped whatever it holds.
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList& fields = lines.at(i);
        // For a repeated name the first valid row wins. The height is validated but not stored.
        // For example, "1080P,1920,1080" gives widths["1080P"] = 1920, while "1080P,1920" has two
        // fields and is left out.
        if (fields.size() != 3 || fields.at(0).isEmpty() || widths.contains(fields.at(0)) ||
            !isPixelCount(fields.at(1)) || !isPixelCount(fields.at(2))) {
            warnRow("Resolution.csv", i, fields);
            continue;
        }
        widths.insert(fields.at(0), fields.at(1).toInt());
    }
    return widths;
}

QList<DetailTables::Level> DetailTableReader::levels(const QList<QStringList>& lines)
{
    QList<DetailTables::Level> levels;
    QStringList names;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList& fields = lines.at(i);
        bool ok = false;
        // value() rather than at(), because this runs before the field count is tested; a
        // one-field row gives an empty text and ok = false.
        const double density = fields.value(1).toDouble(&ok);
        if (fields.size() != 2 || fields.at(0).isEmpty() || names.contains(fields.at(0)) || !ok ||
            !std::isfinite(density) || density <= 0) {
            warnRow("DetailLevels.csv", i, fields);
            continue;
        }
        names << fields.at(0);
        levels.append({fields.at(0), density});
    }
    // Ascending by density. stable_sort keeps file order among equal densities: A 50, B 20, C 50
    // becomes B, A, C.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const DetailTables::Level& a, const DetailTables::Level& b) {
                         return a.pixelsPerMetre < b.pixelsPerMetre;
                     });
    return levels;
}
