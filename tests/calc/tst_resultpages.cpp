// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "calc/bandwidthpage.h"
#include "calc/datadisplaypage.h"
#include "calc/sizedisplaypage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

namespace
{

// Looks up a QLabel child by object name and returns its text. If no such label exists it returns
// a placeholder that names the label, so a failed contains() check shows which name was missing
// instead of dereferencing null.
QString labelText(const QWidget& page, const char* name)
{
    const QLabel* label = page.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

// A translation of the size template that puts the unit first.
class UnitFirstTranslator : public QTranslator
{
public:
    // No translation file is ever loaded into this translator, so it reports itself non-empty
    // itself; translate() below supplies every answer it gives.
    bool isEmpty() const override { return false; }
    // Returning a null QString tells Qt there is no translation, so every text other than the one
    // size template falls through to its source text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Only the size template carries a %2 placeholder, for the unit after the number's %1.
        // Swapping them as "[%2] %1" makes it plain whether the page filled the translated
        // template or its own markup.
        if (qstrcmp(context, "SizeDisplayPage") == 0 && QByteArray(sourceText).contains("%2"))
            return QStringLiteral("<p>[%2] %1</p>");
        return QString();
    }
};

} // namespace

class TestResultPages : public QObject
{
    Q_OBJECT

private slots:
    void timePageShowsTextsAsGiven_data();
    void timePageShowsTextsAsGiven();
    void sizePageUsesTheTranslatedTemplate();
    void bandwidthPageStartsAtZero();
    void bandwidthPageShowsAllCounts();
};

// One row holds plain integers and one holds exponent-form strings, to check that the page inserts
// the texts exactly as given rather than reformatting them as numbers.
void TestResultPages::timePageShowsTextsAsGiven_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("numbers") << QStringList{"88", "12", "2"};
    QTest::newRow("exponent form") << QStringList{"1e+06", "1e+05", "3e+04"};
}

void TestResultPages::timePageShowsTextsAsGiven()
{
    QFETCH(QStringList, texts);
    DataDisplayPage page;
    // Before the first result the unit characters stand next to the zeros.
    QVERIFY(labelText(page, "m_labelByDay").contains(QStringLiteral("天")));
    QVERIFY(labelText(page, "m_labelByWeek").contains(QStringLiteral("周")));
    QVERIFY(labelText(page, "m_labelByMonth").contains(QStringLiteral("月")));

    // The arguments are the day, week and month texts, in that order.
    page.displayTime(texts[0], texts[1], texts[2]);
    const QString day = labelText(page, "m_labelByDay");
    // The day figure uses 60pt while the week and month figures use 36pt. For the "numbers" row,
    // "88" must appear as the span content right after the day style.
    QVERIFY2(
        day.contains(QStringLiteral("font-size:60pt; color:#467dd3;\">%1</span>").arg(texts[0])),
        qPrintable(day));
    // Once a result is shown, the day label no longer carries the unit character it showed next to
    // the initial zero.
    QVERIFY(!day.contains(QStringLiteral("天")));
    QVERIFY(
        labelText(page, "m_labelByWeek")
            .contains(QStringLiteral("font-size:36pt; color:#467dd3;\">%1</span>").arg(texts[1])));
    QVERIFY(
        labelText(page, "m_labelByMonth")
            .contains(QStringLiteral("font-size:36pt; color:#467dd3;\">%1</span>").arg(texts[2])));
    // With no translator installed, the tip label keeps its English source text.
    QCOMPARE(labelText(page, "m_labelDiskplayDayTip"), QStringLiteral("Day(s)"));
}

void TestResultPages::sizePageUsesTheTranslatedTemplate()
{
    SizeDisplayPage page;
    // Without a translator, the number is set at 48pt and the unit at 20pt, each in its own span.
    page.displaySize(QStringLiteral("319"), QStringLiteral("GB"));
    const QString shown = labelText(page, "m_labelDisplaySize");
    QVERIFY2(shown.contains(QStringLiteral("font-size:48pt; color:#467dd3;\">319</span>")),
             qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("font-size:20pt; color:#467dd3;\">GB</span>")));

    UnitFirstTranslator translator;
    // The translator is installed only around this one displaySize call and removed before the
    // check. The label must therefore have taken the template when it was filled, not when it is
    // read.
    QCoreApplication::installTranslator(&translator);
    page.displaySize(QStringLiteral("2"), QStringLiteral("TB"));
    QCoreApplication::removeTranslator(&translator);
    // Filling "<p>[%2] %1</p>" with %1 = 2 and %2 = TB gives exactly this text, with none of the
    // page's own font markup.
    QCOMPARE(labelText(page, "m_labelDisplaySize"), QStringLiteral("<p>[TB] 2</p>"));
}

void TestResultPages::bandwidthPageStartsAtZero()
{
    BandWidthPage page;
    // isVisible() is false for every child of a window that has not been shown, so without show()
    // the hidden-label checks below would pass whatever the page did.
    page.show();
    QVERIFY(labelText(page, "channelLabel").contains(QStringLiteral(">0</span>")));
    QVERIFY(labelText(page, "channelLabel").contains(QStringLiteral(">Channel Counts</span>")));
    QVERIFY(labelText(page, "bandWidthLabel").contains(QStringLiteral(">0</span>")));
    QVERIFY(labelText(page, "bandWidthLabel").contains(QStringLiteral("Total Band Width(MB)")));
    // The IPC, DVR and picture labels start hidden, yet the next checks expect their captions to
    // be filled in already.
    for (const char* hidden : {"IPCLabel", "DVRLabel", "picLabel"})
        QVERIFY2(!page.findChild<QLabel*>(QLatin1String(hidden))->isVisible(), hidden);
    QVERIFY(labelText(page, "IPCLabel").contains(QStringLiteral(">IPC Counts</span>")));
    QVERIFY(labelText(page, "DVRLabel").contains(QStringLiteral(">DVR Counts</span>")));
}

void TestResultPages::bandwidthPageShowsAllCounts()
{
    BandWidthPage page;
    // The arguments set the channel, IPC, DVR and bandwidth figures. The fifth argument fills the
    // parentheses after the bandwidth caption: here it is empty, so "(MB)" becomes "()".
    page.onSetAllCount(QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("2"),
                       QStringLiteral("1.5"), QString());
    // Each count keeps its own colour, which is what tells the four figures apart in these checks.
    QVERIFY(labelText(page, "channelLabel").contains(QStringLiteral("color:#5e6fec;\">6</span>")));
    QVERIFY(labelText(page, "IPCLabel").contains(QStringLiteral("color:#00c8ec;\">4</span>")));
    QVERIFY(labelText(page, "DVRLabel").contains(QStringLiteral("color:#a2e4c4;\">2</span>")));
    const QString bandwidth = labelText(page, "bandWidthLabel");
    QVERIFY2(bandwidth.contains(QStringLiteral("color:#0098f8;\">1.5</span>")),
             qPrintable(bandwidth));
    QVERIFY(bandwidth.contains(QStringLiteral(">Total Band Width()</span>")));

    // setIPCCount and setDVRCount each rewrite only their own label; the channel count set by
    // onSetAllCount stays at 6.
    page.setIPCCount(QStringLiteral("9"));
    page.setDVRCount(QStringLiteral("7"));
    QVERIFY(labelText(page, "IPCLabel").contains(QStringLiteral(">9</span>")));
    QVERIFY(labelText(page, "DVRLabel").contains(QStringLiteral(">7</span>")));
    QVERIFY(labelText(page, "channelLabel").contains(QStringLiteral(">6</span>")));
}

QTEST_MAIN(TestResultPages)
#include "tst_resultpages.moc"
