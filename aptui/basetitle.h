// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_BASETITLE_H
#define APTUI_BASETITLE_H

#include "cfancytitle.h"

#include <QIcon>
#include <memory>

class QAbstractButton;
class QToolButton;

namespace Ui
{
class BaseTitle;
}

namespace aptui
{

// Caption bar of the dialogs: app button, caption, room for custom buttons, and option,
// minimise, maximise and close buttons, each of which can be hidden.
class BaseTitle : public TesselGUIToolkit::CFancyTitle
{
    Q_OBJECT
public:
    BaseTitle(bool showApp, bool showOption, bool showMin, bool showMax, bool showClose,
              QWidget* parent);
    ~BaseTitle() override;

signals:
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();

public slots:
    void setAppButtonShow(bool showIt);
    void setOptionButtonShow(bool showIt);
    void setMinButtonShow(bool showIt);
    void setMaxButtonShow(bool showIt);
    void setCloseButtonShow(bool showIt);
    void addCustomButton(QAbstractButton* button);
    void setTitle(QString title);
    void setTitleIcon(QIcon icon);

private:
    static void showButton(QToolButton* button, bool showIt);

    std::unique_ptr<Ui::BaseTitle> ui;
};

} // namespace aptui

#endif
