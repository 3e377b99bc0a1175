#include "TranslucentWindowShape.h"

#include "ScreenChangeWatch.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The mask this unit last gave a window: one that differs is the window's own.
const char* const kShapeProperty = "corvaleTranslucentShape";
const char* const kPendingProperty = "corvaleTranslucentShapePending";
// A child of a native window whose screen changes are followed; it goes with that window.
const char* const kScreenFollowerName = "corvaleTranslucentShapeScreenFollower";

bool IsTranslucentWindow(const QWidget* pWidget)
{
    return pWidget->isWindow() && pWidget->testAttribute(Qt::WA_TranslucentBackground)
           && !pWidget->testAttribute(Qt::WA_DontShowOnScreen) && pWidget->windowType() != Qt::ToolTip
           && pWidget->windowType() != Qt::Desktop;
}

} // namespace

void TranslucentWindowShape::Install()
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp || pApp->findChild<TranslucentWindowShape*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    pApp->installEventFilter(new TranslucentWindowShape(pApp));
}

TranslucentWindowShape::TranslucentWindowShape(QObject* parent)
    : QObject(parent)
{
}

QRegion TranslucentWindowShape::OpaqueRegion(const QImage& picture)
{
    if (picture.isNull())
        return QRegion();
    // A bit for each pixel whose alpha is at least half: the edge of a rounded corner drawn smooth stays, the clear
    // pixels around it go.
    const QImage bits = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                            .createAlphaMask(Qt::ThresholdAlphaDither | Qt::MonoOnly);
    return QRegion(QBitmap::fromImage(bits));
}

void TranslucentWindowShape::Shape(QWidget* pWindow)
{
    pWindow->setProperty(kPendingProperty, false);
    if (pWindow->size().isEmpty())
        return;
    QImage picture(pWindow->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Not clipped to the mask the window has: an outline taken inside the last one could shrink but never grow.
    pWindow->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    QRegion shape = OpaqueRegion(picture);
    // A window of its own inside (the 3D surface's) shows what the window cannot paint.
    for (const QWidget* pChild : pWindow->findChildren<QWidget*>()) {
        if (!pChild->isWindow() && pChild->isVisibleTo(pWindow)
            && (pChild->testAttribute(Qt::WA_NativeWindow) || pChild->inherits("QWindowContainer")))
            shape += QRect(pChild->mapTo(pWindow, QPoint(0, 0)), pChild->size());
    }
    if (shape.isEmpty()) {
        pWindow->clearMask();
        pWindow->setProperty(kShapeProperty, QVariant());
        return;
    }
    pWindow->setMask(shape);
    pWindow->setProperty(kShapeProperty, QVariant::fromValue(shape));
}

void TranslucentWindowShape::ShapeForScreen(QWidget* pWindow)
{
    if (!IsShaped(pWindow))
        return;
    ScreenChangeWatch::RenewSizeLimits(pWindow);
    // Cleared first: the same region set again would be taken as no change, and the window system would keep the
    // one it holds in the old screen's pixels.
    pWindow->clearMask();
    pWindow->setProperty(kShapeProperty, QVariant());
    if (pWindow->isVisible())
        Shape(pWindow);
}

void TranslucentWindowShape::FollowScreen(QWidget* pWindow)
{
    QWindow* pHandle = pWindow->windowHandle();
    if (!pHandle || pHandle->findChild<QObject*>(kScreenFollowerName, Qt::FindDirectChildrenOnly))
        return;
    auto* pFollower = new QObject(pHandle);
    pFollower->setObjectName(kScreenFollowerName);
    QPointer<QWidget> pMoved(pWindow);
    // Queued: Qt gives the widget its size in the new screen's pixels after it has announced the screen.
    connect(
        pHandle, &QWindow::screenChanged, pFollower,
        [pMoved] {
            if (pMoved)
                ShapeForScreen(pMoved);
        },
        Qt::QueuedConnection);
}

bool TranslucentWindowShape::IsShaped(const QWidget* pWidget)
{
    const QRegion own = pWidget->mask();
    return own.isEmpty() || own == pWidget->property(kShapeProperty).value<QRegion>();
}

bool TranslucentWindowShape::eventFilter(QObject* pObject, QEvent* pEvent)
{
    const QEvent::Type eType = pEvent->type();
    if ((eType != QEvent::Show && eType != QEvent::Resize) || !pObject->isWidgetType())
        return QObject::eventFilter(pObject, pEvent);
    auto* pWindow = static_cast<QWidget*>(pObject);
    if (!IsTranslucentWindow(pWindow) || !IsShaped(pWindow))
        return QObject::eventFilter(pObject, pEvent);
    if (eType == QEvent::Show) {
        // Before the window system maps it; its layout has placed its children.
        Shape(pWindow);
        FollowScreen(pWindow);
    } else if (pWindow->isVisible() && !pWindow->property(kPendingProperty).toBool()) {
        // Resized on screen: its layout places the children after this filter, so the shape is taken after it.
        pWindow->setProperty(kPendingProperty, true);
        QPointer<QWidget> pResized(pWindow);
        QMetaObject::invokeMethod(
            this,
            [pResized] {
                if (pResized && pResized->isVisible() && IsShaped(pResized))
                    Shape(pResized);
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(pObject, pEvent);
}
