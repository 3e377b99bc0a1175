/*
 * Builds scenarios and device records for the detection tests, leaving the layout of the paths to
 * DevicePaths so that it is not repeated here.
 */
#include "DetectionTestHost.h"

#include "DevicePaths.h"

namespace DetectionTestHost {

void UseDevice(const QTemporaryDir& dir, const QString& sDeviceJson)
{
    UseScenario(dir, SimTestHost::DevicesScenario(sDeviceJson));
}

UsbDeviceRecord UsbDevice(int nVendorId, int nProductId, const std::optional<QString>& driverService,
                          const QString& sPort)
{
    return {DevicePaths::UsbDevicePath(nVendorId, nProductId, sPort, "/dev/bus/usb/001/002"), driverService};
}

CaptureDeviceRecord CaptureDevice(int nVendorId, int nProductId, const QString& sDescription, int nInterface)
{
    // Video nodes are numbered in steps of two: interface 0 gives /dev/video0 and interface 1
    // gives /dev/video2.
    return {DevicePaths::CapturePath(nVendorId, nProductId, nInterface, 1, "1", 2,
                                     QString("/dev/video%1").arg(nInterface * 2)),
            sDescription};
}

} // namespace DetectionTestHost
