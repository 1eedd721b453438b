// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "app/filedialoglocale.h"
#include "app/lanaguagemanager.h"
#include "core/plansummary.h"
#include "core/reportcontent.h"
#include "devices/deviceitemwidget.h"
#include "mainwindow/aboutdialog.h"
#include "mainwindow/kestrelmainpage.h"
#include "programlook.h"
#include "testdatadir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTreeView>
#include <QXmlStreamReader>

#include <optional>

namespace
{

// The root of the source tree, from a compile-time definition; every source and .ts path below is
// built from it.
const QString kSourceDir = QStringLiteral(KESTREL_SOURCE_DIR);

// The folders lupdate reads for each translation file, as the build's update_translations does:
// the sources of the library the texts belong to (the program entry is not part of it).
const QStringList kProgramFolders = {"core", "app",        "catalogue", "devices",
                                     "calc", "mainwindow", "aptui",     "forms"};
// The toolkit's texts have their own catalogue, so lupdate reads only its folder for that file.
const QStringList kToolkitFolders = {"toolkit"};
// Compared with the folder-relative path that sourceFiles builds, so only this one file is left
// out.
const QString kProgramEntry = QStringLiteral("app/main.cpp");

// Lists each folder's .cpp, .h and .ui files, without descending into subfolders and sorted by
// name within each folder; a folder that does not exist adds nothing.
QStringList sourceFiles(const QStringList& folders)
{
    QStringList files;
    for (const QString& folder : folders) {
        const QDir dir(kSourceDir + QLatin1Char('/') + folder);
        for (const QString& name :
             dir.entryList({"*.cpp", "*.h", "*.ui"}, QDir::Files, QDir::Name)) {
            if (folder + QLatin1Char('/') + name != kProgramEntry)
                files << dir.filePath(name);
        }
    }
    return files;
}

// One message of a .ts file, recorded when its translation element is read.
struct TsMessage {
    QString context;
    QString source;
    bool unfinished = false;
    QString translation;
    // `translation` collects character data that lies outside the numerusform elements, so for a
    // numerus message it can hold whitespace; isComplete looks only at the forms when there are
    // any.
    QStringList numerusForms; // empty for a message without plural forms
};

// A non-empty `error` means the file could not be opened, or failed to parse part-way, so
// `messages` may be empty or incomplete.
struct TsFile {
    QString language;
    QList<TsMessage> messages;
    QString error;
};

// The forms of a numerus message's translation, or its plain text.
void readTranslation(QXmlStreamReader& xml, TsMessage& message)
{
    // lupdate marks new and changed texts with type="unfinished"; such a text never counts as
    // complete.
    message.unfinished =
        xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
    // Stops at the translation's end element, at the end of input or on a parse error; the error
    // is left on the reader for readTs to report.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            return;
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            message.numerusForms << xml.readElementText();
        else if (xml.isCharacters())
            message.translation += xml.text();
    }
}

// Walks the start elements in document order. A context's name sets the context for the sources
// that follow it, each source starts a new message, and each translation finishes that message and
// appends it. This relies on every source element coming before its translation.
TsFile readTs(const QString& tsFile)
{
    TsFile ts;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot read ") + tsFile;
        // A file that cannot be opened gives only the error, with no language and no messages.
        return ts;
    }
    QString context;
    TsMessage message;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            // pluralForms matches this value by its prefix only.
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // Resets the finished flag, the text and the forms, so nothing carries over from the
            // previous message.
            message = {context, xml.readElementText(), false, {}, {}};
        } else if (xml.name() == QLatin1String("translation")) {
            readTranslation(xml, message);
            ts.messages << message;
        }
    }
    if (xml.hasError())
        ts.error = tsFile + QStringLiteral(": ") + xml.errorString();
    return ts;
}

// The plural forms a catalogue gives each numerus message, by the .ts file's language.
qsizetype pluralForms(const QString& tsLanguage)
{
    // Chosen by prefix: "zh…" gives 1 form, "ru…" gives 3, and any other language, English
    // included, gives 2.
    if (tsLanguage.startsWith(QLatin1String("zh")))
        return 1;
    if (tsLanguage.startsWith(QLatin1String("ru")))
        return 3;
    return 2;
}

// An unfinished message is never complete. A plain message needs non-empty text. A numerus message
// needs exactly `forms` forms, none of them empty: a Russian message with two forms fails, and so
// does one with three forms of which one is empty.
bool isComplete(const TsMessage& message, qsizetype forms)
{
    if (message.unfinished)
        return false;
    if (message.numerusForms.isEmpty())
        return !message.translation.isEmpty();
    return message.numerusForms.size() == forms && !message.numerusForms.contains(QString());
}

// Every message of a .ts file that has no finished, non-empty translation, or that lacks one of
// the language's plural forms, as "context: source" lines.
QStringList untranslatedMessages(const QString& tsFile)
{
    const TsFile ts = readTs(tsFile);
    // A read or parse error is returned as the only line, so the calling test fails and shows it.
    if (!ts.error.isEmpty())
        return {ts.error};
    QStringList found;
    for (const TsMessage& message : ts.messages) {
        if (!isComplete(message, pluralForms(ts.language)))
            found << message.context + QStringLiteral(": ") + message.source;
    }
    return found;
}

QString plainText(const QString& text)
{
    // Rich text is reduced to what the widget displays, so markup tags are neither reported as
    // English words nor checked for glyphs.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The text a widget shows, if it is one that shows a text.
std::optional<QString> shownText(const QWidget* widget)
{
    // Only labels go through plainText; buttons, combo boxes and line edits are taken as they are.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return plainText(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return box->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return std::nullopt;
}

// Latin words an installer reads as they are in every language; Chinese also writes the units
// in Latin letters, Russian does not.
bool isKeptAsItIs(const QString& word, bool withUnits)
{
    // Matched as whole words with exact case, so "Ipc" or "KB" are still reported.
    static const QStringList kept = {"Kestrel", "IPC", "DVR",   "PAL",   "NTSC", "fps",
                                     "H",       "V",   "Brisk", "Iriza", "RAID"};
    static const QStringList units = {"kbps", "Kbps", "Mbps", "Gbps", "TB", "GB", "MB"};
    return kept.contains(word) || (withUnits && units.contains(word));
}

// Returns each run of ASCII letters between word boundaries that isKeptAsItIs does not keep, in
// order. For example, "IPC channels" gives ["channels"], and "总带宽(Mbps)" gives nothing with units
// allowed but ["Mbps"] without them.
QStringList englishWords(const QString& text, bool unitsAllowed = true)
{
    static const QRegularExpression word(QStringLiteral("\\b[A-Za-z]+\\b"));
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        if (!isKeptAsItIs(match.captured(), unitsAllowed))
            words << match.captured();
    }
    return words;
}

// Characters of the text that no font reachable from this font can draw: they would show as
// boxes.
QString missingGlyphs(const QString& text, const QFont& font)
{
    QString missing;
    // Works on code points, so a character outside the Basic Multilingual Plane is tested whole
    // and not as two surrogate halves.
    for (const uint codePoint : text.toUcs4()) {
        const char32_t ucs4 = codePoint;
        const QString character = QString::fromUcs4(&ucs4, 1);
        // Whitespace is skipped, and each missing character is listed only once.
        if (character.trimmed().isEmpty() || missing.contains(character))
            continue;
        // Lays out one character on its own, so the font's fallback chooses which font draws it;
        // glyph index 0 is a font's "not defined" glyph, which is drawn as a box.
        QTextLayout layout(character, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0u))
                missing += character;
        }
    }
    return missing;
}

// Whether a one-line text is drawn whole in its widget. Word-wrapped labels and widgets without
// a text of their own count as fitting.
bool textFits(const QWidget* widget, const QString& text)
{
    // Measured with the widget's own font, which is the font that draws the text.
    const int needed = widget->fontMetrics().horizontalAdvance(text);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap() || Qt::mightBeRichText(label->text()))
            return true;
        // The label's margin() is subtracted from both sides of the contents rectangle.
        return needed <= label->contentsRect().width() - 2 * label->margin();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    // Widgets other than labels and buttons, such as combo boxes and line edits, count as fitting.
    if (!button || text.isEmpty())
        return true;
    QStyleOptionButton option;
    // The option takes the button's state and font, so the style works out the contents rectangle
    // it would use to draw this text.
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (!qobject_cast<const QPushButton*>(button))
        return true;
    int available = button->style()->subElementRect(contents, &option, button).width();
    // The skin gives push buttons their icons through the style sheet, which icon() does not
    // report: leave room for one.
    if (!option.icon.isNull() || qobject_cast<const QPushButton*>(button))
        available -= option.iconSize.width() + 4;
    return needed <= available;
}

// One visible widget's text as seen on one visit; `fits` and `missingGlyphs` are worked out when
// the widget is collected.
struct ShownWidget {
    QString name; // class and object name
    QString text;
    bool fits;
    QString missingGlyphs;
};
using Page = QList<ShownWidget>;
using Tour = QList<QPair<QString, Page>>;

// findChildren is recursive, so nested widgets are included; translatedTextsFitWhereEnglishFits
// compares two such pages entry by entry, so it depends on both tours listing the widgets in the
// same order.
void collect(QWidget* top, Page& page)
{
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        // Widgets hidden under `top`, such as the pages of a stack that are not showing, are left
        // out.
        if (!widget->isVisibleTo(top))
            continue;
        const std::optional<QString> text = shownText(widget);
        if (text && !text->trimmed().isEmpty())
            page.append({QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                             widget->objectName(),
                         *text, textFits(widget, *text), missingGlyphs(*text, widget->font())});
    }
}

// Delivers posted events, such as layout requests, before geometry is read, so sizes reflect the
// last click.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Shows the main window at the size it starts with on a full-HD screen and visits its pages:
// the empty plan, two channel groups with the bandwidth, the time and the disk calculation, the
// storage design panel; then the about panel with both of its buttons.
Tour tourMainWindow(const TestDataDir& data)
{
    Tour tour;
    // Each visit settles first and then records the page under its name; the tour keeps the visits
    // in order.
    const auto visit = [&tour](const char* name, QWidget* top) {
        settle();
        Page page;
        collect(top, page);
        tour.append({QString::fromLatin1(name), page});
    };

    KestrelMainPage window;
    window.initConnections();
    window.resize(1417, 768);
    window.show();
    // If the window is never exposed, the tour comes back empty, and the callers' page checks
    // fail.
    if (!QTest::qWaitForWindowExposed(&window))
        return tour;
    visit("empty plan", &window);
    auto* add = window.findChild<QAbstractButton*>(QStringLiteral("m_btnAddDevice"));
    // Two clicks add two channel groups.
    add->click();
    add->click();
    visit("bandwidth", &window);
    window.findChild<QAbstractButton*>(QStringLiteral("calTimeBtn"))->click();
    visit("recording time", &window);
    window.findChild<QAbstractButton*>(QStringLiteral("calDiskBtn"))->click();
    visit("disk capacity", &window);
    window.findChild<QAction*>(QStringLiteral("actionStorageDesign"))->trigger();
    auto* design = window.findChild<QWidget*>(QStringLiteral("storageDesignPanel"));
    // The panel is sized before the exposure wait; if it is not exposed, its page is missing and
    // the tour is one page short.
    design->resize(760, 680);
    if (QTest::qWaitForWindowExposed(design))
        visit("storage design", design);

    // Version type 0 offers the update check; the window above was built without it, so that
    // showing it scheduled no check.
    if (!writeProgramSetup(data, 0))
        return tour;
    // The dialog is constructed while version type 0 is written; type 1 is written right after its
    // construction.
    AboutDialog about;
    writeProgramSetup(data, 1);
    QWidget* panel = about.defaultWidget();
    panel->show();
    if (QTest::qWaitForWindowExposed(panel))
        visit("about panel", panel);
    return tour;
}

// A missing label gives a "<no name>" marker instead of a null dereference, so a comparison fails
// with a readable value.
QString labelText(const QObject* window, const char* name)
{
    const auto* label = window->findChild<QLabel*>(QLatin1String(name));
    return label ? plainText(label->text()) : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QString buttonText(const QObject* window, const char* name)
{
    const auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
    return button ? button->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private:
    // Created once for the whole test case and released in cleanupTestCase.
    std::unique_ptr<TestDataDir> m_data;

private slots:
    // The program as it starts: shipped data, its skin, style and fonts, its translations.
    void initTestCase()
    {
        m_data = startProgramWithShippedData();
        // A failure in initTestCase stops all the tests of this class.
        QVERIFY(m_data);
        const QDir built(QStringLiteral(KESTREL_PROGRAM_DIR "/translations"));
        // Every built .qm file is copied into the data directory's translations folder; the
        // Chinese and Russian catalogues must be among them.
        const QStringList files = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
        QVERIFY(files.contains(QStringLiteral("kestrel_zh.qm")));
        QVERIFY(files.contains(QStringLiteral("kestrel_ru.qm")));
        for (const QString& file : files) {
            QFile in(built.filePath(file));
            QVERIFY(in.open(QIODevice::ReadOnly));
            QVERIFY(m_data->writeFile(QStringLiteral("translations/") + file, in.readAll()));
        }
    }

    void cleanupTestCase() { m_data.reset(); }

    // Runs lupdate over the current sources into copies of the translation files: a text that
    // is new or changed comes out unfinished, and is listed.
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("tsFile");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("Chinese") << "kestrel_zh.ts" << kProgramFolders;
        QTest::newRow("Russian") << "kestrel_ru.ts" << kProgramFolders;
        QTest::newRow("English") << "kestrel_en.ts" << kProgramFolders;
        QTest::newRow("toolkit Chinese") << "TesselGUIToolkit_zh.ts" << kToolkitFolders;
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, tsFile);
        QFETCH(QStringList, folders);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // lupdate rewrites the file it is given, so it works on a copy in a temporary folder and
        // the source tree is left untouched.
        const QString copy = work.filePath(tsFile);
        QVERIFY(QFile::copy(kSourceDir + QStringLiteral("/translations/") + tsFile, copy));
        // Owner read and write let lupdate rewrite the copy, whatever permissions it was copied
        // with.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // -no-obsolete drops texts the sources no longer contain, so they are not counted;
        // -locations none keeps source positions out of the file. Every source file is passed by
        // name.
        lupdate.start(QStringLiteral(KESTREL_LUPDATE),
                      QStringList{"-silent", "-no-obsolete", "-locations", "none", "-I", kSourceDir,
                                  "-I", kSourceDir + QStringLiteral("/toolkit")} +
                          sourceFiles(folders) + QStringList{"-ts", copy});
        // Channels are merged, so lupdate's error output becomes the failure message.
        QVERIFY2(lupdate.waitForFinished(60000), "lupdate did not finish");
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        const QStringList untranslated = untranslatedMessages(copy);
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(QStringLiteral("%1 has %2 untranslated text(s); run the "
                                           "update_translations target and translate:\n  %3")
                                .arg(tsFile)
                                .arg(untranslated.size())
                                .arg(untranslated.join(QStringLiteral("\n  ")))));
    }

    // A few texts of every page, read from the widgets: the .qm files ship, and their contexts
    // are the ones the code translates in.
    void mainWindowShowsTheLanguage_data()
    {
        // The language number is passed to LanaguageManager; the rows use 0 for English, 1 for
        // Chinese and 8 for Russian.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        // Editor title, add button, placeholder; panel title, export; three mode buttons;
        // bandwidth caption with its unit; card fields; time and disk captions; complexity.
        QTest::newRow("English") << 0
                                 << QStringList{"Add Device",
                                                "+ Add",
                                                "No devices yet. Please add a device!",
                                                "Capacity calculation:",
                                                "Export",
                                                "Time",
                                                "Disk",
                                                "Bandwidth",
                                                "Total bandwidth (Mbps)",
                                                "Channels: 1",
                                                "Fixed rate:  kbps",
                                                "Frame rate: 30",
                                                "Video is kept for:",
                                                "Required disk capacity:",
                                                "Medium"};
        QTest::newRow("Chinese") << 1
                                 << QStringList{
                                        "添加设备",     "+ 添加",         "暂无设备，请添加设备！",
                                        "容量计算：",   "导出",           "录像时长",
                                        "所需容量",     "带宽",           "总带宽(Mbps)",
                                        "数量：1",      "定码率： kbps",  "帧率：30",
                                        "录像可保存：", "所需硬盘容量：", "中"};
        QTest::newRow("Russian") << 8
                                 << QStringList{"Добавить устройство",
                                                "+ Добавить",
                                                "Нет устройств. Добавьте устройство!",
                                                "Расчёт ёмкости:",
                                                "Экспорт",
                                                "Время",
                                                "Ёмкость",
                                                "Трафик",
                                                "Пропускная способность (Мбит/с)",
                                                "Количество: 1",
                                                "Постоянный:  кбит/с",
                                                "Кадр/с: 30",
                                                "Видео хранится:",
                                                "Требуемая ёмкость диска:",
                                                "Средняя"};
    }

    void mainWindowShowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        apt::LanaguageManager manager(language);
        KestrelMainPage window;
        window.initConnections();
        // Taken while the plan is still empty; everything else is read after two groups have been
        // added.
        const QString placeholder = labelText(&window, "m_labeNullTip");
        auto* add = window.findChild<QAbstractButton*>(QStringLiteral("m_btnAddDevice"));
        add->click();
        add->click();
        // The window is not shown, so the cards have not built their labels yet.
        for (auto* card : window.findChildren<NM_Kestrel::DeviceItemWidget*>())
            card->buildForm();
        // Each group of 1 channel at the NTSC default; two of them exceed 1024 kbps.
        const QStringList shown = {
            labelText(&window, "m_label_AddDevice"), buttonText(&window, "m_btnAddDevice"),
            placeholder, labelText(&window, "m_labelCapacityCalculationTitle"),
            buttonText(&window, "exportBtn"), buttonText(&window, "calTimeBtn"),
            buttonText(&window, "calDiskBtn"), buttonText(&window, "calBandWithBtn"),
            labelText(&window, "bandWidthLabel").section(QLatin1Char('\n'), -1),
            labelText(&window, "m_labelDeviceCounts"),
            // The figure is the catalogue's.
            labelText(&window, "m_labelDeviceBitRate").remove(QRegularExpression("\\d")),
            labelText(&window, "m_labelDeviceResolution"),
            labelText(&window, "m_labelDiskplayTimeNeed"),
            labelText(&window, "m_labelDisplaySizeTitle"),
            window.findChild<QComboBox*>(QStringLiteral("m_comboxSceneComplexity"))->currentText()};
        // The whole list is compared, so both the order and every entry must match.
        QCOMPARE(shown, expected);
    }

    // Every text the window shows on any page is in the language, and every character of it
    // has a glyph in the fonts the interface ends up with.
    void noTextIsLeftUntranslatedOrWithoutGlyphs_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 1;
        QTest::newRow("Russian") << 8;
    }

    void noTextIsLeftUntranslatedOrWithoutGlyphs()
    {
        QFETCH(int, language);
        // A code point no font has: the glyph test must see it.
        QVERIFY(!missingGlyphs(QStringLiteral("a\u0378"), QApplication::font()).isEmpty());

        apt::LanaguageManager manager(language);
        const Tour tour = tourMainWindow(*m_data);
        // A missing page means that a window was not exposed or that writing the setup failed.
        QCOMPARE(tour.size(), 6);
        QStringList faults;
        for (const auto& [pageName, page] : tour) {
            QVERIFY(!page.isEmpty());
            for (const ShownWidget& shown : page) {
                // Units count as English only for Russian (8), which writes them in its own
                // script.
                const QStringList words = englishWords(shown.text, language != 8);
                if (!words.isEmpty())
                    faults << QStringLiteral("%1, %2: \"%3\" is English")
                                  .arg(pageName, shown.name, words.join(QLatin1Char(' ')));
                if (!shown.missingGlyphs.isEmpty())
                    faults << QStringLiteral("%1, %2: no glyph for \"%3\"")
                                  .arg(pageName, shown.name, shown.missingGlyphs);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each complexity level is explained with one example a Russian reader pictures at once.
    void russianComplexityTipsGiveOneExample()
    {
        // Russian, as in the other rows.
        apt::LanaguageManager manager(8);
        for (const char* tip :
             {"Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, "
              "meeting room.",
              "Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard "
              "parking lot.",
              "High: scenarios with lots of details, lots of movements, or low light, e.g. "
              "station, intersection, square."}) {
            // The English texts are the keys under the DeviceEditor context.
            const QString text = QCoreApplication::translate("DeviceEditor", tip);
            const qsizetype example = text.indexOf(QStringLiteral("например "));
            // `example > 0` requires the marker to be there and not at the very start; no comma
            // after it means only one example is named.
            QVERIFY2(example > 0, qPrintable(text));
            QVERIFY2(!text.mid(example).contains(QLatin1Char(',')), qPrintable(text));
        }
    }

    // The report's captions follow the interface, its hours included.
    void reportIsInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Chinese") << 1 << QStringList{"设备",   "推荐码率(kbps)", "已知硬盘容量",
                                                     "24小时", "已知保存时间",   "总带宽"};
        QTest::newRow("Russian") << 8 << QStringList{"Устройства",
                                                     "Рекомендуемый битрейт (кбит/с)",
                                                     "Заданная ёмкость диска",
                                                     "24 ч",
                                                     "Заданный срок хранения",
                                                     "Общая пропускная способность"};
    }

    void reportIsInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        apt::LanaguageManager manager(language);
        Result result;
        // With 24 recording hours, the report shows "24 ч" or "24小时".
        result.iDiskRecordHours = 24;
        QStringList report;
        // Sections of an empty plan; only the captions and the hours matter here.
        for (const ReportSection& section : ReportContent::sections({}, result)) {
            report << section.title;
            for (const ReportTable& table : section.tables) {
                report << table.captions;
                for (const QStringList& row : table.rows)
                    report << row;
            }
        }
        for (const QString& text : expected)
            QVERIFY2(report.join(QLatin1Char('\n')).contains(text), qPrintable(text));
    }

    // Each catalogue gives the program's counted nouns every plural form its language has.
    void pluralFormsAreShipped_data()
    {
        QTest::addColumn<QString>("tsFile");
        QTest::newRow("English") << "kestrel_en.ts";
        QTest::newRow("Chinese") << "kestrel_zh.ts";
        QTest::newRow("Russian") << "kestrel_ru.ts";
    }

    void pluralFormsAreShipped()
    {
        QFETCH(QString, tsFile);
        // Reads the .ts file as it is in the source tree, not a copy updated by lupdate.
        const TsFile ts = readTs(kSourceDir + QStringLiteral("/translations/") + tsFile);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QStringList incomplete;
        qsizetype numerus = 0;
        for (const TsMessage& message : ts.messages) {
            if (message.numerusForms.isEmpty())
                continue;
            ++numerus;
            if (!isComplete(message, pluralForms(ts.language)))
                incomplete << message.context + QStringLiteral(": ") + message.source;
        }
        // At least one numerus message must exist, so that an empty check cannot pass.
        QVERIFY(numerus > 0);
        QVERIFY2(incomplete.isEmpty(), qPrintable(incomplete.join(QLatin1Char('\n'))));
    }

    // A count shown with a noun takes the noun's form for that count.
    void countsTakeTheirPluralForm_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("channels"); // in the summary's line of a group
        QTest::addColumn<int>("unit");         // of the save period
        QTest::addColumn<QString>("period");
        // Stored as int columns and turned back into PeriodUnit in the test.
        const int day = int(CalculatorResults::PeriodUnit::Day);
        const int week = int(CalculatorResults::PeriodUnit::Week);
        const int month = int(CalculatorResults::PeriodUnit::Month);
        QTest::newRow("en 1") << 0 << 1 << "1 channel," << day << "1 day";
        QTest::newRow("en 2") << 0 << 2 << "2 channels," << week << "2 weeks";
        QTest::newRow("en 1 month") << 0 << 1 << "1 channel," << month << "1 month";
        QTest::newRow("zh 3") << 1 << 3 << "3 个通道" << week << "3 周";
        // The Russian rows cover every form: 1 and 21 take the first, 3 and 22 the second, and 5
        // and 11 the third.
        QTest::newRow("ru 1") << 8 << 1 << "1 канал," << day << "1 день";
        QTest::newRow("ru 3") << 8 << 3 << "3 канала," << month << "3 месяца";
        QTest::newRow("ru 5") << 8 << 5 << "5 каналов," << week << "5 недель";
        QTest::newRow("ru 11") << 8 << 11 << "11 каналов," << day << "11 дней";
        QTest::newRow("ru 21") << 8 << 21 << "21 канал," << day << "21 день";
        QTest::newRow("ru 22") << 8 << 22 << "22 канала," << week << "22 недели";
    }

    void countsTakeTheirPluralForm()
    {
        QFETCH(int, language);
        QFETCH(int, count);
        QFETCH(QString, channels);
        QFETCH(int, unit);
        QFETCH(QString, period);
        apt::LanaguageManager manager(language);
        Plan plan;
        StructDeviceItem group;
        group.strDeviceType = QStringLiteral("IPC");
        group.strChannelName = QStringLiteral("Gate");
        group.iChannelCount = count;
        group.dBitrate = 2048;
        group.iViewOrRecording = int(ChannelUse::Both);
        plan.groups = {group};
        // The save period uses the same count as the channels, so one row checks both nouns with
        // the same number.
        plan.calculator.disk = {count, CalculatorResults::PeriodUnit(unit), 24};
        const PlanSummary summary = PlanSummary::of(plan);
        // The whole summary is shown on failure.
        QVERIFY2(summary.toText().contains(channels), qPrintable(summary.toText()));
        QCOMPARE(summary.result.strSaveTime, period);
    }

    // Qt's own file dialog speaks the language too, its dates and sizes included.
    void fileDialogIsInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Chinese") << 1 << "文件夹";
        QTest::newRow("Russian") << 8 << "Папка";
    }

    void fileDialogIsInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("plans"));
        QFile file(dir.filePath("report.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(3000, 'x')) == 3000);
        QVERIFY(file.flush());
        // A fixed modification time, so the expected date text can be formatted in the locale.
        const QDateTime modified(QDate(2024, 3, 9), QTime(16, 5));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();

        apt::LanaguageManager manager(language);
        // The default locale is restored by the scope guard even when a later check returns early.
        const QLocale previous;
        QLocale::setDefault(manager.locale());
        const auto restore = qScopeGuard([previous] { QLocale::setDefault(previous); });
        FileDialogLocale localiser;
        qApp->installEventFilter(&localiser);
        QFileDialog dialog(nullptr, QString(), dir.path());
        // Qt's own widget dialog, so its tree view, labels and buttons can be found by object
        // name.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        const QAbstractItemModel* model = view->model();
        // The file system model fills in asynchronously, so the test waits for the folder and the
        // file to appear.
        QTRY_COMPARE(model->rowCount(view->rootIndex()), 2);

        QStringList english;
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
            english << englishWords(model->headerData(column, Qt::Horizontal).toString());
        QMap<QString, QStringList> rows;
        for (int row = 0; row < 2; ++row) {
            QStringList cells;
            // In Qt's file system model, columns 1 to 3 are size, type and date modified, so at(0)
            // is the size, at(1) the type and at(2) the date.
            for (int column = 1; column < 4; ++column)
                cells << model->index(row, column, view->rootIndex()).data().toString();
            // Keyed by name, so the order of the folder and the file in the view does not matter.
            rows[model->index(row, 0, view->rootIndex()).data().toString()] = cells;
            english << englishWords(cells.join(QLatin1Char(' ')));
        }
        QCOMPARE(rows["plans"].at(1), folder);
        // 3000 bytes, formatted by the language's locale.
        QCOMPARE(rows["report.pdf"].at(0), manager.locale().formattedDataSize(3000));
        QCOMPARE(rows["report.pdf"].at(2),
                 manager.locale().toString(modified, QLocale::ShortFormat));
        // Chinese writes a shortcut letter after the text: "保存(&S)".
        static const QRegularExpression mnemonic(QStringLiteral("\\(&\\w\\)|&"));
        // Takes a copy, because remove() changes the string it works on.
        const auto words = [](QString text) { return englishWords(text.remove(mnemonic)); };
        const QStringList labels = {"lookInLabel", "fileNameLabel", "fileTypeLabel"};
        for (const QString& name : labels)
            english << words(labelText(&dialog, qPrintable(name)));
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(&dialog))
                english << words(button->text()) << words(button->toolTip());
        }
        // The file type's name, and the unit Qt's locale data writes in every language.
        english.removeAll(QStringLiteral("PDF"));
        // Once removed, any word left is English that the dialog shows.
        english.removeAll(QStringLiteral("KiB"));
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char(' '))));
    }

    // A translation must not be cut off where the English text is drawn whole.
    void translatedTextsFitWhereEnglishFits_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 1;
        QTest::newRow("Russian") << 8;
    }

    void translatedTextsFitWhereEnglishFits()
    {
        QFETCH(int, language);
        // The English tour runs first, before any LanaguageManager is created.
        const Tour english = tourMainWindow(*m_data);
        Tour translated;
        {
            // The block ends the manager's lifetime before the comparison.
            apt::LanaguageManager manager(language);
            translated = tourMainWindow(*m_data);
        }
        QCOMPARE(translated.size(), english.size());
        QStringList cut;
        for (qsizetype p = 0; p < english.size(); ++p) {
            const Page& before = english.at(p).second;
            const Page& after = translated.at(p).second;
            QCOMPARE(after.size(), before.size());
            for (qsizetype i = 0; i < before.size(); ++i) {
                // Equal names confirm that entry i is the same widget in both tours.
                QCOMPARE(after.at(i).name, before.at(i).name);
                // Only texts that fit in English but are cut off in translation are reported; a
                // text that is cut off in both is not.
                if (before.at(i).fits && !after.at(i).fits)
                    cut << QStringLiteral("%1, %2: \"%3\" (English \"%4\" fits)")
                               .arg(english.at(p).first, after.at(i).name, after.at(i).text,
                                    before.at(i).text);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
