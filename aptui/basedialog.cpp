// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/basedialog.h"

#include "aptui/basetitle.h"
#include "cwidgetsizefactory.h"
#include "ui_basedialog.h"

namespace aptui
{

namespace
{

// Removes every item of the layout, deleting the widgets and nested layouts it holds, except
// the widget to keep, which only leaves the layout.
void clearLayout(QLayout* layout, const QWidget* keep = nullptr)
{
    // takeAt(0) is repeated until it returns null, emptying the layout from the front. A nested
    // layout is emptied by the recursion first; deleting its item then deletes the layout itself.
    // For the kept widget, only its layout item is deleted.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* nested = item->layout())
            clearLayout(nested, keep);
        if (item->widget() != keep)
            delete item->widget();
        delete item;
    }
}

// The height the dialog's vertical layout hands to the widget.
int layoutHeight(QWidget* widget)
{
    // A hidden widget takes no room in a box layout.
    if (widget->isHidden())
        return 0;
    // Polishing applies the style first, so sizes the style sets are counted in the hint.
    widget->ensurePolished();
    // For example, a bottom bar fixed at 50 has minimum and maximum 50, so it counts 50 whatever
    // its hint. A caption with hint 40 and maximum 30 counts 30.
    return qBound(widget->minimumHeight(), widget->sizeHint().height(), widget->maximumHeight());
}

} // namespace

// setupUi has to run first, because the caption and button calls below use the generated widgets.
BaseDialog::BaseDialog(bool showApp, bool showOption, bool showMin, bool showMax, bool showClose,
                       bool showConfirm, bool showCancel, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::BaseDialog>())
{
    ui->setupUi(this);
    m_title = new BaseTitle(showApp, showOption, showMin, showMax, showClose, this);
    ui->titleLayout->addWidget(m_title);
    // A hidden button is also disabled, so it cannot emit clicked.
    ui->btnConfirm->setVisible(showConfirm);
    ui->btnConfirm->setEnabled(showConfirm);
    ui->btnCancel->setVisible(showCancel);
    ui->btnCancel->setEnabled(showCancel);

    connect(m_title, &BaseTitle::signalAppButtonClicked, this, &BaseDialog::signalAppButtonClicked);
    connect(m_title, &BaseTitle::signalOptionButtonClicked, this,
            &BaseDialog::signalOptionButtonClicked);
    connect(m_title, &BaseTitle::signalMinButtonClicked, this, &BaseDialog::signalMinButtonClicked);
    connect(m_title, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::signalMaxButtonClicked);
    connect(m_title, &BaseTitle::signalCloseButtonClicked, this,
            &BaseDialog::signalCloseButtonClicked);
    connect(ui->btnConfirm, &QPushButton::clicked, this, &BaseDialog::onConfirmBtnClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &BaseDialog::onCancelBtnClicked);
    // The connected flags start false, so this connects each caption button once. The confirm and
    // cancel flags are passed back unchanged.
    setEnableDefaultConnections(true, true, true, m_confirmAccepts, m_cancelCloses);

    // Frameless, because the BaseTitle stands in for the system caption.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::setContentWidget(QWidget* widget)
{
    // Passing the new widget as the one to keep means a widget already in the area is re-added
    // instead of deleted. With null, the area is only emptied.
    clearLayout(ui->BorderLayout, widget);
    // The default label was one of the items just deleted.
    ui->m_labelNULL = nullptr;
    if (widget)
        ui->BorderLayout->addWidget(widget);
}

void BaseDialog::setFixedDialogSize(int width, int height)
{
    // The size is kept so fitContentArea can recompute the content area when the bottom bar
    // changes later.
    m_fixedDialogSize = QSize(width, height);
    setFixedSize(m_fixedDialogSize);
    fitContentArea();
}

QPushButton* BaseDialog::confirmButton() const
{
    return ui->btnConfirm;
}

template <typename Signal, typename Slot>
void BaseDialog::setDefaultConnection(Signal signal, Slot slot, bool enable, bool& connected)
{
    // Disconnecting is done even if nothing is connected. The flag stops a second connect, which
    // would run the slot twice per click.
    if (!enable)
        disconnect(m_title, signal, this, slot);
    else if (!connected)
        connect(m_title, signal, this, slot);
    connected = enable;
}

void BaseDialog::setEnableDefaultConnections(bool enableMin, bool enableMax, bool enableClose,
                                             bool enableConfirm, bool enableCancel)
{
    setDefaultConnection(&BaseTitle::signalMinButtonClicked, &BaseDialog::showMinimized, enableMin,
                         m_minConnected);
    setDefaultConnection(&BaseTitle::signalMaxButtonClicked, &BaseDialog::restoreWindow, enableMax,
                         m_maxConnected);
    setDefaultConnection(&BaseTitle::signalCloseButtonClicked, &BaseDialog::close, enableClose,
                         m_closeConnected);
    // These two are not connections. They are flags that the click handlers read at the moment of
    // the click.
    m_confirmAccepts = enableConfirm;
    m_cancelCloses = enableCancel;
}

void BaseDialog::setTitle(QString title)
{
    m_title->setTitle(title);
    setWindowTitle(title);
}

void BaseDialog::setDefaultText(QString text, int fontSize, bool blod)
{
    // After setContentWidget the label is gone, and every setDefaultText overload becomes a no-op.
    if (!ui->m_labelNULL)
        return;
    const QString pattern =
        blod ? QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" "
                              "font-size:%2pt; font-weight:600;\">%1</span></p></body></html>")
             : QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" "
                              "font-size:%2pt;\">%1</span></p></body></html>");
    // Both markers in one pass, so a "%2" inside the message stays literal.
    ui->m_labelNULL->setText(pattern.arg(text, QString::number(fontSize)));
}

void BaseDialog::setDefaultText(QString text, int fontSize)
{
    setDefaultText(text, fontSize, false);
}

void BaseDialog::setDefaultText(QString text)
{
    // The text goes in unformatted, so the label's own font and alignment apply.
    if (ui->m_labelNULL)
        ui->m_labelNULL->setText(text);
}

void BaseDialog::setConfirmButtonText(QString text)
{
    ui->btnConfirm->setText(text);
}

void BaseDialog::setCancelButtonText(QString text)
{
    ui->btnCancel->setText(text);
}

void BaseDialog::setBottomBarHeight(int height)
{
    ui->m_BaseDialogBottom->setFixedHeight(height);
    fitContentArea();
}

void BaseDialog::setBottomVisible(bool value)
{
    ui->m_BaseDialogBottom->setVisible(value);
    fitContentArea();
}

void BaseDialog::onConfirmBtnClicked()
{
    // accept() makes exec() return 1. The signal is emitted either way, so with accepting turned
    // off a listener decides what happens.
    if (m_confirmAccepts)
        accept();
    emit signalConfirmButtonClicked();
}

void BaseDialog::onCancelBtnClicked()
{
    // Closing a QDialog rejects it, so exec() returns 0, the same as the caption's close button.
    if (m_cancelCloses)
        close();
    emit signalCancelButtonClicked();
}

void BaseDialog::restoreWindow()
{
    using TesselGUIToolkit::CWidgetSizeFactory;
    // Toggles between maximised and normal through the toolkit's helper. The max button is
    // connected here by default.
    if (CWidgetSizeFactory::IsMaximized(this))
        CWidgetSizeFactory::ShowNormal(this);
    else
        CWidgetSizeFactory::ShowMaximized(this);
}

// Callers fix the size before they decide on the bottom bar, so the content area is refitted
// whenever the bar changes; otherwise the caption would soak up the space a hidden bar leaves.
void BaseDialog::fitContentArea()
{
    // A dialog without a fixed size leaves the content area to its layouts.
    if (!m_fixedDialogSize.isValid())
        return;
    // Example: a 400×200 dialog with a 30-high caption and a 50-high bar gives a 400×120 content
    // area. With the bar hidden, the content area is 400×170.
    ui->mainBorder->setFixedSize(m_fixedDialogSize.width(),
                                 m_fixedDialogSize.height() - layoutHeight(m_title) -
                                     layoutHeight(ui->m_BaseDialogBottom));
}

} // namespace aptui
