// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "testdatadir.h"

#include "testfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// Both the old value and whether it was set are kept, since on restore an unset variable and an
// empty one differ.
TestDataDir::TestDataDir()
    : m_previous(qgetenv("KESTREL_DATA_DIR")),
      m_hadPrevious(qEnvironmentVariableIsSet("KESTREL_DATA_DIR"))
{
    // From here the program under test reads its data from the temporary folder, the trailing
    // separator of path() included.
    qputenv("KESTREL_DATA_DIR", QFile::encodeName(path()));
}

TestDataDir::~TestDataDir()
{
    // A newer fixture may have taken the variable over already; leave it to that one.
    if (qgetenv("KESTREL_DATA_DIR") != QFile::encodeName(path()))
        return;
    if (m_hadPrevious)
        qputenv("KESTREL_DATA_DIR", m_previous);
    else
        qunsetenv("KESTREL_DATA_DIR");
}

QString TestDataDir::path() const
{
    // The appended separator lets filePath join by plain concatenation: "/tmp/x" gives "/tmp/x/",
    // and filePath("Setup.xml") gives "/tmp/x/Setup.xml".
    return m_dir.path() + QLatin1Char('/');
}

QString TestDataDir::filePath(const QString& name) const
{
    return path() + name;
}

bool TestDataDir::writeFile(const QString& name, const QByteArray& content) const
{
    return writeTestFile(filePath(name), content);
}

bool TestDataDir::copyShippedData() const
{
    const QDir source(QStringLiteral(KESTREL_SOURCE_DIR "/data"));
    // QDir::Files with Subdirectories visits files at every depth but lists no folders; writeFile
    // creates the folders as needed.
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = source.relativeFilePath(from);
        // Only the top-level build file is skipped; one in a subfolder has a folder prefix in its
        // relative path and is copied.
        if (relative == QLatin1String("CMakeLists.txt"))
            continue;
        QFile in(from);
        // The first file that cannot be read or written stops the copy and leaves it partial.
        if (!in.open(QIODevice::ReadOnly) || !writeFile(relative, in.readAll()))
            return false;
    }
    return true;
}
