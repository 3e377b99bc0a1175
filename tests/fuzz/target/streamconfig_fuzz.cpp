// libFuzzer target for the camera stream configuration reader: any bytes, every product number, the chosen
// product's description and the frame layout derived from it. The parts of an accepted layout add up to its raw
// frames, stay under the cap, and buffers of those sizes can be made, written and freed.
#include "StreamConfigParser.h"
#include "StreamFrameInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Small layouts are allocated and written through, so a buffer shorter than its size is caught.
constexpr uint64_t kAllocatedBytes = 1u << 20;

void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

void Fill(uint8_t* pBuffer, uint32_t nBytes)
{
    Require((pBuffer != nullptr) == (nBytes > 0));
    if (pBuffer)
        std::memset(pBuffer, 0xA5, nBytes);
}

void CheckLayout(const StreamConfig& config, bool bCombined)
{
    StreamFrameInfo info;
    if (!FillStreamFrameSizes(info, config, true, bCombined))
        return;
    const uint64_t nParts = uint64_t(info.image.nByteSize) + info.informationLine.nByteSize + info.temp.nByteSize
                            + info.dummy.nByteSize;
    Require(uint64_t(info.nRawByteSize) + info.nRawTempByteSize == nParts);
    Require(info.nRawByteSize <= kMaxStreamFrameBytes && info.nRawTempByteSize <= kMaxStreamFrameBytes);
    if (nParts > kAllocatedBytes)
        return;
    Require(AllocateStreamFrameBuffers(info) == 0);
    Fill(info.pRawBuffer, info.nRawByteSize);
    Fill(info.pRawTempBuffer, info.nRawTempByteSize);
    for (const StreamFramePart* pPart : {&info.image, &info.informationLine, &info.temp, &info.dummy})
        Fill(pPart->pBuffer, pPart->nByteSize);
    Require(DestroyStreamFrameInfo(&info) == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader's progress lines go to standard output; they would only slow the run.
    Require(std::freopen("/dev/null", "w", stdout) != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    StreamConfigParser parser;
    if (parser.LoadStreamConfigData(reinterpret_cast<const char*>(pData), nSize) != 0) {
        Require(parser.Products().empty());
        return 0;
    }
    const int nCount = static_cast<int>(parser.Products().size());
    for (int nIndex = -1; nIndex <= nCount + 1; ++nIndex) {
        StreamConfig config;
        const bool bChosen = parser.SelectProduct(config, nIndex);
        Require(bChosen == (nIndex >= 1 && nIndex <= nCount));
        if (!bChosen)
            continue;
        Require(!DescribeStreamConfig(config).empty());
        Require(config.nFormat >= kYuyvImage && config.nFormat <= kUyvyImage);
        CheckLayout(config, nIndex % 2 == 0);
    }
    return 0;
}
