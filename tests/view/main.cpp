// The graphics view's tests: its widget-free arithmetic first, then the view itself, then drawing by mouse.
#include <QApplication>

#include "CameraViewTest.h"
#include "TestMain.h"
#include "ViewDrawingTest.h"
#include "ViewUnitsTest.h"

int main(int argc, char** argv)
{
    return TestMain::Run<QApplication, ViewUnitsTest, CameraViewTest, ViewDrawingTest>(argc, argv);
}
