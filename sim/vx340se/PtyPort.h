// One end of the simulated USB serial link: a pseudo-terminal pair whose slave is the port the program opens.
// The simulator keeps the slave open itself, so the port survives the program closing it between commands.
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

    bool Open(std::string& sError);
    // Hangs up: the port disappears under the program.
    void Close();
    bool IsOpen() const { return m_nMaster >= 0; }

    int MasterFd() const { return m_nMaster; }
    const std::string& SlavePath() const { return m_sSlavePath; }

    // Sends bytes to the program; false when the port is closed or stays full.
    bool Write(const uint8_t* pData, size_t nBytes);
    bool Write(const std::vector<uint8_t>& bytes) { return Write(bytes.data(), bytes.size()); }
    // What the program wrote since the last call.
    std::vector<uint8_t> Read();

private:
    int m_nMaster = -1;
    int m_nSlave = -1;
    std::string m_sSlavePath;
};

} // namespace vx340se
