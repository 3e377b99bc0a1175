/*
 * Converts packed YUYV to 32-bit colour through one shared swscale context. FromYuyv takes a lock,
 * obtains the context, and scales into a fresh image that it returns by value.
 */
#include "VisiblePicture.h"

#include <mutex>

extern "C" {
#include <libswscale/swscale.h>
}

namespace VisiblePicture {

namespace {

constexpr int kYuyvStride = kWidth * 2;

SwsContext* Context()
{
    // Kept for the process's life; made once.
    static SwsContext* const pContext = sws_getContext(kWidth, kHeight, AV_PIX_FMT_YUYV422, kWidth, kHeight,
                                                       AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // A failed creation is kept too: later calls then get null again.
    return pContext;
}

} // namespace

QImage FromYuyv(const uint8_t* pYuyv)
{
    static std::mutex mutex;
    // A scaling context carries working state, so conversions must run one at a time.
    std::lock_guard lock(mutex);
    SwsContext* pContext = Context();
    QImage picture(kWidth, kHeight, QImage::Format_ARGB32);
    if (!pContext || !pYuyv || picture.isNull())
        return QImage();
    // Packed formats use only the first of the four plane slots.
    const uint8_t* source[4] = {pYuyv, nullptr, nullptr, nullptr};
    const int sourceStride[4] = {kYuyvStride, 0, 0, 0};
    uint8_t* destination[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int destinationStride[4] = {static_cast<int>(picture.bytesPerLine()), 0, 0, 0};
    if (sws_scale(pContext, source, sourceStride, 0, kHeight, destination, destinationStride) < kHeight)
        return QImage();
    return picture;
}

} // namespace VisiblePicture
