// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef NM_KESTREL_TIPDIALOG_H
#define NM_KESTREL_TIPDIALOG_H

#include "aptui/basedialog.h"

#include <memory>

namespace Ui
{
class TipDialog;
}

namespace NM_Kestrel
{

// A yes/no question: exec() gives 1 for "Confirm", 0 for "Cancel" or the caption's close button.
class TipDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    explicit TipDialog(QWidget* parent);
    ~TipDialog() override;

    void setText(const QString& text);

private:
    std::unique_ptr<Ui::TipDialog> m_ui;
};

} // namespace NM_Kestrel

#endif
