// The region of a rounded rectangle, for the masks that keep the corners of a translucent popup see-through
// where the display has no compositor.
#pragma once

#include <QRect>
#include <QRegion>

QRegion RoundedRegion(const QRect& rect, qreal dRadius);
