// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_WINDOWTITLE_H
#define APTUI_WINDOWTITLE_H

#include "cfancytitle.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace aptui
{

class SystemMenu;

// Caption bar of the main window: icon, caption, plan-menu, system-menu, minimise,
// maximise/restore and close buttons. The skin draws the buttons by their object names.
class WindowTitle : public TesselGUIToolkit::CFancyTitle
{
    Q_OBJECT
public:
    explicit WindowTitle(QWidget* parent);

    void setTitle(const QString& title);
    // Where the window pops up the plan menu.
    QPushButton* planMenuButton() const { return m_btnPlanMenu; }

signals:
    void signalCloseApp();
    void signalSystemMenu();
    void signalPlanMenu();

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
    QPushButton* m_btnPlanMenu;
};

} // namespace aptui

#endif
