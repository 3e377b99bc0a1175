// libFuzzer target for the shape JSON reader of photo and report files. The first byte picks the scene the
// shapes are read into, the rest is the text. Every shape read lies inside the scene (edges included) and is a
// shape the drawing tools could have made; written in the stored form and read again it stays as it is; the
// numbers the view gives the shapes are free numbers of their kind.
#include "ItemJson.h"
#include "PublicDefsData.h"
#include "FuzzSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>

#include <cmath>
#include <cstdint>

using FuzzSupport::Require;

namespace {

// The view's scene follows its widget: the camera's frame sizes turned and scaled, and the smallest ones.
constexpr QSizeF kScenes[] = {{256, 192}, {192, 256}, {640, 480}, {1024, 768}, {1, 1}, {2, 3}, {37, 5}};
// Shapes a view holds of one kind.
constexpr int kMaxPerKind = 3;

bool Inside(QPointF point, QSizeF sizeScene)
{
    return std::isfinite(point.x()) && std::isfinite(point.y()) && point.x() >= 0 && point.y() >= 0
           && point.x() <= sizeScene.width() && point.y() <= sizeScene.height();
}

void CheckShape(const ItemJson::Shape& shape, QSizeF sizeScene)
{
    const ShapeGeometry& geometry = shape.geometry;
    switch (shape.eShapeType) {
    case PublicDefsData::ShapePoint:
        Require(Inside(geometry.startPoint, sizeScene));
        break;
    case PublicDefsData::ShapeLine:
        Require(Inside(geometry.startPoint, sizeScene) && Inside(geometry.endPoint, sizeScene));
        break;
    case PublicDefsData::ShapeRectangle:
        Require(geometry.rectF.width() > 0 && geometry.rectF.height() > 0);
        Require(Inside(geometry.rectF.topLeft(), sizeScene) && Inside(geometry.rectF.bottomRight(), sizeScene));
        break;
    case PublicDefsData::ShapeCircle: {
        const QPointF radius(geometry.nRadius, geometry.nRadius);
        Require(geometry.nRadius >= 1);
        Require(Inside(geometry.posCenter - radius, sizeScene) && Inside(geometry.posCenter + radius, sizeScene));
        break;
    }
    case PublicDefsData::ShapePolygon:
        Require(geometry.vPoint.size() >= 3 && geometry.vPoint.size() <= ItemJson::kPolygonMaxVertices);
        for (const QPointF& vertex : geometry.vPoint)
            Require(Inside(vertex, sizeScene));
        break;
    default:
        Require(false);
    }
}

QJsonObject Point(QPointF point)
{
    return {{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
}

// The shape in the stored form, as the view's shape items write it.
QJsonObject Stored(const ItemJson::Shape& shape)
{
    static const char* const kTypes[] = {"P", "L", "R", "C", "PO"};
    const ShapeGeometry& geometry = shape.geometry;
    QJsonObject object;
    switch (shape.eShapeType) {
    case PublicDefsData::ShapePoint:
        object = Point(geometry.startPoint);
        break;
    case PublicDefsData::ShapeLine:
        object = {{QStringLiteral("x1"), geometry.startPoint.x()}, {QStringLiteral("y1"), geometry.startPoint.y()},
                  {QStringLiteral("x2"), geometry.endPoint.x()}, {QStringLiteral("y2"), geometry.endPoint.y()}};
        break;
    case PublicDefsData::ShapeRectangle:
        object = Point(geometry.rectF.topLeft());
        object.insert(QStringLiteral("w"), geometry.rectF.width());
        object.insert(QStringLiteral("h"), geometry.rectF.height());
        break;
    case PublicDefsData::ShapeCircle:
        object = Point(geometry.posCenter);
        object.insert(QStringLiteral("radius"), geometry.nRadius);
        break;
    default: {
        QJsonArray points;
        for (const QPointF& vertex : geometry.vPoint)
            points.append(Point(vertex));
        object.insert(QStringLiteral("points"), points);
    }
    }
    object.insert(QStringLiteral("type"), QLatin1String(kTypes[shape.eShapeType]));
    object.insert(QStringLiteral("id"), shape.nId);
    return object;
}

bool Same(const ItemJson::Shape& a, const ItemJson::Shape& b)
{
    const ShapeGeometry& x = a.geometry;
    const ShapeGeometry& y = b.geometry;
    return a.eShapeType == b.eShapeType && a.nId == b.nId && x.startPoint == y.startPoint && x.endPoint == y.endPoint
           && x.rectF == y.rectF && x.posCenter == y.posCenter && x.nRadius == y.nRadius && x.vPoint == y.vPoint;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader says why it skips an element; those lines would only slow the run.
    qInstallMessageHandler(FuzzSupport::DropMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 1 || nSize > 1024 * 1024)
        return 0;
    const QSizeF sizeScene = kScenes[pData[0] % (sizeof(kScenes) / sizeof(kScenes[0]))];
    const QString sText = QString::fromUtf8(reinterpret_cast<const char*>(pData + 1), static_cast<int>(nSize - 1));

    const QVector<ItemJson::Shape> vShapes = ItemJson::Parse(sText, sizeScene);
    QJsonArray stored;
    for (const ItemJson::Shape& shape : vShapes)
        stored.append(Stored(shape));
    const QVector<ItemJson::Shape> vAgain = ItemJson::Parse(ItemJson::ToText(stored), sizeScene);
    Require(vAgain.size() == vShapes.size());
    for (int i = 0; i < vShapes.size(); ++i)
        Require(Same(vShapes[i], vAgain[i]));

    QVector<int> taken[PublicDefsData::ShapePolygon + 1];
    for (const ItemJson::Shape& shape : vShapes) {
        CheckShape(shape, sizeScene);
        // Numbered as the view numbers a loaded shape: a free number of its kind, or one past the last when the
        // kind is full.
        QVector<int>& vTaken = taken[shape.eShapeType];
        const int nNumber = ItemJson::LoadedShapeNumber(shape.nId, vTaken, kMaxPerKind);
        Require(nNumber >= 1 && nNumber <= kMaxPerKind + 1);
        Require((nNumber == kMaxPerKind + 1) == (vTaken.size() == kMaxPerKind));
        Require(!vTaken.contains(nNumber));
        if (nNumber <= kMaxPerKind)
            vTaken.append(nNumber);
    }
    return 0;
}
