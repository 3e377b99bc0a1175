/*
 * Small helpers around FFmpeg calls for error texts, the log level and a scaler's colour ranges.
 */
#include "FfmpegPointers.h"

namespace Ffmpeg {

QString ErrorText(int nError)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(nError, text, sizeof(text));
    return QString::fromLocal8Bit(text);
}

void QuietLibraryLog()
{
    // AV_LOG_INFO is the library's default, so another level is taken as a deliberate setting.
    if (av_log_get_level() == AV_LOG_INFO)
        av_log_set_level(AV_LOG_ERROR);
}

void SetScalerRanges(SwsContext* pScaler, bool bFullRangeSource, bool bFullRangeTarget)
{
    int* pInverseTable = nullptr;
    int* pTable = nullptr;
    int nSourceRange = 0;
    int nTargetRange = 0;
    int nBrightness = 0;
    int nContrast = 0;
    int nSaturation = 0;
    // The setter takes all the details at once, so the current ones are read first and passed
    // back; a false flag keeps that side's range.
    if (sws_getColorspaceDetails(pScaler, &pInverseTable, &nSourceRange, &pTable, &nTargetRange, &nBrightness,
                                 &nContrast, &nSaturation) < 0)
        return;
    sws_setColorspaceDetails(pScaler, pInverseTable, bFullRangeSource ? 1 : nSourceRange, pTable,
                             bFullRangeTarget ? 1 : nTargetRange, nBrightness, nContrast, nSaturation);
}

} // namespace Ffmpeg
