// The VX350 (device type 6): a camera class without a device behind it. Camera detection never reports this
// model; its type reaches the program only through saved photos. Every operation keeps the base's default.
#pragma once

#include "DeviceBase.h"

#include <QImage>

#include <cstdint>

class QCameraVX350 : public DeviceBase
{
    Q_OBJECT

signals:
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    void signal_cameraFailed();
};
