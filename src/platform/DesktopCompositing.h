// Whether the desktop composes windows, and so draws a translucent window over what lies behind it.
#pragma once

namespace DesktopCompositing {

// True where the window system always composes (every platform but X11) and on an X11 desktop whose compositing
// manager runs. Without one, the X server fills the transparent pixels of a window with black.
bool IsActive();

} // namespace DesktopCompositing
