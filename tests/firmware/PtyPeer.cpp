/*
 * Creates a pseudo-terminal pair and plays the device on its master end. Open sets up both
 * descriptors, puts the line in raw mode and hangs a notifier on the master; arriving bytes then
 * go through Read to the subclass's OnBytes, which can answer with Write. Both descriptors are
 * non-blocking, so Read drains until nothing is left and Write has to wait for room itself.
 */
#include "PtyPeer.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PtyPeer::PtyPeer() = default;

PtyPeer::~PtyPeer() { Close(); }

bool PtyPeer::Open()
{
    Close();
    m_nMaster = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    const char* pszPort = m_nMaster >= 0 && grantpt(m_nMaster) == 0 && unlockpt(m_nMaster) == 0
                              ? ptsname(m_nMaster)
                              : nullptr;
    m_nPort = pszPort ? open(pszPort, O_RDWR | O_NOCTTY | O_NONBLOCK) : -1;
    if (m_nPort < 0) {
        Close();
        return false;
    }
    m_sPortPath = QString::fromLocal8Bit(pszPort);
    termios settings{};
    tcgetattr(m_nPort, &settings);
    // Raw mode keeps the terminal layer from echoing, translating or line-buffering bytes, which
    // would spoil binary packets.
    cfmakeraw(&settings);
    tcsetattr(m_nPort, TCSANOW, &settings);
    m_pNotifier = new QSocketNotifier(m_nMaster, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &PtyPeer::Read);
    return true;
}

void PtyPeer::Close()
{
    // The notifier goes before its descriptor is closed, so it never watches a closed or reused
    // number.
    delete m_pNotifier;
    m_pNotifier = nullptr;
    for (int* pFd : {&m_nPort, &m_nMaster}) {
        if (*pFd >= 0)
            close(*pFd);
        *pFd = -1;
    }
    m_sPortPath.clear();
}

void PtyPeer::Read()
{
    QByteArray bytes;
    char buffer[4096];
    ssize_t nRead;
    while (m_nMaster >= 0 && (nRead = read(m_nMaster, buffer, sizeof(buffer))) > 0)
        bytes.append(buffer, static_cast<int>(nRead));
    if (!bytes.isEmpty())
        OnBytes(bytes);
}

void PtyPeer::Write(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype nLeft = bytes.size();
    while (nLeft > 0 && m_nMaster >= 0) {
        const ssize_t nWritten = write(m_nMaster, p, static_cast<size_t>(nLeft));
        if (nWritten > 0) {
            p += nWritten;
            nLeft -= nWritten;
            continue;
        }
        pollfd fd{m_nMaster, POLLOUT, 0};
        if (poll(&fd, 1, 1000) <= 0)
            return; // the program reads nothing: what is left is lost, as on a real line
    }
}
