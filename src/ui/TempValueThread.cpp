#include "TempValueThread.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TempPixelRule.h"

namespace {
struct RawRange {
    uint16_t nMin = 0;
    uint16_t nMax = 0;
};

RawRange FindRawRange(const uint8_t* pTempData)
{
    uint16_t nMin = TempPlane::RawAt(pTempData, 0), nMax = nMin;
    for (int n = 1; n < TempPlane::kPixelCount; ++n) {
        const uint16_t nRaw = TempPlane::RawAt(pTempData, n);
        nMin = std::min(nMin, nRaw);
        nMax = std::max(nMax, nRaw);
    }
    return {nMin, nMax};
}

// The fold of the rule over every pixel in plane order: the first value sets both, later values replace the
// maximum when greater and the minimum when smaller.
void ScanSequential(const uint8_t* pTempData, const TempPixelRule& rule, float* pMax, float* pMin)
{
    TempPixelCache cache(rule);
    float fMax = cache.At(pTempData, 0), fMin = fMax;
    for (int n = 1; n < TempPlane::kPixelCount; ++n) {
        const float t = cache.At(pTempData, n);
        if (t > fMax)
            fMax = t;
        if (t < fMin)
            fMin = t;
    }
    *pMax = fMax;
    *pMin = fMin;
}
} // namespace

TempValueThread::TempValueThread()
{
    m_pThread = new QThread;
    moveToThread(m_pThread);
    m_pThread->start(QThread::InheritPriority);
}

TempValueThread::~TempValueThread()
{
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
}

bool TempValueThread::ScanPlane(const uint8_t* pTempData, int nDeviceType, const CorrectTempSnapshot* pCorrect,
                                int nTempUnit, float* pMax, float* pMin)
{
    if (!pTempData)
        return false;
    const TempPixelRule rule(nDeviceType, pCorrect, nTempUnit);
    const RawRange range = FindRawRange(pTempData);
    // Without correction the rule is a chain of correctly rounded increasing steps, so it never decreases with
    // the raw value: the extremes of the plane are the rule at the extreme raw values, exactly.
    if (!TempPixelRule::NeedsCorrection(nDeviceType) || !pCorrect) {
        *pMax = rule.FromRaw(range.nMax);
        *pMin = rule.FromRaw(range.nMin);
        return true;
    }
    // The correction is only evaluated once per distinct raw value. The extremes of a set do not depend on the
    // order it is visited in, unless a value is not a number; then the plane order decides, as it always did.
    std::vector<uint8_t> seen(static_cast<size_t>(range.nMax - range.nMin) + 1, 0);
    for (int n = 0; n < TempPlane::kPixelCount; ++n)
        seen[TempPlane::RawAt(pTempData, n) - range.nMin] = 1;
    float fMax = rule.FromRaw(range.nMin), fMin = fMax;
    for (size_t n = 1; n < seen.size(); ++n) {
        if (!seen[n])
            continue;
        const float t = rule.FromRaw(static_cast<uint16_t>(range.nMin + n));
        if (std::isnan(t) || std::isnan(fMax)) {
            ScanSequential(pTempData, rule, pMax, pMin);
            return true;
        }
        fMax = std::max(fMax, t);
        fMin = std::min(fMin, t);
    }
    if (std::isnan(fMax)) {
        ScanSequential(pTempData, rule, pMax, pMin);
        return true;
    }
    *pMax = fMax;
    *pMin = fMin;
    return true;
}

void TempValueThread::slot_getTempValue(uint8_t* pTempData, PublicDefsData::DeviceType eDeviceType,
                                        OptionalCorrectTemp correctTemp)
{
    // Whatever happens, the request gets an answer: the pane keeps one request in flight and asks again only
    // after it.
    if (!m_mutex.tryLock()) {
        emit signal_tempValueSkipped();
        return;
    }
    float fMax = 0.0f, fMin = 0.0f;
    const bool bScanned = ScanPlane(pTempData, eDeviceType, correctTemp ? &*correctTemp : nullptr,
                                    g_nTemperatureUnitId, &fMax, &fMin);
    m_mutex.unlock();
    if (bScanned)
        emit signal_setTempValueData(fMax, fMin);
    else
        emit signal_tempValueSkipped();
}
