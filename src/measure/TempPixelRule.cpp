#include "TempPixelRule.h"

#include <QtGlobal>

#include <algorithm>

#include "CorrectTemp.h"
#include "PublicDefsData.h"
#include "RawSpanScan.h"

using namespace PublicDefsData;

namespace {
constexpr double kKelvinOffset = 273.15;
constexpr float kRawPerKelvin64 = 0.015625f; // raw scale K x 64
constexpr float kRawPerKelvin10 = 10.0f;     // raw scale K x 10
constexpr float kDuoOffset = 50.0f;          // raw scale (C + 50) x 64
constexpr int kRawValueCount = 65536;
} // namespace

int TempPlane::ClampedIndex(int nDeviceType, QPoint ptFrame)
{
    const int nColumns = Columns(nDeviceType);
    const int nCol = qBound(0, ptFrame.x(), nColumns - 1);
    const int nRow = qBound(0, ptFrame.y(), Rows(nDeviceType) - 1);
    return nRow * nColumns + nCol;
}

TempPixelRule::TempPixelRule(int nDeviceType, const CorrectTempSnapshot* pCorrect, int nTempUnit,
                             WithoutCorrection eWithout)
    : m_nDeviceType(nDeviceType), m_pCorrect(pCorrect), m_nTempUnit(nTempUnit), m_eWithout(eWithout)
{
}

float TempPixelRule::RawToCelsius(int nDeviceType, uint16_t nRaw)
{
    // The scale is applied in single precision, the offset subtracted in double precision.
    if (NeedsCorrection(nDeviceType))
        return static_cast<float>(static_cast<double>(nRaw * kRawPerKelvin64) - kKelvinOffset);
    if (TempPlane::IsPortrait(nDeviceType))
        return static_cast<float>(static_cast<double>(nRaw / kRawPerKelvin10) - kKelvinOffset);
    if (nDeviceType == VX320CDuo)
        return nRaw * kRawPerKelvin64 - kDuoOffset;
    return 0.0f;
}

float TempPixelRule::FromRaw(uint16_t nRaw) const
{
    float fCelsius = RawToCelsius(m_nDeviceType, nRaw);
    if (NeedsCorrection(m_nDeviceType)) {
        if (m_pCorrect) {
            float fCorrected = 0.0f;
            m_pCorrect->CorrectTempValue(fCelsius, &fCorrected);
            fCelsius = fCorrected;
        } else if (m_eWithout == WithoutCorrection::Zero) {
            fCelsius = 0.0f;
        }
    }
    return CelsiusToUnit(fCelsius, m_nTempUnit);
}

bool TempPixelRule::IsExactLine(double* pScale, double* pOffset) const
{
    // The dual-light model in Celsius: raw / 64 - 50 is (raw - 3200) / 64, at most 16 significant bits, so the
    // single-precision steps of the rule round nothing.
    if (m_nDeviceType != VX320CDuo || m_nTempUnit != 0)
        return false;
    *pScale = kRawPerKelvin64;
    *pOffset = -kDuoOffset;
    return true;
}

void TempPlane::RawRange(const uint8_t* pTempData, uint16_t* pMin, uint16_t* pMax)
{
    RawSpanScan::Range(pTempData, kPixelCount, pMin, pMax);
}

std::vector<uint16_t> TempPlane::DistinctValues(const uint8_t* pTempData)
{
    uint16_t nMin = 0, nMax = 0;
    RawRange(pTempData, &nMin, &nMax);
    std::vector<uint8_t> seen(static_cast<size_t>(nMax - nMin) + 1, 0);
    uint8_t* pSeen = seen.data();
    for (int n = 0; n < kPixelCount; ++n)
        pSeen[RawAt(pTempData, n) - nMin] = 1;
    std::vector<uint16_t> distinct;
    for (size_t n = 0; n < seen.size(); ++n) {
        if (pSeen[n])
            distinct.push_back(static_cast<uint16_t>(nMin + n));
    }
    return distinct;
}

TempPlaneTable::TempPlaneTable() : m_values(new float[kRawValueCount]) {}

void TempPlaneTable::Build(const TempPixelRule& rule, const uint8_t* pTempData)
{
    // A cheap rule is evaluated over the plane's whole range of values unless a few stray pixels stretch it;
    // the correction only for the values that occur.
    constexpr int kCheapRangeLimit = TempPlane::kPixelCount / 8;
    if (!rule.IsCorrected()) {
        uint16_t nMin = 0, nMax = 0;
        TempPlane::RawRange(pTempData, &nMin, &nMax);
        if (nMax - nMin <= kCheapRangeLimit) {
            for (int nRaw = nMin; nRaw <= nMax; ++nRaw)
                m_values[nRaw] = rule.FromRaw(static_cast<uint16_t>(nRaw));
            return;
        }
    }
    for (const uint16_t nRaw : TempPlane::DistinctValues(pTempData))
        m_values[nRaw] = rule.FromRaw(nRaw);
}
