// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef TESTDATADIR_H
#define TESTDATADIR_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away data folder for one test: KESTREL_DATA_DIR points at it while it lives.
class TestDataDir
{
public:
    TestDataDir();
    ~TestDataDir();
    TestDataDir(const TestDataDir&) = delete;
    TestDataDir& operator=(const TestDataDir&) = delete;

    QString path() const; // ends in a separator
    QString filePath(const QString& name) const;

    // Writes a file below the folder, creating its folders; returns false on failure.
    bool writeFile(const QString& name, const QByteArray& content) const;
    // Copies the shipped data folder of the source tree into this folder.
    bool copyShippedData() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

#endif
