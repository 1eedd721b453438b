// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/warningdialog.h"

#include "ui_warningdialog.h"

#include <QPixmap>
#include <iterator>

namespace NM_Kestrel
{

namespace
{
constexpr int DialogWidth = 310;
constexpr int CompactHeight = 120;
constexpr int TallHeight = 160;
constexpr int IconSize = 32;
} // namespace

// The dialog has no parent, a frameless window and a translucent background, and starts at the
// compact size.
WarningDialog::WarningDialog() : QDialog(nullptr), m_ui(std::make_unique<Ui::WarningDialog>())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    connect(m_ui->m_btnClose, &QPushButton::clicked, this, &WarningDialog::onBtnClose);
    resize(DialogWidth, CompactHeight);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Delegating builds the form first, so setContent can fill its labels.
WarningDialog::WarningDialog(int kind, const QString& text) : WarningDialog()
{
    setContent(kind, text);
}

WarningDialog::~WarningDialog() = default;

void WarningDialog::setContent(int kind, const QString& text)
{
    m_ui->m_labelWarnText->setText(text);
    // A missing skin only costs the picture; the text still tells the user.
    QPixmap icon;
    const QString path = iconPath(kind);
    // Loaded icons are forced to 32 by 32, ignoring their aspect ratio.
    if (!path.isEmpty() && icon.load(path))
        icon = icon.scaled(IconSize, IconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_ui->m_labelWarnPicture->setPixmap(icon);
}

QString WarningDialog::iconPath(int kind)
{
    static const char* const names[] = {"icon_alert_ok_large.png", "icon_alert_info_large.png",
                                        "icon_alert_error_large.png"};
    // Kinds outside 0..2, such as -1 or 3, give an empty path.
    if (kind < 0 || kind >= int(std::size(names)))
        return QString();
    return QStringLiteral(":/CommonSkin/QuillTool/Images/QuillTool/TipDialog/") +
           QLatin1String(names[kind]);
}

void WarningDialog::showWarning(const QPoint& pos, int kind, const QString& text)
{
    run(pos, kind, text, CompactHeight);
}

void WarningDialog::showWarningTall(const QPoint& pos, int kind, const QString& text)
{
    run(pos, kind, text, TallHeight);
}

void WarningDialog::onBtnClose()
{
    close();
    // The signal goes out after close() has been asked.
    emit signalWarnClose();
}

void WarningDialog::run(const QPoint& pos, int kind, const QString& text, int height)
{
    // Each call builds a new dialog on run's stack, and exec() blocks until it closes; the dialog
    // is destroyed when run returns.
    WarningDialog dialog(kind, text);
    dialog.resize(DialogWidth, height);
    dialog.move(pos);
    dialog.exec();
}

} // namespace NM_Kestrel
