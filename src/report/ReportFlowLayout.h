// The flow layout of a report page, as plain arithmetic over the controls' sizes: controls go left to right in
// rows between the margins, a new row when one does not fit the width, and everything from the first control
// that crosses the bottom margin onward leaves the page. A page's first control leaves only for a page that would
// hold it: one taller than an empty later page stays, so that no control is handed from page to page for ever.
// The page applies what these functions return.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

namespace ReportFlowLayout {

struct Metrics {
    QRectF contentRect; // left margin, content top, content width and height
    qreal columnGap = 16;
    qreal rowGap = 40;
    qreal laterPageHeight = 0; // content height of an empty page without the header
};

// Where a control of the given size goes after the last of the placed ones (each given as position and size);
// bOverflow tells whether it leaves the page there (as Place decides).
[[nodiscard]] QPointF NextControlPosition(const QVector<QRectF>& placed, const QSizeF& size, const Metrics& metrics,
                                          bool& bOverflow);

struct Placement {
    QVector<QPointF> positions; // of the controls that stay, in order
    int nFirstExceeded = -1;    // index of the first control that leaves the page, -1 when all stay
};

// Positions of controls of the given sizes in list order. The first control goes to the content's top-left
// corner; when it crosses the bottom there it stays only if it is taller than an empty later page too.
[[nodiscard]] Placement Place(const QVector<QSizeF>& sizes, const Metrics& metrics);

// The list index at which a control dropped with its top-left corner at pos into free space is inserted, from
// the sizes of the controls as the flow lays them out: the list size when no row is hit.
[[nodiscard]] int GetInsertIndex(const QVector<QSizeF>& sizes, const QPointF& pos, const Metrics& metrics);

} // namespace ReportFlowLayout
