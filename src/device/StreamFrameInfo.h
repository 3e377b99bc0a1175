// The layout of one raw frame of a product (StreamConfig): the sizes of its four parts (image, information
// lines, temperatures, dummy rows) and the buffers a stream reads them into.
#pragma once

#include "StreamConfig.h"

#include <cstdint>

struct StreamFramePart {
    int32_t nWidth = 0;
    int32_t nRows = 0;
    uint8_t* pBuffer = nullptr;
    uint32_t nByteSize = 0;
};

struct StreamFrameInfo {
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    uint8_t* pRawBuffer = nullptr; // the whole raw frame as the camera delivers it
    uint32_t nRawByteSize = 0;
    uint8_t* pRawTempBuffer = nullptr; // a separate temperature frame (separate-temperature layout only)
    uint32_t nRawTempByteSize = 0;
    int32_t nImageFormat = 0;
    StreamFramePart image;
    StreamFramePart informationLine;
    StreamFramePart temp;
    StreamFramePart dummy;
};

// No raw frame or part may be larger; a product that asks for more is refused.
constexpr uint64_t kMaxStreamFrameBytes = 256u << 20;

// Fills the sizes of info from the product (width x rows x ratio per part, truncated, in 64 bits) without
// allocating. bSeparateTemp with a temperature stream and not bCombined: the temperature and dummy parts form
// the separate temperature frame. False, with a printed line, when a size exceeds kMaxStreamFrameBytes.
bool FillStreamFrameSizes(StreamFrameInfo& info, const StreamConfig& config, bool bSeparateTemp, bool bCombined);

// Allocates the raw buffers and the part buffers of the sizes in info (a buffer of size 0 stays null). Nothing
// is allocated when info already holds a buffer ("create_data_demo failed!"); a failed allocation frees what was
// made. 0 on success, -1 otherwise.
int AllocateStreamFrameBuffers(StreamFrameInfo& info);

// FillStreamFrameSizes, the printed sizes, then AllocateStreamFrameBuffers. 0 on success, -1 otherwise.
int CreateStreamFrameInfo(StreamFrameInfo& info, const StreamConfig& config, bool bSeparateTemp, bool bCombined);

// The frame size a product's UVC stream is started with: width x height as a whole number, converted to float,
// times frame_size_ratio, truncated; -1 when that is beyond kMaxStreamFrameBytes.
[[nodiscard]] int64_t UvcStartFrameSize(const StreamUvc& uvc);

// Frees every buffer and sets it null. 0, or -1 for a null record.
int DestroyStreamFrameInfo(StreamFrameInfo* pInfo);
