/*
 * Checks the view's calculations on their own, without a widget: zoom levels, label positions,
 * reading and writing shapes as JSON, numbering of loaded shapes, and matching a photo to the
 * worker's answers. Nearly all tests are tables, in which a _data slot lists inputs with expected
 * results and the slot of the same name runs one row. The JSON tests follow the path of a load:
 * Parse drops or clamps single elements, then PlanLoad decides which shapes stay and under which
 * numbers. Rows placed at exact limits are there to fix on which side of a comparison a value
 * falls.
 */
#include "ViewUnitsTest.h"

#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>

#include "ItemJson.h"
#include "PhotoMoment.h"
#include "PublicDefsData.h"
#include "ShapeLabelLayout.h"
#include "ViewZoom.h"

namespace {
// Used as the scene size by the label and JSON tests, whose expected values are worked out from
// 288 and 384.
const QSizeF kScene(288, 384);
} // namespace

// ---- Zoom ---------------------------------------------------------------------------------------------------

void ViewUnitsTest::zoomSteps_data()
{
    // Steps: 0 zooms in, 1 zooms out; the view's size after each step is the next step's current size.
    QTest::addColumn<QSize>("sizeBase");
    // Zooming in is limited by the parent's size, zooming out is not. Level 5 is 100 %, and each
    // full step changes the size by a factor of 1.1.
    QTest::addColumn<QSize>("sizeParent");
    QTest::addColumn<QList<int>>("vSteps");
    QTest::addColumn<int>("nLevel");
    QTest::addColumn<QSize>("sizeView");
    QTest::addColumn<bool>("bIsPartial");

    const QSize base(288, 384);
    // 288 x 1.1 = 316.8 and 384 x 1.1 = 422.4 are rounded up to 317 x 423, which fits into 400 x
    // 500.
    QTest::newRow("full step fits") << base << QSize(400, 500) << QList<int>{0} << 6 << QSize(317, 423) << false;
    // A full step would need 317 pixels of width. The view takes the 300 there are instead, and
    // 384 x 300 / 288 = 400 keeps the proportions. This partial step still counts as level 6.
    QTest::newRow("width limits the step") << base << QSize(300, 500) << QList<int>{0} << 6 << QSize(300, 400) << true;
    QTest::newRow("no level above a partial step")
        << base << QSize(300, 500) << QList<int>{0, 0, 0} << 6 << QSize(300, 400) << true;
    // The second step in is refused after the partial one, so a single step out leads back to
    // exactly 288 x 384 and no rounding remains.
    QTest::newRow("partial step undone exactly")
        << base << QSize(300, 500) << QList<int>{0, 0, 1} << 5 << QSize(288, 384) << false;
    QTest::newRow("height limits the step") << base << QSize(400, 400) << QList<int>{0} << 6 << QSize(301, 401) << true;
    // The width would allow 300 / 288, about 1.04, the height only 350 / 384, about 0.91. The
    // smaller factor wins, so this step in makes the view smaller.
    QTest::newRow("both limit: the smaller factor")
        << base << QSize(300, 350) << QList<int>{0} << 6 << QSize(262, 350) << true;
    // Two full steps reach level 7. A third would need about 383 pixels of width, so the view
    // stops at 360 as a partial step on level 8, and the fourth step changes nothing.
    QTest::newRow("two full steps then a partial one")
        << base << QSize(360, 1000) << QList<int>{0, 0, 0, 0} << 8 << QSize(360, 480) << true;
    QTest::newRow("zoom out from 100 %") << base << QSize(400, 500) << QList<int>{1} << 4 << QSize(262, 350) << false;
    // Five of the seven steps lead from level 5 to 0 and the last two are refused. 288 / 1.1^5 is
    // about 178.8, which is rounded up to 179.
    QTest::newRow("level 0 is the floor")
        << base << QSize(400, 500) << QList<int>{1, 1, 1, 1, 1, 1, 1} << 0 << QSize(179, 239) << false;
    // Rounding up makes even a single pixel grow, from 1.1 to 2.
    QTest::newRow("1 x 1 base") << QSize(1, 1) << QSize(400, 500) << QList<int>{0} << 6 << QSize(2, 2) << false;
    // Degenerate sizes: nothing shown yet, or a parent without room, leave the zoom as it is.
    QTest::newRow("empty base") << QSize(0, 0) << QSize(400, 500) << QList<int>{0, 1} << 5 << QSize(0, 0) << false;
    QTest::newRow("base without height") << QSize(288, 0) << QSize(400, 500) << QList<int>{0, 0, 1} << 5
                                         << QSize(288, 0) << false;
    QTest::newRow("parent 0 wide") << base << QSize(0, 500) << QList<int>{0, 0} << 5 << base << false;
    QTest::newRow("parent 0 high") << base << QSize(400, 0) << QList<int>{0} << 5 << base << false;
    // The step in is refused for lack of room, while the step out needs no room and still works.
    QTest::newRow("parent of no size, then zoom out")
        << base << QSize(0, 0) << QList<int>{0, 1} << 4 << QSize(262, 350) << false;
}

// Plays the part of the view: it feeds each new size back into the next step and multiplies the
// scale factors, as a view's transform would.
void ViewUnitsTest::zoomSteps()
{
    QFETCH(QSize, sizeBase);
    QFETCH(QSize, sizeParent);
    QFETCH(QList<int>, vSteps);
    QFETCH(int, nLevel);
    QFETCH(QSize, sizeView);
    QFETCH(bool, bIsPartial);

    ViewZoom zoom;
    zoom.SetBaseSize(sizeBase);
    QSize sizeCurrent = sizeBase;
    double dTotalScale = 1.0;
    for (int nStep : vSteps) {
        const ZoomStep step = nStep == 1 ? zoom.ZoomOut(sizeCurrent) : zoom.ZoomIn(sizeParent, sizeCurrent);
        // A refused step must leave both the size and the scale alone, so its other fields are not
        // used.
        if (step.bChanged) {
            sizeCurrent = step.sizeFixed;
            dTotalScale *= step.dScale;
        }
    }
    QCOMPARE(zoom.Level(), nLevel);
    QCOMPARE(sizeCurrent, sizeView);
    QCOMPARE(zoom.IsPartial(), bIsPartial);
    // Guards against a division by a width or height of 0 in the degenerate rows, which would make
    // the scale infinite, zero or not a number.
    QVERIFY(std::isfinite(dTotalScale) && dTotalScale > 0);
    // The transform follows the level: a partial step is the fitting factor instead of 1.1.
    if (!bIsPartial) {
        // Level 4, for example, must give 1.1^-1, about 0.909. The small tolerance absorbs the
        // rounding of the multiplied factors.
        QVERIFY(qAbs(dTotalScale - std::pow(1.1, nLevel - ViewZoom::kLevel100)) < 1e-5);
    }
    // A step never makes the view wider than the parent when the width limited it.
    if (bIsPartial && sizeParent.width() < 1000) {
        QVERIFY(sizeCurrent.width() <= sizeParent.width());
    }
}

// Reset returns to level 100 % and forgets the partial step, but the base size belongs to the
// picture and has to stay. The parent of 300 is narrower than the base of 384, so the step before
// the reset is a partial one.
void ViewUnitsTest::zoomResetKeepsBase()
{
    ViewZoom zoom;
    zoom.SetBaseSize({384, 288});
    (void)zoom.ZoomIn({300, 300}, {384, 288});
    zoom.Reset();
    QCOMPARE(zoom.Level(), ViewZoom::kLevel100);
    QVERIFY(!zoom.IsPartial());
    QCOMPARE(zoom.PartialFactor(), 1.0f);
    QCOMPARE(zoom.BaseSize(), QSize(384, 288));
}

// ---- Labels -------------------------------------------------------------------------------------------------

void ViewUnitsTest::maxLabel_data()
{
    // The label stands 22 above the marked position and starts at its x value: (100, 100) gives
    // (100, 78).
    QTest::addColumn<QPointF>("posMax");
    QTest::addColumn<double>("dWidth");
    QTest::addColumn<QPointF>("posLabel");
    QTest::newRow("room on the right") << QPointF(100, 100) << 30.0 << QPointF(100, 78);
    // 280 + 30 would pass the right edge at 288, so the label ends at the position instead: 280 -
    // 30 = 250.
    QTest::newRow("near the right edge") << QPointF(280, 100) << 30.0 << QPointF(250, 78);
    // Exactly 30 pixels are left, as wide as the label, and that already counts as too little: the
    // label goes to the left, to 228.
    QTest::newRow("exactly the label width left") << QPointF(258, 100) << 30.0 << QPointF(228, 78);
    // Close to the top there is no room for 22 pixels, so the label is raised by 5 only: 10 - 5 =
    // 5. The next row, at y = 16, is already past that margin and gets the full 22, which gives
    // -6.
    QTest::newRow("near the top") << QPointF(100, 10) << 30.0 << QPointF(100, 5);
    QTest::newRow("just below the top margin") << QPointF(100, 16) << 30.0 << QPointF(100, -6);
    // The position is cut to whole pixels first: 40.7 becomes 40, and 40 - 22 = 18. Rounding would
    // give 19.
    QTest::newRow("fractions are truncated") << QPointF(100.9, 40.7) << 30.0 << QPointF(100, 18);
}

// The scene size is passed in because this label has to avoid the right edge; the one for the
// minimum needs only the left edge, which is at 0.
void ViewUnitsTest::maxLabel()
{
    QFETCH(QPointF, posMax);
    QFETCH(double, dWidth);
    QFETCH(QPointF, posLabel);
    QCOMPARE(ShapeLabelLayout::MaxLabelPos(posMax, dWidth, kScene), posLabel);
}

// The mirror image of the other label: it normally ends at the position, 40 - 30 = 10, and starts
// there only when the left side is too narrow.
void ViewUnitsTest::minLabel_data()
{
    QTest::addColumn<QPointF>("posMin");
    QTest::addColumn<double>("dWidth");
    QTest::addColumn<QPointF>("posLabel");
    QTest::newRow("near the left edge") << QPointF(20, 100) << 30.0 << QPointF(20, 78);
    QTest::newRow("room on the left") << QPointF(40, 100) << 30.0 << QPointF(10, 78);
    // Exactly 30 pixels on the left are not enough for a label of 30, so it stays to the right of
    // the position. A y value of 15, in the next row, still counts as near the top and is raised
    // by only 5.
    QTest::newRow("exactly the label width") << QPointF(30, 100) << 30.0 << QPointF(30, 78);
    QTest::newRow("near the top") << QPointF(40, 15) << 30.0 << QPointF(10, 10);
}

void ViewUnitsTest::minLabel()
{
    QFETCH(QPointF, posMin);
    QFETCH(double, dWidth);
    QFETCH(QPointF, posLabel);
    QCOMPARE(ShapeLabelLayout::MinLabelPos(posMin, dWidth), posLabel);
}

// The label stands 10 to the right of the point and 5 above it. The rows try the right and bottom
// edges, alone and together.
void ViewUnitsTest::pointLabel_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<double>("dWidth");
    QTest::addColumn<QPointF>("posLabel");
    QTest::newRow("open scene") << QPointF(100, 100) << 40.0 << QPointF(110, 95);
    // Both directions change here: 278 - 40 - 10 = 228 puts the label with its gap to the left,
    // and 380 - 22 = 358 raises it above the point.
    QTest::newRow("bottom right corner") << QPointF(278, 380) << 40.0 << QPointF(228, 358);
    // 238 + 10 + 40 = 288 just touches the right edge and already moves the label to the left. At
    // 237 the sum is 287, so the next row keeps it on the right.
    QTest::newRow("right edge within label and gap") << QPointF(238, 100) << 40.0 << QPointF(188, 95);
    QTest::newRow("one pixel more room") << QPointF(237, 100) << 40.0 << QPointF(247, 95);
    // 384 - 368 = 16 is still enough room below, so the y value takes the usual step of 5 and not
    // 22.
    QTest::newRow("16 above the bottom") << QPointF(100, 368) << 40.0 << QPointF(110, 363);
}

void ViewUnitsTest::pointLabel()
{
    QFETCH(QPointF, pos);
    QFETCH(double, dWidth);
    QFETCH(QPointF, posLabel);
    QCOMPARE(ShapeLabelLayout::PointLabelPos(pos, dWidth, kScene), posLabel);
}

// The corner rows change both coordinates at once, the edge rows one alone. In the open the text
// is shifted by 10 in x; near only the top or bottom edge, x stays as it is and y moves by 20;
// near the right edge x moves back by 40.
void ViewUnitsTest::cursorText_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QPointF>("posText");
    QTest::newRow("top left corner") << QPointF(5, 5) << QPointF(15, 25);
    QTest::newRow("open scene") << QPointF(100, 100) << QPointF(110, 100);
    QTest::newRow("bottom right corner") << QPointF(280, 380) << QPointF(240, 360);
    QTest::newRow("bottom edge only") << QPointF(100, 370) << QPointF(100, 350);
    QTest::newRow("right edge only") << QPointF(260, 100) << QPointF(220, 100);
    QTest::newRow("top edge only") << QPointF(100, 10) << QPointF(100, 30);
}

void ViewUnitsTest::cursorText()
{
    QFETCH(QPointF, pos);
    QFETCH(QPointF, posText);
    QCOMPARE(ShapeLabelLayout::CursorTextPos(pos, kScene), posText);
}

// ---- ItemJson -----------------------------------------------------------------------------------------------

void ViewUnitsTest::itemJsonShapes_data()
{
    // Five kinds share two point columns, so posB means something different in each: a line's end,
    // a rectangle's size, a circle's radius in x, or a polygon's vertex count in y.
    QTest::addColumn<QString>("sJson");
    QTest::addColumn<int>("eKind");
    QTest::addColumn<int>("nId");
    QTest::addColumn<QPointF>("posA");   // point, line start, circle centre, rectangle top left, first vertex
    QTest::addColumn<QPointF>("posB");   // line end, rectangle size, (radius, vertex count)
    QTest::newRow("point") << R"([{"type":"P","id":1,"x":10,"y":20}])" << int(PublicDefsData::ShapePoint) << 1
                           << QPointF(10, 20) << QPointF();
    QTest::newRow("line") << R"([{"type":"L","id":2,"x1":1.5,"y1":2,"x2":100,"y2":200}])"
                          << int(PublicDefsData::ShapeLine) << 2 << QPointF(1.5, 2) << QPointF(100, 200);
    QTest::newRow("rectangle") << R"([{"type":"R","id":3,"x":10,"y":20,"w":30,"h":40}])"
                               << int(PublicDefsData::ShapeRectangle) << 3 << QPointF(10, 20) << QPointF(30, 40);
    QTest::newRow("circle") << R"([{"type":"C","id":2,"x":100,"y":100,"radius":15}])"
                            << int(PublicDefsData::ShapeCircle) << 2 << QPointF(100, 100) << QPointF(15, 0);
    QTest::newRow("polygon")
        << R"([{"type":"PO","id":1,"points":[{"x":10,"y":10},{"x":50,"y":10},{"x":30,"y":40}]}])"
        << int(PublicDefsData::ShapePolygon) << 1 << QPointF(10, 10) << QPointF(0, 3);
    // Reading does not limit the id. Which number the shape gets is decided later, when the load
    // is planned.
    QTest::newRow("id above three is kept for the view")
        << R"([{"type":"P","id":4,"x":1,"y":2}])" << int(PublicDefsData::ShapePoint) << 4 << QPointF(1, 2) << QPointF();
    // A width of -20 from x = 50 describes the area from 30 to 50, so it becomes x = 30 with a
    // width of 20.
    QTest::newRow("negative width normalised")
        << R"([{"type":"R","id":1,"x":50,"y":50,"w":-20,"h":10}])" << int(PublicDefsData::ShapeRectangle) << 1
        << QPointF(30, 50) << QPointF(20, 10);
}

// Compares only the geometry fields that belong to the kind; the others are not part of what is
// promised for it.
void ViewUnitsTest::itemJsonShapes()
{
    QFETCH(QString, sJson);
    QFETCH(int, eKind);
    QFETCH(int, nId);
    QFETCH(QPointF, posA);
    QFETCH(QPointF, posB);

    const QVector<ItemJson::Shape> vShapes = ItemJson::Parse(sJson, kScene);
    QCOMPARE(vShapes.size(), 1);
    const ItemJson::Shape& shape = vShapes.first();
    QCOMPARE(shape.eShapeType, eKind);
    QCOMPARE(shape.nId, nId);
    switch (eKind) {
    case PublicDefsData::ShapePoint:
        QCOMPARE(shape.geometry.startPoint, posA);
        break;
    case PublicDefsData::ShapeLine:
        QCOMPARE(shape.geometry.startPoint, posA);
        QCOMPARE(shape.geometry.endPoint, posB);
        break;
    case PublicDefsData::ShapeRectangle:
        QCOMPARE(shape.geometry.rectF, QRectF(posA, QSizeF(posB.x(), posB.y())));
        break;
    case PublicDefsData::ShapeCircle:
        QCOMPARE(shape.geometry.posCenter, posA);
        QCOMPARE(shape.geometry.nRadius, int(posB.x()));
        break;
    default:
        QCOMPARE(shape.geometry.vPoint.size(), int(posB.y()));
        QCOMPARE(shape.geometry.vPoint.first(), posA);
        break;
    }
}

void ViewUnitsTest::itemJsonSkipsBadElements_data()
{
    QTest::addColumn<QString>("sJson");
    QTest::addColumn<QStringList>("vKept"); // "type id" of the shapes that remain, in order

    // A valid point that follows broken elements. Finding it as "0 2", kind 0 with id 2, proves
    // that one bad element does not end the reading.
    const QString sGood = R"({"type":"P","id":2,"x":5,"y":5})";
    QTest::newRow("empty text") << QString() << QStringList{};
    QTest::newRow("not JSON") << QStringLiteral("{{{ not json") << QStringList{};
    QTest::newRow("object instead of array") << R"({"type":"P","id":1,"x":1,"y":1})" << QStringList{};
    QTest::newRow("unknown type, next still read") << QString("[{\"type\":\"X\"}," + sGood + "]") << QStringList{"0 2"};
    QTest::newRow("element not an object") << QString("[42, \"P\", null," + sGood + "]") << QStringList{"0 2"};
    // Ids and coordinates must be JSON numbers, and an id must also be whole. Text such as "1" is
    // not converted, and an element with a missing value is dropped, not filled up with 0.
    QTest::newRow("missing id") << R"([{"type":"P","x":1,"y":1}])" << QStringList{};
    QTest::newRow("id not a whole number") << R"([{"type":"P","id":1.5,"x":1,"y":1}])" << QStringList{};
    QTest::newRow("id as text") << R"([{"type":"P","id":"1","x":1,"y":1}])" << QStringList{};
    QTest::newRow("missing coordinate") << R"([{"type":"L","id":1,"x1":1,"y1":1,"x2":5}])" << QStringList{};
    QTest::newRow("coordinate as text") << R"([{"type":"R","id":1,"x":"1","y":1,"w":5,"h":5}])" << QStringList{};
    QTest::newRow("radius not whole") << R"([{"type":"C","id":1,"x":100,"y":100,"radius":12.5}])" << QStringList{};
    QTest::newRow("radius zero") << R"([{"type":"C","id":1,"x":100,"y":100,"radius":0}])" << QStringList{};
    // A centre on the edge leaves no room for a radius, so the circle is dropped instead of being
    // shrunk to 0.
    QTest::newRow("circle centre on the edge") << R"([{"type":"C","id":1,"x":0,"y":100,"radius":5}])" << QStringList{};
    // Nothing of this rectangle is left once it is cut at the scene's right edge, 288.
    QTest::newRow("rectangle outside the scene")
        << R"([{"type":"R","id":1,"x":400,"y":10,"w":5,"h":5}])" << QStringList{};
    QTest::newRow("rectangle without height") << R"([{"type":"R","id":1,"x":4,"y":10,"w":5,"h":0}])" << QStringList{};
    QTest::newRow("polygon of two vertices")
        << R"([{"type":"PO","id":1,"points":[{"x":1,"y":1},{"x":9,"y":9}]}])" << QStringList{};
    QTest::newRow("polygon vertex without y")
        << R"([{"type":"PO","id":1,"points":[{"x":1,"y":1},{"x":9,"y":9},{"x":1}]}])" << QStringList{};
    QTest::newRow("polygon points not an array") << R"([{"type":"PO","id":1,"points":{}}])" << QStringList{};
    QString sEleven = R"([{"type":"PO","id":1,"points":[)";
    // The vertices run in a zigzag from x = 10 to 80 and stay well inside the scene, so nothing
    // but their number, one above the ten allowed, can be the reason for dropping them.
    for (int i = 0; i < 11; ++i) {
        sEleven += QStringLiteral("%1{\"x\":%2,\"y\":%3}").arg(i ? "," : "").arg(10 + i * 7).arg(i % 2 ? 40 : 10);
    }
    sEleven += "]}]";
    QTest::newRow("polygon of eleven vertices") << sEleven << QStringList{};
    // The unknown type in the middle is left out and the rest keep their order. The line with id 0
    // is kept too, since reading does not judge the range of ids.
    QTest::newRow("several kinds in order")
        << R"([{"type":"PO","id":1,"points":[{"x":1,"y":1},{"x":9,"y":1},{"x":5,"y":9}]},{"type":"Q"},
               {"type":"C","id":3,"x":50,"y":50,"radius":5},{"type":"L","id":0,"x1":1,"y1":1,"x2":2,"y2":2}])"
        << QStringList{"4 1", "3 3", "1 0"};
}

void ViewUnitsTest::itemJsonSkipsBadElements()
{
    QFETCH(QString, sJson);
    QFETCH(QStringList, vKept);
    QStringList vRead;
    for (const ItemJson::Shape& shape : ItemJson::Parse(sJson, kScene)) {
        vRead << QStringLiteral("%1 %2").arg(shape.eShapeType).arg(shape.nId);
    }
    QCOMPARE(vRead, vKept);
}

// A shape that lies partly outside is brought into the scene and kept, in contrast to the dropped
// ones of itemJsonSkipsBadElements.
void ViewUnitsTest::itemJsonClamps_data()
{
    QTest::addColumn<QString>("sJson");
    QTest::addColumn<QPointF>("posA");
    QTest::addColumn<QPointF>("posB");
    QTest::newRow("point beyond the right and top")
        << R"([{"type":"P","id":1,"x":1e9,"y":-3}])" << QPointF(288, 0) << QPointF();
    QTest::newRow("line end below the scene")
        << R"([{"type":"L","id":1,"x1":10,"y1":10,"x2":20,"y2":999}])" << QPointF(10, 10) << QPointF(20, 384);
    // Only the visible part stays: x from -10 to 40 becomes 0 to 40, and y from 300 to 500 becomes
    // 300 to 384, which is 40 x 84. Moving the rectangle inward instead would have kept its size.
    QTest::newRow("rectangle cut at the edge")
        << R"([{"type":"R","id":1,"x":-10,"y":300,"w":50,"h":200}])" << QPointF(0, 300) << QPointF(40, 84);
    // The centre stays and the radius gives way: 20 is the distance to the left edge.
    QTest::newRow("circle radius reduced to fit")
        << R"([{"type":"C","id":1,"x":20,"y":100,"radius":80}])" << QPointF(20, 100) << QPointF(20, 0);
    // 288 - 280 = 8, yet the radius is 7: on the right side the circle ends one pixel before the
    // edge.
    QTest::newRow("circle near the right edge")
        << R"([{"type":"C","id":1,"x":280,"y":100,"radius":80}])" << QPointF(280, 100) << QPointF(7, 0);
    QTest::newRow("polygon vertex clamped")
        << R"([{"type":"PO","id":1,"points":[{"x":-5,"y":1},{"x":9,"y":1},{"x":5,"y":900}]}])" << QPointF(0, 1)
        << QPointF(5, 384);
}

// For a polygon the first and last vertices are compared, which are the two that lie outside the
// scene in its row.
void ViewUnitsTest::itemJsonClamps()
{
    QFETCH(QString, sJson);
    QFETCH(QPointF, posA);
    QFETCH(QPointF, posB);
    const QVector<ItemJson::Shape> vShapes = ItemJson::Parse(sJson, kScene);
    QCOMPARE(vShapes.size(), 1);
    const ShapeGeometry& geometry = vShapes.first().geometry;
    switch (vShapes.first().eShapeType) {
    case PublicDefsData::ShapePoint:
        QCOMPARE(geometry.startPoint, posA);
        break;
    case PublicDefsData::ShapeLine:
        QCOMPARE(geometry.startPoint, posA);
        QCOMPARE(geometry.endPoint, posB);
        break;
    case PublicDefsData::ShapeRectangle:
        QCOMPARE(geometry.rectF, QRectF(posA, QSizeF(posB.x(), posB.y())));
        break;
    case PublicDefsData::ShapeCircle:
        QCOMPARE(geometry.posCenter, posA);
        QCOMPARE(geometry.nRadius, int(posB.x()));
        break;
    default:
        QCOMPARE(geometry.vPoint.first(), posA);
        QCOMPARE(geometry.vPoint.last(), posB);
        break;
    }
}

void ViewUnitsTest::itemJsonTextForm()
{
    const QJsonArray array{QJsonObject{{"type", "P"}, {"id", 1}, {"x", 10.0}, {"y", 20.0}}};
    // Fixes the saved text exactly: an indent of four blanks, keys in alphabetical order whatever
    // order they were set in, 10.0 written as 10, and a line break at the end.
    const QString sExpected = "[\n"
                              "    {\n"
                              "        \"id\": 1,\n"
                              "        \"type\": \"P\",\n"
                              "        \"x\": 10,\n"
                              "        \"y\": 20\n"
                              "    }\n"
                              "]\n";
    QCOMPARE(ItemJson::ToText(array), sExpected);
}

void ViewUnitsTest::loadedShapeNumber_data()
{
    QTest::addColumn<int>("nId");
    QTest::addColumn<QVector<int>>("vTaken");
    QTest::addColumn<int>("nNumber");
    // An id is kept if it lies in 1 to 3 and is not taken; otherwise the shape gets the lowest
    // free number. With 1 and 3 taken, a second id 1 becomes 2.
    QTest::newRow("free id kept") << 2 << QVector<int>{1} << 2;
    QTest::newRow("first shape") << 1 << QVector<int>{} << 1;
    QTest::newRow("taken id: lowest free") << 1 << QVector<int>{1, 3} << 2;
    QTest::newRow("negative id") << -3 << QVector<int>{} << 1;
    QTest::newRow("id 0") << 0 << QVector<int>{1} << 2;
    QTest::newRow("id 4 with room") << 4 << QVector<int>{2} << 1;
    QTest::newRow("largest int") << 2147483647 << QVector<int>{1, 2} << 3;
    // Written as a subtraction because 2147483648 does not fit into an int, so the smallest value
    // cannot be written as one int literal.
    QTest::newRow("smallest int") << int(-2147483647 - 1) << QVector<int>{} << 1;
    // With all three numbers taken the result is 4, one past the limit, whatever the id is. A
    // caller can tell from this that the kind is full.
    QTest::newRow("kind full: a further shape") << 2 << QVector<int>{1, 2, 3} << 4;
    QTest::newRow("kind full, id out of range") << 99 << QVector<int>{3, 1, 2} << 4;
}

void ViewUnitsTest::loadedShapeNumber()
{
    QFETCH(int, nId);
    QFETCH(QVector<int>, vTaken);
    QFETCH(int, nNumber);
    QCOMPARE(ItemJson::LoadedShapeNumber(nId, vTaken, 3), nNumber);
}

namespace {
// Shapes of one kind read in order: "kind:id" each; the plan as "pushed out per kind | position:number ...".
QVector<ItemJson::Shape> ShapesOf(const QStringList& vShapes)
{
    QVector<ItemJson::Shape> vResult;
    for (const QString& sShape : vShapes) {
        ItemJson::Shape shape;
        // Reads "0:3" as kind 0 with id 3.
        shape.eShapeType = sShape.section(':', 0, 0).toInt();
        shape.nId = sShape.section(':', 1, 1).toInt();
        shape.geometry.startPoint = QPointF(vResult.size(), 0); // tells the shapes apart
        vResult.append(shape);
    }
    return vResult;
}

// Each entry is the position in the text and the number given, so "2:1 1:2" means that the third
// shape read becomes number 1 and the second becomes number 2.
QString PlanText(const ItemJson::LoadPlan& plan)
{
    QStringList vPlaced;
    for (const ItemJson::LoadPlan::Placed& placed : plan.vPlaced)
        vPlaced << QStringLiteral("%1:%2").arg(placed.shape.geometry.startPoint.x()).arg(placed.nIndex);
    return vPlaced.join(' ');
}
} // namespace

// The plan as "position read:number", in the order the shapes are made.
void ViewUnitsTest::loadPlan_data()
{
    // vHeld counts the shapes already in the scene, one entry for each of the five kinds.
    QTest::addColumn<QList<int>>("vHeld");
    QTest::addColumn<QStringList>("vShapes");
    QTest::addColumn<QString>("sPlan");
    const QList<int> none{0, 0, 0, 0, 0};
    QTest::newRow("nothing read") << none << QStringList() << "";
    QTest::newRow("as entered") << none << QStringList{"0:1", "0:2", "0:3"} << "0:1 1:2 2:3";
    // The shapes of a kind are taken by rising id and not as listed, so the one read last, with id
    // 1, is made first.
    QTest::newRow("a kind listed newest first, as older photos have it")
        << none << QStringList{"0:3", "0:2", "0:1"} << "2:1 1:2 0:3";
    QTest::newRow("ids kept, by id") << none << QStringList{"0:2", "0:1"} << "1:1 0:2";
    // Sorting happens within a kind. The rectangle listed first stays first, and the points follow
    // in the places they had.
    QTest::newRow("kinds keep their places") << none << QStringList{"2:1", "0:1", "0:2", "0:3"}
                                             << "0:1 1:1 2:2 3:3";
    // Positions 0 and 1 belong to kind 0 and 2 and 3 to kind 1. Each pair is turned round within
    // its own places, and the polygon at position 4 is not touched.
    QTest::newRow("older photo: kinds apart, each newest first")
        << none << QStringList{"0:2", "0:1", "1:2", "1:1", "4:1"} << "1:1 0:2 3:1 2:2 4:1";
    // The first shape with id 2 keeps it; the two others get the free numbers 1 and 3 in turn.
    QTest::newRow("duplicates take the lowest free")
        << none << QStringList{"2:2", "2:2", "2:2"} << "0:2 1:1 2:3";
    QTest::newRow("the first three by id stay under their own numbers")
        << none << QStringList{"0:1", "0:2", "0:3", "0:4", "0:5"} << "0:1 1:2 2:3";
    QTest::newRow("nine listed newest first: the first three stay")
        << none << QStringList{"0:9", "0:8", "0:7", "0:6", "0:5", "0:4", "0:3", "0:2", "0:1"} << "8:1 7:2 6:3";
    // By id the order is -4, 0, 9. None of them lies in 1 to 3, so they are numbered 1, 2, 3 in
    // that order.
    QTest::newRow("ids out of range numbered as drawn")
        << none << QStringList{"1:9", "1:0", "1:-4"} << "2:1 1:2 0:3";
    // The shapes already shown stay; the read ones fill the room left.
    QTest::newRow("held shapes stay") << QList<int>{0, 0, 1, 0, 0} << QStringList{"2:1", "2:1"} << "0:2 1:3";
    // Three points are already shown, so the point read is left out. The line is of another kind
    // and still gets number 1.
    QTest::newRow("no room left") << QList<int>{3, 0, 0, 0, 0} << QStringList{"0:1", "1:1"} << "1:1";
}

void ViewUnitsTest::loadPlan()
{
    QFETCH(QList<int>, vHeld);
    QFETCH(QStringList, vShapes);
    QFETCH(QString, sPlan);
    // The array has one place per kind and the copy does not check its end, so a row must not list
    // more than five counts.
    std::array<int, ItemJson::kShapeKindCount> nHeld{};
    std::copy(vHeld.cbegin(), vHeld.cend(), nHeld.begin());
    QCOMPARE(PlanText(ItemJson::PlanLoad(ShapesOf(vShapes), nHeld, 3)), sPlan);
}

// However many shapes a text holds, what stays is three of each kind: the first three by id.
void ViewUnitsTest::loadPlanOfManyShapes()
{
    constexpr int kShapes = 20000;
    QStringList vShapes;
    // Ids fall from 20005 to 6 while the kinds take turns, so the lowest ids of each kind come
    // last in the text and a plan that kept the first ones read would fail.
    for (int i = 0; i < kShapes; ++i)
        vShapes << QStringLiteral("%1:%2").arg(i % 5).arg(kShapes - i + 5);
    const ItemJson::LoadPlan plan = ItemJson::PlanLoad(ShapesOf(vShapes), {}, 3);
    // Five kinds with three shapes each; an empty list of held shapes leaves all the room free.
    QCOMPARE(plan.vPlaced.size(), 15);
    for (int n = 0; n < plan.vPlaced.size(); ++n) {
        // Kind k's lowest ids stand at the end: positions kShapes - 5 + k, - 10 + k, - 15 + k; none is a number a
        // kind has, so they are numbered as drawn.
        const int eKind = n % 5;
        QCOMPARE(plan.vPlaced.at(n).shape.eShapeType, eKind);
        // For n = 0 this is 20000 - 5 = 19995 and for n = 14 it is 20000 - 15 + 4 = 19989. The
        // plan goes through the kinds in rounds of five, the lowest ids in the first round.
        QCOMPARE(plan.vPlaced.at(n).shape.geometry.startPoint.x(), double(kShapes - 5 * (n / 5 + 1) + eKind));
        QCOMPARE(plan.vPlaced.at(n).nIndex, n / 5 + 1);
    }
}

// ---- Live photo ---------------------------------------------------------------------------------------------

void ViewUnitsTest::photoMoment_data()
{
    // Events in order: B a photo asked for, H a hand-off the worker accepted, A the worker's answer to one. The
    // outcome of each: Begin's and Answered's result (t or f), - for a hand-off.
    QTest::addColumn<QString>("sEvents");
    QTest::addColumn<QString>("sOutcomes");

    QTest::newRow("an idle worker measures the photo's plane") << "BHA" << "t-t";
    // Two hand-offs were open when the photo was asked for, so the first two answers show an older
    // plane and give false. The third answer belongs to the photo.
    QTest::newRow("answers to earlier hand-offs come first") << "HHBHAAA" << "--t-fft";
    // The answer after the request belongs to the hand-off before it and does not count. The photo
    // is complete only with the answer to the hand-off that follows.
    QTest::newRow("refused while the worker ran: handed again after its answer") << "HBAHA" << "-tf-t";
    // The second request returns false and starts nothing, so one answer settles both.
    QTest::newRow("a request while a photo waits is that photo") << "BBHA" << "tf-t";
    QTest::newRow("answers without a photo") << "HAHA" << "-f-f";
    // The first answer completes the photo. The second belongs to a later hand-off and finds no
    // photo waiting.
    QTest::newRow("hand-offs after the photo's own") << "BHHAA" << "t--tf";
    QTest::newRow("one photo after another") << "BHABHA" << "t-tt-t";
}

// Replays the letters on one object and writes down one character for each, so a wrong outcome
// shows at which event the order broke. HandedOff contributes a plain '-'.
void ViewUnitsTest::photoMoment()
{
    QFETCH(QString, sEvents);
    QFETCH(QString, sOutcomes);
    PhotoMoment moment;
    QString sActual;
    for (const QChar event : sEvents) {
        if (event == QLatin1Char('B')) {
            sActual += moment.Begin() ? QLatin1Char('t') : QLatin1Char('f');
        } else if (event == QLatin1Char('H')) {
            moment.HandedOff();
            sActual += QLatin1Char('-');
        } else {
            sActual += moment.Answered() ? QLatin1Char('t') : QLatin1Char('f');
        }
    }
    QCOMPARE(sActual, sOutcomes);
    // A photo gives one 't' when it begins and another when it is answered, so an odd number means
    // that one is still waiting. Each row above has an even number and must therefore end with
    // none under way.
    QCOMPARE(moment.IsUnderWay(), sOutcomes.count(QLatin1Char('t')) % 2 != 0);
}
