// The fusion engine's tests. The engine is process-wide: the engine class runs first, since its first test
// checks the calls made before any set-up.
#include "TestMain.h"
#include "tst_engine.h"
#include "tst_palettes.h"
#include "tst_rectification.h"
#include "tst_strategies.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    return TestMain::Run<QCoreApplication, TestFusionEngine, TestFusionPalettes, TestFusionStrategies,
                         TestStereoRectification>(argc, argv);
}
