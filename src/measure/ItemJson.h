// The measurement shapes of a view as JSON text: an array of {"type", "id", geometry} objects, "P" point, "L" line,
// "R" rectangle, "C" circle, "PO" polygon. Written by the shape items themselves; read here.
#pragma once

#include <QJsonArray>

#include <array>
#include <QSizeF>
#include <QString>
#include <QVector>

#include "WKItemInfo.h"

namespace ItemJson {

// Most vertices a polygon can be drawn with; a stored polygon with more is not a shape of this program.
inline constexpr int kPolygonMaxVertices = 10;

// One shape read from the text. eShapeType is a PublicDefsData::WKItemShapeType. The geometry uses startPoint for
// a point, startPoint/endPoint for a line, rectF for a rectangle, posCenter/nRadius for a circle and vPoint for a
// polygon.
struct Shape {
    int eShapeType = 0;
    int nId = 0;
    ShapeGeometry geometry;
};

// The text is outside input (photo and report files): an element that is not a complete shape (unknown type,
// missing or non-numeric key, radius that is not a whole number of at least 1, polygon of fewer than three or more
// than kPolygonMaxVertices vertices, rectangle without area inside the scene) is skipped with a debug line, and
// coordinates are clamped to the scene rectangle (0, 0, width, height), a circle's radius reduced so that the
// circle stays inside it. Text that is not a JSON array gives no shapes.
[[nodiscard]] QVector<Shape> Parse(const QString& sItemJson, QSizeF sizeScene);

// The number a shape read from the text gets in its kind, given the numbers the kind holds already (vTaken):
// its own id when that lies in 1 to nMaxPerKind and is free, else the lowest free number, as a drawing tool
// would give it; nMaxPerKind + 1 when the kind is full, so that the shape makes room as a further drawn one does.
[[nodiscard]] int LoadedShapeNumber(int nId, const QVector<int>& vTaken, int nMaxPerKind);

// Shape kinds, PublicDefsData::ShapePoint to ShapePolygon.
inline constexpr int kShapeKindCount = 5;

// What reading shapes into a view leaves. Within a kind the shapes go by id (the lowest drawn first), and only as
// many as the kind has room for stay: the first, each under its own id where that is a free number, else the lowest
// free one (LoadedShapeNumber); the rest are left out. A text of 20,000 shapes leaves at most nMaxPerKind of each
// kind. Across kinds, the shapes stay in the order the text lists them, which is the order they were entered.
struct LoadPlan {
    // The read shapes that stay, in the order they are to be made, with the numbers they end with.
    struct Placed {
        Shape shape;
        int nIndex = 0;
    };
    QVector<Placed> vPlaced;
};

// nHeld: per kind, how many shapes the view holds already, numbered 1..n; they stay, and the read ones fill the
// room left.
[[nodiscard]] LoadPlan PlanLoad(const QVector<Shape>& vShapes, const std::array<int, kShapeKindCount>& nHeld,
                                int nMaxPerKind);

// The stored text form: indented JSON (four spaces), keys of each object in alphabetical order.
[[nodiscard]] QString ToText(const QJsonArray& array);

} // namespace ItemJson
