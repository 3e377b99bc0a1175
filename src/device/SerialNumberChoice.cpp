/*
 * Keeps a camera's own serial number and those held by others under one mutex, and judges listed
 * devices by them.
 */
#include "SerialNumberChoice.h"

#include <QMutexLocker>

#include <utility>

void SerialNumberChoice::SetOwn(const QString& sSerialNumber)
{
    QMutexLocker lock(&m_mutex);
    if (!sSerialNumber.isEmpty())
        m_sOwn = sSerialNumber;
}

void SerialNumberChoice::SetTaken(QStringList serialNumbers)
{
    QMutexLocker lock(&m_mutex);
    m_taken = std::move(serialNumbers);
}

bool SerialNumberChoice::Fits(const QString& sListed) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_sOwn.isEmpty())
        return sListed == m_sOwn;
    // With "B" taken, "A" fits, while "B" and a device without a number do not.
    return sListed.isEmpty() ? m_taken.isEmpty() : !m_taken.contains(sListed);
}

void SerialNumberChoice::Chosen(const QString& sListed)
{
    QMutexLocker lock(&m_mutex);
    if (m_sOwn.isEmpty())
        m_sOwn = sListed;
}

QString SerialNumberChoice::Own() const
{
    QMutexLocker lock(&m_mutex);
    return m_sOwn;
}
