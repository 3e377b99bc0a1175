#include "MaskLayerDialog.h"

#include "ui_MaskLayerDialog.h"

#include "DesktopCompositing.h"
#include "OwnedWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

MaskLayerDialog::MaskLayerDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MaskLayerDialog)
{
    ui->setupUi(this);
    // A panel of its owner: above the owner's window and under the box that the owner's window owns too (shown
    // after it), never the window with the focus.
    OwnedWindow::MakePanel(this);
    setAttribute(Qt::WA_TranslucentBackground);
    m_pOwnerWindow = OwnedWindow::TopOwner(parent);
    if (m_pOwnerWindow && m_pOwnerWindow != this)
        m_pOwnerWindow->installEventFilter(this);
}

MaskLayerDialog::~MaskLayerDialog()
{
    delete ui;
}

void MaskLayerDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawPixmap(0, 0, m_backdrop);
    painter.fillRect(rect(), QColor(0, 0, 0, kMaskAlpha));
}

void MaskLayerDialog::TakeBackdrop()
{
    // Without a compositor the window system would show the mask's transparent pixels black, hiding the window
    // instead of dimming it: the mask then paints, dimmed, what the screen showed under it before it appeared.
    m_backdrop = QPixmap();
    if (DesktopCompositing::IsActive())
        return;
    QScreen* pScreen = QGuiApplication::screenAt(geometry().center());
    if (!pScreen)
        pScreen = screen();
    if (!pScreen)
        return;
    const QPoint at = geometry().topLeft() - pScreen->geometry().topLeft();
    m_backdrop = pScreen->grabWindow(0, at.x(), at.y(), width(), height());
}

void MaskLayerDialog::setVisible(bool bVisible)
{
    if (!m_bFollowingOwner) {
        // The caller's word holds; over a minimised window it takes effect when the window comes back.
        m_bHiddenWithOwner = bVisible && m_pOwnerWindow && m_pOwnerWindow->isMinimized();
        if (m_bHiddenWithOwner)
            return;
    }
    if (bVisible)
        OwnedWindow::ForgetMinimised(this);
    QDialog::setVisible(bVisible);
}

void MaskLayerDialog::showEvent(QShowEvent* pEvent)
{
    // Before the window maps, the screen still shows what lies under it.
    TakeBackdrop();
    qApp->installEventFilter(this);
    QDialog::showEvent(pEvent);
}

void MaskLayerDialog::hideEvent(QHideEvent* pEvent)
{
    qApp->removeEventFilter(this);
    // Given back to their own windows: a box that shows again later has no mask under it.
    for (const QPointer<QWidget>& pBox : qAsConst(m_listBoxes)) {
        if (pBox && pBox->windowHandle() && pBox->parentWidget())
            pBox->windowHandle()->setTransientParent(pBox->parentWidget()->window()->windowHandle());
    }
    m_listBoxes.clear();
    QDialog::hideEvent(pEvent);
}

void MaskLayerDialog::AdoptBox(QObject* pObject)
{
    auto* pBox = qobject_cast<QWidget*>(pObject);
    if (!pBox || pBox == this || !pBox->isWindow() || !pBox->isModal() || !pBox->windowHandle()
        || OwnedWindow::TopOwner(pBox) != m_pOwnerWindow)
        return;
    // Window managers keep a window above the one it names as its owner, but order two windows of one owner as
    // they like (a click on the owner may restack them): a box shown over the mask names the mask, before it maps.
    pBox->windowHandle()->setTransientParent(windowHandle());
    m_listBoxes.append(pBox);
}

bool MaskLayerDialog::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Show)
        AdoptBox(pObject);
    else if (pEvent->type() == QEvent::Hide && m_listBoxes.contains(qobject_cast<QWidget*>(pObject)))
        ReturnFocus();
    // The mask leaves with the program's window when that is minimised, by its title bar or by the window manager,
    // and comes back with it.
    if (pObject == m_pOwnerWindow && pEvent->type() == QEvent::WindowStateChange) {
        const bool bOwnerMinimised = m_pOwnerWindow->isMinimized();
        if (bOwnerMinimised && isVisible()) {
            FollowOwner(false);
            m_bHiddenWithOwner = true;
        } else if (!bOwnerMinimised && m_bHiddenWithOwner) {
            m_bHiddenWithOwner = false;
            FollowOwner(true);
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void MaskLayerDialog::ReturnFocus()
{
    // Some window managers give the focus to no window when a dialog goes; the program would then count as left,
    // and Qt closes every popup of a program that is left (the menus beside which an entry ran). The program's
    // window takes the focus back, as the owner of a closed dialog does on other systems.
    if (m_pOwnerWindow && m_pOwnerWindow->isVisible() && !m_pOwnerWindow->isMinimized())
        m_pOwnerWindow->activateWindow();
}

void MaskLayerDialog::FollowOwner(bool bVisible)
{
    m_bFollowingOwner = true;
    setVisible(bVisible);
    m_bFollowingOwner = false;
}
