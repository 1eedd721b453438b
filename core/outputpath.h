// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef OUTPUTPATH_H
#define OUTPUTPATH_H

#include <QString>

// What a file the program is about to write must not be.
class OutputPath
{
public:
    // True when writing the output would replace the input: the same file, also through links.
    static bool isInput(const QString& output, const QString& input);
    // Why what is there under the path must not be replaced, as FileError words it: a folder,
    // pipe or device, or a file marked read-only. Empty when the path may be written.
    static QString refusal(const QString& path);
};

#endif
