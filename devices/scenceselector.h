// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SCENCESELECTOR_H
#define SCENCESELECTOR_H

#include "catalogue/scence_item.h"

#include <QMap>
#include <QPushButton>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

namespace Ui
{
class ScenceSelector;
}

// The scene list of the variable-rate mode with a picture of the chosen scene. It knows nothing of
// the catalogue: the device editor hands it the scenes and the picture to show.
class ScenceSelector : public QWidget
{
    Q_OBJECT
public:
    class ScenceQRaidoButton;

    explicit ScenceSelector(QWidget* parent = nullptr);
    ~ScenceSelector() override;

    // Shows the picture file scaled to the picture label, or the failure text when there is none.
    void showScencePicture(const QString& path);

    // The button of a scene type, or null.
    ScenceQRaidoButton* scenceButton(int scenceType) const;

signals:
    void signalScenceChanged(int scenceType);

public slots:
    void setScenceData(QVector<SCENCE_ITEM> scenceData);
    void addScenceItem(SCENCE_ITEM scenceItem);
    void OnScenceSelected(int sceneType);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void repolish(QWidget* widget);

    std::unique_ptr<Ui::ScenceSelector> ui;
    QMap<int, ScenceQRaidoButton*> m_buttons;
    QString m_picturePath;
};

// One scene's button; only the selected one is ever checkable, so the selector alone decides
// which scene looks chosen.
class ScenceSelector::ScenceQRaidoButton : public QPushButton
{
    Q_OBJECT
public:
    ScenceQRaidoButton(int scenceType, const QString& text, QWidget* parent = nullptr);

    int scenceType() const { return m_scenceType; }

signals:
    void signalScenceButtonClick(int scenceType);

public slots:
    void OnScenceButtonClicked();

private:
    int m_scenceType;
};

#endif
