// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CGENERICDS_H
#define CGENERICDS_H

#include <QDomElement>
#include <QString>

#include <memory>

class QDomDocument;

namespace TesselGUIToolkit
{

// Handle on one element of an XML document. Handles are cheap to copy and share the document,
// so a child handle stays valid after the handle it came from is gone. A handle on nothing
// (empty, failed load, absent child) is null and answers with zero and empty texts.
class CGenericDS
{
public:
    CGenericDS() = default;

    // Loads a file or resource; on success the handle is on the root element. On failure it
    // becomes null.
    bool LoadXML(const QString& path);

    bool IsNull() const { return m_element.isNull(); }
    int GetChildrenCount() const;
    CGenericDS GetChild(int index) const;
    // The first child element with this tag name.
    CGenericDS GetChildByName(const QString& name) const;
    QString GetName() const { return m_element.tagName(); }
    // Text of the element and all its descendants.
    QString GetValue() const { return m_element.text(); }

private:
    CGenericDS(std::shared_ptr<const QDomDocument> document, const QDomElement& element);

    std::shared_ptr<const QDomDocument> m_document;
    QDomElement m_element;
};

} // namespace TesselGUIToolkit

#endif
