// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "cgenericds.h"

#include "logcategories.h"
#include "xmllimits.h"

#include <QDomDocument>

namespace TesselGUIToolkit
{

// A null element drops the document, so a null handle never keeps a document alive.
CGenericDS::CGenericDS(std::shared_ptr<const QDomDocument> document, const QDomElement& element)
    : m_document(element.isNull() ? nullptr : std::move(document)), m_element(element)
{
}

bool CGenericDS::LoadXML(const QString& path)
{
    *this = CGenericDS();
    // The handle was reset to null just above, so each early return below leaves it null.
    QByteArray content;
    QString reason;
    const XmlFileRead read = ReadXmlFile(path, content, &reason);
    if (read == XmlFileRead::Unreadable)
        qCWarning(lcToolkit).noquote() << "[CGenericDS]Cannot open" << path << ":" << reason;
    // Any result other than Ok fails here, but only Unreadable logs a warning.
    if (read != XmlFileRead::Ok)
        return false;
    auto document = std::make_shared<QDomDocument>();
    QString error;
    int line = 0;
    int column = 0;
    // Passing the bytes lets the parser honour the encoding the file declares.
    if (!document->setContent(content, &error, &line, &column)) {
        qCWarning(lcToolkit).noquote() << QStringLiteral("[CGenericDS]%1:%2:%3: %4")
                                              .arg(path)
                                              .arg(line)
                                              .arg(column)
                                              .arg(error);
        return false;
    }
    // The root is fetched before the shared pointer is moved into the new handle, which leaves
    // document empty.
    const QDomElement root = document->documentElement();
    *this = CGenericDS(std::move(document), root);
    return !IsNull();
}

int CGenericDS::GetChildrenCount() const
{
    int count = 0;
    // Only element children are counted; text and comment nodes are skipped. Each call walks the
    // whole list.
    for (QDomElement child = m_element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        ++count;
    return count;
}

CGenericDS CGenericDS::GetChild(int index) const
{
    if (index < 0)
        return CGenericDS();
    QDomElement child = m_element.firstChildElement();
    // The walk stops early at a null sibling. With 3 children, index 5 ends on a null element
    // after 3 steps, and the constructor then gives a null handle.
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return CGenericDS(m_document, child);
}

CGenericDS CGenericDS::GetChildByName(const QString& name) const
{
    // An empty tag name would make Qt hand back the first child of any name.
    if (name.isEmpty())
        return CGenericDS();
    // A missing name gives a null element and so a null handle, the same as the empty-name case.
    return CGenericDS(m_document, m_element.firstChildElement(name));
}

} // namespace TesselGUIToolkit
