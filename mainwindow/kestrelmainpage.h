#ifndef KESTRELMAINPAGE_H
#define KESTRELMAINPAGE_H

#include "core/result.h"

#include <QMainWindow>
#include <memory>

class QHBoxLayout;
class AboutDialog;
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
    // The caption bar's plan menu; features add their entries to it.
    aptui::Menu* planMenu() const { return m_planMenu; }

signals:
    void signalExportPdf(Result result);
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
};

#endif
