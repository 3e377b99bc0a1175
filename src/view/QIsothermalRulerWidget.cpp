/*
 * Turns the frame's temperature range and the user's drags into an isotherm band and shows it as
 * two marker windows beside a palette strip. The band's values and positions live in m_band: each
 * input changes the band first, and helpers then copy it to the markers and the strip. Frames
 * arrive through slot_setRulerTempValue, drags through slot_valueChanged, and the resulting band
 * leaves through signal_setTempValueFromRuler. m_bIsIsotherm says whether the band is in force.
 * m_bIsPlaced says whether it has been laid out for the current picture; once cleared, the next
 * frame lays it out again.
 */
#include "QIsothermalRulerWidget.h"

#include "KeptIcons.h"
#include "QRulerItemWidget.h"
#include "QRulerWidget.h"
#include "WindowFollower.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The widths depend on each other: 72 less two side margins of 11 leaves the 50 of a field, and 50
// less 20 on either side leaves the 10 of the strip.
constexpr int kRulerWidth = 72;
constexpr int kFieldWidth = 50;
constexpr int kFieldHeight = 24;
constexpr int kLockSize = 24;
constexpr int kStripWidth = 10;
// A marker window is this wide and points at the strip with its vertical middle.
constexpr int kMarkerWidth = 67;
constexpr int kMarkerPointY = 15;

const char* const kIconLockOpen = ":/icon/image/icon/isothermal_ruler_open.png";
const char* const kIconLockClose = ":/icon/image/icon/isothermal_ruler_close.png";

// The selector matches the object name set in SetupUi, which keeps the border off the child
// widgets.
const char* const kRulerStyle = "#widgetRuler {\nbackground: #262626;\nborder-radius: 0px;\n"
                                "border-top: 1px solid #3F3F3F;\nborder-bottom: 1px solid #3F3F3F;\n"
                                "border-left: 1px solid #3F3F3F;\nborder-right: none;\n}";
const char* const kLockStyle = "border: none;\noutline: none;\nbackground: transparent;";
const char* const kFieldStyle = "border-radius: 4px;\nborder: none;\nfont-family: MiSans, MiSans;\n"
                                "font-weight: 400;\nfont-size: 16px;\ncolor: #FFFFFF;\nline-height: 20px;\n"
                                "outline: none;\nbackground: #262626;";
const char* const kStripStyle = "border-radius: 5px;";

// The field is disabled because it only displays: the user cannot type a limit into it.
QLineEdit* MakeField(QWidget* parent, const char* sObjectName)
{
    auto* pField = new QLineEdit(parent);
    pField->setObjectName(sObjectName);
    pField->setFixedSize(kFieldWidth, kFieldHeight);
    pField->setEnabled(false);
    pField->setAlignment(Qt::AlignCenter);
    pField->setStyleSheet(kFieldStyle);
    return pField;
}

// One decimal, rounded: 36.46 becomes "36.5".
QString FieldText(float fValue)
{
    return QString::number(fValue, 'f', 1);
}

} // namespace

QIsothermalRulerWidget::QIsothermalRulerWidget(QWidget* parent)
    : QWidget(parent)
{
    // Queued connections can carry the type only once it is registered.
    qRegisterMetaType<RulerItemWidgetType>("RulerItemWidgetType");
    // Comes first, since the strip height read below needs the strip, and the markers must exist
    // before the follower can call MoveMarkers.
    SetupUi();
    setMaximumWidth(kRulerWidth);

    m_pUpperMarker = new QRulerItemWidget(this, RulerItemUpper);
    m_pLowerMarker = new QRulerItemWidget(this, RulerItemLower);
    for (QRulerItemWidget* pMarker : {m_pUpperMarker, m_pLowerMarker}) {
        pMarker->hide();
        connect(pMarker, &QRulerItemWidget::signal_valueChanged, this, &QIsothermalRulerWidget::slot_valueChanged);
        // Both markers receive every stop signal; its type argument tells which one is meant.
        connect(this, &QIsothermalRulerWidget::signal_stopMove, pMarker, &QRulerItemWidget::slot_stopMove);
    }

    // A provisional height, from before the layout has run; resizeEvent and showEvent replace it.
    m_band.SetStripHeight(m_pRulerBackground->height());
    setAutoFillBackground(true);
    // Beside the ruler wherever the window goes, whoever moves or resizes it.
    new WindowFollower(this, [this] { MoveMarkers(); });
}

QIsothermalRulerWidget::~QIsothermalRulerWidget()
{
    delete m_pUpperMarker;
    delete m_pLowerMarker;
}

void QIsothermalRulerWidget::SetupUi()
{
    setObjectName("QIsothermalRulerWidget");
    setMinimumWidth(kRulerWidth);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);

    m_pWidgetRuler = new QWidget(this);
    m_pWidgetRuler->setObjectName("widgetRuler");
    m_pWidgetRuler->setFixedWidth(kRulerWidth);
    m_pWidgetRuler->setAttribute(Qt::WA_StyledBackground);
    m_pWidgetRuler->setStyleSheet(kRulerStyle);
    pLayout->addWidget(m_pWidgetRuler);

    auto* pRulerLayout = new QVBoxLayout(m_pWidgetRuler);
    pRulerLayout->setSpacing(16);
    pRulerLayout->setContentsMargins(11, 24, 11, 24);

    auto* pWidgetLock = new QWidget(m_pWidgetRuler);
    pWidgetLock->setObjectName("widgetRulerLock");
    pWidgetLock->setFixedSize(kFieldWidth, kLockSize);
    auto* pLockLayout = new QHBoxLayout(pWidgetLock);
    pLockLayout->setSpacing(0);
    pLockLayout->setContentsMargins(13, 0, 31, 0);
    m_pBtnRulerLock = new QPushButton(pWidgetLock);
    m_pBtnRulerLock->setObjectName("btnRulerLock");
    m_pBtnRulerLock->setFixedSize(kLockSize, kLockSize);
    m_pBtnRulerLock->setFocusPolicy(Qt::NoFocus);
    m_pBtnRulerLock->setStyleSheet(kLockStyle);
    m_pBtnRulerLock->setIconSize(QSize(kLockSize, kLockSize));
    pLockLayout->addWidget(m_pBtnRulerLock);
    SetLockIcon(false);
    pRulerLayout->addWidget(pWidgetLock);

    m_pLineEditMax = MakeField(m_pWidgetRuler, "lineEditIsothermalRulerMaxTV");
    pRulerLayout->addWidget(m_pLineEditMax);

    auto* pWidgetPart = new QWidget(m_pWidgetRuler);
    pWidgetPart->setObjectName("widgetRulerPart");
    pWidgetPart->setFixedWidth(kFieldWidth);
    auto* pPartLayout = new QVBoxLayout(pWidgetPart);
    pPartLayout->setSpacing(0);
    pPartLayout->setContentsMargins(20, 0, 20, 0);
    m_pRulerBackground = new QRulerWidget(pWidgetPart);
    m_pRulerBackground->setObjectName("widgetRulerBackground");
    m_pRulerBackground->setFixedWidth(kStripWidth);
    m_pRulerBackground->setStyleSheet(kStripStyle);
    pPartLayout->addWidget(m_pRulerBackground);
    // The stretch gives the strip all the height the other rows leave, so it changes with the
    // window and the band must be told.
    pRulerLayout->addWidget(pWidgetPart, 1);

    m_pLineEditMin = MakeField(m_pWidgetRuler, "lineEditIsothermalRulerMinTV");
    pRulerLayout->addWidget(m_pLineEditMin);

    // Connects on_btnRulerLock_clicked through the object name "btnRulerLock", so it must run
    // after the button is made, and renaming either one breaks the click.
    QMetaObject::connectSlotsByName(this);
}

QRulerItemWidget* QIsothermalRulerWidget::GetMarker(RulerItemWidgetType eType) const
{
    return eType == RulerItemUpper ? m_pUpperMarker : m_pLowerMarker;
}

void QIsothermalRulerWidget::SetColorizeType(int eTypeId)
{
    m_nColorizeType = eTypeId;
    m_pRulerBackground->SetColorizeType(eTypeId);
}

// Without this call eventFilter sees no marker keys. Calling it again is harmless, as Qt keeps a
// filter only once per object.
void QIsothermalRulerWidget::InstallMarkerEventFilter()
{
    m_pUpperMarker->installEventFilter(this);
    m_pLowerMarker->installEventFilter(this);
}

void QIsothermalRulerWidget::SetMarkerVisible(bool bIsVisible, bool bIsReset)
{
    // With the isotherm off, a request to show hides the markers instead, and bIsReset is ignored.
    if (bIsVisible && !m_bIsIsotherm) {
        SetMarkersShown(false);
        return;
    }
    SetMarkersShown(bIsVisible);
    if (!bIsReset)
        return;
    m_band.Reset();
    ShowMarkerValues();
    m_pLineEditMax->setText(FieldText(0.0f));
    m_pLineEditMin->setText(FieldText(0.0f));
    SetColorizeType(0);
    ShowBand();
}

void QIsothermalRulerWidget::SetLockEnabled(bool bIsEnabled)
{
    m_pBtnRulerLock->setEnabled(bIsEnabled);
}

// Puts the markers at the ends in both directions and emits no band signal itself; the button's
// slot does that. Switching off also clears m_bIsPlaced, so the next frame places the band afresh.
bool QIsothermalRulerWidget::SetRulerLock(bool bIsLock)
{
    if (!bIsLock)
        m_bIsPlaced = false;
    m_bIsIsotherm = bIsLock;
    SetLockIcon(bIsLock);
    m_band.PlaceAtEnds();
    ShowMarkerValues();
    MoveMarkers();
    ShowBand();
    SetMarkersShown(bIsLock);
    return true;
}

// Here values flow from the markers to the band, the reverse of ShowMarkerValues, so the markers
// must be reset first.
void QIsothermalRulerWidget::ResetTemperatureUnit()
{
    m_pUpperMarker->ResetTemperatureUnit();
    m_pLowerMarker->ResetTemperatureUnit();
    m_band.SetValues(m_pUpperMarker->GetValue(), m_pLowerMarker->GetValue());
}

void QIsothermalRulerWidget::slot_moveApp(QPoint point)
{
    // The argument is not needed: MoveMarkers asks for the strip's present screen position.
    Q_UNUSED(point);
    MoveMarkers();
}

void QIsothermalRulerWidget::slot_setRulerTempValue(float fMaxTemp, float fMinTemp, int nTempUnitType)
{
    Q_UNUSED(nTempUnitType);
    // A busy ruler drops the frame instead of waiting. The band signal below is emitted with the
    // mutex held, so a directly connected slot that calls back here returns at once instead of
    // deadlocking.
    if (!m_mutex.tryLock())
        return;
    m_band.SetFrameRange(fMaxTemp, fMinTemp);
    // Runs for the first frame after a switch-off, a photo band or a refresh request; later frames
    // only update the range and the two fields.
    if (!m_bIsPlaced) {
        m_bIsPlaced = true;
        if (m_bIsPhotoBandPending) {
            m_bIsPhotoBandPending = false;
            const TemperatureBand band = FitPhotoBand(m_fPhotoUpper, m_fPhotoLower, fMaxTemp, fMinTemp);
            // This turns the isotherm on, so a photo band is always reported by the emit below,
            // while markers put at the ends are reported only if it was on already.
            SetIsothermBand(band.fUpper, band.fLower);
        } else {
            m_band.PlaceAtEnds();
            ShowMarkerValues();
            MoveMarkers();
            ShowBand();
        }
        EmitBandIfIsotherm();
    }
    m_pLineEditMax->setText(FieldText(fMaxTemp));
    m_pLineEditMin->setText(FieldText(fMinTemp));
    m_mutex.unlock();
}

void QIsothermalRulerWidget::slot_valueChanged(RulerItemWidgetType eType, int nValue)
{
    qDebug() << "pos.y():" << nValue;
    if (eType != RulerItemUpper && eType != RulerItemLower)
        return;

    const QPoint corner = m_pRulerBackground->mapToGlobal(QPoint(0, 0));
    // The inverse of MoveMarker: with the strip's top at 200 and the marker's top at 285, the
    // position is 285 - 200 + 15 = 100.
    const RulerBand::DragResult result = m_band.Drag(eType, nValue - corner.y() + kMarkerPointY);
    // A refused drag leaves values, shade and listeners as they were and only stops the marker.
    if (result == RulerBand::DragResult::Refused) {
        emit signal_stopMove(eType);
        return;
    }
    QRulerItemWidget* pMarker = GetMarker(eType);
    pMarker->SetValue(eType == RulerItemUpper ? m_band.UpperValue() : m_band.LowerValue());
    ShowBand();
    // The window has followed the mouse past the end, so it is set back to the position the band
    // accepted.
    if (result == RulerBand::DragResult::StoppedAtEnd)
        MoveMarker(pMarker, eType == RulerItemUpper ? m_band.UpperPosition() : m_band.LowerPosition());
    EmitBandIfIsotherm();
    if (m_bIsIsotherm)
        emit signal_bandChangedByUser();
    if (result == RulerBand::DragResult::StoppedAtEnd)
        emit signal_stopMove(eType);
}

// Only stores the band, since fitting it needs a frame's range; slot_setRulerTempValue applies it
// once. A second call before that frame replaces the first.
void QIsothermalRulerWidget::slot_setRulerByPhotoData(float fMaxValue, float fMinValue)
{
    m_fPhotoUpper = fMaxValue;
    m_fPhotoLower = fMinValue;
    m_bIsPlaced = false;
    m_bIsPhotoBandPending = true;
}

void QIsothermalRulerWidget::slot_setRefreshRuler()
{
    m_bIsPlaced = false;
}

void QIsothermalRulerWidget::on_btnRulerLock_clicked()
{
    // Disabled while the signals run, so that a slot that processes events cannot let a second
    // click in.
    m_pBtnRulerLock->setEnabled(false);
    if (m_bIsIsotherm) {
        SetRulerLock(false);
        emit signal_setTempValueFromRuler(0.0f, 0.0f, false);
    } else {
        // Places the band before its values are read for the signal.
        SetRulerLock(true);
        emit signal_setTempValueFromRuler(m_band.UpperValue(), m_band.LowerValue(), true);
    }
    emit signal_bandChangedByUser();
    m_pBtnRulerLock->setEnabled(true);
}

bool QIsothermalRulerWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_pUpperMarker || watched == m_pLowerMarker)) {
        const int nKey = static_cast<QKeyEvent*>(event)->key();
        if (nKey == Qt::Key_Left || nKey == Qt::Key_Up) {
            qDebug() << "key up";
            emit signal_setRulerByKeyBoard(false);
        } else if (nKey == Qt::Key_Right || nKey == Qt::Key_Down) {
            qDebug() << "key down";
            emit signal_setRulerByKeyBoard(true);
        }
    }
    // The keys are reported but not consumed, so the marker still gets them.
    return QWidget::eventFilter(watched, event);
}

void QIsothermalRulerWidget::resizeEvent(QResizeEvent* event)
{
    // The new height must be in the band before UpdateMarkerPosition places it again.
    m_band.SetStripHeight(m_pRulerBackground->height());
    UpdateMarkerPosition();
    QWidget::resizeEvent(event);
}

void QIsothermalRulerWidget::showEvent(QShowEvent* event)
{
    m_band.SetStripHeight(m_pRulerBackground->height());
    UpdateMarkerPosition();
    QWidget::showEvent(event);
}

// Switches the isotherm on without reporting the band; the caller does that. The markers are moved
// before they are shown, so they do not appear at their old place first.
void QIsothermalRulerWidget::SetIsothermBand(float fMaxValue, float fMinValue)
{
    m_bIsIsotherm = true;
    SetLockIcon(true);
    m_band.ApplyBand(fMaxValue, fMinValue);
    ShowMarkerValues();
    ShowBand();
    MoveMarkers();
    SetMarkersShown(true);
}

// Does nothing and returns true while the isotherm is off. Otherwise false means the band fell
// outside the range, and the limits reported are then those of the placement.
bool QIsothermalRulerWidget::UpdateMarkerPosition()
{
    if (!m_bIsIsotherm)
        return true;
    const RulerBand::Placement placement = m_band.Replace();
    if (!placement.bInRange)
        emit signal_setTempValueFromRuler(placement.fReportMax, placement.fReportMin, true);
    ShowBand();
    MoveMarkers();
    SetMarkersShown(true);
    return placement.bInRange;
}

// Callers pass true when the isotherm is on, so the "open" icon stands for an active band.
void QIsothermalRulerWidget::SetLockIcon(bool bIsOpen)
{
    m_pBtnRulerLock->setIcon(KeptIcons::Of(QLatin1String(bIsOpen ? kIconLockOpen : kIconLockClose)));
}

void QIsothermalRulerWidget::ShowMarkerValues()
{
    m_pUpperMarker->SetValue(m_band.UpperValue());
    m_pLowerMarker->SetValue(m_band.LowerValue());
}

void QIsothermalRulerWidget::MoveMarker(QRulerItemWidget* pMarker, int nPosition)
{
    const QPoint corner = m_pRulerBackground->mapToGlobal(QPoint(0, 0));
    // Screen coordinates: with the strip's corner at (500, 200), position 0 puts the window at
    // (433, 185), its right edge touching the strip and its point level with the strip's top.
    pMarker->move(corner.x() - kMarkerWidth, corner.y() - kMarkerPointY + nPosition);
}

void QIsothermalRulerWidget::MoveMarkers()
{
    MoveMarker(m_pUpperMarker, m_band.UpperPosition());
    MoveMarker(m_pLowerMarker, m_band.LowerPosition());
}

void QIsothermalRulerWidget::ShowBand()
{
    m_pRulerBackground->SetBand(m_band.UpperOffset(), m_band.LowerOffset());
}

void QIsothermalRulerWidget::SetMarkersShown(bool bIsShown)
{
    m_pUpperMarker->setVisible(bIsShown);
    m_pLowerMarker->setVisible(bIsShown);
}

void QIsothermalRulerWidget::EmitBandIfIsotherm()
{
    if (m_bIsIsotherm)
        emit signal_setTempValueFromRuler(m_band.UpperValue(), m_band.LowerValue(), true);
}
