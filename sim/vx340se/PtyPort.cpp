/*
 * Wraps a pseudo-terminal pair and publishes its slave side under a symbolic link. Open makes the
 * pair, the link and the raw settings, and on failure undoes what it had done through Close. Both
 * ends are non-blocking: Read drains what is there, and Write waits a limited time for room.
 */
#include "PtyPort.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vx340se {

namespace {
constexpr int kFullPortWaitMs = 200;
}

bool PtyPort::Open(const std::string& sLinkPath, std::string& sError)
{
    Close();
    m_nMaster = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_nMaster < 0 || grantpt(m_nMaster) != 0 || unlockpt(m_nMaster) != 0) {
        // The error text is taken before Close, whose own calls could change errno.
        sError = std::string("no pseudo-terminal: ") + std::strerror(errno);
        Close();
        return false;
    }
    const char* pszSlave = ptsname(m_nMaster);
    // This slave descriptor stays open until Close, so the master sees no hang-up when the program
    // closes its own.
    m_nSlave = pszSlave ? open(pszSlave, O_RDWR | O_NOCTTY | O_NONBLOCK) : -1;
    if (m_nSlave < 0) {
        sError = std::string("the pseudo-terminal's port does not open: ") + std::strerror(errno);
        Close();
        return false;
    }
    unlink(sLinkPath.c_str());
    if (symlink(pszSlave, sLinkPath.c_str()) != 0) {
        sError = "no name for the port: " + std::string(std::strerror(errno));
        Close();
        return false;
    }
    m_sLinkPath = sLinkPath;
    termios settings{};
    tcgetattr(m_nSlave, &settings);
    // Raw mode turns off echo and newline translation, which would alter binary frames.
    cfmakeraw(&settings);
    cfsetispeed(&settings, B115200);
    cfsetospeed(&settings, B115200);
    tcsetattr(m_nSlave, TCSANOW, &settings);
    return true;
}

void PtyPort::Close()
{
    if (!m_sLinkPath.empty())
        unlink(m_sLinkPath.c_str());
    if (m_nSlave >= 0)
        close(m_nSlave);
    if (m_nMaster >= 0)
        close(m_nMaster);
    m_nSlave = -1;
    m_nMaster = -1;
    m_sLinkPath.clear();
}

bool PtyPort::Write(const uint8_t* pData, size_t nBytes)
{
    while (nBytes > 0 && m_nMaster >= 0) {
        const ssize_t nWritten = write(m_nMaster, pData, nBytes);
        if (nWritten > 0) {
            pData += nWritten;
            nBytes -= static_cast<size_t>(nWritten);
            continue;
        }
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten < 0 && errno != EAGAIN)
            return false;
        // Reached when the port is full. If no room appears within 200 ms the write gives up, and
        // part of the data may already have gone out.
        pollfd fd{m_nMaster, POLLOUT, 0};
        if (poll(&fd, 1, kFullPortWaitMs) <= 0)
            return false;
    }
    return nBytes == 0;
}

std::vector<uint8_t> PtyPort::Read()
{
    std::vector<uint8_t> bytes;
    uint8_t buffer[4096];
    while (m_nMaster >= 0) {
        const ssize_t nRead = read(m_nMaster, buffer, sizeof(buffer));
        // No data, end of file and an error all end the loop alike, with the bytes collected so
        // far returned.
        if (nRead <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + nRead);
    }
    return bytes;
}

} // namespace vx340se
