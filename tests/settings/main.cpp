// The settings menu with its choosers and modal boxes, then the chooser on its own.
#include "SettingChooserTest.h"
#include "SettingMenuTest.h"
#include "TestMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    return TestMain::Run<QApplication, SettingMenuTest, SettingChooserTest>(argc, argv);
}
