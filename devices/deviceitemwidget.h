#ifndef NM_KESTREL_DEVICEITEMWIDGET_H
#define NM_KESTREL_DEVICEITEMWIDGET_H

#include <QWidget>

#include <memory>

class QBoxLayout;
class QEvent;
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
    // A card out of the list's view stays hidden whoever shows it, so it costs no style, layout
    // or paint work; a card starts in view.
    void setInView(bool inView);
    void setVisible(bool visible) override;

signals:
    void signalDeleteClicked(long long id, int channelGroupNumber);
    void signalEditClicked(long long id);

public slots:
    void OnDeleteButtonClicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    bool m_inView = true;
};

} // namespace NM_Kestrel

#endif
