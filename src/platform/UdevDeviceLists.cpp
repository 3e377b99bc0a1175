/*
 * Lists the devices present at the moment of the call, with a udev context of its own for each
 * call. UdevDevices walks the devices and makes the records; the context is released on return.
 */
#include "UdevDeviceLists.h"

#include "UdevDevices.h"

#include <libudev.h>

#include <memory>

namespace {
using UdevPtr = std::unique_ptr<udev, decltype(&udev_unref)>;
UdevPtr NewUdev() { return UdevPtr(udev_new(), &udev_unref); }
} // namespace

UsbDeviceList UdevDeviceLists::PresentUsbDevices()
{
    const UdevPtr pUdev = NewUdev();
    // No value, unlike an empty list, tells the caller that the look itself failed.
    if (!pUdev)
        return std::nullopt;
    QVector<UsbDeviceRecord> devices;
    UdevDevices::ForEachDevice(pUdev.get(), "usb", "usb_device",
                               [&](udev_device* pDevice) { devices.append(UdevDevices::UsbRecordOf(pDevice)); });
    return devices;
}

QVector<CaptureDeviceRecord> UdevDeviceLists::CaptureDevices()
{
    QVector<CaptureDeviceRecord> devices;
    const UdevPtr pUdev = NewUdev();
    if (!pUdev)
        return devices;
    UdevDevices::ForEachDevice(pUdev.get(), "video4linux", nullptr, [&](udev_device* pDevice) {
        // A device that yields no record is left out, so the list can be shorter than the number
        // of video4linux nodes.
        if (const auto record = UdevDevices::CaptureRecordOf(pDevice))
            devices.append(*record);
    });
    return devices;
}
