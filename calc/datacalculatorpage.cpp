// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "calc/datacalculatorpage.h"

#include "aptui/customizedintvalidator.h"
#include "catalogue/storagecalculator.h"
#include "core/calculatorresults.h"
#include "logcategories.h"

#include "ui_datacalculatorpage.h"

#include <QDebug>

#include <initializer_list>

namespace
{

// Indexes of the pages of m_tabWidgetSections; inputs() and setInputs convert them to and from
// CalculatorMode, so this order and that enum's values must agree.
const int kTimePage = 0;
const int kDiskPage = 1;
const int kBandWidthPage = 2;

// Upper bounds of the typed inputs; five digits hold 50000, so the length cap and the range agree.
const int kMaxDiskSize = 50000;
const int kDiskSizeDigits = 5;
const int kMaxSavePeriod = 365;

// The chosen mode button gets a red two-pixel underline, the others a thin grey one.
const char* const kSelectedStyle = "border-bottom: 2px solid red; color:#666666;";
const char* const kUnselectedStyle = "border-bottom: 1px solid #DADADA; color:#BABABA;";

} // namespace

DataCalculatorPage::DataCalculatorPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DataCalculatorPage>())
{
    m_ui->setupUi(this);
    m_storageCalculator = std::make_unique<StorageCalculator>();
    // The column grows with a wide window; its three mode buttons need 330.
    setMinimumWidth(330);
    // Starts with the bandwidth mode marked; a calculation on another page marks its own button.
    selectModeButton(m_ui->calBandWithBtn);
    initToolTips();
    initConnections();
    initValidators();
}

DataCalculatorPage::~DataCalculatorPage() = default;

QObject* DataCalculatorPage::getDataDisplayPageSize() const
{
    return m_ui->m_displayPageSize;
}

QObject* DataCalculatorPage::getDataDisplayPageTime() const
{
    return m_ui->m_displayPageTime;
}

void DataCalculatorPage::initToolTips()
{
    // Each tooltip begins as the widget's present text; the calculations refresh those of the line
    // edits and spin boxes as their text changes.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             m_ui->calTimeBtn, m_ui->calDiskBtn, m_ui->calBandWithBtn, m_ui->m_radioBtnTB,
             m_ui->m_radioBtnGB, m_ui->m_radioBtnDay, m_ui->m_radioBtnWeek, m_ui->m_radioMonth})
        button->setToolTip(button->text());
    for (QLabel* label : {m_ui->m_labelDiskSize, m_ui->m_labelRecordTim, m_ui->m_labelSaveTime,
                          m_ui->m_labelDailyRecordTime})
        label->setToolTip(label->text());
    for (QLineEdit* field :
         std::initializer_list<QLineEdit*>{m_ui->m_lineEditGT, m_ui->m_lineEditSaveTime})
        field->setToolTip(field->text());
    for (QSpinBox* spinBox :
         std::initializer_list<QSpinBox*>{m_ui->m_spinBoxTime, m_ui->m_spinBoxDailyTime})
        spinBox->setToolTip(spinBox->text());
}

void DataCalculatorPage::initConnections()
{
    connect(m_ui->m_tabWidgetSections, &QStackedWidget::currentChanged, this,
            &DataCalculatorPage::OnCalculateTypeSelectedChanged);

    // Slider and spin box show the same hours; only the spin box starts a calculation, and
    // setValue with an unchanged value emits nothing, so one change calculates once.
    connect(m_ui->m_horizontalSliderTime, &QSlider::valueChanged, m_ui->m_spinBoxTime,
            &QSpinBox::setValue);
    connect(m_ui->m_spinBoxTime, &QSpinBox::valueChanged, m_ui->m_horizontalSliderTime,
            &QSlider::setValue);
    connect(m_ui->m_hSliderDailyTime, &QSlider::valueChanged, m_ui->m_spinBoxDailyTime,
            &QSpinBox::setValue);
    connect(m_ui->m_spinBoxDailyTime, &QSpinBox::valueChanged, m_ui->m_hSliderDailyTime,
            &QSlider::setValue);

    connect(m_ui->m_lineEditGT, &QLineEdit::textChanged, this,
            &DataCalculatorPage::OnCalculateTimeDataChanged, Qt::DirectConnection);
    // When checking one of TB and GB unchecks the other, both emit toggled, so a switch runs this
    // calculation once for each.
    connect(m_ui->m_radioBtnTB, &QAbstractButton::toggled, this,
            &DataCalculatorPage::OnCalculateTimeDataChanged, Qt::DirectConnection);
    connect(m_ui->m_radioBtnGB, &QAbstractButton::toggled, this,
            &DataCalculatorPage::OnCalculateTimeDataChanged, Qt::DirectConnection);
    connect(m_ui->m_spinBoxTime, &QSpinBox::valueChanged, this,
            &DataCalculatorPage::OnCalculateTimeDataChanged, Qt::DirectConnection);

    connect(m_ui->m_lineEditSaveTime, &QLineEdit::textChanged, this,
            &DataCalculatorPage::OnCalculateDiskSizeDataChanged, Qt::DirectConnection);
    connect(m_ui->m_radioBtnDay, &QAbstractButton::toggled, this,
            &DataCalculatorPage::OnCalculateDiskSizeDataChanged, Qt::DirectConnection);
    connect(m_ui->m_radioBtnWeek, &QAbstractButton::toggled, this,
            &DataCalculatorPage::OnCalculateDiskSizeDataChanged, Qt::DirectConnection);
    connect(m_ui->m_radioMonth, &QAbstractButton::toggled, this,
            &DataCalculatorPage::OnCalculateDiskSizeDataChanged, Qt::DirectConnection);
    connect(m_ui->m_spinBoxDailyTime, &QSpinBox::valueChanged, this,
            &DataCalculatorPage::OnCalculateDiskSizeDataChanged, Qt::DirectConnection);

    for (QPushButton* button : {m_ui->calTimeBtn, m_ui->calDiskBtn, m_ui->calBandWithBtn})
        connect(button, &QPushButton::clicked, this, &DataCalculatorPage::onSwitchBtnChanged);

    // Connected after the calculations, so a plan saved on this signal holds their results.
    connect(m_ui->m_tabWidgetSections, &QStackedWidget::currentChanged, this,
            &DataCalculatorPage::signalInputsChanged);
    for (QLineEdit* field :
         std::initializer_list<QLineEdit*>{m_ui->m_lineEditGT, m_ui->m_lineEditSaveTime})
        connect(field, &QLineEdit::textChanged, this, &DataCalculatorPage::signalInputsChanged);
    // Only TB, Day and Week report here: as long as the radio buttons are exclusive, checking GB
    // or Month unchecks one of these, and its toggled(false) still reports the change.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             m_ui->m_radioBtnTB, m_ui->m_radioBtnDay, m_ui->m_radioBtnWeek})
        connect(button, &QAbstractButton::toggled, this, &DataCalculatorPage::signalInputsChanged);
    for (QSpinBox* spinBox :
         std::initializer_list<QSpinBox*>{m_ui->m_spinBoxTime, m_ui->m_spinBoxDailyTime})
        connect(spinBox, &QSpinBox::valueChanged, this, &DataCalculatorPage::signalInputsChanged);
}

void DataCalculatorPage::initValidators()
{
    // Each field gets a validator built with its range, 0 to 50000 for the disk size and 0 to 365
    // for the period; only the disk size also gets a length cap of five characters.
    m_ui->m_lineEditGT->setValidator(new CustomizedIntValidator(0, kMaxDiskSize, this));
    m_ui->m_lineEditSaveTime->setValidator(new CustomizedIntValidator(0, kMaxSavePeriod, this));
    m_ui->m_lineEditGT->setMaxLength(kDiskSizeDigits);
}

void DataCalculatorPage::selectModeButton(QPushButton* selected)
{
    // Exactly one button gets the selected style when selected is one of the three; any other
    // pointer leaves all three unselected.
    for (QPushButton* button : {m_ui->calTimeBtn, m_ui->calDiskBtn, m_ui->calBandWithBtn})
        button->setStyleSheet(
            QLatin1String(button == selected ? kSelectedStyle : kUnselectedStyle));
}

int DataCalculatorPage::timeModeHours() const
{
    // Parses the displayed text rather than value(); text that is no plain integer, such as one
    // with a prefix or suffix, gives 0.
    return m_ui->m_spinBoxTime->text().toInt();
}

int DataCalculatorPage::diskModeHours() const
{
    return m_ui->m_spinBoxDailyTime->text().toInt();
}

CalculatorResults::TimeInputs DataCalculatorPage::timeInputs() const
{
    // Same order as TimeInputs' fields diskText, inTB, hoursPerDay, which setInputs reads back; GB
    // is simply "not TB".
    return {m_ui->m_lineEditGT->text(), m_ui->m_radioBtnTB->isChecked(), timeModeHours()};
}

CalculatorResults::DiskInputs DataCalculatorPage::diskInputs() const
{
    CalculatorResults::DiskInputs inputs;
    // An empty field gives a period of 0.
    inputs.period = m_ui->m_lineEditSaveTime->text().toInt();
    inputs.hoursPerDay = diskModeHours();
    // Month is never set here: when neither Day nor Week is checked, the unit keeps DiskInputs'
    // own default.
    if (m_ui->m_radioBtnDay->isChecked())
        inputs.unit = CalculatorResults::PeriodUnit::Day;
    else if (m_ui->m_radioBtnWeek->isChecked())
        inputs.unit = CalculatorResults::PeriodUnit::Week;
    return inputs;
}

CalculatorResults::RecordingTime DataCalculatorPage::refreshTimeResult()
{
    // Takes m_result along, so the stored results follow each calculation; the returned texts are
    // what the time page shows.
    return CalculatorResults::timeMode(m_totalBitrate, timeInputs(), m_result);
}

CalculatorResults::DiskSpace DataCalculatorPage::refreshDiskResult()
{
    return CalculatorResults::diskMode(m_totalBitrate, diskInputs(), m_result);
}

void DataCalculatorPage::setResults()
{
    // Both modes are calculated whatever page shows, so m_result, and a report made from it, holds
    // time and disk figures alike; the returned texts are dropped.
    refreshTimeResult();
    qCDebug(lcCalc, "setResults() MId");
    refreshDiskResult();
    qCDebug(lcCalc, "setResults() End");
}

void DataCalculatorPage::getCalResults(Result& result) const
{
    // A copy of the last calculated results; nothing is recalculated here.
    result = m_result;
}

CalculatorInputs DataCalculatorPage::inputs() const
{
    CalculatorInputs inputs;
    // The page index becomes the mode: the disk page, index 1, is stored as CalculatorMode(1), and
    // showPage turns it back.
    inputs.mode = CalculatorMode(m_ui->m_tabWidgetSections->currentIndex());
    inputs.time = timeInputs();
    inputs.disk = diskInputs();
    return inputs;
}

void DataCalculatorPage::setInputs(const CalculatorInputs& inputs)
{
    // Each input runs its calculation as a typed one would; the mode's page comes last.
    m_ui->m_lineEditGT->setText(inputs.time.diskText);
    (inputs.time.inTB ? m_ui->m_radioBtnTB : m_ui->m_radioBtnGB)->setChecked(true);
    // Also moves the slider through the linked signals; an unchanged value emits nothing and so
    // calculates nothing.
    m_ui->m_spinBoxTime->setValue(inputs.time.hoursPerDay);
    m_ui->m_lineEditSaveTime->setText(QString::number(inputs.disk.period));
    switch (inputs.disk.unit) {
    case CalculatorResults::PeriodUnit::Day:
        m_ui->m_radioBtnDay->setChecked(true);
        break;
    case CalculatorResults::PeriodUnit::Week:
        m_ui->m_radioBtnWeek->setChecked(true);
        break;
    case CalculatorResults::PeriodUnit::Month:
        m_ui->m_radioMonth->setChecked(true);
        break;
    }
    m_ui->m_spinBoxDailyTime->setValue(inputs.disk.hoursPerDay);
    // If that page is already showing, currentChanged does not fire and only the button styles are
    // set; the inputs above have already calculated.
    showPage(int(inputs.mode));
}

void DataCalculatorPage::OnDeviceChanged(double dTotalBitrate)
{
    // Kept for every later calculation, including those that input changes start.
    m_totalBitrate = dTotalBitrate;
    const int page = m_ui->m_tabWidgetSections->currentIndex();
    // A zero total shows zeros on the visible page only; the bandwidth page gets nothing here, and
    // the early return leaves setResults out.
    if (CalculatorResults::isZeroBitrate(dTotalBitrate)) {
        // Nothing is recorded: zeros, without touching the inputs' styles and tips.
        if (page == kDiskPage)
            emit setDiskSize(QStringLiteral("0"), CalculatorResults::sizeUnit(false));
        else if (page == kTimePage)
            emit setTime(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
        // m_result still gets zeros for both modes from the present inputs, so a report shows
        // zeros and not the figures of the old total.
        CalculatorResults::zeroResults(timeInputs(), diskInputs(), m_result);
        return;
    }
    // The visible page shows its new figures; setResults then recalculates both modes into
    // m_result, so the visible one runs twice.
    if (page == kDiskPage)
        OnCalculateDiskSizeDataChanged();
    else if (page == kTimePage)
        OnCalculateTimeDataChanged();
    qCDebug(lcCalc, "setResults()");
    setResults();
}

void DataCalculatorPage::onDeviceChangedToBandWidth(QString& channelCount, QString& IPCCount,
                                                    QString& DVRCount, QString& bandWidth,
                                                    QString& unit)
{
    // The counts go into m_result as given and the bandwidth with its unit joined by withUnit; the
    // page widget shows them, then setResults refreshes the time and disk figures.
    m_result.strChannelCount = channelCount;
    m_result.strIPCCount = IPCCount;
    m_result.strDVRCount = DVRCount;
    m_result.strBandWidth = CalculatorResults::withUnit(bandWidth, unit);
    m_ui->widget->onSetAllCount(channelCount, IPCCount, DVRCount, bandWidth, unit);
    setResults();
}

void DataCalculatorPage::onSwitchBtnChanged()
{
    // Any sender other than the time and disk buttons, a null one from a direct call included,
    // selects the bandwidth page.
    if (sender() == m_ui->calTimeBtn)
        showPage(kTimePage);
    else if (sender() == m_ui->calDiskBtn)
        showPage(kDiskPage);
    else
        showPage(kBandWidthPage);
}

void DataCalculatorPage::showPage(int page)
{
    // Changing the page runs the new page's calculation through currentChanged.
    m_ui->m_tabWidgetSections->setCurrentIndex(page);
    // Any page other than time or disk marks the bandwidth button.
    if (page == kTimePage)
        selectModeButton(m_ui->calTimeBtn);
    else if (page == kDiskPage)
        selectModeButton(m_ui->calDiskBtn);
    else
        selectModeButton(m_ui->calBandWithBtn);
}

void DataCalculatorPage::OnCalculateTypeSelectedChanged(int index)
{
    // The bandwidth page has no calculation here; its figures come through
    // onDeviceChangedToBandWidth.
    if (index == kTimePage)
        OnCalculateTimeDataChanged();
    else if (index == kDiskPage)
        OnCalculateDiskSizeDataChanged();
}

void DataCalculatorPage::OnSwitchBarChanged(bool state)
{
    // true shows the time page and false the disk page; the button style follows from the
    // calculation that the change runs.
    m_ui->m_tabWidgetSections->setCurrentIndex(state ? kTimePage : kDiskPage);
}

void DataCalculatorPage::OnCalculateTimeDataChanged()
{
    if (m_ui->m_tabWidgetSections->currentIndex() != kTimePage) {
        // The page change runs this calculation through currentChanged; once is enough.
        m_ui->m_tabWidgetSections->setCurrentIndex(kTimePage);
        return;
    }
    selectModeButton(m_ui->calTimeBtn);
    m_ui->m_lineEditGT->setToolTip(m_ui->m_lineEditGT->text());
    m_ui->m_spinBoxTime->setToolTip(m_ui->m_spinBoxTime->text());
    const CalculatorResults::RecordingTime time = refreshTimeResult();
    // The three texts go out in the order day, week, month.
    emit setTime(time.day, time.week, time.month);
}

void DataCalculatorPage::OnCalculateDiskSizeDataChanged()
{
    // Unlike the time calculation this does not change the page: it recalculates and marks the
    // disk button whichever page shows, the time page included.
    m_ui->m_lineEditSaveTime->setToolTip(m_ui->m_lineEditSaveTime->text());
    m_ui->m_spinBoxDailyTime->setToolTip(m_ui->m_spinBoxDailyTime->text());
    selectModeButton(m_ui->calDiskBtn);
    const CalculatorResults::DiskSpace space = refreshDiskResult();
    // The unit text follows from whether the size is in TB, as in the zero case of
    // OnDeviceChanged, which passes false.
    emit setDiskSize(space.size, CalculatorResults::sizeUnit(space.inTB));
}
