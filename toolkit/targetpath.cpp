// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "targetpath.h"

#include <QCoreApplication>
#include <QDir>

namespace TesselGUIToolkit
{

namespace
{
QString withTrailingSeparator(const QString& folder)
{
    // Appends "/" only when missing, so "/opt/k/" is not doubled.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

QString GetTargetPath()
{
    const QString fromEnvironment = qEnvironmentVariable("KESTREL_DATA_DIR");
    // An empty value counts as unset; backslashes become "/" so the trailing check recognises
    // "C:\data\".
    if (!fromEnvironment.isEmpty())
        return withTrailingSeparator(QDir::fromNativeSeparators(fromEnvironment));
    return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

QString GetTargetPathFile(const QString& name)
{
    // name is appended unchanged, so "a/b.xml" points into a subfolder.
    return GetTargetPath() + name;
}

} // namespace TesselGUIToolkit
