// What the detection and platform tests share: capture of the debug stream and the log, scenario files
// for the simulated hardware, and device records shaped as the platform layers deliver them.
#pragma once

#include "platform/DeviceFacts.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace DetectionTestHost {

// Captures the Qt debug stream and the process log for the whole run.
void InstallCapture();
void ClearCapture();
QStringList DebugLines();
// Log records as "function|text".
QStringList LogLines();
bool HasDebug(const QString& sText);
bool HasLog(const QString& sFunction, const QString& sText);
// A log record with this text, whatever function wrote it.
bool HasLogText(const QString& sText);
int CountLogText(const QString& sText);

// Writes the scenario text into the folder, points CORVALE_SIM at it and starts the hardware afresh.
void UseScenario(const QTemporaryDir& dir, const QString& sScenarioJson);
// {"devices": [sDeviceJson]}
void UseDevice(const QTemporaryDir& dir, const QString& sDeviceJson);
// Points CORVALE_SIM at a file as it is and starts the hardware afresh.
void UseScenarioFile(const QString& sPath);

// A USB device at a port of bus 1, bound to a driver service (none: its driver cannot be read).
UsbDeviceRecord UsbDevice(int nVendorId, int nProductId, const std::optional<QString>& driverService,
                          const QString& sPort = "1-1");
// A capture interface of a USB camera and its description.
CaptureDeviceRecord CaptureDevice(int nVendorId, int nProductId, const QString& sDescription, int nInterface = 0);

} // namespace DetectionTestHost
