/*
 * Turns a product's dimensions and ratios into byte sizes, then gives each part and raw frame that
 * is not empty its own heap buffer. CreateStreamFrameInfo runs the whole path: sizes, printout,
 * allocation. FillStreamFrameSizes also serves alone as a check of a product, since it allocates
 * nothing. The record holds plain pointers, so DestroyStreamFrameInfo has to run before it is
 * dropped or allocated again.
 */
#include "StreamFrameInfo.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

namespace {

// width x rows as a whole number, converted to float, times the ratio, truncated; kMaxStreamFrameBytes + 1 when
// larger than that.
uint64_t PartBytes(int32_t nWidth, int32_t nRows, float fRatio)
{
    // A negative side counts as 0, and two 31-bit values cannot overflow 64 bits. 256 x 192 at
    // ratio 2.0 gives 49152 pixels and 98304 bytes.
    const uint64_t nPixels = static_cast<uint64_t>(nWidth < 0 ? 0 : nWidth) * static_cast<uint64_t>(nRows < 0 ? 0 : nRows);
    const float fBytes = static_cast<float>(nPixels) * fRatio;
    // The negated test also catches NaN, which must not reach the integer cast.
    if (!(fBytes >= 0.0f))
        return 0;
    if (fBytes > static_cast<float>(kMaxStreamFrameBytes))
        return kMaxStreamFrameBytes + 1;
    return static_cast<uint64_t>(fBytes);
}

// The cast to 32 bits loses nothing because FillStreamFrameSizes checks the sums first.
void SetPart(StreamFramePart& part, int32_t nWidth, int32_t nRows, uint64_t nBytes)
{
    part.nWidth = nWidth;
    part.nRows = nRows;
    part.nByteSize = static_cast<uint32_t>(nBytes);
}

bool Allocate(uint8_t*& pBuffer, uint32_t nBytes)
{
    // malloc(0) may return null, which would look like a failed allocation.
    if (nBytes == 0)
        return true;
    pBuffer = static_cast<uint8_t*>(std::malloc(nBytes));
    return pBuffer != nullptr;
}

} // namespace

bool FillStreamFrameSizes(StreamFrameInfo& info, const StreamConfig& config, bool bSeparateTemp, bool bCombined)
{
    const uint64_t nImage = PartBytes(config.nWidth, config.nImageInfoHeight, config.fImageInfoRatio);
    const uint64_t nInfoLine = PartBytes(config.nWidth, config.nInfoLineHeight, config.fInfoLineRatio);
    const uint64_t nTemp = PartBytes(config.nWidth, config.nTempInfoHeight, config.fTempLineRatio);
    const uint64_t nDummy = PartBytes(config.nWidth, config.nDummyInfoHeight, config.fDummyInfoRatio);

    // An oversized part counts as the limit plus 1, so the sum fails the check below; four of them
    // still fit in 64 bits.
    uint64_t nRaw = nImage + nInfoLine + nTemp + nDummy;
    uint64_t nRawTemp = info.nRawTempByteSize;
    // With image and temperature at 98304 bytes each and the other parts empty, the raw frame is
    // 196608 bytes; split, it is 98304 beside a temperature frame of 98304. Unsplit, nRawTemp
    // stays what info held, 0 in a new record.
    if (bSeparateTemp && config.bHasTempStream && !bCombined) {
        nRawTemp = nTemp + nDummy;
        nRaw = nImage + nInfoLine;
    }
    if (nRaw > kMaxStreamFrameBytes || nRawTemp > kMaxStreamFrameBytes) {
        std::printf("stream frame larger than %llu bytes\n", static_cast<unsigned long long>(kMaxStreamFrameBytes));
        return false;
    }

    // info is written only after both sizes have passed, so a refused product leaves it unchanged.
    info.nWidth = config.nWidth;
    info.nHeight = config.nHeight;
    info.nImageFormat = config.nFormat;
    SetPart(info.image, config.nWidth, config.nImageInfoHeight, nImage);
    SetPart(info.informationLine, config.nWidth, config.nInfoLineHeight, nInfoLine);
    SetPart(info.temp, config.nWidth, config.nTempInfoHeight, nTemp);
    SetPart(info.dummy, config.nWidth, config.nDummyInfoHeight, nDummy);
    info.nRawByteSize = static_cast<uint32_t>(nRaw);
    info.nRawTempByteSize = static_cast<uint32_t>(nRawTemp);
    return true;
}

int AllocateStreamFrameBuffers(StreamFrameInfo& info)
{
    // buffers and sizes are paired by index, so both lists must keep the same order.
    uint8_t** const buffers[] = {&info.pRawBuffer,     &info.pRawTempBuffer, &info.image.pBuffer,
                                 &info.informationLine.pBuffer, &info.temp.pBuffer, &info.dummy.pBuffer};
    const uint32_t sizes[] = {info.nRawByteSize,       info.nRawTempByteSize, info.image.nByteSize,
                              info.informationLine.nByteSize, info.temp.nByteSize, info.dummy.nByteSize};
    if (info.pRawBuffer || info.pRawTempBuffer || info.image.pBuffer || info.informationLine.pBuffer
        || info.temp.pBuffer || info.dummy.pBuffer) {
        std::printf("create_data_demo failed!\n");
        return -1;
    }
    for (size_t i = 0; i < std::size(buffers); ++i) {
        if (!Allocate(*buffers[i], sizes[i])) {
            std::printf("create_data_demo failed!\n");
            DestroyStreamFrameInfo(&info);
            return -1;
        }
    }
    return 0;
}

int CreateStreamFrameInfo(StreamFrameInfo& info, const StreamConfig& config, bool bSeparateTemp, bool bCombined)
{
    if (!FillStreamFrameSizes(info, config, bSeparateTemp, bCombined))
        return -1;
    std::printf("stream_info image:%dx%d,information_line:%dx%d,temp:%dx%d,dummy:%dx%d\n", info.image.nWidth,
                info.image.nRows, info.informationLine.nWidth, info.informationLine.nRows, info.temp.nWidth,
                info.temp.nRows, info.dummy.nWidth, info.dummy.nRows);
    std::printf("stream_info->raw_byte_size = 0x%x\n", info.nRawByteSize);
    std::printf("stream_info->raw_temp_byte_size = 0x%x\n", info.nRawTempByteSize);
    std::printf("stream_info->image_info.byte_size = 0x%x\n", info.image.nByteSize);
    std::printf("stream_info->information_line.byte_size = 0x%x\n", info.informationLine.nByteSize);
    std::printf("stream_info->temp_info.byte_size = 0x%x\n", info.temp.nByteSize);
    std::printf("stream_info->dummy_info.byte_size = 0x%x\n", info.dummy.nByteSize);
    return AllocateStreamFrameBuffers(info);
}

int64_t UvcStartFrameSize(const StreamUvc& uvc)
{
    // Multiplied in 64 bits before the float conversion: 256 x 384 at ratio 2.0 gives 196608. A
    // negative or NaN size also gives -1, while 0 is accepted.
    const float fSize = static_cast<float>(int64_t(uvc.nWidth) * uvc.nHeight) * uvc.fFrameSizeRatio;
    if (!(fSize >= 0.0f) || fSize > static_cast<float>(kMaxStreamFrameBytes))
        return -1;
    return static_cast<int64_t>(fSize);
}

int DestroyStreamFrameInfo(StreamFrameInfo* pInfo)
{
    if (!pInfo) {
        std::printf("stream_frame_info is NULL\n");
        return -1;
    }
    for (uint8_t** ppBuffer : {&pInfo->pRawBuffer, &pInfo->pRawTempBuffer, &pInfo->image.pBuffer,
                               &pInfo->informationLine.pBuffer, &pInfo->temp.pBuffer, &pInfo->dummy.pBuffer}) {
        // free accepts null, so a partly allocated record or a second call is fine. The sizes
        // stay, and the record can be allocated again.
        std::free(*ppBuffer);
        *ppBuffer = nullptr;
    }
    return 0;
}
