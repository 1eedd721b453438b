// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef NM_KESTREL_HINTBOX_H
#define NM_KESTREL_HINTBOX_H

#include "aptui/basedialog.h"

#include <QSize>
#include <QString>
#include <memory>

namespace NM_Kestrel
{

// What a hint box offers besides its caption's close button.
enum class HintButtons { CloseOnly, Confirm, ConfirmAndCancel };

// Builds the "Hint" box: a parentless BaseDialog of fixed size with the message in its centred
// default label. The bottom bar shows only when it carries a button. The caller runs it with
// exec() and covers its own window around it where it needs to.
std::unique_ptr<aptui::BaseDialog>
createHintBox(const QString& text, const QSize& size, HintButtons buttons = HintButtons::CloseOnly,
              const QString& objectName = QStringLiteral("APP_WARNINGDLG"));

} // namespace NM_Kestrel

#endif
