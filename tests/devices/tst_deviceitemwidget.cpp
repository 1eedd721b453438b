// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "devices/deviceitemwidget.h"
#include "showntooltip.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <utility>

using NM_Kestrel::DeviceItemWidget;

namespace
{

// The five field labels, in the order the helpers below read them. What each label shows depends
// on the rate mode. With a frame rate, m_labelDeviceResolution holds "Frame Rate",
// m_labelEncodeType holds "Resolution" and m_labelScenceName holds "Encode Type". Without one, the
// last two hold "Encode Type" and "Scene Type".
const char* const kFields[] = {"m_labelDeviceCounts", "m_labelDeviceBitRate",
                               "m_labelDeviceResolution", "m_labelEncodeType", "m_labelScenceName"};

// Looks up a descendant by object name, searching recursively, and returns null when no widget has
// that name.
template <typename T = QLabel> T* child(const QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Collects the texts in kFields order, so comparing the list also checks which label holds which
// text.
QStringList fieldTexts(const QWidget* card)
{
    QStringList texts;
    for (const char* name : kFields)
        texts << child(card, name)->text();
    return texts;
}

// Walks the labels the same way as fieldTexts but reads the tooltips, which can differ from the
// texts after a conversion.
QStringList fieldToolTips(const QWidget* card)
{
    QStringList tips;
    for (const char* name : kFields)
        tips << child(card, name)->toolTip();
    return tips;
}

// Fills the card in the fixed-rate mode, with frame rate "25" and no scene, and sets both id and
// number to 1. The arguments run: count, resolution, frame rate, bitrate, id, number, encode type,
// scene.
void fillFixedRate(DeviceItemWidget& card, double bitrate)
{
    card.setDeviceItemData(8, "1080P", "25", bitrate, 1, 1, "H.264", QString());
}

} // namespace

class TestDeviceItemWidget : public QObject
{
    Q_OBJECT
private slots:
    void newCard();
    void iconFollowsDeviceType_data();
    void iconFollowsDeviceType();
    void fields_data();
    void fields();
    void markupIsShownAsText_data();
    void markupIsShownAsText();
    void conversionRewritesRateAndFrameRate();
    void deleteReportsIdAndNumber();
    void layoutByWidth_data();
    void layoutByWidth();
    void longTextsShareTheTitleLine();
    void layoutSwitchesBothWays();
    void formLivesWhileInView();
};

void TestDeviceItemWidget::newCard()
{
    // Before any data arrives, each field shows its bare caption as both text and tooltip, and the
    // name label shows the constructor's name unchanged.
    DeviceItemWidget card(nullptr, "IPC", "Gate(3)");
    QCOMPARE(child(&card, "m_labelChannelGroupName")->text(), "Gate(3)");
    QCOMPARE(child(&card, "m_labelChannelGroupName")->toolTip(), "Gate(3)");
    const QStringList initial = {
        "Counts :", "Bit Rate :", "Resolution :", "Encode Type:", "Scence Name:"};
    QCOMPARE(fieldTexts(&card), initial);
    QCOMPARE(fieldToolTips(&card), initial);
    // The card is never shown here, so these widths come from construction and not from a layout
    // for some window width.
    for (const char* name : kFields)
        QVERIFY2(child(&card, name)->width() == 120, name);
}

// Only "DVR", in any letter case, picks the DVR icon. A trailing blank, another type or an empty
// string picks the IPC icon.
void TestDeviceItemWidget::iconFollowsDeviceType_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<bool>("dvr");
    QTest::newRow("DVR") << "DVR" << true;
    QTest::newRow("dvr") << "dvr" << true;
    QTest::newRow("dVr") << "dVr" << true;
    QTest::newRow("IPC") << "IPC" << false;
    QTest::newRow("other kind") << "NVR" << false;
    QTest::newRow("DVR with a blank") << "DVR " << false;
    QTest::newRow("empty") << "" << false;
}

void TestDeviceItemWidget::iconFollowsDeviceType()
{
    QFETCH(QString, deviceType);
    QFETCH(bool, dvr);
    DeviceItemWidget card(nullptr, deviceType, "Channel Name(1)");
    // For every type, exactly one of the two icons is hidden.
    QCOMPARE(child(&card, "m_labelDeviceTypeIconDVR")->isHidden(), !dvr);
    QCOMPARE(child(&card, "m_labelDeviceTypeIconIPC")->isHidden(), dvr);
}

// Each row gives the five expected texts and tooltips in kFields order, checked after a refill
// that comes from the other rate mode.
void TestDeviceItemWidget::fields_data()
{
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("toolTips");

    const QStringList fixed = {"Counts : 8", "Fixted Rate : 2048 kbps", "Frame Rate : 25",
                               "Resolution : 1080P", "Encode Type : H.264"};
    // An empty scene together with a frame rate selects the fixed mode, where each text and its
    // tooltip agree.
    QTest::newRow("fixed rate") << "25" << 2048.0 << "" << fixed << fixed;

    const QStringList variable = {"Counts : 8", "Variable Rate : 1536 kbps", "Resolution : 1080P",
                                  "Encode Type : H.264", "Scene Type : Indoor"};
    QStringList variableTips = variable;
    // In the variable mode, the tooltip of m_labelDeviceResolution stays empty while its text
    // reads "Resolution : 1080P".
    variableTips[2].clear();
    QTest::newRow("variable rate") << "" << 1536.0 << "Indoor" << variable << variableTips;

    QStringList fraction = fixed;
    // The bitrate keeps its fraction and is not rounded: 1234.5 shows as "1234.5 kbps".
    fraction[1] = "Fixted Rate : 1234.5 kbps";
    QTest::newRow("fractional bitrate") << "25" << 1234.5 << "" << fraction << fraction;

    QStringList sevenDigits = fixed;
    // The bitrate is formatted with six significant digits in the %g manner: 1234567 rounds to
    // 1.23457 and switches to exponent form, "1.23457e+06".
    sevenDigits[1] = "Fixted Rate : 1.23457e+06 kbps";
    QTest::newRow("six significant digits")
        << "25" << 1234567.0 << "" << sevenDigits << sevenDigits;
}

void TestDeviceItemWidget::fields()
{
    QFETCH(QString, frameRate);
    QFETCH(double, bitrate);
    QFETCH(QString, scene);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, toolTips);

    DeviceItemWidget card(nullptr, "IPC", "Channel Name(1)");
    // Filled twice so a field the other rate mode left behind would show.
    card.setDeviceItemData(2, "720P", scene.isEmpty() ? "" : "30", 512, 5, 5, "H.265",
                           scene.isEmpty() ? "Outdoor" : "");
    card.setDeviceItemData(8, "1080P", frameRate, bitrate, 1, 1, "H.264", scene);
    QCOMPARE(fieldTexts(&card), texts);
    QCOMPARE(fieldToolTips(&card), toolTips);
    // The last label stays visible in both modes, since it holds either "Encode Type" or "Scene
    // Type".
    QVERIFY(!child(&card, "m_labelScenceName")->isHidden());
    // Its separator shows wherever a field stands before it on its line.
    for (auto* line : card.findChildren<QBoxLayout*>()) {
        // indexOf returns -1 for layouts that do not hold the label, so only the label's own line
        // is checked.
        const int at = line->indexOf(child(&card, "m_labelScenceName"));
        // line4 is expected hidden when the scene label starts its line or directly follows the
        // channel name, and shown otherwise.
        if (at >= 0)
            QCOMPARE(child<QWidget>(&card, "line4")->isHidden(),
                     at == 0 ||
                         line->itemAt(at - 1)->widget() == child(&card, "m_labelChannelGroupName"));
    }
}

void TestDeviceItemWidget::markupIsShownAsText_data()
{
    QTest::addColumn<QString>("text");
    // Each row holds tags, an unclosed tag, entities or a line break, which rich-text handling
    // would render or swallow.
    QTest::newRow("tags and ampersand") << "Yard <b>x</b> & Co";
    QTest::newRow("unclosed tag") << "a<b(3)";
    QTest::newRow("closing a table") << "</table></div>X(1)";
    QTest::newRow("entity") << "&lt;b&gt; &amp;";
    QTest::newRow("line break") << "a<br>b";
}

// Names and catalogue texts are the user's or the files': neither label nor tip interprets them.
void TestDeviceItemWidget::markupIsShownAsText()
{
    QFETCH(QString, text);
    DeviceItemWidget card(nullptr, "IPC", text);
    QLabel* name = child(&card, "m_labelChannelGroupName");
    // The name label must be plain text, so that text() returns the input verbatim.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(name->text(), text);
    QCOMPARE(shownToolTip(name->toolTip()), text);

    // Filled without and with a scene: the last three fields end in the texts either way.
    for (const QString& scene : {QString(), text}) {
        // Every value except count and bitrate is the text itself. So whichever values the last
        // three labels show, each one ends in " : " followed by the text.
        card.setDeviceItemData(8, text, text, 2048, 1, 1, text, scene);
        const QStringList texts = fieldTexts(&card);
        for (int i = 2; i < texts.size(); ++i)
            QVERIFY2(texts[i].endsWith(" : " + text), qPrintable(texts[i]));
        for (const char* field : kFields) {
            QLabel* label = child(&card, field);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // Labels with an empty tooltip are skipped. Any tooltip that is set must show the same
            // text as the label.
            if (!label->toolTip().isEmpty())
                QCOMPARE(shownToolTip(label->toolTip()), label->text());
        }
    }
}

void TestDeviceItemWidget::conversionRewritesRateAndFrameRate()
{
    DeviceItemWidget card(nullptr, "IPC", "Channel Name(1)");
    // The value 2048.9 goes in through the full fill, so the tooltip keeps its fraction.
    fillFixedRate(card, 2048.9);
    // The conversion rewrites the rate and frame-rate texts but not their tooltips, which keep the
    // values of the last setDeviceItemData. The new bitrate loses its fraction: 4096.7 shows as
    // 4096, cut rather than rounded to 4097.
    card.updateFrameRateAndBitrate("30", 4096.7);
    QCOMPARE(child(&card, "m_labelDeviceResolution")->text(), "Frame Rate : 30");
    QCOMPARE(child(&card, "m_labelDeviceBitRate")->text(), "Fixted Rate : 4096 kbps");
    QCOMPARE(child(&card, "m_labelDeviceResolution")->toolTip(), "Frame Rate : 25");
    QCOMPARE(child(&card, "m_labelDeviceBitRate")->toolTip(), "Fixted Rate : 2048.9 kbps");
}

void TestDeviceItemWidget::deleteReportsIdAndNumber()
{
    DeviceItemWidget card(nullptr, "IPC", "Channel Name(7)");
    // Id 42 and number 7 are kept distinct, so the test can tell which one arrives in which signal
    // argument.
    card.setDeviceItemData(8, "1080P", "25", 2048, 42, 7, "H.264", QString());
    card.show();
    // The click is sent as real mouse events, which need an exposed window.
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QSignalSpy spy(&card, &DeviceItemWidget::signalDeleteClicked);
    QTest::mouseClick(child<QToolButton>(&card, "m_btnDelete"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The signal carries the id first, as a 64-bit value, and the number second.
    QCOMPARE(spy.at(0).at(0).toLongLong(), 42LL);
    QCOMPARE(spy.at(0).at(1).toInt(), 7);
    QCOMPARE(card.getDeviceItemId(), 42LL);
}

// Every field wide enough for its text, and inside the card.
static void verifyFieldsShowWhole(const QWidget* card)
{
    for (const char* name : kFields) {
        const QLabel* field = child(card, name);
        QVERIFY2(field->isVisibleTo(card), name);
        // The needed width is the advance of the unelided text in the label's own font. The
        // content rect leaves out the frame and margins.
        const int needed = field->fontMetrics().horizontalAdvance(field->text());
        QVERIFY2(needed <= field->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 \"%2\": %3 of %4")
                                .arg(QLatin1String(name), field->text())
                                .arg(field->contentsRect().width())
                                .arg(needed)));
        // The field's origin is mapped into card coordinates, so the whole field must lie inside
        // the card's rect and not merely inside its parent layout.
        const QRect inCard(field->mapTo(card, QPoint(0, 0)), field->size());
        QVERIFY2(card->rect().contains(inCard),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4 wide, in a card %5 wide")
                                .arg(QLatin1String(name))
                                .arg(inCard.x())
                                .arg(inCard.y())
                                .arg(inCard.width())
                                .arg(card->width())));
    }
}

void TestDeviceItemWidget::layoutByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("countsIn"); // the layout of the count field; empty: any
    // Every width runs in both modes: fixed rate (no scene, frame rate 25) and variable rate
    // (scene "Indoor", no frame rate).
    for (const QString& scene : {QString(), QStringLiteral("Indoor")}) {
        const QString rate = scene.isEmpty() ? "fixed" : "variable";
        // Below 640 the count field is expected in m_hlayout2, and from 800 on in m_hlayout3. From
        // 640 to 741 its placement is left open, and the test checks only that every field shows
        // whole.
        for (const auto& [width, countsIn] :
             {std::pair{460, "m_hlayout2"}, std::pair{600, "m_hlayout2"},
              std::pair{639, "m_hlayout2"}, std::pair{640, ""}, std::pair{740, ""},
              std::pair{741, ""}, std::pair{800, "m_hlayout3"}, std::pair{1000, "m_hlayout3"}})
            QTest::addRow("%s, %d", qPrintable(rate), width) << width << scene << countsIn;
    }
}

void TestDeviceItemWidget::layoutByWidth()
{
    QFETCH(int, width);
    QFETCH(QString, scene);
    QFETCH(QString, countsIn);

    // Hosted so the card gets exactly the width asked for, as in a list row.
    QWidget host;
    host.resize(1100, 200);
    auto* card = new DeviceItemWidget(&host, "IPC", "Channel Name(1)");
    // The encode text is longer than in the other tests, so the fields need more room.
    card->setDeviceItemData(8, "1080P", scene.isEmpty() ? "25" : "", 2048, 1, 1, "V.264 Iriza",
                            scene);
    host.show();
    card->resize(width, 84);
    // Applies the layout now instead of on a later event pass, so the geometry checked below is
    // current.
    card->layout()->activate();

    auto* counts = child(card, "m_labelDeviceCounts");
    if (!countsIn.isEmpty())
        QVERIFY(child<QBoxLayout>(card, qPrintable(countsIn))->indexOf(counts) >= 0);
    // A wide card with room keeps the fields in columns of at least the usual width.
    if (width >= 800) {
        for (const char* name : kFields)
            QVERIFY2(child(card, name)->width() >= 120, name);
    }
    verifyFieldsShowWhole(card);
}

// The width one row of the five fields takes, with the card's margins.
static int oneRowWidth(const QWidget* card)
{
    // Adds a fixed 20 to the five text widths. For each of the four separators between the fields,
    // it adds line1's hint width plus 6 on either side. With a hint of 1, that is 20 + 4 × 13 = 72
    // on top of the texts.
    int width = 20 + 4 * (2 * 6 + child<QWidget>(card, "line1")->sizeHint().width());
    for (const char* name : kFields)
        width += child(card, name)->fontMetrics().horizontalAdvance(child(card, name)->text());
    return width;
}

// Fields that do not fit the row under the title move beside the name, which gives up its end.
void TestDeviceItemWidget::longTextsShareTheTitleLine()
{
    QWidget host;
    host.resize(1600, 200);
    // Sixty 'W' characters make the name far wider than the card can show whole.
    const QString name = QString(60, QLatin1Char('W')) + QStringLiteral("(1)");
    auto* card = new DeviceItemWidget(&host, "IPC", name);
    // Variable mode with a long scene name, so the row of fields is long.
    card->setDeviceItemData(8, "1080P", "", 2048, 1, 1, "V.264 Iriza", "Underground parking");
    host.show();
    const int oneRow = oneRowWidth(card);
    // The narrow width below is oneRow - 10, so this check keeps it above 690.
    QVERIFY(oneRow > 700);
    // Ten pixels short of one row, so the fields cannot all stand under the title.
    card->resize(oneRow - 10, 54);
    card->layout()->activate();
    QCoreApplication::processEvents();

    auto* title = child<QBoxLayout>(card, "m_hlayoutTitle");
    QLabel* shownName = child(card, "m_labelChannelGroupName");
    // The count field must come directly after the name in the title layout.
    QCOMPARE(title->indexOf(child(card, "m_labelDeviceCounts")), title->indexOf(shownName) + 1);
    verifyFieldsShowWhole(card);
    // The name is elided with a trailing ellipsis (U+2026) and must fit its label. The tooltip
    // still holds the full name.
    QVERIFY2(shownName->text().endsWith(QChar(0x2026)), qPrintable(shownName->text()));
    QVERIFY(shownName->fontMetrics().horizontalAdvance(shownName->text()) <=
            shownName->contentsRect().width());
    QCOMPARE(shownName->toolTip(), name);

    // Wider again, the fields go back under the title and the name shows whole.
    card->resize(std::max(oneRow + 20, 1500), 54);
    card->layout()->activate();
    QCoreApplication::processEvents();
    // At this width the count field is back in m_hlayout3.
    QVERIFY(child<QBoxLayout>(card, "m_hlayout3")->indexOf(child(card, "m_labelDeviceCounts")) >=
            0);
    verifyFieldsShowWhole(card);
    // The elided text is not kept: the full name shows again.
    QCOMPARE(shownName->text(), name);
}

void TestDeviceItemWidget::layoutSwitchesBothWays()
{
    QWidget host;
    host.resize(1000, 200);
    auto* card = new DeviceItemWidget(&host, "DVR", "Channel Name(1)");
    fillFixedRate(*card, 2048);
    host.show();
    auto* row2 = child<QBoxLayout>(card, "m_hlayout2");
    auto* row3 = child<QBoxLayout>(card, "m_hlayout3");
    const QStringList order = {"m_labelDeviceCounts", "line1", "m_labelDeviceBitRate", "line2",
                               "m_labelDeviceResolution"};
    // Alternating the widths checks that each switch can be reversed, not only the first one.
    for (int width : {600, 800, 600, 800}) {
        card->resize(width, 84);
        // Indices are checked before activate, so the resize of the shown card alone must already
        // have moved the widgets between layouts.
        if (width == 800) {
            // One row, in field order, with every separator between neighbours.
            for (int i = 0; i < order.size(); ++i)
                QCOMPARE(row3->indexOf(child<QWidget>(card, qPrintable(order[i]))), i);
            QVERIFY(!child<QWidget>(card, "line2")->isHidden());
        } else {
            // At 600, m_hlayout2 holds counts, line1 and bitrate, and resolution starts
            // m_hlayout3. line2 then stands between fields on different lines and is hidden.
            QCOMPARE(row2->indexOf(child(card, "m_labelDeviceBitRate")), 2);
            QCOMPARE(row3->indexOf(child(card, "m_labelDeviceResolution")), 0);
            QVERIFY(child<QWidget>(card, "line2")->isHidden());
        }
        card->layout()->activate();
        verifyFieldsShowWhole(card);
    }
}

// A card of a long list holds its widgets only while in view, and shows the same texts however
// often they were built, including changes made while it had none.
void TestDeviceItemWidget::formLivesWhileInView()
{
    QWidget host;
    host.resize(1000, 200);
    // A name with markup checks that the rebuilt form shows it as plain text too.
    auto* card = new DeviceItemWidget(&host, "DVR", "Yard <b>(2)</b>",
                                      DeviceItemWidget::FormLife::WhileInView);
    // The card goes out of view before it is ever shown, so the fill that follows is held by the
    // card with no widgets to show it.
    card->setInView(false);
    fillFixedRate(*card, 2048.9);
    host.show();
    card->setGeometry(0, 0, 800, 54);
    // There are no child widgets at all while out of view, even after showing and placing the
    // card.
    QVERIFY(card->findChildren<QWidget*>().isEmpty());

    const QStringList filled = {"Counts : 8", "Fixted Rate : 2048.9 kbps", "Frame Rate : 25",
                                "Resolution : 1080P", "Encode Type : H.264"};
    // Coming into view builds the form, keeping the card's geometry and the texts of the earlier
    // fill.
    card->setInView(true);
    QVERIFY(card->isVisible());
    QCOMPARE(card->geometry(), QRect(0, 0, 800, 54));
    QCOMPARE(fieldTexts(card), filled);
    // Laid out for its width: one row under the title.
    QCOMPARE(child<QBoxLayout>(card, "m_hlayout3")->indexOf(child(card, "m_labelDeviceCounts")), 0);

    card->setInView(false);
    QVERIFY(!card->isVisible());
    // Polls because the form is removed after setInView returns, not within it.
    QTRY_VERIFY(card->findChildren<QWidget*>().isEmpty());
    // The conversion happens while the card has no widgets, and the new values must carry into the
    // next build.
    card->updateFrameRateAndBitrate("30", 4096.7);

    card->setInView(true);
    QStringList converted = filled;
    converted[1] = "Fixted Rate : 4096 kbps";
    converted[2] = "Frame Rate : 30";
    QCOMPARE(fieldTexts(card), converted);
    // The tooltips keep the values of the fill, as in conversionRewritesRateAndFrameRate.
    QCOMPARE(fieldToolTips(card), filled);
    QCOMPARE(child(card, "m_labelChannelGroupName")->text(), "Yard <b>(2)</b>");
    // The DVR type still hides the IPC icon in the rebuilt form.
    QVERIFY(child(card, "m_labelDeviceTypeIconIPC")->isHidden());
    QCOMPARE(child<QBoxLayout>(card, "m_hlayout3")->indexOf(child(card, "m_labelDeviceCounts")), 0);

    // Back in view before the old form went: it stays, and so does its delete button.
    card->setInView(false);
    card->setInView(true);
    QSignalSpy spy(card, &DeviceItemWidget::signalDeleteClicked);
    // Delivers the card's posted meta-call events, so a queued removal of the old form would run
    // now. The button must still exist after that.
    QCoreApplication::sendPostedEvents(card, QEvent::MetaCall);
    child<QToolButton>(card, "m_btnDelete")->click();
    QCOMPARE(spy.count(), 1);

    // Out of view during its own click (the list moved under the pointer): the button outlives
    // the click, and the form goes afterwards.
    QPointer<QToolButton> button = child<QToolButton>(card, "m_btnDelete");
    bool buttonDuringClick = false;
    // Runs while the click emits the signal, so the card leaves view from inside the button's own
    // click handling.
    connect(card, &DeviceItemWidget::signalDeleteClicked, card, [&] {
        card->setInView(false);
        buttonDuringClick = !button.isNull();
    });
    button->click();
    QVERIFY(buttonDuringClick);
    // The button still exists right after the click returns. It is deleted only by later event
    // processing.
    QVERIFY(!button.isNull());
    QTRY_VERIFY(button.isNull());
}

QTEST_MAIN(TestDeviceItemWidget)
#include "tst_deviceitemwidget.moc"
