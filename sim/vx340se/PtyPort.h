// One end of the simulated USB serial link: a pseudo-terminal pair whose slave is the port the program opens.
// The simulator keeps the slave open itself, so the port survives the program closing it between commands.
// The program reaches the port by a link of the simulator's own that goes with it: the system hands a freed
// pseudo-terminal's name to the next one any process opens, and a device that went away must not seem to
// come back as a stranger's line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vx340se {

class PtyPort
{
public:
    PtyPort() = default;
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;
    ~PtyPort() { Close(); }

    // sLinkPath: where the port's name is made; it names this port only while it is open.
    bool Open(const std::string& sLinkPath, std::string& sError);
    // Hangs up: the port disappears under the program.
    void Close();
    bool IsOpen() const { return m_nMaster >= 0; }

    int MasterFd() const { return m_nMaster; }
    const std::string& SlavePath() const { return m_sLinkPath; }

    // Sends bytes to the program; false when the port is closed or stays full.
    bool Write(const uint8_t* pData, size_t nBytes);
    bool Write(const std::vector<uint8_t>& bytes) { return Write(bytes.data(), bytes.size()); }
    // What the program wrote since the last call.
    std::vector<uint8_t> Read();

private:
    int m_nMaster = -1;
    int m_nSlave = -1;
    std::string m_sLinkPath;
};

} // namespace vx340se
