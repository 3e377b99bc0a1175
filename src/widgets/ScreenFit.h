// Fitting a window to the screen it is on. Qt keeps a window's size in its own scaled pixels when the window is
// taken to a screen of another scale (or keeps the display's pixels, when the window manager moved it): either way
// the window may come out larger than the new screen, or smaller than its layout needs. Each screen's available area
// is in Qt's pixels of that screen's scale, so the fitting is done there, from the size the user last chose rather
// than the size the last screen allowed, so that nothing drifts over round trips.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

namespace ScreenFit {

// The least size a window may take on a screen whose available area has this size: its layout's minimum, but never
// more than the area (a minimum larger than the screen would push the window off it).
[[nodiscard]] QSize Minimum(QSize layoutMinimum, QSize room);
// The size a window takes on a screen whose available area has the size room: the wanted size, no larger than the
// room and no smaller than the minimum (of Minimum).
[[nodiscard]] QSize Size(QSize wanted, QSize layoutMinimum, QSize room);
// The rectangle of that size with the same centre: a window resized on the screen its centre chose stays there.
[[nodiscard]] QRect Resized(const QRect& geometry, QSize size);
// A rectangle moved just as far as needed to lie whole in the area; one larger than the area keeps its top-left
// corner (its title bar) in it.
[[nodiscard]] QRect MovedInto(const QRect& geometry, const QRect& available);
// The rectangle a window now at geometry takes, whole, on a screen with that available area: of Size, about the
// same centre, moved into the area. An empty area (no screen) leaves the geometry as it is.
[[nodiscard]] QRect Fitted(const QRect& geometry, QSize wanted, QSize layoutMinimum, const QRect& available);
// The rectangle a window dragged to a screen of another scale takes as it is let go: of Size, with its top-left corner
// (the title bar by the pointer) where it is, moved into the area. On the way the window manager may have answered a
// move with the size the last screen's limits gave it. An empty area leaves the geometry as it is.
[[nodiscard]] QRect Dropped(const QRect& geometry, QSize wanted, QSize layoutMinimum, const QRect& available);
// Where the pointer holds a window that a drag takes from one size to another (onto a screen of another scale): a
// point of the window of the old size, kept at its distance from the nearer edge on each side, inside the new size
// (the title bar's logo or buttons stay under the pointer).
[[nodiscard]] QPoint Grip(QPoint grip, QSize from, QSize to);
// The rectangle moved just as far as needed for its centre to lie on the screen (the screen's rectangle): the window
// system puts a window on the screen that holds its centre, and Qt reads its place and size at that screen's scale.
[[nodiscard]] QRect CentredOn(const QRect& geometry, const QRect& screen);
// The part of a screen's available area (in Qt's pixels, as is the screen's rectangle) that holds a window whole on the
// display at the screen's scale. Qt rounds the area it reads from the display into its own pixels, and a window's
// place and size back out of them: at 1.5 a work area 1060 display pixels high is 707 high for Qt, and a window 707
// high is 1061 on the display, over the task bar. Each edge is taken in as far as the rounding may have moved it
// out. A whole screen is left as it is (nothing on the display lies beyond it), and so is an empty area.
[[nodiscard]] QRect WholeOnDisplay(const QRect& available, const QRect& screen, qreal dScale);
// The area with its width and height taken in, from its far edges, to lengths that a window keeps on the display at
// the screen's scale. With scaled screens Qt tells the window manager to size a window in steps of one of its own
// pixels in the display's, rounded (2 at 1.5), from nothing; a manager that keeps to the steps (openbox) gives a
// window of another length the step below, which is a pixel less for Qt: a window 706 high for Qt, 1059 on the
// display, comes out 1058, 705 for Qt. A length whose display length is a whole number of steps is kept. An empty
// area is left as it is.
[[nodiscard]] QRect InWholeSteps(const QRect& area, qreal dScale);
// The rectangle a window of the program's own frame keeps once the screens' areas have changed: maximised by its own
// button, the available area of its screen as it is now (maximisedArea); else where it is while it lies whole on the
// areas taken together, or else Fitted at its own size into the area of its screen (available).
[[nodiscard]] QRect KeptInAreas(const QRect& geometry, bool bMaximised, QSize minimum, const QRect& maximisedArea,
                                const QRect& available, const QVector<QRect>& areas);
// Whether the rectangle lies whole in the areas taken together (a window across two screens of one scale is).
[[nodiscard]] bool IsWholeIn(const QRect& geometry, const QVector<QRect>& areas);
// The rectangle a maximised window goes back to. normal is the rectangle it had before, on a screen whose available
// area was normalArea then and is normalAreaNow (empty when that screen is gone); available is the area of the
// screen it is on now. On the screen it left, it is normal where that screen's area (perhaps changed meanwhile)
// holds it whole, else Fitted at the size of normal; taken to another screen (by the window manager), it keeps its place relative to the screen and takes
// the size the user chose as far as that screen holds it; from a screen that is gone, it is Fitted.
[[nodiscard]] QRect Restored(const QRect& normal, const QRect& normalArea, const QRect& normalAreaNow, QSize wanted,
                             QSize layoutMinimum, const QRect& available);

} // namespace ScreenFit
