// A small single-threaded event loop: readable file descriptors and timed tasks.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace vx340se {

class SimLoop
{
public:
    using Task = std::function<void()>;

    // Calls fnReadable whenever fd is readable (or hung up); replaces an earlier watch of fd.
    void Watch(int fd, Task fnReadable);
    void Unwatch(int fd);
    // Runs fnTask once, nMs from now; returns its number for Cancel.
    int After(int nMs, Task fnTask);
    void Cancel(int nTask);

    // Runs until Quit.
    void Run();
    void Quit() { m_bQuit = true; }

private:
    using Clock = std::chrono::steady_clock;
    struct Timer {
        Clock::time_point due;
        Task fnTask;
    };

    std::map<int, Task> m_watches;
    std::map<int, Timer> m_timers;
    int m_nNextTimer = 1;
    bool m_bQuit = false;
};

// Writes one status line to standard output at once; safe from any thread.
void Report(const std::string& sLine);

// Upper-case hexadecimal text of bytes.
std::string Hex(const unsigned char* pData, size_t nBytes);

} // namespace vx340se
