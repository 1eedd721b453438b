// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef NM_KESTREL_LICENSESDIALOG_H
#define NM_KESTREL_LICENSESDIALOG_H

#include "aptui/basedialog.h"

#include <memory>

namespace Ui
{
class LicensesDialog;
}

namespace NM_Kestrel
{

// The licence texts of a folder, shown by the program itself: the files listed by name, the
// selected one's text beside them. Whatever the folder holds is shown as plain text.
class LicensesDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    // A licence text is tens of kilobytes; anything past this is not one.
    static constexpr qint64 kMaxTextBytes = qint64(1024) * 1024;

    LicensesDialog(const QString& folder, QWidget* parent);
    ~LicensesDialog() override;

private:
    void showLicense(const QString& name);
    QString licenseText(const QString& name) const;

    std::unique_ptr<Ui::LicensesDialog> m_ui;
    QString m_folder;
};

} // namespace NM_Kestrel

#endif
