// The device module's tests: the widget-free units first, then the camera classes on the simulator.
#include "TestMain.h"
#include "tst_devicecore.h"
#include "tst_streamconfig.h"
#include "tst_uvccamera.h"
#include "tst_uvcframepainter.h"
#include "tst_vq72camera.h"
#include "tst_vx310maxcamera.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    return TestMain::Run<QCoreApplication, TestDeviceCore, TestStreamConfig, TestUvcFramePainter, TestUvcCamera,
                         TestVQ72Camera, TestVX310MaxCamera>(argc, argv);
}
