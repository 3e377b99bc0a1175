/*
 * Runs callbacks on the one thread that calls Run, which sleeps in poll until a watched descriptor
 * is ready or the earliest timer is due. Each pass calls the descriptor tasks first, then the
 * timers that are due. Quit is noticed between passes, so the rest of the current pass still runs.
 * Report has a lock of its own; the maps of watches and timers have none.
 */
#include "SimLoop.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <vector>

namespace vx340se {

void SimLoop::Watch(int fd, Task fnReadable) { m_watches[fd] = std::move(fnReadable); }

void SimLoop::Unwatch(int fd) { m_watches.erase(fd); }

int SimLoop::After(int nMs, Task fnTask)
{
    const int nTask = m_nNextTimer++;
    m_timers[nTask] = {Clock::now() + std::chrono::milliseconds(std::max(nMs, 0)), std::move(fnTask)};
    return nTask;
}

void SimLoop::Cancel(int nTask) { m_timers.erase(nTask); }

void SimLoop::Run()
{
    while (!m_bQuit) {
        // -1 lets poll wait without limit when there are no timers. Timers due in 250 and 40 ms
        // make it 40, an overdue one 0.
        int nTimeoutMs = -1;
        const Clock::time_point now = Clock::now();
        for (const auto& [nTask, timer] : m_timers) {
            const auto nLeft = std::chrono::duration_cast<std::chrono::milliseconds>(timer.due - now).count();
            const int nMs = static_cast<int>(std::max<long long>(nLeft, 0));
            nTimeoutMs = nTimeoutMs < 0 ? nMs : std::min(nTimeoutMs, nMs);
        }
        std::vector<pollfd> fds;
        for (const auto& watch : m_watches)
            fds.push_back({watch.first, POLLIN, 0});
        const int nReady = poll(fds.data(), fds.size(), nTimeoutMs);
        if (nReady < 0 && errno != EINTR)
            return;
        // A task may add or remove watches and timers: look each one up again before running it.
        for (const pollfd& fd : fds) {
            if (!(fd.revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const auto it = m_watches.find(fd.fd);
            if (it != m_watches.end()) {
                // A copy, so a task that unwatches its own descriptor does not destroy the
                // function it is running in.
                const Task fnTask = it->second;
                fnTask();
            }
        }
        // The numbers are collected first because a task may change m_timers; a timer it adds
        // waits for the next pass.
        std::vector<int> due;
        for (const auto& [nTask, timer] : m_timers)
            if (timer.due <= Clock::now())
                due.push_back(nTask);
        for (const int nTask : due) {
            const auto it = m_timers.find(nTask);
            if (it == m_timers.end())
                continue;
            const Task fnTask = std::move(it->second.fnTask);
            // Erased before the call, so the entry is already gone if the task cancels its own
            // number.
            m_timers.erase(it);
            fnTask();
        }
    }
}

void Report(const std::string& sLine)
{
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fwrite(sLine.data(), 1, sLine.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string Hex(const unsigned char* pData, size_t nBytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string sText;
    sText.reserve(nBytes * 2);
    for (size_t i = 0; i < nBytes; ++i) {
        sText += kDigits[pData[i] >> 4];
        sText += kDigits[pData[i] & 0xF];
    }
    return sText;
}

} // namespace vx340se
