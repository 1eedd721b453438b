// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef GUISETTINGS_H
#define GUISETTINGS_H

#include <QLocale>

class QTextCodec;

namespace TesselGUIToolkit
{

// Codec for the toolkit's text decoding (files read through CFile); null restores the default.
void InitGuiTextCodec(QTextCodec* codec);
// Locale of the toolkit's own texts.
void InitGuiLocale(const QLocale& locale);

// What was set above: the codec falls back to the system locale's codec, the locale to QLocale().
QTextCodec* GuiTextCodec();
QLocale GuiLocale();

} // namespace TesselGUIToolkit

#endif
