#include "WKItemGeometry.h"

#include <algorithm>
#include <cmath>

namespace WKItemGeometry {

namespace {

// Label rule: the text sits dOffsetY from the anchor unless that is within dNearTop of the top edge, and
// dOffsetX from it unless the anchor is within dNearRight of the right edge, where it moves dBackX to the left.
struct LabelRule {
    double dOffsetY;
    double dNearTop;
    double dBelowY;
    double dOffsetX;
    double dNearRight;
    double dBackX;
};

constexpr LabelRule kPointLabel{-15, 25, 18, 0, 15, -18};
constexpr LabelRule kLineLabel{-2, 15, 15, 2, 15, -15};
constexpr LabelRule kCentreLabel{0, 15, 15, 0, 15, -15}; // circle; rectangle for x
constexpr LabelRule kPolygonLabel{0, 15, 15, 0, 30, -30};

double LabelX(double x, double dSceneWidth, const LabelRule& rule)
{
    return dSceneWidth - x > rule.dNearRight ? x + rule.dOffsetX : x + rule.dBackX;
}

QPointF PlaceLabel(QPointF pos, double dSceneWidth, const LabelRule& rule)
{
    const double y = pos.y() - rule.dNearTop > 0 ? pos.y() + rule.dOffsetY : pos.y() + rule.dBelowY;
    return QPointF(LabelX(pos.x(), dSceneWidth, rule), y);
}

// Low and high bound test of one coordinate for the pixel clamps.
double ClampPixel(double v, double dSize)
{
    if (v < 0) {
        return 0;
    }
    return v >= dSize ? dSize - 1 : v;
}

// Shifts a moved segment along one axis back inside [0, dSize]; dLow is the end with the smaller coordinate.
void ShiftInside(double& dLow, double& dHigh, double dSize)
{
    const double dExtent = std::trunc(dHigh - dLow);
    if (dLow < 0) {
        dLow = 0;
        dHigh = dExtent;
    } else if (dHigh > dSize) {
        dHigh = dSize;
        dLow = dSize - dExtent;
    }
}

// The centre coordinate on one axis moved so that a circle of radius nRadius no longer crosses that axis's edges.
double CircleAxis(double c, int nRadius, double dSize)
{
    if (c - nRadius < 0) {
        return nRadius;
    }
    return c + nRadius >= dSize ? dSize - nRadius - 1 : c;
}

// The radius allowed by one axis, or nRadius when the circle does not cross it.
int AxisRadius(double c, int nRadius, double dSize, bool& bIsLimited)
{
    bIsLimited = true;
    if (c - nRadius < 0) {
        return static_cast<int>(std::trunc(c));
    }
    if (c + nRadius >= dSize) {
        return static_cast<int>(std::trunc(dSize - c - 1));
    }
    bIsLimited = false;
    return nRadius;
}

} // namespace

QRectF HandleRect(QPointF pos)
{
    return QRectF(pos.x() - kHandleSize / 2, pos.y() - kHandleSize / 2, kHandleSize, kHandleSize);
}

QPointF ClampToPixels(QPointF pos, QSizeF sizeScene)
{
    return QPointF(ClampPixel(pos.x(), sizeScene.width()), ClampPixel(pos.y(), sizeScene.height()));
}

QPointF ClampFirstBound(QPointF pos, QSizeF sizeScene)
{
    if (pos.x() < 0) {
        pos.setX(0);
    } else if (pos.x() >= sizeScene.width()) {
        pos.setX(sizeScene.width() - 1);
    } else if (pos.y() < 0) {
        pos.setY(0);
    } else if (pos.y() >= sizeScene.height()) {
        pos.setY(sizeScene.height() - 1);
    }
    return pos;
}

QPointF ClampToEdges(QPointF pos, QSizeF sizeScene)
{
    return QPointF(std::clamp(pos.x(), 0.0, std::max(0.0, sizeScene.width())),
                   std::clamp(pos.y(), 0.0, std::max(0.0, sizeScene.height())));
}

QLineF ClampLine(const QLineF& line, QSizeF sizeScene)
{
    QPointF start = line.p1();
    QPointF end = line.p2();
    const bool bStartIsLeft = start.x() <= end.x();
    double dLeft = bStartIsLeft ? start.x() : end.x();
    double dRight = bStartIsLeft ? end.x() : start.x();
    ShiftInside(dLeft, dRight, sizeScene.width());
    start.setX(bStartIsLeft ? dLeft : dRight);
    end.setX(bStartIsLeft ? dRight : dLeft);

    const bool bStartIsTop = start.y() <= end.y();
    double dTop = bStartIsTop ? start.y() : end.y();
    double dBottom = bStartIsTop ? end.y() : start.y();
    ShiftInside(dTop, dBottom, sizeScene.height());
    start.setY(bStartIsTop ? dTop : dBottom);
    end.setY(bStartIsTop ? dBottom : dTop);
    return QLineF(start, end);
}

QRectF ClampRect(const QRectF& rectF, QSizeF sizeScene)
{
    QRectF rect = rectF.normalized();
    if (rect.x() < 0) {
        rect.moveLeft(0);
    } else if (rect.x() + rect.width() >= sizeScene.width()) {
        rect.moveRight(sizeScene.width() - 1);
    }
    if (rect.y() < 0) {
        rect.moveTop(0);
    } else if (rect.y() + rect.height() >= sizeScene.height()) {
        rect.moveBottom(sizeScene.height() - 1);
    }
    return rect;
}

QPointF ClampCircleCentre(QPointF posCenter, int nRadius, QSizeF sizeScene)
{
    return QPointF(CircleAxis(posCenter.x(), nRadius, sizeScene.width()),
                   CircleAxis(posCenter.y(), nRadius, sizeScene.height()));
}

int ResizedRadius(int nRadius, int nHandle, QPointF d)
{
    double dRadius = nRadius;
    switch (nHandle) {
    case 1: dRadius -= d.x(); break;
    case 2: dRadius += d.x(); break;
    case 3: dRadius -= d.y(); break;
    case 4: dRadius += d.y(); break;
    default: break;
    }
    const int nResized = static_cast<int>(std::trunc(dRadius));
    return nResized <= 0 ? 1 : nResized;
}

RadiusLimit LimitRadius(QPointF posCenter, int nRadius, QSizeF sizeScene)
{
    RadiusLimit limit{posCenter, nRadius, false};
    bool bIsLimited = false;

    // The x edges first; the shrunk circle may still cross a y edge, which then moves the centre.
    int nAllowed = AxisRadius(limit.posCenter.x(), nRadius, sizeScene.width(), bIsLimited);
    if (bIsLimited) {
        limit.nRadius = std::max(1, nAllowed);
        limit.posCenter.setY(CircleAxis(limit.posCenter.y(), limit.nRadius, sizeScene.height()));
        limit.bIsChanged = true;
    }
    // The y edges, again with the radius asked for.
    nAllowed = AxisRadius(limit.posCenter.y(), nRadius, sizeScene.height(), bIsLimited);
    if (bIsLimited) {
        limit.nRadius = std::max(1, nAllowed);
        limit.posCenter.setX(CircleAxis(limit.posCenter.x(), limit.nRadius, sizeScene.width()));
        limit.bIsChanged = true;
    }
    return limit;
}

int PolygonOverflowSide(const QRectF& rectBox, QSizeF sizeScene)
{
    if (rectBox.x() < 0) {
        return SideLeft;
    }
    if (rectBox.x() + rectBox.width() > sizeScene.width()) {
        return SideRight;
    }
    if (rectBox.y() < 0) {
        return SideTop;
    }
    if (rectBox.y() + rectBox.height() > sizeScene.height()) {
        return SideBottom;
    }
    return SideNone;
}

QPolygonF ClampedPolygon(const QPolygonF& vPoint, int nSide, QSizeF sizeScene)
{
    if (vPoint.isEmpty() || nSide < SideLeft || nSide > SideBottom) {
        return vPoint;
    }
    const QRectF rectBox = vPoint.boundingRect();
    const double dW = sizeScene.width();
    const double dH = sizeScene.height();

    // Whole-unit shift that brings [low, high] back across the low or high edge.
    auto shiftAcross = [](double dLow, double dHigh, double dSize, int nForced) {
        if (nForced < 0 || (nForced == 0 && dLow < 0)) {
            return std::trunc(0 - dLow);
        }
        if (nForced > 0 || (nForced == 0 && dHigh > dSize)) {
            return std::trunc(dSize - dHigh);
        }
        return 0.0;
    };
    double dX = 0;
    double dY = 0;
    if (nSide == SideLeft || nSide == SideRight) {
        dX = shiftAcross(rectBox.left(), rectBox.right(), dW, nSide == SideLeft ? -1 : 1);
        dY = shiftAcross(rectBox.top(), rectBox.bottom(), dH, 0);
    } else {
        dY = shiftAcross(rectBox.top(), rectBox.bottom(), dH, nSide == SideTop ? -1 : 1);
        dX = shiftAcross(rectBox.left(), rectBox.right(), dW, 0);
    }
    return vPoint.translated(dX, dY);
}

QPointF PointLabelPos(QPointF pos, double dSceneWidth)
{
    return PlaceLabel(pos, dSceneWidth, kPointLabel);
}

QPointF LineLabelPos(const QLineF& line, double dSceneWidth)
{
    return PlaceLabel(line.center(), dSceneWidth, kLineLabel);
}

QPointF RectLabelPos(const QRectF& rectF, double dSceneWidth)
{
    // Near the top edge the text goes just inside the rectangle's top rather than below the centre.
    const QPointF posCenter = rectF.center();
    const double y = posCenter.y() - 15 > 0 ? posCenter.y() : rectF.top() + 15;
    return QPointF(LabelX(posCenter.x(), dSceneWidth, kCentreLabel), y);
}

QPointF CircleLabelPos(QPointF posCenter, double dSceneWidth)
{
    return PlaceLabel(posCenter, dSceneWidth, kCentreLabel);
}

QPointF PolygonLabelPos(const QPolygonF& vPoint, double dSceneWidth)
{
    QPointF posMean(0, 0);
    for (const QPointF& pos : vPoint) {
        posMean += pos;
    }
    if (!vPoint.isEmpty()) {
        posMean /= vPoint.size();
    }
    return PlaceLabel(posMean, dSceneWidth, kPolygonLabel);
}

} // namespace WKItemGeometry
