// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef GROUPCSV_H
#define GROUPCSV_H

#include "core/plansummary.h"
#include "core/structdeviceitem.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The group list as CSV: written with every column, read back by the header's names in any order
// and case. Each row is checked by the plan file's rules for a group; a value a row leaves out
// is the editor's default, where the group alone decides it.
class GroupCsv
{
    Q_DECLARE_TR_FUNCTIONS(GroupCsv)

public:
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    struct Row {
        int line = 0;
        QJsonObject given; // the row's values, as the plan file would hold them
        StructDeviceItem group;
        QString error; // why the row cannot be taken, naming the key; empty when it can
    };

    static QByteArray toCsv(const PlanSummary& summary);

    // False for a file that cannot be read as groups at all; a bad row only carries its error.
    // A required level of detail must be one of levelNames, as in a plan file.
    static bool parse(const QByteArray& bytes, QList<Row>& rows, QString& error,
                      const QStringList& levelNames = {});
    // The same from a file; the messages name the file.
    static bool read(const QString& path, QList<Row>& rows, QString& error,
                     const QStringList& levelNames = {});
    // "cameras.csv:14: channels: 2000 is above 1024".
    static QString rowMessage(const QString& path, const Row& row);
};

#endif
