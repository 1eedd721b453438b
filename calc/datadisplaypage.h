// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DATADISPLAYPAGE_H
#define DATADISPLAYPAGE_H

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui
{
class DataDisplayPage;
}

// Shows how long the disks keep the recording, by day, week and month.
class DataDisplayPage : public QWidget
{
    Q_OBJECT
public:
    explicit DataDisplayPage(QWidget* parent = nullptr);
    ~DataDisplayPage() override;

public slots:
    void displayTime(QString day, QString week, QString month);

private:
    const QString m_dayTemplate;
    const QString m_periodTemplate;
    std::unique_ptr<Ui::DataDisplayPage> m_ui;
};

#endif
