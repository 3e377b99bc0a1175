// The view pane's tests: its widget-free arithmetic first, then the pane as a widget, then live frame streams.
#include <QApplication>

#include "LiveFramesTest.h"
#include "PaneUnitsTest.h"
#include "TestMain.h"
#include "ViewPaneTest.h"

int main(int argc, char** argv)
{
    return TestMain::Run<QApplication, PaneUnitsTest, ViewPaneTest, LiveFramesTest>(argc, argv);
}
