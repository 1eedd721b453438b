// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The plan-file reader: the input is a plan file as a user opens it. A refused file leaves the
// caller's plan as it was; an accepted one is saved and read back as the same plan.
#include "core/planfile.h"
#include "fuzzsupport.h"

#include <QTemporaryDir>

namespace
{
QString g_planPath;

// What the caller held before: nothing like what a file gives, so a partial read shows.
Plan callersPlan()
{
    Plan plan;
    plan.name = QStringLiteral("held by the caller");
    plan.standard = VideoStandard::Pal;
    StructDeviceItem group;
    group.strDeviceType = QStringLiteral("DVR");
    group.strChannelName = QStringLiteral("held(7)");
    group.iChannelCount = 3;
    group.dBitrate = 0.5;
    group.iChannelGroupNumber = 7;
    plan.groups.append(group);
    plan.calculator.mode = CalculatorMode::Time;
    plan.design.emplace().hotSpares = 3;
    return plan;
}

// Field by field, and the saved form too, which carries whatever a newer field adds.
bool samePlan(const Plan& a, const Plan& b, const QByteArray& bJson)
{
    return a.name == b.name && a.standard == b.standard && a.groups == b.groups &&
           a.calculator == b.calculator && a.design == b.design && PlanFile::toJson(a) == bJson;
}

bool samePlan(const Plan& a, const Plan& b)
{
    return samePlan(a, b, PlanFile::toJson(b));
}

void checkReadBack(const Plan& accepted)
{
    Plan parsed = callersPlan();
    QString error;
    fuzzRequire(PlanFile::parse(PlanFile::toJson(accepted), parsed, error),
                "an accepted plan's own JSON is accepted");
    fuzzRequire(samePlan(parsed, accepted), "an accepted plan's own JSON gives the same plan");

    fuzzRequire(PlanFile::write(g_planPath, accepted, error), "an accepted plan can be saved");
    Plan read = callersPlan();
    fuzzRequire(PlanFile::read(g_planPath, read, error), "a saved plan can be opened");
    fuzzRequire(samePlan(read, accepted), "a saved plan opens as the plan that was saved");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A save flushes the file to disk; in memory that costs nothing, so the run tries more plans.
    static const QTemporaryDir inMemory(QStringLiteral("/dev/shm/kestrel-fuzz-XXXXXX"));
    g_planPath = inMemory.isValid() ? inMemory.filePath(QStringLiteral("plan.kestrel"))
                                    : fuzzDataDir().filePath(QStringLiteral("plan.kestrel"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Plan kHeld = callersPlan();
    static const QByteArray kHeldJson = PlanFile::toJson(kHeld);
    Plan plan = kHeld;
    QString error;
    if (!PlanFile::parse(fuzzInput(data, size), plan, error)) {
        fuzzRequire(samePlan(plan, kHeld, kHeldJson), "a refused plan leaves the caller's plan");
        fuzzRequire(!error.isEmpty(), "a refused plan says why");
        return 0;
    }
    checkReadBack(plan);
    return 0;
}
