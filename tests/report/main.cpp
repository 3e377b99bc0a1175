// The report editor's tests: the widget-free arithmetic and file codec first, then the elements, the pages, the
// dialogs, the editor and its files.
#include <QApplication>

#include "DialogsTest.h"
#include "EditorTest.h"
#include "ElementSceneTest.h"
#include "ElementUnitsTest.h"
#include "FileCodecTest.h"
#include "FlowUnitsTest.h"
#include "PageTest.h"
#include "PhotoElementTest.h"
#include "PickersTest.h"
#include "ReportFileTest.h"
#include "TestMain.h"
#include "TextElementTest.h"

int main(int argc, char** argv)
{
    return TestMain::Run<QApplication, ElementUnitsTest, FlowUnitsTest, FileCodecTest, ElementSceneTest,
                         TextElementTest, PhotoElementTest, PageTest, DialogsTest, PickersTest, EditorTest,
                         ReportFileTest>(argc, argv);
}
