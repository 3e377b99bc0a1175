// What the window manager is told about a window beyond what Qt tells it. On X11 these are properties of the
// window that the manager reads when the window maps; elsewhere the calls do nothing.
#pragma once

class QWindow;

namespace WindowManagerHints {

// Leaves a window that is about to map out of the task bar and the pager: it belongs to its owner's entry. The
// manager reads the hint when the window maps and drops it when the window is withdrawn.
void LeaveOutOfTaskList(const QWindow* pWindow);

// Puts a window the program keeps among the normal windows back there, out of a layer above them: a manager may lift
// a window into the layer of a full-screen window it owns, and leave it there once that window is gone.
void LeaveTheLayerAbove(const QWindow* pWindow);

} // namespace WindowManagerHints
