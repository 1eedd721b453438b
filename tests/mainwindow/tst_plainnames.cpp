// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// Names come from plan files others wrote: every place of the window that shows a plan, group or
// scene name shows it exactly as written, markup included, and renders none of it.
#include "cardchild.h"
#include "devices/deviceaddpage.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/plansession.h"
#include "modaldriver.h"
#include "showntooltip.h"
#include "testdatadir.h"
#include "testhome.h"

#include <QAbstractButton>
#include <QAction>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace
{
// Each name carries markup: tags, an image element, a literal "&amp;" entity and a bare "&". A
// place that renders them shows other text, for example "BOLD" instead of "<b>BOLD</b><img
// src=x>", so contains() on the raw name fails for that row.
const QString kPlanName = QStringLiteral("<b>BOLD</b><img src=x>");
const QString kGroupName = QStringLiteral("Gate <i>x</i> &amp; <br>Co");
const QString kSceneName = QStringLiteral("<u>Yard</u> & <font color=red>lot</font>");

// The names go into the JSON through arg() without escaping. This works only because none of them
// holds a quote or a backslash; a name with either would make the plan file invalid JSON.
QByteArray planJson()
{
    return QStringLiteral(R"({"kestrelPlan": 1, "name": "%1", "standard": "PAL",
  "groups": [{"type": "IPC", "name": "%2", "channels": 4, "encoding": "H.264",
              "resolution": "1080P", "scene": "%3", "bitrateKbps": 4096, "use": "both"}]})")
        .arg(kPlanName, kGroupName, kSceneName)
        .toUtf8();
}

// Searches recursively for a descendant of type T with this object name. It returns null when
// there is none, and the callers below use the result directly.
template <typename T> T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// What a label shows: a label left to decide renders whatever looks like markup.
QString shownText(const QLabel* label)
{
    // A missing label yields a marker instead of a crash, so the failing row prints "(no label)"
    // as what was shown.
    if (!label)
        return QStringLiteral("(no label)");
    // Follows QLabel's own choice: RichText always renders, and AutoText renders when
    // Qt::mightBeRichText finds something tag-like. kPlanName in an AutoText label counts as rich,
    // and only its visible text is returned.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    // QTextDocument::setHtml followed by toPlainText gives the text a reader sees. Tags and
    // entities are gone, so a label that renders the name no longer contains it.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The chart draws its axis labels as rich text items.
QStringList shownChartLabels(QChartView* view)
{
    // Collects the plain text of every text item in the scene. The row passes if any one of these
    // labels holds the name as written.
    QStringList labels;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            labels << text->toPlainText();
    }
    return labels;
}
} // namespace

// A data-driven test. Each row names a place in the window, shownAt returns the text visible
// there, and the row passes when that text contains the raw name.
class TestPlainNames : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<KestrelMainPage> m_window;
    TestHome m_home;

    // Returns the widget of the first card in the group list. The plan opened in init has exactly
    // one group, so row 0 is that group.
    QWidget* card() const
    {
        auto* list = static_cast<DeviceAddPage*>(m_window->getDeviceAddPage());
        auto* cards = child<QListWidget>(list, "m_listWidgetDiskData");
        return cards->itemWidget(cards->item(0));
    }

    // The question asked before the plan is given up for another.
    QString unsavedChangesQuestion()
    {
        // Changing the design marks the session modified. Reopening the plan then has to ask about
        // unsaved changes before it replaces the plan.
        DesignInputs changed;
        changed.hotSpares = 1;
        m_window->planSession()->setDesign(changed); // any change will do
        QString shown;
        // The callback reads the question label first and then cancels, so openPlan leaves the
        // current plan in place. If the dialog has no Cancel button, closing it takes that role.
        ModalDriver driver([&](QWidget* dialog) {
            shown = shownText(child<QLabel>(dialog, "m_labelQuestion"));
            if (auto* cancel = child<QAbstractButton>(dialog, "btnCancel"))
                cancel->click();
            else
                dialog->close();
        });
        // Only the question text matters here; whatever openPlan returns after the cancel is
        // ignored.
        m_window->openPlan(m_data->filePath("plan.kestrel"));
        return shown;
    }

    QWidget* designPanel()
    {
        // Triggering the action brings up the panel. It is resized and waited on until exposed so
        // the table and chart are laid out before they are read. It returns null if the panel is
        // never exposed.
        child<QAction>(m_window.get(), "actionStorageDesign")->trigger();
        auto* panel = child<QWidget>(m_window.get(), "storageDesignPanel");
        panel->resize(1200, 800);
        return QTest::qWaitForWindowExposed(panel) ? panel : nullptr;
    }

    // Dispatches on the row's place string. An unknown place returns an empty list, which makes
    // the any_of check fail.
    QStringList shownAt(const QString& place)
    {
        if (place == QLatin1String("title bar"))
            return {shownText(child<QLabel>(m_window.get(), "m_labelTitle"))};
        if (place == QLatin1String("card name"))
            return {shownText(cardChild(card(), "m_labelChannelGroupName"))};
        // A tooltip is not a label, so its text goes through shownToolTip rather than shownText.
        if (place == QLatin1String("card name tip"))
            return {shownToolTip(cardChild(card(), "m_labelChannelGroupName")->toolTip())};
        if (place == QLatin1String("card scene"))
            return {shownText(cardChild(card(), "m_labelScenceName"))};
        if (place == QLatin1String("card scene tip"))
            return {shownToolTip(cardChild(card(), "m_labelScenceName")->toolTip())};
        if (place == QLatin1String("unsaved changes question"))
            return {unsavedChangesQuestion()};
        // Cell (0, 0) is read as the single group's name.
        if (place == QLatin1String("storage design table")) {
            QWidget* panel = designPanel();
            return {child<QTableWidget>(panel, "m_tableGroups")->item(0, 0)->text()};
        }
        // The chart can draw many labels; the row needs only one of them to hold the group name.
        if (place == QLatin1String("storage design chart")) {
            QWidget* panel = designPanel();
            return shownChartLabels(child<QChartView>(panel, "m_chartView"));
        }
        return {};
    }

private slots:
    // The test home must be usable before any window is built.
    void initTestCase() { QVERIFY(m_home.isValid()); }

    // Every row gets a fresh data folder, a freshly written plan and a new window that has opened
    // it. A failure to open stops the row before it checks anything.
    void init()
    {
        m_data = std::make_unique<TestDataDir>();
        QVERIFY(m_data->copyShippedData());
        QVERIFY(m_data->writeFile("plan.kestrel", planJson()));
        m_window = std::make_unique<KestrelMainPage>();
        m_window->initConnections();
        m_window->resize(1280, 760);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(m_window->openPlan(m_data->filePath("plan.kestrel")));
    }

    void cleanup()
    {
        // The window goes first so it is gone before the data folder holding its plan is removed.
        m_window.reset();
        m_data.reset();
    }

    // The window shows a group's name with its number appended, here "(1)", and puts " - Kestrel"
    // after the plan name in the title. The unsaved-changes question only needs to contain the
    // plan name.
    void namesAreShownAsWritten_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("name");
        const QString group = kGroupName + QStringLiteral("(1)");
        QTest::newRow("title bar") << "title bar" << kPlanName + QStringLiteral(" - Kestrel");
        QTest::newRow("card name") << "card name" << group;
        QTest::newRow("card name tip") << "card name tip" << group;
        QTest::newRow("card scene") << "card scene" << kSceneName;
        QTest::newRow("card scene tip") << "card scene tip" << kSceneName;
        QTest::newRow("unsaved changes question") << "unsaved changes question" << kPlanName;
        QTest::newRow("storage design table") << "storage design table" << group;
        QTest::newRow("storage design chart") << "storage design chart" << group;
    }

    void namesAreShownAsWritten()
    {
        QFETCH(QString, place);
        QFETCH(QString, name);
        const QStringList shown = shownAt(place);
        // The failure message joins everything shown with " | ", so a rendered name can be seen
        // next to the expected one.
        QVERIFY2(std::any_of(shown.begin(), shown.end(),
                             [&](const QString& text) { return text.contains(name); }),
                 qPrintable(shown.join(QLatin1String(" | "))));
    }
};

// Supplies main(), which runs every private slot as a test.
QTEST_MAIN(TestPlainNames)
#include "tst_plainnames.moc"
