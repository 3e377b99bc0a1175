// The report editor's tests: the widget-free arithmetic and file codec first, then the elements, the pages, the
// dialogs, the editor and its files.
#include <QApplication>

#include "AttributePanelTest.h"
#include "ChartTableElementTest.h"
#include "ChartUnitsTest.h"
#include "DialogsTest.h"
#include "EditorTest.h"
#include "EditorWindowTest.h"
#include "ElementSceneTest.h"
#include "ElementUnitsTest.h"
#include "FileCodecTest.h"
#include "FlowUnitsTest.h"
#include "ImageSlotTest.h"
#include "LibraryTest.h"
#include "LinkedElementsTest.h"
#include "PageTest.h"
#include "PdfFileTest.h"
#include "PictureDoorsTest.h"
#include "PhotoElementTest.h"
#include "PickersTest.h"
#include "ReopenedReportTest.h"
#include "ReportFileTest.h"
#include "TestMain.h"
#include "TextElementTest.h"

// Passes the application class and then the test classes to TestMain::Run as template arguments,
// and returns its result as the exit code. A new test class needs both its header above and a
// place in this list, since including the header alone runs nothing. The application is a
// QApplication because widgets cannot be created under a plain QGuiApplication.
int main(int argc, char** argv)
{
    return TestMain::Run<QApplication, ElementUnitsTest, FlowUnitsTest, ChartUnitsTest, FileCodecTest, PdfFileTest,
                         ElementSceneTest, TextElementTest, PhotoElementTest, ChartTableElementTest, PageTest, LinkedElementsTest,
                         DialogsTest, PickersTest, EditorTest, EditorWindowTest, AttributePanelTest, ImageSlotTest, ReopenedReportTest,
                         ReportFileTest,
                         LibraryTest, PictureDoorsTest>(argc, argv);
}
