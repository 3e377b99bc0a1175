// The arithmetic of moving and resizing a report element with the mouse: which corner handle a press hits, the
// size and position one corner-resize step gives, where a move stops at the page bounds, and which element a
// drag is dropped on. Plain functions of sizes, positions and limits; the elements call them.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

namespace ReportElementGeometry {

// Margin of an element's bounding rectangle on each side, side of a painted handle, half the side of a handle's
// hit square.
inline constexpr qreal kHandleSize = 12.0;

// Corner handles, in the order they are tried.
enum Handle {
    NoHandle = 0,
    TopLeftHandle = 1,
    TopRightHandle = 2,
    BottomLeftHandle = 3,
    BottomRightHandle = 4,
};

struct SizeLimits {
    int nMinWidth = 100;
    int nMaxWidth = 400;
    int nMinHeight = 40;
    int nMaxHeight = 250;
};

struct ResizeStep {
    QSizeF desired; // what the mouse asks for
    QSizeF size;    // what the limits and bounds allow
    QPointF pos;    // the element's new position, keeping the corner opposite the handle in place
};

// The four hit squares (side 2 x handle size) centred on the corners of (0, 0, body), in handle order.
[[nodiscard]] QVector<QRectF> HandleRects(const QSizeF& body);

// The handle whose hit square holds pos (item coordinates), else NoHandle.
[[nodiscard]] int HandleAt(const QSizeF& body, const QPointF& pos);

// Each side clamped to [minimum, maximum]; a minimum above the maximum wins.
[[nodiscard]] QSizeF ClampSize(const QSizeF& size, const SizeLimits& limits);

// A moved element's new top-left corner kept inside bounds; the left (top) bound wins over the right (bottom).
// A null bounds rectangle leaves pos as it is.
[[nodiscard]] QPointF ClampMove(const QPointF& pos, const QSizeF& size, const QRectF& bounds);

// One corner-resize step: the handle pressed, the body's size and the element's position at the press, the
// mouse's movement since the press, the size limits and the page bounds (null: unbounded).
[[nodiscard]] ResizeStep CornerResize(int nHandle, const QSizeF& pressSize, const QPointF& pressPos,
                                      const QPointF& delta, const SizeLimits& limits, const QRectF& bounds);

// Index of the candidate whose centre x is nearest to mouseX; on a tie the earlier one stays. -1 when empty.
[[nodiscard]] int NearestCentre(const QVector<qreal>& centresX, qreal mouseX);

} // namespace ReportElementGeometry
