#include "FramesInFlight.h"

#include <algorithm>

void FramesInFlight::Add(uint8_t* pBuffer)
{
    std::lock_guard lock(m_mutex);
    m_buffers.push_back(pBuffer);
}

size_t FramesInFlight::Count() const
{
    std::lock_guard lock(m_mutex);
    return m_buffers.size();
}

bool FramesInFlight::Take(uint8_t* pBuffer)
{
    std::lock_guard lock(m_mutex);
    const auto it = std::find(m_buffers.begin(), m_buffers.end(), pBuffer);
    if (it == m_buffers.end())
        return false;
    m_buffers.erase(it);
    return true;
}

void FramesInFlight::FreeAll()
{
    std::lock_guard lock(m_mutex);
    for (uint8_t* pBuffer : m_buffers)
        delete[] pBuffer;
    m_buffers.clear();
}
