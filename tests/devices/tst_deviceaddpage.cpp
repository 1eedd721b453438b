// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "cardchild.h"
#include "core/plantotals.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "devices/deviceitemwidget.h"
#include "nextmodal.h"
#include "testdatadir.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>

using NM_Kestrel::DeviceItemWidget;

namespace
{

// Every signal of the page, in the order it was sent.
class Recorder : public QObject
{
public:
    // Made after the setup steps of each test, so the log holds only what the action under test
    // sends; each entry is a short text form of one signal.
    explicit Recorder(DeviceAddPage* page)
    {
        connect(page, &DeviceAddPage::SignalDeviceChanged, this,
                [this](double total) { log << QStringLiteral("total %1").arg(total); });
        // The bandwidth signal passes five strings by reference: the channel count, the IPC and
        // DVR counts, then the value and its unit, joined here with spaces.
        connect(
            page, &DeviceAddPage::signalDeviceChangedToBandwith, this,
            [this](QString& channels, QString& ipc, QString& dvr, QString& value, QString& unit) {
                log << QStringList{"bandwidth", channels, ipc, dvr, value, unit}.join(' ');
            });
        connect(page, &DeviceAddPage::SianalDeviceDelete, this,
                [this](int number) { log << QStringLiteral("delete %1").arg(number); });
        connect(page, &DeviceAddPage::signalCover, this, [this] { log << "cover"; });
        connect(page, &DeviceAddPage::signalDisvocer, this, [this] { log << "uncover"; });
        connect(page, &DeviceAddPage::SignalFramerateStandard, this,
                [this](int index) { log << QStringLiteral("standard %1").arg(index); });
    }
    QStringList log;
};

// Builds a channel group of the given kind, channel count, bitrate and use, with a fixed name,
// H.264, 1080P and 25 frames, always as group number 1.
StructDeviceItem group(const QString& type, int count, double bitrate, int use)
{
    StructDeviceItem item;
    item.strDeviceType = type;
    item.strChannelName = QStringLiteral("Channel Name(1)");
    item.strEncodeType = QStringLiteral("H.264");
    item.iChannelCount = count;
    item.strResolution = QStringLiteral("1080P");
    item.strFrameRate = QStringLiteral("25");
    item.dBitrate = bitrate;
    item.iChannelGroupNumber = 1;
    item.iViewOrRecording = use;
    return item;
}

// What the page sends as bandwidth for an empty list.
const QString kZeroBandwidth = QStringLiteral("bandwidth 0 0 0 0.0 Kpbs");

QListWidget* listOf(const DeviceAddPage& page)
{
    // The page's list is found by its object name.
    return page.findChild<QListWidget*>(QStringLiteral("m_listWidgetDiskData"));
}

QList<DeviceItemWidget*> cardsOf(const DeviceAddPage& page)
{
    QListWidget* list = listOf(page);
    QList<DeviceItemWidget*> cards;
    // Cards in row order; a row whose widget is not a DeviceItemWidget gives a null entry.
    for (int row = 0; row < list->count(); ++row)
        cards << qobject_cast<DeviceItemWidget*>(list->itemWidget(list->item(row)));
    return cards;
}

// The ids the cards carry, in row order, for comparison with the keys of getDeviceData().
QList<long long> cardIds(const DeviceAddPage& page)
{
    QList<long long> ids;
    for (const DeviceItemWidget* card : cardsOf(page))
        ids << card->getDeviceItemId();
    return ids;
}

QString fieldText(DeviceItemWidget* card, const char* name)
{
    return cardChild(card, name)->text();
}

bool clearAnswering(DeviceAddPage& page, const char* button)
{
    // The tests read the result as whether a dialog came up: it is false on an empty list, where
    // nothing is asked. The answer button is found by its object name and clicked.
    return whileModal(
        [button](QDialog* dialog) {
            dialog->findChild<QPushButton*>(QLatin1String(button))->click();
        },
        [&page] { page.onClearDeviceItems(); });
}

} // namespace

class TestDeviceAddPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sendsThePlanTotals();
    void clearEmptyListAsksNothing();
    void clearCancelledKeepsEverything();
    void clearConfirmed();
    void idsOnlyGrow();
    void deletingUnknownIdStillReports();
    void deleteButtonRemovesItsGroup();
    void frameStandardConversion_data();
    void frameStandardConversion();
    void rowHeights();
    void replaceList();
    void replaceListKeptWhenClearRefused();
    void destructionSendsNothing();
    void wiredToTheEditor();
    void largePlanStaysExact();

private:
    std::unique_ptr<TestDataDir> m_data;
};

void TestDeviceAddPage::initTestCase()
{
    // Every catalogue table read lists its header on the debug channel; not what is tested here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // The conversion rows below depend on the shipped catalogue tables, which are copied once into
    // a test data directory for the whole case.
    m_data = std::make_unique<TestDataDir>();
    QVERIFY(m_data->copyShippedData());
}

// The figures and their steps are the core's (tests/core/tst_plantotals.cpp); the page sends the
// totals of its whole list after each change, the recording total first, but not after a batch
// add.
void TestDeviceAddPage::sendsThePlanTotals()
{
    DeviceAddPage page;
    Recorder recorder(&page);
    const QList<StructDeviceItem> groups = {group("IPC", 4, 2048, 3), group("DVR", 6, 1000, 1),
                                            group("NVR", 2, 100, 1),  group("IPC", 5, 512, 2),
                                            group("dvr", 1, 0, 3),    group("IPC", 3, 341.5, 0)};
    // After each add the log must hold exactly two entries, the recording total and the bandwidth,
    // both equal to PlanTotals of the groups added so far.
    for (int added = 1; added <= groups.size(); ++added) {
        recorder.log.clear();
        page.addDeviceTypeItem(groups.at(added - 1));
        const PlanTotals totals = PlanTotals::of(groups.mid(0, added));
        QCOMPARE(recorder.log,
                 QStringList({QStringLiteral("total %1").arg(totals.recordingKbps),
                              QStringList{"bandwidth", QString::number(totals.liveChannels),
                                          QString::number(totals.liveIpcChannels),
                                          QString::number(totals.liveDvrChannels),
                                          totals.bandwidthValue(), totals.bandwidthUnit()}
                                  .join(' ')}));
    }
    // Pins the final figures as well: 10752 is 4 × 2048 + 5 × 512, the sum for two of the six
    // groups.
    QCOMPARE(recorder.log, QStringList({"total 10752", "bandwidth 13 4 6 14.1 Mpbs"}));

    recorder.log.clear();
    // With false as the second argument the group is still added, but no signal is sent.
    page.addDeviceTypeItem(group("IPC", 1, 1536, 3), false);
    QVERIFY(recorder.log.isEmpty());
    QCOMPARE(page.getDeviceData().size(), groups.size() + 1);
}

void TestDeviceAddPage::clearEmptyListAsksNothing()
{
    DeviceAddPage page;
    Recorder recorder(&page);
    // On an empty list no dialog comes up and nothing is sent.
    QVERIFY(!clearAnswering(page, "btnConfirm"));
    QVERIFY(recorder.log.isEmpty());
}

void TestDeviceAddPage::clearCancelledKeepsEverything()
{
    DeviceAddPage page;
    page.addDeviceTypeItem(group("IPC", 4, 2048, 3));
    page.addDeviceTypeItem(group("DVR", 2, 1024, 3));
    Recorder recorder(&page);
    // Cancelling still sends cover before the dialog and uncover after it, but nothing is removed,
    // neither from the data nor from the cards.
    QVERIFY(clearAnswering(page, "btnCancel"));
    QCOMPARE(recorder.log, QStringList({"cover", "uncover"}));
    QCOMPARE(page.getDeviceData().keys(), QList<long long>({1, 2}));
    QCOMPARE(cardIds(page), QList<long long>({1, 2}));
}

void TestDeviceAddPage::clearConfirmed()
{
    DeviceAddPage page;
    page.addDeviceTypeItem(group("IPC", 4, 2048, 3));
    page.addDeviceTypeItem(group("DVR", 2, 1024, 3));
    // Held by a QPointer so that its deletion can be seen after the clear.
    const QPointer<DeviceItemWidget> card = cardsOf(page).value(0);
    Recorder recorder(&page);

    QString title, question;
    QSize size;
    QVERIFY(whileModal(
        [&](QDialog* dialog) {
            title = dialog->windowTitle();
            question = dialog->findChild<QLabel*>(QStringLiteral("m_labelTip"))->text();
            size = dialog->size();
            dialog->findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
        },
        [&page] { page.onClearDeviceItems(); }));
    QCOMPARE(title, "Clear");
    QCOMPARE(question, "Clear all the channels?");
    QCOMPARE(size, QSize(350, 220));

    // On confirm the page sends uncover twice, around a single delete with number 0 rather than
    // one per group, then the zeroed totals.
    QCOMPARE(recorder.log,
             QStringList({"cover", "uncover", "delete 0", "total 0", kZeroBandwidth, "uncover"}));
    QVERIFY(page.getDeviceData().isEmpty());
    QCOMPARE(listOf(page)->count(), 0);
    // The cards go by deferred deletion; delivering the posted DeferredDelete events here lets the
    // pointer be checked without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(card.isNull());

    // Clearing does not hand ids out again.
    page.addDeviceTypeItem(group("IPC", 1, 1, 3));
    // Ids 1 and 2 were used before the clear, so the next group gets 3.
    QCOMPARE(page.getDeviceData().keys(), QList<long long>({3}));
}

void TestDeviceAddPage::idsOnlyGrow()
{
    DeviceAddPage page;
    for (int number = 1; number <= 3; ++number) {
        StructDeviceItem item = group("IPC", number, 1000, 3);
        item.iChannelGroupNumber = number;
        page.addDeviceTypeItem(item);
    }
    Recorder recorder(&page);
    // The first argument is the id of the group to remove, the second the group number the delete
    // signal reports; 4000 is the two remaining groups, 1 + 3 channels at 1000 kbps.
    page.OnDeleteDeviceItem(2, 2);
    QCOMPARE(recorder.log, QStringList({"delete 2", "total 4000", "bandwidth 4 4 0 4.0 Mpbs"}));
    page.addDeviceTypeItem(group("IPC", 1, 1000, 3));
    // The freed id 2 is not reused: the new group gets 4.
    QCOMPARE(page.getDeviceData().keys(), QList<long long>({1, 3, 4}));
    QCOMPARE(cardIds(page), QList<long long>({1, 3, 4}));
    // Id 3 still holds the third group, with its 3 channels.
    QCOMPARE(page.getDeviceData().value(3).iChannelCount, 3);
}

void TestDeviceAddPage::deletingUnknownIdStillReports()
{
    DeviceAddPage page;
    page.addDeviceTypeItem(group("IPC", 4, 2048, 3));
    Recorder recorder(&page);
    // No group has id 99, so nothing is removed, yet the number 7 is reported and the unchanged
    // totals (4 × 2048 = 8192) are sent again.
    page.OnDeleteDeviceItem(99, 7);
    QCOMPARE(recorder.log, QStringList({"delete 7", "total 8192", "bandwidth 4 4 0 8.0 Mpbs"}));
    QCOMPARE(page.getDeviceData().keys(), QList<long long>({1}));
    QCOMPARE(listOf(page)->count(), 1);
}

void TestDeviceAddPage::deleteButtonRemovesItsGroup()
{
    DeviceAddPage page;
    // Shown at a fixed size so the delete button is on screen and the mouse click reaches it.
    page.resize(800, 400);
    for (int number = 5; number <= 7; ++number) {
        StructDeviceItem item = group("IPC", 1, 100, 3);
        item.iChannelGroupNumber = number;
        page.addDeviceTypeItem(item);
    }
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The middle card has id 2 and group number 6, the number its delete signal reports.
    const QPointer<DeviceItemWidget> card = cardsOf(page).value(1);
    Recorder recorder(&page);
    QTest::mouseClick(cardChild<QToolButton>(card, "m_btnDelete"), Qt::LeftButton);
    // Two groups of one channel at 100 kbps remain, 200 in all.
    QCOMPARE(recorder.log, QStringList({"delete 6", "total 200", "bandwidth 2 2 0 200.0 Kpbs"}));
    QCOMPARE(page.getDeviceData().keys(), QList<long long>({1, 3}));
    QCOMPARE(cardIds(page), QList<long long>({1, 3}));
    // The card is deleted some time after the click, so the check waits on the event loop.
    QTRY_VERIFY(card.isNull());
}

void TestDeviceAddPage::frameStandardConversion_data()
{
    // index is the standard passed to the page (0 to PAL and 1 to NTSC, per the row names; 2 is
    // neither); the new columns are what the group holds afterwards and the card columns what its
    // labels show.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<QString>("newFrameRate");
    QTest::addColumn<double>("newBitrate");
    QTest::addColumn<QString>("cardFrameRate");
    QTest::addColumn<QString>("cardBitrate");

    // The conversion's rules are the core's (tests/core/tst_standardconversion.cpp); these rows
    // show the page looks rates up in the shipped tables of the group's kind and encoding, and
    // shows what it converted. The shipped H.264 camera row for 1080P: 4096 at 30, 3840 at 25.
    QTest::newRow("table 30 to PAL") << 0 << "IPC"
                                     << "1080P"
                                     << "H.264"
                                     << ""
                                     << "30" << 4096.0 << "25" << 3840.0 << "Frame Rate : 25"
                                     << "Fixted Rate : 3840 kbps";
    // A bitrate that is not in the table stays as typed while the frame rate still changes; the
    // card shows it cut to 5000.
    QTest::newRow("typed 30 to PAL") << 0 << "IPC"
                                     << "1080P"
                                     << "H.264"
                                     << ""
                                     << "30" << 5000.7 << "25" << 5000.7 << "Frame Rate : 25"
                                     << "Fixted Rate : 5000 kbps";
    // With a scene and no frame rate the group is on a variable rate: nothing changes, and the
    // card shows the resolution in place of a frame rate.
    QTest::newRow("variable rate untouched") << 0 << "IPC"
                                             << "1080P"
                                             << "H.264"
                                             << "Indoor"
                                             << "" << 1536.0 << "" << 1536.0 << "Resolution : 1080P"
                                             << "Variable Rate : 1536 kbps";
    QTest::newRow("table 25 to NTSC") << 1 << "IPC"
                                      << "1080P"
                                      << "H.264"
                                      << ""
                                      << "25" << 3840.0 << "30" << 4096.0 << "Frame Rate : 30"
                                      << "Fixted Rate : 4096 kbps";
    // A DVR group looks its rate up in the recorder table, here 2048 at 30 and 1920 at 25 for
    // 720P.
    QTest::newRow("recorder table") << 0 << "DVR"
                                    << "720P"
                                    << "H.264"
                                    << ""
                                    << "30" << 2048.0 << "25" << 1920.0 << "Frame Rate : 25"
                                    << "Fixted Rate : 1920 kbps";
    // An H.265 group uses its own encoding's table, whose 1080P rates these rows give as 2048 at
    // 30 and 1920 at 25.
    QTest::newRow("group's own encoding") << 0 << "IPC"
                                          << "1080P"
                                          << "H.265"
                                          << ""
                                          << "30" << 2048.0 << "25" << 1920.0 << "Frame Rate : 25"
                                          << "Fixted Rate : 1920 kbps";
    // Index 2 is neither standard: the group is left as it is and nothing is sent.
    QTest::newRow("unknown standard") << 2 << "IPC"
                                      << "1080P"
                                      << "H.264"
                                      << ""
                                      << "30" << 4096.0 << "30" << 4096.0 << "Frame Rate : 30"
                                      << "Fixted Rate : 4096 kbps";
}

void TestDeviceAddPage::frameStandardConversion()
{
    QFETCH(int, index);
    QFETCH(QString, type);
    QFETCH(QString, resolution);
    QFETCH(QString, encoding);
    QFETCH(QString, scene);
    QFETCH(QString, frameRate);
    QFETCH(double, bitrate);
    QFETCH(QString, newFrameRate);
    QFETCH(double, newBitrate);
    QFETCH(QString, cardFrameRate);
    QFETCH(QString, cardBitrate);

    DeviceAddPage page;
    // Two channels with use 3, so the recording total is twice the converted bitrate.
    StructDeviceItem item = group(type, 2, bitrate, 3);
    item.strResolution = resolution;
    item.strEncodeType = encoding;
    item.strScenceName = scene;
    item.strFrameRate = frameRate;
    page.addDeviceTypeItem(item);
    Recorder recorder(&page);

    page.OnFrametareStandardChanged(index);
    const StructDeviceItem converted = page.getDeviceData().value(1);
    QCOMPARE(converted.strFrameRate, newFrameRate);
    QCOMPARE(converted.dBitrate, newBitrate);
    DeviceItemWidget* card = cardsOf(page).value(0);
    // On a fixed-rate card the label named for the resolution carries the frame-rate text.
    QCOMPARE(fieldText(card, "m_labelDeviceResolution"), cardFrameRate);
    QCOMPARE(fieldText(card, "m_labelDeviceBitRate"), cardBitrate);
    // Indexes 0 and 1 send the totals again, the recording total first; for the first row that is
    // 2 × 3840 = 7680.
    if (index == 0 || index == 1)
        QCOMPARE(recorder.log.value(0), QStringLiteral("total %1").arg(2 * newBitrate));
    else
        QVERIFY(recorder.log.isEmpty());
}

void TestDeviceAddPage::rowHeights()
{
    // Hosted so the page's resizes reach it at once, as inside the capacity panel.
    QWidget host;
    host.resize(1000, 600);
    auto* page = new DeviceAddPage(&host);
    host.show();
    const auto heights = [page] {
        QList<int> result;
        QListWidget* list = listOf(*page);
        for (int row = 0; row < list->count(); ++row)
            result << list->item(row)->sizeHint().height();
        return result;
    };

    // At 741 px wide a single row is 54 high; one pixel narrower it becomes 60.
    page->resize(741, 400);
    page->addDeviceTypeItem(group("IPC", 1, 1, 3));
    QCOMPARE(heights(), QList<int>({54}));
    page->resize(740, 400);
    QCOMPARE(heights(), QList<int>({60}));
    // A second row added at 740 px is 84 high while the first stays 60.
    page->addDeviceTypeItem(group("IPC", 1, 1, 3));
    QCOMPARE(heights(), QList<int>({60, 84}));
    // Each resize recomputes every row: at 639 px both rows are 84, at 640 both are 60.
    page->resize(639, 400);
    QCOMPARE(heights(), QList<int>({84, 84}));
    page->resize(640, 400);
    QCOMPARE(heights(), QList<int>({60, 60}));
    // The width hint of a row is 50.
    QCOMPARE(listOf(*page)->item(0)->sizeHint().width(), 50);
}

void TestDeviceAddPage::replaceList()
{
    DeviceAddPage page;
    Recorder recorder(&page);
    const QVector<StructDeviceItem> first = {group("IPC", 1, 1000, 3), group("DVR", 2, 1000, 3)};
    // An empty list is replaced without asking, and both groups come in with a single pair of
    // totals: 1 × 1000 + 2 × 1000 = 3000.
    QVERIFY(!whileModal([](QDialog*) {}, [&] { page.setDeviceTypeData(first); }));
    QCOMPARE(recorder.log, QStringList({"total 3000", "bandwidth 3 1 2 3.0 Mpbs"}));
    QCOMPARE(page.getDeviceData().keys(), QList<long long>({1, 2}));

    recorder.log.clear();
    const QVector<StructDeviceItem> second = {group("IPC", 4, 2048, 3)};
    // A non-empty list must be cleared first; confirming gives the clear's signals, then the
    // totals of the new list, 4 × 2048 = 8192.
    QVERIFY(whileModal(
        [](QDialog* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
        },
        [&] { page.setDeviceTypeData(second); }));
    QCOMPARE(recorder.log, QStringList({"cover", "uncover", "delete 0", "total 0", kZeroBandwidth,
                                        "uncover", "total 8192", "bandwidth 4 4 0 8.0 Mpbs"}));
    // Ids 1 and 2 are gone for good, so the new group is 3.
    QCOMPARE(page.getDeviceData().keys(), QList<long long>({3}));
    QCOMPARE(cardIds(page), QList<long long>({3}));
}

void TestDeviceAddPage::replaceListKeptWhenClearRefused()
{
    DeviceAddPage page;
    StructDeviceItem kept = group("IPC", 1, 1000, 3);
    kept.iChannelGroupNumber = 1;
    page.addDeviceTypeItem(kept);
    Recorder recorder(&page);
    StructDeviceItem offered = group("DVR", 2, 1000, 3);
    offered.iChannelGroupNumber = 1;
    QVERIFY(whileModal(
        [](QDialog* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        },
        [&] { page.setDeviceTypeData({offered}); }));
    // Keeping the old groups and adding the new ones would give group number 1 twice.
    QCOMPARE(recorder.log, QStringList({"cover", "uncover"}));
    QCOMPARE(page.getDeviceData().keys(), QList<long long>({1}));
    QCOMPARE(page.getDeviceData().value(1).strDeviceType, "IPC");
    QCOMPARE(listOf(page)->count(), 1);
}

void TestDeviceAddPage::destructionSendsNothing()
{
    // Held in a unique_ptr so that the page can be destroyed while the recorder still listens.
    auto page = std::make_unique<DeviceAddPage>();
    page->addDeviceTypeItem(group("IPC", 4, 2048, 3));
    Recorder recorder(page.get());
    // Destroying a page that has groups in it must send neither deletes nor totals.
    page.reset();
    QVERIFY(recorder.log.isEmpty());
}

void TestDeviceAddPage::wiredToTheEditor()
{
    QWidget window;
    // The layout reparents both widgets to the window, which then owns and deletes them.
    auto* editor = new DeviceEditor;
    auto* page = new DeviceAddPage;
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(editor);
    layout->addWidget(page);
    window.resize(1300, 700);
    // The connections the main window makes between the two.
    connect(editor, &DeviceEditor::signalAddDevice, page,
            qOverload<StructDeviceItem>(&DeviceAddPage::addDeviceTypeItem));
    connect(page, &DeviceAddPage::SianalDeviceDelete, editor,
            &DeviceEditor::OnDeleteChannelGroupNumber);
    connect(editor, &DeviceEditor::signalCurrentFrameStandard, page,
            &DeviceAddPage::OnFrametareStandardChanged);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Recorder recorder(page);

    // Clears one of the editor's line edits and types into it key by key, as a user would.
    const auto typeInto = [editor](const char* name, const QString& text) {
        auto* field = editor->findChild<QLineEdit*>(QLatin1String(name));
        field->clear();
        QTest::keyClicks(field, text);
    };
    auto* add = editor->findChild<QPushButton*>(QStringLiteral("m_btnAddDevice"));
    // The channel names in the order getDeviceData() gives the groups.
    const auto names = [page] {
        QStringList result;
        for (const StructDeviceItem& item : page->getDeviceData())
            result << item.strChannelName;
        return result;
    };
    auto* resolutions = editor->findChild<QComboBox*>(QStringLiteral("m_comboBoxResolution"));
    resolutions->setCurrentIndex(resolutions->findText(QStringLiteral("1080P")));
    typeInto("m_lineEditChannelCounts", QStringLiteral("4"));

    // A fresh editor is on NTSC at 30 frames: 4096 kbps for 1080P.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(names(), QStringList({"Channel Name(1)", "Channel Name(2)", "Channel Name(3)"}));
    // Only the last two entries are checked: 3 groups × 4 channels × 4096 kbps = 49152.
    QCOMPARE(recorder.log.mid(recorder.log.size() - 2),
             QStringList({"total 49152", "bandwidth 12 12 0 48.0 Mpbs"}));

    // The freed group number goes to the next group, under a new id.
    recorder.log.clear();
    // Deleting the second card sends its group number 2 to the editor through the delete signal; 2
    // × 4 × 4096 = 32768 remain.
    QTest::mouseClick(cardChild<QToolButton>(cardsOf(*page).at(1), "m_btnDelete"), Qt::LeftButton);
    QCOMPARE(recorder.log, QStringList({"delete 2", "total 32768", "bandwidth 8 8 0 32.0 Mpbs"}));
    QTest::mouseClick(add, Qt::LeftButton);
    typeInto("m_lineEditScenceRecommandRate", QStringLiteral("5000"));
    QTest::mouseClick(add, Qt::LeftButton);
    // The group added after the delete takes the freed name (2) under id 4; the one with the typed
    // rate gets (4) and id 5.
    QCOMPARE(page->getDeviceData().keys(), QList<long long>({1, 3, 4, 5}));
    QCOMPARE(names(), QStringList({"Channel Name(1)", "Channel Name(3)", "Channel Name(2)",
                                   "Channel Name(4)"}));

    // To PAL: the table rates follow to 25 frames, the typed one stays.
    recorder.log.clear();
    auto* standard = editor->findChild<QWidget*>(QStringLiteral("PalNtscSwitch"));
    // Clicking the switch's on button moves the plan to PAL: 3 × 4 × 3840 + 4 × 5000 = 66080.
    QTest::mouseClick(standard->findChild<QPushButton*>(QStringLiteral("m_btnON")), Qt::LeftButton);
    QCOMPARE(recorder.log, QStringList({"total 66080", "bandwidth 16 16 0 64.6 Mpbs"}));
    for (const StructDeviceItem& item : page->getDeviceData())
        QCOMPARE(item.strFrameRate, QStringLiteral("25"));
    // The typed rate of id 5 stays 5000 while the other groups now carry the 25-frame table rate
    // of 3840.
    QCOMPARE(page->getDeviceData().value(5).dBitrate, 5000.0);
    QCOMPARE(fieldText(cardsOf(*page).at(0), "m_labelDeviceBitRate"), "Fixted Rate : 3840 kbps");
    QCOMPARE(fieldText(cardsOf(*page).at(3), "m_labelDeviceBitRate"), "Fixted Rate : 5000 kbps");

    // Clearing gives every group number back; ids keep counting.
    QVERIFY(clearAnswering(*page, "btnConfirm"));
    QTest::mouseClick(add, Qt::LeftButton);
    // After the clear the next group is named (1) again, but it gets id 6.
    QCOMPARE(page->getDeviceData().keys(), QList<long long>({6}));
    QCOMPARE(names(), QStringList({"Channel Name(1)"}));
}

// A plan of thousands of groups: the list shows only the cards in view, yet every row keeps its
// filled card and every change reaches the data, the cards and the totals.
void TestDeviceAddPage::largePlanStaysExact()
{
    QWidget host;
    host.resize(1000, 600);
    auto* page = new DeviceAddPage(&host);
    page->resize(900, 500);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // -1 until the first total arrives; after that, the last recording total sent.
    double total = -1;
    connect(page, &DeviceAddPage::SignalDeviceChanged, page, [&total](double t) { total = t; });

    QList<StructDeviceItem> expected;
    for (int i = 0; i < 2000; ++i) {
        // Kind, count (1 to 7), bitrate (100 to 2099) and all four uses vary with i, so the totals
        // and the cards differ from row to row; every group gets its own number.
        StructDeviceItem item = group(i % 3 ? "IPC" : "DVR", 1 + i % 7, 100 + i, i % 4);
        item.strChannelName = QStringLiteral("Group %1").arg(i);
        item.iChannelGroupNumber = i + 1;
        page->addDeviceTypeItem(item);
        expected << item;
    }
    // QCOMPARE inside the lambda only returns from the lambda, so each call is followed by a check
    // of currentTestFailed to stop the test.
    const auto verifyList = [&] {
        // deviceItems() gives the groups in row order, compared with the list kept here.
        QCOMPARE(page->deviceItems(), expected);
        QCOMPARE(total, PlanTotals::of(expected).recordingKbps);
        const QList<DeviceItemWidget*> cards = cardsOf(*page);
        QCOMPARE(cards.size(), expected.size());
        for (int row = 0; row < cards.size(); ++row) {
            const StructDeviceItem& item = expected.at(row);
            QVERIFY(cards[row]);
            QCOMPARE(fieldText(cards[row], "m_labelChannelGroupName"), item.strChannelName);
            QCOMPARE(fieldText(cards[row], "m_labelDeviceCounts"),
                     QStringLiteral("Counts : %1").arg(item.iChannelCount));
            QCOMPARE(fieldText(cards[row], "m_labelDeviceResolution"),
                     "Frame Rate : " + item.strFrameRate);
        }
    };
    verifyList();
    QVERIFY(!QTest::currentTestFailed());

    QListWidget* list = listOf(*page);
    // A row counts as in view when its card is visible and overlaps the list's viewport.
    const auto inView = [list](int row) {
        const QWidget* card = list->itemWidget(list->item(row));
        return card->isVisible() && list->viewport()->rect().intersects(card->geometry());
    };
    // The wait lets the list lay out and show the rows in view.
    QTRY_VERIFY(inView(0));
    // Only rows in view have visible cards, so the last row starts hidden.
    QVERIFY(!list->itemWidget(list->item(1999))->isVisible());
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QTRY_VERIFY(inView(1999));
    QWidget* firstCard = list->itemWidget(list->item(0));
    QVERIFY(!firstCard->isVisible());
    // Out of view, a card lets its labels go; back in view, the list builds them again.
    QTRY_VERIFY(firstCard->findChildren<QLabel*>().isEmpty());
    list->verticalScrollBar()->setValue(0);
    QTRY_VERIFY(inView(0));
    const auto* counts = firstCard->findChild<QLabel*>(QStringLiteral("m_labelDeviceCounts"));
    QVERIFY(counts);
    QCOMPARE(counts->text(), QStringLiteral("Counts : %1").arg(expected.at(0).iChannelCount));

    // click() needs no mouse event, so a card far out of view can still be deleted; row 1000
    // leaves the expected list as well.
    cardChild<QToolButton>(cardsOf(*page).at(1000), "m_btnDelete")->click();
    expected.removeAt(1000);
    verifyList();
    QVERIFY(!QTest::currentTestFailed());

    // Switching to NTSC converts every group through the tables, so the expected list is taken
    // from the page and then checked against the cards and the totals.
    page->OnFrametareStandardChanged(int(VideoStandard::Ntsc));
    expected = page->deviceItems();
    QCOMPARE(expected.size(), 1999);
    for (const StructDeviceItem& item : std::as_const(expected))
        QCOMPARE(item.strFrameRate, QStringLiteral("30"));
    verifyList();
    QVERIFY(!QTest::currentTestFailed());
    const QList<DeviceItemWidget*> cards = cardsOf(*page);
    for (int row = 0; row < cards.size(); ++row) {
        // Each card shows its bitrate with the fraction cut off, not rounded.
        QCOMPARE(fieldText(cards[row], "m_labelDeviceBitRate"),
                 QStringLiteral("Fixted Rate : %1 kbps")
                     .arg(QString::number(std::trunc(expected[row].dBitrate), 'f', 0)));
    }

    // The first and last cards are watched to see that the clear deletes cards at both ends of the
    // list.
    const QPointer<DeviceItemWidget> first = cards.first();
    const QPointer<DeviceItemWidget> last = cards.last();
    QVERIFY(clearAnswering(*page, "btnConfirm"));
    QCOMPARE(list->count(), 0);
    QVERIFY(page->deviceItems().isEmpty());
    // The clear's totals drop to 0.
    QCOMPARE(total, 0.0);
    QTRY_VERIFY(first.isNull() && last.isNull());
}

QTEST_MAIN(TestDeviceAddPage)
#include "tst_deviceaddpage.moc"
