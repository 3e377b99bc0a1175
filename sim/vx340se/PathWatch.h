// Watches the path of an outside device named in the scenario: whether it is there is all the simulator can
// know of a device it does not own, so a device that appears or goes is noticed by looking now and then.
#pragma once

#include "SimLoop.h"

#include <string>

namespace vx340se {

class PathWatch
{
public:
    static constexpr int kLookEveryMs = 50;

    explicit PathWatch(SimLoop& loop) : m_loop(loop) {}
    PathWatch(const PathWatch&) = delete;
    PathWatch& operator=(const PathWatch&) = delete;
    ~PathWatch() { Stop(); }

    static bool Exists(const std::string& sPath);

    // Calls fnThen once, from the loop, as soon as sPath exists (bPresent) or no longer does; replaces an
    // earlier watch.
    void When(const std::string& sPath, bool bPresent, SimLoop::Task fnThen);
    void Stop();

private:
    void Look();

    SimLoop& m_loop;
    std::string m_sPath;
    bool m_bPresent = false;
    SimLoop::Task m_fnThen;
    int m_nTask = 0;
};

} // namespace vx340se
