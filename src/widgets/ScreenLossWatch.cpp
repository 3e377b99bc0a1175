#include "ScreenLossWatch.h"

#include "MaskLayerDialog.h"
#include "RoomFitting.h"
#include "ScreenFit.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <memory>

ScreenLossWatch::ScreenLossWatch(QWidget* pMainWindow)
    : QObject(pMainWindow)
    , m_pMainWindow(pMainWindow)
{
    // Direct: the screen still holds its windows while it announces that it goes.
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenLossWatch::NoteWindowsOn, Qt::DirectConnection);
}

void ScreenLossWatch::NoteWindowsOn(QScreen* pScreen)
{
    const bool bFirst = m_listStranded.isEmpty();
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        if (pWindow == m_pMainWindow || !pWindow->isVisible() || !pWindow->windowHandle()
            || pWindow->windowHandle()->screen() != pScreen)
            continue;
        Stranded stranded{pWindow, pWindow->size()};
        const QWidget* pOwner = OwnerOf(pWindow);
        if (qobject_cast<MaskLayerDialog*>(pWindow) && pOwner) {
            const QRect owner(pOwner->mapToGlobal(QPoint(0, 0)), pOwner->size());
            const QRect mask = pWindow->geometry();
            stranded.bMask = true;
            stranded.maskMargins = QMargins(mask.left() - owner.left(), mask.top() - owner.top(),
                                            owner.right() - mask.right(), owner.bottom() - mask.bottom());
        }
        m_listStranded.append(stranded);
        if (!stranded.bMask)
            PlaceAsHandedOn(stranded);
    }
    // Queued behind the hand-over, which follows this announcement, and behind the main window's own fitting,
    // which the hand-over queues.
    if (bFirst && !m_listStranded.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { QMetaObject::invokeMethod(this, &ScreenLossWatch::BringBack, Qt::QueuedConnection); },
            Qt::QueuedConnection);
}

QWidget* ScreenLossWatch::OwnerOf(const QWidget* pWindow) const
{
    return pWindow->parentWidget() ? pWindow->parentWidget()->window() : m_pMainWindow;
}

void ScreenLossWatch::PlaceAsHandedOn(const Stranded& stranded)
{
    QWindow* pHandle = stranded.pWindow->windowHandle();
    // Direct: Qt hands the window on within the screen's going, and the window shows where it was (off every screen
    // left, or across the edge of the one it comes to) until it is placed. The owner may not be fitted yet: the window
    // is placed whole on the owner's screen now, and centred on the fitted owner once more by BringBack.
    auto pConnection = std::make_shared<QMetaObject::Connection>();
    *pConnection = connect(pHandle, &QWindow::screenChanged, this, [this, stranded, pConnection] {
        disconnect(*pConnection);
        Place(stranded);
    }, Qt::DirectConnection);
    m_listHandOvers.append(pConnection);
}

void ScreenLossWatch::BringBack()
{
    for (const auto& pConnection : qAsConst(m_listHandOvers))
        disconnect(*pConnection);
    m_listHandOvers.clear();
    const QList<Stranded> listStranded = m_listStranded;
    m_listStranded.clear();
    for (const Stranded& stranded : listStranded)
        Place(stranded);
}

void ScreenLossWatch::Place(const Stranded& stranded)
{
    QWidget* pWindow = stranded.pWindow;
    if (!pWindow || !pWindow->isVisible())
        return;
    const QWidget* pOwner = OwnerOf(pWindow);
    if (!pOwner)
        pOwner = pWindow;
    if (stranded.bMask) {
        // The dimming of the window as the window is now, fitted to the screen it came to.
        pWindow->setGeometry(
            QRect(pOwner->mapToGlobal(QPoint(0, 0)), pOwner->size()).marginsRemoved(stranded.maskMargins));
        return;
    }
    QScreen* pScreen = WindowFrame::ScreenOf(pOwner);
    if (!pScreen)
        return;
    const QRect available = pScreen->availableGeometry();
    QSize size = stranded.size.boundedTo(available.size()).expandedTo(pWindow->minimumSize());
    if (auto* pFitting = dynamic_cast<RoomFitting*>(pWindow)) {
        // Laid out for the room it has now, rather than kept at the size the smaller screen gave it.
        pFitting->FitInto(available.size());
        size = pWindow->size();
    }
    const QRect centred = ScreenFit::Resized(QRect(pOwner->geometry().center(), QSize(0, 0)), size);
    pWindow->setGeometry(ScreenFit::MovedInto(centred, available));
}
