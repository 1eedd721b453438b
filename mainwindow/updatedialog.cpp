// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/updatedialog.h"

#include "catalogue/csvfile.h"
#include "catalogue/scenetable.h"
#include "catalogue/scenetemplate.h"
#include "core/savewholefile.h"
#include "targetpath.h"
#include "ui_updatedialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QSet>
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

// The sample rows are translatable; the text ends with a blank line, is encoded in the system's
// local encoding, and SaveWholeFile reports any failure text through reason.
bool writeTemplate(const QString& path, QString& reason)
{
    const QString text =
        UpdateDialog::tr("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n") +
        UpdateDialog::tr("Hospital,H.265,720P,1204,D:\\secne\\hospital1.png\n") +
        UpdateDialog::tr("Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png\n") +
        QLatin1Char('\n');
    QStringEncoder encode(QStringConverter::System);
    return SaveWholeFile(path, encode(text), &reason);
}

bool isSameFile(const QString& first, const QString& second)
{
    const QString canonical = QFileInfo(first).canonicalFilePath();
    // A file that does not exist has an empty canonical path, so two missing files never count as
    // the same.
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

// Copies what it can; the scene of a picture that cannot be copied shows none. An older picture of
// the same name is only given up for a picture that is really there. Gives the pictures not
// copied, as the template names them.
QStringList copyPictures(const QString& folder, const QList<ScenePictureCopy>& pictures)
{
    QDir().mkpath(folder);
    QStringList notCopied;
    for (const ScenePictureCopy& picture : pictures) {
        // Copying a picture onto itself would remove it first; it is skipped and not counted as
        // not copied.
        if (isSameFile(picture.strSource, picture.strTarget))
            continue;
        // The short-circuit order matters: the old target is removed only once the source is known
        // to be a file, and the copy runs only when no target is left.
        const bool copied =
            QFileInfo(picture.strSource).isFile() &&
            (!QFileInfo::exists(picture.strTarget) || QFile::remove(picture.strTarget)) &&
            QFile::copy(picture.strSource, picture.strTarget);
        // Each source is listed once, even when several rows name it.
        if (!copied && !notCopied.contains(picture.strSource))
            notCopied.append(picture.strSource);
    }
    return notCopied;
}

// Reads no more than one byte past what the catalogue would read, which the check refuses.
bool readTemplate(const QString& path, QByteArray& content)
{
    QFile source(path);
    if (!QFileInfo(source).isFile() || !source.open(QIODevice::ReadOnly) ||
        source.size() > CsvFile::kMaxBytes)
        return false;
    // The size test above refuses a file that is already too large; reading at most one byte more
    // still lets the catalogue's check catch a file that grew after that test.
    content = source.read(CsvFile::kMaxBytes + 1);
    return source.error() == QFileDevice::NoError;
}

int sceneCount(const QList<QStringList>& rows)
{
    QSet<QString> names;
    for (const QStringList& row : rows)
        names.insert(row.at(SceneTable::Scene));
    return int(names.size());
}

struct ImportedScenes {
    int scenes = 0;
    QStringList picturesNotCopied;
};

// Scene.csv is replaced in one step and only by a table the catalogue can read, whose every
// picture has a safe place, so a failed import leaves the old catalogue as it was. The reason is
// given where Scene.csv could not be written.
std::optional<ImportedScenes> importScenes(const QString& path, QString& reason)
{
    QByteArray content;
    if (!readTemplate(path, content))
        return std::nullopt;
    const QString pictureFolder =
        TesselGUIToolkit::GetTargetPathFile(QStringLiteral("ScenePicture"));
    const std::optional<QList<ScenePictureCopy>> pictures =
        sceneTemplatePictures(content, pictureFolder);
    // A table the catalogue cannot read, or a picture without a safe place, stops the import here,
    // before Scene.csv is touched.
    if (!pictures)
        return std::nullopt;
    if (!SaveWholeFile(TesselGUIToolkit::GetTargetPathFile(QStringLiteral("Scene.csv")), content,
                       &reason))
        return std::nullopt;
    // sceneTemplateRows is dereferenced without a check, relying on the content having passed
    // sceneTemplatePictures; pictures are copied only after Scene.csv has been written.
    return ImportedScenes{sceneCount(*sceneTemplateRows(content)),
                          copyPictures(pictureFolder, *pictures)};
}

// The dialog is small: a long list of pictures is cut short, the count still says how many.
QString picturesNotCopiedText(const ImportedScenes& imported)
{
    // With 7 pictures not copied, five names are shown followed by an ellipsis, while the count
    // still says 7.
    constexpr int kNamesShown = 5;
    const QStringList& pictures = imported.picturesNotCopied;
    QString names = QStringList(pictures.mid(0, kNamesShown)).join(QLatin1String(", "));
    if (pictures.size() > kNamesShown)
        names += QStringLiteral(", \u2026");
    // %n picks each sentence's plural form from the scene count and the picture count.
    return UpdateDialog::tr("Imported %n scene(s); %1. Restart Software to Work.", nullptr,
                            imported.scenes)
        .arg(
            UpdateDialog::tr("%n picture(s) could not be copied: %1", nullptr, int(pictures.size()))
                .arg(names));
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
    // The dialog opens with no icon and no text in the tip.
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
    QString reason;
    // A cancelled file dialog clears the tip instead of reporting a failure.
    if (path.isEmpty())
        showState(Operation::None, false);
    else
        showState(Operation::Export, writeTemplate(path, reason), reason);
}

void UpdateDialog::onImportScene()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), QString(), kCsvFilter);
    if (path.isEmpty()) {
        showState(Operation::None, false);
        return;
    }
    QString reason;
    const std::optional<ImportedScenes> imported = importScenes(path, reason);
    // When Scene.csv was written but some pictures were not copied, the error icon is shown with
    // the list instead of Import Success.
    if (imported && !imported->picturesNotCopied.isEmpty())
        showTip(false, picturesNotCopiedText(*imported));
    else
        showState(Operation::Import, imported.has_value(), reason);
}

void UpdateDialog::showState(Operation operation, bool success, const QString& reason)
{
    QString text;
    switch (operation) {
    case Operation::None:
        // None clears the icon and the text and returns without showing them.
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
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    showTip(success, text);
}

void UpdateDialog::showTip(bool success, const QString& text)
{
    // The icon is loaded from the resources on every call.
    m_ui->m_tipIcon->setPixmap(QPixmap::fromImage(QImage(success ? kOkIcon : kErrorIcon)));
    m_ui->m_tipText->setText(text);
    m_ui->m_tipIcon->show();
    m_ui->m_tipText->show();
}
