/*
 * Measures the shapes of a view on a worker thread and sends the results back as texts and scene
 * positions. A calculation takes two steps: SetTempParams copies plane, parameters, correction and
 * coordinate mapping into members, then slot_calculateTempValue, reached through a queued call,
 * works on those copies alone. m_runMutex keeps the two apart, so a hand-off cannot change the
 * plane in the middle of a run. Shapes come in scene coordinates, are mapped to the sensor grid
 * for the calculator, and the hottest and coldest cells are mapped back.
 */
#include "CalculateTempValueThread.h"

#include <QThread>

#include <cstring>

#include "PublicDefsData.h"
#include "ShapePixelSets.h"

namespace {
// Keys of the shape map. A record's eShapeType counts from 0, so it is one less than its key: a
// rectangle lies under key 3 with eShapeType 2.
enum ShapeKey { kPointKey = 1, kLineKey = 2, kRectKey = 3, kCircleKey = 4, kPolygonKey = 5 };

// Cuts toward zero instead of rounding as QPointF::toPoint() does: (10.9, 4.2) becomes (10, 4).
QPoint Truncated(const QPointF& pt) { return QPoint(static_cast<int>(pt.x()), static_cast<int>(pt.y())); }

// One decimal, with a point in every locale: 36.58 becomes "36.6".
QString TempText(float fValue) { return QString::number(fValue, 'f', 1); }
} // namespace

// The object moves to its own thread, so queued calls of its slot run there. The map type has to
// be registered before the result signal can cross threads in a queued connection.
CalculateTempValueThread::CalculateTempValueThread() : m_tempData(TempPlane::kBytes, 0)
{
    qRegisterMetaType<WKItemInfoMap>("WKItemInfoMap");
    m_pThread = new QThread;
    moveToThread(m_pThread);
    m_pThread->start(QThread::InheritPriority);
}

// quit() only takes effect once the slot in progress has returned, so wait() can last as long as
// one run. The thread must have ended before it and the members a run uses are destroyed.
CalculateTempValueThread::~CalculateTempValueThread()
{
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
}

bool CalculateTempValueThread::SetTempParams(const TempCalcParams& params)
{
    // The plane is checked first, so a refused call without one never takes the lock.
    if (!params.pTempData || !m_runMutex.tryLock())
        return false;
    std::memcpy(m_tempData.data(), params.pTempData, TempPlane::kBytes);
    m_params = params;
    // Both pointers belong to the caller and may dangle later; runs use m_tempData and
    // m_correctTemp instead.
    m_params.pTempData = nullptr;
    m_params.pCorrectTemp = nullptr;
    if (params.pCorrectTemp)
        m_correctTemp = params.pCorrectTemp->Snapshot();
    else
        m_correctTemp.reset();
    m_mapping = SensorMapping(params.sceneSize, params.nDeviceType, params.nFrameRotate, params.nRotate,
                              params.nMirror, params.nMultiple);
    m_runMutex.unlock();
    return true;
}

// Passes a pointer to the m_correctTemp member, or null for no correction. The unit is the
// global's value at the moment of the call.
TempPixelRule CalculateTempValueThread::Rule() const
{
    return TempPixelRule(m_params.nDeviceType, m_correctTemp ? &*m_correctTemp : nullptr, g_nTemperatureUnitId);
}

float CalculateTempValueThread::GetTempValue(const uint8_t* pTempData, QPoint ptFrame) const
{
    return Rule().At(pTempData, ptFrame);
}

QPoint CalculateTempValueThread::MapToSensorPoint(QPoint ptScene) const { return m_mapping.MapToSensorPoint(ptScene); }

QPoint CalculateTempValueThread::MapToScenePoint(QPoint ptSensor) const { return m_mapping.MapToScenePoint(ptSensor); }

QPoint CalculateTempValueThread::MapToFramePoint(QPoint ptSensor) const { return m_mapping.MapToFramePoint(ptSensor); }

QList<QPoint> CalculateTempValueThread::GetLinePoints(QPoint start, QPoint end)
{
    return ShapePixelSets::LinePoints(start, end);
}

QList<QPoint> CalculateTempValueThread::GetRectPoints(const QRectF& rect) { return ShapePixelSets::RectPoints(rect); }

QList<QPoint> CalculateTempValueThread::GetEllipsePoints(QPoint centre, int nRadius)
{
    return ShapePixelSets::EllipsePoints(centre, nRadius);
}

QList<QPoint> CalculateTempValueThread::GetPolygonPoints(const QPolygonF& polygon)
{
    return ShapePixelSets::PolygonPoints(polygon);
}

void CalculateTempValueThread::slot_calculateTempValue()
{
    WKItemInfoMap mapWKItemInfo;
    {
        // The lock ends before the signal is sent, so a new hand-off can succeed while receivers
        // handle the results. Results go into a local map; the one in m_params stays as handed
        // over.
        QMutexLocker locker(&m_runMutex);
        mapWKItemInfo = m_params.mapWKItemInfo;
        CalculateShapes(mapWKItemInfo);
    }
    emit signal_calculateTempValue(mapWKItemInfo);
}

void CalculateTempValueThread::CalculateShapes(WKItemInfoMap& mapWKItemInfo)
{
    // The unit is read once per run, so that one answer never mixes two units.
    m_calculator.Begin(m_mapping, Rule(), m_tempData.data());
    for (int nKey = kPointKey; nKey <= kPolygonKey; ++nKey) {
        auto it = mapWKItemInfo.find(nKey);
        if (it == mapWKItemInfo.end())
            continue;
        for (WKItemInfo& info : *it) {
            if (info.eShapeType == nKey - 1)
                CalculateShape(nKey, info);
        }
    }
}

// Fills in one record. Each scene point is truncated to whole pixels before it is mapped to the
// sensor grid.
void CalculateTempValueThread::CalculateShape(int nKey, WKItemInfo& info)
{
    const ShapeGeometry& geometry = info.geometry;
    if (nKey == kPointKey) {
        // A point has a single reading, stored as the average; its maximum and minimum texts are
        // not touched, and posMax is the point itself in scene coordinates.
        const QPoint ptSensor = m_mapping.MapToSensorPoint(Truncated(geometry.startPoint));
        info.sAverageTempValue = TempText(m_calculator.PointTemp(ptSensor));
        info.posMax = geometry.startPoint;
        return;
    }

    ShapeTempStats stats;
    switch (nKey) {
    case kLineKey:
        stats = m_calculator.Line(m_mapping.MapToSensorPoint(Truncated(geometry.startPoint)),
                                  m_mapping.MapToSensorPoint(Truncated(geometry.endPoint)));
        break;
    case kRectKey: {
        const QPoint topLeft = m_mapping.MapToSensorPoint(Truncated(geometry.rectF.topLeft()));
        const QPoint bottomRight = m_mapping.MapToSensorPoint(Truncated(geometry.rectF.bottomRight()));
        stats = m_calculator.Rect(QRectF(QPointF(topLeft), QPointF(bottomRight)));
        // The record gets the shape as it was measured, in scene coordinates, not the mapped
        // corners.
        info.rectF = geometry.rectF;
        break;
    }
    case kCircleKey:
        stats = m_calculator.Ellipse(m_mapping.MapToSensorPoint(Truncated(geometry.posCenter)),
                                     m_mapping.MapRadiusToSensor(geometry.nRadius));
        info.nRadius = geometry.nRadius;
        break;
    case kPolygonKey: {
        QPolygonF polygon;
        polygon.reserve(geometry.vPoint.size());
        for (const QPointF& vertex : geometry.vPoint)
            polygon.append(QPointF(m_mapping.MapToSensorPoint(Truncated(vertex))));
        stats = m_calculator.Polygon(polygon);
        info.vPoint = geometry.vPoint;
        info.rectF = geometry.vPoint.boundingRect();
        break;
    }
    default:
        return;
    }
    // A shape that covers no cell of the plane has no reading, and no hottest or coldest place to mark.
    if (stats.nCount == 0) {
        // Clears texts an earlier run may have left in the record; posMax and posMin keep their
        // old values.
        info.sMaxTempValue.clear();
        info.sMinTempValue.clear();
        info.sAverageTempValue.clear();
        return;
    }
    info.sMaxTempValue = TempText(stats.fMax);
    info.sMinTempValue = TempText(stats.fMin);
    info.sAverageTempValue = TempText(stats.fAverage);
    info.posMax = QPointF(m_mapping.MapToScenePoint(stats.ptMax));
    info.posMin = QPointF(m_mapping.MapToScenePoint(stats.ptMin));
}
