#include "OwnedWindow.h"

#include <QWidget>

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
