/*
 * Ties a pseudo-terminal to the loop: Open registers the master descriptor, and Close undoes this.
 */
#include "PtyDevice.h"

namespace vx340se {

bool PtyDevice::Open(const std::string& sLinkPath, std::string& sError)
{
    if (!m_port.Open(sLinkPath, sError))
        return false;
    m_loop.Watch(m_port.MasterFd(), [this] {
        const std::vector<uint8_t> bytes = m_port.Read();
        if (!bytes.empty())
            OnBytes(bytes);
    });
    return true;
}

void PtyDevice::Close()
{
    for (const int nTask : m_tasks)
        m_loop.Cancel(nTask);
    m_tasks.clear();
    // Unwatched before the port closes, while MasterFd still names the watched descriptor.
    if (m_port.IsOpen())
        m_loop.Unwatch(m_port.MasterFd());
    m_port.Close();
}

} // namespace vx340se
