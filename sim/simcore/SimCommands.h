// The device commands of the stream-configured cameras (VQ72, VX310Max): one exchange as the command library
// hands it to a transport (USB, serial port), and what the simulated camera makes of it.
#pragma once

#include <cstdint>

namespace sim {

class SimCamera;

enum CommandCode : int32_t {
    kCommandDeviceInfo = 1,     // reply: the device information text
    kCommandStreamContinue = 2,
    kCommandFfcUpdate = 3,      // shutter
    kCommandGainSet = 4,        // argument: 0 high range, 1 low range
    kCommandPaletteSet = 5,     // argument: the camera's palette index
    kCommandFileRead = 6,       // request: a file name on the camera; reply: the file
};

// The file on a dual-light camera that holds its stereo calibration (24 little-endian doubles).
constexpr const char* kCalibrationFile = "default_data/dual_fusion.bin";

// The camera's own palette indices are 0 to kCommandPaletteCount - 1.
constexpr int kCommandPaletteCount = 13;
constexpr int kCommandReplyBytes = 256;
constexpr int kCommandRequestBytes = 128;

// Passed by pointer through a control handle's transfer operation.
struct CommandExchange {
    int32_t nCode = 0;
    int32_t nArgument = 0;
    int32_t nStatus = 0;     // set by the device: 0 done, negative refused
    uint32_t nReplyBytes = 0;
    char request[kCommandRequestBytes] = {}; // NUL-terminated
    char reply[kCommandReplyBytes] = {};
};

// Carries out the exchange on the camera and records it in the journal under the command library's call name
// ("basic_palette_idx_set" ..., "single_file_read" for a file) with its argument and the camera's answer.
void ExecuteCommand(SimCamera& camera, CommandExchange& exchange);

// The scene colouring (a camera colour of SimScene) that a palette index of these cameras draws with.
int CommandPaletteColour(int nIndex);

} // namespace sim
