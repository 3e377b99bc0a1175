// Photos in the view pane: the widget-free arithmetic first, then the pane loading, greying, turning, reading
// and saving photos.
#include <QApplication>
#include <QtTest>

#include "PhotoPaneTest.h"
#include "PhotoUnitsTest.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int nFailed = 0;
    {
        PhotoUnitsTest test;
        nFailed += QTest::qExec(&test, argc, argv);
    }
    {
        PhotoPaneTest test;
        nFailed += QTest::qExec(&test, argc, argv);
    }
    return nFailed == 0 ? 0 : 1;
}
