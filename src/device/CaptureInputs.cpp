#include "CaptureInputs.h"

namespace CaptureInputs {

std::optional<CaptureDeviceRecord> Find(const QVector<CaptureDeviceRecord>& devices, const QString& sCameraName,
                                        const QString& sIdentity)
{
    std::optional<CaptureDeviceRecord> found;
    for (const CaptureDeviceRecord& device : devices) {
        if (device.eInputKind == CaptureInputKind::None || kCameraNamePrefix + device.sDescription != sCameraName)
            continue;
        if (device.sDeviceName.toUpper().contains(sIdentity.toUpper()))
            return device;
        if (!found)
            found = device;
    }
    return found;
}

} // namespace CaptureInputs
