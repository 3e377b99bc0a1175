// The camera side of the serial command channel: it collects the frames 55 AA, code, length, data, check
// byte, 5A that the program writes, reports each one, answers the identity probe and applies the palette,
// range, shutter and upgrade commands to the camera. Bytes outside a valid frame are reported as junk.
#pragma once

#include "CameraFrame.h"
#include "PtyDevice.h"
#include "SimOptions.h"

#include <functional>
#include <string>
#include <vector>

namespace vx340se {

class CommandChannel : public PtyDevice
{
public:
    struct Events {
        std::function<void()> fnUpgrade; // the camera restarts in its firmware-update mode
        std::function<void()> fnHangUp;  // the plug was pulled mid-command
    };

    CommandChannel(SimLoop& loop, CameraState& state, const SerialOptions& options, Events events);

    // The answer to the identity probe, by the options' "identity".
    static std::vector<uint8_t> IdentityAnswer(const std::string& sIdentity);

protected:
    void OnBytes(const std::vector<uint8_t>& bytes) override;

private:
    void TakeFrames();
    void Apply(uint8_t nCode, const std::vector<uint8_t>& data);

    CameraState& m_state;
    const SerialOptions& m_options;
    Events m_events;
    std::vector<uint8_t> m_buffer;
    long long m_nReceived = 0;
};

} // namespace vx340se
