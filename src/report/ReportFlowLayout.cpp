/*
 * Works out where controls land on a page: the spot after those already placed, the spots of a
 * whole list, and the list index a drop point stands for. The three functions share no state but
 * form rows by the same rule, so a change to the wrapping in one has to be made in the others.
 * Leaves decides the page break for both placing functions; GetInsertIndex does not look at the
 * page's bottom.
 */
#include "ReportFlowLayout.h"

#include <QtMath>

#include <algorithm>

namespace ReportFlowLayout {

namespace {

// Whether a control of the height, placed at y, leaves the page.
bool Leaves(bool bFirst, qreal y, qreal height, const Metrics& metrics)
{
    if (y + height <= metrics.contentRect.bottom())
        return false;
    return !bFirst || height <= metrics.laterPageHeight;
}

} // namespace

QPointF NextControlPosition(const QVector<QRectF>& placed, const QSizeF& size, const Metrics& metrics,
                            bool& bOverflow)
{
    bOverflow = false;
    const QRectF& content = metrics.contentRect;
    if (placed.isEmpty()) {
        bOverflow = Leaves(true, content.top(), size.height(), metrics);
        return content.topLeft();
    }

    const QRectF& last = placed.last();
    // Content 516 wide from x 46 and a last control of 250 at x 46 leave 266, just enough for
    // another 250 plus the gap of 16, which then starts at 312.
    const qreal room = content.width() - (last.width() + last.x() - content.left());
    if (room >= size.width() + metrics.columnGap)
        return QPointF(last.x() + last.width() + metrics.columnGap, last.y());

    // A new row below the tallest control of the last one's row.
    qreal rowHeight = 0;
    for (const QRectF& r : placed) {
        // Positions are floating point, so a row is recognised by tops less than one unit apart.
        if (qAbs(r.y() - last.y()) < 1.0)
            rowHeight = std::max(rowHeight, r.height());
    }
    const qreal y = last.y() + rowHeight + metrics.rowGap;
    bOverflow = Leaves(false, y, size.height(), metrics);
    return QPointF(content.left(), y);
}

Placement Place(const QVector<QSizeF>& sizes, const Metrics& metrics)
{
    const QRectF& content = metrics.contentRect;
    Placement placement;
    qreal x = content.left();
    qreal y = content.top();
    qreal rowHeight = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        const QSizeF& size = sizes[i];
        if (x + size.width() > content.right()) {
            x = content.left();
            y += rowHeight + metrics.rowGap;
            rowHeight = 0;
        }
        if (Leaves(i == 0, y, size.height(), metrics)) {
            // The positions hold exactly i entries here, one for each control before this one.
            placement.nFirstExceeded = i;
            break;
        }
        placement.positions.append(QPointF(x, y));
        x += size.width() + metrics.columnGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    return placement;
}

int GetInsertIndex(const QVector<QSizeF>& sizes, const QPointF& pos, const Metrics& metrics)
{
    const QRectF& content = metrics.contentRect;
    const int nCount = sizes.size();
    qreal rowTop = content.top();
    int i = 0;
    while (i < nCount) {
        // One row as the flow forms it; it takes at least one control, however wide.
        const int nRowStart = i;
        qreal x = content.left();
        qreal rowBottom = rowTop;
        do {
            rowBottom = std::max(rowBottom, rowTop + sizes[i].height());
            x += sizes[i].width() + metrics.columnGap;
            ++i;
        } while (i < nCount && x + sizes[i].width() <= content.right());

        // The gap above a row counts as part of it. With a content top of 40, heights of 168 and a
        // row gap of 40, the rows catch y from 0 to 208 and from 208 to 416; the upper one wins at
        // 208.
        if (rowTop - metrics.rowGap <= pos.y() && pos.y() <= rowBottom) {
            x = content.left();
            for (int j = nRowStart; j < i; ++j) {
                const qreal width = sizes[j].width();
                // The gap is split in the middle: for a control of 250 at x 46 with a gap of 16, a
                // drop left of 304 goes before it, and one from 304 up to 312 goes after it.
                if (x > pos.x() || x + width + metrics.columnGap * 0.5 > pos.x())
                    return j;
                if (x + width + metrics.columnGap > pos.x())
                    return j + 1;
                x += width + metrics.columnGap;
            }
            return i;
        }
        rowTop = rowBottom + metrics.rowGap;
    }
    return nCount;
}

} // namespace ReportFlowLayout
