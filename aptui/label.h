// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_LABEL_H
#define APTUI_LABEL_H

#include <QLabel>

namespace aptui
{

// A label that reports the mouse and shows its text followed by a separate punctuation
// (such as a trailing colon), so the two can be translated and changed apart.
class Label : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString strText READ strText WRITE setStrText)
    Q_PROPERTY(QString strPunctuation READ strPunctuation WRITE setStrPunctuation)
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    QString strText() const { return m_strText; }
    void setStrText(const QString& text);
    QString strPunctuation() const { return m_strPunctuation; }
    void setStrPunctuation(const QString& punctuation);

signals:
    void SignalDoubleClicked();
    void SignalMouseClicked();
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent* event) override;

private:
    void updateText();

    QString m_strText;
    QString m_strPunctuation;
};

} // namespace aptui

#endif // APTUI_LABEL_H
