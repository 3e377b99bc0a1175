// The simulated hardware of the process: the cameras the scenario plugs in and a journal of the driver
// calls they received. Every driver stand-in talks to this one instance, so a camera keeps its state
// whichever model folder's driver copy reaches it.
#pragma once

#include "SimCamera.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sim {

// One driver call as the device saw it.
struct CallRecord {
    std::string sCall;
    std::vector<long long> args;
    long long nFramesProduced; // frames the called camera had produced, -1 without one
    std::string sText;         // a text argument (a path, a user name), empty without one
};

class Hardware
{
public:
    static Hardware& Instance();

    // Reads the scenario named by CORVALE_SIM when it names another file than the one in use.
    // An unreadable scenario is reported on standard error and plugs in nothing.
    void Refresh();
    // Reads the scenario again and starts every camera afresh; the journal is emptied.
    void Reset();

    std::vector<std::shared_ptr<SimCamera>> Cameras() const;
    // The cameras plugged in now, in scenario order.
    std::vector<std::shared_ptr<SimCamera>> PluggedCameras() const;
    // The scenario's plug events, in file order.
    std::vector<PlugEvent> Events() const;
    // The scenario's serial ports besides the cameras' own.
    std::vector<int> SerialPorts() const;
    std::string ScenarioError() const;

    // Moves the cameras' clock on when the scenario asked for a stepped clock ("clock": "stepped").
    void StepClock(SimClock::Clock::duration step);
    // Lets a stepped clock run in real time from now on.
    void RunClock();

    void Record(const std::string& sCall, std::vector<long long> args, const SimCamera* pCamera,
                std::string sText = std::string());
    std::vector<CallRecord> Calls() const;
    // The calls of one name, in order.
    std::vector<CallRecord> Calls(const std::string& sCall) const;

    static constexpr size_t kKeptCalls = 4096;

private:
    Hardware() = default;
    void LoadLocked(const std::string& sPath);
    std::shared_ptr<SimClock> Clock() const;

    mutable std::mutex m_mutex;
    bool m_bLoaded = false;
    std::string m_sPath;
    std::string m_sError;
    std::shared_ptr<SimClock> m_pClock = std::make_shared<SimClock>();
    std::vector<std::shared_ptr<SimCamera>> m_cameras;
    std::vector<PlugEvent> m_events;
    std::vector<int> m_serialPorts;
    std::vector<CallRecord> m_calls;
};

} // namespace sim
