#include "PopupCascade.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

PopupCascade::PopupCascade(QWidget* pRoot, std::function<void()> fnCloseAll)
    : QObject(pRoot)
    , m_pRoot(pRoot)
    , m_fnCloseAll(std::move(fnCloseAll))
{
    qApp->installEventFilter(this);
}

bool PopupCascade::Contains(const QWidget* pWindow) const
{
    for (const QWidget* pEach = pWindow; pEach; pEach = pEach->parentWidget()) {
        if (pEach == m_pRoot)
            return true;
    }
    return false;
}

bool PopupCascade::IsOnAMenu(QPoint globalPos) const
{
    for (const QWidget* pWindow : QApplication::topLevelWidgets()) {
        if (!pWindow->isVisible() || !Contains(pWindow) || !pWindow->geometry().contains(globalPos))
            continue;
        // A shaped window is on the screen only inside its mask: around it the user sees what lies behind.
        const QRegion shown = pWindow->mask();
        if (shown.isEmpty() || shown.contains(pWindow->mapFromGlobal(globalPos)))
            return true;
    }
    return false;
}

bool PopupCascade::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::MouseButtonPress && pEvent->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(pObject, pEvent);
    // While a popup of the cascade is open every press comes to it, wherever it was made.
    QWidget* pPopup = QApplication::activePopupWidget();
    const QPoint globalPos = static_cast<QMouseEvent*>(pEvent)->globalPos();
    if (!pPopup || !Contains(pPopup) || IsOnAMenu(globalPos))
        return QObject::eventFilter(pObject, pEvent);
    // Not replayed to the widget under the pointer when the last menu closes.
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        if (Contains(pWindow))
            pWindow->setAttribute(Qt::WA_NoMouseReplay);
    }
    m_fnCloseAll();
    return true;
}
