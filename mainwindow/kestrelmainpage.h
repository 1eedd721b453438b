// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef KESTRELMAINPAGE_H
#define KESTRELMAINPAGE_H

#include "core/result.h"
#include "core/storagedesign.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <memory>
#include <optional>

class QAction;
class QHBoxLayout;
class QMenu;
class AboutDialog;
class PlanSession;
class ImageDetailPanel;
class StorageDesignPanel;
class CapacityCalculation;
class UpgradeTool;
class DeviceEditor;
class LanguageMenu;
namespace Ui
{
class KestrelMainPage;
}
namespace aptui
{
class CoverWidget;
class EdgeResizer;
class Menu;
class WindowTitle;
} // namespace aptui

// The program's only top-level window: frameless, with its own caption bar; the device editor on
// the left and the capacity panel on the right, joined by the wiring of initConnections().
class KestrelMainPage : public QMainWindow
{
    Q_OBJECT
public:
    explicit KestrelMainPage(QWidget* parent = nullptr);
    ~KestrelMainPage() override;

    void initConnections();

    Q_INVOKABLE QObject* getDeviceAddPage() const;
    Q_INVOKABLE QObject* getDataDisplayPageSize() const;
    Q_INVOKABLE QObject* getDataDisplayPageTime() const;
    Q_INVOKABLE QObject* getDataCalculatorPage() const;
    Q_INVOKABLE QObject* getCapacityCalculation() const;
    Q_INVOKABLE QObject* getDeviceEditor() const;
    Q_INVOKABLE QObject* getScenceSelector() const;

    bool isCovered() const { return m_covered; }
    AboutDialog* aboutPanel() const { return m_aboutPanel.get(); }
    UpgradeTool* upgradeTool() const { return m_upgradeTool.get(); }
    PlanSession* planSession() const { return m_planSession; }

    // Puts the plan entries (new, open, save, save as, recent plans, undo, redo, storage design,
    // image detail) at the top of a menu; the plan menu has them. The window holds the same
    // actions, so their shortcuts work without any menu.
    void addPlanActions(QMenu* menu);
    // Asks about unsaved changes first; false when the plan was not opened.
    bool openPlan(const QString& path);
    // The caption bar's plan menu; features add their entries to it.
    aptui::Menu* planMenu() const { return m_planMenu; }

signals:
    // The design only for a plan with design settings.
    void signalExportPdf(Result result, std::optional<StorageDesign> design);
    void signalGetHelp();

public slots:
    void setCover(bool coverIt);
    void enableCover();
    void disableCover();
    void onGetCalResults();
    void resizeAddBoarder();
    void OnBtnSystemMenu();
    void OnBtnPlanMenu();
    void OnMenuHelpClicked();
    void OnMenuUpdateClicked();
    void onCheckUpdate();
    void onUpdateCheckOver(bool isNeedUpdate);
    // Asks about unsaved changes, then starts an untitled plan as a new window would.
    void onNewPlan();
    void onOpenPlan();
    bool onSavePlan();
    bool onSavePlanAs();
    void onExportSpreadsheet();
    void onImportGroups();
    // "Clear" with unsaved changes asks about them instead of the list's own question.
    void onClearRequested();
    void onStorageDesign();
    void onImageDetail();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createAboutMenu();
    void createPlanMenu();
    void createUpgradeTool();
    void centre(QWidget* dialog) const;
    void createPlanActions();
    QAction* createPlanAction(const QString& text, const QList<QKeySequence>& shortcuts,
                              const char* objectName);
    void fillRecentMenu();
    void updateCaption();
    // True when the plan may be replaced or left: nothing unsaved, saved, or discarded.
    bool maySaveOrDiscard();
    void showPlanError(const QString& message);
    bool confirmExit();
    // Where the plan dialogs start: the open plan's folder, else the last plan's, else Documents.
    QString planFolder() const;
    // Each tells the user when it fails; they keep the recent plans.
    bool openPlanFile(const QString& path);
    bool savePlanFile(const QString& path);
    void updateMinimumSize();

    Ui::KestrelMainPage* m_ui = nullptr;
    QHBoxLayout* m_contentLayout = nullptr;
    aptui::WindowTitle* m_windowTitle = nullptr;
    DeviceEditor* m_deviceEditor = nullptr;
    CapacityCalculation* m_capacityCalculation = nullptr;
    aptui::CoverWidget* m_cover = nullptr;
    bool m_covered = false;
    aptui::EdgeResizer* m_edgeResizer = nullptr; // made once the native window exists
    std::unique_ptr<AboutDialog> m_aboutPanel;   // the menu shows it but does not own it
    aptui::Menu* m_aboutMenu = nullptr;
    aptui::Menu* m_planMenu = nullptr;
    LanguageMenu* m_languageMenu = nullptr;
    std::unique_ptr<UpgradeTool> m_upgradeTool; // only for version type 0
    bool m_updateCheckScheduled = false;
    bool m_manualCheckPending = false;
    PlanSession* m_planSession = nullptr;
    QMenu* m_recentMenu = nullptr;
    QList<QAction*> m_planActions; // in menu order; a null entry stands for a separator
    StorageDesignPanel* m_designPanel = nullptr; // made when first asked for
    ImageDetailPanel* m_detailPanel = nullptr;   // the same
};

#endif
