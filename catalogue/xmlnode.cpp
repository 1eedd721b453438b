// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/xmlnode.h"

#include "core/savewholefile.h"
#include "logcategories.h"

#include <QTextCodec>
#include <QTextStream>

#include <algorithm>

namespace
{
const char* const kCodecName = "GB2312";
const QString kDeclarationTarget = QStringLiteral("xml");
const QString kDeclaration = QStringLiteral("version=\"1.0\" encoding=\"GB2312\"");

// The file is always written in GB2312, so its declaration has to say so: a document read from a
// UTF-8 file would otherwise come back with every non-ASCII text garbled.
void declareGb2312(QDomDocument& document)
{
    const QDomNode first = document.firstChild();
    if (first.isProcessingInstruction() &&
        first.toProcessingInstruction().target() == kDeclarationTarget) {
        first.toProcessingInstruction().setData(kDeclaration);
        return;
    }
    document.insertBefore(document.createProcessingInstruction(kDeclarationTarget, kDeclaration),
                          first);
}

// Serialised node by node: the document-level writer only knows the encodings of QStringConverter
// and warns about GB2312 on every save.
QString serialise(const QDomDocument& document)
{
    QString text;
    QTextStream stream(&text);
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling())
        node.save(stream, 0);
    stream.flush();
    return text;
}

// The codec behind "GB2312" is GBK, but readers take the file as GB2312 proper: ASCII and pairs
// of bytes from 0xA1 on. Anything else (most of Unicode, traditional Chinese included) goes as a
// character reference, or it would come back garbled or lose the whole file.
bool isGb2312(const QByteArray& encoded)
{
    if (encoded.size() == 1)
        return uchar(encoded[0]) < 0x80;
    return encoded.size() == 2 && uchar(encoded[0]) >= 0xA1 && uchar(encoded[1]) >= 0xA1;
}

QByteArray encode(const QString& text, QTextCodec* codec)
{
    QByteArray bytes;
    for (const uint codePoint : text.toUcs4()) {
        const QString character =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
        const QByteArray encoded = codec->fromUnicode(character);
        if (codec->canEncode(character) && isGb2312(encoded))
            bytes += encoded;
        else
            bytes += "&#x" + QByteArray::number(codePoint, 16) + ';';
    }
    return bytes;
}

// The characters of XML 1.0: tab, line breaks and everything from the space on but the
// surrogates, U+FFFE and U+FFFF.
bool isXmlCharacter(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}
} // namespace

XmlNode::XmlNode(const QDomDocument& document, const QDomElement& element)
    : m_document(document), m_element(element)
{
}

bool XmlNode::load(const QString& path)
{
    if (path.isEmpty())
        return false;
    QByteArray content;
    return loadContent(TesselGUIToolkit::ReadXmlFile(path, content), content);
}

bool XmlNode::loadContent(TesselGUIToolkit::XmlFileRead read, const QByteArray& content)
{
    if (read == TesselGUIToolkit::XmlFileRead::Unreadable)
        return false;
    m_document = QDomDocument();
    // The parser keeps what it built up to an error; a broken file must read as empty.
    if (read == TesselGUIToolkit::XmlFileRead::Refused || !m_document.setContent(content))
        m_document = QDomDocument();
    m_element = m_document.documentElement();
    return true;
}

bool XmlNode::save(const QString& path) const
{
    QTextCodec* const codec = QTextCodec::codecForName(kCodecName);
    if (!codec) {
        qCWarning(lcCatalogue) << "No GB2312 text codec, not saving" << path;
        return false;
    }
    QDomDocument document = m_document;
    declareGb2312(document);
    return SaveWholeFile(path, encode(serialise(document), codec));
}

void XmlNode::createRoot(const QString& name)
{
    m_document.appendChild(
        m_document.createProcessingInstruction(kDeclarationTarget, kDeclaration));
    m_element = m_document.createElement(name);
    m_document.appendChild(m_element);
}

int XmlNode::childCount() const
{
    int count = 0;
    for (QDomElement e = m_element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++count;
    return count;
}

XmlNode XmlNode::childAt(int index) const
{
    if (index < 0)
        return XmlNode(m_document, QDomElement());
    QDomElement e = m_element.firstChildElement();
    for (int i = 0; i < index && !e.isNull(); ++i)
        e = e.nextSiblingElement();
    return XmlNode(m_document, e);
}

XmlNode XmlNode::child(const QString& name) const
{
    return XmlNode(m_document, m_element.elementsByTagName(name).item(0).toElement());
}

XmlNode XmlNode::addChild(const QString& name)
{
    if (m_element.isNull())
        return XmlNode();
    QDomElement e = m_document.createElement(name);
    m_element.appendChild(e);
    return XmlNode(m_document, e);
}

QString XmlNode::text() const
{
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText())
            return n.toText().data();
    }
    return QString();
}

void XmlNode::removeChildren(const QString& name)
{
    QDomElement e = m_element.firstChildElement(name);
    while (!e.isNull()) {
        const QDomElement next = e.nextSiblingElement(name);
        m_element.removeChild(e);
        e = next;
    }
}

bool XmlNode::setText(const QString& text)
{
    if (m_element.isNull())
        return false;
    const QList<uint> codePoints = text.toUcs4();
    if (!std::all_of(codePoints.begin(), codePoints.end(), isXmlCharacter))
        return false;
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText()) {
            n.toText().setData(text);
            return true;
        }
    }
    m_element.appendChild(m_document.createTextNode(text));
    return true;
}
