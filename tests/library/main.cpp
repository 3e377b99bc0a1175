// The media library's tests: its units and the grids' cells first, then the offline page's tile, the photo
// picker, the photo data reader against the view pane, and the library page.
#include <QApplication>

#include "DocumentOpsTest.h"
#include "DocumentPageTest.h"
#include "FileTileTest.h"
#include "GridCellsTest.h"
#include "LibraryUnitsTest.h"
#include "PickerTest.h"
#include "ReaderPaneTest.h"
#include "TestMain.h"

int main(int argc, char** argv)
{
    return TestMain::Run<QApplication, LibraryUnitsTest, GridCellsTest, FileTileTest, PickerTest, ReaderPaneTest,
                          DocumentPageTest, DocumentOpsTest>(argc, argv);
}
