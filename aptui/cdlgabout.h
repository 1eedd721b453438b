// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_CDLGABOUT_H
#define APTUI_CDLGABOUT_H

#include <QWidgetAction>
#include <memory>

class QPushButton;

namespace Ui
{
class AboutClass;
}

namespace aptui
{

class Widget;

// An about panel shown inside a menu: name, version and up to three link buttons. The panel
// widget is the action's default widget and belongs to it.
class CDlgAbout : public QWidgetAction
{
    Q_OBJECT
public:
    explicit CDlgAbout(QObject* parent = nullptr);
    ~CDlgAbout() override;

    void setName(const QString& name);
    void setVersion(const QString& version);
    QString version() const;
    void setBtn1Text(const QString& text);
    void setBtn2Text(const QString& text);
    void setConerBtnText(const QString& text);
    // The separators follow the buttons that are visible right now, so before the menu has been
    // shown only the line above the buttons appears.
    void setBtn1Visible(bool show);
    void setBtn2Visible(bool show);

    // The build number of a compile date in the form "Nov  1 2018": 20181101.
    static unsigned int buildNumber(const QString& compileDate);
    // The build number of this build.
    static unsigned int buildNumber();

signals:
    void siganlBtn1Clicked();
    void siganlBtn2Clicked();
    void signalConerBtnClicked();

private:
    void setButtonVisible(QPushButton* button, bool show);

    std::unique_ptr<Ui::AboutClass> m_ui;
    Widget* m_panel;
};

} // namespace aptui

#endif
