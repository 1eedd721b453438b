#ifndef KESTRELMAINPAGE_H
#define KESTRELMAINPAGE_H

#include "calc/result.h"

#include <QMainWindow>

class QHBoxLayout;
class CapacityCalculation;
class DeviceEditor;
namespace Ui
{
class KestrelMainPage;
}
namespace aptui
{
class CoverWidget;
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

signals:
    void signalExportPdf(Result result);

public slots:
    void setCover(bool coverIt);
    void enableCover();
    void disableCover();
    void onGetCalResults();
    void resizeAddBoarder();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::KestrelMainPage* m_ui = nullptr;
    QHBoxLayout* m_contentLayout = nullptr;
    aptui::WindowTitle* m_windowTitle = nullptr;
    DeviceEditor* m_deviceEditor = nullptr;
    CapacityCalculation* m_capacityCalculation = nullptr;
    aptui::CoverWidget* m_cover = nullptr;
    bool m_covered = false;
};

#endif
