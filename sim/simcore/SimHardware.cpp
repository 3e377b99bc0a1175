/*
 * Holds the process-wide set of simulated cameras built from the scenario, their common clock and
 * the journal of calls. Refresh and Reset rebuild the set through LoadLocked, which expects
 * m_mutex to be held. The getters hand out copies taken under the same mutex, and the methods that
 * wake, stop or query cameras do so after it is released.
 */
#include "SimHardware.h"

#include <cstdio>
#include <cstdlib>

namespace sim {

namespace {
std::string ScenarioPath()
{
    const char* pszPath = std::getenv("CORVALE_SIM");
    return pszPath ? pszPath : "";
}
} // namespace

Hardware& Hardware::Instance()
{
    static Hardware hardware;
    return hardware;
}

void Hardware::LoadLocked(const std::string& sPath)
{
    // Set before the file is read, so a broken scenario is reported once and not again at each
    // Refresh.
    m_bLoaded = true;
    m_sPath = sPath;
    m_cameras.clear();
    m_events.clear();
    m_serialPorts.clear();
    m_sError.clear();
    m_pClock = std::make_shared<SimClock>();
    if (sPath.empty())
        return; // no scenario: nothing plugged in
    const Scenario scenario = LoadScenario(sPath);
    m_sError = scenario.sError;
    if (!m_sError.empty()) {
        std::fprintf(stderr, "CORVALE_SIM: %s\n", m_sError.c_str());
        return;
    }
    // The cameras share this one clock, so a single step moves them together.
    m_pClock = std::make_shared<SimClock>(scenario.bSteppedClock);
    for (const DeviceSpec& device : scenario.devices)
        m_cameras.push_back(std::make_shared<SimCamera>(device, m_pClock));
    m_events = scenario.events;
    m_serialPorts = scenario.serialPorts;
}

void Hardware::Refresh()
{
    const std::string sPath = ScenarioPath();
    std::lock_guard lock(m_mutex);
    // Only the path is compared, so an edited file under the same name needs Reset. The flag makes
    // the first load happen even when the path is empty like the initial m_sPath.
    if (!m_bLoaded || sPath != m_sPath)
        LoadLocked(sPath);
}

void Hardware::Reset()
{
    std::vector<std::shared_ptr<SimCamera>> old;
    {
        std::lock_guard lock(m_mutex);
        // The copy keeps the replaced cameras alive until they are stopped below, outside the
        // mutex.
        old = m_cameras;
        LoadLocked(ScenarioPath());
        m_calls.clear();
    }
    // A reader still waiting on a replaced camera must not wait for it any more.
    for (const auto& camera : old)
        camera->StopStream();
}

std::shared_ptr<SimClock> Hardware::Clock() const
{
    std::lock_guard lock(m_mutex);
    return m_pClock;
}

void Hardware::StepClock(SimClock::Clock::duration step)
{
    // The clock moves before the cameras are woken; a reader woken earlier would still see the old
    // time.
    Clock()->Step(step);
    for (const auto& camera : Cameras())
        camera->Wake();
}

void Hardware::RunClock()
{
    Clock()->Run();
    for (const auto& camera : Cameras())
        camera->Wake();
}

std::vector<std::shared_ptr<SimCamera>> Hardware::Cameras() const
{
    std::lock_guard lock(m_mutex);
    return m_cameras;
}

std::vector<std::shared_ptr<SimCamera>> Hardware::PluggedCameras() const
{
    std::vector<std::shared_ptr<SimCamera>> plugged;
    for (const auto& camera : Cameras())
        if (camera->Plugged())
            plugged.push_back(camera);
    return plugged;
}

std::vector<PlugEvent> Hardware::Events() const
{
    std::lock_guard lock(m_mutex);
    return m_events;
}

std::vector<int> Hardware::SerialPorts() const
{
    std::lock_guard lock(m_mutex);
    return m_serialPorts;
}

std::string Hardware::ScenarioError() const
{
    std::lock_guard lock(m_mutex);
    return m_sError;
}

void Hardware::Record(const std::string& sCall, std::vector<long long> args, const SimCamera* pCamera,
                      std::string sText)
{
    // The camera is asked before the mutex is taken, so the two locks are not nested here.
    const long long nFrames = pCamera ? pCamera->FramesProduced() : -1;
    std::lock_guard lock(m_mutex);
    // At 4096 records the oldest 2048 go at once, which spares moving the whole journal on each
    // further call.
    if (m_calls.size() >= kKeptCalls)
        m_calls.erase(m_calls.begin(), m_calls.begin() + kKeptCalls / 2);
    m_calls.push_back({sCall, std::move(args), nFrames, std::move(sText)});
}

std::vector<CallRecord> Hardware::Calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

std::vector<CallRecord> Hardware::Calls(const std::string& sCall) const
{
    std::vector<CallRecord> result;
    for (const CallRecord& record : Calls())
        if (record.sCall == sCall)
            result.push_back(record);
    return result;
}

} // namespace sim
