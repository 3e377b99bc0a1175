// Where a notice shows: below the notices already shown where it was put, so that each stays readable, and within
// its screen.
#pragma once

#include <QRect>
#include <QVector>

namespace ToastPlace {

// The rectangle of a notice wanted at wanted: moved below each shown notice it would cover, until it covers none,
// then kept within the screen's available area (none: not kept).
[[nodiscard]] QRect Placed(const QRect& wanted, const QVector<QRect>& shown, const QRect& available);

} // namespace ToastPlace
