// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef GENERICDS_H
#define GENERICDS_H

namespace aptui
{

// Opaque data-source handle the dialog layer holds; it carries no state of its own.
class GenericDS
{
public:
    GenericDS() = default;
};

} // namespace aptui

#endif
