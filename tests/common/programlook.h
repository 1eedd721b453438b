// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PROGRAMLOOK_H
#define PROGRAMLOOK_H

#include "app/startup.h"
#include "testdatadir.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

// Setup.xml in English; version type 1 keeps the window from scheduling an update check when it
// is shown, 0 lets it.
inline bool writeProgramSetup(const TestDataDir& data, int versionType)
{
    return data.writeFile(QStringLiteral("Setup.xml"),
                          "<Setup><Translator><Value>0</Value></Translator><VersionType><Value>" +
                              QByteArray::number(versionType) + "</Value></VersionType></Setup>");
}

// The program's plug-ins, font, skin and style, started as the program starts them, for a data
// folder of a test's own: their look decides the window's sizes and texts.
inline bool startProgramLook(const TestDataDir& data)
{
    if (!QFile::link(QStringLiteral(KESTREL_PROGRAM_DIR "/plugins"),
                     data.filePath(QStringLiteral("plugins"))))
        return false;
    QCoreApplication::addLibraryPath(QStringLiteral(KESTREL_PROGRAM_DIR "/plugins"));
    apt::setDefaultFont();
    apt::loadSkin();
    apt::loadStyle();
    return true;
}

// A data folder of the shipped files, in English and with no update check, and the program's look
// started for it; null when a step failed.
inline std::unique_ptr<TestDataDir> startProgramWithShippedData()
{
    auto data = std::make_unique<TestDataDir>();
    if (!data->copyShippedData() || !writeProgramSetup(*data, 1) || !startProgramLook(*data))
        return nullptr;
    return data;
}

#endif
