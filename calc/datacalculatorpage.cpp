#include "calc/datacalculatorpage.h"

#include "app/customizedintvalidator.h"
#include "catalogue/storagecalculator.h"
#include "logcategories.h"

#include "ui_datacalculatorpage.h"

#include <QDebug>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace
{

const int kTimePage = 0;
const int kDiskPage = 1;
const int kBandWidthPage = 2;

const int kMaxDiskSize = 50000;
const int kDiskSizeDigits = 5;
const int kMaxSavePeriod = 365;

// Beyond these the display's digits run out and the figures go to exponent form.
const qint64 kMaxShownDays = 999999;
const qint64 kMaxShownWeeks = 99999;
const int kMaxGigabytesShown = 1000;

const char* const kSelectedStyle = "border-bottom: 2px solid red; color:#666666;";
const char* const kUnselectedStyle = "border-bottom: 1px solid #DADADA; color:#BABABA;";

bool isZeroBitrate(double kbps)
{
    return kbps > -0.000001 && kbps < 0.000001;
}

// Truncates toward zero. What a 64-bit integer cannot hold, not-a-number included, becomes its
// lowest value, which the callers read as "no result".
qint64 toInt64(double value)
{
    const double limit = 9223372036854775808.0; // 2^63
    if (!(value > -limit && value < limit))
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

QString exponentText(double value)
{
    return QString::number(value, 'e', 0);
}

} // namespace

DataCalculatorPage::DataCalculatorPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DataCalculatorPage>())
{
    m_ui->setupUi(this);
    m_storageCalculator = std::make_unique<StorageCalculator>();
    setFixedWidth(300);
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
}

void DataCalculatorPage::initValidators()
{
    m_ui->m_lineEditGT->setValidator(new CustomizedIntValidator(0, kMaxDiskSize, this));
    m_ui->m_lineEditSaveTime->setValidator(new CustomizedIntValidator(0, kMaxSavePeriod, this));
    m_ui->m_lineEditGT->setMaxLength(kDiskSizeDigits);
}

void DataCalculatorPage::selectModeButton(QPushButton* selected)
{
    for (QPushButton* button : {m_ui->calTimeBtn, m_ui->calDiskBtn, m_ui->calBandWithBtn})
        button->setStyleSheet(
            QLatin1String(button == selected ? kSelectedStyle : kUnselectedStyle));
}

int DataCalculatorPage::timeModeHours() const
{
    return m_ui->m_spinBoxTime->text().toInt();
}

int DataCalculatorPage::diskModeHours() const
{
    return m_ui->m_spinBoxDailyTime->text().toInt();
}

DataCalculatorPage::RecordingTime DataCalculatorPage::recordingTime(double kbps, double diskGB,
                                                                    int hoursPerDay)
{
    RecordingTime time;
    if (isZeroBitrate(kbps) || hoursPerDay == 0)
        return time;
    const double days = StorageCalculator::hoursForDiskSpace(kbps, diskGB) / hoursPerDay;
    const qint64 wholeDays = toInt64(days);
    const qint64 weeks = toInt64(days / 7);
    const qint64 months = toInt64(days / 30);
    if (wholeDays < 0)
        return time;
    time.zero = false;
    if (wholeDays > kMaxShownDays || weeks > kMaxShownWeeks) {
        time.day = exponentText(double(wholeDays));
        time.week = exponentText(double(weeks));
        time.month = exponentText(double(months));
    } else {
        time.day = QString::number(wholeDays);
        time.week = QString::number(weeks);
        time.month = QString::number(months);
    }
    return time;
}

DataCalculatorPage::DiskSpace DataCalculatorPage::requiredDiskSpace(double kbps, int hours)
{
    const double gigabytes = std::ceil(StorageCalculator::diskSpaceForHours(kbps, hours));
    if (!(gigabytes >= 0))
        return {QStringLiteral("0"), false};
    if (gigabytes <= kMaxGigabytesShown)
        return {QString::number(qint64(gigabytes)), false};
    // Whole TB rounded up from the whole GB, so 1001 GB needs 2 TB.
    const qint64 wholeGigabytes = toInt64(gigabytes);
    if (wholeGigabytes > 0) {
        const qint64 terabytes = wholeGigabytes / 1000 + (wholeGigabytes % 1000 != 0 ? 1 : 0);
        return {QString::number(terabytes), true};
    }
    const double terabytes = std::ceil(gigabytes / 1000);
    const qint64 wholeTerabytes = toInt64(terabytes);
    return {wholeTerabytes > 0 ? QString::number(wholeTerabytes) : exponentText(terabytes), true};
}

double DataCalculatorPage::refreshDiskSpace()
{
    const QString diskText = m_ui->m_lineEditGT->text();
    if (m_ui->m_radioBtnTB->isChecked()) {
        m_result.strDiskSpace = diskText + QLatin1String("TB");
        return diskText.toDouble() * 1000;
    }
    m_result.strDiskSpace = diskText + QLatin1String("GB");
    return diskText.toDouble();
}

void DataCalculatorPage::storeRecordingTime(const RecordingTime& time)
{
    if (time.zero) {
        m_result.strTimeByDay = QLatin1String("0 ") + tr("Day(s)");
        m_result.strTimeByWeek = QLatin1String("0 ") + tr("Week(s)");
        m_result.strTimeByMonth = QLatin1String("0 ") + tr("Month(s)");
    } else {
        m_result.strTimeByDay = time.day + tr(" Day(s)");
        m_result.strTimeByWeek = time.week + tr(" Week(s)");
        m_result.strTimeByMonth = time.month + tr(" Month(s)");
    }
}

DataCalculatorPage::RecordingTime DataCalculatorPage::refreshTimeResult()
{
    const double diskGB = refreshDiskSpace();
    const int hoursPerDay = timeModeHours();
    m_result.iDiskRecordHours = hoursPerDay;
    const RecordingTime time = recordingTime(m_totalBitrate, diskGB, hoursPerDay);
    storeRecordingTime(time);
    return time;
}

int DataCalculatorPage::refreshSavePeriod()
{
    const int period = m_ui->m_lineEditSaveTime->text().toInt();
    const int hoursPerDay = diskModeHours();
    int daysPerPeriod = 30;
    QString periodUnit = tr("Months(s)");
    if (m_ui->m_radioBtnDay->isChecked()) {
        daysPerPeriod = 1;
        periodUnit = tr("Day(s)");
    } else if (m_ui->m_radioBtnWeek->isChecked()) {
        daysPerPeriod = 7;
        periodUnit = tr("Week(s)");
    }
    m_result.strSaveTime = QString::number(period) + periodUnit;
    m_result.iSaveRecordHours = hoursPerDay;
    return period * daysPerPeriod * hoursPerDay;
}

DataCalculatorPage::DiskSpace DataCalculatorPage::refreshDiskResult()
{
    const DiskSpace space = requiredDiskSpace(m_totalBitrate, refreshSavePeriod());
    m_result.strRequiredDiskSpace = space.size + (space.inTB ? tr(" TB") : tr(" GB"));
    return space;
}

void DataCalculatorPage::setZeroResults()
{
    refreshSavePeriod();
    m_result.strRequiredDiskSpace = QLatin1String("0") + tr(" GB");
    m_result.iDiskRecordHours = timeModeHours();
    storeRecordingTime(RecordingTime());
}

void DataCalculatorPage::setResults()
{
    refreshTimeResult();
    qCDebug(lcCalc, "setResults() MId");
    refreshDiskResult();
    qCDebug(lcCalc, "setResults() End");
}

void DataCalculatorPage::getCalResults(Result& result) const
{
    result = m_result;
}

void DataCalculatorPage::OnDeviceChanged(double dTotalBitrate)
{
    m_totalBitrate = dTotalBitrate;
    const int page = m_ui->m_tabWidgetSections->currentIndex();
    if (isZeroBitrate(dTotalBitrate)) {
        // Nothing is recorded: zeros, without touching the inputs' styles and tips.
        if (page == kDiskPage)
            emit setDiskSize(QStringLiteral("0"), tr("GB"));
        else if (page == kTimePage)
            emit setTime(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
        setZeroResults();
        return;
    }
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
    m_result.strChannelCount = channelCount;
    m_result.strIPCCount = IPCCount;
    m_result.strDVRCount = DVRCount;
    m_result.strBandWidth = bandWidth + unit;
    m_ui->widget->onSetAllCount(channelCount, IPCCount, DVRCount, bandWidth, unit);
    setResults();
}

void DataCalculatorPage::onSwitchBtnChanged()
{
    // Changing the page runs the new page's calculation through currentChanged.
    if (sender() == m_ui->calTimeBtn) {
        m_ui->m_tabWidgetSections->setCurrentIndex(kTimePage);
        selectModeButton(m_ui->calTimeBtn);
    } else if (sender() == m_ui->calDiskBtn) {
        m_ui->m_tabWidgetSections->setCurrentIndex(kDiskPage);
        selectModeButton(m_ui->calDiskBtn);
    } else {
        m_ui->m_tabWidgetSections->setCurrentIndex(kBandWidthPage);
        selectModeButton(m_ui->calBandWithBtn);
    }
}

void DataCalculatorPage::OnCalculateTypeSelectedChanged(int index)
{
    if (index == kTimePage)
        OnCalculateTimeDataChanged();
    else if (index == kDiskPage)
        OnCalculateDiskSizeDataChanged();
}

void DataCalculatorPage::OnSwitchBarChanged(bool state)
{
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
    const RecordingTime time = refreshTimeResult();
    emit setTime(time.day, time.week, time.month);
}

void DataCalculatorPage::OnCalculateDiskSizeDataChanged()
{
    m_ui->m_lineEditSaveTime->setToolTip(m_ui->m_lineEditSaveTime->text());
    m_ui->m_spinBoxDailyTime->setToolTip(m_ui->m_spinBoxDailyTime->text());
    selectModeButton(m_ui->calDiskBtn);
    const DiskSpace space = refreshDiskResult();
    emit setDiskSize(space.size, space.inTB ? tr("TB") : tr("GB"));
}
