// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef XMLNODE_H
#define XMLNODE_H

#include "xmllimits.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

// One element of an XML document, together with that document. Copies share the document, so a
// child handed out and changed changes what save() writes.
class XmlNode
{
public:
    XmlNode() = default;

    // Reads a whole file. A file that is not well-formed still counts as loaded, with a null root.
    bool load(const QString& path);
    // As load, for a file read already.
    bool loadContent(TesselGUIToolkit::XmlFileRead read, const QByteArray& content);
    // Writes the whole document in GB2312, characters it has no code for as character
    // references; false when any of it could not be written. A failed
    // save keeps the old file, except in a folder that takes no new files, where it is written in
    // place.
    bool save(const QString& path) const;
    // Starts a document declared as GB2312 whose root, an element of that name, this node becomes.
    void createRoot(const QString& name);

    bool isNull() const { return m_element.isNull(); }
    QString name() const { return m_element.tagName(); }

    int childCount() const;
    XmlNode childAt(int index) const;
    // First element of that name anywhere below this one, in document order.
    XmlNode child(const QString& name) const;
    XmlNode addChild(const QString& name);
    // Removes the direct children of that name.
    void removeChildren(const QString& name);

    QString text() const;
    // False for a text with characters XML cannot hold: written, they would leave a file no
    // reader takes.
    bool setText(const QString& text);

private:
    XmlNode(const QDomDocument& document, const QDomElement& element);

    QDomDocument m_document;
    QDomElement m_element;
};

#endif
