/*
 * Turns stored shape text into checked shapes, then decides which of them a view takes in and
 * under which numbers. Parse finds each element's kind and id and hands the object to a
 * ShapeReader, whose returned text is empty on success. A failing element is logged and skipped,
 * so the rest still load. PlanLoad works on such a list: it picks the shapes to keep per kind and
 * asks LoadedShapeNumber for their numbers. Nothing is kept between calls.
 */
#include "ItemJson.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "PublicDefsData.h"

namespace ItemJson {

namespace {

// The "type" of each kind, in PublicDefsData::WKItemShapeType order.
const char* const kTypeNames[] = {"P", "L", "R", "C", "PO"};

// A missing key and a number written as a string both give nothing, so callers need only one test.
std::optional<double> NumberOf(const QJsonObject& object, const char* pKey)
{
    const QJsonValue value = object.value(QLatin1String(pKey));
    if (!value.isDouble()) {
        return std::nullopt;
    }
    return value.toDouble();
}

std::optional<int> WholeNumberOf(const QJsonObject& object, const char* pKey)
{
    const std::optional<double> dValue = NumberOf(object, pKey);
    // The range is tested before the cast because converting a double outside int's range is
    // undefined. 3.0 passes as 3, while 3.5 is refused.
    if (!dValue || std::trunc(*dValue) != *dValue || *dValue < std::numeric_limits<int>::min() ||
        *dValue > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*dValue);
}

// A point given by two keys, clamped to the scene rectangle (edges included).
std::optional<QPointF> PointOf(const QJsonObject& object, const char* pKeyX, const char* pKeyY, QSizeF sizeScene)
{
    const std::optional<double> dX = NumberOf(object, pKeyX);
    const std::optional<double> dY = NumberOf(object, pKeyY);
    if (!dX || !dY) {
        return std::nullopt;
    }
    // The scene's width and height must not be negative, as std::clamp needs its upper bound at or
    // above its lower one.
    const QPointF pos(std::clamp(*dX, 0.0, sizeScene.width()), std::clamp(*dY, 0.0, sizeScene.height()));
    if (pos != QPointF(*dX, *dY)) {
        qDebug() << "ItemJson: point" << *dX << *dY << "clamped to the scene";
    }
    return pos;
}

// Reads the geometry of one element. It keeps a reference to the JSON object, which must therefore
// outlive the reader; Parse uses it as a temporary within one statement.
class ShapeReader {
public:
    ShapeReader(const QJsonObject& object, QSizeF sizeScene) : m_object(object), m_sizeScene(sizeScene) {}

    // Fills shape.geometry for the kind; an empty text on success, else why the element is not a shape.
    QString Read(Shape& shape) const
    {
        switch (shape.eShapeType) {
        case PublicDefsData::ShapePoint:
            return ReadPoint(shape.geometry);
        case PublicDefsData::ShapeLine:
            return ReadLine(shape.geometry);
        case PublicDefsData::ShapeRectangle:
            return ReadRect(shape.geometry);
        case PublicDefsData::ShapeCircle:
            return ReadCircle(shape.geometry);
        // Parse calls Read only with a kind it matched, so what is left here is the polygon.
        default:
            return ReadPolygon(shape.geometry);
        }
    }

private:
    QString ReadPoint(ShapeGeometry& geometry) const
    {
        const std::optional<QPointF> pos = PointOf(m_object, "x", "y", m_sizeScene);
        if (!pos) {
            return QStringLiteral("x or y missing or not a number");
        }
        geometry.startPoint = *pos;
        return {};
    }

    QString ReadLine(ShapeGeometry& geometry) const
    {
        const std::optional<QPointF> start = PointOf(m_object, "x1", "y1", m_sizeScene);
        const std::optional<QPointF> end = PointOf(m_object, "x2", "y2", m_sizeScene);
        if (!start || !end) {
            return QStringLiteral("an end point is missing or not a number");
        }
        geometry.startPoint = *start;
        geometry.endPoint = *end;
        return {};
    }

    QString ReadRect(ShapeGeometry& geometry) const
    {
        const std::optional<double> dX = NumberOf(m_object, "x");
        const std::optional<double> dY = NumberOf(m_object, "y");
        const std::optional<double> dW = NumberOf(m_object, "w");
        const std::optional<double> dH = NumberOf(m_object, "h");
        if (!dX || !dY || !dW || !dH) {
            return QStringLiteral("x, y, w or h missing or not a number");
        }
        const QRectF rectScene(QPointF(0, 0), m_sizeScene);
        // A negative width or height is turned round first: x 50 with w -20 becomes x 30 with w
        // 20. The intersection then works on a proper rectangle.
        const QRectF rectStored = QRectF(*dX, *dY, *dW, *dH).normalized();
        const QRectF rectF = rectStored.intersected(rectScene);
        // Also catches a rectangle that lies outside the scene or only touches its edge.
        if (rectF.width() <= 0 || rectF.height() <= 0) {
            return QStringLiteral("no area inside the scene");
        }
        if (rectF != rectStored) {
            qDebug() << "ItemJson: rectangle" << rectStored << "clamped to the scene";
        }
        geometry.rectF = rectF;
        return {};
    }

    QString ReadCircle(ShapeGeometry& geometry) const
    {
        // The centre is clamped before the radius is fitted. A centre outside the scene thus lands
        // on an edge, has no room left, and the circle is refused below.
        const std::optional<QPointF> centre = PointOf(m_object, "x", "y", m_sizeScene);
        const std::optional<int> nRadius = WholeNumberOf(m_object, "radius");
        if (!centre || !nRadius) {
            return QStringLiteral("centre or whole-number radius missing");
        }
        // The largest radius that keeps the circle inside the scene, as the drawing tool allows it.
        const double dRoom = std::min({centre->x(), m_sizeScene.width() - 1 - centre->x(), centre->y(),
            m_sizeScene.height() - 1 - centre->y()});
        // In a 256 x 192 scene, centre (100, 30) has room min(100, 155, 30, 161) = 30, so a stored
        // radius of 50 becomes 30. Rounding down keeps the circle inside, and negative room at the
        // right or bottom edge counts as none.
        const int nFit = std::min(*nRadius, static_cast<int>(std::floor(std::max(dRoom, 0.0))));
        // A stored radius of zero or less ends here too, since the minimum passes it through.
        if (nFit < 1) {
            return QStringLiteral("radius below 1 inside the scene");
        }
        if (nFit != *nRadius) {
            qDebug() << "ItemJson: circle radius" << *nRadius << "reduced to" << nFit;
        }
        geometry.posCenter = *centre;
        geometry.nRadius = nFit;
        return {};
    }

    QString ReadPolygon(ShapeGeometry& geometry) const
    {
        const QJsonValue points = m_object.value(QLatin1String("points"));
        if (!points.isArray()) {
            return QStringLiteral("points missing");
        }
        const QJsonArray array = points.toArray();
        if (array.size() < 3 || array.size() > kPolygonMaxVertices) {
            return QStringLiteral("%1 vertices").arg(array.size());
        }
        QPolygonF vPoint;
        for (const QJsonValue& value : array) {
            // An entry that is no object reads as an empty one and fails here. One bad vertex
            // drops the whole polygon, as leaving it out would change the shape.
            const std::optional<QPointF> vertex = PointOf(value.toObject(), "x", "y", m_sizeScene);
            if (!vertex) {
                return QStringLiteral("a vertex is missing x or y");
            }
            vPoint.append(*vertex);
        }
        geometry.vPoint = vPoint;
        return {};
    }

    const QJsonObject& m_object;
    QSizeF m_sizeScene;
};

} // namespace

QVector<Shape> Parse(const QString& sItemJson, QSizeF sizeScene)
{
    QVector<Shape> vShapes;
    const QJsonDocument document = QJsonDocument::fromJson(sItemJson.toUtf8());
    if (!document.isArray()) {
        // Blank text simply means no shapes and is not worth a debug line.
        if (!sItemJson.trimmed().isEmpty()) {
            qDebug() << "ItemJson: not a JSON array, no shapes read";
        }
        return vShapes;
    }
    const QJsonArray array = document.array();
    for (int i = 0; i < array.size(); ++i) {
        // An entry that is no object becomes an empty one, whose empty type matches no kind, so it
        // is reported as unknown.
        const QJsonObject object = array.at(i).toObject();
        const QString sType = object.value(QLatin1String("type")).toString();
        Shape shape;
        // The struct's default of 0 would pass the test for an unknown kind below, so "no match"
        // needs a negative value.
        shape.eShapeType = -1;
        for (int eKind = PublicDefsData::ShapePoint; eKind <= PublicDefsData::ShapePolygon; ++eKind) {
            if (sType == QLatin1String(kTypeNames[eKind])) {
                shape.eShapeType = eKind;
            }
        }
        QString sProblem;
        const std::optional<int> nId = WholeNumberOf(object, "id");
        // The kind is settled before the reader runs, because Read takes any kind it does not list
        // for a polygon.
        if (shape.eShapeType < 0) {
            sProblem = QStringLiteral("unknown type \"%1\"").arg(sType);
        } else if (!nId) {
            sProblem = QStringLiteral("id missing or not a whole number");
        } else {
            shape.nId = *nId;
            sProblem = ShapeReader(object, sizeScene).Read(shape);
        }
        if (!sProblem.isEmpty()) {
            qDebug().noquote() << QStringLiteral("ItemJson: element %1 skipped: %2").arg(i).arg(sProblem);
            continue;
        }
        vShapes.append(shape);
    }
    return vShapes;
}

// With numbers 1 and 2 taken and a maximum of 5, id 4 stays 4, while ids 2 and 9 both get 3.
int LoadedShapeNumber(int nId, const QVector<int>& vTaken, int nMaxPerKind)
{
    if (nId >= 1 && nId <= nMaxPerKind && !vTaken.contains(nId)) {
        return nId;
    }
    for (int nNumber = 1; nNumber <= nMaxPerKind; ++nNumber) {
        if (!vTaken.contains(nNumber)) {
            return nNumber;
        }
    }
    return nMaxPerKind + 1;
}

LoadPlan PlanLoad(const QVector<Shape>& vShapes, const std::array<int, kShapeKindCount>& nHeld, int nMaxPerKind)
{
    // Per kind, the positions read, by id: a kind's shapes are numbered in the order they were drawn, so the lowest
    // ids are the first entered, whatever order the text lists them in (an older writer listed each kind newest
    // first). Only as many as the kind has room for stay: the first, under their own numbers where free.
    std::array<QVector<int>, kShapeKindCount> byId;
    for (int i = 0; i < vShapes.size(); ++i) {
        const int eKind = vShapes.at(i).eShapeType;
        // Keeps a foreign kind from indexing past the arrays. The last loop repeats the test, so
        // both passes skip the same shapes.
        if (eKind >= 0 && eKind < kShapeKindCount)
            byId[eKind].append(i);
    }
    std::array<QVector<int>, kShapeKindCount> numbers;
    for (int eKind = 0; eKind < kShapeKindCount; ++eKind) {
        QVector<int>& vKind = byId[eKind];
        // Stable, so shapes with equal ids stay in text order and the earlier one has first claim
        // to the number.
        std::stable_sort(vKind.begin(), vKind.end(),
                         [&vShapes](int nA, int nB) { return vShapes.at(nA).nId < vShapes.at(nB).nId; });
        // With a maximum of 5, three held and seven read, two stay. A kind already full or
        // overfull keeps none, and the upper bound means the list is never lengthened.
        vKind.resize(qBound(0, nMaxPerKind - nHeld[eKind], int(vKind.size())));
        QVector<int> vTaken;
        for (int n = 1; n <= nHeld[eKind]; ++n)
            vTaken.append(n);
        for (int nPos : qAsConst(vKind)) {
            // Each number given counts as taken for the next shape. With one shape held and ids 1,
            // 1, 3 read, the numbers become 2, 3 and 4: the second shape took 3 before its owner
            // came. The cut above leaves a free number for each shape that reaches this call.
            const int nNumber = LoadedShapeNumber(vShapes.at(nPos).nId, vTaken, nMaxPerKind);
            vTaken.append(nNumber);
            numbers[eKind].append(nNumber);
        }
    }
    // The kinds take the places the text gives them: each place of a kind gets that kind's next shape by id, so a
    // text listing the shapes as they were entered is read in that order.
    LoadPlan plan;
    std::array<int, kShapeKindCount> nNext{};
    for (const Shape& shape : vShapes) {
        const int eKind = shape.eShapeType;
        // Once a kind's kept shapes are used up, its later places in the text are passed over.
        if (eKind < 0 || eKind >= kShapeKindCount || nNext[eKind] >= byId[eKind].size())
            continue;
        const int nTaken = nNext[eKind]++;
        plan.vPlaced.append({vShapes.at(byId[eKind].at(nTaken)), numbers[eKind].at(nTaken)});
    }
    return plan;
}

QString ToText(const QJsonArray& array)
{
    // QJsonObject keeps its keys sorted, so the indented form has them in alphabetical order.
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

} // namespace ItemJson
