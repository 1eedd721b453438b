// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef NM_KESTREL_WARNINGDIALOG_H
#define NM_KESTREL_WARNINGDIALOG_H

#include <QDialog>
#include <memory>

namespace Ui
{
class WarningDialog;
}

namespace NM_Kestrel
{

// Compact frameless notice with an icon by kind (0 success, 1 information, 2 error; any other
// kind shows no icon) and its own close button.
class WarningDialog : public QDialog
{
    Q_OBJECT
public:
    WarningDialog();
    WarningDialog(int kind, const QString& text);
    ~WarningDialog() override;

    void setContent(int kind, const QString& text);

    // The skin resource of the kind's icon; empty for kinds without one.
    static QString iconPath(int kind);

    static void showWarning(const QPoint& pos, int kind, const QString& text);
    // For texts that need more lines than the compact box holds.
    static void showWarningTall(const QPoint& pos, int kind, const QString& text);

signals:
    void signalWarnClose();

public slots:
    void onBtnClose();

private:
    static void run(const QPoint& pos, int kind, const QString& text, int height);

    std::unique_ptr<Ui::WarningDialog> m_ui;
};

} // namespace NM_Kestrel

#endif
