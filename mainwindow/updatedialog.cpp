// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/updatedialog.h"

#include "catalogue/csvfile.h"
#include "catalogue/scenetemplate.h"
#include "core/savewholefile.h"
#include "targetpath.h"
#include "ui_updatedialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QStringEncoder>

#include <optional>

namespace
{

const QString kOkIcon =
    QStringLiteral(":/CommonSkin/Kestrel/Images/Kestrel/DeviceInfo/icon_state_ok.png");
const QString kErrorIcon =
    QStringLiteral(":/CommonSkin/Kestrel/Images/Kestrel/DeviceInfo/icon_state_error.png");
const QString kCsvFilter = QStringLiteral("*.csv");

bool writeTemplate(const QString& path)
{
    const QString text =
        UpdateDialog::tr("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n") +
        UpdateDialog::tr("Hospital,H.265,720P,1204,D:\\secne\\hospital1.png\n") +
        UpdateDialog::tr("Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png\n") +
        QLatin1Char('\n');
    QStringEncoder encode(QStringConverter::System);
    return SaveWholeFile(path, encode(text));
}

bool isSameFile(const QString& first, const QString& second)
{
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

// Pictures that cannot be copied are left out; the scene then shows none. An older picture of
// the same name is only given up for a picture that is really there.
void copyPictures(const QString& folder, const QList<ScenePictureCopy>& pictures)
{
    QDir().mkpath(folder);
    for (const ScenePictureCopy& picture : pictures) {
        if (!QFileInfo(picture.strSource).isFile() ||
            isSameFile(picture.strSource, picture.strTarget))
            continue;
        if (QFileInfo::exists(picture.strTarget) && !QFile::remove(picture.strTarget))
            continue;
        QFile::copy(picture.strSource, picture.strTarget);
    }
}

// Reads no more than one byte past what the catalogue would read, which the check refuses.
bool readTemplate(const QString& path, QByteArray& content)
{
    QFile source(path);
    if (!QFileInfo(source).isFile() || !source.open(QIODevice::ReadOnly) ||
        source.size() > CsvFile::kMaxBytes)
        return false;
    content = source.read(CsvFile::kMaxBytes + 1);
    return source.error() == QFileDevice::NoError;
}

// Scene.csv is replaced in one step and only by a table the catalogue can read, whose every
// picture has a safe place, so a failed import leaves the old catalogue as it was.
bool importScenes(const QString& path)
{
    QByteArray content;
    if (!readTemplate(path, content))
        return false;
    const QString pictureFolder =
        TesselGUIToolkit::GetTargetPathFile(QStringLiteral("ScenePicture"));
    const std::optional<QList<ScenePictureCopy>> pictures =
        sceneTemplatePictures(content, pictureFolder);
    if (!pictures)
        return false;
    if (!SaveWholeFile(TesselGUIToolkit::GetTargetPathFile(QStringLiteral("Scene.csv")), content))
        return false;
    copyPictures(pictureFolder, *pictures);
    return true;
}

} // namespace

UpdateDialog::UpdateDialog(QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, false, parent),
      m_ui(std::make_unique<Ui::UpdateDialog>())
{
    setTitle(tr("Update Data"));
    setFixedDialogSize(400, 300);
    auto* border = new QWidget;
    m_ui->setupUi(border);
    setContentWidget(border);

    connect(m_ui->m_btnExport, &QPushButton::clicked, this, &UpdateDialog::onExportTemplate);
    connect(m_ui->m_btnImport, &QPushButton::clicked, this, &UpdateDialog::onImportScene);
    showState(Operation::None, false);
    m_ui->m_labelTip->hide();
}

UpdateDialog::~UpdateDialog() = default;

void UpdateDialog::onExportTemplate()
{
    const QString proposed =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("Template.csv"));
    const QString path = QFileDialog::getSaveFileName(this, tr("Save File"), proposed, kCsvFilter);
    if (path.isEmpty())
        showState(Operation::None, false);
    else
        showState(Operation::Export, writeTemplate(path));
}

void UpdateDialog::onImportScene()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QString(), kCsvFilter);
    if (path.isEmpty())
        showState(Operation::None, false);
    else
        showState(Operation::Import, importScenes(path));
}

void UpdateDialog::showState(Operation operation, bool success)
{
    QString text;
    switch (operation) {
    case Operation::None:
        m_ui->m_tipIcon->setPixmap(QPixmap());
        m_ui->m_tipText->clear();
        return;
    case Operation::Export:
        text = success ? tr("Export Success.") : tr("Export Failure.");
        break;
    case Operation::Import:
        text = success ? tr("Import Success, Restart Software to Work.") : tr("Import Failure.");
        break;
    }
    m_ui->m_tipIcon->setPixmap(QPixmap::fromImage(QImage(success ? kOkIcon : kErrorIcon)));
    m_ui->m_tipText->setText(text);
    m_ui->m_tipIcon->show();
    m_ui->m_tipText->show();
}
