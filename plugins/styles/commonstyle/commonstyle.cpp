// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "commonstyle.h"

#include <QStyleFactory>

namespace
{

// Shared by Highlight and Link, so selected items and links take the same colour.
const QColor accent(0x46, 0x7d, 0xd3);

} // namespace

// The proxy takes ownership of the Fusion style created here and passes every call it does not
// override on to it.
CommonStyle::CommonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette CommonStyle::standardPalette() const
{
    // The one-colour constructor derives every role from this colour; the lines below then
    // override most of them.
    QPalette palette(QColor(0xf4, 0xf6, 0xf9));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf9, 0xfc));
    palette.setColor(QPalette::Text, QColor(0x2b, 0x34, 0x40));
    palette.setColor(QPalette::WindowText, QColor(0x2b, 0x34, 0x40));
    palette.setColor(QPalette::ButtonText, QColor(0x2b, 0x34, 0x40));
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::ToolTipBase, QColor(0x2b, 0x34, 0x40));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x9a, 0xa4, 0xb2));
    // Only the three text roles get a disabled colour; every other disabled role keeps what the
    // constructor derived.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0xaa, 0xb2, 0xbd));
    return palette;
}

void CommonStyle::polish(QPalette& palette)
{
    // The application installs this style and then lets it adjust its palette: hand it ours.
    palette = standardPalette();
}
