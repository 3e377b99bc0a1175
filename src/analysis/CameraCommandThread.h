// The thread on which the owner commands a camera whose commands wait for the device (the VX320C Duo polls its
// command state for up to seconds): the window's thread hands a command over and goes on showing and answering;
// when the command has returned, what follows it runs on the receiver's thread from its event loop. One command
// at a time, in the order given.
#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CameraCommandThread
{
public:
    CameraCommandThread() = default;
    // Waits for the command that runs, drops those that wait, ends the thread.
    ~CameraCommandThread();
    CameraCommandThread(const CameraCommandThread&) = delete;
    CameraCommandThread& operator=(const CameraCommandThread&) = delete;

    // Runs fnCommand on the thread, then fnDone on pReceiver's thread (queued, so dropped with pReceiver); pReceiver
    // outlives this object.
    void Run(std::function<void()> fnCommand, QObject* pReceiver, std::function<void()> fnDone);
    // Blocks until no command runs or waits (the caller makes sure the one that runs ends soon: its camera was
    // abandoned).
    void WaitIdle();

private:
    struct Job {
        std::function<void()> fnCommand;
        QObject* pReceiver;
        std::function<void()> fnDone;
    };
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    bool m_bRunning = false;
    bool m_bEnding = false;
    std::thread m_thread;
};
