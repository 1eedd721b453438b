// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include "testdatadir.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The data folder of this fuzz run, made on first use (call it from LLVMFuzzerInitialize);
// KESTREL_DATA_DIR points at it until the process ends. The program's diagnostics are switched
// off with it, since nearly every input is malformed and would print a warning.
const TestDataDir& fuzzDataDir();

// The input, without a copy; valid during the call only.
QByteArray fuzzInput(const uint8_t* data, size_t size);

// Writes a file below the data folder, or stops the run: a fixture that was not written would
// leave the target testing nothing.
void writeDataFile(const QString& name, const QByteArray& content);

// A file of the shipped data folder in the source tree.
QByteArray shippedDataFile(const QString& name);

// Stops the run, and so reports the input, when the code under test breaks a property it keeps.
void fuzzRequire(bool holds, const char* what);

#endif
