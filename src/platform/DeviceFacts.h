// What the platform layers report about devices: plain records, the same on every platform.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

#include <optional>

// The kinds of device interface whose arrival and removal are reported.
enum class DeviceClass {
    Capture,   // a video capture interface
    UsbDevice, // a whole USB device
    Disk,      // a disk
    Hid,       // a human interface device
    Net,       // a network adapter
};

// One arrival or removal. The path is the device path in the form of DevicePaths.h.
struct DeviceEvent {
    bool bArrival = true;
    DeviceClass eClass = DeviceClass::UsbDevice;
    QString sPath;
};
Q_DECLARE_METATYPE(DeviceEvent)

// A present USB device and the driver service it is bound to.
struct UsbDeviceRecord {
    QString sPath;
    // The driver service; empty when the device's driver could not be read at all.
    std::optional<QString> driverService;
};
// The present USB devices; empty when the devices cannot be listed.
using UsbDeviceList = std::optional<QVector<UsbDeviceRecord>>;

// A video capture device: its device name (a device path) and the description it shows to users.
struct CaptureDeviceRecord {
    QString sDeviceName;
    QString sDescription;
};

// A serial port and, for a USB serial port, the USB identity of its device.
struct SerialPortRecord {
    QString sPortName;
    bool bHasIdentifiers = false;
    quint16 nVendorId = 0;
    quint16 nProductId = 0;
};
