// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef NM_KESTREL_SAVECHANGESDIALOG_H
#define NM_KESTREL_SAVECHANGESDIALOG_H

#include "aptui/basedialog.h"

#include <memory>

namespace Ui
{
class SaveChangesDialog;
}

namespace NM_Kestrel
{

// Asks what becomes of a plan's unsaved changes before they would be lost.
class SaveChangesDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    // The results of exec().
    enum Answer { Cancel = 0, Save = 1, Discard = 2 };

    SaveChangesDialog(const QString& planName, QWidget* parent);
    ~SaveChangesDialog() override;

private:
    std::unique_ptr<Ui::SaveChangesDialog> m_ui;
};

} // namespace NM_Kestrel

#endif
