// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef BANDWIDTHPAGE_H
#define BANDWIDTHPAGE_H

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui
{
class BandWidthPage;
}

// Shows the live-view channel count and the total bandwidth. The IPC and DVR counts are kept
// up to date on their labels, which stay hidden.
class BandWidthPage : public QWidget
{
    Q_OBJECT
public:
    explicit BandWidthPage(QWidget* parent = nullptr);
    ~BandWidthPage() override;

public slots:
    void setChannelCount(QString value);
    void setIPCCount(QString value);
    void setDVRCount(QString value);
    void setBandWidthCount(QString value, QString unit);
    void onSetAllCount(QString channelCount, QString IPCCount, QString DVRCount, QString bandWidth,
                       QString unit);

private:
    static QString fill(const QString& pageTemplate, const QString& value, const QString& caption);

    std::unique_ptr<Ui::BandWidthPage> m_ui;
    QString m_channelTemplate;
    QString m_IPCTemplate;
    QString m_DVRTemplate;
    QString m_bandWidthTemplate;
};

#endif
