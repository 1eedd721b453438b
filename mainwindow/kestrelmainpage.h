#ifndef KESTRELMAINPAGE_H
#define KESTRELMAINPAGE_H

#include <QMainWindow>

namespace Ui
{
class KestrelMainPage;
}
namespace aptui
{
class WindowTitle;
}

// The program's only top-level window: frameless, with its own caption bar.
class KestrelMainPage : public QMainWindow
{
    Q_OBJECT
public:
    explicit KestrelMainPage(QWidget* parent = nullptr);
    ~KestrelMainPage() override;

    void initConnections();

private:
    Ui::KestrelMainPage* m_ui = nullptr;
    aptui::WindowTitle* m_windowTitle = nullptr;
};

#endif
