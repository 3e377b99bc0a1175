// The report editor's tests: the widget-free arithmetic first, then the elements, then the pages and the dialogs.
#include <QApplication>

#include "DialogsTest.h"
#include "ElementSceneTest.h"
#include "ElementUnitsTest.h"
#include "FlowUnitsTest.h"
#include "PageTest.h"
#include "PhotoElementTest.h"
#include "TestMain.h"
#include "TextElementTest.h"

int main(int argc, char** argv)
{
    return TestMain::Run<QApplication, ElementUnitsTest, FlowUnitsTest, ElementSceneTest, TextElementTest,
                         PhotoElementTest, PageTest, DialogsTest>(argc, argv);
}
