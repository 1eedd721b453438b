// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

class TestStylePlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void factoryFindsCommonStyle();
    void isAProxyOverFusion();
    void applicationTakesTheLightPalette();
};

void TestStylePlugin::initTestCase()
{
    // As the program does: its own plug-in folder joins the library paths.
    QCoreApplication::addLibraryPath(QStringLiteral(KESTREL_PROGRAM_DIR "/plugins"));
}

void TestStylePlugin::factoryFindsCommonStyle()
{
    // QStringList::contains compares case-sensitively here, so the key must be registered exactly
    // as written.
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("CommonStyle")));
}

void TestStylePlugin::isAProxyOverFusion()
{
    // The style is not handed to the application here, so the unique_ptr deletes it. If create
    // returns null, the qobject_cast also yields null and the next check fails.
    std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("CommonStyle")));
    auto* proxy = qobject_cast<QProxyStyle*>(style.get());
    QVERIFY(proxy);
    QVERIFY(proxy->baseStyle());
    // Lowercased so that either spelling of Fusion's name passes.
    QCOMPARE(proxy->baseStyle()->name().toLower(), QStringLiteral("fusion"));
}

void TestStylePlugin::applicationTakesTheLightPalette()
{
    QStyle* style = QStyleFactory::create(QStringLiteral("CommonStyle"));
    QVERIFY(style);
    QApplication::setStyle(style); // the application takes ownership

    // Read after setStyle, so the palette is the one the application adopted along with the style.
    const QPalette palette = QApplication::palette();
    QCOMPARE(palette.color(QPalette::Highlight), QColor(0x46, 0x7d, 0xd3));
    // A light base under dark text: the lightness must be above 240 for Base and below 80 for
    // Text.
    QVERIFY(palette.color(QPalette::Base).lightness() > 240);
    QVERIFY(palette.color(QPalette::Text).lightness() < 80);
}

QTEST_MAIN(TestStylePlugin)
#include "tst_styleplugin.moc"
