// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef LOCALEFILEMODEL_H
#define LOCALEFILEMODEL_H

#include <QIdentityProxyModel>

// Sits between Qt's file dialog and its file-system model and writes sizes and dates in the
// default locale, which follows the interface language; the model itself uses the system's.
class LocaleFileModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    enum Column { Name, Size, Type, Modified }; // as QFileSystemModel lays them out

    explicit LocaleFileModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

#endif
