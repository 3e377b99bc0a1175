#include "WindowManagerHints.h"

#include <QGuiApplication>
#include <QVector>
#include <QWindow>

// Xlib after Qt: its macros (None, Bool, Status) would take names Qt's headers use.
#ifdef Q_OS_LINUX
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace WindowManagerHints {

#ifdef Q_OS_LINUX
namespace {

// The values of a _NET_WM_STATE request (EWMH).
constexpr long kRemoveState = 0;
constexpr long kAddState = 1;
constexpr long kSourceApplication = 1;

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// A connection of its own to the application's display, kept for the program's life; nullptr off X11.
Display* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    static Display* const s_pDisplay = XOpenDisplay(nullptr);
    return s_pDisplay;
}

QVector<Atom> ReadAtoms(Display* pDisplay, Window window, Atom property)
{
    QVector<Atom> atoms;
    Atom type = 0;
    int nFormat = 0;
    unsigned long nItems = 0;
    unsigned long nAfter = 0;
    unsigned char* pData = nullptr;
    if (XGetWindowProperty(pDisplay, window, property, 0, 1024, False, XA_ATOM, &type, &nFormat, &nItems, &nAfter,
                           &pData)
            == Success
        && type == XA_ATOM && nFormat == 32) {
        const auto* pAtoms = reinterpret_cast<const unsigned long*>(pData);
        for (unsigned long i = 0; i < nItems; ++i)
            atoms.append(static_cast<Atom>(pAtoms[i]));
    }
    if (pData)
        XFree(pData);
    return atoms;
}

// Sends the manager the request to add (kAddState) or remove (kRemoveState) one or two states of a window's
// _NET_WM_STATE.
void AskForStates(Display* pDisplay, Window window, long nAction, Atom first, Atom second = 0)
{
    const Atom state = XInternAtom(pDisplay, "_NET_WM_STATE", False);
    XEvent message = {};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = state;
    message.xclient.format = 32;
    message.xclient.data.l[0] = nAction;
    message.xclient.data.l[1] = static_cast<long>(first);
    message.xclient.data.l[2] = static_cast<long>(second);
    message.xclient.data.l[3] = kSourceApplication;
    XSendEvent(pDisplay, DefaultRootWindow(pDisplay), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &message);
}

} // namespace
#endif

void LeaveOutOfTaskList(const QWindow* pWindow)
{
#ifdef Q_OS_LINUX
    Display* pDisplay = Connection();
    if (!pDisplay || !pWindow || !pWindow->handle())
        return;
    const Window window = static_cast<Window>(pWindow->winId());
    // The window may have gone meanwhile.
    auto* pfnOld = XSetErrorHandler(&IgnoreXError);
    const Atom state = XInternAtom(pDisplay, "_NET_WM_STATE", False);
    // Qt adds its own states to those it finds on the window before it maps it.
    QVector<Atom> atoms = ReadAtoms(pDisplay, window, state);
    const Atom skipTaskBar = XInternAtom(pDisplay, "_NET_WM_STATE_SKIP_TASKBAR", False);
    const Atom skipPager = XInternAtom(pDisplay, "_NET_WM_STATE_SKIP_PAGER", False);
    for (const Atom hint : {skipTaskBar, skipPager}) {
        if (!atoms.contains(hint))
            atoms.append(hint);
    }
    XChangeProperty(pDisplay, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.constData()), atoms.size());
    // A manager that still holds the window (one it took away with its minimised owner, shown again now) keeps the
    // states it holds for it instead of reading them again: it is asked to add the two.
    AskForStates(pDisplay, window, kAddState, skipTaskBar, skipPager);
    // Carried out before the application's own connection maps the window.
    XSync(pDisplay, False);
    XSetErrorHandler(pfnOld);
#else
    Q_UNUSED(pWindow);
#endif
}

void LeaveTheLayerAbove(const QWindow* pWindow)
{
#ifdef Q_OS_LINUX
    Display* pDisplay = Connection();
    if (!pDisplay || !pWindow || !pWindow->handle())
        return;
    // What the application's own connection asked before (the unmapping of the window that lifted this one) reaches
    // the manager first.
    QGuiApplication::sync();
    auto* pfnOld = XSetErrorHandler(&IgnoreXError);
    AskForStates(pDisplay, static_cast<Window>(pWindow->winId()), kRemoveState,
                 XInternAtom(pDisplay, "_NET_WM_STATE_ABOVE", False));
    XSync(pDisplay, False);
    XSetErrorHandler(pfnOld);
#else
    Q_UNUSED(pWindow);
#endif
}

} // namespace WindowManagerHints
