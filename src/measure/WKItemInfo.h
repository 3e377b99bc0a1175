// One measurement shape of a view: its number, kind, items, last results and on-image result items.
#pragma once

#include <QMap>
#include <QMetaType>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>

class QGraphicsItem;
class QGraphicsTextItem;

// The geometry of a shape in scene coordinates, copied from its item under the list lock so that the
// temperature worker never reads an item the mouse is changing.
struct ShapeGeometry {
    QPointF startPoint; // point position, line start
    QPointF endPoint;   // line end
    QRectF rectF;       // rectangle
    QPointF posCenter;  // circle centre
    int nRadius = 0;    // circle radius
    QPolygonF vPoint;   // polygon vertices
};

struct WKItemInfo {
    int nIndex = 0;
    bool bIsMoving = false;
    int eShapeType = 0;
    QGraphicsItem* pItem = nullptr;
    QPointF posMax;
    QPointF posMin;
    QRectF rectF;
    int nRadius = 0;
    QPolygonF vPoint;
    QString sMaxTempValue;
    QString sMinTempValue;
    QString sAverageTempValue;
    bool bIsLabelCreated = false;
    QGraphicsItem* pMaxMarker = nullptr;
    QGraphicsItem* pMinMarker = nullptr;
    QGraphicsTextItem* pMaxLabel = nullptr;
    QGraphicsTextItem* pMinLabel = nullptr;
    // Snapshot of the item's geometry for the worker (filled by the view when it submits a plane).
    ShapeGeometry geometry;
};

// Keys 1 point, 2 line, 3 rectangle, 4 circle, 5 polygon.
using WKItemInfoMap = QMap<int, QVector<WKItemInfo>>;

Q_DECLARE_METATYPE(WKItemInfo)
Q_DECLARE_METATYPE(WKItemInfoMap)
