// The settings menu with its choosers and modal boxes, the chooser on its own, then the firmware entry.
#include "SettingChooserTest.h"
#include "SettingFirmwareTest.h"
#include "SettingMenuTest.h"
#include "TestMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    return TestMain::Run<QApplication, SettingMenuTest, SettingChooserTest, SettingFirmwareTest>(argc, argv);
}
