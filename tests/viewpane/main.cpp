// The view pane's tests: its widget-free arithmetic first, then the pane as a widget, then live frame streams.
#include <QApplication>
#include <QtTest>

#include "LiveFramesTest.h"
#include "PaneUnitsTest.h"
#include "ViewPaneTest.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int nFailed = 0;
    {
        PaneUnitsTest test;
        nFailed += QTest::qExec(&test, argc, argv);
    }
    {
        ViewPaneTest test;
        nFailed += QTest::qExec(&test, argc, argv);
    }
    {
        LiveFramesTest test;
        nFailed += QTest::qExec(&test, argc, argv);
    }
    return nFailed == 0 ? 0 : 1;
}
