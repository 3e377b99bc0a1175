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

// How the program reads a capture device's picture stream.
enum class CaptureInputKind {
    None,        // not readable by the program
    V4l2Device,  // a video4linux device node
    RawYuyvPipe, // a named pipe of raw YUYV frames at the camera's own size and rate (the simulated camera)
};

// A video capture device: its device name (a device path), the description it shows to users, and where
// its stream is read from.
struct CaptureDeviceRecord {
    QString sDeviceName;
    QString sDescription;
    CaptureInputKind eInputKind = CaptureInputKind::None;
    QString sInputPath; // the device node or the pipe
};

// A serial port and, for a USB serial port, the USB identity of its device.
struct SerialPortRecord {
    QString sPortName;
    bool bHasIdentifiers = false;
    quint16 nVendorId = 0;
    quint16 nProductId = 0;
};
