// Photos in the view pane: the widget-free arithmetic first, then the pane loading, greying, turning, reading
// and saving photos.
#include <QApplication>

#include "PhotoPaneTest.h"
#include "PhotoUnitsTest.h"
#include "TestMain.h"

int main(int argc, char** argv)
{
    return TestMain::Run<QApplication, PhotoUnitsTest, PhotoPaneTest>(argc, argv);
}
