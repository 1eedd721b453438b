// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "kestrelmainpage.h"

#include "aptui/coverwidget.h"
#include "aptui/edgeresizer.h"
#include "aptui/hintbox.h"
#include "aptui/menu.h"
#include "aptui/tipdialog.h"
#include "aptui/warningdialog.h"
#include "aptui/windowtitle.h"
#include "calc/datacalculatorpage.h"
#include "calc/datadisplaypage.h"
#include "calc/sizedisplaypage.h"
#include "catalogue/detailtablereader.h"
#include "catalogue/groupimport.h"
#include "core/outputpath.h"
#include "core/planfile.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "dialogfolder.h"
#include "mainwindow/aboutdialog.h"
#include "mainwindow/capacitycalculation.h"
#include "mainwindow/groupimportdialog.h"
#include "mainwindow/imagedetailpanel.h"
#include "mainwindow/languagemenu.h"
#include "mainwindow/plansession.h"
#include "mainwindow/recentplans.h"
#include "mainwindow/savechangesdialog.h"
#include "mainwindow/storagedesignpanel.h"
#include "mainwindow/updatedialog.h"
#include "mainwindow/upgradetool.h"
#include "sheets/spreadsheetexport.h"
#include "ui_kestrelmainpage.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

namespace
{
// The editor and the calculation share the content row at 1:4. Of 500 spare pixels, the editor
// gets 100 and the calculation 400, but the editor never drops below this width.
const int kEditorMinimumWidth = 330;
} // namespace

// The order of steps matters. The about panel must exist before its signal is connected and before
// createUpgradeTool reads its version. The plan menu needs m_windowTitle. PlanSession needs the
// editor and the calculation's pages. createPlanActions uses both the session's undo stack and the
// plan menu.
KestrelMainPage::KestrelMainPage(QWidget* parent)
    : QMainWindow(parent), m_ui(new Ui::KestrelMainPage)
{
    m_ui->setupUi(this);
    // Without the system frame, the window's caption is drawn by m_windowTitle, and updateCaption
    // sets both.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    // Built under the widgets their layouts put them in: moving a finished page to another parent
    // polishes all of it again under the style sheet.
    m_windowTitle = new aptui::WindowTitle(m_ui->topLayout->parentWidget());
    QWidget* board = m_ui->m_boardLayout->parentWidget();
    m_contentLayout = new QHBoxLayout;
    m_deviceEditor = new DeviceEditor(board);
    m_capacityCalculation = new CapacityCalculation(board);
    m_capacityCalculation->setObjectName(QStringLiteral("m_pCapacityCalculation"));
    createAboutMenu();
    createPlanMenu();

    m_ui->topLayout->addWidget(m_windowTitle);
    // On a narrow screen the editor gives up some of its width for the list and the calculator.
    m_deviceEditor->setMinimumWidth(kEditorMinimumWidth);
    m_contentLayout->addWidget(m_deviceEditor, 1);
    m_contentLayout->addWidget(m_capacityCalculation, 4);
    m_ui->m_boardLayout->addLayout(m_contentLayout);

    m_windowTitle->setTitle(tr("Kestrel"));
    setWindowTitle(tr("Kestrel"));
    connect(m_aboutPanel.get(), &AboutDialog::siganlBtn1Clicked, this,
            &KestrelMainPage::OnMenuHelpClicked);

    // The cover dims the whole window while a modal dialog runs. It starts hidden and at the
    // bottom, and setCover brings it up.
    m_cover = new aptui::CoverWidget(this);
    m_cover->hide();
    m_cover->lower();
    createUpgradeTool();

    // The getters return QObject*, so the pages are cast to the types PlanSession takes.
    m_planSession = new PlanSession(m_deviceEditor, static_cast<DeviceAddPage*>(getDeviceAddPage()),
                                    static_cast<DataCalculatorPage*>(getDataCalculatorPage()),
                                    m_capacityCalculation, this);
    createPlanActions();
}

KestrelMainPage::~KestrelMainPage()
{
    // The pages go after this part of the window; what they still send must not reach it.
    delete m_planSession;
    // m_ui is a plain pointer owned by this window.
    delete m_ui;
}

void KestrelMainPage::createAboutMenu()
{
    m_aboutMenu = new aptui::Menu(this);
    // The about panel has no parent widget; the unique_ptr owns it, and the menu only gets it as
    // an entry.
    m_aboutPanel = std::make_unique<AboutDialog>();
    m_aboutMenu->addAction(m_aboutPanel.get());
    m_aboutMenu->setObjectName(QStringLiteral("aboutMenu"));
    m_aboutMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_aboutMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_aboutMenu->setFocusPolicy(Qt::NoFocus);
}

// At this point the plan menu holds only the language submenu. addPlanActions later puts the plan
// entries above it.
void KestrelMainPage::createPlanMenu()
{
    m_planMenu = new aptui::Menu(this);
    m_planMenu->setObjectName(QStringLiteral("planMenu"));
    m_languageMenu = new LanguageMenu(m_planMenu);
    m_planMenu->addMenu(m_languageMenu);
    connect(m_windowTitle, &aptui::WindowTitle::signalPlanMenu, this,
            &KestrelMainPage::OnBtnPlanMenu);
    connect(m_languageMenu, &LanguageMenu::signalCover, this, &KestrelMainPage::enableCover);
    connect(m_languageMenu, &LanguageMenu::signalDiscover, this, &KestrelMainPage::disableCover);
}

// The upgrade tool exists only when versionType() is 0. Otherwise m_upgradeTool stays null, and
// showEvent and closeEvent check for that.
void KestrelMainPage::createUpgradeTool()
{
    if (AboutDialog::versionType() != 0)
        return;
    const QString version = AboutDialog::versionNumber(m_aboutPanel->version());
    m_upgradeTool = std::make_unique<UpgradeTool>(
        upgrade::tagAppProperty{0, 0, "Kestrel", version.toStdString()}, nullptr);
    connect(m_upgradeTool.get(), &UpgradeTool::signalUpdateCheckOver, this,
            &KestrelMainPage::onUpdateCheckOver);
    connect(m_aboutPanel.get(), &AboutDialog::siganlBtn2Clicked, this,
            &KestrelMainPage::onCheckUpdate);
}

void KestrelMainPage::initConnections()
{
    auto* deviceList = static_cast<DeviceAddPage*>(getDeviceAddPage());
    auto* calculator = static_cast<DataCalculatorPage*>(getDataCalculatorPage());
    auto* sizePage = static_cast<SizeDisplayPage*>(getDataDisplayPageSize());
    auto* timePage = static_cast<DataDisplayPage*>(getDataDisplayPageTime());

    // Every result page must have changed by the time the emitting call returns.
    connect(m_deviceEditor, &DeviceEditor::signalAddDevice, deviceList,
            qOverload<StructDeviceItem>(&DeviceAddPage::addDeviceTypeItem), Qt::DirectConnection);
    connect(m_deviceEditor, &DeviceEditor::signalAppStart, m_capacityCalculation,
            &CapacityCalculation::showNormalPage, Qt::DirectConnection);
    connect(deviceList, &DeviceAddPage::SianalDeviceDelete, m_deviceEditor,
            &DeviceEditor::OnDeleteChannelGroupNumber, Qt::DirectConnection);
    connect(deviceList, &DeviceAddPage::SignalDeviceChanged, calculator,
            &DataCalculatorPage::OnDeviceChanged, Qt::DirectConnection);
    connect(deviceList, &DeviceAddPage::signalDeviceChangedToBandwith, calculator,
            &DataCalculatorPage::onDeviceChangedToBandWidth, Qt::DirectConnection);
    connect(calculator, &DataCalculatorPage::setDiskSize, sizePage, &SizeDisplayPage::displaySize,
            Qt::DirectConnection);
    connect(calculator, &DataCalculatorPage::setTime, timePage, &DataDisplayPage::displayTime,
            Qt::DirectConnection);

    // This connection and the ones below stay queued or direct as Qt decides, because nothing
    // relies on them finishing within the emit.
    connect(m_deviceEditor, &DeviceEditor::signalCurrentFrameStandard, deviceList,
            &DeviceAddPage::OnFrametareStandardChanged);
    // The clear reaches the list through the unsaved-changes question.
    connect(m_capacityCalculation, &CapacityCalculation::signalClear, this,
            &KestrelMainPage::onClearRequested);
    connect(m_capacityCalculation, &CapacityCalculation::signalExport, this,
            &KestrelMainPage::onGetCalResults);
    connect(this, &KestrelMainPage::signalExportPdf, deviceList,
            &DeviceAddPage::onExportDeviceItems);
    connect(deviceList, &DeviceAddPage::signalCover, this, &KestrelMainPage::enableCover);
    connect(deviceList, &DeviceAddPage::signalDisvocer, this, &KestrelMainPage::disableCover);

    connect(m_windowTitle, &aptui::WindowTitle::signalSystemMenu, this,
            &KestrelMainPage::OnBtnSystemMenu);
    connect(m_aboutPanel.get(), &AboutDialog::signalCover, this, &KestrelMainPage::enableCover);
    connect(m_aboutPanel.get(), &AboutDialog::signalDiscover, this, &KestrelMainPage::disableCover);
    connect(this, &KestrelMainPage::signalGetHelp, m_aboutPanel.get(), &AboutDialog::onGetHelp);

    connect(deviceList, &DeviceAddPage::signalEditDeviceItem, m_deviceEditor,
            &DeviceEditor::OnEditDeviceItem);
    connect(m_deviceEditor, &DeviceEditor::signalUpdateDevice, deviceList,
            &DeviceAddPage::updateDeviceItem);
    connect(m_deviceEditor, &DeviceEditor::signalAddRefused, this, &KestrelMainPage::showPlanError);
    // The counter reads the list's size at each call, so it always counts the groups now in the
    // list.
    m_deviceEditor->setGroupCounter([deviceList] { return deviceList->deviceItems().size(); });
    // After the list has taken each change, so the undo step holds the list's new state.
    PlanSession* session = m_planSession;
    connect(m_deviceEditor, &DeviceEditor::signalAddDevice, session,
            [session] { session->recordChange(tr("Add Group")); });
    connect(m_deviceEditor, &DeviceEditor::signalUpdateDevice, session,
            [session] { session->recordChange(tr("Edit Group")); });
    connect(deviceList, &DeviceAddPage::SianalDeviceDelete, session, [session](int number) {
        // A delete signal with number 0 is labelled as a clear in the undo history; any other
        // number is a single group's deletion.
        session->recordChange(number == 0 ? tr("Clear") : tr("Delete Group"));
    });
    connect(m_deviceEditor, &DeviceEditor::signalCurrentFrameStandard, session,
            [session] { session->recordChange(tr("Switch Standard")); });
}

// Every action is also added to the window itself, so its shortcut works while the plan menu is
// closed.
void KestrelMainPage::createPlanActions()
{
    QAction* newPlan = createPlanAction(tr("New plan"), {QKeySequence::New}, "actionNewPlan");
    connect(newPlan, &QAction::triggered, this, &KestrelMainPage::onNewPlan);
    QAction* open = createPlanAction(tr("Open Plan..."), {QKeySequence::Open}, "actionOpenPlan");
    connect(open, &QAction::triggered, this, &KestrelMainPage::onOpenPlan);
    QAction* save = createPlanAction(tr("Save Plan"), {QKeySequence::Save}, "actionSavePlan");
    connect(save, &QAction::triggered, this, &KestrelMainPage::onSavePlan);
    QAction* saveAs =
        createPlanAction(tr("Save Plan As..."), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                         "actionSavePlanAs");
    connect(saveAs, &QAction::triggered, this, &KestrelMainPage::onSavePlanAs);

    QAction* exportSheet =
        createPlanAction(tr("Export to spreadsheet..."), {}, "actionExportSpreadsheet");
    connect(exportSheet, &QAction::triggered, this, &KestrelMainPage::onExportSpreadsheet);
    QAction* importGroups =
        createPlanAction(tr("Import groups from CSV..."), {}, "actionImportGroups");
    connect(importGroups, &QAction::triggered, this, &KestrelMainPage::onImportGroups);

    m_recentMenu = new QMenu(tr("Recent Plans"), this);
    m_recentMenu->setObjectName(QStringLiteral("recentPlansMenu"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &KestrelMainPage::fillRecentMenu);

    // The undo and redo actions made by QUndoStack keep their text and enabled state in step with
    // the stack. Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
    QUndoStack* stack = m_planSession->undoStack();
    QAction* undo = stack->createUndoAction(this, tr("Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = stack->createRedoAction(this, tr("Redo"));
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addAction(undo);
    addAction(redo);

    QAction* design = createPlanAction(tr("Storage design"), {QKeySequence(Qt::CTRL | Qt::Key_D)},
                                       "actionStorageDesign");
    connect(design, &QAction::triggered, this, &KestrelMainPage::onStorageDesign);
    QAction* detail = createPlanAction(tr("Image detail"), {QKeySequence(Qt::CTRL | Qt::Key_I)},
                                       "actionImageDetail");
    connect(detail, &QAction::triggered, this, &KestrelMainPage::onImageDetail);

    // Each nullptr becomes a separator in addPlanActions, so this list fixes both the order and
    // the grouping of the plan menu.
    m_planActions = {newPlan, open,         save,        saveAs,  m_recentMenu->menuAction(),
                     nullptr, importGroups, exportSheet, nullptr, undo,
                     redo,    nullptr,      design,      detail};
    connect(m_planSession, &PlanSession::signalStateChanged, this, &KestrelMainPage::updateCaption);
    addPlanActions(m_planMenu);
}

QAction* KestrelMainPage::createPlanAction(const QString& text,
                                           const QList<QKeySequence>& shortcuts,
                                           const char* objectName)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcuts(shortcuts);
    addAction(action);
    return action;
}

// value(0) gives null on an empty menu, and insertAction with null appends. Every entry goes in
// before the same anchor, so the list order is kept. With only the language menu present, the
// result is the plan entries, a line, then the language menu.
void KestrelMainPage::addPlanActions(QMenu* menu)
{
    // Above the entries the menu has already, apart from them by a line.
    QAction* before = menu->actions().value(0);
    for (QAction* action : std::as_const(m_planActions)) {
        if (action)
            menu->insertAction(before, action);
        else
            menu->insertSeparator(before);
    }
    if (before)
        menu->insertSeparator(before);
}

// The panel is created on first use and kept, parented to the window. Later calls bring the same
// panel forward even if it is already open.
void KestrelMainPage::onStorageDesign()
{
    if (!m_designPanel) {
        m_designPanel = new StorageDesignPanel(m_planSession, this);
        m_designPanel->setObjectName(QStringLiteral("storageDesignPanel"));
    }
    m_designPanel->show();
    m_designPanel->raise();
    m_designPanel->activateWindow();
}

void KestrelMainPage::onImageDetail()
{
    if (!m_detailPanel) {
        m_detailPanel = new ImageDetailPanel(m_planSession, this);
        m_detailPanel->setObjectName(QStringLiteral("imageDetailPanel"));
    }
    m_detailPanel->show();
    m_detailPanel->raise();
    m_detailPanel->activateWindow();
}

// The menu is rebuilt each time it opens, so it reflects what RecentPlans holds now. Each action
// captures its path by value, and the full path is shown as the tooltip.
void KestrelMainPage::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = RecentPlans::files();
    for (const QString& file : files) {
        QAction* action = m_recentMenu->addAction(QFileInfo(file).fileName());
        action->setToolTip(file);
        connect(action, &QAction::triggered, this, [this, file] { openPlan(file); });
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

// An untitled, unmodified plan shows just "Kestrel". A modified plan named site shows "site* -
// Kestrel", and once saved it shows "site - Kestrel".
void KestrelMainPage::updateCaption()
{
    const bool modified = m_planSession->isModified();
    QString caption = tr("Kestrel");
    if (modified || !m_planSession->filePath().isEmpty()) {
        caption =
            tr("%1%2 - Kestrel")
                .arg(m_planSession->displayName(), modified ? QStringLiteral("*") : QString());
    }
    m_windowTitle->setTitle(caption);
    setWindowTitle(caption);
    // The report is named after the plan ("Kestrel report" untitled) and may not replace its file.
    auto* list = static_cast<DeviceAddPage*>(getDeviceAddPage());
    list->setPlanName(m_planSession->givenName());
    list->setPlanPath(m_planSession->filePath());
}

// Returns whether the caller may go on and replace the current plan. Save answers with the save's
// own result, so a cancelled file dialog or a failed write stops the caller. Any answer but Save
// or Discard stops it too.
bool KestrelMainPage::maySaveOrDiscard()
{
    if (!m_planSession->isModified())
        return true;
    setCover(true);
    NM_Kestrel::SaveChangesDialog dialog(m_planSession->displayName(), nullptr);
    centre(&dialog);
    const int answer = dialog.exec();
    setCover(false);
    if (answer == NM_Kestrel::SaveChangesDialog::Save)
        return onSavePlan();
    return answer == NM_Kestrel::SaveChangesDialog::Discard;
}

void KestrelMainPage::showPlanError(const QString& message)
{
    // File names are the user's: shown as plain text, never as markup.
    const auto dialog =
        NM_Kestrel::createHintBox(QString(), QSize(420, 240), NM_Kestrel::HintButtons::Confirm);
    auto* label = new QLabel(message);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    dialog->setContentWidget(label);
    setCover(true);
    centre(dialog.get());
    dialog->exec();
    setCover(false);
}

bool KestrelMainPage::openPlan(const QString& path)
{
    // The file is opened only once the current changes are saved or discarded.
    return maySaveOrDiscard() && openPlanFile(path);
}

bool KestrelMainPage::openPlanFile(const QString& path)
{
    QString error;
    if (!m_planSession->open(path, error)) {
        showPlanError(error);
        return false;
    }
    // Only a plan that opened goes into the recent list.
    RecentPlans::add(path);
    return true;
}

void KestrelMainPage::onNewPlan()
{
    if (maySaveOrDiscard())
        m_planSession->startNew();
}

// Proposes the folder of the current plan, or else of the most recent plan.
QString KestrelMainPage::planFolder() const
{
    QString file = m_planSession->filePath();
    if (file.isEmpty())
        file = RecentPlans::files().value(0);
    return TesselGUIToolkit::DialogFolder(file.isEmpty() ? QString()
                                                         : QFileInfo(file).absolutePath());
}

void KestrelMainPage::onOpenPlan()
{
    // Asked before the file dialog, so declining keeps the current plan untouched.
    if (!maySaveOrDiscard())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open Plan"), planFolder(), tr("Kestrel plans (*.%1)").arg(PlanFile::suffix()));
    if (!path.isEmpty())
        openPlanFile(path);
}

// Only a successful save goes into the recent list.
bool KestrelMainPage::savePlanFile(const QString& path)
{
    QString error;
    if (!m_planSession->save(path, error)) {
        showPlanError(error);
        return false;
    }
    RecentPlans::add(path);
    return true;
}

bool KestrelMainPage::onSavePlan()
{
    if (m_planSession->filePath().isEmpty())
        return onSavePlanAs();
    return savePlanFile(m_planSession->filePath());
}

// Returns false when the dialog is cancelled. maySaveOrDiscard passes that on, and the pending
// open, new or close does not happen.
bool KestrelMainPage::onSavePlanAs()
{
    const QString proposal =
        m_planSession->filePath().isEmpty() ? planFolder() : m_planSession->filePath();
    QString path = QFileDialog::getSaveFileName(this, tr("Save Plan"), proposal,
                                                tr("Kestrel plans (*.%1)").arg(PlanFile::suffix()));
    if (path.isEmpty())
        return false;
    // The plan suffix is added only when the name has none: "site" becomes "site." plus the
    // suffix, while "site.bak" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + PlanFile::suffix();
    return savePlanFile(path);
}

// The proposal is the plan's own name and folder with .xlsx, so "/p/a.b.kpl" gives "/p/a.b.xlsx",
// since completeBaseName keeps every dot but the last. An untitled plan gets just the folder.
void KestrelMainPage::onExportSpreadsheet()
{
    const QFileInfo plan(m_planSession->filePath());
    const QString proposed =
        plan.fileName().isEmpty()
            ? planFolder()
            : plan.path() + QLatin1Char('/') + plan.completeBaseName() + QStringLiteral(".xlsx");
    QString selectedFilter;
    const QString workbooks = tr("Workbooks (*.xlsx)");
    QString path = QFileDialog::getSaveFileName(
        this, tr("Export to Spreadsheet"), proposed,
        workbooks + QStringLiteral(";;") + tr("Comma-separated values (*.csv)"), &selectedFilter);
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets the suffix of the filter chosen in the dialog.
    if (QFileInfo(path).suffix().isEmpty())
        path += selectedFilter == workbooks ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    // The export is refused before anything is written when its path is the plan's own file.
    if (OutputPath::isInput(path, m_planSession->filePath())) {
        showPlanError(tr("The spreadsheet cannot be saved over its own plan %1. Choose another "
                         "file.")
                          .arg(path));
        return;
    }
    QString error;
    // The detail tables are read fresh for each export.
    if (!SpreadsheetExport::write(
            PlanSummary::of(m_planSession->currentPlan(), DetailTableReader::read()), path, error))
        showPlanError(error);
}

// The file is checked against the editor's current standard, and the user confirms in a preview.
// Only the rows the preview counts as good reach the plan, as one import through the session.
void KestrelMainPage::onImportGroups()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Groups from CSV"),
                                                      planFolder(),
                                                      tr("Comma-separated values (*.csv)"));
    if (path.isEmpty())
        return;
    QList<GroupCsv::Row> rows;
    QString error;
    if (!GroupImport::read(path, m_deviceEditor->standard(), rows, error)) {
        showPlanError(error);
        return;
    }
    NM_Kestrel::GroupImportDialog preview(QFileInfo(path).fileName(), rows, nullptr);
    setCover(true);
    centre(&preview);
    const bool confirmed = preview.exec() == QDialog::Accepted;
    setCover(false);
    if (confirmed && !m_planSession->importGroups(preview.goodRows(), path, error))
        showPlanError(error);
}

void KestrelMainPage::onClearRequested()
{
    auto* list = static_cast<DeviceAddPage*>(getDeviceAddPage());
    // One question for one click: an answer about the unsaved changes is the answer to clear.
    if (!m_planSession->isModified())
        list->onClearDeviceItems();
    else if (maySaveOrDiscard())
        list->clearAll();
}

// Each of these getters passes on the page the capacity calculation holds.
QObject* KestrelMainPage::getDeviceAddPage() const
{
    return m_capacityCalculation->getDeviceAddPage();
}

QObject* KestrelMainPage::getDataDisplayPageSize() const
{
    return m_capacityCalculation->getDataDisplayPageSize();
}

QObject* KestrelMainPage::getDataDisplayPageTime() const
{
    return m_capacityCalculation->getDataDisplayPageTime();
}

QObject* KestrelMainPage::getDataCalculatorPage() const
{
    return m_capacityCalculation->getDataCalculatorPage();
}

QObject* KestrelMainPage::getCapacityCalculation() const
{
    return m_capacityCalculation;
}

QObject* KestrelMainPage::getDeviceEditor() const
{
    return m_deviceEditor;
}

QObject* KestrelMainPage::getScenceSelector() const
{
    return m_deviceEditor->getScenceSelector();
}

// The cover is sized to the window and raised over every child. m_covered records the state for
// resizeEvent.
void KestrelMainPage::setCover(bool coverIt)
{
    if (coverIt) {
        m_cover->resize(size());
        m_cover->show();
        m_cover->move(0, 0);
        m_cover->raise();
    } else {
        m_cover->hide();
        m_cover->lower();
    }
    m_covered = coverIt;
}

void KestrelMainPage::enableCover()
{
    setCover(true);
}

void KestrelMainPage::disableCover()
{
    setCover(false);
}

// The list's standard is set from the current plan before the emit, so the export slot the signal
// reaches works with the plan's standard.
void KestrelMainPage::onGetCalResults()
{
    Result result;
    static_cast<DataCalculatorPage*>(getDataCalculatorPage())->getCalResults(result);
    const Plan plan = m_planSession->currentPlan();
    static_cast<DeviceAddPage*>(getDeviceAddPage())->setVideoStandard(plan.standard);
    emit signalExportPdf(result, StorageDesign::ofDesignedPlan(plan));
}

void KestrelMainPage::resizeAddBoarder() {}

void KestrelMainPage::resizeEvent(QResizeEvent* event)
{
    // m_cover is null until the constructor creates it. It follows the window's size even while
    // hidden, so it fits the moment it is shown.
    if (m_cover) {
        m_cover->resize(event->size());
        if (m_covered)
            m_cover->move(0, 0);
    }
    QMainWindow::resizeEvent(event);
}

void KestrelMainPage::closeEvent(QCloseEvent* event)
{
    // One question for one click: an answer about the unsaved changes is the answer to exit.
    const bool askedAboutChanges = m_planSession->isModified();
    if (!maySaveOrDiscard() || (!askedAboutChanges && !confirmExit())) {
        event->ignore();
        return;
    }
    // A download still running would otherwise hold the program after its window is gone.
    if (m_upgradeTool)
        m_upgradeTool->cancelDownload();
    event->accept();
}

// Returns true only when the dialog is accepted; closing it any other way keeps the window open.
bool KestrelMainPage::confirmExit()
{
    setCover(true);
    NM_Kestrel::TipDialog dialog(nullptr);
    dialog.resize(350, 220);
    dialog.setTitle(tr("Exit"));
    dialog.setText(tr("Exit the Kestrel software?"));
    centre(&dialog);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    setCover(false);
    return confirmed;
}

void KestrelMainPage::centre(QWidget* dialog) const
{
    // Centres on the window's position and size. A 350-wide dialog over an 800-wide window at x
    // 100 lands at x 325.
    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
}

void KestrelMainPage::OnBtnSystemMenu()
{
    m_aboutMenu->popup(QCursor::pos() - QPoint(189, 0));
}

void KestrelMainPage::OnBtnPlanMenu()
{
    const QPushButton* button = m_windowTitle->planMenuButton();
    // The popup drops from the plan button's bottom-left corner.
    m_planMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void KestrelMainPage::OnMenuHelpClicked()
{
    m_aboutMenu->close();
}

void KestrelMainPage::OnMenuUpdateClicked()
{
    m_aboutMenu->close();
    setCover(true);
    UpdateDialog dialog(nullptr);
    centre(&dialog);
    dialog.exec();
    setCover(false);
}

// Marks the check as one the user asked for, so a "latest version" answer is shown for this check
// only.
void KestrelMainPage::onCheckUpdate()
{
    m_manualCheckPending = true;
    m_upgradeTool->setPrompt(true);
    m_upgradeTool->checkUpdate();
}

void KestrelMainPage::onUpdateCheckOver(bool isNeedUpdate)
{
    // Only a check the user asked for reports that nothing is newer. An automatic check with no
    // update stays silent.
    if (m_manualCheckPending && !isNeedUpdate) {
        NM_Kestrel::WarningDialog::showWarning(
            QPoint(x() + width() / 2 - 155, y() + height() / 2 - 60), 1,
            tr("Currently the latest version."));
        m_manualCheckPending = false;
        return;
    }
    if (!isNeedUpdate || m_upgradeTool->isNoPrompt())
        return;
    const QString version = m_upgradeTool->newVersion();
    // A version that is just the letter V carries no number, and no dialog is shown for it.
    if (version == QLatin1String("V") || version == QLatin1String("v"))
        return;
    if (m_upgradeTool->exec() == QDialog::Accepted)
        m_upgradeTool->onUpgrade();
}

void KestrelMainPage::showEvent(QShowEvent* event)
{
    // Done on the first show only. The resizer is created once, and the minimum size is measured
    // once the style sheets apply.
    if (!m_edgeResizer) {
        m_edgeResizer = new aptui::EdgeResizer(this);
        updateMinimumSize();
    }
    // The automatic check is scheduled once, one second after the first show. The timer uses the
    // tool as its context, so it is dropped if the tool is gone by then. The manual flag is
    // cleared so this check never reports "latest version".
    if (!m_updateCheckScheduled && m_upgradeTool) {
        m_manualCheckPending = false;
        QTimer::singleShot(1000, m_upgradeTool.get(), &UpgradeTool::checkUpdate);
        m_updateCheckScheduled = true;
    }
    QMainWindow::showEvent(event);
}

// The least size at which the whole content shows without a scroll bar; the style sheets have
// been applied by the first show, so the sizes are the ones drawn.
void KestrelMainPage::updateMinimumSize()
{
    // frameWidth counts one side, so both sides are added. Content of 900 by 600 with a 1-pixel
    // frame needs 902 by 602, plus the title's height.
    const int frame = 2 * m_ui->scrollArea->frameWidth();
    const QSize content = m_ui->scrollAreaWidgetContents->minimumSizeHint();
    setMinimumSize(content.width() + frame, content.height() + frame + m_windowTitle->height());
}

void KestrelMainPage::keyPressEvent(QKeyEvent* event)
{
    // F1 goes to the about panel's onGetHelp, and Escape cancels an edit in progress. The base
    // class still gets every key.
    if (event->key() == Qt::Key_F1)
        emit signalGetHelp();
    else if (event->key() == Qt::Key_Escape)
        m_deviceEditor->OnCancelEdit();
    QMainWindow::keyPressEvent(event);
}
