// The pane's side of the whole-plane worker: at most one request in flight, with the pane's own copy of the
// plane, and the answer turned into the isotherm ruler's range.
#pragma once

#include <QMutex>
#include <QObject>

#include <cstdint>
#include <vector>

#include "PublicDefsData.h"
#include "TempValueThread.h"

class CorrectTemp;

class TempValueRequest : public QObject {
    Q_OBJECT
public:
    // Takes the worker (a new one when none is given; it runs on its own thread) and connects both ways
    // (queued).
    explicit TempValueRequest(TempValueThread* pWorker = nullptr, QObject* parent = nullptr);
    ~TempValueRequest() override;

    // GUI thread; never waits. Copies the plane and hands it to the worker unless a request is pending or
    // another hand-off is under way; returns whether it did. pCorrectTemp may be null.
    bool RequestTempValue(const uint8_t* pTempData, PublicDefsData::DeviceType eDeviceType,
                          CorrectTemp* pCorrectTemp);
    [[nodiscard]] bool IsPending() const { return m_bPending; }

signals:
    void signal_getTempValue(uint8_t* pTempData, PublicDefsData::DeviceType eDeviceType,
                             OptionalCorrectTemp correctTemp);
    void signal_setIsothermalRuler(float fMaxValue, float fMinValue, int nTempUnit);

public slots:
    void slot_setTempValueData(float fMaxValue, float fMinValue);
    void slot_tempValueSkipped();

private:
    TempValueThread* m_pWorker = nullptr;
    std::vector<uint8_t> m_tempData; // read by the worker only while a request is pending
    bool m_bPending = false;
    QMutex m_requestMutex;
};
