#include "OwnedWindow.h"

#include <QWidget>
#include <QWindow>

namespace OwnedWindow {

void MakePanel(QWidget* pWindow)
{
    pWindow->setWindowFlags(kPanelFlags);
    pWindow->setAttribute(Qt::WA_ShowWithoutActivating);
}

void ForgetMinimised(QWidget* pWindow)
{
    if (pWindow->windowState() & Qt::WindowMinimized)
        pWindow->setWindowState(pWindow->windowState() & ~Qt::WindowMinimized);
}

void SetFlagsQuietly(QWidget* pWindow, Qt::WindowFlags flags, bool& bIsChanging)
{
    const bool bWasChanging = bIsChanging;
    bIsChanging = true;
    // Qt keeps the native window and only toggles whether the window manager handles it. A manager that handled it
    // may still hold it in its frame when it shows again as a popup, and take it off the screen with that frame:
    // a window that changes between the two kinds gets a native window of its own.
    const auto IsPopup = [](Qt::WindowFlags kind) { return (kind & Qt::WindowType_Mask) == Qt::Popup; };
    if (IsPopup(pWindow->windowFlags()) != IsPopup(flags)) {
        if (pWindow->isVisible())
            pWindow->hide();
        if (QWindow* pHandle = pWindow->windowHandle())
            pHandle->destroy();
    }
    pWindow->setWindowFlags(flags);
    bIsChanging = bWasChanging;
}

QWidget* TopOwner(QWidget* pWidget)
{
    QWidget* pWindow = pWidget ? pWidget->window() : nullptr;
    while (pWindow && pWindow->parentWidget())
        pWindow = pWindow->parentWidget()->window();
    return pWindow;
}

} // namespace OwnedWindow
