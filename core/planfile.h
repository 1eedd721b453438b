// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLANFILE_H
#define PLANFILE_H

#include "core/plan.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Plan files: UTF-8 JSON. A file is checked whole before anything of it is used, so a refused
// file leaves the caller's plan as it was.
class PlanFile
{
    Q_DECLARE_TR_FUNCTIONS(PlanFile)

public:
    static constexpr int kVersion = 1;
    static QString suffix(); // without the dot
    // A fault of the file at path, as the messages of read give it.
    static QString fileMessage(const QString& path, const QString& message);

    // On failure the message names the file and the first offending key. A group's required
    // level of detail must be one of levelNames.
    static bool read(const QString& path, Plan& plan, QString& error,
                     const QStringList& levelNames = {});
    // The same check on the file's content; the message names only the key.
    static bool parse(const QByteArray& json, Plan& plan, QString& error,
                      const QStringList& levelNames = {});

    static QByteArray toJson(const Plan& plan);
    // All or nothing: a failed save leaves an older file of that name as it was.
    static bool write(const QString& path, const Plan& plan, QString& error);

    // One group as the file holds it, and back: the same checks, the messages naming only the
    // key. The group's own values stand for the keys the object leaves out; its name gets the
    // number.
    static QJsonObject groupJson(const StructDeviceItem& group);
    static bool parseGroup(const QJsonObject& json, int number, StructDeviceItem& group,
                           QString& error, const QStringList& levelNames = {});

    // A group's name as the user typed it, without the group number the list adds.
    static QString typedName(const StructDeviceItem& group);
    // The name the list shows for a typed name in a group with that number.
    static QString numberedName(const QString& typedName, int number);
};

#endif
