/*
 * Copies a plane, passes it to the worker through a queued signal and forwards the extremes that
 * come back. The pending flag is set at hand-off and cleared by either answer slot. While it is
 * set the buffer is not rewritten, since the worker gets only a raw pointer into it.
 */
#include "TempValueRequest.h"

#include <cstring>

#include "CorrectTemp.h"
#include "TempPixelRule.h"

// A worker passed in is owned as well: the destructor deletes it.
TempValueRequest::TempValueRequest(TempValueThread* pWorker, QObject* parent)
    : QObject(parent), m_pWorker(pWorker ? pWorker : new TempValueThread), m_tempData(TempPlane::kBytes, 0)
{
    // Queued connections copy arguments by registered type name, so registration comes before the
    // first emit.
    qRegisterMetaType<PublicDefsData::DeviceType>("PublicDefsData::DeviceType");
    qRegisterMetaType<OptionalCorrectTemp>("OptionalCorrectTemp");
    connect(this, &TempValueRequest::signal_getTempValue, m_pWorker, &TempValueThread::slot_getTempValue,
            Qt::QueuedConnection);
    connect(m_pWorker, &TempValueThread::signal_setTempValueData, this, &TempValueRequest::slot_setTempValueData,
            Qt::QueuedConnection);
    connect(m_pWorker, &TempValueThread::signal_tempValueSkipped, this, &TempValueRequest::slot_tempValueSkipped,
            Qt::QueuedConnection);
}

TempValueRequest::~TempValueRequest()
{
    // Stops the worker's thread before the plane it may be reading goes away.
    delete m_pWorker;
}

bool TempValueRequest::RequestTempValue(const uint8_t* pTempData, PublicDefsData::DeviceType eDeviceType,
                                        CorrectTemp* pCorrectTemp)
{
    if (!pTempData || !m_requestMutex.tryLock())
        return false;
    const bool bHandOff = !m_bPending;
    if (bHandOff) {
        m_bPending = true;
        std::memcpy(m_tempData.data(), pTempData, TempPlane::kBytes);
        OptionalCorrectTemp correctTemp;
        // Taken here so that the worker never touches pCorrectTemp; null leaves the optional
        // empty.
        if (pCorrectTemp)
            correctTemp = pCorrectTemp->Snapshot();
        emit signal_getTempValue(m_tempData.data(), eDeviceType, correctTemp);
    }
    m_requestMutex.unlock();
    return bHandOff;
}

void TempValueRequest::slot_setTempValueData(float fMaxValue, float fMinValue)
{
    // Cleared before the emit, so a directly connected receiver can already request the next
    // plane.
    m_bPending = false;
    emit signal_setIsothermalRuler(fMaxValue, fMinValue, g_nTemperatureUnitId);
}

void TempValueRequest::slot_tempValueSkipped() { m_bPending = false; }
