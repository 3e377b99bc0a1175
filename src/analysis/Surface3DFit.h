// The 3D view window's layout for the room a screen gives it: the form's 1212 x 808 where that fits; on a smaller
// screen (1280 x 720, 1366 x 768) as much of it as the room allows, the 3D view giving up height and width first, in
// the form's proportions so that the whole graph with its labels fits in it, and the title bar with its close button,
// the five view buttons and their labels stay whole and in reach.
#pragma once

#include <QRect>
#include <QSize>

namespace Surface3DFit {

// The form's geometry, in the window's coordinates (the view, buttons and labels lie in the body under the title).
inline constexpr QSize kFormSize{1212, 808};
inline constexpr int kTitleHeight = 56;
inline constexpr QRect kFormView{206, 10, 800, 580};
inline constexpr int kFormButtonTop = 622;
inline constexpr int kFormLabelTop = 684;
inline constexpr int kFormCloseLeft = 1156;

struct Layout {
    QSize window;
    QRect view;       // in the body
    int nButtonTop;   // of the view buttons, in the body
    int nLabelTop;    // of their labels, in the body
    int nShiftX;      // added to the form's x of each view button and label
    int nCloseLeft;   // of the close button, in the title bar
};

[[nodiscard]] Layout For(QSize room);

} // namespace Surface3DFit
