#include "Surface3DFit.h"

#include <QtGlobal>

#include <algorithm>

namespace Surface3DFit {

namespace {
constexpr int kViewToButtons = kFormButtonTop - (kFormView.y() + kFormView.height()); // 32
constexpr int kButtonsToLabels = kFormLabelTop - kFormButtonTop;                      // 62
constexpr int kLabelHeight = 18;
constexpr int kBottomMargin = 12; // under the labels, where the form's room is cut
constexpr int kSideMargin = 10;
constexpr int kCloseFromRight = kFormSize.width() - kFormCloseLeft;
} // namespace

Layout For(QSize room)
{
    if (room.width() >= kFormSize.width() && room.height() >= kFormSize.height())
        return {kFormSize, kFormView, kFormButtonTop, kFormLabelTop, 0, kFormCloseLeft};

    const QSize window = kFormSize.boundedTo(room);
    const int nBody = window.height() - kTitleHeight;
    // What lies under the view: the gap, the buttons, their labels and a margin.
    const int nUnderView = kViewToButtons + kButtonsToLabels + kLabelHeight + kBottomMargin;
    const int nViewHeight = qBound(1, nBody - kFormView.y() - nUnderView, kFormView.height());
    // The graph takes the view's width, whatever its height: a view of the form's width but less height cuts off
    // the graph's nearest corner and its labels. The view keeps the form's proportions.
    const int nProportionalWidth = nViewHeight * kFormView.width() / kFormView.height();
    const int nViewWidth = qBound(1, std::min(window.width() - 2 * kSideMargin, nProportionalWidth), kFormView.width());
    const QRect view((window.width() - nViewWidth) / 2, kFormView.y(), nViewWidth, nViewHeight);
    const int nButtonTop = view.bottom() + 1 + kViewToButtons;
    return {window,
            view,
            nButtonTop,
            nButtonTop + kButtonsToLabels,
            (window.width() - kFormSize.width()) / 2,
            window.width() - kCloseFromRight};
}

} // namespace Surface3DFit
