// The engine's two-thread scenarios, built with ThreadSanitizer: a data race fails the run through the
// sanitizer's exit code, a torn frame or table through ours.
#include <opencv2/core/utility.hpp>

#include <cstdio>

#include "FusionStress.h"

using namespace fusion_fixtures;

int main()
{
    // OpenCV's worker pool synchronises inside a library the sanitizer cannot see, which it would report as
    // races on every picture the pool touched. Its loops run on the calling thread here, so that the reports
    // concern the engine's own threads: the camera's worker and the GUI thread.
    cv::setNumThreads(0);
    const StressResult frames = FuseWhileChanging(4, 200);
    const StressResult tables = ReadTableWhileSettingUp(6, 200);
    std::printf("frames fused while changing: %d, torn: %d\n", frames.frames, frames.torn);
    std::printf("tables copied while setting up: %d, torn: %d\n", tables.frames, tables.torn);
    const bool bPassed = frames.frames > 0 && frames.torn == 0 && tables.frames > 0 && tables.torn == 0;
    return bPassed ? 0 : 1;
}
