// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "guisettings.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTextCodec>

#include <optional>

namespace TesselGUIToolkit
{

namespace
{
// Set once at start-up on the GUI thread, but readable from any thread that reads files.
QMutex s_mutex;
QTextCodec* s_codec = nullptr;
std::optional<QLocale> s_locale;
} // namespace

void InitGuiTextCodec(QTextCodec* codec)
{
    QMutexLocker lock(&s_mutex);
    s_codec = codec;
}

void InitGuiLocale(const QLocale& locale)
{
    QMutexLocker lock(&s_mutex);
    s_locale = locale;
}

QTextCodec* GuiTextCodec()
{
    QMutexLocker lock(&s_mutex);
    return s_codec ? s_codec : QTextCodec::codecForLocale();
}

QLocale GuiLocale()
{
    QMutexLocker lock(&s_mutex);
    return s_locale.value_or(QLocale());
}

} // namespace TesselGUIToolkit
