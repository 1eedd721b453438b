// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "app/filedialoglocale.h"

#include "app/localefilemodel.h"

#include <QEvent>
#include <QFileDialog>

FileDialogLocale::FileDialogLocale(QObject* parent) : QObject(parent) {}

bool FileDialogLocale::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (dialog && !dialog->proxyModel())
            dialog->setProxyModel(new LocaleFileModel(dialog));
    }
    return QObject::eventFilter(watched, event);
}

namespace
{
struct QtText {
    const char* source;
    const char* comment;
};

// Texts Qt's file dialog shows that Qt's own catalogues of this version do not carry. Listed
// here, they go into the program's catalogue, in which Qt's lookup finds them too.
[[maybe_unused]] const QtText kMissingQtTexts[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"), nullptr},
    {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"), nullptr},
};
} // namespace
