// The VX340SE's tests: the widget-free units first, then the serial channel and the camera on the simulator.
#include "TestMain.h"
#include "tst_serialchannel.h"
#include "tst_serialunits.h"
#include "tst_vx340secamera.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    return TestMain::Run<QCoreApplication, TestSerialUnits, TestSerialChannel, TestVX340SECamera>(argc, argv);
}
