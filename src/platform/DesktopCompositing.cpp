#include "DesktopCompositing.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

// Xlib after Qt: its macros (None, Bool, Status) would take names Qt's headers use.
#ifdef Q_OS_LINUX
#include <X11/Xlib.h>
#endif

namespace DesktopCompositing {

bool IsActive()
{
#ifdef Q_OS_LINUX
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay)
        return true;
    // A compositing manager owns the selection _NET_WM_CM_S<screen> while it runs.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(pDisplay));
    const Atom selection = XInternAtom(pDisplay, name.constData(), False);
    const bool bActive = XGetSelectionOwner(pDisplay, selection) != None;
    XCloseDisplay(pDisplay);
    return bActive;
#else
    return true;
#endif
}

} // namespace DesktopCompositing
