#include "JpegScanWork.h"

#include <QVector>

#include <algorithm>
#include <cstring>

namespace JpegScanWork {

namespace {

constexpr uchar kMarkerByte = 0xFF;
constexpr uchar kStartOfScan = 0xDA;
constexpr uchar kEndOfImage = 0xD9;
constexpr int kBlockSide = 8;
constexpr int kMaxScanComponents = 4;

struct Component {
    int nId = 0;
    int nH = 1;
    int nV = 1;
};

struct Frame {
    bool bKnown = false;
    qint64 nWidth = 0;
    qint64 nHeight = 0;
    int nHMax = 1;
    int nVMax = 1;
    QVector<Component> components;
};

qint64 CeilDiv(qint64 nValue, qint64 nDivisor)
{
    return (nValue + nDivisor - 1) / nDivisor;
}

int Byte(const QByteArray& bytes, int nAt)
{
    return static_cast<uchar>(bytes.at(nAt));
}

int BigEndian16(const QByteArray& bytes, int nAt)
{
    return (Byte(bytes, nAt) << 8) | Byte(bytes, nAt + 1);
}

// Start-of-frame markers: C0 to CF, less C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning).
bool IsFrameMarker(int nMarker)
{
    return nMarker >= 0xC0 && nMarker <= 0xCF && nMarker != 0xC4 && nMarker != 0xC8 && nMarker != 0xCC;
}

// Markers without a length: the restart markers, TEM and a stray start of image.
bool IsStandalone(int nMarker)
{
    return (nMarker >= 0xD0 && nMarker <= 0xD8) || nMarker == 0x01;
}

// The frame header's segment (after its length): precision, height, width, then per component its id, sampling
// factors and table.
Frame ReadFrame(const QByteArray& bytes, int nAt, int nLength)
{
    Frame frame;
    if (nLength < 6)
        return frame;
    const int nComponents = Byte(bytes, nAt + 5);
    if (nComponents < 1 || nLength < 6 + 3 * nComponents)
        return frame;
    frame.nHeight = BigEndian16(bytes, nAt + 1);
    frame.nWidth = BigEndian16(bytes, nAt + 3);
    for (int i = 0; i < nComponents; ++i) {
        const int nPos = nAt + 6 + 3 * i;
        Component component;
        component.nId = Byte(bytes, nPos);
        component.nH = std::max(1, Byte(bytes, nPos + 1) >> 4);
        component.nV = std::max(1, Byte(bytes, nPos + 1) & 0x0F);
        frame.nHMax = std::max(frame.nHMax, component.nH);
        frame.nVMax = std::max(frame.nVMax, component.nV);
        frame.components.append(component);
    }
    frame.bKnown = true;
    return frame;
}

const Component* FindComponent(const Frame& frame, int nId)
{
    for (const Component& component : frame.components) {
        if (component.nId == nId)
            return &component;
    }
    return nullptr;
}

qint64 ComponentBlocks(const Frame& frame, const Component& component)
{
    const qint64 nWidth = CeilDiv(frame.nWidth * component.nH, frame.nHMax);
    const qint64 nHeight = CeilDiv(frame.nHeight * component.nV, frame.nVMax);
    return CeilDiv(nWidth, kBlockSide) * CeilDiv(nHeight, kBlockSide);
}

// The blocks one scan walks over: a scan of one component walks its blocks, an interleaved scan whole MCUs, each of
// every component's sampling factors' blocks.
qint64 ScanBlocks(const Frame& frame, const QByteArray& bytes, int nAt, int nLength)
{
    if (!frame.bKnown || nLength < 1)
        return 0;
    const int nComponents = Byte(bytes, nAt);
    if (nComponents < 1 || nComponents > kMaxScanComponents || nLength < 1 + 2 * nComponents)
        return 0;
    QVector<const Component*> scanComponents;
    for (int i = 0; i < nComponents; ++i) {
        const Component* pComponent = FindComponent(frame, Byte(bytes, nAt + 1 + 2 * i));
        if (!pComponent)
            return 0;
        scanComponents.append(pComponent);
    }
    if (nComponents == 1)
        return ComponentBlocks(frame, *scanComponents.first());
    const qint64 nMcus = CeilDiv(frame.nWidth, qint64(kBlockSide) * frame.nHMax)
                         * CeilDiv(frame.nHeight, qint64(kBlockSide) * frame.nVMax);
    qint64 nPerMcu = 0;
    for (const Component* pComponent : scanComponents)
        nPerMcu += qint64(pComponent->nH) * pComponent->nV;
    return nMcus * nPerMcu;
}

// The position after a scan's entropy-coded data: the next marker that is no stuffed zero and no restart marker.
int SkipEntropyData(const QByteArray& bytes, int nAt)
{
    const int nSize = bytes.size();
    const char* pData = bytes.constData();
    while (nAt < nSize) {
        const void* pFound = std::memchr(pData + nAt, kMarkerByte, size_t(nSize - nAt));
        if (!pFound)
            return nSize;
        nAt = int(static_cast<const char*>(pFound) - pData);
        if (nAt + 1 >= nSize)
            return nSize;
        const int nNext = Byte(bytes, nAt + 1);
        if (nNext == 0x00 || (nNext >= 0xD0 && nNext <= 0xD7)) {
            nAt += 2;
            continue;
        }
        return nAt;
    }
    return nSize;
}

} // namespace

Work Of(const QByteArray& bytes)
{
    Work work;
    Frame frame;
    const int nSize = bytes.size();
    int nAt = 2; // after the start of image
    while (nAt < nSize) {
        // Anything between segments up to the next marker byte is skipped, as the decoder does.
        if (Byte(bytes, nAt) != kMarkerByte) {
            ++nAt;
            continue;
        }
        while (nAt < nSize && Byte(bytes, nAt) == kMarkerByte)
            ++nAt;
        if (nAt >= nSize)
            break;
        const int nMarker = Byte(bytes, nAt++);
        if (nMarker == kEndOfImage)
            break;
        if (nMarker == 0x00 || IsStandalone(nMarker))
            continue;
        if (nAt + 2 > nSize)
            break;
        const int nLength = BigEndian16(bytes, nAt);
        if (nLength < 2)
            break;
        const int nSegment = nAt + 2;
        const int nSegmentLength = std::min(nLength - 2, nSize - nSegment);
        if (IsFrameMarker(nMarker) && !frame.bKnown) {
            frame = ReadFrame(bytes, nSegment, nSegmentLength);
            for (const Component& component : qAsConst(frame.components))
                work.nFrameBlocks += ComponentBlocks(frame, component);
        }
        if (nMarker == kStartOfScan) {
            ++work.nScans;
            work.nBlockVisits += kScanOverheadBlocks + ScanBlocks(frame, bytes, nSegment, nSegmentLength);
            nAt = SkipEntropyData(bytes, nSegment + nSegmentLength);
            continue;
        }
        nAt = nSegment + nSegmentLength;
    }
    return work;
}

} // namespace JpegScanWork
