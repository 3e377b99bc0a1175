// The live page's tests: the camera connection and its owner first, then the page itself.
#include "CameraChoiceTest.h"
#include "CameraOwnerTest.h"
#include "CameraWaitsTest.h"
#include "LiveDualLightTest.h"
#include "LiveCameraTest.h"
#include "LivePageTest.h"
#include "LiveParamsTest.h"
#include "LivePhotoTest.h"
#include "LiveVX340SETest.h"
#include "TestMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    return TestMain::Run<QApplication, LiveCameraTest, CameraOwnerTest, CameraChoiceTest, CameraWaitsTest, LivePageTest, LiveParamsTest, LiveVX340SETest, LivePhotoTest,
                         LiveDualLightTest>(
        argc, argv);
}
