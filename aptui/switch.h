// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_SWITCH_H
#define APTUI_SWITCH_H

#include <QWidget>

class QHBoxLayout;
class QPushButton;

namespace aptui
{

// An ON/OFF switch made of two buttons. The property "checked" ("ON" or "OFF") lets style
// sheets draw each side.
class Switch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString checked READ checked WRITE setChecked NOTIFY checkedChanged)
public:
    // A switch built from a form gets only its parent; it starts off.
    explicit Switch(QWidget* parent = nullptr);
    Switch(bool on, QWidget* parent);

    QString checked() const;
    // Any text but "ON" (in any case) turns the switch off.
    void setChecked(const QString& state);

    void setOnText(const QString& text);
    void setOffText(const QString& text);

signals:
    void signalSwitch(bool on);
    void checkedChanged(QString _state);
    void signalON();
    void signalOFF();

public slots:
    void setSwitch(bool on);
    void switchOn();
    void switchOff();
    void onBtnsToggled(bool check);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QHBoxLayout* m_layout;
    QPushButton* m_btnON;
    QPushButton* m_btnOFF;
    bool m_on;
};

} // namespace aptui

#endif // APTUI_SWITCH_H
