// The whole-plane maximum and minimum worker of an analysis view pane, on a thread of its own.
#pragma once

#include <QMetaType>
#include <QMutex>
#include <QObject>

#include <cstdint>
#include <optional>

#include "CorrectTemp.h"
#include "PublicDefsData.h"

class QThread;

// The correction a request is calculated with, taken in the GUI thread when the request is made; none for the
// models without correction (their pixels then read 0.0 where a correction is needed).
using OptionalCorrectTemp = std::optional<CorrectTempSnapshot>;
Q_DECLARE_METATYPE(OptionalCorrectTemp)

class TempValueThread : public QObject {
    Q_OBJECT
public:
    TempValueThread();
    ~TempValueThread() override;

    // Maximum and minimum temperature of a whole plane in the unit nTempUnit: the pixel temperature rule
    // applied to every value. Returns false for an empty plane pointer.
    static bool ScanPlane(const uint8_t* pTempData, int nDeviceType, const CorrectTempSnapshot* pCorrect,
                          int nTempUnit, float* pMax, float* pMin);

signals:
    void signal_setTempValueData(float fMaxValue, float fMinValue);
    // A request that could not be calculated: the pane clears its pending flag and asks again with a later frame.
    void signal_tempValueSkipped();

public slots:
    void slot_getTempValue(uint8_t* pTempData, PublicDefsData::DeviceType eDeviceType,
                           OptionalCorrectTemp correctTemp);

protected:
    QMutex m_mutex; // guards a calculation

private:
    QThread* m_pThread = nullptr;
};
