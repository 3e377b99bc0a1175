// The device services camera detection works from: device events, present USB devices, capture devices,
// serial ports and removable drives. One provider hands out all five.
#pragma once

#include "DeviceFacts.h"
#include "DeviceMonitor.h"

#include <QStringList>

#include <memory>

class UsbDeviceSource
{
public:
    virtual ~UsbDeviceSource() = default;
    [[nodiscard]] virtual UsbDeviceList PresentUsbDevices() = 0;
};

class CaptureDeviceSource
{
public:
    virtual ~CaptureDeviceSource() = default;
    [[nodiscard]] virtual QVector<CaptureDeviceRecord> CaptureDevices() = 0;
};

class SerialPortSource
{
public:
    virtual ~SerialPortSource() = default;
    [[nodiscard]] virtual QVector<SerialPortRecord> SerialPorts() = 0;
};

class RemovableDriveSource
{
public:
    virtual ~RemovableDriveSource() = default;
    // Root paths of the mounted volumes that lie on removable media.
    [[nodiscard]] virtual QStringList RemovableVolumeRoots() = 0;
};

class DeviceProvider
{
public:
    virtual ~DeviceProvider();
    virtual DeviceMonitor& Monitor() = 0;
    virtual UsbDeviceSource& UsbSource() = 0;
    virtual CaptureDeviceSource& CaptureSource() = 0;
    virtual SerialPortSource& SerialSource() = 0;
    virtual RemovableDriveSource& DriveSource() = 0;

    // The simulated devices of the scenario named by CORVALE_SIM when it names one, else this machine's.
    // The provider made becomes the process's current one.
    [[nodiscard]] static std::unique_ptr<DeviceProvider> CreateForProcess();

    // The provider through which the rest of the program (serial command channel, capture input, firmware
    // wizard) sees the same devices as camera detection; null when there is none. A provider that is
    // destroyed stops being current. GUI thread only.
    [[nodiscard]] static DeviceProvider* Current();
    static void SetCurrent(DeviceProvider* pProvider);
};

// The serial ports of the current provider, or of this machine when there is none.
[[nodiscard]] QVector<SerialPortRecord> CurrentSerialPorts();
// The capture devices of the current provider, or of this machine when there is none.
[[nodiscard]] QVector<CaptureDeviceRecord> CurrentCaptureDevices();
