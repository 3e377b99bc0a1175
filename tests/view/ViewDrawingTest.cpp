/*
 * Sends mouse events to a QCameraGraphicsView and checks the signals it emits and the shapes, aid
 * lines and labels left in its scene. Each test builds its own ViewFixture, so no shape is carried
 * from one row or test to the next. Where drawing or editing is tested, a PaneDriver is attached
 * and given a mode before the mouse script runs. The outcome is read back as short text by
 * ShapeSummary, whose order follows stacking, so tests that expect several shapes sort it first.
 * Slots ending in _data supply the rows that Qt Test feeds to the slot of the same name.
 */
#include "ViewDrawingTest.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include "PaneDriver.h"
#include "QCameraGraphicsView.h"
#include "QWKGraphicsItem.h"
#include "ViewTestSupport.h"

using namespace ViewTest;
using PublicDefsData::WKItemShapeType;

namespace {

// qgraphicsitem_cast compares the type() value an item reports, so an item that reports another
// type is not counted, even if its class derives from QGraphicsLineItem. That keeps finished line
// shapes apart from the helper lines of a polygon being drawn.
int AidLineCount(QCameraGraphicsView* pView)
{
    int nCount = 0;
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        nCount += qgraphicsitem_cast<QGraphicsLineItem*>(pItem) ? 1 : 0;
    }
    return nCount;
}

// The text ends with ';' so that further steps can be appended directly: (100, 200) gives "pl
// 100,200; rl 100,200;". Each arg() call replaces both places of its marker.
QString PressRelease(QPoint pos)
{
    return QStringLiteral("pl %1,%2; rl %1,%2;").arg(pos.x()).arg(pos.y());
}

} // namespace

// Rows pair a position in viewport pixels with the scene point the signals must carry. Both ends
// of the range are allowed, so x lies in 0 to 288 and y in 0 to 384. In the zoomed rows the
// division comes before the clamping: 110 / 1.1 = 100 stays, while 500 / 1.1 is about 454 and is
// cut to 288 and 384.
void ViewDrawingTest::mousePointsClampedToScene_data()
{
    QTest::addColumn<bool>("bIsZoomed");
    QTest::addColumn<QPoint>("posWidget");
    QTest::addColumn<QPoint>("posScene");
    QTest::newRow("left of and below the scene") << false << QPoint(-5, 400) << QPoint(0, 384);
    QTest::newRow("right of and above the scene") << false << QPoint(300, -3) << QPoint(288, 0);
    QTest::newRow("inside") << false << QPoint(144, 192) << QPoint(144, 192);
    QTest::newRow("zoomed in") << true << QPoint(110, 110) << QPoint(100, 100);
    QTest::newRow("zoomed in, beyond the corner") << true << QPoint(500, 500) << QPoint(288, 384);
}

// The same position is used for a move without a button, a press, a move with the left button held
// and a release, and the position is compared in the move, press and release signals.
void ViewDrawingTest::mousePointsClampedToScene()
{
    QFETCH(bool, bIsZoomed);
    QFETCH(QPoint, posWidget);
    QFETCH(QPoint, posScene);
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    // SetZoom(0) enlarges by one step of 1.1. It has to come before the mouse events, because the
    // expected scene points of these rows assume the enlarged view.
    if (bIsZoomed) {
        pView->SetZoom(0);
    }
    QSignalSpy spyMove(pView, &QCameraGraphicsView::signal_mouseMovePoint);
    QSignalSpy spyPress(pView, &QCameraGraphicsView::signal_mousePressed);
    QSignalSpy spyRelease(pView, &QCameraGraphicsView::signal_mouseReleased_Left);
    Move(pView, posWidget);
    Press(pView, posWidget);
    Move(pView, posWidget);
    Release(pView, posWidget);
    // Both moves must be reported, the hovering one and the one made with the left button down.
    QCOMPARE(spyMove.count(), 2);
    QCOMPARE(spyMove.at(0).at(0).toPoint(), posScene);
    QCOMPARE(spyPress.at(0).at(0).toPoint(), posScene);
    QCOMPARE(spyRelease.at(0).at(0).toPoint(), posScene);
}

// A press is announced for the left button alone, so the right button is seen only through its
// release signal and the middle button not at all. The right button is released away from its
// press point to show that the signal carries the release position.
void ViewDrawingTest::signalsPerButton()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    QSignalSpy spyPress(pView, &QCameraGraphicsView::signal_mousePressed);
    QSignalSpy spyLeft(pView, &QCameraGraphicsView::signal_mouseReleased_Left);
    QSignalSpy spyRight(pView, &QCameraGraphicsView::signal_mouseReleased_Right);
    QSignalSpy spyDouble(pView, &QCameraGraphicsView::signal_mouseDoubleClick);
    Press(pView, {10, 10}, Qt::RightButton);
    Release(pView, {12, 14}, Qt::RightButton);
    Press(pView, {10, 10}, Qt::MiddleButton);
    Release(pView, {10, 10}, Qt::MiddleButton);
    // These counts are compared before the double click below, so left-button events belonging to
    // that double click cannot disturb them.
    QCOMPARE(spyPress.count(), 0);
    QCOMPARE(spyLeft.count(), 0);
    QCOMPARE(spyRight.count(), 1);
    QCOMPARE(spyRight.at(0).at(0).toPoint(), QPoint(12, 14));
    QTest::mouseDClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    QCOMPARE(spyDouble.count(), 1);
    QCOMPARE(spyDouble.at(0).at(0).toPoint(), QPoint(30, 40));
}

// Three shapes overlap at (100, 100): the rectangle spans 50 to 200, the point lies exactly there,
// and the circle's centre is about 28 away with a radius of 60. The point, as the smallest, must
// rise from its level 50 to 99 while the button is down, and the rectangle must keep its 20.
void ViewDrawingTest::smallestShapeLifted()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddRectItem(1, QRectF(50, 50, 150, 150), true);
    pView->AddPointItem(1, QPointF(100, 100), true);
    pView->AddEllipseItem(1, QPointF(120, 120), 60, true);
    pView->SetItemEditable(false);
    QWKGraphicsItem* pPoint = ShapeItem(pView, PublicDefsData::ShapePoint, 1);
    QWKGraphicsItem* pRect = ShapeItem(pView, PublicDefsData::ShapeRectangle, 1);
    qreal dZDuringPress = 0;
    qreal dRectZDuringPress = 0;
    // The levels are read inside the signal handler, which shows that the lift has already
    // happened when the press is announced. Reading them after Press returns would not prove that
    // order.
    connect(pView, &QCameraGraphicsView::signal_mousePressed, pView, [&] {
        dZDuringPress = pPoint->zValue();
        dRectZDuringPress = pRect->zValue();
    });
    QSignalSpy spyRelease(pView, &QCameraGraphicsView::signal_mouseReleased_Left);
    qreal dZAtRelease = 0;
    // Reads the level at the moment of the release signal. Listeners must still find the point
    // lifted at 99; the return to 50 is checked after Release has come back.
    connect(pView, &QCameraGraphicsView::signal_mouseReleased_Left, pView, [&] { dZAtRelease = pPoint->zValue(); });
    Press(pView, {100, 100});
    QCOMPARE(dZDuringPress, 99.0);
    QCOMPARE(dRectZDuringPress, 20.0);
    Release(pView, {100, 100});
    // Put back after the release signal.
    QCOMPARE(dZAtRelease, 99.0);
    QCOMPARE(pPoint->zValue(), 50.0);

    // The right button's release also puts a lifted shape back.
    Press(pView, {100, 100});
    // The left button is never released in this part, so the helper's record still holds it
    // afterwards. The next ViewFixture clears that record.
    Release(pView, {100, 100}, Qt::RightButton);
    QCOMPARE(pPoint->zValue(), 50.0);
}

// The counterpart of smallestShapeLifted: the point at (250, 250) lies outside the rectangle,
// which ends at 200, so the press at (100, 100) meets one shape. With nothing to choose between,
// the rectangle stays at 20 during and after the press.
void ViewDrawingTest::nothingLiftedOverOneShape()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddRectItem(1, QRectF(50, 50, 150, 150), true);
    pView->AddPointItem(1, QPointF(250, 250), true);
    pView->SetItemEditable(false);
    QWKGraphicsItem* pRect = ShapeItem(pView, PublicDefsData::ShapeRectangle, 1);
    qreal dZDuringPress = 0;
    connect(pView, &QCameraGraphicsView::signal_mousePressed, pView, [&] { dZDuringPress = pRect->zValue(); });
    Press(pView, {100, 100});
    QCOMPARE(dZDuringPress, 20.0);
    Release(pView, {100, 100});
    QCOMPARE(pRect->zValue(), 20.0);
}

// Each row gives a tool, a mouse script and the ShapeSummary expected afterwards; an empty list
// means that the drawing is dropped. Positions outside the scene are clamped before the shape is
// built, as the point at (-5, 400) ending up at 0,384 shows.
void ViewDrawingTest::drawShapes_data()
{
    QTest::addColumn<int>("eMode");
    QTest::addColumn<QString>("sScript");
    QTest::addColumn<QStringList>("vShapes");

    QTest::newRow("point") << int(PaneDriver::ModePoint) << "pl 20,30; rl 20,30" << QStringList{"P1 20,30"};
    QTest::newRow("point beyond the edge") << int(PaneDriver::ModePoint) << "pl -5,400; rl -5,400"
                                           << QStringList{"P1 0,384"};
    QTest::newRow("line") << int(PaneDriver::ModeLine) << "pl 10,10; m 30,30; m 50,60; rl 50,60"
                          << QStringList{"L1 10,10-50,60"};
    QTest::newRow("line dragged out of the view") << int(PaneDriver::ModeLine) << "pl 10,10; m 200,300; rl 350,500"
                                                  << QStringList{"L1 10,10-288,384"};
    // The line had a length during the move, but only the release point counts: a line that ends
    // where it began is dropped, just like a plain click.
    QTest::newRow("line released at its press point")
        << int(PaneDriver::ModeLine) << "pl 10,10; m 30,30; rl 10,10" << QStringList{};
    QTest::newRow("line clicked") << int(PaneDriver::ModeLine) << "pl 10,10; rl 10,10" << QStringList{};
    // Both corner pixels belong to the rectangle, so the size is the difference plus one: 150 -
    // 100 + 1 = 51 and 170 - 100 + 1 = 71. Drawn up and to the left, the release point becomes the
    // top left corner and the count is the same: 100 - 40 + 1 = 61.
    QTest::newRow("rectangle down right") << int(PaneDriver::ModeRect) << "pl 100,100; m 120,130; rl 150,170"
                                          << QStringList{"R1 100,100 51x71"};
    QTest::newRow("rectangle up left") << int(PaneDriver::ModeRect) << "pl 100,100; m 80,80; rl 40,30"
                                       << QStringList{"R1 40,30 61x71"};
    // A release on the same row or column as the press leaves no extent in one direction. The
    // shape is then dropped, although counting both corner pixels would give it a size of 1.
    QTest::newRow("rectangle level with the press")
        << int(PaneDriver::ModeRect) << "pl 100,100; m 150,120; rl 150,100" << QStringList{};
    QTest::newRow("rectangle straight above the press")
        << int(PaneDriver::ModeRect) << "pl 100,100; m 150,120; rl 100,20" << QStringList{};
    // The release is clamped to the corner, and the rectangle ends just inside it: 200 + 87 = 287
    // and 300 + 83 = 383, each one below the scene's 288 and 384.
    QTest::newRow("rectangle past the corner") << int(PaneDriver::ModeRect) << "pl 200,300; m 250,350; rl 400,500"
                                               << QStringList{"R1 200,300 87x83"};
    // The radius is the distance from the press to the release: 30 across and 40 down give 50.
    QTest::newRow("circle") << int(PaneDriver::ModeCircle) << "pl 100,100; m 110,110; rl 130,140"
                            << QStringList{"C1 100,100 r50"};
    // The release is 80 away from the centre, but the left edge is only 20 away, and the radius is
    // limited to that so the circle stays inside the scene. By the same limit a centre on the edge
    // leaves a radius of 0, and the next row expects no shape.
    QTest::newRow("circle near the left edge") << int(PaneDriver::ModeCircle) << "pl 20,100; m 60,100; rl 100,100"
                                               << QStringList{"C1 20,100 r20"};
    QTest::newRow("circle centred on the edge")
        << int(PaneDriver::ModeCircle) << "pl 0,100; m 30,100; rl 50,100" << QStringList{};
    QTest::newRow("circle released at its centre")
        << int(PaneDriver::ModeCircle) << "pl 100,100; m 120,100; rl 100,100" << QStringList{};
    // Each left click sets a vertex. The right click ends the polygon without adding one, so three
    // left clicks give n=3.
    QTest::newRow("polygon ended by a right click")
        << int(PaneDriver::ModePolygon)
        << "pl 10,10; rl 10,10; m 50,15; pl 100,10; rl 100,10; m 60,80; pl 60,100; rl 60,100; pr 60,100; rr 60,100"
        << QStringList{"PO1 n=3"};
    QTest::newRow("polygon of two vertices dropped")
        << int(PaneDriver::ModePolygon) << "pl 10,10; rl 10,10; m 50,15; pl 100,10; rl 100,10; pr 90,90; rr 90,90"
        << QStringList{};
    // Three vertices are enough in number, but all lie on y = 10, so the polygon encloses nothing
    // and is dropped.
    QTest::newRow("polygon without a whole pixel inside dropped")
        << int(PaneDriver::ModePolygon)
        << "pl 10,10; rl 10,10; pl 50,10; rl 50,10; pl 90,10; rl 90,10; pr 90,10; rr 90,10" << QStringList{};
    QString sTen;
    // Places the vertices evenly on a circle of radius 80 around the scene's centre (144, 192),
    // starting at (224, 192). A move follows each vertex, the tenth included, so the row also
    // shows that a move after the polygon is finished brings back no aid line.
    for (int i = 0; i < PaneDriver::kPolygonMaxVertices; ++i) {
        const double dAngle = i * 2 * M_PI / PaneDriver::kPolygonMaxVertices;
        sTen += PressRelease(QPoint(144 + qRound(80 * std::cos(dAngle)), 192 + qRound(80 * std::sin(dAngle))));
        sTen += QStringLiteral(" m %1,%1;").arg(150 + i);
    }
    QTest::newRow("polygon ended by its tenth vertex")
        << int(PaneDriver::ModePolygon) << sTen << QStringList{"PO1 n=10"};
    // The script built above ends with ';', so these steps can be appended as they are. They must
    // neither end the polygon a second time nor start another.
    QTest::newRow("right click after the tenth vertex adds nothing")
        << int(PaneDriver::ModePolygon) << sTen + "pr 10,10; rr 10,10" << QStringList{"PO1 n=10"};
    // The right button is pressed and released in the middle of a left drag. The line must go on
    // unharmed and end at the left release, 60,60.
    QTest::newRow("right click while drawing a line")
        << int(PaneDriver::ModeLine) << "pl 10,10; m 30,30; pr 30,30; rr 30,30; rl 60,60" << QStringList{"L1 10,10-60,60"};
}

// Runs one row on an empty scene. The mode travels through the data table as an int, hence the
// cast back to DrawMode.
void ViewDrawingTest::drawShapes()
{
    QFETCH(int, eMode);
    QFETCH(QString, sScript);
    QFETCH(QStringList, vShapes);
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    PaneDriver driver(pView);
    driver.SetDrawMode(static_cast<PaneDriver::DrawMode>(eMode));
    RunMouseScript(pView, sScript);
    QCOMPARE(ShapeSummary(pView), vShapes);
    // Nothing of the drawing is left behind, and a finished shape is ready for editing.
    QCOMPARE(AidLineCount(pView), 0);
    // A preview has a z value of 0, as onePreviewPerKind checks, so a shape above 0 is a finished
    // one and not a leftover of the drawing.
    for (int eKind = 0; eKind < QCameraGraphicsView::kShapeKindCount; ++eKind) {
        for (QWKGraphicsItem* pItem : ShapeItems(pView, eKind)) {
            QVERIFY(pItem->zValue() > 0);
            QVERIFY(pItem->IsEditable());
        }
    }
}

void ViewDrawingTest::onePreviewPerKind()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    PaneDriver driver(pView);
    driver.SetDrawMode(PaneDriver::ModeLine);
    QSignalSpy spyAdd(pView, &QCameraGraphicsView::signal_addItem);
    RunMouseScript(pView, "pl 10,10; m 20,20; m 30,40; m 50,60; m 70,80");
    const QList<QWKGraphicsItem*> vLines = ShapeItems(pView, PublicDefsData::ShapeLine);
    QCOMPARE(vLines.size(), 1);
    QCOMPARE(vLines.first()->zValue(), 0.0);
    QCOMPARE(vLines.first()->GetIndex(), 1);
    QCOMPARE(spyAdd.count(), 0);
    // A preview is no listed shape: results do not reach it.
    QSignalSpy spyValues(pView, &QCameraGraphicsView::signal_setTempValue);
    // Result looks the shape up in the scene, so this result refers to the preview itself and
    // carries its kind and number. It must still be ignored.
    ApplyResults(pView, {{2, {Result(pView, PublicDefsData::ShapeLine, 1, {10, 10}, {70, 80}, "2.0", "1.0", "1.5")}}});
    QCOMPARE(spyValues.count(), 0);
    RunMouseScript(pView, "rl 70,80");
    QCOMPARE(spyAdd.count(), 1);
    QCOMPARE(ShapeSummary(pView), QStringList{"L1 10,10-70,80"});
    QCOMPARE(ShapeItem(pView, PublicDefsData::ShapeLine, 1)->zValue(), 40.0);
}

// Three lines are the limit of a kind. A fourth one pushes out the oldest and the rest move down a
// number, and this must hold even when the fourth line then comes to nothing.
void ViewDrawingTest::fourthLineReleasedAtPressPoint()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    PaneDriver driver(pView);
    // Draws vertical lines at x = 20, 40 and 60, each from y = 10 to 50, so the x value tells
    // later which of them are left.
    for (int i = 1; i <= 3; ++i) {
        driver.SetDrawMode(PaneDriver::ModeLine);
        RunMouseScript(pView, QStringLiteral("pl %1,10; m %1,30; rl %1,50").arg(i * 20));
    }
    // The counter holds the number for the next shape, so it stands at 4 after three lines.
    QCOMPARE(driver.Counter(PublicDefsData::ShapeLine), 4);
    QSignalSpy spyRemove(pView, &QCameraGraphicsView::signal_removeItem);
    driver.SetDrawMode(PaneDriver::ModeLine);
    RunMouseScript(pView, "pl 100,200; m 120,220");
    // The first move of a fourth line already makes room.
    QCOMPARE(spyRemove.count(), 1);
    QCOMPARE(spyRemove.at(0).at(0).toInt(), 1);
    QCOMPARE(spyRemove.at(0).at(1).value<WKItemShapeType>(), PublicDefsData::ShapeLine);
    // The lines at x = 40 and 60 have become 1 and 2, which makes the preview number 3.
    QCOMPARE(ShapeItem(pView, PublicDefsData::ShapeLine, 3)->zValue(), 0.0);
    RunMouseScript(pView, "rl 100,200");
    // The dropped fourth line does not bring back the one at x = 20. Two lines remain, so the
    // counter has to fall back to 3.
    QCOMPARE(Sorted(ShapeSummary(pView)), QStringList({"L1 40,10-40,50", "L2 60,10-60,50"}));
    QCOMPARE(driver.Counter(PublicDefsData::ShapeLine), 3);
    // The next line drawn is number 3.
    driver.SetDrawMode(PaneDriver::ModeLine);
    RunMouseScript(pView, "pl 100,200; m 120,220; rl 130,230");
    // Still one removal in all: with two lines present there was room, and nothing more had to go.
    QCOMPARE(spyRemove.count(), 1);
    QCOMPARE(Sorted(ShapeSummary(pView)), QStringList({"L1 40,10-40,50", "L2 60,10-60,50", "L3 100,200-130,230"}));
}

// The number of aid lines equals the number of vertices set: 1, 2 and then 3. Moving the mouse
// further must not add any, so a line following the cursor has to be reused or replaced.
void ViewDrawingTest::polygonAids()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    PaneDriver driver(pView);
    driver.SetDrawMode(PaneDriver::ModePolygon);
    RunMouseScript(pView, "pl 10,10; rl 10,10; m 40,40");
    QCOMPARE(AidLineCount(pView), 1);
    RunMouseScript(pView, "pl 100,10; rl 100,10");
    QCOMPARE(AidLineCount(pView), 2);
    RunMouseScript(pView, "m 80,80; m 70,90");
    QCOMPARE(AidLineCount(pView), 2);
    // The count of 2 just above guarantees that this loop has lines to check; without it the loop
    // could pass with nothing compared.
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        if (auto* pLine = qgraphicsitem_cast<QGraphicsLineItem*>(pItem)) {
            QCOMPARE(pLine->pen().color(), QColor(Qt::green));
            QCOMPARE(pLine->pen().widthF(), 1.0);
        }
    }
    RunMouseScript(pView, "pl 60,100; rl 60,100; m 30,90");
    QCOMPARE(AidLineCount(pView), 3);
    // Dropping the polygon (the tool stopped with cancel) removes every aid.
    pView->ClearDrawingPolygon();
    QCOMPARE(AidLineCount(pView), 0);
    QVERIFY(ShapeSummary(pView).isEmpty());
}

// Nine vertices leave the polygon open, with nine aid lines and no signal. The tenth finishes it
// on its own, without a right click, and takes every aid line away.
void ViewDrawingTest::polygonTenthVertexAndCancel()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    PaneDriver driver(pView);
    driver.SetDrawMode(PaneDriver::ModePolygon);
    QSignalSpy spyAdd(pView, &QCameraGraphicsView::signal_addItem);
    QString sNine;
    for (int i = 0; i < PaneDriver::kPolygonMaxVertices - 1; ++i) {
        // Builds a zigzag so that the vertices do not fall on one line: (20, 20), (45, 60), (70,
        // 20) and so on up to x = 220, each followed by a move to y = 80.
        sNine += PressRelease(QPoint(20 + 25 * i, i % 2 ? 60 : 20)) + QStringLiteral(" m %1,80;").arg(30 + 25 * i);
    }
    RunMouseScript(pView, sNine);
    QCOMPARE(spyAdd.count(), 0);
    QCOMPARE(AidLineCount(pView), 9);
    RunMouseScript(pView, PressRelease(QPoint(100, 200)));
    QCOMPARE(spyAdd.count(), 1);
    QCOMPARE(spyAdd.at(0).at(1).value<WKItemShapeType>(), PublicDefsData::ShapePolygon);
    QCOMPARE(AidLineCount(pView), 0);
    QCOMPARE(ShapeSummary(pView), QStringList{"PO1 n=10"});
}

// A finished drag puts a new item in place of the old one. The test checks that the new item has
// the right geometry, level and editing state, and that it can be dragged again.
void ViewDrawingTest::dragReplacesShape()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    PaneDriver driver(pView);
    pView->AddLineItem(1, QPointF(50, 100), QPointF(150, 100), true);
    pView->AddRectItem(1, QRectF(50, 200, 100, 100), true);
    // With no drawing tool chosen, a press on a shape takes hold of it instead of starting a new
    // one.
    driver.SetDrawMode(PaneDriver::ModeNone);
    // Kept only to compare addresses. The drag retires this item, so the pointer must not be
    // dereferenced afterwards.
    QWKGraphicsItem* pOldLine = ShapeItem(pView, PublicDefsData::ShapeLine, 1);
    QSignalSpy spyByPhoto(pView, &QCameraGraphicsView::signal_setTempValueByPhoto);
    RunMouseScript(pView, "pl 100,100; m 110,115; m 120,130; rl 120,130");
    // Sent once for the whole drag, not for each move.
    QCOMPARE(spyByPhoto.count(), 1);
    QWKGraphicsItem* pNewLine = ShapeItem(pView, PublicDefsData::ShapeLine, 1);
    QVERIFY(pNewLine != pOldLine);
    // The shift of (20, 30) is part of the new line's own coordinates, 70,130 to 170,130, and not
    // of the item's position. Code that reads the geometry therefore need not add pos().
    QCOMPARE(pNewLine->pos(), QPointF(0, 0));
    QCOMPARE(pNewLine->zValue(), 40.0);
    QVERIFY(pNewLine->IsEditable());
    // Dragging the rectangle's bottom-right handle resizes it.
    RunMouseScript(pView, "pl 149,299; m 159,309; m 169,329; rl 169,329");
    QCOMPARE(Sorted(ShapeSummary(pView)), QStringList({"L1 70,130-170,130", "R1 50,200 120x130"}));
    QCOMPARE(spyByPhoto.count(), 2);
    // The replaced shapes still answer: a second drag of the line moves it again.
    RunMouseScript(pView, "pl 100,130; m 90,130; m 80,130; rl 80,130");
    QCOMPARE(Sorted(ShapeSummary(pView)), QStringList({"L1 50,130-150,130", "R1 50,200 120x130"}));
}

void ViewDrawingTest::storedOrderAfterPressesAndMoves_data()
{
    // A mouse script on the shapes of storedOrderAfterPressesAndMoves, and the kind of shape it moves (none: "").
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("moved");
    QTest::newRow("nothing done") << QString() << QString();
    // Each press lands on its shape where larger ones lie too, so it lifts that shape first; the circle is the
    // largest and is never lifted.
    const char* const pszKinds[] = {"point", "line", "rectangle", "circle", "polygon"};
    // These arrays share one index, the shape kind from 0 to 4. The letters are the "type" values
    // in the JSON, which the test uses to name the shapes that moved.
    const char* const pszTypes[] = {"P", "L", "R", "C", "PO"};
    // The circle is pressed at x = 260, outside the rectangle, whose right edge is at 240, and at
    // 245 after its own move. That keeps this press on the circle in the combined script too.
    const char* const pszOn[] = {"60,60", "160,60", "220,250", "260,192", "90,280"};
    const char* const pszAside[] = {"70,70", "170,70", "225,258", "255,200", "95,285"};
    QString sAll;
    for (int eKind = 0; eKind < 5; ++eKind) {
        const QString sPress = QStringLiteral("pl %1; rl %1").arg(pszOn[eKind]);
        const QString sMove = QStringLiteral("pl %1; m %2; rl %2").arg(pszOn[eKind], pszAside[eKind]);
        QTest::newRow(qPrintable(QStringLiteral("%1 pressed").arg(pszKinds[eKind]))) << sPress << QString();
        QTest::newRow(qPrintable(QStringLiteral("%1 moved").arg(pszKinds[eKind]))) << sMove << pszTypes[eKind];
        // After each move the shape is pressed again at its new place, so the combined script
        // starts "pl 60,60; m 70,70; rl 70,70; pl 70,70; rl 70,70" and goes on with the line.
        sAll += (sAll.isEmpty() ? "" : "; ") + sMove + QStringLiteral("; pl %1; rl %1").arg(pszAside[eKind]);
    }
    QTest::newRow("each moved and pressed") << sAll << "P L R C PO";
}

// Shapes are stored in the order they were entered, whatever was pressed or moved since (a moved shape keeps its
// place), and after any press or move each kind is back at its own stacking level.
void ViewDrawingTest::storedOrderAfterPressesAndMoves()
{
    QFETCH(QString, script);
    QFETCH(QString, moved);
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    PaneDriver driver(pView);
    // The shapes are entered in an order that matches neither their kind numbers nor their
    // stacking levels, so a list sorted by either would be noticed.
    pView->AddEllipseItem(1, QPointF(144, 192), 130, true);
    pView->AddRectItem(1, QRectF(40, 40, 200, 300), true);
    pView->AddPolygonItem(1, QPolygonF({{40, 250}, {140, 250}, {90, 330}}), true);
    pView->AddLineItem(1, QPointF(120, 60), QPointF(200, 60), true);
    pView->AddPointItem(1, QPointF(60, 60), true);
    driver.SetDrawMode(PaneDriver::ModeNone);
    const QJsonArray before = pView->GetItemJson();
    if (!script.isEmpty())
        RunMouseScript(pView, script);
    const QJsonArray after = pView->GetItemJson();

    QStringList types;
    QStringList vMoved;
    for (const QJsonValue& value : after) {
        types << value.toObject().value("type").toString();
        // Whole JSON objects are compared, so a shape counts as moved as soon as one of its
        // coordinates differs from the first reading.
        if (!before.contains(value))
            vMoved << types.last();
    }
    QCOMPARE(types, QStringList({"C", "R", "PO", "L", "P"}));
    // Both sides are sorted because the row names the kinds in script order, while the result
    // follows the stored order.
    QCOMPARE(Sorted(vMoved), Sorted(moved.split(' ', Qt::SkipEmptyParts)));
    const qreal kZ[] = {50, 40, 20, 30, 10};
    for (int eKind = 0; eKind < 5; ++eKind)
        QCOMPARE(ShapeItem(pView, eKind, 1)->zValue(), kZ[eKind]);
}

// Labels and markers belong to the old position of a shape, so they must be hidden while it is
// dragged and gone once it has been replaced.
void ViewDrawingTest::dragHidesResults()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    PaneDriver driver(pView);
    pView->AddRectItem(1, QRectF(50, 50, 100, 100), true);
    ApplyResults(pView,
        {{3, {Result(pView, PublicDefsData::ShapeRectangle, 1, {60, 60}, {140, 140}, "9.0", "1.0", "5.0")}}});
    QCOMPARE(TextItems(pView).size(), 2);
    bool bIsHiddenWhileMoving = false;
    // The flag starts as false, so the test also fails if no move is signalled. Each move sets it
    // anew and clears it if a label is visible, so the last move decides.
    connect(pView, &QCameraGraphicsView::signal_mouseMovePoint, pView, [&] {
        bIsHiddenWhileMoving = true;
        for (QGraphicsTextItem* pLabel : TextItems(pView)) {
            bIsHiddenWhileMoving = bIsHiddenWhileMoving && !pLabel->isVisible();
        }
    });
    RunMouseScript(pView, "pl 100,100; m 110,110; m 120,120");
    QVERIFY(bIsHiddenWhileMoving);
    for (QWKGraphicsItem* pMarker : Markers(pView)) {
        QVERIFY(!pMarker->isVisible());
    }
    RunMouseScript(pView, "rl 120,120");
    // The replaced shape has no results until the next calculation.
    QVERIFY(TextItems(pView).isEmpty());
    QVERIFY(Markers(pView).isEmpty());
    QCOMPARE(ShapeSummary(pView), QStringList{"R1 70,70 100x100"});
}

// The read-out is a single text: a second call replaces the first. In the open it stands 10 to the
// right of the cursor; near the bottom right corner it moves 40 left and 20 up, from (280, 380) to
// (240, 360), to stay inside the scene.
void ViewDrawingTest::cursorReadOut()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->SetCursorTemp(QPointF(5, 5), "30.1");
    pView->SetCursorTemp(QPointF(100, 100), "30.2");
    QList<QGraphicsTextItem*> vTexts = TextItems(pView);
    QCOMPARE(vTexts.size(), 1);
    QCOMPARE(vTexts.first()->toPlainText(), QStringLiteral("30.2"));
    QCOMPARE(vTexts.first()->pos(), QPointF(110, 100));
    QCOMPARE(vTexts.first()->defaultTextColor(), QColor(0, 0xFF, 0));
    pView->SetCursorTemp(QPointF(280, 380), "30.3");
    QCOMPARE(TextItems(pView).first()->pos(), QPointF(240, 360));
    pView->ClearCursorTemp();
    QVERIFY(TextItems(pView).isEmpty());
    // Clearing again when no text is shown must do no harm.
    pView->ClearCursorTemp();
}
