#ifndef TESTFILE_H
#define TESTFILE_H

#include <QByteArray>
#include <QString>

// Writes a fixture file with exactly these bytes, creating its folders and replacing an older
// file; false on any failure.
bool writeTestFile(const QString& path, const QByteArray& content);

#endif
