// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "devices/deviceeditor.h"

#include "aptui/customizedintvalidator.h"
#include "catalogue/bitratetable.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/configuremanager.h"
#include "catalogue/deviceinfomanager.h"
#include "catalogue/scence_item.h"
#include "catalogue/storagecalculator.h"
#include "core/planfile.h"
#include "core/planlimits.h"
#include "core/raterecommendation.h"
#include "devices/plaintexttooltip.h"
#include "ui_deviceeditor.h"

#include <QStandardItemModel>

#include <algorithm>

namespace
{
// Upper bound of the channel-count field's validator, whose range starts at 0.
const int kMaxChannelCount = 1024;
// Upper bound of the recommended-rate field's validator, whose range also starts at 0.
const int kMaxBitrate = 204800;
// Default length limit of the channel-name field; OnEditDeviceItem raises it for a longer name
// from a plan, and OnCancelEdit puts it back.
const int kMaxNameLength = 20;

// Keeps one of the editor's box handlers from running while the editor itself refills or moves
// the box; the handler is reconnected only if it was connected before.
class HandlerPause
{
public:
    using Slot = void (DeviceEditor::*)(int);

    // QObject::disconnect returns true only when it removed a connection, and that result decides
    // whether the destructor reconnects. So a pause nested inside another pause on the same box
    // finds nothing to remove, and leaves the reconnecting to the outer pause. Pauses taken in
    // initForm, which runs before initConnections, also reconnect nothing.
    HandlerPause(QComboBox* box, DeviceEditor* editor, Slot slot)
        : m_box(box), m_editor(editor), m_slot(slot),
          m_connected(QObject::disconnect(box, &QComboBox::currentIndexChanged, editor, slot))
    {
    }
    // The reconnection happens at the end of the enclosing scope, so callers put the pause in its
    // own braces and then call the handler once by hand when it must see the new contents.
    ~HandlerPause()
    {
        if (m_connected)
            QObject::connect(m_box, &QComboBox::currentIndexChanged, m_editor, m_slot);
    }
    // A copy would reconnect a second time when destroyed, leaving the handler connected twice.
    HandlerPause(const HandlerPause&) = delete;
    HandlerPause& operator=(const HandlerPause&) = delete;

private:
    QComboBox* m_box;
    DeviceEditor* m_editor;
    Slot m_slot;
    bool m_connected;
};

// Clearing drops the current index to -1, and adding items to the empty box selects the first one;
// both steps emit currentIndexChanged, which is why every caller pauses the box's handler around
// this.
void refill(QComboBox* box, const QStringList& items)
{
    box->clear();
    box->addItems(items);
}

// The same smart encoding is listed under an English and an international name; each language
// hides one of them.
QString hiddenSmartEncoding()
{
    // Language 0 gets the first name back, any other value the second; fixedRateEncodings removes
    // the returned name from the list it offers.
    return apt::ConfigureManager::GetInstance()->language() == 0 ? QStringLiteral("Brisk H.264")
                                                                 : QStringLiteral("V.264 Iriza");
}
} // namespace

// setupUi must run before initForm, which reads and fills the generated widgets. initConnections
// runs after it, so the filling done in initForm triggers no handlers. The device info manager is
// owned by this widget through its QObject parent.
DeviceEditor::DeviceEditor(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DeviceEditor>()),
      m_deviceInfoManager(new DeviceInfoManager(this)),
      m_catalogueFiles(std::make_unique<CatalogueFiles>()),
      m_bitrateTable(std::make_unique<BitrateTable>()),
      m_storageCalculator(std::make_unique<StorageCalculator>())
{
    // Receivers of other threads get the record through queued connections.
    qRegisterMetaType<StructDeviceItem>("StructDeviceItem");
    ui->setupUi(this);
    initForm();
    initConnections();
    setFixedWidth(400);
    initValidators();
    ui->m_lineEditChannelName->setMaxLength(kMaxNameLength);
    // Kept so that OnCancelEdit can restore the button's text after an edit has set it to
    // "Update".
    m_addText = ui->m_btnAddDevice->text();
    // Runs after the handlers are connected. It sets m_isPAL to false, refills the frame rates for
    // NTSC, and announces the standard, so the form starts in NTSC. This matches the switch, which
    // initSwitch set to its off side.
    OnFrametareStandardNTSC();
}

DeviceEditor::~DeviceEditor() = default;

void DeviceEditor::initForm()
{
    ui->m_checkBoxSpread->hide();
    ui->verticalFrame->hide();
    ui->m_lineEditChannelName->setText(tr("Channel Name"));
    ui->m_lineEditChannelCounts->setText(QStringLiteral("1"));

    // Type ids start at 1, not 0.
    QVector<StructDeviceType> deviceTypes;
    const QStringList typeNames = m_deviceInfoManager->deviceTypes();
    for (int i = 0; i < typeNames.size(); ++i)
        deviceTypes.append({i + 1, typeNames.at(i), false});
    // This must be filled before enterFixedRateMode, because deviceKind reads the type box's row
    // even though the box is hidden.
    setDeviceTypes(deviceTypes);
    ui->m_lableDeviceType->hide();
    ui->m_comboBoxDeviceType->hide();

    // Checked before the modes are set up, because isFixedRate gates the rate and resolution
    // handlers.
    ui->m_radioButtonFixedRate->setChecked(true);
    initSceneList();
    initSwitch();
    enterFixedRateMode();
    // This fills PAL frame rates for the start; the constructor's later switch to NTSC replaces
    // them.
    OnSetFrameByStandard(int(VideoStandard::Pal));
    ui->label->hide();
    ui->m_radioButtonFixedRate->hide();
    ui->m_radioButtonVarRate->hide();

    initComplexity();
    initHint();
    // Row 0 maps to ChannelUse::Both in formItem.
    ui->viewOrRecordingCmbx->setCurrentIndex(0);
    ui->viewOrRecordingLabel->hide();
    ui->viewOrRecordingCmbx->hide();
    // Runs last, so the tool tips start from the texts the steps above have set, including the
    // fixed-rate label.
    initToolTips();
}

void DeviceEditor::initSceneList()
{
    // Ids are positions in sceneNames. This is the same number that OnScenceChanged passes to
    // sceneName, and that OnEditDeviceItem finds with indexOf.
    QVector<SCENCE_ITEM> scenes;
    const QStringList names = m_deviceInfoManager->sceneNames();
    for (int i = 0; i < names.size(); ++i)
        scenes.append({i, names.at(i), false});
    ui->m_scenceSelector->setScenceData(scenes);
}

void DeviceEditor::initSwitch()
{
    ui->PalNtscSwitch->setFixedSize(84, 24);
    ui->PalNtscSwitch->setOnText(tr("PAL"));
    ui->PalNtscSwitch->setOffText(tr("NTSC"));
    // The off side is NTSC, since signalOFF is connected to OnFrametareStandardNTSC.
    ui->PalNtscSwitch->setSwitch(false);
}

void DeviceEditor::initComplexity()
{
    // The model is owned by the box and owns its items; each row's tool tip describes its level in
    // the drop-down list.
    auto* model = new QStandardItemModel(ui->m_comboxSceneComplexity);
    const QPair<QString, QString> levels[] = {
        {tr("Low"), tr("Low: scenarios with limited details, limited movement, e.g. stairway, "
                       "warehouse, meeting room.")},
        {tr("Medium"), tr("Medium: scenarios with medium details, medium movements, e.g. "
                          "reception, schoolyard parking lot.")},
        {tr("High"), tr("High: scenarios with lots of details, lots of movements, or low light, "
                        "e.g. station, intersection, square.")},
    };
    for (const auto& level : levels) {
        auto* item = new QStandardItem(level.first);
        item->setToolTip(level.second);
        model->appendRow(item);
    }
    ui->m_comboxSceneComplexity->setModel(model);
    // The rows must stay in the enum's order, Low, Medium, High: showComplexity bounds by those
    // values, and calFixedRateRecommendation casts the row back to SceneComplexity.
    ui->m_comboxSceneComplexity->setCurrentIndex(int(SceneComplexity::Medium));
}

void DeviceEditor::initHint()
{
    // Disabled so that the note cannot be edited; it is hidden at once as well.
    ui->hintEdit->setEnabled(false);
    ui->hintEdit->setStyleSheet(QStringLiteral("QTextEdit{background-color:white; border:none}"));
    ui->hintEdit->setText(
        tr("Notes: For some extremely complex scenarios with lots of details and movements, the "
           "bitrate is likely to be far higher than recommended value."));
    ui->hintEdit->hide();
}

// Tool tips show the whole text where a narrow field cuts it off, so they follow the text.
void DeviceEditor::initToolTips()
{
    // Label tool tips are set once from the text at this point; later changes to a label's text do
    // not update them.
    const QList<QLabel*> labels = {ui->m_label_AddDevice,
                                   ui->m_labelChannelName,
                                   ui->m_labelChannelCounts,
                                   ui->m_lableDeviceType,
                                   ui->label,
                                   ui->m_lableResolution,
                                   ui->m_labelEncodeTypeLabel,
                                   ui->m_labelFrameRate,
                                   ui->m_labelSceneComplexityLabel,
                                   ui->viewOrRecordingLabel,
                                   ui->m_labelScenceRecommandRate};
    for (QLabel* label : labels)
        label->setToolTip(label->text());

    const QList<QLineEdit*> edits = {ui->m_lineEditChannelName, ui->m_lineEditChannelCounts,
                                     ui->m_lineEditScenceRecommandRate};
    for (QLineEdit* edit : edits) {
        edit->setToolTip(NM_Kestrel::plainTextToolTip(edit->text()));
        // The edit is the context object, so the connection goes away with the edit.
        connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
            edit->setToolTip(NM_Kestrel::plainTextToolTip(text));
        });
    }

    const QList<QComboBox*> boxes = {ui->m_comboBoxDeviceType,    ui->m_comboBoxResolution,
                                     ui->m_comboxEncodingType,    ui->m_comboxFrameRate,
                                     ui->m_comboxSceneComplexity, ui->viewOrRecordingCmbx};
    for (QComboBox* box : boxes) {
        // Set once here, because the connection below fires only on later changes.
        box->setToolTip(NM_Kestrel::plainTextToolTip(box->currentText()));
        connect(box, &QComboBox::currentTextChanged, box, [box](const QString& text) {
            box->setToolTip(NM_Kestrel::plainTextToolTip(text));
        });
    }
}

void DeviceEditor::initConnections()
{
    connect(ui->m_btnAddDevice, &QPushButton::clicked, this, &DeviceEditor::OnBtnAddDeviceClicked);
    connect(ui->m_radioButtonFixedRate, &QRadioButton::clicked, this,
            &DeviceEditor::OnRateSelected);
    connect(ui->m_radioButtonVarRate, &QRadioButton::clicked, this, &DeviceEditor::OnRateSelected);
    connect(ui->m_comboBoxDeviceType, &QComboBox::currentIndexChanged, this,
            &DeviceEditor::OnDeviceTypeChanged);
    connect(ui->m_comboBoxResolution, &QComboBox::currentIndexChanged, this,
            &DeviceEditor::OnResolutionChanged);
    connect(ui->m_comboxFrameRate, &QComboBox::currentIndexChanged, this,
            &DeviceEditor::OnFixedRateFrameRateChanged);
    connect(ui->m_comboxEncodingType, &QComboBox::currentIndexChanged, this,
            &DeviceEditor::OnEncodingTypeChanged);
    connect(ui->m_scenceSelector, &ScenceSelector::signalScenceChanged, this,
            &DeviceEditor::OnScenceChanged);
    connect(ui->m_checkBoxSpread, &QCheckBox::toggled, this, &DeviceEditor::OnSpreadChanged);
    connect(ui->PalNtscSwitch, &aptui::Switch::signalON, this,
            &DeviceEditor::OnFrametareStandardPAL);
    connect(ui->PalNtscSwitch, &aptui::Switch::signalOFF, this,
            &DeviceEditor::OnFrametareStandardNTSC);
    connect(ui->m_comboxSceneComplexity, &QComboBox::currentIndexChanged, this,
            &DeviceEditor::OnCalRecommenderBitrateBySceneComplexity);
}

// Each validator is owned by its line edit.
void DeviceEditor::initValidators()
{
    ui->m_lineEditChannelCounts->setValidator(
        new CustomizedIntValidator(0, kMaxChannelCount, ui->m_lineEditChannelCounts));
    ui->m_lineEditScenceRecommandRate->setValidator(
        new CustomizedIntValidator(0, kMaxBitrate, ui->m_lineEditScenceRecommandRate));
}

void DeviceEditor::setDeviceTypes(QVector<StructDeviceType> deviceTypes)
{
    // The -1 emitted by clear, like any row past the second, is ignored by OnDeviceTypeChanged.
    ui->m_comboBoxDeviceType->clear();
    for (const StructDeviceType& type : std::as_const(deviceTypes))
        ui->m_comboBoxDeviceType->addItem(type.strName, type.iId);
}

void DeviceEditor::setDeviceResolutions(QMap<int, QString> resolutions)
{
    ui->m_comboBoxResolution->clear();
    // QMap iterates by ascending key, so the resolutions are listed in key order, each with its
    // key as item data.
    for (auto it = resolutions.cbegin(); it != resolutions.cend(); ++it)
        ui->m_comboBoxResolution->addItem(it.value(), it.key());
}

QObject* DeviceEditor::getScenceSelector() const
{
    // Handed out as a QObject so that callers can connect to the selector's signals.
    return ui->m_scenceSelector;
}

void DeviceEditor::setScenceRecommandRateText(QString rate)
{
    // Every recommendation path writes its result here, and formItem reads this field as the
    // group's bitrate.
    ui->m_lineEditScenceRecommandRate->setText(rate);
    ui->m_lineEditScenceRecommandRate->setToolTip(NM_Kestrel::plainTextToolTip(rate));
}

bool DeviceEditor::isFixedRate() const
{
    return ui->m_radioButtonFixedRate->isChecked();
}

DeviceKind DeviceEditor::deviceKind() const
{
    // Row 1 is a recorder; row 0, and the -1 of an empty box, count as a camera.
    return ui->m_comboBoxDeviceType->currentIndex() == 1 ? DeviceKind::Recorder
                                                         : DeviceKind::Camera;
}

void DeviceEditor::OnRateSelected()
{
    if (isFixedRate()) {
        enterFixedRateMode();
        calFixedRateRecommendation();
    } else {
        // Switching to scene mode by hand always starts at scene 0.
        enterVarRateMode(0);
    }
}

void DeviceEditor::enterFixedRateMode()
{
    emit signalGetFrameStandard();
    ui->m_scenceSelector->hide();
    ui->m_labelFrameRate->show();
    ui->m_comboxFrameRate->show();
    ui->m_labelEncodeTypeLabel->show();
    ui->m_comboxEncodingType->show();
    ui->m_labelScenceRecommandRate->setText(tr("Recommend Rate :"));

    {
        // The encodings are refilled with their handler paused. The single call after the braces
        // then refits the resolutions and the recommendation to whatever encoding ended up
        // selected.
        const HandlerPause pause(ui->m_comboxEncodingType, this,
                                 &DeviceEditor::OnEncodingTypeChanged);
        refill(ui->m_comboxEncodingType, fixedRateEncodings());
    }
    OnEncodingTypeChanged(ui->m_comboxEncodingType->currentIndex());
    refillResolutionsByKind(deviceKind());
}

QStringList DeviceEditor::fixedRateEncodings() const
{
    QStringList encodings;
    m_catalogueFiles->encodings(encodings);
    // Sorted alphabetically before the name the current language hides is removed.
    std::sort(encodings.begin(), encodings.end());
    encodings.removeAll(hiddenSmartEncoding());
    return encodings;
}

void DeviceEditor::refillResolutionsByKind(DeviceKind kind)
{
    {
        const HandlerPause pause(ui->m_comboBoxResolution, this,
                                 &DeviceEditor::OnResolutionChanged);
        // The pause keeps the refill from recalculating twice; the call after the braces
        // recalculates once for the resolution that ends up selected.
        refill(ui->m_comboBoxResolution, m_deviceInfoManager->resolutions(static_cast<int>(kind)));
    }
    OnResolutionChanged(ui->m_comboBoxResolution->currentIndex());
}

void DeviceEditor::enterVarRateMode(int scenceType)
{
    // The frame rate is hidden because scene rates come from the scene, encoding and resolution
    // alone.
    ui->m_scenceSelector->show();
    ui->m_labelFrameRate->hide();
    ui->m_comboxFrameRate->hide();
    ui->m_labelEncodeTypeLabel->show();
    ui->m_comboxEncodingType->show();
    // Through the selector, so that its button shows as chosen like the scene in force.
    ui->m_scenceSelector->OnScenceSelected(scenceType);
}

void DeviceEditor::calFixedRateRecommendation()
{
    // Scene mode gets its rate from sceneBitrate instead, so this returns without touching the
    // field.
    if (!isFixedRate())
        return;
    RateRecommendation::Query query;
    query.encoding = ui->m_comboxEncodingType->currentText();
    // Reads m_isPAL, which is why switchStandard sets the flag before refilling the frame rates.
    query.standard = m_isPAL ? VideoStandard::Pal : VideoStandard::Ntsc;
    query.resolution = ui->m_comboBoxResolution->currentText();
    query.kind = deviceKind();
    // Both the row and the text of the frame rate go to the lookup.
    query.frameRatePosition = ui->m_comboxFrameRate->currentIndex();
    query.frameRateText = ui->m_comboxFrameRate->currentText();
    const auto complexity =
        static_cast<SceneComplexity>(ui->m_comboxSceneComplexity->currentIndex());
    setScenceRecommandRateText(QString::number(
        RateRecommendation::recommended(query, complexity, m_bitrateTable->rateLookup())));
}

void DeviceEditor::OnCalRecommenderBitrateBySceneComplexity(int complexity)
{
    // The box reports -1 while it has no current row, and there is nothing to scale then.
    if (complexity < 0)
        return;
    // The field's present value is scaled, whether it was recommended or typed, from the level
    // last recorded to the new one; the new level is then stored for the next change.
    const double value = ui->m_lineEditScenceRecommandRate->text().toDouble();
    setScenceRecommandRateText(
        QString::number(RateRecommendation::rescaled(value, m_lastComplexity, complexity)));
    m_lastComplexity = complexity;
}

void DeviceEditor::OnDeviceTypeChanged(int index)
{
    // In scene mode the resolutions come from the scene, so a type change does nothing there.
    if (!isFixedRate() || (index != 0 && index != 1))
        return;
    refillResolutionsByKind(index == 0 ? DeviceKind::Camera : DeviceKind::Recorder);
}

void DeviceEditor::OnResolutionChanged(int /*index*/)
{
    if (isFixedRate())
        calFixedRateRecommendation();
    else
        showSceneEncodings(m_deviceInfoManager->sceneName(m_scenceIndex));
}

void DeviceEditor::OnFixedRateFrameRateChanged(int /*index*/)
{
    calFixedRateRecommendation();
}

void DeviceEditor::OnEncodingTypeChanged(int /*index*/)
{
    if (!isFixedRate()) {
        // In scene mode an encoding change only updates the picture and the rate; the resolutions
        // stay as the scene gave them.
        showScenePictureAndRate(m_deviceInfoManager->sceneName(m_scenceIndex));
        return;
    }
    QComboBox* box = ui->m_comboBoxResolution;
    // The chosen resolution is remembered before the list is rebuilt for the new encoding. If the
    // new list still contains it, it stays selected; if not, the first entry of the refill stays.
    const QString resolution = box->currentText();
    {
        const HandlerPause pause(box, this, &DeviceEditor::OnResolutionChanged);
        refill(box, m_deviceInfoManager->resolutions(static_cast<int>(deviceKind()),
                                                     ui->m_comboxEncodingType->currentText()));
        const int kept = box->findText(resolution);
        if (kept >= 0)
            box->setCurrentIndex(kept);
    }
    // A single recalculation here, since the resolution handler was paused during the refill.
    calFixedRateRecommendation();
}

void DeviceEditor::OnScenceChanged(int scenceType)
{
    const QString scene = m_deviceInfoManager->sceneName(scenceType);
    QStringList resolutions;
    // The resolution list is rebuilt for the new scene; the encodings then follow from its first
    // resolution.
    m_catalogueFiles->sceneResolutions(scene, resolutions);
    {
        const HandlerPause pause(ui->m_comboBoxResolution, this,
                                 &DeviceEditor::OnResolutionChanged);
        refill(ui->m_comboBoxResolution, resolutions);
    }
    showSceneEncodings(scene);
    // Stored last. This is the index that later resolution and encoding changes, and formItem,
    // turn back into a scene name; showSceneEncodings is passed the name directly.
    m_scenceIndex = scenceType;
}

void DeviceEditor::showSceneEncodings(const QString& scene)
{
    QStringList encodings;
    // The encodings depend on both the scene and the resolution currently shown.
    m_catalogueFiles->sceneEncodings(scene, ui->m_comboBoxResolution->currentText(), encodings);
    {
        const HandlerPause pause(ui->m_comboxEncodingType, this,
                                 &DeviceEditor::OnEncodingTypeChanged);
        refill(ui->m_comboxEncodingType, encodings);
    }
    showScenePictureAndRate(scene);
}

void DeviceEditor::showScenePictureAndRate(const QString& scene)
{
    const QString encoding = ui->m_comboxEncodingType->currentText();
    const QString resolution = ui->m_comboBoxResolution->currentText();
    ui->m_scenceSelector->showScencePicture(
        m_deviceInfoManager->scenePicture(scene, encoding, resolution));
    // The figure can be -1 when the catalogue has no rate for the combination; formItem lifts it
    // to 0.
    setScenceRecommandRateText(
        QString::number(m_deviceInfoManager->sceneBitrate(scene, encoding, resolution)));
}

void DeviceEditor::OnBtnAddDeviceClicked()
{
    // An empty string means the form may be added; otherwise the reason goes out, and nothing is
    // added or updated.
    const QString refusal = addRefusal();
    if (!refusal.isEmpty()) {
        emit signalAddRefused(refusal);
        return;
    }
    if (isEditing()) {
        const long long id = m_editedId;
        // The item is built before OnCancelEdit, because cancelling resets m_editedItem and can
        // switch the form's mode back. The group keeps its number.
        const StructDeviceItem item = formItem(m_editedItem.iChannelGroupNumber);
        OnCancelEdit();
        emit signalUpdateDevice(id, item);
        return;
    }
    const StructDeviceItem item = formItem(m_deviceInfoManager->allocateChannelGroupNumber());
    // signalAppStart is sent only once in the editor's life, just before its first new group.
    if (!m_appStartSent) {
        m_appStartSent = true;
        emit signalAppStart();
    }
    emit signalAddDevice(item);
}

QString DeviceEditor::addRefusal() const
{
    const QString nameFault = PlanLimits::nameFault(ui->m_lineEditChannelName->text());
    if (!nameFault.isEmpty())
        return tr("%1: %2").arg(tr("Channel Name"), nameFault);
    if (!isFixedRate()) {
        const QString sceneFault =
            PlanLimits::nameFault(m_deviceInfoManager->sceneName(m_scenceIndex));
        if (!sceneFault.isEmpty())
            return tr("%1: %2").arg(tr("Scene"), sceneFault);
    }
    if (!isEditing() && m_groupCount && m_groupCount() >= PlanLimits::kMaxGroups)
        return tr("The plan holds %L1 groups, as many as a plan can. Delete groups it no longer "
                  "needs, or plan the rest of the site in another plan.")
            .arg(PlanLimits::kMaxGroups);
    return QString();
}

StructDeviceItem DeviceEditor::formItem(int number) const
{
    StructDeviceItem item;
    // The field shows -1 when a scene has no figure; no group may subtract from the totals.
    item.dBitrate = qMax(0.0, ui->m_lineEditScenceRecommandRate->text().toDouble());
    item.iChannelCount = ui->m_lineEditChannelCounts->text().toInt();
    item.strEncodeType = ui->m_comboxEncodingType->currentText();
    item.iChannelGroupNumber = number;
    // The group number is built into the stored name; OnEditDeviceItem strips it back with
    // PlanFile::typedName for display.
    item.strChannelName = PlanFile::numberedName(ui->m_lineEditChannelName->text(), number);
    item.strResolution = ui->m_comboBoxResolution->currentText();
    // A group carries either a scene name or a frame rate, never both, depending on the mode.
    if (ui->m_radioButtonVarRate->isChecked())
        item.strScenceName = m_deviceInfoManager->sceneName(m_scenceIndex);
    else
        item.strFrameRate = ui->m_comboxFrameRate->currentText();
    item.strDeviceType = ui->m_comboBoxDeviceType->currentText();
    item.iSceneComplexity = ui->m_comboxSceneComplexity->currentIndex();
    // Row 1 is live view, row 2 recording; row 0 and any other row give Both.
    switch (ui->viewOrRecordingCmbx->currentIndex()) {
    case 1:
        item.iViewOrRecording = int(ChannelUse::LiveView);
        break;
    case 2:
        item.iViewOrRecording = int(ChannelUse::Recording);
        break;
    default:
        item.iViewOrRecording = int(ChannelUse::Both);
        break;
    }
    if (isEditing()) {
        // What the form does not show stays as the group had it.
        item.strDeviceType = m_editedItem.strDeviceType;
        item.iViewOrRecording = m_editedItem.iViewOrRecording;
        item.recording = m_editedItem.recording;
        item.detail = m_editedItem.detail;
        // A scene the catalogue no longer lists could not be shown; the group keeps it.
        if (isFixedRate() && !m_editedItem.strScenceName.isEmpty()) {
            item.strScenceName = m_editedItem.strScenceName;
            item.strFrameRate.clear();
        }
    }
    return item;
}

void DeviceEditor::OnEditDeviceItem(long long id, StructDeviceItem item)
{
    // The state from before editing is saved only when no edit is open. If the user moves from one
    // group to another, OnCancelEdit still restores the state from before the first edit.
    if (!isEditing()) {
        m_deviceTypeBeforeEdit = ui->m_comboBoxDeviceType->currentIndex();
        m_scenceBeforeEdit = isFixedRate() ? -1 : m_scenceIndex;
    }
    m_editedId = id;
    m_editedItem = item;
    const QString name = PlanFile::typedName(item);
    // A plan file may carry a longer name than the field takes; an edit must not cut it.
    ui->m_lineEditChannelName->setMaxLength(qMax(kMaxNameLength, int(name.size())));
    ui->m_lineEditChannelName->setText(name);
    ui->m_lineEditChannelCounts->setText(QString::number(item.iChannelCount));
    // No scene name, or a name sceneNames no longer lists (indexOf gives -1), opens the group in
    // fixed-rate mode.
    const int scene = item.strScenceName.isEmpty()
                          ? -1
                          : m_deviceInfoManager->sceneNames().indexOf(item.strScenceName);
    showComplexity(item.iSceneComplexity);
    // A device type of "DVR", in any case, selects row 1 (recorder); anything else selects row 0.
    showHiddenChoices(item.strDeviceType.toUpper() == QLatin1String("DVR") ? 1 : 0, scene);
    // Each box recomputes the recommendation; the group's own rate goes in last. A fixed rate's
    // encoding picks the resolutions offered, a scene's resolution the encodings.
    if (isFixedRate()) {
        selectText(ui->m_comboxEncodingType, item.strEncodeType);
        selectText(ui->m_comboBoxResolution, item.strResolution);
        selectText(ui->m_comboxFrameRate, item.strFrameRate);
    } else {
        selectText(ui->m_comboBoxResolution, item.strResolution);
        selectText(ui->m_comboxEncodingType, item.strEncodeType);
    }
    // Fifteen significant digits keep the stored rate whole. The default six would turn 1234567
    // into 1.23457e+06.
    setScenceRecommandRateText(QString::number(item.dBitrate, 'g', 15));
    ui->m_btnAddDevice->setText(tr("Update"));
}

void DeviceEditor::showHiddenChoices(int deviceTypeIndex, int scenceType)
{
    // In fixed-rate mode the new device type refills the resolutions at once.
    ui->m_comboBoxDeviceType->setCurrentIndex(deviceTypeIndex);
    const bool fixedRate = scenceType < 0;
    // Returns early when the form is already in the wanted mode and, for scene mode, on the wanted
    // scene; otherwise the mode would be rebuilt and the boxes refilled.
    if (fixedRate == isFixedRate() && (fixedRate || scenceType == m_scenceIndex))
        return;
    (fixedRate ? ui->m_radioButtonFixedRate : ui->m_radioButtonVarRate)->setChecked(true);
    if (fixedRate) {
        enterFixedRateMode();
        calFixedRateRecommendation();
    } else {
        enterVarRateMode(scenceType);
    }
}

// Shows the complexity without scaling the rate on the form by it.
void DeviceEditor::showComplexity(int complexity)
{
    {
        const HandlerPause pause(ui->m_comboxSceneComplexity, this,
                                 &DeviceEditor::OnCalRecommenderBitrateBySceneComplexity);
        // Out-of-range levels are clamped: 7 shows as High, and -1 as Low.
        ui->m_comboxSceneComplexity->setCurrentIndex(
            qBound(int(SceneComplexity::Low), complexity, int(SceneComplexity::High)));
    }
    // Recorded so that the user's next change of level rescales from the level shown.
    m_lastComplexity = ui->m_comboxSceneComplexity->currentIndex();
}

void DeviceEditor::selectText(QComboBox* box, const QString& text)
{
    // Text the box does not list leaves the current choice as it is.
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

void DeviceEditor::OnCancelEdit()
{
    if (isEditing()) {
        // The mode and device type must be restored before the edited item is cleared. Lowering
        // the length limit also cuts a longer name left in the field.
        showHiddenChoices(m_deviceTypeBeforeEdit, m_scenceBeforeEdit);
        ui->m_lineEditChannelName->setMaxLength(kMaxNameLength);
    }
    m_editedId = 0;
    m_editedItem = StructDeviceItem();
    ui->m_btnAddDevice->setText(m_addText);
}

void DeviceEditor::OnDeleteChannelGroupNumber(int iChannelGroupNumber)
{
    // The number is released whether or not it belongs to the group on the form; a number of 0
    // always cancels an open edit.
    m_deviceInfoManager->releaseChannelGroupNumber(iChannelGroupNumber);
    // The group on the form is gone: the next press adds a new one.
    if (isEditing() &&
        (iChannelGroupNumber == 0 || iChannelGroupNumber == m_editedItem.iChannelGroupNumber))
        OnCancelEdit();
}

void DeviceEditor::reserveChannelGroupNumbers(const QList<int>& numbers)
{
    // Each number is reserved with the device info manager in the order given.
    for (int number : numbers)
        m_deviceInfoManager->reserveChannelGroupNumber(number);
}

VideoStandard DeviceEditor::standard() const
{
    // Reflects the last switchStandard, not the switch widget directly.
    return m_isPAL ? VideoStandard::Pal : VideoStandard::Ntsc;
}

void DeviceEditor::setStandard(VideoStandard standard)
{
    ui->PalNtscSwitch->setSwitch(standard == VideoStandard::Pal);
}

void DeviceEditor::OnSetFrameByStandard(int standard)
{
    // The NTSC list is requested only when the standard equals Ntsc; any other value gets the PAL
    // list.
    QStringList frameRates;
    m_deviceInfoManager->frameRates(frameRates, standard == int(VideoStandard::Ntsc));
    {
        const HandlerPause pause(ui->m_comboxFrameRate, this,
                                 &DeviceEditor::OnFixedRateFrameRateChanged);
        refill(ui->m_comboxFrameRate, frameRates);
        // With more than one frame rate the second entry is chosen; a single one stays first, and
        // an empty list leaves the box empty.
        if (frameRates.size() > 1)
            ui->m_comboxFrameRate->setCurrentIndex(1);
    }
    // A single recalculation after the paused refill.
    OnFixedRateFrameRateChanged(ui->m_comboxFrameRate->currentIndex());
}

void DeviceEditor::OnFrametareStandardPAL()
{
    switchStandard(int(VideoStandard::Pal));
}

void DeviceEditor::OnFrametareStandardNTSC()
{
    switchStandard(int(VideoStandard::Ntsc));
}

void DeviceEditor::switchStandard(int standard)
{
    // Set first, because the recalculation inside OnSetFrameByStandard builds its query from
    // m_isPAL.
    m_isPAL = standard == int(VideoStandard::Pal);
    OnSetFrameByStandard(standard);
    m_deviceInfoManager->setStandard(standard);
    emit signalCurrentFrameStandard(standard);
}

void DeviceEditor::OnSpreadChanged(bool spread)
{
    // Swaps the full panel for the narrow frame. The width follows: 60 when spread, 390 otherwise.
    ui->m_verticalWidgetAddBorder->setVisible(!spread);
    ui->verticalFrame->setVisible(spread);
    setFixedWidth(spread ? 60 : 390);
}
