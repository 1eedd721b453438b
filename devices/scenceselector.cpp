// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "devices/scenceselector.h"

#include "devices/plaintexttooltip.h"

#include "ui_scenceselector.h"

#include <QFileInfo>
#include <QImage>
#include <QListWidgetItem>
#include <QPixmap>
#include <QStyle>

// Doubling each "&" keeps it literal: a scene named "R&D" is set as "R&&D" and shows as "R&D".
ScenceSelector::ScenceQRaidoButton::ScenceQRaidoButton(int scenceType, const QString& text,
                                                       QWidget* parent)
    : QPushButton(parent), m_scenceType(scenceType)
{
    // A button takes "&" for a shortcut mark; a scene's name is shown as written.
    setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
    // Each click is passed on with the button's scene type, so one selector slot serves every
    // button.
    connect(this, &QPushButton::clicked, this, &ScenceQRaidoButton::OnScenceButtonClicked);
}

void ScenceSelector::ScenceQRaidoButton::OnScenceButtonClicked()
{
    emit signalScenceButtonClick(m_scenceType);
}

ScenceSelector::ScenceSelector(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ScenceSelector>())
{
    ui->setupUi(this);
}

ScenceSelector::~ScenceSelector() = default;

ScenceSelector::ScenceQRaidoButton* ScenceSelector::scenceButton(int scenceType) const
{
    return m_buttons.value(scenceType);
}

void ScenceSelector::setScenceData(QVector<SCENCE_ITEM> scenceData)
{
    // Rows and buttons are removed before the new scenes are added, so the duplicate check in
    // addScenceItem sees only the new data.
    ui->m_listWidgetScences->clear();
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (const SCENCE_ITEM& item : std::as_const(scenceData))
        addScenceItem(item);
}

void ScenceSelector::addScenceItem(SCENCE_ITEM scenceItem)
{
    // A second scene with an index already present is dropped and the first one stays.
    if (m_buttons.contains(scenceItem.iIndex))
        return;
    auto* row = new QListWidgetItem(QString(), ui->m_listWidgetScences);
    // The button is made without a parent; setItemWidget places it in the list.
    auto* button = new ScenceQRaidoButton(scenceItem.iIndex, scenceItem.strName);
    button->setToolTip(NM_Kestrel::plainTextToolTip(scenceItem.strName));
    // The row carries no text; its 70 by 27 size hint is the room the button gets.
    row->setSizeHint(QSize(70, 27));
    ui->m_listWidgetScences->setItemWidget(row, button);
    // Scene index 0 starts as the chosen one, and every other button starts uncheckable.
    if (scenceItem.iIndex == 0) {
        button->setCheckable(true);
        button->setChecked(true);
    }
    m_buttons.insert(scenceItem.iIndex, button);
    connect(button, &ScenceQRaidoButton::signalScenceButtonClick, this,
            &ScenceSelector::OnScenceSelected);
}

void ScenceSelector::OnScenceSelected(int sceneType)
{
    // The editor refreshes its lists even when the scene stays the same.
    emit signalScenceChanged(sceneType);

    // An unknown type, or the scene already chosen, stops here after the signal, so the buttons'
    // looks change only on a real switch.
    ScenceQRaidoButton* selected = m_buttons.value(sceneType);
    if (!selected || selected->isChecked())
        return;
    selected->setCheckable(true);
    selected->setChecked(true);
    repolish(selected);
    // Every other button is unchecked and made uncheckable, so clicking it cannot check it; only
    // this slot marks a choice.
    for (ScenceQRaidoButton* button : std::as_const(m_buttons)) {
        if (button == selected)
            continue;
        button->setChecked(false);
        button->setCheckable(false);
        repolish(button);
    }
}

// Style sheet rules on :checked are only re-read on a new polish.
void ScenceSelector::repolish(QWidget* widget)
{
    // The widget's own style and the selector's style are both cycled, so the :checked rules are
    // re-read whichever of them styles the button.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    style()->unpolish(widget);
    style()->polish(widget);
    widget->update();
}

void ScenceSelector::showScencePicture(const QString& path)
{
    // The path is kept so that a resize can scale the picture again to the label's new size.
    m_picturePath = path;
    QLabel* label = ui->m_labelScenceImage;
    label->clear();
    // An empty path, or one that is not a file, falls through to the framed failure text below.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        label->setStyleSheet(QString());
        // A file that is no readable image leaves the label empty.
        const QImage image(path);
        // The image is stretched to the label's exact size, and its aspect ratio is not kept.
        if (!image.isNull())
            label->setPixmap(QPixmap::fromImage(
                image.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        return;
    }
    label->setStyleSheet(QStringLiteral(
        "QLabel#m_labelScenceImage{background-color:#f4f5f6;border: 1px solid #dadada;}"));
    label->setText(QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" "
                                  "font-weight:600; color:#cccccc;\">%1</span></p></body></html>")
                       .arg(tr("Get Picture Failure")));
}

void ScenceSelector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Redraws from the kept path, so the picture follows the new size.
    showScencePicture(m_picturePath);
}
