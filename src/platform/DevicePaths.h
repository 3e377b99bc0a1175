// Device paths: one text per device interface that names its kind, its USB identity and where it sits.
// Camera detection finds a camera by the identity markers "VID_xxxx" and "PID_xxxx" (upper-case hex) in
// the path, and tells the interfaces of a composite capture device apart by the path's shape:
//   <kind>#<identity>#<location>#<node>
// where a capture interface's location has four '&' parts, the last its interface number in four digits.
#pragma once

#include <QString>

namespace DevicePaths {

// "VID_0BDA&PID_5830"
[[nodiscard]] QString UsbIdentity(int nVendorId, int nProductId);

// "usb#VID_0BDA&PID_5830#<location>#<node>": a whole USB device.
[[nodiscard]] QString UsbDevicePath(int nVendorId, int nProductId, const QString& sLocation, const QString& sNode);

// "video4linux#VID_1D6B&PID_0102&MI_00#<bus>&<port>&<device>&0000#<node>": a capture interface.
[[nodiscard]] QString CapturePath(int nVendorId, int nProductId, int nInterface, int nBus, const QString& sPort,
                                  int nDevice, const QString& sNode);

// "disk#VID_xxxx&PID_xxxx#<maker marker>#<node>": a disk; the marker is "<vendor>_<model>" as the disk
// reports them, with blanks trimmed and inner blanks made '_'.
[[nodiscard]] QString DiskPath(int nVendorId, int nProductId, const QString& sVendor, const QString& sModel,
                               const QString& sNode);

// "<kind>#<name>": an interface without USB identity (HID, network).
[[nodiscard]] QString OtherPath(const QString& sKind, const QString& sName);

// Path parts must not contain the separators; they are replaced by '_'.
[[nodiscard]] QString PathPart(const QString& sText);

} // namespace DevicePaths
