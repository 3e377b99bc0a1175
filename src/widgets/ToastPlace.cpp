#include "ToastPlace.h"

#include <algorithm>

namespace ToastPlace {

namespace {

// Between two notices stacked at one place.
constexpr int kStackGap = 6;

} // namespace

QRect Placed(const QRect& wanted, const QVector<QRect>& shown, const QRect& available)
{
    QRect place = wanted;
    // Each shown notice moves it down at most once.
    for (int nStep = 0; nStep < shown.size(); ++nStep) {
        const auto covered = std::find_if(shown.cbegin(), shown.cend(),
                                          [&place](const QRect& other) { return other.intersects(place); });
        if (covered == shown.cend())
            break;
        place.moveTop(covered->bottom() + 1 + kStackGap);
    }
    if (available.isEmpty())
        return place;
    place.moveLeft(std::max(available.left(), std::min(place.left(), available.right() + 1 - place.width())));
    place.moveTop(std::max(available.top(), std::min(place.top(), available.bottom() + 1 - place.height())));
    return place;
}

} // namespace ToastPlace
