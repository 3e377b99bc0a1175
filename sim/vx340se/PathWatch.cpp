/*
 * Polls a path from the loop until its presence matches what was asked, then calls the stored task
 * once.
 */
#include "PathWatch.h"

#include <sys/stat.h>

namespace vx340se {

bool PathWatch::Exists(const std::string& sPath)
{
    struct stat info {};
    return stat(sPath.c_str(), &info) == 0;
}

void PathWatch::When(const std::string& sPath, bool bPresent, SimLoop::Task fnThen)
{
    Stop();
    m_sPath = sPath;
    m_bPresent = bPresent;
    m_fnThen = std::move(fnThen);
    // Even the first look goes through the loop, so fnThen never runs inside When.
    m_nTask = m_loop.After(0, [this] { Look(); });
}

void PathWatch::Stop()
{
    if (m_nTask != 0)
        m_loop.Cancel(m_nTask);
    m_nTask = 0;
    m_fnThen = nullptr;
}

void PathWatch::Look()
{
    m_nTask = 0;
    if (Exists(m_sPath) != m_bPresent) {
        m_nTask = m_loop.After(kLookEveryMs, [this] { Look(); });
        return;
    }
    // Moved out first, so fnThen may set a new watch here.
    const SimLoop::Task fnThen = std::move(m_fnThen);
    m_fnThen = nullptr;
    fnThen();
}

} // namespace vx340se
