// Worker of the VX310Plus: as the VX310, from its own library folder.
#pragma once

#include "CameraUvcThread.h"

class CameraVX310PlusThread : public CameraUvcThread
{
    Q_OBJECT

public:
    CameraVX310PlusThread()
        : CameraUvcThread({"CameraVX310PlusThread", "/dll/dll_x310p", "VX310Plus"})
    {
    }
};
