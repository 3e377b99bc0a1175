// Device records read from sysfs through libudev. Reading sysfs needs no udev daemon.
#pragma once

#include "DeviceFacts.h"

#include <QString>

#include <functional>
#include <optional>

struct udev;
struct udev_device;

namespace UdevDevices {

// The subsystems and device types watched, as (subsystem, device type or null).
struct WatchedSubsystem {
    const char* pszSubsystem;
    const char* pszDevType;
    DeviceClass eClass;
};
extern const WatchedSubsystem kWatchedSubsystems[5];

// The class of a device, or none when it is not a watched kind.
[[nodiscard]] std::optional<DeviceClass> ClassOf(udev_device* pDevice);

// The device path of a watched device (DevicePaths.h).
[[nodiscard]] QString PathOf(udev_device* pDevice, DeviceClass eClass);

// A USB device with its driver service.
[[nodiscard]] UsbDeviceRecord UsbRecordOf(udev_device* pDevice);

// A capture device; none for the extra nodes of an interface (metadata), which are not capture devices.
[[nodiscard]] std::optional<CaptureDeviceRecord> CaptureRecordOf(udev_device* pDevice);

// Calls fn for every device of a subsystem (and device type, when given) now present.
void ForEachDevice(udev* pUdev, const char* pszSubsystem, const char* pszDevType,
                   const std::function<void(udev_device*)>& fn);

} // namespace UdevDevices
