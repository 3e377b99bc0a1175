#include "MaskLayerDialog.h"

#include "ui_MaskLayerDialog.h"

#include "OwnedWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

namespace {

QRect GlobalRect(const QWidget* pWindow)
{
    return QRect(pWindow->mapToGlobal(QPoint(0, 0)), pWindow->size());
}

bool IsMask(const QObject* pObject)
{
    return qobject_cast<const MaskLayerDialog*>(pObject) != nullptr;
}

} // namespace

MaskLayerDialog::MaskLayerDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MaskLayerDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Shown and placed for its callers, never mapped: the windows it covers paint its shade themselves.
    setAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

MaskLayerDialog::~MaskLayerDialog()
{
    ClearShades();
    delete ui;
}

void MaskLayerDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, kMaskAlpha));
}

void MaskLayerDialog::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    // A tip would stay over the dimmed window, undimmed, for as long as the box runs.
    QToolTip::hideText();
    m_listBoxes.clear();
    // Found now, not when the mask was made: a page makes its mask before it is put into the program's window.
    m_pOwnerWindow = OwnedWindow::TopOwner(parentWidget());
    qApp->installEventFilter(this);
    Anchor();
}

void MaskLayerDialog::hideEvent(QHideEvent* pEvent)
{
    qApp->removeEventFilter(this);
    ClearShades();
    m_listBoxes.clear();
    QDialog::hideEvent(pEvent);
}

void MaskLayerDialog::moveEvent(QMoveEvent* pEvent)
{
    QDialog::moveEvent(pEvent);
    if (isVisible())
        Anchor();
}

void MaskLayerDialog::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    if (isVisible())
        Anchor();
}

void MaskLayerDialog::Anchor()
{
    if (m_pOwnerWindow) {
        const QRect window = GlobalRect(m_pOwnerWindow);
        const QRect mask = geometry();
        m_anchor = QMargins(mask.left() - window.left(), mask.top() - window.top(), window.right() - mask.right(),
                            window.bottom() - mask.bottom());
    }
    ShadeAll();
}

void MaskLayerDialog::FollowOwner()
{
    const QRect followed = GlobalRect(m_pOwnerWindow).marginsRemoved(m_anchor);
    if (followed != geometry())
        setGeometry(followed);
    ShadeAll();
}

void MaskLayerDialog::ShadeAll()
{
    for (QWidget* pWindow : QApplication::topLevelWidgets())
        Shade(pWindow);
}

bool MaskLayerDialog::IsDimmed(QWidget* pWindow) const
{
    if (pWindow == this || IsMask(pWindow) || !pWindow->isVisible() || pWindow->windowType() == Qt::ToolTip
        || pWindow->windowType() == Qt::Desktop)
        return false;
    // Another window of the program (the report editor beside the main window) is no part of the one masked.
    if (m_pOwnerWindow && OwnedWindow::TopOwner(pWindow) != m_pOwnerWindow)
        return false;
    // A box and what it owns stay bright: the user answers it.
    for (QWidget* pOwner = pWindow; pOwner;
         pOwner = pOwner->parentWidget() ? pOwner->parentWidget()->window() : nullptr) {
        if (m_listBoxes.contains(pOwner))
            return false;
    }
    return true;
}

void MaskLayerDialog::Shade(QWidget* pWindow)
{
    QWidget* pShade = nullptr;
    for (const QPointer<QWidget>& pEach : qAsConst(m_listShades)) {
        if (pEach && pEach->parentWidget() == pWindow && !MaskShade::IsGoing(pEach))
            pShade = pEach;
    }
    const QRect covered = IsDimmed(pWindow) ? MaskShade::CoveredPart(GlobalRect(pWindow), geometry()) : QRect();
    if (covered.isEmpty()) {
        delete pShade;
        m_listShades.removeAll(QPointer<QWidget>());
    } else if (pShade) {
        pShade->setGeometry(covered);
    } else {
        m_listShades.append(new MaskShade(pWindow, covered));
    }
}

void MaskLayerDialog::ClearShades()
{
    for (const QPointer<QWidget>& pShade : qAsConst(m_listShades)) {
        if (!MaskShade::IsGoing(pShade))
            delete pShade;
    }
    m_listShades.clear();
}

bool MaskLayerDialog::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (!pObject->isWidgetType() || !static_cast<QWidget*>(pObject)->isWindow() || IsMask(pObject))
        return QDialog::eventFilter(pObject, pEvent);
    auto* pWindow = static_cast<QWidget*>(pObject);
    switch (pEvent->type()) {
    case QEvent::Show:
        // A modal window that shows now is a box over the mask; any other window lies under it.
        if (pWindow->isModal() && !m_listBoxes.contains(pWindow))
            m_listBoxes.append(pWindow);
        Shade(pWindow);
        break;
    case QEvent::Hide:
        // A box that closes; one the window system takes away with its minimised window hides spontaneously.
        if (!pEvent->spontaneous() && m_listBoxes.contains(pWindow)
            && OwnedWindow::TopOwner(pWindow) == m_pOwnerWindow && HoldsTheFocus(pWindow))
            ReturnFocus();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (pWindow == m_pOwnerWindow)
            FollowOwner();
        else
            Shade(pWindow);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

bool MaskLayerDialog::HoldsTheFocus(const QWidget* pBox)
{
    // The window system's focus, which the hiding leaves as it was (Qt's active window is reset before the hide
    // event).
    const QWindow* pFocus = QGuiApplication::focusWindow();
    return pFocus && pFocus == pBox->windowHandle();
}

void MaskLayerDialog::ReturnFocus()
{
    // Some window managers give the focus to no window when a dialog goes; the program would then count as left,
    // and Qt closes every popup of a program that is left (the menus beside which an entry ran). The program's
    // window takes the focus back, as the owner of a closed dialog does on other systems, but only from a box that
    // held it: a box the program closes itself (an unplug) while the user works in another application leaves
    // that application active.
    if (m_pOwnerWindow && m_pOwnerWindow->isVisible() && !m_pOwnerWindow->isMinimized())
        m_pOwnerWindow->activateWindow();
}
