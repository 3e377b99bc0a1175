// The graphics view's tests: its widget-free arithmetic first, then the view itself, then drawing by mouse.
#include <QApplication>
#include <QtTest>

#include "CameraViewTest.h"
#include "ViewDrawingTest.h"
#include "ViewUnitsTest.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int nFailed = 0;
    {
        ViewUnitsTest test;
        nFailed += QTest::qExec(&test, argc, argv);
    }
    {
        CameraViewTest test;
        nFailed += QTest::qExec(&test, argc, argv);
    }
    {
        ViewDrawingTest test;
        nFailed += QTest::qExec(&test, argc, argv);
    }
    return nFailed == 0 ? 0 : 1;
}
