/*
 * Fits a picture to its printed dots, shrinking but never enlarging it.
 */
#include "ReportPrintedPicture.h"

#include <QtGlobal>

#include <cmath>

namespace ReportPrintedPicture {

QSize PrintedSize(const QSize& picture, const QSizeF& targetDots)
{
    if (picture.isEmpty())
        return picture;
    // The tighter side decides: 4000 x 3000 into 600 x 600 dots gives min(0.15, 0.2), so 600 x
    // 450.
    const double dScale = qMin(targetDots.width() / picture.width(), targetDots.height() / picture.height());
    // Negated so that a NaN scale also keeps the picture's own size.
    if (!(dScale < 1.0))
        return picture;
    return QSize(qMax(1, int(std::lround(picture.width() * dScale))),
                 qMax(1, int(std::lround(picture.height() * dScale))));
}

} // namespace ReportPrintedPicture
