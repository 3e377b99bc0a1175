/*
 * Lets the user type one measurement value on the page of its kind and hands it back through the
 * getters after the dialog is accepted. The constructor sets up the validators, then SetParamType
 * selects the page and fills in the value in force, remembering both the text shown and the exact
 * value behind it. An OK button reads the text, checks the range, swaps in the exact value if the
 * text is untouched, and accepts. Refusals from the buttons and cues from the validators share one
 * timer that hides the range hint again.
 */
#include "QMeasureParamEditDialog.h"

#include "ui_QMeasureParamEditDialog.h"

#include "MeasureParamLimits.h"
#include "MeasureParamText.h"
#include "QCustomDoubleValidator.h"
#include "QCustomIntValidator.h"

#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

#include <type_traits>

using namespace PublicDefsData;

namespace {

enum EditPage { PageEmissivity = 0, PageAtmosphericTemp = 1, PageDistance = 2 };

constexpr int kEmissivityDecimals = 2;
constexpr int kDistanceDecimals = 1;

} // namespace

QMeasureParamEditDialog::QMeasureParamEditDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::QMeasureParamEditDialog)
{
    ui->setupUi(this);
    // XOR toggles the bit. It removes the frame here because a new QDialog does not have the flag
    // set; applied twice it would bring the frame back.
    setWindowFlags(windowFlags() ^ Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    SelectPage(PageEmissivity);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QMeasureParamEditDialog::slot_timerTimeout);
    PrepareValidators();
    ui->labelEmissivityErrorInfo->hide();
    ui->labelAtmosphericTempErrorInfo->hide();
    ui->labelDistanceErrorInfo->hide();
}

QMeasureParamEditDialog::~QMeasureParamEditDialog()
{
    delete m_pTimer;
    delete ui;
}

void QMeasureParamEditDialog::PrepareValidators()
{
    // The two validator classes have signals of the same names but no common type that declares
    // them here, so the lambda is generic and takes the class from the pointer passed in.
    auto connectValidator = [this](auto* pValidator) {
        connect(pValidator, &std::remove_pointer_t<decltype(pValidator)>::signal_cueChanged, this,
                &QMeasureParamEditDialog::slot_cueChanged);
        connect(pValidator, &std::remove_pointer_t<decltype(pValidator)>::signal_changeValue, this,
                &QMeasureParamEditDialog::slot_changeValue);
    };

    auto* pEmissivity = new QCustomDoubleValidator(MeasureParamLimits::kMinEmissivityEntry,
                                                   MeasureParamLimits::kMaxEmissivityEntry, kEmissivityDecimals,
                                                   ui->lineEditEmissivity);
    pEmissivity->SetParam(MeasureEmissivity, false);
    pEmissivity->setNotation(QDoubleValidator::StandardNotation);
    connectValidator(pEmissivity);
    ui->lineEditEmissivity->setValidator(pEmissivity);
    ui->lineEditEmissivity->setPlaceholderText(tr("请输入0.01～1的区间"));

    auto* pDistance = new QCustomDoubleValidator(MeasureParamLimits::kMinDistanceEntry,
                                                 MeasureParamLimits::kMaxDistanceEntry, kDistanceDecimals,
                                                 ui->lineEditDistance);
    pDistance->SetParam(MeasureDistance, false);
    pDistance->setNotation(QDoubleValidator::StandardNotation);
    connectValidator(pDistance);
    ui->lineEditDistance->setValidator(pDistance);
    ui->lineEditDistance->setPlaceholderText(tr("请输入0.3m~5m的区间"));

    // The ambient limits are taken once, in the unit in force at construction. The hint, the
    // validator and the check on OK all use these two whole numbers, so they agree with each
    // other.
    const MeasureParamText::AmbientLimits limits = MeasureParamText::AmbientLimitsInUnit(g_nTemperatureUnitId);
    m_nAtmosphericMin = limits.nMin;
    m_nAtmosphericMax = limits.nMax;
    const QString sUnit = TemperatureUnitText(g_nTemperatureUnitId);
    const QString sHint = tr("请输入%1%2～%3%4的区间").arg(m_nAtmosphericMin).arg(sUnit).arg(m_nAtmosphericMax).arg(sUnit);
    ui->lineEditAtmosphericTemp->setPlaceholderText(sHint);
    ui->labelAtmosphericTempErrorInfo->setText(sHint);
    auto* pAtmosphericTemp = new QCustomIntValidator(m_nAtmosphericMin, m_nAtmosphericMax, this);
    pAtmosphericTemp->SetParam(MeasureAtmosphericTemp, limits.bAllowNegative);
    connectValidator(pAtmosphericTemp);
    ui->lineEditAtmosphericTemp->setValidator(pAtmosphericTemp);
}

// Has to run before the dialog is executed: it stores the kind whose hint the timer hides, and the
// text and value that EnteredValue compares with.
void QMeasureParamEditDialog::SetParamType(MeasureMenuItemType eType)
{
    m_eType = eType;
    switch (eType) {
    case MeasureEmissivity:
        SelectPage(PageEmissivity);
        ShowStored(eType, MeasureParamText::EmissivitySetting(g_fEmissivityByCustom), g_fEmissivityByCustom,
                   MeasureParamLimits::IsEmissivity(g_fEmissivityByCustom));
        break;
    case MeasureAtmosphericTemp:
        SelectPage(PageAtmosphericTemp);
        ShowStored(eType,
                   QString::number(MeasureParamText::AmbientWholeInUnit(g_fAtmosphericTemp, g_nTemperatureUnitId)),
                   g_fAtmosphericTemp, MeasureParamLimits::IsAtmosphericTemp(g_fAtmosphericTemp));
        break;
    case MeasureDistance:
        SelectPage(PageDistance);
        ShowStored(eType, MeasureParamText::DistanceText(g_fDistance), g_fDistance,
                   MeasureParamLimits::IsDistance(g_fDistance));
        break;
    default:
        break;
    }
}

void QMeasureParamEditDialog::ShowStored(MeasureMenuItemType eType, const QString& sShown, float fStored,
                                         bool bInRange)
{
    QLineEdit* pLineEdit = LineEditOf(eType);
    // The field's length bounds what is typed; the value in force shows whole (a camera may report 1.25 m).
    pLineEdit->setMaxLength(std::max(pLineEdit->maxLength(), int(sShown.length())));
    {
        // A value in range is not refused for decimals that cannot be typed; one out of range cues its hint.
        const QSignalBlocker blocker(bInRange ? const_cast<QValidator*>(pLineEdit->validator()) : nullptr);
        // QSignalBlocker accepts a null pointer and then blocks nothing, so the validator's
        // signals get through for a value out of range.
        pLineEdit->setText(sShown);
    }
    // Read back from the field rather than copied from sShown, because EnteredValue compares with
    // what the field holds.
    m_sShownEntry = pLineEdit->text();
    m_fStoredValue = fStored;
}

// Only the text is compared, so an entry that was changed and then typed back to the same digits
// counts as untouched too.
float QMeasureParamEditDialog::EnteredValue(MeasureMenuItemType eType, float fEntry) const
{
    return LineEditOf(eType)->text().trimmed() == m_sShownEntry ? m_fStoredValue : fEntry;
}

void QMeasureParamEditDialog::SelectPage(int nPage)
{
    ui->stackedWidgetMeasureParamEdit->setCurrentIndex(nPage);
    // Return in the entry confirms it, as the page's OK button does.
    QPushButton* const yesButtons[] = {ui->btnYesEmissivity, ui->btnYesAtmosphericTemp, ui->btnYesDistance};
    // The page number indexes the array, so its order must stay that of EditPage.
    yesButtons[nPage]->setDefault(true);
}

// Null for a kind without an entry field. The two validator slots test for that; the other callers
// pass one of the three kinds.
QLineEdit* QMeasureParamEditDialog::LineEditOf(MeasureMenuItemType eType) const
{
    switch (eType) {
    case MeasureEmissivity:
        return ui->lineEditEmissivity;
    case MeasureAtmosphericTemp:
        return ui->lineEditAtmosphericTemp;
    case MeasureDistance:
        return ui->lineEditDistance;
    default:
        return nullptr;
    }
}

QLabel* QMeasureParamEditDialog::HintOf(MeasureMenuItemType eType) const
{
    switch (eType) {
    case MeasureEmissivity:
        return ui->labelEmissivityErrorInfo;
    case MeasureAtmosphericTemp:
        return ui->labelAtmosphericTempErrorInfo;
    case MeasureDistance:
        return ui->labelDistanceErrorInfo;
    default:
        return nullptr;
    }
}

bool QMeasureParamEditDialog::ReadEntry(MeasureMenuItemType eType, float& fEntry)
{
    // An empty entry, or one still unfinished ("-", "."), is no value, not a zero.
    bool bIsNumber = false;
    // toFloat reads the C locale, so a decimal comma is no number. On failure it yields 0, which
    // makes fEntry meaningful only after a true return.
    fEntry = LineEditOf(eType)->text().trimmed().toFloat(&bIsNumber);
    if (bIsNumber)
        return true;
    Refuse(eType);
    return false;
}

void QMeasureParamEditDialog::on_btnYesEmissivity_clicked()
{
    if (!ReadEntry(MeasureEmissivity, m_fEmissivity))
        return;
    if (!MeasureParamLimits::IsEmissivity(m_fEmissivity)) {
        Refuse(MeasureEmissivity);
        return;
    }
    // The range check has run on the number as typed; an untouched field now gives back the stored
    // value instead of its rounded text.
    m_fEmissivity = EnteredValue(MeasureEmissivity, m_fEmissivity);
    accept();
}

void QMeasureParamEditDialog::on_btnYesAtmosphericTemp_clicked()
{
    float fEntry = 0.0f;
    if (!ReadEntry(MeasureAtmosphericTemp, fEntry))
        return;
    // Still in the unit shown. The member becomes Celsius further down, so the getter is for use
    // after acceptance.
    m_fAtmosphericTemp = fEntry;
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // refused as well. Both limits are allowed values.
    if (!(fEntry >= float(m_nAtmosphericMin) && fEntry <= float(m_nAtmosphericMax))) {
        Refuse(MeasureAtmosphericTemp);
        return;
    }
    m_fAtmosphericTemp = EnteredValue(MeasureAtmosphericTemp,
                                      MeasureParamText::AmbientEntryToCelsius(fEntry, g_nTemperatureUnitId));
    accept();
}

void QMeasureParamEditDialog::on_btnYesDistance_clicked()
{
    if (!ReadEntry(MeasureDistance, m_fDistance))
        return;
    if (!MeasureParamLimits::IsDistance(m_fDistance)) {
        Refuse(MeasureDistance);
        return;
    }
    m_fDistance = EnteredValue(MeasureDistance, m_fDistance);
    accept();
}

void QMeasureParamEditDialog::on_btnCancelEmissivity_clicked()
{
    reject();
}

void QMeasureParamEditDialog::on_btnCancelAtmosphericTemp_clicked()
{
    reject();
}

void QMeasureParamEditDialog::on_btnCancelDistance_clicked()
{
    reject();
}

void QMeasureParamEditDialog::Refuse(MeasureMenuItemType eType)
{
    RestartHint();
    HintOf(eType)->show();
}

void QMeasureParamEditDialog::RestartHint()
{
    // Restarting gives the latest refusal its full time: one at 0 ms and another at 1500 ms keep
    // the hint up until 3500 ms.
    m_pTimer->stop();
    m_pTimer->start(kHintMs);
}

void QMeasureParamEditDialog::slot_timerTimeout()
{
    // The timer is not single-shot and would fire again every two seconds without this stop.
    m_pTimer->stop();
    if (QLabel* pHint = HintOf(m_eType))
        pHint->hide();
}

void QMeasureParamEditDialog::slot_cueChanged(MeasureMenuItemType eType)
{
    RestartHint();
    if (QLabel* pHint = HintOf(eType))
        pHint->show();
}

void QMeasureParamEditDialog::slot_changeValue(MeasureMenuItemType eType, QString sInput)
{
    if (QLineEdit* pLineEdit = LineEditOf(eType))
        pLineEdit->setText(sInput);
}
