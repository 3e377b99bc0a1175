/*
 * Turns changes of a widget and of its window into one queued call of a placing function. One
 * event filter sits on both, and the native window's screen signal is the further source; a change
 * of place from any of them ends in PlaceSoon. WatchWindow looks the window up again when the
 * widget is reparented or shown.
 */
#include "WindowFollower.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

WindowFollower::WindowFollower(QWidget* pAnchor, std::function<void()> fnPlace)
    : QObject(pAnchor)
    , m_pAnchor(pAnchor)
    , m_fnPlace(std::move(fnPlace))
{
    pAnchor->installEventFilter(this);
    WatchWindow();
}

void WindowFollower::WatchWindow()
{
    QWidget* pWindow = m_pAnchor->window();
    if (pWindow != m_pWindow) {
        // An anchor that was its own window keeps its filter, or its later events would be lost.
        if (m_pWindow && m_pWindow != m_pAnchor)
            m_pWindow->removeEventFilter(this);
        m_pWindow = pWindow;
        if (pWindow != m_pAnchor)
            pWindow->installEventFilter(this);
        // A disconnected handle tests false, so the new window's signal is connected below.
        QObject::disconnect(m_screenChange);
    }
    // The window system's window exists once the window has been shown.
    if (!m_screenChange && pWindow->windowHandle())
        m_screenChange = connect(pWindow->windowHandle(), &QWindow::screenChanged, this, &WindowFollower::PlaceSoon);
}

bool WindowFollower::eventFilter(QObject* pObject, QEvent* pEvent)
{
    const QEvent::Type eType = pEvent->type();
    if (pObject == m_pAnchor && (eType == QEvent::ParentChange || eType == QEvent::Show))
        WatchWindow();
    if (pObject == m_pWindow && eType == QEvent::Show)
        WatchWindow();
    if ((pObject == m_pAnchor || pObject == m_pWindow)
        && (eType == QEvent::Move || eType == QEvent::Resize || eType == QEvent::Show
            || eType == QEvent::WindowStateChange))
        PlaceSoon();
    return QObject::eventFilter(pObject, pEvent);
}

void WindowFollower::PlaceSoon()
{
    if (m_bIsPlacePending)
        return;
    m_bIsPlacePending = true;
    // The window's own handling of the change (its layouts, which place the anchor) comes first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the call, so that a change fnPlace itself causes queues another
            // round.
            m_bIsPlacePending = false;
            m_fnPlace();
        },
        Qt::QueuedConnection);
}
