// The clock rules of video playback, apart from any decoder: how long a frame stays at a speed, and which time
// in whole seconds a frame reports.
#pragma once

#include <cstdint>

namespace VideoTiming {

// A frame stays this long at speed 1; faster speeds divide it.
inline constexpr int kFramePeriodMs = 36;
// Speeds below this would stretch a frame without bound (or divide by zero).
inline constexpr int kMinSpeed = 1;

// The pacing wait after a frame: kFramePeriodMs / nSpeed in integer division; speeds below kMinSpeed pace as
// kMinSpeed.
[[nodiscard]] int PacingMs(int nSpeed);

// Whole seconds of a time stamp in a time base (num / den), truncated toward zero; 0 for a zero denominator.
[[nodiscard]] int StampSeconds(int64_t nStamp, int nNum, int nDen);

// The time a frame reports. Without a stamp (bHasStamp false) the previous time stays. After a seek the frame's
// own time is used as it is; otherwise the time never goes back below the previous frame's.
[[nodiscard]] int FrameSeconds(bool bHasStamp, int nStampSeconds, int nPreviousSeconds, bool bIsAfterSeek);

} // namespace VideoTiming
