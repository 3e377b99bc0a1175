// The library page in the program's window.
#include <QApplication>

#include "LibraryWindowTest.h"
#include "TestMain.h"

int main(int argc, char** argv) { return TestMain::Run<QApplication, LibraryWindowTest>(argc, argv); }
