// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The group import from CSV: the input is the file. What it takes must be a group the plan's
// rules allow, and must come back the same through the export.
#include "core/groupcsv.h"
#include "core/planfile.h"
#include "core/planlimits.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzDataDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A refused file must come with a non-empty error and no rows at all; an accepted one goes on
    // to the checks below.
    QList<GroupCsv::Row> rows;
    QString error;
    if (!GroupCsv::parse(fuzzInput(data, size), rows, error)) {
        fuzzRequire(!error.isEmpty() && rows.isEmpty(),
                    "a refused file says why and gives nothing");
        return 0;
    }
    // However many lines the file has, an accepted parse gives at most kMaxGroups rows.
    fuzzRequire(rows.size() <= PlanLimits::kMaxGroups, "no more rows than a plan holds");
    Plan plan;
    for (const GroupCsv::Row& row : std::as_const(rows)) {
        fuzzRequire(row.line >= 2, "a row lies below the header");
        // A row with its own error is skipped and never joins the plan, so the export below holds
        // only taken groups.
        if (!row.error.isEmpty())
            continue;
        const StructDeviceItem& group = row.group;
        fuzzRequire(PlanLimits::nameFault(group.strChannelName).isEmpty(),
                    "a taken name has no control character");
        fuzzRequire(group.iChannelCount >= 0 && group.iChannelCount <= 1024,
                    "a taken group has a channel count the editor allows");
        // Each taken group is numbered as the plan's next group and named from its typed name and
        // that number. For example, the third taken group gets number 3, so the plan holds it as a
        // saved plan would and the export can be compared field by field.
        StructDeviceItem numbered = group;
        numbered.iChannelGroupNumber = int(plan.groups.size()) + 1;
        numbered.strChannelName =
            PlanFile::numberedName(PlanFile::typedName(group), numbered.iChannelGroupNumber);
        plan.groups << numbered;
    }

    QList<GroupCsv::Row> again;
    // The export goes through the plan's summary and back through the same parser, reusing error.
    fuzzRequire(GroupCsv::parse(GroupCsv::toCsv(PlanSummary::of(plan)), again, error),
                "an export is read back");
    // Only taken groups are in the plan, so the rows read back must match them one to one, in
    // order.
    fuzzRequire(again.size() == plan.groups.size(), "an export gives as many rows as groups");
    for (int i = 0; i < again.size(); ++i)
        fuzzRequire(again.at(i).error.isEmpty() && again.at(i).group == plan.groups.at(i),
                    "an exported group comes back the same");
    return 0;
}
