#include "ScreenChangeWatch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ScreenChangeWatch::ScreenChangeWatch(QWidget* pWindow, std::function<void()> fnBuildMask)
    : QObject(pWindow), m_pWindow(pWindow), m_fnBuildMask(std::move(fnBuildMask))
{
    pWindow->installEventFilter(this);
    Follow(pWindow->windowHandle());
}

void ScreenChangeWatch::Reshape()
{
    RenewSizeLimits(m_pWindow);
    // Cleared first: the same region set again would be taken as no change, and the window system would keep the
    // one it holds in the old screen's device pixels.
    m_pWindow->clearMask();
    m_fnBuildMask();
}

void ScreenChangeWatch::RenewSizeLimits(QWidget* pWindow)
{
    // The window manager holds the size limits in the old screen's device pixels and keeps the window to them:
    // lifted and set again, they reach it in the new screen's. (Qt sends nothing for limits that do not change.)
    const QSize minimum = pWindow->minimumSize();
    const QSize maximum = pWindow->maximumSize();
    pWindow->setMinimumSize(0, 0);
    pWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    pWindow->setMinimumSize(minimum);
    pWindow->setMaximumSize(maximum);
    pWindow->resize(pWindow->size().expandedTo(minimum).boundedTo(maximum));
}

bool ScreenChangeWatch::eventFilter(QObject* pWatched, QEvent* event)
{
    // The native window exists from the first showing on, and a change of the window's kind makes a new one.
    if (pWatched == m_pWindow && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange))
        Follow(m_pWindow->windowHandle());
    return QObject::eventFilter(pWatched, event);
}

void ScreenChangeWatch::Follow(QWindow* pWindow)
{
    if (!pWindow || pWindow == m_pFollowed)
        return;
    if (m_pFollowed)
        disconnect(m_pFollowed, nullptr, this, nullptr);
    m_pFollowed = pWindow;
    // Queued: Qt gives the widget the size it has in the new screen's pixels after it has announced the screen.
    connect(pWindow, &QWindow::screenChanged, this, &ScreenChangeWatch::Reshape, Qt::QueuedConnection);
}
