// The program's windows as the window manager of the test's desktop sees them (stacking, owners, states, names,
// focus), and what a user does to them there: a click of the real pointer, the manager's own minimise and
// activation. Keeps a connection of its own to the display, apart from the application's.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

struct _XDisplay;

class DesktopWindows
{
public:
    // On the display that DISPLAY names (the test's desktop once DesktopTestDisplay has chosen it).
    DesktopWindows();
    ~DesktopWindows();
    DesktopWindows(const DesktopWindows&) = delete;
    DesktopWindows& operator=(const DesktopWindows&) = delete;

    bool IsOpen() const { return m_pDisplay != nullptr; }

    // The window system's window of a widget's top-level window.
    static WId WindowOf(const QWidget* pWidget);

    // The windows the manager manages, from the bottom to the top of the stack.
    QList<WId> Stacking() const;
    // Place in Stacking, -1 for a window the manager does not manage.
    int StackingIndex(WId window) const;
    // On screen: mapped, and every window it lies in mapped too.
    bool IsOnScreen(WId window) const;
    // The owner the window names for the manager (WM_TRANSIENT_FOR), 0 for none.
    WId TransientFor(WId window) const;
    // The window's states ("_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_MODAL", ...).
    QStringList States(WId window) const;
    // The window's types ("_NET_WM_WINDOW_TYPE_DIALOG", ...).
    QStringList Types(WId window) const;
    // The title the manager shows for the window.
    QString Name(WId window) const;
    // The window the manager gave the focus to, 0 for none.
    WId ActiveWindow() const;
    // The window's rectangle on the display, in its pixels (not Qt's scaled ones); empty when it has none.
    QRect Geometry(WId window) const;
    // The bounds of the part of the window that shows (its shape, as a mask sets it), in the display's pixels
    // relative to the window; the whole window when it has no shape.
    QRect ShapeBounds(WId window) const;
    // The largest size the window tells the manager it may take (WM_NORMAL_HINTS), in the display's pixels, as the
    // manager reads it when it maps or resizes the window; invalid when it names none.
    QSize MaximumSize(WId window) const;
    // The part of the display the manager leaves to windows (_NET_WORKAREA of the current desktop, its task bars and
    // panels left out), in the display's pixels; empty when it names none.
    QRect WorkArea() const;

    // Moves the real pointer to the point (global coordinates) and clicks a button there (the left one, or the
    // right one for a context menu).
    void Click(QPoint globalPos, Qt::MouseButton eButton = Qt::LeftButton);
    // The real pointer's left button pressed at the point, the pointer moved there with the button held, the button
    // released: a drag, step by step (global coordinates in the display's pixels).
    void PressAt(QPoint globalPos);
    void MovePointer(QPoint globalPos);
    void Release();
    // Presses and releases a key of the real keyboard (an X key symbol: XK_Return, XK_space), for the window that
    // has the focus.
    void PressKey(unsigned long nKeySym);
    // Asks the manager to minimise the window, as a task bar does.
    void Minimise(WId window);
    // Asks the manager to activate the window, as a task bar or the window list does.
    void Activate(WId window);
    // Asks the manager to give the window that place and size (global coordinates of its client area), as a pager,
    // a tiling rule or a desktop key does.
    void MoveResize(WId window, const QRect& geometry);
    // Moves the window as a program that moves other programs' windows does (xdotool windowmove): a request to move
    // it, which the manager carries out, the window keeping its size on the display.
    void Move(WId window, QPoint globalPos);
    // Puts a panel along the bottom of the display over the given span of it (display pixels), as a desktop's task
    // bar: a dock window that reserves its height, so that the manager's work area, and a maximised window, end
    // above it. The panel lasts as long as this object.
    void AddBottomPanel(int nLeft, int nWidth, int nHeight);
    // Asks the manager to maximise the window, or to restore it, as its keys and menus do.
    void Maximise(WId window, bool bMaximised);
    // Returns once the manager has handled everything that reached it before (it answers a question of ours
    // after those), false when it does not answer within a deadline that only catches a hang.
    bool SyncWithWindowManager();

private:
    unsigned long InternAtom(const char* pszName) const;
    // The bytes of a window's property of that type and format (8 or 32); empty when it has none.
    QByteArray ReadProperty(unsigned long window, const char* pszProperty, unsigned long type, int nFormat) const;
    QList<unsigned long> ReadLongs(unsigned long window, const char* pszProperty, unsigned long type) const;
    QStringList AtomNames(const QList<unsigned long>& atoms) const;
    void SendToRoot(unsigned long window, const char* pszMessage, const QList<long>& data);
    // Waits for a change of the window's property, false when none comes within a deadline that only catches a hang.
    bool WaitForPropertyChange(unsigned long window, unsigned long property);
    // The name the window manager gives itself ("Openbox", "Fluxbox").
    QString ManagerName() const;
    // SyncWithWindowManager where the manager answers no question about a window it does not manage (fluxbox).
    bool SyncThroughOwnWindow();

    _XDisplay* m_pDisplay = nullptr;
    // The window of SyncThroughOwnWindow, made at its first use; it goes with the connection.
    unsigned long m_questionWindow = 0;
};
