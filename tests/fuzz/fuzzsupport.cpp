// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "fuzzsupport.h"

#include <QFile>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

namespace
{
[[noreturn]] void stop(const char* why, const QString& detail)
{
    std::fprintf(stderr, "fuzz: %s: %s\n", why, qPrintable(detail));
    std::abort();
}
} // namespace

const TestDataDir& fuzzDataDir()
{
    static const TestDataDir dir = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
        return TestDataDir();
    }();
    return dir;
}

QByteArray fuzzInput(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

void writeDataFile(const QString& name, const QByteArray& content)
{
    // A new file each time: ext4 flushes a file that was truncated and written again to disk on
    // close, which would cost more than the input's whole run.
    QFile::remove(fuzzDataDir().filePath(name));
    if (!fuzzDataDir().writeFile(name, content))
        stop("cannot write the fixture", fuzzDataDir().filePath(name));
}

QByteArray shippedDataFile(const QString& name)
{
    QFile file(QStringLiteral(KESTREL_SOURCE_DIR "/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        stop("cannot read the shipped file", file.fileName());
    return file.readAll();
}

void fuzzRequire(bool holds, const char* what)
{
    if (!holds)
        stop("property broken", QString::fromLatin1(what));
}
