// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/aboutdialog.h"

#include "aptui/hintbox.h"
#include "catalogue/configuremanager.h"
#include "catalogue/xmlnode.h"
#include "kestrelversion.h"
#include "mainwindow/licensesdialog.h"
#include "targetpath.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

namespace
{

const QString kManual = QStringLiteral("Kestrel User Manual.pdf");
const QString kChineseManual = QStringLiteral("Kestrel 用户手册.pdf");
const QString kLicenses = QStringLiteral("Open Source Software Licenses");

// The manual in the interface's language first; the English one serves every other language.
QStringList manualNames(unsigned int language)
{
    if (language == 1)
        return {kChineseManual, kManual};
    return {kManual};
}

// The documents ship in the data folder; a copy in the working folder serves as well.
QString findDocument(const QStringList& names)
{
    const QStringList folders = {TesselGUIToolkit::GetTargetPath(),
                                 QDir::currentPath() + QLatin1Char('/')};
    for (const QString& name : names) {
        for (const QString& folder : folders) {
            if (QFileInfo::exists(folder + name))
                return folder + name;
        }
    }
    return QString();
}

} // namespace

AboutDialog::AboutDialog(QObject* parent) : aptui::CDlgAbout(parent)
{
    setName(tr("Kestrel"));
    if (versionType() != 0) {
        setBtn2Visible(false);
    } else {
        setBtn2Text(tr("Check Update"));
        setBtn2Visible(true);
    }
    setVersion(versionText());
    setConerBtnText(tr("User Help"));
    setBtn1Text(tr("Open Source Software Licenses"));
    setBtn1Visible(true);

    connect(this, &CDlgAbout::siganlBtn1Clicked, this, &AboutDialog::onShowLicenses);
    connect(this, &CDlgAbout::signalConerBtnClicked, this, &AboutDialog::onGetHelp);
}

QString AboutDialog::versionText()
{
    return tr("v%1build").arg(QStringLiteral(KESTREL_VERSION)) + QString::number(buildNumber());
}

int AboutDialog::versionType()
{
    XmlNode setup;
    setup.load(TesselGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
    // A missing file or value reads as 0: the version that checks for updates.
    return setup.child(QStringLiteral("VersionType"))
        .child(QStringLiteral("Value"))
        .text()
        .toInt(nullptr, 10);
}

QString AboutDialog::versionNumber(const QString& versionText)
{
    QString text = versionText;
    text.remove(QLatin1Char(' '));
    static const QRegularExpression start(QStringLiteral("v[(\\d+)]"));
    const qsizetype position = text.indexOf(start);
    if (position > 0)
        text = text.mid(position);
    const qsizetype build = text.indexOf(QLatin1String("build"), 0, Qt::CaseInsensitive);
    return build > 0 ? text.mid(1, build - 1) : text.mid(1);
}

bool AboutDialog::onGetHelp()
{
    const QString manual =
        findDocument(manualNames(apt::ConfigureManager::GetInstance()->language()));
    if (manual.isEmpty()) {
        showHint(tr("No user manual found."));
        return false;
    }
    return openDocument(manual, tr("Cannot open %1: no program to open PDF files is installed."));
}

// Shown by the program itself: a desktop without a file manager could not show the folder.
void AboutDialog::onShowLicenses()
{
    const QString licenses = findDocument({kLicenses});
    if (!QFileInfo(licenses).isDir()) {
        showHint(tr("Open Open Source Software Licenses file failed."));
        return;
    }
    NM_Kestrel::LicensesDialog dialog(licenses, nullptr);
    emit signalCover();
    dialog.exec();
    emit signalDiscover();
}

bool AboutDialog::openDocument(const QString& path, const QString& failure)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    // The document is there, so what is missing is a program of the desktop's to show it.
    showHint(Qt::convertFromPlainText(failure.arg(QDir::toNativeSeparators(path)),
                                      Qt::WhiteSpaceNormal));
    return false;
}

void AboutDialog::showHint(const QString& text)
{
    const auto box = NM_Kestrel::createHintBox(text, QSize(350, 220));
    emit signalCover();
    box->exec();
    emit signalDiscover();
}
