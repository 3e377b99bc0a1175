// Keeps a small fixed-size window whole when it moves to another screen. Qt keeps a window's size in device pixels
// across the move, so on a screen of another scale the widget comes out larger or smaller than it was made (a tool
// bar with its buttons cut off), and a mask, which the window system holds in device pixels, no longer fits it.
// After each change of the window's screen the watch gives the widget back its fixed size and has its mask built
// anew.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

class ScreenChangeWatch : public QObject {
public:
    // Watches pWindow (a top-level widget; the watch is its child). fnBuildMask sets the widget's mask for its
    // current size; it runs after the size is back.
    ScreenChangeWatch(QWidget* pWindow, std::function<void()> fnBuildMask);

    // What a change of screen calls, once Qt has finished its own handling of it: the size limits are given to the
    // window system again, the widget is brought back within them (a fixed size is put back) and its mask is
    // built anew.
    void Reshape();
    // The window system is given the window's size limits again, in the pixels of the screen the window is on now,
    // and the widget is brought back within them (a fixed size is put back).
    static void RenewSizeLimits(QWidget* pWindow);

protected:
    bool eventFilter(QObject* pWatched, QEvent* event) override;

private:
    void Follow(QWindow* pWindow);

    QWidget* m_pWindow;
    std::function<void()> m_fnBuildMask;
    QPointer<QWindow> m_pFollowed;
};
