// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/planfile.h"

#include "core/planlimits.h"
#include "core/storagedesign.h"
#include "core/savewholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <climits>
#include <cmath>

namespace
{
// Far above any real plan; keeps a wrong file from being read into memory whole.
const qint64 kMaxFileSize = 16 * 1024 * 1024;

// Upper bounds for the numbers read below; each of these keys is also read with a lower bound of
// zero, and both bounds are inclusive, so 1024 channels are taken and 1025 are refused.
const int kMaxChannels = 1024;
const int kMaxBitrate = 204800;
const int kMaxDiskSize = 50000;
const int kMaxSaveTime = 365;
const int kMaxHoursPerDay = 24;

// Index order is the enums' order.
const QStringList kTypes = {QStringLiteral("IPC"), QStringLiteral("DVR")};
const QStringList kStandards = {QStringLiteral("PAL"), QStringLiteral("NTSC")};
const QStringList kComplexities = {QStringLiteral("low"), QStringLiteral("medium"),
                                   QStringLiteral("high")};
// The index of a text here is the ChannelUse value kept as an int in iViewOrRecording; groupJson
// writes "none" for a value outside the list.
const QStringList kUses = {QStringLiteral("none"), QStringLiteral("view"), QStringLiteral("record"),
                           QStringLiteral("both")};
const QStringList kModes = {QStringLiteral("time"), QStringLiteral("disk"),
                            QStringLiteral("bandwidth")};
// Index 1 stands for inTB being true; readCalculator and toJson both turn the flag into the index
// this way.
const QStringList kDiskUnits = {QStringLiteral("GB"), QStringLiteral("TB")};
const QStringList kSaveUnits = {QStringLiteral("day"), QStringLiteral("week"),
                                QStringLiteral("month")};
// A design's level is stored under these texts; designJson looks one up by the RaidLevel's int
// value, and readDesign casts the index it finds back to a RaidLevel.
const QStringList kRaidLevels = {QStringLiteral("none"), QStringLiteral("1"), QStringLiteral("5"),
                                 QStringLiteral("6"), QStringLiteral("10")};

// Up to 15 significant digits, so a number quoted in a message is not cut to QString::number's
// default of six.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// Reads one JSON object's values, each checked against what the window accepts. The first
// fault is kept; every later read then fails at once, so the reads can simply be chained.
class CheckedObject
{
public:
    // The error is held by reference: every fault is written straight into the caller's string,
    // which must outlive this reader. The object and path are copies.
    CheckedObject(const QJsonObject& object, const QString& path, QString& error)
        : m_object(object), m_path(path), m_error(error)
    {
    }

    // Only whether the key is there: a key holding JSON null counts as present, and the typed
    // reads below then refuse it.
    bool has(const char* key) const { return m_object.contains(QLatin1String(key)); }

    // Needed before a read that treats an absent key as "keep the default", such as "kestrelPlan"
    // or "groups", so that absence becomes a fault.
    bool required(const char* key)
    {
        if (has(key))
            return true;
        return fail(PlanFile::tr("%1: is missing").arg(keyPath(key)));
    }

    // An absent key succeeds and leaves out untouched, so whatever out held before serves as the
    // default.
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

    // A text shown in the window, the report or a line of the summary.
    bool plainText(const char* key, QString& out)
    {
        // The same text check the editor and imports apply, e.g. a name with a tab gives
        // "groups[0].name: contains the control character U+0009".
        if (!text(key, out))
            return false;
        const QString fault = PlanLimits::nameFault(out);
        return fault.isEmpty() || fail(PlanFile::tr("%1: %2").arg(keyPath(key), fault));
    }

    // An absent key leaves out as it was. The checks run in this order: type, wholeness, maximum,
    // minimum, so 2000.5 for channels reports only that it is not whole. Both bounds are
    // inclusive. Example: channels 1025 in the first group gives "groups[0].channels: 1025 is
    // above 1024".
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

    // out goes in as the default through a double; the cast back is exact because the value was
    // checked to be whole and inside [minimum, maximum], both of them ints.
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

    // index is both the default and the result: the option it names stands in for an absent key
    // and is looked up again. Matching is exact and case-sensitive, so "pal" is refused for "PAL".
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

    // Unlike the other reads, an absent key fails here with "must be a list", since value() gives
    // an undefined value; parse calls required first so that a missing list reads "is missing".
    bool array(const char* key, QJsonArray& out)
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isArray())
            return fail(PlanFile::tr("%1: must be a list").arg(keyPath(key)));
        out = value.toArray();
        return true;
    }

    // An absent key leaves out empty and succeeds; callers that must tell an absent key from an
    // empty object check has() as well.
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

    // Dotted path for messages, e.g. path "groups[2]" and key "recording" give
    // "groups[2].recording"; at the top level the path is empty and the key stands alone.
    QString keyPath(const char* key) const
    {
        return m_path.isEmpty() ? QLatin1String(key) : m_path + QLatin1Char('.') + key;
    }

    // Always false, so a check can end in "ok || fail(...)" and still return the right result.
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

// The "recording" object is optional, and so is each key in it: a key that is given sets the
// matching optional, and a key that is left out leaves the group's value as it was, unset
// included.
bool readGroupRecording(const QJsonObject& group, const QString& groupPath,
                        GroupRecording& recording, QString& error)
{
    QJsonObject json;
    // Wraps the group itself only to read "recording" with the group's path in its messages; the
    // keys are then read from a second reader on the nested object.
    CheckedObject holder(group, groupPath, error);
    if (!holder.object("recording", json))
        return false;
    CheckedObject object(json, holder.keyPath("recording"), error);
    // has() is checked first because wholeNumber succeeds on an absent key and would leave value
    // at 0; without the check every missing key would be set to 0 instead of staying unset.
    const auto read = [&object](const char* key, DesignInputs::Range range,
                                std::optional<int>& out) {
        int value = 0;
        if (!object.has(key))
            return true;
        if (!object.wholeNumber(key, range, value))
            return false;
        out = value;
        return true;
    };
    return read("days", GroupRecording::kDays, recording.days) &&
           read("hoursPerDay", GroupRecording::kHoursPerDay, recording.hoursPerDay) &&
           read("motionPercent", GroupRecording::kMotionPercent, recording.motionPercent);
}

// Only what the group sets itself, so a group without any writes no key.
void insertGroupRecording(QJsonObject& group, const GroupRecording& recording)
{
    // Each value is written only when it is set, and the object only when it holds at least one
    // key, so readGroupRecording gives back the same unset values.
    QJsonObject json;
    if (recording.days)
        json.insert(QStringLiteral("days"), *recording.days);
    if (recording.hoursPerDay)
        json.insert(QStringLiteral("hoursPerDay"), *recording.hoursPerDay);
    if (recording.motionPercent)
        json.insert(QStringLiteral("motionPercent"), *recording.motionPercent);
    if (!json.isEmpty())
        group.insert(QStringLiteral("recording"), json);
}

// Exactly one form of optics is taken: hfovDegrees alone, or the lens keys. Comparing
// has("hfovDegrees") with lens catches both faults at once: both forms given, or neither. Example:
// only sensorWidthMm gives lens true and no hfov, which passes here and then fails on
// required("focalLengthMm").
bool readOptics(const QJsonObject& json, const QString& path, DetailInputs& detail, QString& error)
{
    CheckedObject object(json, path, error);
    const bool lens = object.has("focalLengthMm") || object.has("sensorWidthMm");
    if (object.has("hfovDegrees") == lens)
        return object.fail(
            lens
                ? PlanFile::tr("%1: give hfovDegrees or focalLengthMm with sensorWidthMm, not both")
                      .arg(path)
                : PlanFile::tr("%1: give hfovDegrees, or focalLengthMm with sensorWidthMm")
                      .arg(path));
    // The field-of-view form: the optics kind is set before the number is read, so a refused
    // number still leaves FieldOfView in detail.
    if (!lens) {
        detail.optics = DetailInputs::Optics::FieldOfView;
        return object.number("hfovDegrees", DetailInputs::kHfovDegrees.minimum,
                             DetailInputs::kHfovDegrees.maximum, false, detail.hfovDegrees);
    }
    // One lens key alone makes lens true, so both are required here before their ranges are
    // checked.
    detail.optics = DetailInputs::Optics::Lens;
    return object.required("focalLengthMm") && object.required("sensorWidthMm") &&
           object.number("focalLengthMm", DetailInputs::kFocalLengthMm.minimum,
                         DetailInputs::kFocalLengthMm.maximum, false, detail.focalLengthMm) &&
           object.number("sensorWidthMm", DetailInputs::kSensorWidthMm.minimum,
                         DetailInputs::kSensorWidthMm.maximum, false, detail.sensorWidthMm);
}

// The optional image-detail keys of a group.
bool readDetail(CheckedObject& object, const QStringList& levelNames, DetailInputs& detail,
                QString& error)
{
    // object() succeeds with an empty optics when the key is absent; the has() check below keeps
    // that empty object from reaching readOptics, which would refuse it.
    QJsonObject optics;
    if (!object.object("optics", optics))
        return false;
    if (object.has("optics") && !readOptics(optics, object.keyPath("optics"), detail, error))
        return false;
    // A distance only makes sense with optics: either the optics just read or those the group
    // already held, as with parseGroup on an existing group.
    if (object.has("distanceM")) {
        if (detail.optics == DetailInputs::Optics::None)
            return object.fail(PlanFile::tr("%1: needs optics").arg(object.keyPath("distanceM")));
        // Read into a local double so that detail.distanceM, an optional, is set only when the key
        // is present and valid.
        double distance = 0;
        if (!object.number("distanceM", DetailInputs::kDistanceM.minimum,
                           DetailInputs::kDistanceM.maximum, false, distance))
            return false;
        detail.distanceM = distance;
    }
    // With read's and parse's default of an empty levelNames, any requiredLevel in the file is
    // refused with "no levels of detail are known".
    if (!object.text("requiredLevel", detail.requiredLevel))
        return false;
    if (object.has("requiredLevel") && !levelNames.contains(detail.requiredLevel))
        return object.fail(levelNames.isEmpty()
                               ? PlanFile::tr("%1: no levels of detail are known")
                                     .arg(object.keyPath("requiredLevel"))
                               : PlanFile::tr("%1: \"%2\" is not one of %3")
                                     .arg(object.keyPath("requiredLevel"), detail.requiredLevel,
                                          levelNames.join(QLatin1String(", "))));
    return true;
}

// Called only for optics other than None; any such kind other than FieldOfView is written in the
// lens form.
QJsonObject opticsJson(const DetailInputs& detail)
{
    if (detail.optics == DetailInputs::Optics::FieldOfView)
        return {{QStringLiteral("hfovDegrees"), detail.hfovDegrees}};
    return {{QStringLiteral("focalLengthMm"), detail.focalLengthMm},
            {QStringLiteral("sensorWidthMm"), detail.sensorWidthMm}};
}

// Only what is given, so a plan without image detail is written as before.
void writeDetail(const DetailInputs& detail, QJsonObject& group)
{
    if (detail.optics != DetailInputs::Optics::None)
        group.insert(QStringLiteral("optics"), opticsJson(detail));
    if (detail.distanceM)
        group.insert(QStringLiteral("distanceM"), *detail.distanceM);
    if (!detail.requiredLevel.isEmpty())
        group.insert(QStringLiteral("requiredLevel"), detail.requiredLevel);
}

bool readGroupObject(const QJsonObject& json, const QString& path, int number,
                     const QStringList& levelNames, StructDeviceItem& group, QString& error)
{
    CheckedObject object(json, path, error);
    // Defaults taken from the group: an exact "DVR" gives index 1, anything else 0. groupJson
    // compares without regard to case, so a group holding "dvr" is written as "DVR".
    int type = group.strDeviceType == kTypes.at(1) ? 1 : 0;
    int use = group.iViewOrRecording;
    // The name starts empty rather than from the group, so an object without "name" yields a group
    // named only by its number, e.g. "(3)".
    QString name;
    // The chain stops at the first fault, so this order decides which key a message names.
    // Channels, the texts, complexity and bitrate are read straight into group, so a failed chain
    // can leave them already changed; parse then discards the group, while parseGroup's caller
    // keeps it as it is.
    if (!(object.choice("type", kTypes, type) && object.plainText("name", name) &&
          object.wholeNumber("channels", 0, kMaxChannels, group.iChannelCount) &&
          object.plainText("encoding", group.strEncodeType) &&
          object.plainText("resolution", group.strResolution) &&
          object.plainText("frameRate", group.strFrameRate) &&
          object.plainText("scene", group.strScenceName) &&
          object.choice("complexity", kComplexities, group.iSceneComplexity) &&
          object.number("bitrateKbps", 0, kMaxBitrate, false, group.dBitrate) &&
          object.choice("use", kUses, use) &&
          readGroupRecording(json, path, group.recording, error) &&
          readDetail(object, levelNames, group.detail, error)))
        return false;
    // Type and use are stored only after every key has passed; each index comes from choice and so
    // lies inside its list.
    group.strDeviceType = kTypes.at(type);
    group.iViewOrRecording = use;
    group.iChannelGroupNumber = number;
    // e.g. name "Lobby" with number 3 becomes "Lobby(3)", which typedName turns back into "Lobby".
    group.strChannelName = PlanFile::numberedName(name, number);
    return true;
}

bool readGroup(const QJsonValue& value, int index, const QStringList& levelNames,
               StructDeviceItem& group, QString& error)
{
    // index is zero-based in the path and one-based in the number: the first group is "groups[0]"
    // and gets number 1.
    const QString path = QStringLiteral("groups[%1]").arg(index);
    if (!value.isObject()) {
        error = PlanFile::tr("%1: must be an object").arg(path);
        return false;
    }
    // A group in a file that leaves out "use" is taken as both live view and recording.
    group.iViewOrRecording = int(ChannelUse::Both);
    // Numbers are given anew, in list order, whatever the file's names end in.
    return readGroupObject(value.toObject(), path, index + 1, levelNames, group, error);
}

// Defaults come from inputs. The disk size is kept as text; toInt gives 0 for text that is not a
// number, and that 0 only stands in for an absent key.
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
    // The text is replaced only when the key is present, so an absent "diskSize" keeps the text
    // exactly as it was instead of its toInt value.
    if (object.has("diskSize"))
        inputs.time.diskText = QString::number(diskSize);
    inputs.disk.unit = CalculatorResults::PeriodUnit(saveUnit);
    return true;
}

// The bays and the reserve, read after the level and the spares they must hold. A design saved
// before recorders had bays gets enough of them for its array.
bool readRecorderBays(CheckedObject& object, DesignInputs& inputs)
{
    // Reached only after readDesign has read the RAID level and the spares, which minimumBays
    // needs; a given "baysPerRecorder" is not raised and is held to its range alone.
    if (!object.has("baysPerRecorder"))
        inputs.baysPerRecorder = std::max(
            inputs.baysPerRecorder, StorageDesign::minimumBays(inputs.raid, inputs.hotSpares));
    if (!(object.wholeNumber("baysPerRecorder", DesignInputs::kBaysPerRecorder,
                             inputs.baysPerRecorder) &&
          object.wholeNumber("reservePercent", DesignInputs::kReservePercent,
                             inputs.reservePercent)))
        return false;
    // After each value is in range, the design as a whole is checked, with the message filed under
    // "baysPerRecorder".
    const QString bays = StorageDesign::baysError(inputs);
    return bays.isEmpty() ||
           object.fail(PlanFile::tr("%1: %2").arg(object.keyPath("baysPerRecorder"), bays));
}

// Called on a freshly emplaced DesignInputs, so every absent key keeps that type's default;
// "design": {} thus yields a design with all defaults, bays raised as readRecorderBays does.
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
    // Set before readRecorderBays, which needs the level read from the file and not the default.
    inputs.raid = RaidLevel(raid);
    return readRecorderBays(object, inputs);
}

// Every key is always written, "baysPerRecorder" included, so a saved design never reaches the
// fallback in readRecorderBays.
QJsonObject designJson(const DesignInputs& inputs)
{
    return {
        {QStringLiteral("motionPercent"), inputs.motionPercent},
        {QStringLiteral("diskTB"), inputs.diskTB},
        {QStringLiteral("raid"), kRaidLevels.at(int(inputs.raid))},
        {QStringLiteral("hotSpares"), inputs.hotSpares},
        {QStringLiteral("channelsPerRecorder"), inputs.channelsPerRecorder},
        {QStringLiteral("recorderIncomingMbps"), inputs.recorderIncomingMbps},
        {QStringLiteral("baysPerRecorder"), inputs.baysPerRecorder},
        {QStringLiteral("reservePercent"), inputs.reservePercent},
    };
}

} // namespace

QString PlanFile::fileMessage(const QString& path, const QString& message)
{
    return tr("%1: %2").arg(path, message);
}

QString PlanFile::suffix()
{
    // The caller adds the dot when building a file name or filter.
    return QStringLiteral("kestrel");
}

bool PlanFile::read(const QString& path, Plan& plan, QString& error, const QStringList& levelNames)
{
    const QFileInfo info(path);
    // A pipe or device would never end; a folder is no plan.
    if (info.exists() && !info.isFile()) {
        error = fileMessage(path, tr("is no regular file"));
        return false;
    }
    // size() is 0 for a missing file, so this test only stops files that exist.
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
    // Reads at most one byte past the limit, so a file that grew after the size check is cut off
    // rather than read into memory whole. The message from parse names only the key; fileMessage
    // puts the path in front.
    if (!parse(file.read(kMaxFileSize + 1), plan, message, levelNames)) {
        error = fileMessage(path, message);
        return false;
    }
    return true;
}

bool PlanFile::parse(const QByteArray& json, Plan& plan, QString& error,
                     const QStringList& levelNames)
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

    // The root is read with an empty path, so its messages name bare keys, e.g. "kestrelPlan: is
    // missing".
    CheckedObject object(document.object(), QString(), error);
    int version = 0;
    // required comes first because wholeNumber accepts an absent key and would leave version at 0;
    // the minimum of 1 refuses 0 and negative versions.
    if (!(object.required("kestrelPlan") && object.wholeNumber("kestrelPlan", 1, INT_MAX, version)))
        return false;
    // Only newer versions are refused; every version from 1 up to kVersion is read the same way.
    if (version > kVersion) {
        error = tr("kestrelPlan: version %1 is newer than this program reads (%2)")
                    .arg(version)
                    .arg(kVersion);
        return false;
    }

    // Everything is read into this local plan; the caller's plan is touched only by the assignment
    // at the end.
    Plan read;
    int standard = int(read.standard);
    QJsonArray groups;
    QJsonObject calculator;
    QJsonObject design;
    // "groups" must be there and a list; "calculator" and "design" may be absent, and an absent
    // calculator reaches readCalculator as an empty object, which keeps every default.
    if (!(object.plainText("name", read.name) && object.choice("standard", kStandards, standard) &&
          object.required("groups") && object.array("groups", groups) &&
          object.object("calculator", calculator) && object.object("design", design)))
        return false;
    // Before any group is read: a plan far too large is refused at once.
    const QString countFault = PlanLimits::groupCountFault(groups.size());
    if (!countFault.isEmpty())
        return object.fail(tr("%1: %2").arg(QStringLiteral("groups"), countFault));
    read.standard = VideoStandard(standard);
    // The first faulty group ends the read, with a message such as "groups[4].channels: 2000 is
    // above 1024".
    for (int i = 0; i < groups.size(); ++i) {
        StructDeviceItem group;
        if (!readGroup(groups.at(i), i, levelNames, group, error))
            return false;
        read.groups.append(group);
    }
    if (!readCalculator(calculator, read.calculator, error))
        return false;
    // A design is created only when the key is present, matching toJson, which writes it only when
    // the plan has one.
    if (object.has("design") && !readDesign(design, read.design.emplace(), error))
        return false;
    plan = read;
    return true;
}

// The write side of parse: names go out without their numbers and come back numbered by position.
QByteArray PlanFile::toJson(const Plan& plan)
{
    QJsonArray groups;
    for (const StructDeviceItem& group : plan.groups) {
        groups.append(groupJson(group));
    }
    const CalculatorInputs& inputs = plan.calculator;
    // A disk size text that is not a number is written as 0.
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
    // A plan without a design gets no "design" key, and parse then leaves its design empty.
    if (plan.design)
        root.insert(QStringLiteral("design"), designJson(*plan.design));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool PlanFile::write(const QString& path, const Plan& plan, QString& error)
{
    QString reason;
    // The reason SaveWholeFile gives is placed after the path in the message.
    if (SaveWholeFile(path, toJson(plan), &reason, InPlaceWrite::Refused))
        return true;
    error = tr("Cannot save the plan to %1: %2").arg(path, reason);
    return false;
}

bool PlanFile::parseGroup(const QJsonObject& json, int number, StructDeviceItem& group,
                          QString& error, const QStringList& levelNames)
{
    // An empty path, so messages name bare keys, e.g. "channels: 1025 is above 1024". Unlike
    // readGroup, the caller's group is not reset to Both use first: its own values stand for
    // absent keys.
    return readGroupObject(json, QString(), number, levelNames, group, error);
}

QJsonObject PlanFile::groupJson(const StructDeviceItem& group)
{
    // An int outside ChannelUse's values stays as it is and is written as "none" through the
    // fallback below.
    const ChannelUse use = ChannelUse(group.iViewOrRecording);
    QJsonObject json{
        {QStringLiteral("type"),
         group.strDeviceType.toUpper() == QLatin1String("DVR") ? kTypes.at(1) : kTypes.at(0)},
        {QStringLiteral("name"), typedName(group)},
        {QStringLiteral("channels"), group.iChannelCount},
        {QStringLiteral("encoding"), group.strEncodeType},
        {QStringLiteral("resolution"), group.strResolution},
        {QStringLiteral("frameRate"), group.strFrameRate},
        {QStringLiteral("scene"), group.strScenceName},
        {QStringLiteral("complexity"),
         kComplexities.value(group.iSceneComplexity,
                             kComplexities.at(int(SceneComplexity::Medium)))},
        {QStringLiteral("bitrateKbps"), group.dBitrate},
        {QStringLiteral("use"), kUses.value(int(use), kUses.at(0))},
    };
    // Both helpers add keys only for values that are set, so a group with neither keeps the keys
    // above and nothing more.
    insertGroupRecording(json, group.recording);
    writeDetail(group.detail, json);
    return json;
}

QString PlanFile::typedName(const StructDeviceItem& group)
{
    // Only one trailing suffix matching the group's own number is removed: "Lobby(3)" in group 3
    // gives "Lobby", while "Lobby(2)" in group 3 stays "Lobby(2)".
    const QString suffix = QStringLiteral("(%1)").arg(group.iChannelGroupNumber);
    return group.strChannelName.endsWith(suffix) ? group.strChannelName.chopped(suffix.size())
                                                 : group.strChannelName;
}

QString PlanFile::numberedName(const QString& typedName, int number)
{
    // No space before the bracket, the exact form typedName strips again, so
    // typedName(numberedName(name, n)) gives back name when the group number is n.
    return typedName + QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
}
