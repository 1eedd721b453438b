// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef XMLLIMITS_H
#define XMLLIMITS_H

#include <QByteArray>
#include <QString>

namespace TesselGUIToolkit
{

// The DOM walks a tree by recursion and builds it slowly for deep nesting, so no XML text reaches
// it before passing these bounds. Our files are a few levels deep and a few kilobytes long.
constexpr int kMaxXmlDepth = 64;
constexpr qint64 kMaxXmlBytes = qint64(4) * 1024 * 1024;

enum class XmlFileRead {
    Ok,
    Unreadable, // missing, a folder, or not permitted: nothing was read
    Refused,    // read, but too large or too deep for the DOM: treat it as malformed
};

// True when the text is within both bounds. Nesting is counted as the text is scanned, without
// building anything; text that is not well-formed passes as far as its error, for the DOM to
// refuse. A refusal is logged with sourceName.
bool XmlWithinLimits(const QByteArray& content, const QString& sourceName);

// Reads an XML file whole, reading no more than the size bound allows. content holds the bytes
// only when the result is Ok; for Unreadable, error has the system's reason (a folder included).
XmlFileRead ReadXmlFile(const QString& path, QByteArray& content, QString* error = nullptr);

} // namespace TesselGUIToolkit

#endif
