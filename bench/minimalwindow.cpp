// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The least a Qt Widgets program does before its first paint: the yardstick of the start-up
// benchmark.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Kestrel"));
    window.resize(1365, 768);
    window.show();
    return app.exec();
}
