/*
 * Matches a camera name to a listed capture device in two passes, by exact device path first, then
 * by USB identity with the first namesake as fallback.
 */
#include "CaptureInputs.h"

namespace CaptureInputs {

std::optional<CaptureDeviceRecord> Find(const QVector<CaptureDeviceRecord>& devices, const QString& sCameraName,
                                        const QString& sIdentity, const QString& sDevicePath)
{
    const auto named = [&sCameraName](const CaptureDeviceRecord& device) {
        return device.eInputKind != CaptureInputKind::None && kCameraNamePrefix + device.sDescription == sCameraName;
    };
    // A path that matches no device is not a failure: the search goes on by name and identity.
    if (!sDevicePath.isEmpty()) {
        for (const CaptureDeviceRecord& device : devices) {
            if (named(device) && device.sDeviceName.compare(sDevicePath, Qt::CaseInsensitive) == 0)
                return device;
        }
    }
    std::optional<CaptureDeviceRecord> found;
    for (const CaptureDeviceRecord& device : devices) {
        if (!named(device))
            continue;
        if (device.sDeviceName.toUpper().contains(sIdentity.toUpper()))
            return device;
        // Held back rather than returned, since a later namesake may still carry the identity.
        if (!found)
            found = device;
    }
    return found;
}

} // namespace CaptureInputs
