#include "WindowRestoreWatch.h"

bool WindowRestoreWatch::ExposureChanged(bool bExposed, bool bMinimised)
{
    if (!bExposed) {
        // Gone while minimised: the window manager took it away. An exposure before that (the minimise asked for
        // and not yet done) is no coming back.
        m_bGoneMinimised = m_bGoneMinimised || bMinimised;
        return false;
    }
    const bool bBackStillMinimised = m_bGoneMinimised && bMinimised;
    m_bGoneMinimised = false;
    return bBackStillMinimised;
}
