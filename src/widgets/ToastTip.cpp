#include "ToastTip.h"

#include "ui_ToastTip.h"

#include "OwnedWindow.h"
#include "SharpPicture.h"
#include "ToastPlace.h"
#include "WindowFrame.h"
#include "WrapAnywhereLabel.h"

#include <QApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

struct TipLook {
    const char* sIcon;   // empty: no icon
    const char* sColor;
    int nExtraWidth;     // margins, icon and spacing around the text
};

const TipLook kTipLooks[] = {
    {":/icon/image/icon/frame_success.png", "#11F127", 60},
    {":/icon/image/icon/frame_fail.png", "#FF8A00", 60},
    {"", "#FFFFFF", 24},
};

// The message label's height for one line, as the form has it, and the room the notice leaves on its screen.
constexpr int kLabelHeight = 28;
constexpr int kScreenMargin = 16;
// A window manager that moves the notice again each time it is put back has its way after these many.
constexpr int kMaxPutBacks = 3;
// Qt reads a place back from the display's pixels a pixel off at times.
constexpr int kPlaceTolerance = 2;

QString MessageStyle(const char* sColor)
{
    return QString("font-family: MiSans, MiSans;font-weight: 400;font-size: 16px;color: %1;line-height: 24px;"
                   "border: none;")
        .arg(sColor);
}

} // namespace

ToastTip::ToastTip(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ToastTip)
    , m_pHideTimer(new QTimer(this))
    , m_bHideOnDeactivate(false)
{
    ui->setupUi(this);
    // A panel over its owner's window that never takes the focus: a notice that took it would count as the window
    // the user turned to, and the window it came from (or the menu it was raised from, closing) would take it back
    // at once, which hides a notice shown to hide on deactivation.
    OwnedWindow::MakePanel(this);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_pHideTimer, &QTimer::timeout, this, &ToastTip::slot_dialogHide);
    m_pOwnerWindow = parent ? parent->window() : nullptr;
    if (m_pOwnerWindow)
        m_pOwnerWindow->installEventFilter(this);
}

ToastTip::~ToastTip()
{
    delete ui;
}

void ToastTip::setTipMessage(const QString& sText, int nType)
{
    m_pHideTimer->stop();
    hide();
    ui->labelToastMessage->clear();

    int nExtraWidth = 0;
    if (nType >= SuccessTip && nType <= PlainTip) {
        const TipLook& look = kTipLooks[nType];
        const QString sIcon = look.sIcon;
        if (sIcon.isEmpty()) {
            ui->labelToastIcon->hide();
        } else {
            ui->labelToastIcon->setPixmap(SharpPicture::Load(sIcon));
            ui->labelToastIcon->show();
        }
        ui->labelToastMessage->setStyleSheet(MessageStyle(look.sColor));
        nExtraWidth = look.nExtraWidth;
    }

    // A text wider than the screen takes more lines, breaking inside a long word too, and the notice grows by them.
    WrapAnywhereLabel* pMessage = ui->labelToastMessage;
    pMessage->ensurePolished();
    pMessage->setText(sText);
    int nTextWidth = 0;
    for (const QString& sLine : sText.split(QLatin1Char('\n')))
        nTextWidth = std::max(nTextWidth, pMessage->fontMetrics().horizontalAdvance(sLine) + 1);
    const int nLabelWidth = std::min(nTextWidth, MaxWidth() - nExtraWidth);
    const int nLabelHeight = std::max(kLabelHeight, pMessage->heightForWidth(nLabelWidth));
    pMessage->setFixedSize(nLabelWidth, nLabelHeight);
    ui->widgetToastTip->setFixedHeight(nLabelHeight + kHeight - kLabelHeight);
    setFixedSize(nLabelWidth + nExtraWidth, nLabelHeight + kHeight - kLabelHeight);
}

const QScreen* ToastTip::OwnerScreen() const
{
    return WindowFrame::ScreenOf(m_pOwnerWindow ? m_pOwnerWindow : this);
}

int ToastTip::MaxWidth() const
{
    const QScreen* pScreen = OwnerScreen();
    return pScreen ? pScreen->availableGeometry().width() - 2 * kScreenMargin : QWIDGETSIZE_MAX;
}

void ToastTip::PlaceBelowShownNotices()
{
    QVector<QRect> shown;
    if (QWidget* pWindow = parentWidget() ? parentWidget()->window() : nullptr) {
        for (const ToastTip* pOther : pWindow->findChildren<ToastTip*>()) {
            if (pOther != this && pOther->isVisible())
                shown.append(pOther->geometry());
        }
    }
    // Kept on the screen of its window, wherever the caller's place for it lies (over a window across two monitors,
    // the notice's own rectangle may lie on the other).
    const QScreen* pScreen = OwnerScreen();
    move(ToastPlace::Placed(geometry(), shown, pScreen ? pScreen->availableGeometry() : QRect()).topLeft());
}

void ToastTip::showTip(bool bHideOnDeactivate)
{
    m_pHideTimer->stop();
    m_bHideOnDeactivate = bHideOnDeactivate;
    m_pHideTimer->start(kShowTimeMs);
    OwnedWindow::ForgetMinimised(this);
    // Another notice of the window shown where this one was put stays readable above it.
    PlaceBelowShownNotices();
    m_placed = pos();
    m_nPutBacks = 0;
    // Placed by the caller over its window, perhaps on another screen than the notice was last shown on.
    WindowFrame::PutOnScreenOfPlace(this);
    show();
}

void ToastTip::moveEvent(QMoveEvent* pEvent)
{
    QDialog::moveEvent(pEvent);
    // While the window manager takes the newly shown notice in, Qt may read its place as the display's corner, on
    // another screen; the notice then takes that screen's pixels and would be set there for good.
    if (pEvent->spontaneous() && isVisible() && !m_bPutBackQueued && m_nPutBacks < kMaxPutBacks
        && (pos() - m_placed).manhattanLength() > kPlaceTolerance) {
        m_bPutBackQueued = true;
        QMetaObject::invokeMethod(this, &ToastTip::PutBack, Qt::QueuedConnection);
    }
}

void ToastTip::PutBack()
{
    m_bPutBackQueued = false;
    if (!isVisible() || (pos() - m_placed).manhattanLength() <= kPlaceTolerance)
        return;
    ++m_nPutBacks;
    move(m_placed);
}

void ToastTip::slot_dialogHide()
{
    m_pHideTimer->stop();
    hide();
    ui->labelToastMessage->clear();
}

void ToastTip::HideIfLeft()
{
    // The user turned to another window: neither the notice nor the window it belongs to is active.
    const QWidget* pActive = QApplication::activeWindow();
    if (m_bHideOnDeactivate && pActive != this && !(m_pOwnerWindow && pActive == m_pOwnerWindow))
        slot_dialogHide();
}

bool ToastTip::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pOwnerWindow && pEvent->type() == QEvent::ActivationChange && isVisible())
        HideIfLeft();
    return QDialog::eventFilter(pObject, pEvent);
}

void ToastTip::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ActivationChange) {
        HideIfLeft();
    } else if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
    }
    QDialog::changeEvent(pEvent);
}
