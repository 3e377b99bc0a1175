// The C calls of SimDeviceApi.h on top of the simulated hardware.
#include "SimDeviceApi.h"

#include "SimHardware.h"

#include <algorithm>
#include <cstring>

// These structs pass through a library that is loaded at run time, so both sides must agree on the
// layout. A changed field stops the build here: 3 x 4 + 32 + 128 + 64 + 4 = 240 bytes.
static_assert(sizeof(corvale_sim_device) == 240);
static_assert(sizeof(corvale_sim_event) == 12);

namespace {

std::shared_ptr<sim::SimCamera> CameraAt(int nIndex)
{
    sim::Hardware& hardware = sim::Hardware::Instance();
    hardware.Refresh();
    // The list is a copy of shared pointers, so the camera handed back stays alive even if a Reset
    // replaces the list meanwhile.
    const auto cameras = hardware.Cameras();
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= cameras.size())
        return nullptr;
    return cameras[static_cast<size_t>(nIndex)];
}

template <size_t N>
void CopyText(const std::string& sText, char (&field)[N])
{
    // Longer text is cut so that the terminator still fits: a 40-byte model keeps its first 31
    // bytes in the 32-byte field.
    const size_t n = std::min(sText.size(), N - 1);
    std::memcpy(field, sText.data(), n);
    field[n] = '\0';
}

} // namespace

extern "C" {

int corvale_sim_device_count(void)
{
    sim::Hardware& hardware = sim::Hardware::Instance();
    hardware.Refresh();
    return static_cast<int>(hardware.Cameras().size());
}

int corvale_sim_device_get(int index, corvale_sim_device* device)
{
    const auto camera = CameraAt(index);
    if (!camera || !device)
        return CORVALE_SIM_E_INDEX;
    // Also clears the bytes behind each text's terminator, so nothing of the caller's old buffer
    // remains in the fields.
    std::memset(device, 0, sizeof(*device));
    const sim::DeviceSpec& desc = camera->Spec();
    device->vendor_id = desc.nVendorId;
    device->product_id = desc.nProductId;
    device->plugged = camera->Plugged() ? 1 : 0;
    CopyText(desc.sModel, device->model);
    CopyText(desc.sName, device->name);
    CopyText(desc.sDriver, device->driver);
    device->capture = desc.bCapture ? 1 : 0;
    return 0;
}

int corvale_sim_event_count(void)
{
    sim::Hardware& hardware = sim::Hardware::Instance();
    hardware.Refresh();
    return static_cast<int>(hardware.Events().size());
}

int corvale_sim_event_get(int index, corvale_sim_event* event)
{
    sim::Hardware& hardware = sim::Hardware::Instance();
    hardware.Refresh();
    const auto events = hardware.Events();
    if (index < 0 || static_cast<size_t>(index) >= events.size() || !event)
        return CORVALE_SIM_E_INDEX;
    const sim::PlugEvent& plug = events[static_cast<size_t>(index)];
    *event = {plug.nAtMs, plug.nDevice, plug.bPlug ? 1 : 0};
    return 0;
}

int corvale_sim_set_plugged(int index, int plugged)
{
    const auto camera = CameraAt(index);
    if (!camera)
        return CORVALE_SIM_E_INDEX;
    camera->SetPlugged(plugged != 0);
    // Only calls with a valid index reach the journal. It keeps the number as passed, so a 5 is
    // recorded as 5 although the camera was told true.
    sim::Hardware::Instance().Record("corvale_sim_set_plugged", {index, plugged}, camera.get());
    return 0;
}

} // extern "C"
