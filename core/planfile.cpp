// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/planfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <climits>
#include <cmath>

namespace
{
// Far above any real plan; keeps a wrong file from being read into memory whole.
const qint64 kMaxFileSize = 16 * 1024 * 1024;

const int kMaxChannels = 1024;
const int kMaxBitrate = 204800;
const int kMaxDiskSize = 50000;
const int kMaxSaveTime = 365;
const int kMaxHoursPerDay = 24;

// Index order is the enums' order.
const QStringList kTypes = {QStringLiteral("IPC"), QStringLiteral("DVR")};
const QStringList kStandards = {QStringLiteral("PAL"), QStringLiteral("NTSC")};
const QStringList kUses = {QStringLiteral("none"), QStringLiteral("view"), QStringLiteral("record"),
                           QStringLiteral("both")};
const QStringList kModes = {QStringLiteral("time"), QStringLiteral("disk"),
                            QStringLiteral("bandwidth")};
const QStringList kDiskUnits = {QStringLiteral("GB"), QStringLiteral("TB")};
const QStringList kSaveUnits = {QStringLiteral("day"), QStringLiteral("week"),
                                QStringLiteral("month")};
const QStringList kRaidLevels = {QStringLiteral("none"), QStringLiteral("1"), QStringLiteral("5"),
                                 QStringLiteral("6"), QStringLiteral("10")};

QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// Reads one JSON object's values, each checked against what the window accepts. The first
// fault is kept; every later read then fails at once, so the reads can simply be chained.
class CheckedObject
{
public:
    CheckedObject(const QJsonObject& object, const QString& path, QString& error)
        : m_object(object), m_path(path), m_error(error)
    {
    }

    bool has(const char* key) const { return m_object.contains(QLatin1String(key)); }

    bool required(const char* key)
    {
        if (has(key))
            return true;
        return fail(PlanFile::tr("%1: is missing").arg(keyPath(key)));
    }

    bool text(const char* key, QString& out)
    {
        if (!has(key))
            return true;
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isString())
            return fail(PlanFile::tr("%1: must be a text").arg(keyPath(key)));
        out = value.toString();
        return true;
    }

    bool number(const char* key, double minimum, double maximum, bool whole, double& out)
    {
        if (!has(key))
            return true;
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isDouble())
            return fail(PlanFile::tr("%1: must be a number").arg(keyPath(key)));
        const double number = value.toDouble();
        if (whole && number != std::floor(number))
            return fail(
                PlanFile::tr("%1: %2 is not a whole number").arg(keyPath(key), numberText(number)));
        if (number > maximum)
            return fail(PlanFile::tr("%1: %2 is above %3")
                            .arg(keyPath(key), numberText(number), numberText(maximum)));
        if (number < minimum)
            return fail(PlanFile::tr("%1: %2 is below %3")
                            .arg(keyPath(key), numberText(number), numberText(minimum)));
        out = number;
        return true;
    }

    bool wholeNumber(const char* key, int minimum, int maximum, int& out)
    {
        double number = out;
        if (!this->number(key, minimum, maximum, true, number))
            return false;
        out = int(number);
        return true;
    }

    bool wholeNumber(const char* key, DesignInputs::Range range, int& out)
    {
        return wholeNumber(key, range.minimum, range.maximum, out);
    }

    bool choice(const char* key, const QStringList& options, int& index)
    {
        QString value = options.value(index);
        if (!text(key, value))
            return false;
        const int found = options.indexOf(value);
        if (found < 0)
            return fail(PlanFile::tr("%1: \"%2\" is not one of %3")
                            .arg(keyPath(key), value, options.join(QLatin1String(", "))));
        index = found;
        return true;
    }

    bool array(const char* key, QJsonArray& out)
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isArray())
            return fail(PlanFile::tr("%1: must be a list").arg(keyPath(key)));
        out = value.toArray();
        return true;
    }

    bool object(const char* key, QJsonObject& out)
    {
        if (!has(key))
            return true;
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isObject())
            return fail(PlanFile::tr("%1: must be an object").arg(keyPath(key)));
        out = value.toObject();
        return true;
    }

    QString keyPath(const char* key) const
    {
        return m_path.isEmpty() ? QLatin1String(key) : m_path + QLatin1Char('.') + key;
    }

    bool fail(const QString& message)
    {
        m_error = message;
        return false;
    }

private:
    QJsonObject m_object;
    QString m_path;
    QString& m_error;
};

bool readGroup(const QJsonValue& value, int index, StructDeviceItem& group, QString& error)
{
    const QString path = QStringLiteral("groups[%1]").arg(index);
    if (!value.isObject()) {
        error = PlanFile::tr("%1: must be an object").arg(path);
        return false;
    }
    CheckedObject object(value.toObject(), path, error);
    int type = 0;
    int use = int(ChannelUse::Both);
    QString name;
    if (!(object.choice("type", kTypes, type) && object.text("name", name) &&
          object.wholeNumber("channels", 0, kMaxChannels, group.iChannelCount) &&
          object.text("encoding", group.strEncodeType) &&
          object.text("resolution", group.strResolution) &&
          object.text("frameRate", group.strFrameRate) &&
          object.text("scene", group.strScenceName) &&
          object.number("bitrateKbps", 0, kMaxBitrate, false, group.dBitrate) &&
          object.choice("use", kUses, use)))
        return false;
    group.strDeviceType = kTypes.at(type);
    group.iViewOrRecording = use;
    // Numbers are given anew, in list order, whatever the file's names end in.
    group.iChannelGroupNumber = index + 1;
    group.strChannelName = PlanFile::numberedName(name, group.iChannelGroupNumber);
    return true;
}

bool readCalculator(const QJsonObject& json, CalculatorInputs& inputs, QString& error)
{
    CheckedObject object(json, QStringLiteral("calculator"), error);
    int mode = int(inputs.mode);
    int diskUnit = inputs.time.inTB ? 1 : 0;
    int diskSize = inputs.time.diskText.toInt();
    int saveUnit = int(inputs.disk.unit);
    if (!(object.choice("mode", kModes, mode) &&
          object.wholeNumber("diskSize", 0, kMaxDiskSize, diskSize) &&
          object.choice("diskUnit", kDiskUnits, diskUnit) &&
          object.wholeNumber("diskHoursPerDay", 0, kMaxHoursPerDay, inputs.time.hoursPerDay) &&
          object.wholeNumber("saveTime", 0, kMaxSaveTime, inputs.disk.period) &&
          object.choice("saveUnit", kSaveUnits, saveUnit) &&
          object.wholeNumber("saveHoursPerDay", 0, kMaxHoursPerDay, inputs.disk.hoursPerDay)))
        return false;
    inputs.mode = CalculatorMode(mode);
    inputs.time.inTB = diskUnit == 1;
    if (object.has("diskSize"))
        inputs.time.diskText = QString::number(diskSize);
    inputs.disk.unit = CalculatorResults::PeriodUnit(saveUnit);
    return true;
}

bool readDesign(const QJsonObject& json, DesignInputs& inputs, QString& error)
{
    CheckedObject object(json, QStringLiteral("design"), error);
    int raid = int(inputs.raid);
    if (!(object.wholeNumber("motionPercent", DesignInputs::kMotionPercent, inputs.motionPercent) &&
          object.wholeNumber("diskTB", DesignInputs::kDiskTB, inputs.diskTB) &&
          object.choice("raid", kRaidLevels, raid) &&
          object.wholeNumber("hotSpares", DesignInputs::kHotSpares, inputs.hotSpares) &&
          object.wholeNumber("channelsPerRecorder", DesignInputs::kChannelsPerRecorder,
                             inputs.channelsPerRecorder) &&
          object.wholeNumber("recorderIncomingMbps", DesignInputs::kRecorderIncomingMbps,
                             inputs.recorderIncomingMbps)))
        return false;
    inputs.raid = RaidLevel(raid);
    return true;
}

QJsonObject designJson(const DesignInputs& inputs)
{
    return {
        {QStringLiteral("motionPercent"), inputs.motionPercent},
        {QStringLiteral("diskTB"), inputs.diskTB},
        {QStringLiteral("raid"), kRaidLevels.at(int(inputs.raid))},
        {QStringLiteral("hotSpares"), inputs.hotSpares},
        {QStringLiteral("channelsPerRecorder"), inputs.channelsPerRecorder},
        {QStringLiteral("recorderIncomingMbps"), inputs.recorderIncomingMbps},
    };
}

QString fileMessage(const QString& path, const QString& message)
{
    return PlanFile::tr("%1: %2").arg(path, message);
}
} // namespace

QString PlanFile::suffix()
{
    return QStringLiteral("kestrel");
}

bool PlanFile::read(const QString& path, Plan& plan, QString& error)
{
    const QFileInfo info(path);
    // A pipe or device would never end; a folder is no plan.
    if (info.exists() && !info.isFile()) {
        error = fileMessage(path, tr("is no regular file"));
        return false;
    }
    if (info.size() > kMaxFileSize) {
        error = fileMessage(path, tr("is larger than %1 MB").arg(kMaxFileSize / 1024 / 1024));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = fileMessage(path, tr("cannot be read: %1").arg(file.errorString()));
        return false;
    }
    QString message;
    if (!parse(file.read(kMaxFileSize + 1), plan, message)) {
        error = fileMessage(path, message);
        return false;
    }
    return true;
}

bool PlanFile::parse(const QByteArray& json, Plan& plan, QString& error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error =
            tr("not JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
        return false;
    }
    if (!document.isObject()) {
        error = tr("not a plan: the file holds no JSON object");
        return false;
    }

    CheckedObject object(document.object(), QString(), error);
    int version = 0;
    if (!(object.required("kestrelPlan") && object.wholeNumber("kestrelPlan", 1, INT_MAX, version)))
        return false;
    if (version > kVersion) {
        error = tr("kestrelPlan: version %1 is newer than this program reads (%2)")
                    .arg(version)
                    .arg(kVersion);
        return false;
    }

    Plan read;
    int standard = int(read.standard);
    QJsonArray groups;
    QJsonObject calculator;
    QJsonObject design;
    if (!(object.text("name", read.name) && object.choice("standard", kStandards, standard) &&
          object.required("groups") && object.array("groups", groups) &&
          object.object("calculator", calculator) && object.object("design", design)))
        return false;
    read.standard = VideoStandard(standard);
    for (int i = 0; i < groups.size(); ++i) {
        StructDeviceItem group;
        if (!readGroup(groups.at(i), i, group, error))
            return false;
        read.groups.append(group);
    }
    if (!readCalculator(calculator, read.calculator, error))
        return false;
    if (object.has("design") && !readDesign(design, read.design.emplace(), error))
        return false;
    plan = read;
    return true;
}

QByteArray PlanFile::toJson(const Plan& plan)
{
    QJsonArray groups;
    for (const StructDeviceItem& group : plan.groups) {
        const ChannelUse use = ChannelUse(group.iViewOrRecording);
        groups.append(QJsonObject{
            {QStringLiteral("type"),
             group.strDeviceType.toUpper() == QLatin1String("DVR") ? kTypes.at(1) : kTypes.at(0)},
            {QStringLiteral("name"), typedName(group)},
            {QStringLiteral("channels"), group.iChannelCount},
            {QStringLiteral("encoding"), group.strEncodeType},
            {QStringLiteral("resolution"), group.strResolution},
            {QStringLiteral("frameRate"), group.strFrameRate},
            {QStringLiteral("scene"), group.strScenceName},
            {QStringLiteral("bitrateKbps"), group.dBitrate},
            {QStringLiteral("use"), kUses.value(int(use), kUses.at(0))},
        });
    }
    const CalculatorInputs& inputs = plan.calculator;
    const QJsonObject calculator{
        {QStringLiteral("mode"), kModes.value(int(inputs.mode))},
        {QStringLiteral("diskSize"), inputs.time.diskText.toInt()},
        {QStringLiteral("diskUnit"), kDiskUnits.at(inputs.time.inTB ? 1 : 0)},
        {QStringLiteral("diskHoursPerDay"), inputs.time.hoursPerDay},
        {QStringLiteral("saveTime"), inputs.disk.period},
        {QStringLiteral("saveUnit"), kSaveUnits.value(int(inputs.disk.unit))},
        {QStringLiteral("saveHoursPerDay"), inputs.disk.hoursPerDay},
    };
    QJsonObject root{
        {QStringLiteral("kestrelPlan"), kVersion},
        {QStringLiteral("name"), plan.name},
        {QStringLiteral("standard"), kStandards.at(int(plan.standard))},
        {QStringLiteral("groups"), groups},
        {QStringLiteral("calculator"), calculator},
    };
    if (plan.design)
        root.insert(QStringLiteral("design"), designJson(*plan.design));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool PlanFile::write(const QString& path, const Plan& plan, QString& error)
{
    QSaveFile file(path);
    const QByteArray content = toJson(plan);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    error = tr("%1: could not be saved: %2").arg(path, file.errorString());
    return false;
}

QString PlanFile::typedName(const StructDeviceItem& group)
{
    const QString suffix = QStringLiteral("(%1)").arg(group.iChannelGroupNumber);
    return group.strChannelName.endsWith(suffix) ? group.strChannelName.chopped(suffix.size())
                                                 : group.strChannelName;
}

QString PlanFile::numberedName(const QString& typedName, int number)
{
    return typedName + QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
}
