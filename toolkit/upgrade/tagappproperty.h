// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef UPGRADE_TAGAPPPROPERTY_H
#define UPGRADE_TAGAPPPROPERTY_H

#include <string>

namespace upgrade
{

// Who is asking for an update. The program fills it once and hands it to every check.
struct tagAppProperty {
    int iAppType = 0;
    int iVersionType = 0;
    std::string strProductName; // UTF-8
    std::string strVersion;     // dotted numbers, e.g. 4.0.0.50
};

} // namespace upgrade

#endif
