/*
 * Passes each block from QIODevice to ::write in a loop until all of it is taken. The first
 * failure is remembered, and later writes are refused until Open clears it.
 */
#include "DescriptorWriter.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

bool DescriptorWriter::Open(int nFile)
{
    m_nFile = nFile;
    m_bFailed = false;
    m_sError.clear();
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void DescriptorWriter::close()
{
    QIODevice::close();
    m_nFile = -1;
}

qint64 DescriptorWriter::writeData(const char* pData, qint64 nSize)
{
    if (m_bFailed)
        return -1;
    qint64 nWritten = 0;
    while (nWritten < nSize) {
        const ssize_t nDone = ::write(m_nFile, pData + nWritten, size_t(nSize - nWritten));
        if (nDone > 0) {
            nWritten += nDone;
            continue;
        }
        // A signal came before any byte was taken, so the same range is tried again.
        if (nDone < 0 && errno == EINTR)
            continue;
        // A write that takes nothing and says nothing is a full disk as well.
        m_sError = QString::fromLocal8Bit(std::strerror(nDone < 0 ? errno : ENOSPC));
        m_bFailed = true;
        setErrorString(m_sError);
        return -1;
    }
    return nWritten;
}
