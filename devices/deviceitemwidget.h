// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef NM_KESTREL_DEVICEITEMWIDGET_H
#define NM_KESTREL_DEVICEITEMWIDGET_H

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QBoxLayout;
class QEvent;
class QLabel;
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
    // A list of thousands of groups keeps only the cards in view as whole forms; the others
    // keep what they show and build their child widgets when they come into view.
    enum class FormLife { Always, WhileInView };

    DeviceItemWidget(QWidget* parent, const QString& deviceType, const QString& name,
                     FormLife formLife = FormLife::Always);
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
    // Builds the child widgets now if they wait for the card to come into view; they stay
    // until it next leaves the view.
    void buildForm();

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
    // The lines the five fields can go on: the title's (after the name, which then gives up its
    // end), and the two rows under it; a narrow card has both rows, a wide one only the second.
    enum Line { TitleLine, FirstRow, SecondRow, LineCount };
    // For each field, the line it is on.
    using Arrangement = std::array<Line, 5>;
    // What the card was filled with, and the frame rate and bitrate of a later PAL/NTSC change:
    // kept as given, and put into words only for a card with a form.
    struct Filling {
        int count = 0;
        QString resolution;
        QString frameRate;
        double bitrate = 0;
        QString encodeType;
        QString scenceName;
    };
    struct Conversion {
        QString frameRate;
        double bitrate = 0;
    };
    static constexpr int kFieldCount = 5;

    // Field texts as filling and conversion have them; the form's own where neither has been.
    void showFields();
    void showFilling(const Filling& filling);
    void showConversion(const Conversion& conversion);
    QLabel* fieldLabel(int index) const;
    void releaseFormOutOfView();
    void layoutForWidth(int width);
    // Whether the fields fit their lines in that arrangement; if so, with the widths they get.
    bool fits(const Arrangement& arrangement, int width, std::array<int, 5>& widths) const;
    void arrange(const Arrangement& arrangement);
    void elideName();

    std::unique_ptr<Ui::DeviceItemWidget> m_ui;
    const FormLife m_formLife;
    const QString m_deviceType;
    const QString m_name;
    std::optional<Filling> m_filling;
    std::optional<Conversion> m_conversion;
    long long m_id = 0;
    int m_channelGroupNumber = 0;
    std::optional<Arrangement> m_arrangement;
    bool m_inView = true;
};

} // namespace NM_Kestrel

#endif
