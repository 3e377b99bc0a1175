// The shape temperature worker of one graphics view: maximum, minimum and average of every measurement shape,
// computed on a thread of its own from the worker's private copy of the plane.
#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <optional>
#include <vector>

#include "CorrectTemp.h"
#include "SensorMapping.h"
#include "ShapeTempCalculator.h"
#include "WKItemInfo.h"

class QThread;

// Everything one calculation needs, handed over by value so that the worker never reads the view's live state.
struct TempCalcParams {
    int nMultiple = 1;
    QSizeF sceneSize;                    // the view's scene size at the time of the hand-off
    CorrectTemp* pCorrectTemp = nullptr; // may be null; SetTempParams takes a snapshot of it at once
    const uint8_t* pTempData = nullptr;  // TempPlane::kBytes bytes; copied by SetTempParams, the caller keeps it
    int nDeviceType = 0;
    int nFrameRotate = 0;
    int nRotate = 0;
    int nMirror = 0;
    // The shapes to measure, keyed 1 point .. 5 polygon, with their geometry copied under the view's list
    // locks. A list the view could not lock is left out and keeps its previous results on the view's side.
    WKItemInfoMap mapWKItemInfo;
};

class CalculateTempValueThread : public QObject {
    Q_OBJECT
public:
    CalculateTempValueThread();
    ~CalculateTempValueThread() override;

    // GUI thread. Copies the parameters and the plane into the worker's own buffers and takes a snapshot of the
    // correction. Never waits: while a run is under way, or without a plane, nothing is handed off and false is
    // returned (the caller then skips its request).
    bool SetTempParams(const TempCalcParams& params);

    // The pixel temperature rule with the current parameters and unit.
    float GetTempValue(const uint8_t* pTempData, QPoint ptFrame) const;
    QPoint MapToSensorPoint(QPoint ptScene) const;
    QPoint MapToScenePoint(QPoint ptSensor) const;
    QPoint MapToFramePoint(QPoint ptSensor) const;

    // Pixel sets in sensor-grid coordinates, in visiting order.
    static QList<QPoint> GetLinePoints(QPoint start, QPoint end);
    static QList<QPoint> GetRectPoints(const QRectF& rect);
    static QList<QPoint> GetEllipsePoints(QPoint centre, int nRadius);
    static QList<QPoint> GetPolygonPoints(const QPolygonF& polygon);

signals:
    // Queued to the view: the records of the last hand-off with their results filled in; a shape that covers no
    // cell of the plane gets empty texts. Records whose kind (eShapeType) does not match their key are passed back
    // unchanged.
    void signal_calculateTempValue(WKItemInfoMap mapWKItemInfo);

public slots:
    void slot_calculateTempValue();

protected:
    // Held by a run for its whole length; SetTempParams only tries it.
    QMutex m_runMutex;

private:
    TempPixelRule Rule() const;
    void CalculateShapes(WKItemInfoMap& mapWKItemInfo);
    void CalculateShape(int nKey, WKItemInfo& info);

    QThread* m_pThread = nullptr;
    std::vector<uint8_t> m_tempData; // the worker's copy of the plane, allocated once
    TempCalcParams m_params;         // pTempData and pCorrectTemp are cleared at the hand-off
    std::optional<CorrectTempSnapshot> m_correctTemp;
    SensorMapping m_mapping;
    ShapeTempCalculator m_calculator;
};
