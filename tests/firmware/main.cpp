// The firmware upgrade's tests: the widget-free units, the packet link against the simulated camera, then the
// wizard.
#include "FirmwareUnitsTest.h"
#include "FirmwareWizardTest.h"
#include "TestMain.h"
#include "UsbPktTest.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    return TestMain::Run<QApplication, FirmwareUnitsTest, UsbPktTest, FirmwareWizardTest>(argc, argv);
}
