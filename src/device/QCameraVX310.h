// The VX310 camera (device types 3 and 9).
#pragma once

#include "CameraVX310Thread.h"
#include "QCameraUvc.h"

class QCameraVX310 : public QCameraUvc
{
    Q_OBJECT

public:
    QCameraVX310()
        : QCameraUvc(new CameraVX310Thread)
    {
    }
};
