#ifndef DEVICELISTWIDGET_H
#define DEVICELISTWIDGET_H

#include <QList>
#include <QListWidget>
#include <QPointer>

namespace NM_Kestrel
{
class DeviceItemWidget;
}

// The device list's view. Every row carries its card as item widget, but only the cards of the
// rows in view are shown, placed and laid out: a plan of thousands of groups then costs a change
// or a resize no more than a plan of a screenful.
class DeviceListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit DeviceListWidget(QWidget* parent = nullptr);

protected:
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Shows and places the cards of the rows in view and hides those that left it.
    void placeCards();
    // The first row whose rectangle reaches down to y, by a binary search over the rows.
    int firstRowEndingBelow(int y) const;
    NM_Kestrel::DeviceItemWidget* cardAt(int row) const;

    QList<QPointer<NM_Kestrel::DeviceItemWidget>> m_cardsInView;
    bool m_placementQueued = false;
};

#endif
