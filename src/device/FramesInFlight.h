// The buffers a camera worker has handed to its camera by a queued signal that the camera has not taken yet.
// A camera that closes or goes away frees those whose signals will never be delivered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class FramesInFlight
{
public:
    FramesInFlight() = default;
    FramesInFlight(const FramesInFlight&) = delete;
    FramesInFlight& operator=(const FramesInFlight&) = delete;
    ~FramesInFlight() { FreeAll(); }

    // The buffer (allocated with new[]) is on its way.
    void Add(uint8_t* pBuffer);
    [[nodiscard]] size_t Count() const;
    // True when pBuffer is on its way and nobody has taken it; it is the caller's from then on.
    bool Take(uint8_t* pBuffer);
    // Frees every buffer not taken.
    void FreeAll();

private:
    mutable std::mutex m_mutex;
    std::vector<uint8_t*> m_buffers;
};
