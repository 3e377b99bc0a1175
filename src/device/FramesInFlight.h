// The frames a camera worker has handed to its camera by a queued signal that the camera has not taken yet. A
// frame is one or more buffers (allocated with new[]), known by its first one, with a tag the worker gives it. A
// camera that closes or goes away frees those whose signals will never be delivered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <vector>

class FramesInFlight
{
public:
    FramesInFlight() = default;
    FramesInFlight(const FramesInFlight&) = delete;
    FramesInFlight& operator=(const FramesInFlight&) = delete;
    ~FramesInFlight() { FreeAll(); }

    // The frame's buffers are on their way; null ones are left out.
    void Add(std::initializer_list<uint8_t*> buffers, int nTag = 0);
    [[nodiscard]] size_t Count() const;
    // True when the frame whose first buffer is pKey is on its way and nobody has taken it; its buffers are the
    // caller's from then on, and pTag, when given, receives its tag.
    bool Take(uint8_t* pKey, int* pTag = nullptr);
    // Frees every buffer of the frames not taken.
    void FreeAll();

private:
    struct Frame {
        std::vector<uint8_t*> buffers;
        int nTag;
    };

    mutable std::mutex m_mutex;
    std::vector<Frame> m_frames;
};
