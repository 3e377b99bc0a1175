// Which capture device a camera name stands for. Camera detection names a capture camera "video=" followed
// by its description; the platform layer tells where that device's stream is read from.
#pragma once

#include "DeviceFacts.h"

#include <QString>
#include <QVector>

#include <optional>

namespace CaptureInputs {

constexpr const char* kCameraNamePrefix = "video=";

// The device of sCameraName among devices: the one whose device name is sDevicePath (the path the camera was
// announced under; two cameras of one model share their "video=" name), else the first whose "video=" name it is,
// one of the given USB identity (a "VID_xxxx&PID_xxxx" text in its device name) preferred. None when no device has
// that name or the device cannot be read by the program.
[[nodiscard]] std::optional<CaptureDeviceRecord> Find(const QVector<CaptureDeviceRecord>& devices,
                                                      const QString& sCameraName, const QString& sIdentity,
                                                      const QString& sDevicePath = QString());

} // namespace CaptureInputs
