// Whether a window that a minimise took off the screen is back. Qt sometimes keeps a window minimised that the
// window manager has brought back (restored from a task list after the title bar's minimise): the window shows,
// its state says minimised, its camera tool bar stays away and the next minimise does nothing. The window's
// exposure tells what the window system did.
#pragma once

class WindowRestoreWatch
{
public:
    // The window's exposure changed; bMinimised is the state Qt holds for it. True when the window is on screen
    // again after having gone while minimised, and Qt still holds it minimised.
    [[nodiscard]] bool ExposureChanged(bool bExposed, bool bMinimised);

private:
    bool m_bGoneMinimised = false;
};
