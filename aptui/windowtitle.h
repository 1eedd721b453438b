#ifndef APTUI_WINDOWTITLE_H
#define APTUI_WINDOWTITLE_H

#include "cfancytitle.h"

class QLabel;
class QToolButton;

namespace aptui
{

class SystemMenu;

// Caption bar of the main window: icon, caption, system-menu, minimise, maximise/restore and
// close buttons. The skin draws the buttons by their object names.
class WindowTitle : public TesselGUIToolkit::CFancyTitle
{
    Q_OBJECT
public:
    explicit WindowTitle(QWidget* parent);

    void setTitle(const QString& title);

signals:
    void signalCloseApp();
    void signalSystemMenu();

public slots:
    void minimizeWindow();
    void maxOrRestoreWindow();
    void closeWindow();
    void displaySyetemMenu();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QToolButton* createButton(const char* name, Qt::FocusPolicy focus);
    void renameMaximizeButton(const char* name);

    QLabel* m_labelTitle;
    QToolButton* m_btnIcon;
    QToolButton* m_btnMinimize;
    QToolButton* m_btnMaximize;
    QToolButton* m_btnClose;
    SystemMenu* m_systemMenu;
    QToolButton* m_btnSystemMenu;
};

} // namespace aptui

#endif
