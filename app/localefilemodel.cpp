// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "app/localefilemodel.h"

#include <QFileSystemModel>
#include <QLocale>

LocaleFileModel::LocaleFileModel(QObject* parent) : QIdentityProxyModel(parent) {}

QVariant LocaleFileModel::data(const QModelIndex& index, int role) const
{
    // Any other source model and any role but display pass through unchanged, so only the text the
    // dialog shows is rewritten.
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    // QLocale() is the default locale, so dates and sizes follow whatever QLocale::setDefault last
    // chose; folders keep the source's own Size text.
    if (index.column() == Modified)
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    if (index.column() == Size && !files->isDir(source))
        return QLocale().formattedDataSize(files->size(source));
    return QIdentityProxyModel::data(index, role);
}
