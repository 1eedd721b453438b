#ifndef NM_KESTREL_DEVICEITEMWIDGET_H
#define NM_KESTREL_DEVICEITEMWIDGET_H

#include <QWidget>

#include <memory>

class QBoxLayout;
class QMouseEvent;
class QResizeEvent;

namespace Ui
{
class DeviceItemWidget;
}

namespace NM_Kestrel
{

// The card of one channel group in the device list: kind icon, name, delete button and a line
// of five short fields. It only shows the group; the list owns and removes it.
class DeviceItemWidget : public QWidget
{
    Q_OBJECT
public:
    DeviceItemWidget(QWidget* parent, const QString& deviceType, const QString& name);
    ~DeviceItemWidget() override;

    void setDeviceItemData(int count, const QString& resolution, const QString& frameRate,
                           double bitrate, long long id, int channelGroupNumber,
                           const QString& encodeType, const QString& scenceName);
    // After a PAL/NTSC change: the frame rate and the whole-number bitrate.
    void updateFrameRateAndBitrate(const QString& frameRate, double bitrate);
    long long getDeviceItemId() const;

signals:
    void signalDeleteClicked(long long id, int channelGroupNumber);
    void signalEditClicked(long long id);

public slots:
    void OnDeleteButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    enum class LayoutState { None, Narrow, Wide };

    void layoutForWidth(int width);
    void moveCountAndBitrate(QBoxLayout* from, QBoxLayout* to);

    std::unique_ptr<Ui::DeviceItemWidget> m_ui;
    long long m_id = 0;
    int m_channelGroupNumber = 0;
    LayoutState m_layoutState = LayoutState::None;
};

} // namespace NM_Kestrel

#endif
