// The VX310Plus camera (device type 4).
#pragma once

#include "CameraVX310PlusThread.h"
#include "QCameraUvc.h"

class QCameraVX310Plus : public QCameraUvc
{
    Q_OBJECT

public:
    QCameraVX310Plus()
        : QCameraUvc(new CameraVX310PlusThread)
    {
    }
};
