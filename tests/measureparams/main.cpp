// The measurement parameters: the validators and texts first, then the dialogs.
#include "MeasureDialogsTest.h"
#include "ParamTextTest.h"
#include "TestMain.h"
#include "ValidatorsTest.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    return TestMain::Run<QApplication, ValidatorsTest, ParamTextTest, MeasureDialogsTest>(argc, argv);
}
