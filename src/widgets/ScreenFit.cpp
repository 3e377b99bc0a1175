#include "ScreenFit.h"

#include <QRegion>

#include <algorithm>
#include <cmath>

namespace ScreenFit {

QSize Minimum(QSize layoutMinimum, QSize room)
{
    return layoutMinimum.expandedTo(QSize(0, 0)).boundedTo(room);
}

QSize Size(QSize wanted, QSize layoutMinimum, QSize room)
{
    return wanted.boundedTo(room).expandedTo(Minimum(layoutMinimum, room));
}

QRect Resized(const QRect& geometry, QSize size)
{
    const int x = geometry.x() + (geometry.width() - size.width()) / 2;
    const int y = geometry.y() + (geometry.height() - size.height()) / 2;
    return QRect(QPoint(x, y), size);
}

QRect MovedInto(const QRect& geometry, const QRect& available)
{
    if (available.isEmpty())
        return geometry;
    // The far edges first, so that a window larger than the area keeps its near edges in it.
    const int x = std::max(std::min(geometry.x(), available.x() + available.width() - geometry.width()),
                           available.x());
    const int y = std::max(std::min(geometry.y(), available.y() + available.height() - geometry.height()),
                           available.y());
    return QRect(QPoint(x, y), geometry.size());
}

QRect Fitted(const QRect& geometry, QSize wanted, QSize layoutMinimum, const QRect& available)
{
    if (available.isEmpty())
        return geometry;
    return MovedInto(Resized(geometry, Size(wanted, layoutMinimum, available.size())), available);
}

QRect Dropped(const QRect& geometry, QSize wanted, QSize layoutMinimum, const QRect& available)
{
    if (available.isEmpty())
        return geometry;
    return MovedInto(QRect(geometry.topLeft(), Size(wanted, layoutMinimum, available.size())), available);
}

QPoint Grip(QPoint grip, QSize from, QSize to)
{
    const auto kept = [](int nAt, int nFrom, int nTo) {
        const int nFromFarEdge = nFrom - nAt;
        const int nKept = nAt <= nFromFarEdge ? nAt : nTo - nFromFarEdge;
        return std::max(0, std::min(nKept, nTo - 1));
    };
    return QPoint(kept(grip.x(), from.width(), to.width()), kept(grip.y(), from.height(), to.height()));
}

QRect CentredOn(const QRect& geometry, const QRect& screen)
{
    if (screen.isEmpty())
        return geometry;
    const QPoint centre = geometry.center();
    const QPoint onScreen(std::max(screen.left(), std::min(centre.x(), screen.right())),
                          std::max(screen.top(), std::min(centre.y(), screen.bottom())));
    return geometry.translated(onScreen - centre);
}

namespace {

// One side of WholeOnDisplay: the span from nStart (Qt's pixels, from the screen's edge) of nLength, as Qt read it from
// the display's pixels at dScale, taken in until each window inside it lies inside every span of display pixels Qt's
// values may stand for. Qt places a window's edge at its value times the scale, rounded, and so its length.
void TakeInSpan(int& nStart, int& nLength, qreal dScale)
{
    const auto display = [dScale](int nValue) { return qRound(nValue * dScale); };
    // The display's span may begin as late as just under half a pixel of Qt's past nStart, and end as early as its
    // earliest beginning plus its shortest length.
    const int nLatestStart = int(std::ceil((nStart + 0.5) * dScale)) - 1;
    const int nEarliestEnd = std::max(0, int(std::ceil((nStart - 0.5) * dScale)))
                             + int(std::ceil((nLength - 0.5) * dScale));
    const int nEnd = nStart + nLength;
    while (nStart < nEnd && display(nStart) < nLatestStart)
        ++nStart;
    nLength = nEnd - nStart;
    while (nLength > 0 && display(nStart) + display(nLength) > nEarliestEnd)
        --nLength;
}

} // namespace

QRect WholeOnDisplay(const QRect& available, const QRect& screen, qreal dScale)
{
    if (available.isEmpty() || available == screen || dScale <= 0)
        return available;
    // Qt's pixels and the display's meet at the screen's corner.
    int nLeft = available.left() - screen.left();
    int nTop = available.top() - screen.top();
    int nWidth = available.width();
    int nHeight = available.height();
    TakeInSpan(nLeft, nWidth, dScale);
    TakeInSpan(nTop, nHeight, dScale);
    return QRect(screen.left() + nLeft, screen.top() + nTop, nWidth, nHeight);
}

QRect InWholeSteps(const QRect& area, qreal dScale)
{
    if (area.isEmpty() || dScale <= 0)
        return area;
    const int nStep = std::max(1, qRound(dScale));
    const auto kept = [dScale, nStep](int nLength) {
        while (nLength > 1 && qRound(nLength * dScale) % nStep != 0)
            --nLength;
        return nLength;
    };
    return QRect(area.topLeft(), QSize(kept(area.width()), kept(area.height())));
}

QRect KeptInAreas(const QRect& geometry, bool bMaximised, QSize minimum, const QRect& maximisedArea,
                  const QRect& available, const QVector<QRect>& areas)
{
    if (bMaximised)
        return maximisedArea.isEmpty() ? geometry : maximisedArea;
    if (IsWholeIn(geometry, areas))
        return geometry;
    return Fitted(geometry, geometry.size(), minimum, available);
}

bool IsWholeIn(const QRect& geometry, const QVector<QRect>& areas)
{
    QRegion outside(geometry);
    for (const QRect& area : areas)
        outside -= area;
    return outside.isEmpty();
}

QRect Restored(const QRect& normal, const QRect& normalArea, const QRect& normalAreaNow, QSize wanted,
               QSize layoutMinimum, const QRect& available)
{
    if (normalAreaNow.isEmpty())
        return Fitted(normal, wanted, layoutMinimum, available);
    if (normalAreaNow == available)
        return available.contains(normal) ? normal : Fitted(normal, normal.size(), layoutMinimum, available);
    // On another screen: at the same offset from its area's corner as it had on the one it left.
    const QRect moved = normal.translated(available.topLeft() - normalArea.topLeft());
    return MovedInto(QRect(moved.topLeft(), Size(wanted, layoutMinimum, available.size())), available);
}

} // namespace ScreenFit
