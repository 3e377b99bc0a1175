/*
 * Computes corner handles, clamping and resizing from the values passed in, keeping nothing
 * between calls. CornerResize chains the helpers: DesiredStep gives the size the mouse asks for,
 * ClampSize applies the limits, the page bounds trim the sides not held by a limit, and
 * KeepOppositeCorner places the result, which is then moved back towards the bounds. A step works
 * from the values at the press, not from the step before.
 */
#include "ReportElementGeometry.h"

#include <QtMath>

#include <algorithm>

namespace ReportElementGeometry {

QVector<QRectF> HandleRects(const QSizeF& body)
{
    const QRectF rect(QPointF(0, 0), body);
    const QSizeF square(2 * kHandleSize, 2 * kHandleSize);
    QVector<QRectF> rects;
    // The corners must stay in the order of the Handle values, since HandleAt turns an index into
    // a handle by adding 1.
    for (const QPointF& corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        QRectF r(QPointF(0, 0), square);
        r.moveCenter(corner);
        rects.append(r);
    }
    return rects;
}

int HandleAt(const QSizeF& body, const QPointF& pos)
{
    const QVector<QRectF> rects = HandleRects(body);
    for (int i = 0; i < rects.size(); ++i) {
        // Where squares overlap the first one wins: on a body 20 wide they reach 12 to each side
        // of a corner, so x = 10 on the top edge gives the top-left handle.
        if (rects[i].contains(pos))
            return i + 1;
    }
    return NoHandle;
}

QSizeF ClampSize(const QSizeF& size, const SizeLimits& limits)
{
    // The minimum is applied last and so wins: limits of 100 to 60 give 100 for any width.
    return QSizeF(std::max<qreal>(std::min<qreal>(size.width(), limits.nMaxWidth), limits.nMinWidth),
                  std::max<qreal>(std::min<qreal>(size.height(), limits.nMaxHeight), limits.nMinHeight));
}

QPointF ClampMove(const QPointF& pos, const QSizeF& size, const QRectF& bounds)
{
    // Only a rectangle whose width and height are both 0 is null.
    if (bounds.isNull())
        return pos;
    // The far edge first, so that the left (top) bound has the last word for an element wider (taller) than
    // the bounds.
    const qreal x = std::max(std::min(pos.x(), bounds.right() - size.width()), bounds.left());
    const qreal y = std::max(std::min(pos.y(), bounds.bottom() - size.height()), bounds.top());
    return QPointF(x, y);
}

namespace {

// The size the mouse asks for and where the element's top-left corner would go with it.
void DesiredStep(int nHandle, const QSizeF& pressSize, const QPointF& pressPos, const QPointF& delta,
                 QSizeF& desired, QPointF& pos)
{
    const qreal dx = delta.x();
    const qreal dy = delta.y();
    switch (nHandle) {
    case TopLeftHandle:
        // A left or top handle grows the element against the mouse: 200 wide and dx = -30 gives
        // 230, with x moved by -30.
        desired = QSizeF(pressSize.width() - dx, pressSize.height() - dy);
        pos = pressPos + delta;
        break;
    case TopRightHandle:
        desired = QSizeF(pressSize.width() + dx, pressSize.height() - dy);
        pos = QPointF(pressPos.x(), pressPos.y() + dy);
        break;
    case BottomLeftHandle:
        desired = QSizeF(pressSize.width() - dx, pressSize.height() + dy);
        pos = QPointF(pressPos.x() + dx, pressPos.y());
        break;
    default:
        desired = QSizeF(pressSize.width() + dx, pressSize.height() + dy);
        pos = pressPos;
        break;
    }
}

// Where the element goes so that the corner opposite the handle stays where it was at the press.
QPointF KeepOppositeCorner(int nHandle, const QSizeF& pressSize, const QPointF& pressPos, const QSizeF& size)
{
    // Worked out from the final size, not from the mouse: pressed at a left handle with x = 50 and
    // width 200, a width held at 100 gives x = 150, so the right edge stays at 250.
    QPointF pos = pressPos;
    switch (nHandle) {
    case TopLeftHandle:
        pos += QPointF(pressSize.width() - size.width(), pressSize.height() - size.height());
        break;
    case TopRightHandle:
        pos.setY(pressPos.y() + pressSize.height() - size.height());
        break;
    case BottomLeftHandle:
        pos.setX(pressPos.x() + pressSize.width() - size.width());
        break;
    default:
        break;
    }
    return pos;
}

} // namespace

ResizeStep CornerResize(int nHandle, const QSizeF& pressSize, const QPointF& pressPos, const QPointF& delta,
                        const SizeLimits& limits, const QRectF& bounds)
{
    ResizeStep step;
    QPointF pos;
    DesiredStep(nHandle, pressSize, pressPos, delta, step.desired, pos);
    const QSizeF& desired = step.desired;
    QSizeF size = ClampSize(desired, limits);

    // A side held at one of its limits by the mouse is not given back to the bounds.
    const bool bLimitW = (size.width() == limits.nMinWidth && desired.width() < limits.nMinWidth)
        || (size.width() == limits.nMaxWidth && desired.width() > limits.nMaxWidth);
    const bool bLimitH = (size.height() == limits.nMinHeight && desired.height() < limits.nMinHeight)
        || (size.height() == limits.nMaxHeight && desired.height() > limits.nMaxHeight);

    const bool bBounded = !bounds.isNull();
    if (bBounded && !(bLimitW && bLimitH)) {
        const QRectF r(pos, size);
        // With the right bound at 500 and x at 350, a width of 200 is cut to 150.
        if (r.right() > bounds.right() && !bLimitW)
            size.setWidth(bounds.right() - pos.x());
        if (r.bottom() > bounds.bottom() && !bLimitH)
            size.setHeight(bounds.bottom() - pos.y());
        if (pos.x() < bounds.left() && !bLimitW) {
            size.setWidth(size.width() - (bounds.left() - pos.x()));
            pos.setX(bounds.left());
        }
        if (pos.y() < bounds.top() && !bLimitH) {
            size.setHeight(size.height() - (bounds.top() - pos.y()));
            pos.setY(bounds.top());
        }
        // Trimming can take a side below its minimum; this lifts it again, and the position is
        // corrected below.
        size = ClampSize(size, limits);
    }

    QPointF result = KeepOppositeCorner(nHandle, pressSize, pressPos, size);
    if (bBounded) {
        // The corrections do not update r, and right and bottom are tested last: when both
        // opposite sides stick out, the right or bottom bound decides.
        const QRectF r(result, size);
        if (r.left() < bounds.left())
            result.setX(bounds.left());
        if (r.top() < bounds.top())
            result.setY(bounds.top());
        if (r.right() > bounds.right())
            result.setX(bounds.right() - size.width());
        if (r.bottom() > bounds.bottom())
            result.setY(bounds.bottom() - size.height());
        size = ClampSize(size, limits);
    }
    step.size = size;
    step.pos = result;
    return step;
}

int NearestCentre(const QVector<qreal>& centresX, qreal mouseX)
{
    int nBest = -1;
    qreal best = 0;
    for (int i = 0; i < centresX.size(); ++i) {
        const qreal distance = qAbs(centresX[i] - mouseX);
        // The strict comparison keeps the earlier of two equal distances: centres 10 and 30 with
        // the mouse at 20 give index 0.
        if (nBest < 0 || distance < best) {
            nBest = i;
            best = distance;
        }
    }
    return nBest;
}

} // namespace ReportElementGeometry
