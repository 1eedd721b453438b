// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_BASEDIALOG_H
#define APTUI_BASEDIALOG_H

#include <QDialog>
#include <QSize>
#include <memory>

class QPushButton;

namespace Ui
{
class BaseDialog;
}

namespace aptui
{

class BaseTitle;

// Frameless modal dialog: a BaseTitle on top, a content area, and a bottom bar with "Confirm"
// and "Cancel". exec() gives 1 for "Confirm", 0 for "Cancel" and the caption's close button.
class BaseDialog : public QDialog
{
    Q_OBJECT
public:
    BaseDialog(bool showApp, bool showOption, bool showMin, bool showMax, bool showClose,
               bool showConfirm, bool showCancel, QWidget* parent);
    ~BaseDialog() override;

    // Replaces whatever the content area holds; the default label is gone for good afterwards.
    void setContentWidget(QWidget* widget);
    // Fixes the dialog and gives the content area what the caption and bottom bar leave.
    void setFixedDialogSize(int width, int height);
    QPushButton* confirmButton() const;

signals:
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();
    void signalConfirmButtonClicked();
    void signalCancelButtonClicked();

public slots:
    void setEnableDefaultConnections(bool enableMin, bool enableMax, bool enableClose,
                                     bool enableConfirm, bool enableCancel);
    void setTitle(QString title);
    void setDefaultText(QString text, int fontSize, bool blod);
    void setDefaultText(QString text, int fontSize);
    void setDefaultText(QString text);
    void setConfirmButtonText(QString text);
    void setCancelButtonText(QString text);
    void setBottomBarHeight(int height);
    void setBottomVisible(bool value);
    void onConfirmBtnClicked();
    void onCancelBtnClicked();
    void restoreWindow();

private:
    template <typename Signal, typename Slot>
    void setDefaultConnection(Signal signal, Slot slot, bool enable, bool& connected);
    void fitContentArea();

    std::unique_ptr<Ui::BaseDialog> ui;
    BaseTitle* m_title;
    bool m_minConnected = false;
    bool m_maxConnected = false;
    bool m_closeConnected = false;
    bool m_confirmAccepts = true;
    bool m_cancelCloses = true;
    QSize m_fixedDialogSize; // invalid until setFixedDialogSize
};

} // namespace aptui

#endif
