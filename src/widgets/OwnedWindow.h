// Windows of the program that belong to another of its windows. On X11 a window manager keeps a window above its
// owner, minimises it with the owner and leaves it out of the task list only when the window names its owner
// (WM_TRANSIENT_FOR), and Qt names it for dialog, tool and popup windows that have a parent, never for a plain
// Qt::Window. So every owned window is one of those kinds, with the widget it belongs to as its parent.
#pragma once

#include <Qt>

class QWidget;

namespace OwnedWindow {

// A floating panel over its owner (the camera tool bar, the dimming mask): a frameless tool window that stays
// above its owner and never takes the keyboard focus; its buttons still take clicks.
inline constexpr Qt::WindowFlags kPanelFlags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

// A menu popup of the program: frameless, no shadow, closed by a click outside it (and by any modal dialog that
// shows: Qt closes every popup then, so a popup that must stay while its modal child runs turns into a panel).
inline constexpr Qt::WindowFlags kPopupFlags = Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;

// Gives the widget the panel's flags and lets it show without becoming the active window.
void MakePanel(QWidget* pWindow);

// Drops a minimised state from a panel about to show again. A window manager minimises an owner's panels with
// it, and Qt keeps that state on the hidden panel: it would show minimised, and the manager would minimise the
// owner with it again.
void ForgetMinimised(QWidget* pWindow);

// Changes a window's flags, which hides a shown window for a moment; a change between a popup and another kind
// gives it a new native window. bIsChanging is set meanwhile, so that the
// window's own handling of its hiding can tell this from a closing.
void SetFlagsQuietly(QWidget* pWindow, Qt::WindowFlags flags, bool& bIsChanging);

// The program's window that the widget belongs to in the end: its own top-level window, followed through the
// parents of owned windows to one that has no owner.
[[nodiscard]] QWidget* TopOwner(QWidget* pWidget);

} // namespace OwnedWindow
