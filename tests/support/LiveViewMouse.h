// The mouse on a live view, as the user uses it: the viewport position over a raw frame pixel of a camera model,
// and a drag with the left button (a press and release at one place draws a point).
#pragma once

#include <QPoint>

class QCameraGraphicsView;

namespace LiveViewMouse {

// The viewport position over the centre of raw frame pixel ptFrame of a camera of eDeviceType, as the view shows
// that camera's frames now; a null point when no shown pixel maps to it.
[[nodiscard]] QPoint ViewPosOfFramePixel(QCameraGraphicsView* pView, QPoint ptFrame, int eDeviceType);

void Drag(QCameraGraphicsView* pView, QPoint from, QPoint to);

} // namespace LiveViewMouse
