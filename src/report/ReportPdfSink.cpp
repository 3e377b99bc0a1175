/*
 * Passes writes through to another device and keeps a lasting note of any that fell short.
 */
#include "ReportPdfSink.h"

ReportPdfSink::ReportPdfSink(QIODevice* pTarget)
    : m_pTarget(pTarget)
{
}

bool ReportPdfSink::WriteFailed() const
{
    return m_bWriteFailed;
}

bool ReportPdfSink::isSequential() const
{
    return true;
}

qint64 ReportPdfSink::readData(char*, qint64)
{
    return -1;
}

qint64 ReportPdfSink::writeData(const char* pData, qint64 nSize)
{
    const qint64 nWritten = m_pTarget->write(pData, nSize);
    // The flag is not reset, so a later successful write cannot hide an earlier loss.
    if (nWritten != nSize)
        m_bWriteFailed = true;
    return nWritten;
}
