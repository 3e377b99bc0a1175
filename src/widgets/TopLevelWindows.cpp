#include "TopLevelWindows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace TopLevelWindows {

void CloseModalDialogs()
{
    QList<QWidget*> tried;
    while (QWidget* pModal = QApplication::activeModalWidget()) {
        if (tried.contains(pModal) || !pModal->close())
            return;
        tried.append(pModal);
    }
}

void CloseEachOnce()
{
    QList<QPointer<QWidget>> windows;
    if (QWidget* pModal = QApplication::activeModalWidget())
        windows.append(pModal);
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        windows.append(pWidget);
    // A close may delete other windows, or make new ones: only those found now are closed.
    for (const QPointer<QWidget>& pWindow : windows) {
        if (pWindow && pWindow->isVisible() && pWindow->windowType() != Qt::Desktop)
            pWindow->close();
    }
}

} // namespace TopLevelWindows
