// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef COMMANDLINE_H
#define COMMANDLINE_H

namespace apt
{

// The runs that need no window: a plan's summary and its PDF report, help and version. They
// take no single-instance lock and show no dialog.
namespace CommandLine
{
enum ExitCode { Success = 0, OutputFailed = 1, Refused = 2 };

// True when the arguments ask for one of those runs rather than the window.
bool wanted(int argc, char** argv);
int run(int argc, char** argv);
} // namespace CommandLine

} // namespace apt

#endif
