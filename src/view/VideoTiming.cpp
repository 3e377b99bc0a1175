#include "VideoTiming.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace VideoTiming {

int PacingMs(int nSpeed) { return kFramePeriodMs / std::max(nSpeed, kMinSpeed); }

int StampSeconds(int64_t nStamp, int nNum, int nDen)
{
    if (nDen == 0)
        return 0;
    // In double: no product of a large stamp and the numerator can overflow; exact below 2^53.
    const double dSeconds = std::trunc(static_cast<double>(nStamp) * nNum / nDen);
    return static_cast<int>(std::clamp(dSeconds, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

int FrameSeconds(bool bHasStamp, int nStampSeconds, int nPreviousSeconds, bool bIsAfterSeek)
{
    if (!bHasStamp)
        return nPreviousSeconds;
    return bIsAfterSeek ? nStampSeconds : std::max(nStampSeconds, nPreviousSeconds);
}

} // namespace VideoTiming
