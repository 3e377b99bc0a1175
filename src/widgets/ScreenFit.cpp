#include "ScreenFit.h"

#include <algorithm>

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

} // namespace ScreenFit
