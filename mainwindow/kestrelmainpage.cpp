#include "kestrelmainpage.h"

#include "aptui/windowtitle.h"
#include "ui_kestrelmainpage.h"

KestrelMainPage::KestrelMainPage(QWidget* parent)
    : QMainWindow(parent), m_ui(new Ui::KestrelMainPage)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_windowTitle = new aptui::WindowTitle(this);
    m_ui->topLayout->addWidget(m_windowTitle);
    m_windowTitle->setTitle(tr("Kestrel"));
    setWindowTitle(tr("Kestrel"));
}

KestrelMainPage::~KestrelMainPage()
{
    delete m_ui;
}

void KestrelMainPage::initConnections() {}
