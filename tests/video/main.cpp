// The video tests: the clock rules first, then the recorder and the player on real files, the view pane's
// video page and the full-screen view.
#include <QApplication>

#include "FullScreenTest.h"
#include "PlayerTest.h"
#include "RecorderTest.h"
#include "TestMain.h"
#include "VideoPaneTest.h"
#include "VideoUnitsTest.h"

int main(int argc, char** argv)
{
    return TestMain::Run<QApplication, VideoUnitsTest, RecorderTest, PlayerTest, VideoPaneTest, FullScreenTest>(argc,
                                                                                                             argv);
}
