// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/hintbox.h"

#include <QCoreApplication>

namespace NM_Kestrel
{

std::unique_ptr<aptui::BaseDialog> createHintBox(const QString& text, const QSize& size,
                                                 HintButtons buttons, const QString& objectName)
{
    // CloseOnly shows neither button, Confirm shows confirm only, and ConfirmAndCancel shows both.
    // The caption shows only its close button.
    const bool confirm = buttons != HintButtons::CloseOnly;
    const bool cancel = buttons == HintButtons::ConfirmAndCancel;
    auto box = std::make_unique<aptui::BaseDialog>(false, false, false, false, true, confirm,
                                                   cancel, nullptr);
    // The size is fixed before the bottom bar's visibility is set, so the refit after
    // setBottomVisible counts the bar correctly.
    box->setFixedDialogSize(size.width(), size.height());
    box->setTitle(QCoreApplication::translate("HintBox", "Hint"));
    box->setBottomVisible(confirm);
    box->setObjectName(objectName);
    // The plain overload is used, so the message keeps the label's own format.
    box->setDefaultText(text);
    return box;
}

} // namespace NM_Kestrel
