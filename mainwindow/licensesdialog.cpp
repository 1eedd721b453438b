// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/licensesdialog.h"

#include "safefilename.h"
#include "ui_licensesdialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRegularExpression>

namespace NM_Kestrel
{

namespace
{

// Names that could reach outside the folder, or that no list could show, are left out.
QStringList readableNames(const QString& folder)
{
    QStringList names;
    // Only plain files are listed, sorted by name without regard to case; subfolders are not
    // entered.
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : entries) {
        // An empty result from SafeFilePath marks a rejected name, which is dropped.
        if (!TesselGUIToolkit::SafeFilePath(folder, name).isEmpty())
            names << name;
    }
    return names;
}

// The overview, when there is one, says what the other files are.
int firstShown(const QStringList& names)
{
    // indexOf with a pattern needs the whole name to match, so README, README.md or readme.txt
    // qualify; with Apache.txt, MIT.txt and README.md listed the result is 2, and with no such
    // file row 0 is shown.
    const qsizetype overview = names.indexOf(
        QRegularExpression(QStringLiteral("README.*"), QRegularExpression::CaseInsensitiveOption));
    return overview >= 0 ? int(overview) : 0;
}

} // namespace

LicensesDialog::LicensesDialog(const QString& folder, QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, false, parent),
      m_ui(std::make_unique<Ui::LicensesDialog>()), m_folder(folder)
{
    auto* content = new QWidget;
    m_ui->setupUi(content);
    setContentWidget(content);
    setObjectName(QStringLiteral("LicensesDialog"));
    resize(900, 560);
    setTitle(tr("Open Source Software Licenses"));
    setConfirmButtonText(tr("Close"));
    m_ui->m_textLicense->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_ui->m_splitter->setSizes({220, 660});

    const QStringList names = readableNames(folder);
    // The items go in before the signal is connected, so adding them shows nothing; setCurrentRow
    // below then emits currentTextChanged and shows the first text.
    m_ui->m_listLicenses->addItems(names);
    connect(m_ui->m_listLicenses, &QListWidget::currentTextChanged, this,
            &LicensesDialog::showLicense);
    if (names.isEmpty())
        m_ui->m_textLicense->setPlainText(
            tr("No license texts were found in %1.").arg(QDir::toNativeSeparators(folder)));
    else
        m_ui->m_listLicenses->setCurrentRow(firstShown(names));
}

LicensesDialog::~LicensesDialog() = default;

void LicensesDialog::showLicense(const QString& name)
{
    m_ui->m_textLicense->setPlainText(licenseText(name));
}

// The folder may have changed since it was listed, so the name is checked again here.
QString LicensesDialog::licenseText(const QString& name) const
{
    const QString path = TesselGUIToolkit::SafeFilePath(m_folder, name);
    QFile file(path);
    // An empty path means the name is now rejected; isFile refuses a folder that has taken the
    // name since it was listed.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return tr("%1 cannot be read.").arg(name);
    // At most one byte past the limit is read, so an oversized file is recognised without loading
    // it whole: a 2 MB file yields 1048577 bytes and is refused.
    const QByteArray bytes = file.read(kMaxTextBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return tr("%1 cannot be read.").arg(name);
    if (bytes.size() > kMaxTextBytes)
        return tr("%1 is not shown: it is larger than %2 KB.").arg(name).arg(kMaxTextBytes / 1024);
    // A NUL byte is taken as a sign of binary content.
    if (bytes.contains('\0'))
        return tr("%1 is not a text file.").arg(name);
    return QString::fromUtf8(bytes);
}

} // namespace NM_Kestrel
