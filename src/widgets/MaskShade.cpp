#include "MaskShade.h"

#include <QEvent>
#include <QPainter>
#include <QVariant>

MaskShade::MaskShade(QWidget* pWindow, const QRect& rectLocal)
    : QWidget(pWindow)
{
    setObjectName("MaskShade");
    // A click on a dimmed window reaches nothing in it, as on the mask the window lies under.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(rectLocal);
    // Children the window makes while it is dimmed would lie over the shade.
    pWindow->installEventFilter(this);
    show();
    raise();
}

namespace {

constexpr const char* kGoingProperty = "maskShadeGoing";

} // namespace

MaskShade::~MaskShade()
{
    // Read through QObject: while the widget's own children go, the object is no MaskShade any more.
    setProperty(kGoingProperty, true);
}

bool MaskShade::IsGoing(const QWidget* pShade) { return pShade && pShade->property(kGoingProperty).toBool(); }

QRect MaskShade::CoveredPart(const QRect& windowGlobal, const QRect& maskGlobal)
{
    return windowGlobal.intersected(maskGlobal).translated(-windowGlobal.topLeft());
}

void MaskShade::Paint(QPainter& painter, const QRect& rect)
{
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(rect, QColor(0, 0, 0, kAlpha));
}

void MaskShade::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, rect());
}

bool MaskShade::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == parent() && pEvent->type() == QEvent::ChildAdded
        && static_cast<QChildEvent*>(pEvent)->child()->isWidgetType())
        raise();
    return QWidget::eventFilter(pObject, pEvent);
}
