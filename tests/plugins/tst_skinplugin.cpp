// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/coverwidget.h"
#include "aptui/switch.h"
#include "iskinplugin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPluginLoader>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace
{

// Resource folder whose every file styleSheetPaths takes as a toolkit sheet. It and programSheet
// are ":/" resource paths, which initTestCase expects to be absent until a skin plug-in is loaded.
const QString toolkitSheetFolder = QStringLiteral(":/TesselDesk/Qss/Qss/TesselGUIToolkit/");
const QString programSheet = QStringLiteral(":/TesselDesk/Qss/Qss/Kestrel/Kestrel.qss");
// Expected colour of the selected switch half, compared exactly by QCOMPARE, so RGB and the
// default opaque alpha must both match. It is the same RGB the style plug-in test expects as its
// Highlight colour.
const QColor accent(0x46, 0x7d, 0xd3);

// Yields an empty string when the file cannot be opened, so a missing sheet reads as empty instead
// of failing here. Callers then see no url() matches, or test the emptiness themselves as
// toolkitFolderHoldsTheMacSheet does.
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Lists every file of the toolkit folder in the order QDir gives, MacSpecial.qss included, with
// the program's own sheet appended last. styleSheetImagesResolve and styleSheetsParse_data use the
// full list, while applicationStyleSheet filters it.
QStringList styleSheetPaths()
{
    QStringList paths;
    const QDir folder(toolkitSheetFolder);
    for (const QString& name : folder.entryList(QDir::Files))
        paths << folder.filePath(name);
    paths << programSheet;
    return paths;
}

// The sheet the program runs with: the toolkit sheets but the macOS one, then its own.
QString applicationStyleSheet()
{
    QString sheet;
    for (const QString& path : styleSheetPaths()) {
        // The leading slash limits the match to a file named exactly MacSpecial.qss. The newline
        // after each sheet keeps a sheet without a final line break from running into the next
        // one.
        if (!path.endsWith(QLatin1String("/MacSpecial.qss")))
            sheet += readAll(path) + QLatin1Char('\n');
    }
    return sheet;
}

// Renders the widget off screen with grab and samples the pixel four columns in from the left,
// half way down. For the 40 x 40 cover that is (4, 20). The widget must be at least five pixels
// wide for the sample to fall inside the image.
QColor centreLeftPixel(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(4, image.height() / 2);
}

} // namespace

class TestSkinPlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listsCommonSkin();
    void programResourceLoads_data();
    void programResourceLoads();
    void toolkitFolderHoldsTheMacSheet();
    void styleSheetImagesResolve();
    void styleSheetsParse_data();
    void styleSheetsParse();
    void switchFillsTheSelectedSide_data();
    void switchFillsTheSelectedSide();
    void coverVeilsWhatLiesBelow();

private:
    // Set by initTestCase to the last loaded plug-in whose skinNames lists "CommonSkin", and stays
    // null if none does. The loaders are local, but a QPluginLoader does not unload its plug-in
    // when destroyed, so the skin's resources stay available to the later tests.
    ISkinPlugin* m_skin = nullptr;
};

void TestSkinPlugin::initTestCase()
{
    // Nothing but the plug-in may bring the skin: before it is loaded, its resources are absent.
    QVERIFY(!QFile::exists(programSheet));

    // Every file in this folder must load as an ISkinPlugin. A single file that does not fails the
    // whole test case with the loader's error text.
    const QDir folder(QStringLiteral(KESTREL_PROGRAM_DIR "/plugins/skins"));
    const QStringList files = folder.entryList(QDir::Files);
    QVERIFY2(!files.isEmpty(), "no skin plug-in built in the program folder");
    for (const QString& file : files) {
        QPluginLoader loader(folder.filePath(file));
        auto* skin = qobject_cast<ISkinPlugin*>(loader.instance());
        QVERIFY2(skin, qPrintable(loader.errorString()));
        if (skin->skinNames().contains(QStringLiteral("CommonSkin")))
            m_skin = skin;
    }
}

void TestSkinPlugin::listsCommonSkin()
{
    QVERIFY(m_skin);
    QVERIFY(!m_skin->pluginName().isEmpty());
    // Skin names are matched exactly.
    QVERIFY(!m_skin->skinNames().contains(QStringLiteral("commonskin")));
}

// Each row pairs a resource image with the smallest width and height it may have. Both sides are
// checked against the same minimum.
void TestSkinPlugin::programResourceLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("minimumSide");

    QTest::newRow("window icon") << ":/aptui/complex/Images/System/Complex/calculate.png" << 32;
    QTest::newRow("scene export ok")
        << ":/CommonSkin/Kestrel/Images/Kestrel/DeviceInfo/icon_state_ok.png" << 16;
    QTest::newRow("scene export error")
        << ":/CommonSkin/Kestrel/Images/Kestrel/DeviceInfo/icon_state_error.png" << 16;
    QTest::newRow("warning ok")
        << ":/CommonSkin/QuillTool/Images/QuillTool/TipDialog/icon_alert_ok_large.png" << 32;
    QTest::newRow("warning info")
        << ":/CommonSkin/QuillTool/Images/QuillTool/TipDialog/icon_alert_info_large.png" << 32;
    QTest::newRow("warning error")
        << ":/CommonSkin/QuillTool/Images/QuillTool/TipDialog/icon_alert_error_large.png" << 32;
    QTest::newRow("update notice") << ":/LoomFunc/Public/Image/Public/warn.png" << 36;
    QTest::newRow("edit pen") << ":/TesselDesk/Tree/Images/Public/Control/Tree/EditPen.png" << 16;
}

void TestSkinPlugin::programResourceLoads()
{
    QFETCH(QString, path);
    QFETCH(int, minimumSide);

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.width() >= minimumSide && image.height() >= minimumSide);
    // Checks that the image format carries alpha, not that any pixel is actually transparent.
    QVERIFY(image.hasAlphaChannel());
}

void TestSkinPlugin::toolkitFolderHoldsTheMacSheet()
{
    const QStringList sheets = QDir(toolkitSheetFolder).entryList(QDir::Files);
    QVERIFY(sheets.contains(QStringLiteral("MacSpecial.qss")));
    // The macOS sheet is the one applicationStyleSheet leaves out, so a folder holding only it
    // would give the application no toolkit styling.
    QVERIFY2(sheets.size() > 1, "the toolkit folder must hold more than the macOS sheet");
    QVERIFY(!readAll(programSheet).isEmpty());
}

void TestSkinPlugin::styleSheetImagesResolve()
{
    // Captures the path inside url(...), allowing blanks and single or double quotes around it.
    // The lazy match stops before a closing quote, so url( ':/a/b.png' ) yields :/a/b.png.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+?)[\"']?\\s*\\)"));
    QStringList broken;
    int referenced = 0;
    for (const QString& path : styleSheetPaths()) {
        auto it = url.globalMatch(readAll(path));
        while (it.hasNext()) {
            const QString image = it.next().captured(1);
            ++referenced;
            // A relative or file-system path counts as broken even if it would resolve. Only
            // resource paths are accepted, and each must also decode as an image.
            if (!image.startsWith(QLatin1String(":/")) || QImage(image).isNull())
                broken << path + QLatin1String(": ") + image;
        }
    }
    // Keeps the test from passing vacuously, for example when every sheet reads as empty and so
    // yields no url() matches.
    QVERIFY(referenced > 0);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestSkinPlugin::styleSheetsParse_data()
{
    QTest::addColumn<QString>("path");
    // One data row per sheet, named after its file name.
    for (const QString& path : styleSheetPaths())
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

void TestSkinPlugin::styleSheetsParse()
{
    QFETCH(QString, path);

    // Qt drops a sheet it cannot parse with nothing but this warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not parse")));
    QWidget widget;
    widget.setStyleSheet(readAll(path));
    // Forces the sheet to be applied without showing the widget.
    widget.ensurePolished();
}

void TestSkinPlugin::switchFillsTheSelectedSide_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestSkinPlugin::switchFillsTheSelectedSide()
{
    QFETCH(bool, on);

    // The switch is styled only through selectors in the application-wide sheet, which is cleared
    // again at the end of the test.
    qApp->setStyleSheet(applicationStyleSheet());
    // A form names its switch itself, so the skin must not rely on "Switcher".
    aptui::Switch palNtsc(!on, nullptr);
    palNtsc.setObjectName(QStringLiteral("PalNtscSwitch"));
    palNtsc.resize(84, 24);
    palNtsc.setSwitch(on);

    // findChild searches all descendants, so the two halves are found by object name wherever they
    // sit inside the switch.
    auto* onSide = palNtsc.findChild<QPushButton*>(QStringLiteral("m_btnON"));
    auto* offSide = palNtsc.findChild<QPushButton*>(QStringLiteral("m_btnOFF"));
    QVERIFY(onSide && offSide);
    // The selected half must show exactly the accent colour at its sample point, and the other
    // half any different colour.
    QCOMPARE(centreLeftPixel(on ? onSide : offSide), accent);
    QVERIFY(centreLeftPixel(on ? offSide : onSide) != accent);
    qApp->setStyleSheet(QString());
}

void TestSkinPlugin::coverVeilsWhatLiesBelow()
{
    // The cover is styled only through the application-wide sheet, which is cleared again at the
    // end of the test.
    qApp->setStyleSheet(applicationStyleSheet());
    aptui::CoverWidget cover;
    cover.resize(40, 40);

    const QColor veil = centreLeftPixel(&cover);
    // Both bounds are exclusive. Black at alpha 128, for instance, passes both this check and the
    // lightness check below.
    QVERIFY2(veil.alpha() > 40 && veil.alpha() < 220, "the veil must dim, not hide");
    QVERIFY(veil.lightness() < 80);
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(TestSkinPlugin)
#include "tst_skinplugin.moc"
