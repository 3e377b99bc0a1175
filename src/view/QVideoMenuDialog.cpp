/*
 * Builds a small floating toolbar whose buttons turn clicks into signals; the work itself is done
 * by whoever is connected. Every click slot first tries one shared lock and holds it through a
 * short nested event loop, so a second click on the bar in that time is not carried out. Recording
 * state, range and photo mode are kept in members from which texts and icons are redrawn, after a
 * language change too. Whatever shows, hides or resizes a panel must end in UpdateMask, since the
 * window is clipped to its panels.
 */
#include "QVideoMenuDialog.h"

#include "MeasuringRange.h"
#include "OwnedWindow.h"
#include "ScreenChangeWatch.h"

#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kDebounceMs = 100;
// The window is no larger than what it draws (a compositor shades a window's whole rectangle): the button panel, and
// while recording the record time box above it.
constexpr int kMenuHeight = 48;
constexpr int kRecordTimeHeight = 44;
constexpr int kRecordTimeGap = 4;
// With its width of 81 this centres the box at 71.5, about over the middle of the record button:
// margin 4, photo button 40, spacing 8 and half a button 20 make 72.
constexpr int kRecordTimeLeft = 31;
constexpr int kRecordTimeWidth = 81;
// Five buttons need 5 * 40 + 4 * 8 spacing + 2 * 4 margin = 240, four need 192, so both widths
// leave 8 to spare. They differ by 48, one button and its spacing; a change to button size or
// spacing has to be carried into both.
constexpr int kWidthWithPhotoMode = 248;
constexpr int kWidthWithoutPhotoMode = 200;

const char* const kIconRecord = ":/icon/image/icon/record.png";
const char* const kIconRecording = ":/icon/image/icon/recording.png";

// Indexed by photo mode type, so the order matters, and SetupUi reads kPhotoModeCount entries from
// it.
const char* const kPhotoModeIcons[] = {
    ":/icon/image/icon/Fusion/fusion_LPY.png",
    ":/icon/image/icon/Fusion/fusion_MEAN.png",
    ":/icon/image/icon/Fusion/fusion_IR.png",
    ":/icon/image/icon/Fusion/fusion_VL.png",
};

const char* const kPanelStyle = "background: #262626;\nborder-radius: 8px 8px 8px 8px;\nborder: 1px solid #3F3F3F;";
// Disabled looks the same as hovered, so a button stays highlighted while its click is being
// handled.
const char* const kButtonStyle =
    "QPushButton { background: transparent; border-radius: 8px; border: none; outline: none; }"
    "QPushButton:hover, QPushButton:pressed, QPushButton:disabled { background: #3F3F3F; }"
    "QToolTip { font-family: MiSans, MiSans; font-size: 14px; font-weight: 400; color: #FFFFFF;"
    " line-height: 16px; background: #262626; }";
const char* const kRangeButtonStyle =
    "QPushButton { font-family: MiSans, MiSans; font-size: 10px; font-weight: 500; color: #FFFFFF;"
    " line-height: 10px; }";

// Unit 1 gives kelvin, 2 Fahrenheit, and any other id leaves Celsius: 150 becomes 423.15 or 302.
float ToUnit(float fCelsius, int nTempUnitId)
{
    if (nTempUnitId == 1)
        return fCelsius + 273.15f;
    if (nTempUnitId == 2)
        return fCelsius * 1.8f + 32.0f;
    return fCelsius;
}

QString TwoDigits(int nValue)
{
    return nValue < 10 ? QString("0%1").arg(nValue) : QString("%1").arg(nValue);
}

QPushButton* MakeButton(QWidget* parent, const char* sObjectName, const char* sIcon)
{
    auto* pButton = new QPushButton(parent);
    pButton->setObjectName(sObjectName);
    pButton->setFixedSize(40, 40);
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setStyleSheet(kButtonStyle);
    if (sIcon) {
        pButton->setIcon(QIcon(sIcon));
        pButton->setIconSize(QSize(24, 24));
    }
    return pButton;
}

} // namespace

QVideoMenuDialog::QVideoMenuDialog(QWidget* parent)
    : QDialog(parent)
{
    // Must come first: everything below uses the widgets it creates. It also leaves placeholder
    // texts on the time label and the range button, which the last steps before the connections
    // replace with the real state.
    SetupUi();
    // Stays above the live page's window, and a click on the page raises that window under it, not over it.
    OwnedWindow::MakePanel(this);
    setAttribute(Qt::WA_TranslucentBackground);
    new ScreenChangeWatch(this, [this] { UpdateMask(); });
    m_pWidgetRecordTime->hide();
    m_pBtnPhotoMode->hide();
    ApplyWidths(false);
    SetToolTips();
    m_pLabelRecordTime->setText(m_sRecordTime);
    UpdateRangeText(g_nTemperatureUnitId);

    connect(m_pBtnTakePhoto, &QPushButton::clicked, this, &QVideoMenuDialog::slot_btnTakePhoto_clicked);
    connect(m_pBtnRecord, &QPushButton::clicked, this, &QVideoMenuDialog::slot_btnRecord_clicked);
    connect(m_pBtnOpenShutter, &QPushButton::clicked, this, &QVideoMenuDialog::slot_btnOpenShutter_clicked);
    connect(m_pBtnSwitchRange, &QPushButton::clicked, this, &QVideoMenuDialog::slot_btnSwitchRange_clicked);
    connect(m_pBtnPhotoMode, &QPushButton::clicked, this, &QVideoMenuDialog::slot_btnPhotoMode_clicked);
}

void QVideoMenuDialog::SetupUi()
{
    setObjectName("QVideoMenuDialog");
    setFixedHeight(kMenuHeight); // the width follows the buttons shown, the height the record time box
    resize(kWidthWithPhotoMode, kMenuHeight);

    m_pWidgetVideoMenu = new QWidget(this);
    m_pWidgetVideoMenu->setObjectName("widgetVideoMenu");
    m_pWidgetVideoMenu->setGeometry(0, 0, kWidthWithPhotoMode, kMenuHeight);
    m_pWidgetVideoMenu->setAttribute(Qt::WA_StyledBackground);
    m_pWidgetVideoMenu->setStyleSheet(QString("#widgetVideoMenu { %1 }").arg(kPanelStyle));
    auto* pLayout = new QHBoxLayout(m_pWidgetVideoMenu);
    pLayout->setSpacing(8);
    pLayout->setContentsMargins(4, 0, 4, 0);

    m_pBtnTakePhoto = MakeButton(m_pWidgetVideoMenu, "btnTakePhoto", ":/icon/image/icon/photo.png");
    m_pBtnRecord = MakeButton(m_pWidgetVideoMenu, "btnRecord", kIconRecord);
    m_pBtnOpenShutter = MakeButton(m_pWidgetVideoMenu, "btnOpenShutter", ":/icon/image/icon/shutter.png");
    m_pBtnSwitchRange = MakeButton(m_pWidgetVideoMenu, "btnSwitchRange", nullptr);
    // setStyleSheet replaces what MakeButton set, so the common style is repeated in front of the
    // range button's font rule.
    m_pBtnSwitchRange->setStyleSheet(QString(kButtonStyle) + kRangeButtonStyle);
    m_pBtnPhotoMode = MakeButton(m_pWidgetVideoMenu, "btnPhotoMode", kPhotoModeIcons[0]);
    m_recordIcon = TwoStateIcon(kIconRecord, kIconRecording);
    // The icon for each mode is built here once; SetPhotoModeIcon only picks from them.
    for (int i = 0; i < kPhotoModeCount; ++i)
        m_photoModeIcons[i] = QIcon(QString::fromUtf8(kPhotoModeIcons[i]));
    for (QPushButton* pButton : {m_pBtnTakePhoto, m_pBtnRecord, m_pBtnOpenShutter, m_pBtnSwitchRange, m_pBtnPhotoMode})
        pLayout->addWidget(pButton);

    m_pWidgetRecordTime = new QWidget(this);
    m_pWidgetRecordTime->setObjectName("widgetRecordTime");
    m_pWidgetRecordTime->setGeometry(kRecordTimeLeft, 0, kRecordTimeWidth, kRecordTimeHeight);
    m_pWidgetRecordTime->setAttribute(Qt::WA_StyledBackground);
    m_pWidgetRecordTime->setStyleSheet(QString("#widgetRecordTime { %1 }").arg(kPanelStyle));
    m_pLabelRecordTime = new QLabel(m_pWidgetRecordTime);
    m_pLabelRecordTime->setObjectName("labelRecordTime");
    m_pLabelRecordTime->setGeometry(8, 10, 69, 24);
    m_pLabelRecordTime->setAlignment(Qt::AlignCenter);
    m_pLabelRecordTime->setStyleSheet("font-family: MiSans, MiSans; font-size: 16px; font-weight: 400;"
                                      " color: #FFFFFF; line-height: 24px; border: none; background: transparent;");
    RetranslateUi();
}

void QVideoMenuDialog::RetranslateUi()
{
    setWindowTitle(tr("QVideoMenuDialog"));
    for (QPushButton* pButton : {m_pBtnTakePhoto, m_pBtnRecord, m_pBtnOpenShutter, m_pBtnPhotoMode})
        pButton->setText(QString());
    m_pBtnSwitchRange->setText(tr("-20-\n150℃"));
    m_pLabelRecordTime->setText(tr("00:00:00"));
}

void QVideoMenuDialog::SetToolTips()
{
    m_pBtnTakePhoto->setToolTip(tr("拍照"));
    m_pBtnRecord->setToolTip(tr("录像"));
    m_pBtnOpenShutter->setToolTip(tr("手动快门"));
    m_pBtnSwitchRange->setToolTip(tr("切换测温档位"));
    m_pBtnPhotoMode->setToolTip(tr("图像模式"));
}

void QVideoMenuDialog::ApplyWidths(bool bWithPhotoMode)
{
    setFixedWidth(bWithPhotoMode ? kWidthWithPhotoMode : kWidthWithoutPhotoMode);
    // The panel is a plain child outside any layout, so it has to be given the new width by hand.
    // The mask is taken from the panel's geometry and therefore comes after it.
    m_pWidgetVideoMenu->setFixedWidth(width());
    UpdateMask();
}

void QVideoMenuDialog::SetRecordTimeShown(bool bShown)
{
    m_pWidgetRecordTime->setVisible(bShown);
    // The box grows the window upwards: the button panel stays where it is on the screen.
    const int nHeight = bShown ? kRecordTimeHeight + kRecordTimeGap + kMenuHeight : kMenuHeight;
    // Read before the height changes. With the top at 500 and height 48 the bottom is 548; showing
    // the box makes the height 96 and moves the top to 452, with the panel 48 down inside the
    // window, at 500 on the screen as before.
    const int nBottom = y() + height();
    setFixedHeight(nHeight);
    m_pWidgetVideoMenu->move(0, nHeight - kMenuHeight);
    if (isVisible())
        move(x(), nBottom - nHeight);
    // A resize event during the steps above may have built the mask from the panel's old place, so
    // it is built again now that everything is in position.
    UpdateMask();
}

void QVideoMenuDialog::UpdateMask()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(m_pWidgetVideoMenu->geometry()), 8, 8);
    // isHidden tells only whether the box itself was hidden. isVisible would also be false while
    // the dialog is not yet shown, and the box would be missing from a mask built then.
    if (!m_pWidgetRecordTime->isHidden())
        path.addRoundedRect(QRectF(m_pWidgetRecordTime->geometry()), 8, 8);
    path.setFillRule(Qt::WindingFill);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void QVideoMenuDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    UpdateMask();
}

int QVideoMenuDialog::GetTempRange() const { return m_nTempRange; }

void QVideoMenuDialog::SetTempRange(int nRange)
{
    m_nTempRange = nRange;
    UpdateRangeText(g_nTemperatureUnitId);
}

QString QVideoMenuDialog::RangeText(int nRange, int nTempUnitId)
{
    const float* pRange = nRange == 1 ? MeasuringRange::kLow : MeasuringRange::kHigh;
    // Truncation goes toward zero, so -20 in kelvin, 253.15, is shown as 253, and -0.4 would be
    // shown as 0.
    const int nLow = static_cast<int>(std::trunc(ToUnit(pRange[0], nTempUnitId)));
    const int nHigh = static_cast<int>(std::trunc(ToUnit(pRange[1], nTempUnitId)));
    return QString("%1-\n%2%3").arg(nLow).arg(nHigh).arg(TemperatureUnitText(nTempUnitId));
}

void QVideoMenuDialog::UpdateRangeText(int nTempUnitId)
{
    m_pBtnSwitchRange->setText(RangeText(m_nTempRange, nTempUnitId));
}

void QVideoMenuDialog::SetPhotoModeVisible(bool bIsVisible, int nPhotoModeType)
{
    if (bIsVisible) {
        m_nPhotoModeType = nPhotoModeType;
        m_pBtnPhotoMode->show();
        ApplyWidths(true);
        SetPhotoModeIcon(nPhotoModeType);
    } else {
        m_pBtnPhotoMode->hide();
        ApplyWidths(false);
    }
}

void QVideoMenuDialog::SetPhotoModeIcon(int nPhotoModeType)
{
    // A type outside the table keeps the icon shown before, though the callers have already stored
    // the new type.
    if (nPhotoModeType >= 0 && nPhotoModeType < kPhotoModeCount)
        m_pBtnPhotoMode->setIcon(m_photoModeIcons[nPhotoModeType]);
}

void QVideoMenuDialog::slot_setPhotoModeType(PublicDefsData::PhotoModeType ePhotoModeType)
{
    m_nPhotoModeType = ePhotoModeType;
    SetPhotoModeIcon(ePhotoModeType);
}

void QVideoMenuDialog::SetRecordEnabled(bool bIsEnabled) { m_pBtnRecord->setEnabled(bIsEnabled); }

void QVideoMenuDialog::ShowRecordTime()
{
    m_sRecordTime = QStringLiteral("00:00:00");
    m_pLabelRecordTime->setText(m_sRecordTime);
    SetRecordTimeShown(true);
}

QString QVideoMenuDialog::RecordTimeText(int nSeconds)
{
    // 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds, "01:02:05". Hours do not wrap:
    // 360000 gives "100:00:00".
    const int nHours = nSeconds / 3600;
    const int nMinutes = (nSeconds % 3600) / 60;
    const int nSecs = nSeconds % 60;
    return QString("%1:%2:%3").arg(TwoDigits(nHours), TwoDigits(nMinutes), TwoDigits(nSecs));
}

void QVideoMenuDialog::SetRecordTime(int nSeconds)
{
    // A time that arrives after the recording ended would otherwise overwrite the label that was
    // reset to zero.
    if (!m_bIsRecording)
        return;
    m_sRecordTime = RecordTimeText(nSeconds);
    m_pLabelRecordTime->setText(m_sRecordTime);
}

// Starting changes only the flag and the icon; the time box appears when ShowRecordTime is called.
// Stopping also hides the box and resets the time.
void QVideoMenuDialog::SetRecordingLook(bool bIsRecording)
{
    m_bIsRecording = bIsRecording;
    m_pBtnRecord->setIcon(m_recordIcon.For(bIsRecording));
    if (!bIsRecording) {
        SetRecordTimeShown(false);
        m_sRecordTime = QStringLiteral("00:00:00");
        m_pLabelRecordTime->setText(m_sRecordTime);
    }
}

// Ends the recording from code instead of a click. It does not take the click lock, so it works
// during a debounce wait as well, and it emits the signal even when nothing was being recorded.
void QVideoMenuDialog::StopRecord()
{
    SetRecordingLook(false);
    m_pBtnRecord->setEnabled(true);
    emit signal_record(false);
}

void QVideoMenuDialog::WaitDebounce()
{
    // The nested loop keeps the window responsive, and it is also why clicks can arrive while a
    // slot is still running. They come in the same thread, so the slots use tryLock; a blocking
    // lock would wait for itself for ever.
    QEventLoop loop;
    QTimer::singleShot(kDebounceMs, &loop, &QEventLoop::quit);
    loop.exec();
}

void QVideoMenuDialog::slot_btnTakePhoto_clicked()
{
    if (!m_mutex.tryLock()) {
        // The photo button is disabled during its own wait, so this reports a photo click made
        // while another button's click is still being handled. The other slots drop such a click
        // silently.
        emit signal_takePhotoByFrequently();
        return;
    }
    m_pBtnTakePhoto->setEnabled(false);
    emit signal_takePhoto();
    WaitDebounce();
    m_pBtnTakePhoto->setEnabled(true);
    m_mutex.unlock();
}

void QVideoMenuDialog::slot_btnRecord_clicked()
{
    if (!m_mutex.tryLock())
        return;
    m_pBtnRecord->setEnabled(false);
    if (!m_bIsRecording) {
        // The state is set before the signal goes out, so a handler that calls StopRecord directly
        // from it has the last word and the button does not go back to the recording look.
        SetRecordingLook(true);
        // Stays disabled: the pane enables it again two seconds into the recording.
        emit signal_record(true);
    } else {
        SetRecordingLook(false);
        emit signal_record(false);
        m_pBtnRecord->setEnabled(true);
    }
    WaitDebounce();
    m_mutex.unlock();
}

void QVideoMenuDialog::slot_btnOpenShutter_clicked()
{
    if (!m_mutex.tryLock())
        return;
    m_pBtnOpenShutter->setEnabled(false);
    emit signal_openShutter();
    WaitDebounce();
    m_pBtnOpenShutter->setEnabled(true);
    m_mutex.unlock();
}

void QVideoMenuDialog::slot_btnSwitchRange_clicked()
{
    if (!m_mutex.tryLock())
        return;
    m_pBtnSwitchRange->setEnabled(false);
    // Toggles between 1 and 0, any other value going to 1. It is stored before the signal, so
    // GetTempRange already returns the new range to a handler; the text is set afterwards from the
    // member and so follows a handler that sets the range back.
    m_nTempRange = m_nTempRange != 1 ? 1 : 0;
    emit signal_switchRange(m_nTempRange);
    UpdateRangeText(g_nTemperatureUnitId);
    WaitDebounce();
    m_pBtnSwitchRange->setEnabled(true);
    m_mutex.unlock();
}

void QVideoMenuDialog::slot_btnPhotoMode_clicked()
{
    if (!m_mutex.tryLock())
        return;
    // Sends the current mode and changes neither it nor the icon; those change through
    // slot_setPhotoModeType or SetPhotoModeVisible.
    emit signal_setPhotoMode(static_cast<PublicDefsData::PhotoModeType>(m_nPhotoModeType));
    WaitDebounce();
    m_mutex.unlock();
}

void QVideoMenuDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This puts the fixed placeholder texts back, so the recording time and range must be
        // restored after it, or a language change while recording would show zero until the next
        // time update.
        RetranslateUi();
        SetToolTips();
        m_pLabelRecordTime->setText(m_sRecordTime);
        UpdateRangeText(g_nTemperatureUnitId);
    }
    QDialog::changeEvent(event);
}
