// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The XML reader path: the input read as a file by XmlNode, CGenericDS and the settings, and
// every part of what they give walked as the catalogue and start-up walk it.
#include "catalogue/cataloguereader.h"
#include "catalogue/configuremanager.h"
#include "catalogue/xmlnode.h"
#include "cgenericds.h"
#include "fuzzsupport.h"

namespace
{
// Each input overwrites this one file, which XmlNode, CGenericDS and the settings all read.
const QString kFileName = QStringLiteral("input.xml");
const QString kValue = QStringLiteral("Value");

// Depth is bounded by the XML limits, so the recursion is too.
void walk(const XmlNode& node)
{
    // Results are dropped; each accessor is called for how it copes with the input. child(kValue)
    // may be missing, and its text is read anyway.
    node.name();
    node.text();
    node.child(kValue).text();
    const int count = node.childCount();
    for (int i = 0; i < count; ++i) {
        const XmlNode child = node.childAt(i);
        fuzzRequire(!child.isNull(), "XmlNode::childAt below childCount is an element");
        walk(child);
    }
    // One past the last child must give a null node, not an element.
    fuzzRequire(node.childAt(count).isNull(), "XmlNode::childAt past childCount is null");
}

void walk(const TesselGUIToolkit::CGenericDS& node)
{
    node.GetValue();
    node.GetChildByName(kValue).GetValue();
    const int count = node.GetChildrenCount();
    for (int i = 0; i < count; ++i) {
        const TesselGUIToolkit::CGenericDS child = node.GetChild(i);
        fuzzRequire(!child.IsNull(), "CGenericDS::GetChild below the count is an element");
        // A repeated name may find an earlier sibling, so only a non-null match is required, not
        // this child.
        fuzzRequire(!node.GetChildByName(child.GetName()).IsNull(),
                    "CGenericDS::GetChildByName finds a child's own name");
        walk(child);
    }
    // As with XmlNode, the index equal to the count must be null.
    fuzzRequire(node.GetChild(count).IsNull(), "CGenericDS::GetChild past the count is null");
}

// loaded is what CGenericDS gave for the same file; the settings must agree with it.
void readSettings(const QString& path, bool loaded)
{
    apt::ConfigureManager settings;
    fuzzRequire(settings.load(path) == loaded, "the settings load what CGenericDS loads");
    // Keys run from one below Translator to one above Skin, so keys outside that range are asked
    // about too.
    for (int key = apt::ConfigureManager::Translator - 1; key <= apt::ConfigureManager::Skin + 1;
         ++key) {
        const apt::Configure* setting = settings.find(key);
        // A key may find nothing; a found setting must carry the key's own name.
        fuzzRequire(!setting || setting->name() == apt::ConfigureManager::keyName(key),
                    "a setting found by key has that key's name");
    }
    settings.language();
    settings.skin();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzDataDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(kFileName, fuzzInput(data, size));
    const QString path = fuzzDataDir().filePath(kFileName);

    XmlNode root;
    // Loading must succeed for any file that exists, even when its content is not XML.
    fuzzRequire(root.load(path), "XmlNode loads any file that is there");
    walk(root);
    // Both table modes and both standards' frame-rate lists are read from the same root.
    CatalogueReader::readXmlTable(root, false);
    CatalogueReader::readXmlTable(root, true);
    CatalogueReader::readFrameRates(root, QStringLiteral("NTSC"));
    CatalogueReader::readFrameRates(root, QStringLiteral("PAL"));

    TesselGUIToolkit::CGenericDS document;
    const bool loaded = document.LoadXML(path);
    // The document is null exactly when LoadXML returned false.
    fuzzRequire(loaded != document.IsNull(), "CGenericDS is null exactly when loading failed");
    // The walk also runs on a null document, so a null node's accessors are exercised.
    walk(document);
    readSettings(path, loaded);
    return 0;
}
