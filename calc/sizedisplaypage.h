// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SIZEDISPLAYPAGE_H
#define SIZEDISPLAYPAGE_H

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui
{
class SizeDisplayPage;
}

// Shows the disk capacity a save period needs.
class SizeDisplayPage : public QWidget
{
    Q_OBJECT
public:
    explicit SizeDisplayPage(QWidget* parent = nullptr);
    ~SizeDisplayPage() override;

public slots:
    void displaySize(QString size, QString unit);

private:
    std::unique_ptr<Ui::SizeDisplayPage> m_ui;
};

#endif
