// The VX320CDuo's tests: its records, its SDK stand-in, the camera class, and the camera in the program.
#include "DuoBesideTest.h"
#include "DuoCameraTest.h"
#include "DuoLiveTest.h"
#include "DuoRecordsTest.h"
#include "DuoSdkTest.h"
#include "TestMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    return TestMain::Run<QApplication, DuoRecordsTest, DuoSdkTest, DuoCameraTest, DuoLiveTest, DuoBesideTest>(argc, argv);
}
