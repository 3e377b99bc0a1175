// The report editor's tests: the elements' widget-free arithmetic first, then the elements.
#include <QApplication>

#include "ElementSceneTest.h"
#include "ElementUnitsTest.h"
#include "PhotoElementTest.h"
#include "TestMain.h"
#include "TextElementTest.h"

int main(int argc, char** argv)
{
    return TestMain::Run<QApplication, ElementUnitsTest, ElementSceneTest, TextElementTest, PhotoElementTest>(argc,
                                                                                                           argv);
}
