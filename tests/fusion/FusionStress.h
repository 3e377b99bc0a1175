// Two threads on the engine at once, as the dual-light camera drives it: the worker fuses frames while another
// thread changes palette, strategy, disparity and parameters, or sets the engine up again while another reads
// the distance table. No Qt, so that the thread-checking build runs the same scenarios.
#pragma once

namespace fusion_fixtures {

struct StressResult {
    int frames = 0; // frames fused (or tables read) while the other thread worked
    int torn = 0;   // of these, the ones that match no state the changes passed through
};

// At least nPasses times through a cycle of changes, and on until another thread has fused nMinFrames frames;
// each frame must equal the frame of one of the states the cycle goes through.
StressResult FuseWhileChanging(int nPasses, int nMinFrames);

// At least nPasses alternations between two set-ups with different distance ranges, and on until another
// thread has copied the distance table nMinReads times; each copy must be the whole table of one set-up.
StressResult ReadTableWhileSettingUp(int nPasses, int nMinReads);

} // namespace fusion_fixtures
