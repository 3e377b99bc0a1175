/*
 * Answers one command exchange at a time for a simulated camera. ExecuteCommand clears the answer
 * fields, switches on the code, changes the camera through its locking setters or fills the reply,
 * and finally journals the outcome. A palette command stores only the index; CommandPaletteColour
 * turns it into a scene colour when a frame is encoded.
 */
#include "SimCommands.h"

#include "SimCamera.h"
#include "SimDualLight.h"
#include "SimHardware.h"
#include "SimScene.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

constexpr int32_t kRefused = -1;

// Palette index -> scene colour: 0 white hot, 1 black hot, 2 iron red, 3 red hot, 4 rainbow, 5 jungle, 6 arctic,
// 8 shimmer, 11 medical, 12 golden red; 7, 9 and 10 are the camera's blue ramp.
constexpr int kSceneColours[kCommandPaletteCount] = {1, 11, 4, 8, 5, 9, 7, 2, 6, 2, 2, 10, 3};

const char* CallName(int32_t nCode)
{
    switch (nCode) {
    case kCommandDeviceInfo:
        return "basic_device_info_get";
    case kCommandStreamContinue:
        return "basic_video_stream_continue";
    case kCommandFfcUpdate:
        return "basic_ffc_update";
    case kCommandGainSet:
        return "basic_gain_set";
    case kCommandPaletteSet:
        return "basic_palette_idx_set";
    case kCommandFileRead:
        return "single_file_read";
    default:
        return "sencmd_unknown_command";
    }
}

// The calibration file of a dual-light camera that can read it.
bool ReadCalibration(const SimCamera& camera, CommandExchange& exchange)
{
    // The model, a readable file and the exact file name are all required; otherwise the reply is
    // left untouched and the caller refuses the command.
    const DeviceSpec& devSpec = camera.Spec();
    if (devSpec.sModel != "VX310Max" || devSpec.bCalibrationUnreadable
        || std::strncmp(exchange.request, kCalibrationFile, sizeof(exchange.request)) != 0)
        return false;
    // The scenario's values replace the default only when their number matches exactly; a list of
    // another length is passed over.
    Calibration calibration = DefaultCalibration();
    if (devSpec.calibration.size() == calibration.size())
        std::copy(devSpec.calibration.begin(), devSpec.calibration.end(), calibration.begin());
    static_assert(sizeof(calibration) <= sizeof(exchange.reply));
    std::memcpy(exchange.reply, calibration.data(), sizeof(calibration));
    exchange.nReplyBytes = sizeof(calibration);
    return true;
}

} // namespace

void ExecuteCommand(SimCamera& camera, CommandExchange& exchange)
{
    // Cleared first because a caller may reuse an exchange; an earlier status or reply length must
    // not remain.
    exchange.nStatus = 0;
    exchange.nReplyBytes = 0;
    switch (exchange.nCode) {
    case kCommandDeviceInfo: {
        // The device text, then the serial number of its product text, which tells it from another of its model.
        std::string sText = camera.Spec().sDeviceInfo;
        if (const std::string sSerial = SerialNumber(camera.Spec()); !sSerial.empty())
            sText += ";SN:" + sSerial;
        // Leaves room for the terminating NUL: a text of 300 characters is cut to 255, and
        // nReplyBytes, which counts the NUL, becomes 256.
        const size_t n = std::min(sText.size(), static_cast<size_t>(kCommandReplyBytes - 1));
        std::memcpy(exchange.reply, sText.data(), n);
        exchange.reply[n] = '\0';
        exchange.nReplyBytes = static_cast<uint32_t>(n + 1);
        break;
    }
    case kCommandStreamContinue:
        break;
    case kCommandFfcUpdate:
        camera.CloseShutter();
        break;
    case kCommandGainSet:
        if (exchange.nArgument == kRangeHigh || exchange.nArgument == kRangeLow)
            camera.SetRange(exchange.nArgument);
        else
            exchange.nStatus = kRefused;
        break;
    case kCommandPaletteSet:
        // Valid indices are 0 to 12. A refused index leaves the current colour in place.
        if (exchange.nArgument >= 0 && exchange.nArgument < kCommandPaletteCount)
            camera.SetColour(exchange.nArgument);
        else
            exchange.nStatus = kRefused;
        break;
    case kCommandFileRead:
        if (!ReadCalibration(camera, exchange))
            exchange.nStatus = kRefused;
        break;
    default:
        exchange.nStatus = kRefused;
        break;
    }
    // Comes after the switch so that the final status is journalled, for refused and unknown
    // commands too.
    Hardware::Instance().Record(CallName(exchange.nCode), {exchange.nArgument, exchange.nStatus}, &camera);
}

// Index 2 gives scene colour 4. An index outside the table, which a scenario's initial colour
// could be, falls back to grey instead of reading past the array.
int CommandPaletteColour(int nIndex)
{
    if (nIndex < 0 || nIndex >= kCommandPaletteCount)
        return kCameraColourGrey;
    return kSceneColours[nIndex];
}

} // namespace sim
