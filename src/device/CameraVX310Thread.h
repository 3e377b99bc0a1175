// Worker of the VX310: the program's palette tables colour the camera's grey output.
#pragma once

#include "CameraUvcThread.h"

class CameraVX310Thread : public CameraUvcThread
{
    Q_OBJECT

public:
    CameraVX310Thread()
        : CameraUvcThread({"CameraVX310Thread", "/dll/dll_x310", "VX310"})
    {
    }
};
