#include "TempValueThread.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>

#include "TempPixelRule.h"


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
    // Without correction the rule is a chain of correctly rounded increasing steps, so it never decreases with
    // the raw value: the extremes of the plane are the rule at the extreme raw values, exactly.
    if (!TempPixelRule::NeedsCorrection(nDeviceType) || !pCorrect) {
        uint16_t nMin = 0, nMax = 0;
        TempPlane::RawRange(pTempData, &nMin, &nMax);
        *pMax = rule.FromRaw(nMax);
        *pMin = rule.FromRaw(nMin);
        return true;
    }
    // The correction is only evaluated once per distinct raw value. The extremes of a set do not depend on the
    // order it is visited in, unless a value is not a number; then the plane order decides, as it always did.
    float fMax = std::numeric_limits<float>::quiet_NaN(), fMin = fMax;
    bool bNaN = false;
    for (const uint16_t nRaw : TempPlane::DistinctValues(pTempData)) {
        const float t = rule.FromRaw(nRaw);
        bNaN = bNaN || std::isnan(t);
        fMax = std::isnan(fMax) ? t : std::max(fMax, t);
        fMin = std::isnan(fMin) ? t : std::min(fMin, t);
    }
    if (bNaN) {
        TempPlaneTable table;
        table.Build(rule, pTempData);
        fMax = fMin = table.At(pTempData, 0);
        for (int n = 1; n < TempPlane::kPixelCount; ++n) {
            const float t = table.At(pTempData, n);
            fMax = t > fMax ? t : fMax;
            fMin = t < fMin ? t : fMin;
        }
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
