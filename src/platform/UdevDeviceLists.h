// The present USB devices and capture devices of this machine, read from sysfs through libudev.
#pragma once

#include "DeviceProvider.h"

class UdevDeviceLists : public UsbDeviceSource, public CaptureDeviceSource
{
public:
    UsbDeviceList PresentUsbDevices() override;
    QVector<CaptureDeviceRecord> CaptureDevices() override;
};
