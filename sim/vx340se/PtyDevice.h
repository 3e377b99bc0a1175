// What the camera's command channel and its firmware-update device share: a pseudo-terminal whose incoming
// bytes the loop hands to the device, and the device's timed tasks, all cancelled when the port closes.
#pragma once

#include "PtyPort.h"
#include "SimLoop.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx340se {

class PtyDevice
{
public:
    explicit PtyDevice(SimLoop& loop) : m_loop(loop) {}
    PtyDevice(const PtyDevice&) = delete;
    PtyDevice& operator=(const PtyDevice&) = delete;
    virtual ~PtyDevice() { Close(); }

    // sLinkPath: the port's name while it is open (PtyPort).
    bool Open(const std::string& sLinkPath, std::string& sError);
    // Hangs up; tasks not yet run are dropped.
    void Close();
    const std::string& PortPath() const { return m_port.SlavePath(); }

protected:
    // What arrived from the program.
    virtual void OnBytes(const std::vector<uint8_t>& bytes) = 0;
    // Runs fnTask nMs from now, unless the port closes first.
    void Later(int nMs, SimLoop::Task fnTask) { m_tasks.push_back(m_loop.After(nMs, std::move(fnTask))); }
    PtyPort& Port() { return m_port; }

private:
    SimLoop& m_loop;
    PtyPort m_port;
    std::vector<int> m_tasks;
};

} // namespace vx340se
