// What the detection and platform tests share: capture of the debug stream and the log, scenario files
// for the simulated hardware, and device records shaped as the platform layers deliver them.
#pragma once

#include "DeviceFacts.h"

#include "SimTestHost.h"

#include <QString>
#include <QTemporaryDir>

namespace DetectionTestHost {

// Capture of the debug stream and the log, scenario files for the simulator.
using SimTestHost::ClearCapture;
using SimTestHost::CountLogText;
using SimTestHost::DebugLines;
using SimTestHost::HasDebug;
using SimTestHost::HasLog;
using SimTestHost::HasLogText;
using SimTestHost::InstallCapture;
using SimTestHost::LogLines;
using SimTestHost::UseScenario;
using SimTestHost::UseScenarioFile;

// {"devices": [sDeviceJson]}
void UseDevice(const QTemporaryDir& dir, const QString& sDeviceJson);

// A USB device at a port of bus 1, bound to a driver service (none: its driver cannot be read).
UsbDeviceRecord UsbDevice(int nVendorId, int nProductId, const std::optional<QString>& driverService,
                          const QString& sPort = "1-1");
// A capture interface of a USB camera and its description.
CaptureDeviceRecord CaptureDevice(int nVendorId, int nProductId, const QString& sDescription, int nInterface = 0);

} // namespace DetectionTestHost
