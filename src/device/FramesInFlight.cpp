/*
 * Tracks buffers between the worker's signal and the camera's slot, under one mutex. Each frame
 * leaves the list once, either through Take, which passes ownership on, or through FreeAll, which
 * deletes it.
 */
#include "FramesInFlight.h"

#include <algorithm>

void FramesInFlight::Add(std::initializer_list<uint8_t*> buffers, int nTag)
{
    Frame frame{{}, nTag};
    for (uint8_t* pBuffer : buffers)
        if (pBuffer)
            frame.buffers.push_back(pBuffer);
    // Empty frames are not stored, since Take reads the first buffer of each.
    if (frame.buffers.empty())
        return;
    std::lock_guard lock(m_mutex);
    m_frames.push_back(std::move(frame));
}

size_t FramesInFlight::Count() const
{
    std::lock_guard lock(m_mutex);
    return m_frames.size();
}

bool FramesInFlight::Take(uint8_t* pKey, int* pTag)
{
    std::lock_guard lock(m_mutex);
    const auto it = std::find_if(m_frames.begin(), m_frames.end(),
                                 [pKey](const Frame& frame) { return frame.buffers.front() == pKey; });
    if (it == m_frames.end())
        return false;
    if (pTag)
        *pTag = it->nTag;
    // Only the entry goes; the buffers live on with the caller.
    m_frames.erase(it);
    return true;
}

void FramesInFlight::FreeAll()
{
    std::lock_guard lock(m_mutex);
    // Holding the lock until the list is cleared keeps Take from handing out a deleted buffer.
    for (const Frame& frame : m_frames)
        for (uint8_t* pBuffer : frame.buffers)
            delete[] pBuffer;
    m_frames.clear();
}
