#include "OwnedWindowHints.h"

#include "OwnedWindow.h"
#include "WindowManagerHints.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

void OwnedWindowHints::Install()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp || pApp->findChild<OwnedWindowHints*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    pApp->installEventFilter(new OwnedWindowHints(pApp));
}

OwnedWindowHints::OwnedWindowHints(QObject* parent)
    : QObject(parent)
{
}

void OwnedWindowHints::KeepModalOnTop(QWidget* pShown)
{
    // A window of the program that shows while a box runs over it (the camera tool bar coming back with its window)
    // maps above the box, where a manager leaves it: the box is raised again once it has.
    QWidget* pModal = QApplication::activeModalWidget();
    if (!pModal || pModal == pShown || OwnedWindow::TopOwner(pModal) != OwnedWindow::TopOwner(pShown))
        return;
    for (QWidget* pOwner = pShown->parentWidget(); pOwner; pOwner = pOwner->parentWidget()) {
        if (pOwner == pModal)
            return;
    }
    QMetaObject::invokeMethod(
        pModal,
        [pModal] {
            if (pModal->isVisible())
                pModal->raise();
        },
        Qt::QueuedConnection);
}

bool OwnedWindowHints::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // Shown: the window exists for the window system and maps right after, naming the owner Qt holds for it then.
    if (pEvent->type() == QEvent::Show && pObject->isWidgetType()) {
        auto* pWidget = static_cast<QWidget*>(pObject);
        QWindow* pWindow = pWidget->windowHandle();
        if (pWidget->isWindow() && pWindow && !pWidget->testAttribute(Qt::WA_DontShowOnScreen)) {
            if (pWidget->parentWidget()) {
                QWidget* pOwner = OwnedWindow::TopOwner(pWidget);
                if (pWidget->windowType() != Qt::Popup && pOwner->windowHandle())
                    pWindow->setTransientParent(pOwner->windowHandle());
                WindowManagerHints::LeaveOutOfTaskList(pWindow);
            }
            if (!pWidget->isModal())
                KeepModalOnTop(pWidget);
        }
    }
    return QObject::eventFilter(pObject, pEvent);
}
