// The measurement shape items: their clamping and label arithmetic, JSON, hit areas, the signals of scripted
// drags through a scene, and what they paint.
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QtTest>

#include <memory>
#include <vector>

#include "QWKGraphicsEllipseItem.h"
#include "QWKGraphicsLineItem.h"
#include "QWKGraphicsPointItem.h"
#include "QWKGraphicsPolygonItem.h"
#include "QWKGraphicsRectItem.h"
#include "QWKGraphicsTriangleItem.h"
#include "WKItemGeometry.h"

using namespace WKItemGeometry;

namespace {

// Right and bottom edges lie at 288 and 384, the last whole pixels at 287 and 383. Expected values
// throughout the tables are worked out from these numbers, so another size means recalculating the
// rows.
const QSizeF kPortrait(288, 384);
// A second size, wider than high, proves that the limits follow the size passed in and that width
// and height are not swapped.
const QSizeF kLandscape(256, 192);

// construction() compares these values directly with GetShapeType() and construction_data() loops
// from Point to Polygon, so they must stay consecutive and equal to the items' own type numbers.
enum Kind { Point = 0, Line = 1, Rect = 2, Circle = 3, Polygon = 4 };

// Lets a table row give vertices as nested braces; the explicit QVector picks the QPolygonF
// constructor that takes a list of points.
QPolygonF Pts(std::initializer_list<QPointF> list)
{
    return QPolygonF(QVector<QPointF>(list));
}

// Numbers go through the default formatting of arg(), so whole values print without decimals, as
// in "(120,130)". The expected logs of the drag tests depend on exactly this form.
QString Pt(QPointF pos)
{
    return QString("(%1,%2)").arg(pos.x()).arg(pos.y());
}

// Position followed by size, not two corners: a rectangle from (60,70) to (160,150) reads "(60,70
// 100x80)". A QRect converts implicitly, which the bounds test uses for its messages.
QString Rc(const QRectF& rect)
{
    return QString("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString Poly(const QPolygonF& vPoint)
{
    QStringList list;
    for (const QPointF& pos : vPoint) {
        list << Pt(pos);
    }
    return "[" + list.join(' ') + "]";
}

// A shape of a kind from a generic geometry: point vPoint[0]; line vPoint[0..1]; rectangle from vPoint[0] to
// vPoint[1]; circle centre vPoint[0] and nRadius; polygon all of vPoint.
QWKGraphicsItem* MakeItem(int nKind, const QPolygonF& vPoint, int nRadius)
{
    // value() yields a default point (0,0) when the list is too short, so a polygon row with no
    // vertices, or a circle with one point, needs no special care here. The caller receives a new
    // item that no scene owns yet.
    switch (nKind) {
    case Point: {
        auto* pItem = new QWKGraphicsPointItem;
        pItem->SetItemInfo(vPoint.value(0));
        return pItem;
    }
    case Line: {
        auto* pItem = new QWKGraphicsLineItem;
        pItem->SetItemInfo(vPoint.value(0), vPoint.value(1));
        return pItem;
    }
    case Rect: {
        auto* pItem = new QWKGraphicsRectItem;
        // The two points are taken as top left and bottom right without sorting. Crossed corners
        // therefore reach the item as a negative width or height, which the "crossed rectangle"
        // row needs.
        pItem->SetItemInfo(QRectF(vPoint.value(0), vPoint.value(1)));
        return pItem;
    }
    case Circle: {
        auto* pItem = new QWKGraphicsEllipseItem;
        pItem->SetItemInfo(vPoint.value(0), nRadius);
        return pItem;
    }
    // Any number that is not one of the four kinds above makes a polygon, not only Polygon itself.
    default: {
        auto* pItem = new QWKGraphicsPolygonItem;
        pItem->SetItemInfo(vPoint);
        return pItem;
    }
    }
}

// A scene of the view's kind with a stand-in for the view: it logs the items' signals and, as the view does,
// takes an item out of the scene when it reports a reset (deleting it only later).
class ViewStandIn
{
public:
    explicit ViewStandIn(QSizeF size)
    {
        // A scene rect set explicitly does not grow with the items, so it stays the size of the
        // image even when a drag carries a shape outside. Render() takes both its image size and
        // its source area from it.
        m_scene.setSceneRect(QRectF(QPointF(0, 0), size));
        // Without an index there is no search tree to keep in step while items move or leave the
        // scene in the middle of an event. Lookups go through all items instead, which costs
        // little with so few.
        m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    }

    // Gives each added item one owner at the end. Items still in the scene are released here and
    // deleted by the scene's destructor; the ones taken out stay in m_vItem, which is destroyed
    // right after this body and before m_scene, because it is declared later.
    ~ViewStandIn()
    {
        for (auto& pItem : m_vItem) {
            if (pItem->scene() != nullptr) {
                (void)pItem.release();
            }
        }
    }

    QWKGraphicsItem* Add(int nKind, const QPolygonF& vPoint, int nRadius = 0, int nIndex = 1)
    {
        QWKGraphicsItem* pItem = MakeItem(nKind, vPoint, nRadius);
        pItem->SetIndex(nIndex);
        Connect(pItem);
        m_scene.addItem(pItem);
        m_vItem.emplace_back(pItem);
        return pItem;
    }

    // Builds the scene event that a view would make from a mouse event and sends it straight to
    // the scene, so no window or real cursor is needed. The scene then finds the item and passes
    // it the press, moves and release.
    void Mouse(QEvent::Type eType, QPointF pos, Qt::MouseButton eButton, Qt::MouseButtons eButtons)
    {
        if (eType == QEvent::GraphicsSceneMousePress) {
            // Stored before the event is built so that the press itself already carries its own
            // button-down position. The entry stays after the release and is overwritten by the
            // next press of the same button.
            m_mapDown[eButton] = pos;
        }
        QGraphicsSceneMouseEvent event(eType);
        event.setScenePos(pos);
        // Items that measure a drag step by step use the difference between this and the current
        // position, so it must be the position of the previous event, whatever its type.
        event.setLastScenePos(m_posLast);
        event.setScreenPos(pos.toPoint());
        event.setButton(eButton);
        event.setButtons(eButtons);
        // The event carries one start position per button, and moves need them as much as the
        // press does: they are sent with no button of their own.
        for (auto it = m_mapDown.cbegin(); it != m_mapDown.cend(); ++it) {
            event.setButtonDownScenePos(it.key(), it.value());
        }
        // Events start out accepted; clearing the flag, as QGraphicsView does, leaves it to the
        // scene and the items to say whether they took the event.
        event.setAccepted(false);
        QCoreApplication::sendEvent(&m_scene, &event);
        // Updated only after delivery; done earlier, each event would report a step of zero
        // length.
        m_posLast = pos;
    }

    // Press, moves and release of one button; eExtra is held in addition during the moves.
    void Drag(QPointF posPress, const QVector<QPointF>& vMove, Qt::MouseButton eButton = Qt::LeftButton,
              Qt::MouseButtons eExtra = Qt::NoButton)
    {
        // On the press the button is both the cause and already held. During moves there is no
        // causing button, only held ones, and on the release the causing button is no longer among
        // the held ones. Handlers that test button() or buttons() see the same combinations as
        // with a real mouse.
        Mouse(QEvent::GraphicsSceneMousePress, posPress, eButton, eButton);
        for (const QPointF& pos : vMove) {
            Mouse(QEvent::GraphicsSceneMouseMove, pos, Qt::NoButton, eButton | eExtra);
        }
        // The release happens where the last move ended, so it adds no step of its own. With no
        // moves at all it falls on the press position, which makes a plain click.
        Mouse(QEvent::GraphicsSceneMouseRelease, vMove.isEmpty() ? posPress : vMove.last(), eButton, Qt::NoButton);
    }

    // With no button held and no item grabbing the mouse, the scene turns a move into hover enter
    // and leave events. Hovering over an empty spot is therefore how a test ends an earlier hover.
    void Hover(QPointF pos) { Mouse(QEvent::GraphicsSceneMouseMove, pos, Qt::NoButton, Qt::NoButton); }

    // Draws the scene at one image pixel per scene unit, so tests can use scene coordinates as
    // pixel coordinates. The black fill is needed because a new QImage holds undefined content,
    // and it gives the colour tests a dark background.
    QImage Render()
    {
        QImage image(m_scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        m_scene.render(&painter, QRectF(image.rect()), m_scene.sceneRect());
        return image;
    }

    // Public because some tests add markers to it or render it with a painter of their own.
    QGraphicsScene m_scene;
    // One line per signal, in the order of emission. Tests compare the whole list, so an extra,
    // missing or swapped signal fails as well as a wrong value.
    QStringList m_log;

private:
    // removeItem() hands ownership back to the caller; here the entry in m_vItem holds it. Once
    // the item is out, the remaining events of a drag no longer reach it, which the row with the
    // circle limited during its drag relies on.
    void Removed(QGraphicsItem* pItem)
    {
        // The emitting item is inside its own handler: take it out of the scene now, delete it at the end.
        m_scene.removeItem(pItem);
    }

    // Each kind has its own signals object with its own signal names and arguments, so the
    // concrete type must be found before connecting. A kind missing from this chain would run
    // silently and leave the log empty.
    void Connect(QWKGraphicsItem* pItem)
    {
        // Shared by all five kinds, since their moving signals carry the same two arguments. The
        // kind is not written to the log; only the reset line tells it.
        auto moving = [this](bool bIsMoving, int nIndex) {
            m_log << QString("moving %1 %2").arg(bIsMoving ? "true" : "false").arg(nIndex);
        };
        if (auto* pPoint = dynamic_cast<QWKGraphicsPointItem*>(pItem)) {
            QObject::connect(pPoint->GetSignalsCtrl(), &QWKPointItemSignalsCtrl::signal_movingFlagByPointItem,
                             moving);
            QObject::connect(pPoint->GetSignalsCtrl(), &QWKPointItemSignalsCtrl::signal_resetPointItem,
                             [this, pItem](QPointF pos, int nIndex) {
                                 // The letters after "reset" match the "type" values in the JSON
                                 // rows: P, L, R, C and PO. A point dropped at (120,130) with
                                 // index 1 gives "reset P (120,130) 1".
                                 m_log << QString("reset P %1 %2").arg(Pt(pos)).arg(nIndex);
                                 Removed(pItem);
                             });
        } else if (auto* pLine = dynamic_cast<QWKGraphicsLineItem*>(pItem)) {
            QObject::connect(pLine->GetSignalsCtrl(), &QWKLineItemSignalsCtrl::signal_movingFlagByLineItem,
                             moving);
            QObject::connect(pLine->GetSignalsCtrl(), &QWKLineItemSignalsCtrl::signal_resetLineItem,
                             [this, pItem](QPointF start, QPointF end, int nIndex) {
                                 m_log << QString("reset L %1 %2 %3").arg(Pt(start), Pt(end)).arg(nIndex);
                                 Removed(pItem);
                             });
        } else if (auto* pRect = dynamic_cast<QWKGraphicsRectItem*>(pItem)) {
            QObject::connect(pRect->GetSignalsCtrl(), &QWKRectItemSignalsCtrl::signal_movingFlagByRectItem,
                             moving);
            QObject::connect(pRect->GetSignalsCtrl(), &QWKRectItemSignalsCtrl::signal_resetRectItem,
                             [this, pItem](QRectF rect, int nIndex) {
                                 m_log << QString("reset R %1 %2").arg(Rc(rect)).arg(nIndex);
                                 Removed(pItem);
                             });
        } else if (auto* pCircle = dynamic_cast<QWKGraphicsEllipseItem*>(pItem)) {
            QObject::connect(pCircle->GetSignalsCtrl(), &QWKEllipseItemSignalsCtrl::signal_movingFlagByEllipseItem,
                             moving);
            QObject::connect(pCircle->GetSignalsCtrl(), &QWKEllipseItemSignalsCtrl::signal_resetEllipseItem,
                             [this, pItem](QPointF centre, int nRadius, int nIndex) {
                                 // The radius is marked with an r so that it cannot be confused
                                 // with the index behind it, as in "reset C (20,100) r20 1".
                                 m_log << QString("reset C %1 r%2 %3").arg(Pt(centre)).arg(nRadius).arg(nIndex);
                                 Removed(pItem);
                             });
        } else if (auto* pPolygon = dynamic_cast<QWKGraphicsPolygonItem*>(pItem)) {
            QObject::connect(pPolygon->GetSignalsCtrl(), &QWKPolygonItemSignalsCtrl::signal_movingFlagByPolygonItem,
                             moving);
            QObject::connect(pPolygon->GetSignalsCtrl(), &QWKPolygonItemSignalsCtrl::signal_resetPolygonItem,
                             [this, pItem](QPolygonF vPoint, int nIndex) {
                                 m_log << QString("reset PO %1 %2").arg(Poly(vPoint)).arg(nIndex);
                                 Removed(pItem);
                             });
        }
    }

    // Starts at (0,0), so the first event of a test reports a step from the scene's corner; in
    // Drag() this is the press, and the moves measure from there.
    QPointF m_posLast;
    // Where each button was last pressed, in scene coordinates.
    QMap<Qt::MouseButton, QPointF> m_mapDown;
    // Every item added; those taken out of the scene are deleted with the stand-in, the others by the scene.
    std::vector<std::unique_ptr<QGraphicsItem>> m_vItem;
};

// The margins accept slightly blended greens but reject the black background and white text, since
// white has full red and blue.
bool IsGreen(QRgb rgb)
{
    return qRed(rgb) < 60 && qGreen(rgb) > 200 && qBlue(rgb) < 60;
}

// Label text is blended with the black background at its edges, so a medium grey of more than 150
// in all three channels counts as text. Pure green and pure red fail on their dark channels.
bool IsWhitish(QRgb rgb)
{
    return qRed(rgb) > 150 && qGreen(rgb) > 150 && qBlue(rgb) > 150;
}

int CountPixels(const QImage& image, const QRect& rect, bool (*pTest)(QRgb))
{
    int nCount = 0;
    // Cutting the area to the image keeps pixel() within valid coordinates. An area wholly outside
    // gives an empty rectangle, so neither loop runs and the count is 0.
    const QRect rectInside = rect.intersected(image.rect());
    // bottom() and right() of a QRect are the last rows and columns inside it, hence <=.
    // QRect(100, 17, 25, 12) covers x 100 to 124 and y 17 to 28.
    for (int y = rectInside.top(); y <= rectInside.bottom(); ++y) {
        for (int x = rectInside.left(); x <= rectInside.right(); ++x) {
            nCount += pTest(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return nCount;
}

} // namespace

// QtTest pairs each slot with the one of the same name plus "_data", runs that first and then
// calls the test once per row. Names must match exactly, and so must the column names and types
// used by QFETCH. Tests with no such partner run once.
class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void pixelClamps_data();
    void pixelClamps();
    void lineClamp_data();
    void lineClamp();
    void rectClamp_data();
    void rectClamp();
    void circleCentreClamp_data();
    void circleCentreClamp();
    void resizedRadius_data();
    void resizedRadius();
    void radiusLimit_data();
    void radiusLimit();
    void polygonClamp_data();
    void polygonClamp();
    void labelPlacement_data();
    void labelPlacement();

    void construction_data();
    void construction();
    void toJson_data();
    void toJson();
    void boundsAndHitAreas_data();
    void boundsAndHitAreas();
    void paintingStaysWithinBounds_data();
    void paintingStaysWithinBounds();
    void markerBounds_data();
    void markerBounds();

    void scriptedDrag_data();
    void scriptedDrag();
    void dragIsIgnored_data();
    void dragIsIgnored();

    void handlesShowWhenSelectedOrHovered_data();
    void handlesShowWhenSelectedOrHovered();
    void labelHiddenWhileMoving();
    void labelNearTopEdge();
    void markersPaint();
    void renderAllKinds();
};

// ---- Arithmetic ------------------------------------------------------------------------------------------------

void TestItems::pixelClamps_data()
{
    // Selects which of three clamps a row exercises, because they differ just at the right and
    // bottom edges and in how many bounds they apply.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QSizeF>("scene");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QPointF>("expected");

    // A point's final position and a rectangle's dragged corner: onto the last pixel.
    QTest::newRow("pixels left") << "pixels" << kPortrait << QPointF(-1, 5) << QPointF(0, 5);
    // A value equal to the width is already outside: 288 becomes 288 - 1 = 287.
    QTest::newRow("pixels right edge") << "pixels" << kPortrait << QPointF(288, 5) << QPointF(287, 5);
    QTest::newRow("pixels just inside right") << "pixels" << kPortrait << QPointF(287, 5) << QPointF(287, 5);
    // Only values from 288 upwards are pulled back, so 287.5 stays as it is. A plain minimum with
    // 287 would fail here.
    QTest::newRow("pixels fraction past last") << "pixels" << kPortrait << QPointF(287.5, 5) << QPointF(287.5, 5);
    QTest::newRow("pixels top") << "pixels" << kPortrait << QPointF(5, -0.5) << QPointF(5, 0);
    QTest::newRow("pixels bottom edge") << "pixels" << kPortrait << QPointF(5, 384) << QPointF(5, 383);
    // Both axes are clamped in one call: 300 goes to 256 - 1 = 255 and 400 to 192 - 1 = 191.
    QTest::newRow("pixels corner") << "pixels" << kLandscape << QPointF(300, 400) << QPointF(255, 191);
    QTest::newRow("pixels both low") << "pixels" << kLandscape << QPointF(-3, -3) << QPointF(0, 0);
    // One step of a moved point: only the first crossed bound.
    QTest::newRow("first bound x low wins") << "first" << kPortrait << QPointF(-1, 400) << QPointF(0, 400);
    // x is corrected to 287 and y is left at -5, although it is outside too; x is looked at before
    // y.
    QTest::newRow("first bound x high wins") << "first" << kPortrait << QPointF(300, -5) << QPointF(287, -5);
    QTest::newRow("first bound y low") << "first" << kPortrait << QPointF(5, -5) << QPointF(5, 0);
    QTest::newRow("first bound y high") << "first" << kPortrait << QPointF(5, 384) << QPointF(5, 383);
    QTest::newRow("first bound inside") << "first" << kPortrait << QPointF(10, 10) << QPointF(10, 10);
    // Line ends and polygon vertices may lie on the right and bottom edges themselves.
    QTest::newRow("edges right") << "edges" << kPortrait << QPointF(300, 5) << QPointF(288, 5);
    // Here 288 itself is allowed, unlike in the "pixels" rows, where the same x becomes 287.
    QTest::newRow("edges on right edge") << "edges" << kPortrait << QPointF(288, 5) << QPointF(288, 5);
    QTest::newRow("edges left bottom") << "edges" << kPortrait << QPointF(-1, 400) << QPointF(0, 384);
    QTest::newRow("edges landscape") << "edges" << kLandscape << QPointF(257, -2) << QPointF(256, 0);
}

void TestItems::pixelClamps()
{
    QFETCH(QString, rule);
    QFETCH(QSizeF, scene);
    QFETCH(QPointF, pos);
    QFETCH(QPointF, expected);
    // Any text other than "pixels" and "first" ends in ClampToEdges, so a mistyped rule is tested
    // against the wrong function and not reported as unknown.
    const QPointF result = rule == "pixels" ? ClampToPixels(pos, scene)
                           : rule == "first" ? ClampFirstBound(pos, scene)
                                             : ClampToEdges(pos, scene);
    QCOMPARE(result, expected);
}

void TestItems::lineClamp_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QLineF>("expected");

    // The line is shifted as a whole: its left end moves from -20 to 0 and the other end from 20
    // to 40, so length and slope survive.
    QTest::newRow("left end out") << QLineF(-20, 100, 20, 130) << QLineF(0, 100, 40, 130);
    // The same line with its ends exchanged; the direction from start to end must be preserved.
    QTest::newRow("left end is the end point") << QLineF(20, 130, -20, 100) << QLineF(40, 130, 0, 100);
    // The horizontal extent is 20 + 10.5 = 30.5 and is cut to 30, so the result runs from 0 to 30
    // and the line loses half a unit.
    QTest::newRow("extent truncated") << QLineF(-10.5, 50, 20, 50) << QLineF(0, 50, 30, 50);
    // The extent of 50 is measured back from the edge itself: 288 - 50 = 238.
    QTest::newRow("right end out") << QLineF(250, 10, 300, 20) << QLineF(238, 10, 288, 20);
    QTest::newRow("top end out") << QLineF(10, -5, 20, 30) << QLineF(10, 0, 20, 35);
    QTest::newRow("bottom end out") << QLineF(10, 380, 20, 390) << QLineF(10, 374, 20, 384);
    QTest::newRow("on the edges stays") << QLineF(0, 0, 288, 384) << QLineF(0, 0, 288, 384);
    QTest::newRow("both axes") << QLineF(-5, -5, 10, 10) << QLineF(0, 0, 15, 15);
    QTest::newRow("vertical line") << QLineF(-3, 10, -3, 50) << QLineF(0, 10, 0, 50);
}

void TestItems::lineClamp()
{
    QFETCH(QLineF, line);
    QFETCH(QLineF, expected);
    QCOMPARE(ClampLine(line, kPortrait), expected);
}

void TestItems::rectClamp_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("expected");

    QTest::newRow("left out") << QRectF(-5, 10, 20, 20) << QRectF(0, 10, 20, 20);
    // A rectangle must end one short of the edge. 270 + 18 = 288 touches it, so x becomes 288 - 1
    // - 18 = 269, whereas a line may lie on the edge.
    QTest::newRow("touches right edge") << QRectF(270, 10, 18, 20) << QRectF(269, 10, 18, 20);
    QTest::newRow("one short of right edge") << QRectF(269, 10, 18, 20) << QRectF(269, 10, 18, 20);
    QTest::newRow("top out") << QRectF(10, -3, 5, 5) << QRectF(10, 0, 5, 5);
    QTest::newRow("touches bottom edge") << QRectF(10, 370, 5, 14) << QRectF(10, 369, 5, 14);
    // Each axis is corrected by itself: x = 288 - 1 - 20 = 267 and y = 384 - 1 - 20 = 363.
    QTest::newRow("right and bottom") << QRectF(280, 380, 20, 20) << QRectF(267, 363, 20, 20);
    QTest::newRow("inside") << QRectF(10, 10, 20, 20) << QRectF(10, 10, 20, 20);
    // The size of -20 by -20 from (30,30) describes the area from (10,10) to (30,30), and the
    // result states it with positive sizes.
    QTest::newRow("crossed corners normalised") << QRectF(30, 30, -20, -20) << QRectF(10, 10, 20, 20);
}

void TestItems::rectClamp()
{
    QFETCH(QRectF, rect);
    QFETCH(QRectF, expected);
    QCOMPARE(ClampRect(rect, kPortrait), expected);
}

void TestItems::circleCentreClamp_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QPointF>("expected");

    // With the radius of 20 used for all rows, the centre may lie between 20 and 288 - 1 - 20 =
    // 267 in x, and between 20 and 384 - 1 - 20 = 363 in y.
    QTest::newRow("left") << QPointF(10, 100) << QPointF(20, 100);
    QTest::newRow("right") << QPointF(270, 100) << QPointF(267, 100);
    QTest::newRow("touches right edge") << QPointF(268, 100) << QPointF(267, 100);
    QTest::newRow("top") << QPointF(100, 10) << QPointF(100, 20);
    QTest::newRow("bottom") << QPointF(100, 370) << QPointF(100, 363);
    // Touching the left and top edges is allowed, while touching the right edge in the row above
    // it moves the centre by one: 268 + 20 = 288 is too far.
    QTest::newRow("touches left and top edges stays") << QPointF(20, 20) << QPointF(20, 20);
    QTest::newRow("corner") << QPointF(-5, 400) << QPointF(20, 363);
}

void TestItems::circleCentreClamp()
{
    QFETCH(QPointF, centre);
    QFETCH(QPointF, expected);
    QCOMPARE(ClampCircleCentre(centre, 20, kPortrait), expected);
}

void TestItems::resizedRadius_data()
{
    // Handle numbers are 1 left, 2 right, 3 top and 4 bottom. A handle reacts to its own axis
    // only, and moving it away from the centre enlarges the circle.
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("d");
    QTest::addColumn<int>("expected");

    // 20 - 69 = -49 would turn the circle inside out, so the radius stops at 1.
    QTest::newRow("right past the centre") << 2 << QPointF(-69, 0) << 1;
    // 20 + 5.7 = 25.7 is cut to 25; the 3 units in y have no effect on the right handle.
    QTest::newRow("right out, truncated") << 2 << QPointF(5.7, 3) << 25;
    QTest::newRow("left out") << 1 << QPointF(-5, 0) << 25;
    QTest::newRow("left in") << 1 << QPointF(5, 0) << 15;
    QTest::newRow("top out") << 3 << QPointF(0, -3) << 23;
    QTest::newRow("bottom to zero") << 4 << QPointF(0, -20) << 1;
    // 20 - 19.5 leaves 0.5, which truncates to 0 and is then raised to the minimum of 1.
    QTest::newRow("bottom to a fraction") << 4 << QPointF(0, -19.5) << 1;
}

void TestItems::resizedRadius()
{
    QFETCH(int, handle);
    QFETCH(QPointF, d);
    QFETCH(int, expected);
    QCOMPARE(ResizedRadius(20, handle, d), expected);
}

void TestItems::radiusLimit_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QPointF>("expectedCentre");
    QTest::addColumn<int>("expectedRadius");
    // Tells whether the limit had to step in. The first row is the one case where the requested
    // circle is returned untouched.
    QTest::addColumn<bool>("changed");

    QTest::newRow("inside") << QPointF(100, 100) << 20 << QPointF(100, 100) << 20 << false;
    // The centre stays and the radius gives way: from x = 30 only 30 units are free to the left,
    // so 35 becomes 30.
    QTest::newRow("crosses left") << QPointF(30, 100) << 35 << QPointF(30, 100) << 30 << true;
    // On the right one unit is kept free, as for a moved circle: 288 - 1 - 270 = 17.
    QTest::newRow("crosses right") << QPointF(270, 100) << 30 << QPointF(270, 100) << 17 << true;
    QTest::newRow("crosses top") << QPointF(100, 10) << 20 << QPointF(100, 10) << 10 << true;
    QTest::newRow("crosses bottom") << QPointF(100, 380) << 10 << QPointF(100, 380) << 3 << true;
    // The radius shrunk for x still crosses the top edge: the centre moves down.
    QTest::newRow("x shrink moves y") << QPointF(10, 5) << 20 << QPointF(10, 10) << 10 << true;
    // The y test with the radius asked for gives the larger radius; the centre moves right to fit it.
    QTest::newRow("y radius moves x") << QPointF(10, 30) << 40 << QPointF(30, 30) << 30 << true;
    // Never below 1, also for a centre less than one unit from an edge or outside the scene.
    QTest::newRow("centre near edge") << QPointF(0.5, 100) << 5 << QPointF(0.5, 100) << 1 << true;
    // The centre is returned as it came, still outside the scene; only the radius is forced to 1.
    QTest::newRow("centre outside") << QPointF(-10, 100) << 5 << QPointF(-10, 100) << 1 << true;
}

void TestItems::radiusLimit()
{
    QFETCH(QPointF, centre);
    QFETCH(int, radius);
    QFETCH(QPointF, expectedCentre);
    QFETCH(int, expectedRadius);
    QFETCH(bool, changed);
    const RadiusLimit limit = LimitRadius(centre, radius, kPortrait);
    QCOMPARE(limit.posCenter, expectedCentre);
    QCOMPARE(limit.nRadius, expectedRadius);
    QCOMPARE(limit.bIsChanged, changed);
}

void TestItems::polygonClamp_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    // Result expected from PolygonOverflowSide(): 0 none, 1 left, 2 right, 3 top, 4 bottom.
    QTest::addColumn<int>("overflow");
    // The side handed to ClampedPolygon(). It is a column of its own because the last row passes
    // the bottom although the first function reports the right.
    QTest::addColumn<int>("side");
    QTest::addColumn<QPolygonF>("expected");

    QTest::newRow("inside") << Pts({{10, 10}, {40, 10}, {20, 30}}) << 0 << 0 << Pts({{10, 10}, {40, 10}, {20, 30}});
    QTest::newRow("on the right edge") << Pts({{258, 10}, {288, 10}, {268, 40}}) << 0 << 0
                                       << Pts({{258, 10}, {288, 10}, {268, 40}});
    // Whole-unit shift: the fractional overshoot stays.
    QTest::newRow("left, fraction stays") << Pts({{-20.5, 100}, {20, 100}, {0, 140}}) << 1 << 1
                                          << Pts({{-0.5, 100}, {40, 100}, {20, 140}});
    // The largest x is 300, so all vertices move by 288 - 300 = -12. As for lines, a vertex may
    // rest on the edge.
    QTest::newRow("right") << Pts({{270, 10}, {300, 10}, {280, 40}}) << 2 << 2
                           << Pts({{258, 10}, {288, 10}, {268, 40}});
    // One call corrects both axes though a single side is named: 10 units to the right and 5 down.
    QTest::newRow("left then top") << Pts({{-10, -5}, {10, -5}, {0, 20}}) << 1 << 1
                                   << Pts({{0, 0}, {20, 0}, {10, 25}});
    QTest::newRow("top") << Pts({{10, -7}, {30, -7}, {20, 10}}) << 3 << 3 << Pts({{10, 0}, {30, 0}, {20, 17}});
    // The lowest vertex is at 400, 16 below the edge, so 380 becomes 364 and 400 becomes 384.
    QTest::newRow("bottom") << Pts({{200, 380}, {220, 380}, {210, 400}}) << 4 << 4
                            << Pts({{200, 364}, {220, 364}, {210, 384}});
    // x is tested first, so the right side is found; shifting across the bottom still fixes x afterwards.
    QTest::newRow("bottom then right") << Pts({{280, 380}, {300, 380}, {290, 400}}) << 2 << 4
                                       << Pts({{268, 364}, {288, 364}, {278, 384}});
}

void TestItems::polygonClamp()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(int, overflow);
    QFETCH(int, side);
    QFETCH(QPolygonF, expected);
    // The two functions are checked independently: the side comes from the table, not from the
    // first result, so an error in one does not hide or cause a failure in the other.
    QCOMPARE(PolygonOverflowSide(polygon.boundingRect(), kPortrait), overflow);
    QCOMPARE(ClampedPolygon(polygon, side, kPortrait), expected);
}

void TestItems::labelPlacement_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPolygonF>("geometry");
    QTest::addColumn<QPointF>("expected");

    // Normally the label sits 15 above the point and at the same x: 100 - 15 = 85.
    QTest::newRow("point") << int(Point) << Pts({{100, 100}}) << QPointF(100, 85);
    // Up to y = 25 there is too little room above, so the label goes 18 below: 25 + 18 = 43. The
    // next row shows that 26 is the first y that keeps it above.
    QTest::newRow("point at y 25 goes below") << int(Point) << Pts({{100, 25}}) << QPointF(100, 43);
    QTest::newRow("point at y 26 stays above") << int(Point) << Pts({{100, 26}}) << QPointF(100, 11);
    // At 288 - 273 = 15 units from the right edge the label moves 18 to the left, to 255. One unit
    // further in, it stays at the point's x.
    QTest::newRow("point 15 from right goes left") << int(Point) << Pts({{273, 100}}) << QPointF(255, 85);
    QTest::newRow("point 16 from right") << int(Point) << Pts({{272, 100}}) << QPointF(272, 85);
    // The middle of the line is (150,150); the label is placed 2 to the right and 2 above it.
    QTest::newRow("line") << int(Line) << Pts({{100, 100}, {200, 200}}) << QPointF(152, 148);
    QTest::newRow("line near top") << int(Line) << Pts({{10, 10}, {30, 10}}) << QPointF(22, 25);
    QTest::newRow("line near right") << int(Line) << Pts({{270, 100}, {280, 100}}) << QPointF(260, 98);
    QTest::newRow("rectangle") << int(Rect) << Pts({{50, 50}, {150, 130}}) << QPointF(100, 90);
    QTest::newRow("rectangle near top") << int(Rect) << Pts({{50, 0}, {150, 20}}) << QPointF(100, 15);
    QTest::newRow("rectangle near right") << int(Rect) << Pts({{270, 100}, {280, 120}}) << QPointF(260, 110);
    QTest::newRow("circle") << int(Circle) << Pts({{100, 100}}) << QPointF(100, 100);
    QTest::newRow("circle near top") << int(Circle) << Pts({{100, 10}}) << QPointF(100, 25);
    QTest::newRow("circle near right") << int(Circle) << Pts({{280, 100}}) << QPointF(265, 100);
    QTest::newRow("polygon") << int(Polygon) << Pts({{90, 90}, {120, 90}, {120, 120}, {90, 120}})
                             << QPointF(105, 105);
    // The y of 110 is the mean of the vertices' 100, 100 and 130, while the middle of the bounding
    // box would be 115. This row tells the two apart.
    QTest::newRow("polygon near right") << int(Polygon) << Pts({{260, 100}, {280, 100}, {270, 130}})
                                        << QPointF(240, 110);
    // Guards the mean against a division by zero: with no vertices the label position is computed
    // as if the centre were (0,0), then moved down from the top edge.
    QTest::newRow("polygon without vertices") << int(Polygon) << QPolygonF() << QPointF(0, 15);
}

void TestItems::labelPlacement()
{
    QFETCH(int, kind);
    QFETCH(QPolygonF, geometry);
    QFETCH(QPointF, expected);
    // The placement functions take only the width, because they avoid the top and the right edge;
    // the height plays no part.
    const double dW = kPortrait.width();
    QPointF result;
    switch (kind) {
    case Point: result = PointLabelPos(geometry.value(0), dW); break;
    case Line: result = LineLabelPos(QLineF(geometry.value(0), geometry.value(1)), dW); break;
    case Rect: result = RectLabelPos(QRectF(geometry.value(0), geometry.value(1)), dW); break;
    case Circle: result = CircleLabelPos(geometry.value(0), dW); break;
    default: result = PolygonLabelPos(geometry, dW); break;
    }
    QCOMPARE(result, expected);
}

// ---- Items -----------------------------------------------------------------------------------------------------

void TestItems::construction_data()
{
    QTest::addColumn<int>("kind");
    // Relies on the Kind values being consecutive; a kind added after Polygon must also extend
    // this loop.
    for (int nKind = Point; nKind <= Polygon; ++nKind) {
        QTest::newRow(qPrintable(QString::number(nKind))) << nKind;
    }
}

void TestItems::construction()
{
    QFETCH(int, kind);
    // The three vertices serve all kinds: a point uses the first, a line and a rectangle the first
    // two, a circle the first with radius 5, and a polygon all. No scene takes the item, so the
    // unique_ptr deletes it.
    std::unique_ptr<QWKGraphicsItem> pItem(MakeItem(kind, Pts({{10, 10}, {20, 20}, {10, 20}}), 5));
    QCOMPARE(pItem->GetShapeType(), kind);
    QVERIFY(pItem->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(pItem->flags() & QGraphicsItem::ItemIsFocusable);
    // Without hover events an item could not show its handles under the cursor, which
    // handlesShowWhenSelectedOrHovered() tests.
    QVERIFY(pItem->acceptHoverEvents());
    QVERIFY(pItem->acceptDrops());
    // The drag tests add items without setting anything further, so they depend on a new item
    // being editable.
    QVERIFY(pItem->IsEditable());
    QVERIFY(!pItem->IsItemSelected());
}

void TestItems::toJson_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPolygonF>("geometry");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QByteArray>("expected");

    // QJsonObject keeps its keys in sorted order and whole numbers print without a decimal point,
    // so the compact text is stable and can be compared byte for byte. A renamed or added key
    // changes it.
    QTest::newRow("point") << int(Point) << Pts({{10.5, 20}}) << 0
                           << QByteArray(R"({"id":2,"type":"P","x":10.5,"y":20})");
    QTest::newRow("line") << int(Line) << Pts({{1, 2}, {30.25, 40}}) << 0
                          << QByteArray(R"({"id":2,"type":"L","x1":1,"x2":30.25,"y1":2,"y2":40})");
    // The second point is a corner, not a size: w = 25.5 - 5 = 20.5 and h = 46 - 6 = 40.
    QTest::newRow("rectangle") << int(Rect) << Pts({{5, 6}, {25.5, 46}}) << 0
                               << QByteArray(R"({"h":40,"id":2,"type":"R","w":20.5,"x":5,"y":6})");
    QTest::newRow("circle") << int(Circle) << Pts({{100.5, 80}}) << 17
                            << QByteArray(R"({"id":2,"radius":17,"type":"C","x":100.5,"y":80})");
    // The expected text is split into two raw strings, which the compiler joins into one.
    QTest::newRow("polygon") << int(Polygon) << Pts({{1, 2}, {3.5, 4}, {5, 6}}) << 0
                             << QByteArray(R"({"id":2,"points":[{"x":1,"y":2},{"x":3.5,"y":4},{"x":5,"y":6}],)"
                                           R"("type":"PO"})");
}

void TestItems::toJson()
{
    QFETCH(int, kind);
    QFETCH(QPolygonF, geometry);
    QFETCH(int, radius);
    QFETCH(QByteArray, expected);
    std::unique_ptr<QWKGraphicsItem> pItem(MakeItem(kind, geometry, radius));
    // Matches the "id":2 in all rows; a value other than the usual 1 shows that the index is
    // really taken from the item.
    pItem->SetIndex(2);
    const QJsonObject object = pItem->ToJson();
    QCOMPARE(QJsonDocument(object).toJson(QJsonDocument::Compact), expected);
    // The id must be a JSON number and not text. A missing key would give an undefined value and
    // fail here too.
    QVERIFY(object.value("id").isDouble());
}

void TestItems::boundsAndHitAreas_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPolygonF>("geometry");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QRectF>("bounds"); // of the outline; the label lies beside it
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("outside");

    // The bounds reach 12 units around the point: 50 - 12 = 38 and 60 - 12 = 48. The hit area is
    // smaller: 7 units to the side still hits, 9 units does not.
    QTest::newRow("point") << int(Point) << Pts({{50, 60}}) << 0 << QRectF(38, 48, 24, 24) << QPointF(57, 60)
                           << QPointF(59, 60);
    // The other kinds keep 6 units around their outline, here 10 - 6 = 4 and 40 + 12 = 52. The
    // outside position is 3 below the line, which is 3 * 40 / 50 = 2.4 measured at right angles,
    // so the hit area is narrow.
    QTest::newRow("line") << int(Line) << Pts({{10, 10}, {50, 40}}) << 0 << QRectF(4, 4, 52, 42)
                          << QPointF(30, 25) << QPointF(30, 28);
    // (47,47) lies within the bounds but outside the body, so the margin for the handles does not
    // count as a hit.
    QTest::newRow("rectangle") << int(Rect) << Pts({{50, 50}, {150, 130}}) << 0 << QRectF(44, 44, 112, 92)
                               << QPointF(60, 60) << QPointF(47, 47);
    QTest::newRow("crossed rectangle") << int(Rect) << Pts({{150, 130}, {50, 50}}) << 0
                                       << QRectF(44, 44, 112, 92) << QPointF(60, 60) << QPointF(47, 47);
    // (115,115) is inside the square around the circle, yet about 21.2 from the centre and so
    // beyond the radius of 20. The hit area must be round.
    QTest::newRow("circle") << int(Circle) << Pts({{100, 100}}) << 20 << QRectF(74, 74, 52, 52)
                            << QPointF(119, 100) << QPointF(115, 115);
    // At y = 140 the left side of the triangle has reached x = 120, so (101,140) is outside
    // although the bounding box contains it.
    QTest::newRow("polygon") << int(Polygon) << Pts({{100, 100}, {150, 100}, {125, 150}}) << 0
                             << QRectF(94, 94, 62, 62) << QPointF(125, 110) << QPointF(101, 140);
}

void TestItems::boundsAndHitAreas()
{
    QFETCH(int, kind);
    QFETCH(QPolygonF, geometry);
    QFETCH(int, radius);
    QFETCH(QRectF, bounds);
    QFETCH(QPointF, inside);
    QFETCH(QPointF, outside);
    std::unique_ptr<QWKGraphicsItem> pItem(MakeItem(kind, geometry, radius));
    // Tests for containment instead of equality, because the bounds also have to cover the label,
    // whose size depends on the font.
    QVERIFY2(pItem->boundingRect().contains(bounds), qPrintable(Rc(pItem->boundingRect())));
    QVERIFY(pItem->shape().contains(inside));
    QVERIFY(!pItem->shape().contains(outside));
}

void TestItems::paintingStaysWithinBounds_data()
{
    // Reuses the label rows because they push labels against the top and right edges, where the
    // label changes sides. The extra "expected" column is simply not fetched.
    labelPlacement_data();
}

// Everything an item paints, its name label too, lies within its bounds: the view repaints no more than them when
// the item comes or goes, and a label outside would stay on screen after its shape went, or not show at all.
void TestItems::paintingStaysWithinBounds()
{
    QFETCH(int, kind);
    QFETCH(QPolygonF, geometry);
    // Selecting adds handles to the picture, so the painted area is measured for both states, each
    // time with a new view and item.
    for (const bool bSelected : {false, true}) {
        ViewStandIn view(kPortrait);
        QWKGraphicsItem* pItem = view.Add(kind, geometry, 10);
        pItem->SetItemSelected(bSelected);
        QImage image(kPortrait.toSize(), QImage::Format_ARGB32);
        // A transparent background makes any pixel with alpha count as painted, whatever its
        // colour; the black fill of Render() could not tell black paint from nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        view.m_scene.render(&painter, QRectF(image.rect()), view.m_scene.sceneRect());
        // Finishes the painting before the pixels are read.
        painter.end();
        QRect painted;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0)
                    painted |= QRect(x, y, 1, 1);
            }
        }
        // The label too, whatever the edge it keeps away from. The view repaints two pixels more around the bounds
        // for the antialiased edges.
        const QRectF repainted = pItem->sceneBoundingRect().adjusted(-2, -2, 2, 2);
        // Tells an item that painted nothing apart from one that painted outside its bounds.
        QVERIFY(painted.isValid());
        QVERIFY2(repainted.contains(QRectF(painted)),
                 qPrintable(QStringLiteral("%1: painted %2, repainted %3")
                                .arg(bSelected ? "selected" : "not selected", Rc(painted), Rc(repainted))));
    }
}

void TestItems::markerBounds_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QPolygonF>("triangle");

    // The tip is the item's origin, so the marker points exactly at its position. Direction 1 has
    // its body below the tip, y 0 to 8, and direction 0 above it, y -8 to 0.
    QTest::newRow("hottest") << 1 << QRectF(-4, 0, 8, 8) << Pts({{0, 0}, {-4, 8}, {4, 8}});
    QTest::newRow("coldest") << 0 << QRectF(-4, -8, 8, 8) << Pts({{0, 0}, {-4, -8}, {4, -8}});
    // An unknown direction has the bounds of direction 0 but no triangle to draw.
    QTest::newRow("other") << 7 << QRectF(-4, -8, 8, 8) << QPolygonF();
}

void TestItems::markerBounds()
{
    QFETCH(int, direction);
    QFETCH(QRectF, bounds);
    QFETCH(QPolygonF, triangle);
    // May live on the stack because it is never added to a scene, which would otherwise take
    // ownership.
    QWKGraphicsTriangleItem marker(direction);
    QCOMPARE(marker.GetShapeType(), int(QWKGraphicsItem::kShapeTypeMarker));
    // Markers show where a value was measured, so unlike the shapes they must not follow the
    // mouse.
    QVERIFY(!(marker.flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(marker.boundingRect(), bounds);
    QCOMPARE(QWKGraphicsTriangleItem::Triangle(direction), triangle);
}

// ---- Drags -----------------------------------------------------------------------------------------------------

void TestItems::scriptedDrag_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPolygonF>("geometry");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QVector<QPointF>>("moves");
    // The complete log of the drag. Moving the body logs "moving true", "moving false" and the
    // reset; dragging a handle logs the reset alone.
    QTest::addColumn<QStringList>("expected");

    using V = QVector<QPointF>;
    QTest::newRow("point moved") << int(Point) << Pts({{100, 100}}) << 0 << QPointF(100, 100)
                                 << V{{110, 105}, {120, 130}}
                                 << QStringList{"moving true 1", "moving false 1", "reset P (120,130) 1"};
    QTest::newRow("point past the right edge")
        << int(Point) << Pts({{100, 100}}) << 0 << QPointF(100, 100) << V{{200, 100}, {350, 100}}
        << QStringList{"moving true 1", "moving false 1", "reset P (287,100) 1"};
    // The y stays at 100 although the cursor goes on to 120: a step made while the point is held
    // at the edge is not applied, in either axis.
    QTest::newRow("point held at the edge while moving")
        << int(Point) << Pts({{100, 100}}) << 0 << QPointF(100, 100) << V{{350, 100}, {360, 120}}
        << QStringList{"moving true 1", "moving false 1", "reset P (287,100) 1"};
    // A step that starts inside follows the cursor out again; the release brings it back.
    QTest::newRow("point leaves the edge again")
        << int(Point) << Pts({{100, 100}}) << 0 << QPointF(100, 100) << V{{350, 100}, {360, 120}, {370, 300}}
        << QStringList{"moving true 1", "moving false 1", "reset P (287,280) 1"};
    QTest::newRow("point past the top") << int(Point) << Pts({{100, 100}}) << 0 << QPointF(100, 100)
                                        << V{{90, -20}}
                                        << QStringList{"moving true 1", "moving false 1", "reset P (90,0) 1"};
    // The press is one unit beside the end point and that offset is kept: the end would go to 200
    // + 201 = 401 and is held at 288, while y follows the cursor by 1.
    QTest::newRow("line end past the right edge")
        << int(Line) << Pts({{100, 100}, {200, 100}}) << 0 << QPointF(199, 100) << V{{300, 100}, {400, 101}}
        << QStringList{"reset L (100,100) (288,101) 1"};
    QTest::newRow("line start dragged") << int(Line) << Pts({{100, 100}, {200, 100}}) << 0 << QPointF(101, 100)
                                        << V{{91, 80}} << QStringList{"reset L (90,80) (200,100) 1"};
    // The move of -40 would put the line at x -20 to 20; on release it is shifted back as in
    // lineClamp(), to 0 to 40.
    QTest::newRow("line moved out to the left")
        << int(Line) << Pts({{20, 100}, {60, 130}}) << 0 << QPointF(40, 115) << V{{0, 115}}
        << QStringList{"moving true 1", "moving false 1", "reset L (0,100) (40,130) 1"};
    // Moved by 75 the line would span y 375 to 405; keeping its extent of 30 above the edge gives
    // 354 to 384.
    QTest::newRow("line moved out to the bottom")
        << int(Line) << Pts({{20, 300}, {60, 330}}) << 0 << QPointF(40, 315) << V{{40, 390}}
        << QStringList{"moving true 1", "moving false 1", "reset L (20,354) (60,384) 1"};
    // The dragged corner stops on the last pixel (287,383) and the opposite one stays at (50,50),
    // which gives 237 by 333.
    QTest::newRow("rectangle corner past the edges")
        << int(Rect) << Pts({{50, 50}, {150, 130}}) << 0 << QPointF(148, 128) << V{{400, 500}}
        << QStringList{"reset R (50,50 237x333) 1"};
    // The top left corner is dragged by 148 to (198,198), past the fixed corner (150,130). The
    // reported rectangle is normalised: it starts at the fixed corner and measures 48 by 68.
    QTest::newRow("rectangle corners crossed")
        << int(Rect) << Pts({{50, 50}, {150, 130}}) << 0 << QPointF(52, 52) << V{{120, 120}, {200, 200}}
        << QStringList{"reset R (150,130 48x68) 1"};
    QTest::newRow("rectangle moved") << int(Rect) << Pts({{50, 50}, {150, 130}}) << 0 << QPointF(100, 90)
                                     << V{{110, 110}}
                                     << QStringList{"moving true 1", "moving false 1", "reset R (60,70 100x80) 1"};
    // Moved by 50 the bottom would be at 410, so y becomes 384 - 1 - 60 = 323.
    QTest::newRow("rectangle moved out at the bottom")
        << int(Rect) << Pts({{50, 300}, {90, 360}}) << 0 << QPointF(70, 330) << V{{70, 380}}
        << QStringList{"moving true 1", "moving false 1", "reset R (50,323 40x60) 1"};
    QTest::newRow("rectangle held at the left edge while moving")
        << int(Rect) << Pts({{10, 10}, {50, 50}}) << 0 << QPointF(30, 30) << V{{0, 30}, {-20, 30}}
        << QStringList{"moving true 1", "moving false 1", "reset R (0,10 40x40) 1"};
    // The handle moves by 50 - 119 = -69, the same step as in the first row of
    // resizedRadius_data(), and the radius ends at 1 with the centre unchanged.
    QTest::newRow("circle right handle past the centre")
        << int(Circle) << Pts({{100, 100}}) << 20 << QPointF(119, 100) << V{{50, 100}}
        << QStringList{"reset C (100,100) r1 1"};
    QTest::newRow("circle grown") << int(Circle) << Pts({{100, 100}}) << 20 << QPointF(100, 81)
                                  << V{{100, 71}} << QStringList{"reset C (100,100) r30 1"};
    // The scene limits the size during the drag: reported at once, and the later events reach no shape.
    QTest::newRow("circle limited during the drag")
        << int(Circle) << Pts({{30, 100}}) << 25 << QPointF(54, 100) << V{{64, 100}, {80, 100}}
        << QStringList{"reset C (30,100) r30 1"};
    // The cursor moves 90 to the left, which would put the centre at 10; a radius of 20 needs at
    // least 20.
    QTest::newRow("circle moved out to the left")
        << int(Circle) << Pts({{100, 100}}) << 20 << QPointF(100, 100) << V{{50, 100}, {10, 100}}
        << QStringList{"moving true 1", "moving false 1", "reset C (20,100) r20 1"};
    // Only the grabbed vertex moves and is held at the edge, where 288 itself is allowed; the
    // other two keep their places.
    QTest::newRow("polygon vertex past the right edge")
        << int(Polygon) << Pts({{100, 100}, {150, 100}, {125, 150}}) << 0 << QPointF(148, 101)
        << V{{400, 101}} << QStringList{"reset PO [(100,100) (288,100) (125,150)] 1"};
    QTest::newRow("polygon moved out to the left")
        << int(Polygon) << Pts({{20, 100}, {60, 100}, {40, 140}}) << 0 << QPointF(40, 110) << V{{0, 110}}
        << QStringList{"moving true 1", "moving false 1", "reset PO [(0,100) (40,100) (20,140)] 1"};
}

void TestItems::scriptedDrag()
{
    QFETCH(int, kind);
    QFETCH(QPolygonF, geometry);
    QFETCH(int, radius);
    QFETCH(QPointF, press);
    QFETCH(QVector<QPointF>, moves);
    QFETCH(QStringList, expected);

    // Each row gets a new view, so neither the log nor remembered mouse positions carry over from
    // the row before.
    ViewStandIn view(kPortrait);
    view.Add(kind, geometry, radius);
    view.Drag(press, moves);
    QCOMPARE(view.m_log, expected);
}

void TestItems::dragIsIgnored_data()
{
    QTest::addColumn<QPointF>("press");
    // Buttons travel through the table as plain integers and are cast back for Drag().
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QStringList>("expected");

    // Two units inside the corner (50,50), near enough to grab its handle; posBody is the centre
    // of the rectangle, away from all handles.
    const QPointF posHandle(52, 52);
    const QPointF posBody(100, 90);
    const int nLeft = Qt::LeftButton;
    QTest::newRow("right button on a handle") << posHandle << int(Qt::RightButton) << 0 << true << false
                                              << QStringList();
    QTest::newRow("right button on the body") << posBody << int(Qt::RightButton) << 0 << true << false
                                              << QStringList();
    // The middle button held during the moves stops them; the release still ends the drag where it began.
    QTest::newRow("middle button held, handle") << posHandle << nLeft << int(Qt::MiddleButton) << true << false
                                                << QStringList{"reset R (50,50 100x80) 1"};
    QTest::newRow("middle button held, body")
        << posBody << nLeft << int(Qt::MiddleButton) << true << false
        << QStringList{"moving true 1", "moving false 1", "reset R (50,50 100x80) 1"};
    // Being selected shows the handles but does not make them work: without the editable flag a
    // drag logs nothing.
    QTest::newRow("not editable though selected, handle") << posHandle << nLeft << 0 << false << true
                                                          << QStringList();
    QTest::newRow("not editable though selected, body") << posBody << nLeft << 0 << false << true << QStringList();
}

void TestItems::dragIsIgnored()
{
    QFETCH(QPointF, press);
    QFETCH(int, button);
    QFETCH(int, extra);
    QFETCH(bool, editable);
    QFETCH(bool, selected);
    QFETCH(QStringList, expected);

    ViewStandIn view(kPortrait);
    // The cast is valid because Add() with Rect always creates this type; it is needed for
    // GetItemInfo().
    auto* pItem = static_cast<QWKGraphicsRectItem*>(view.Add(Rect, Pts({{50, 50}, {150, 130}})));
    pItem->SetEditable(editable);
    pItem->SetItemSelected(selected);
    // The moves are large, so any step applied by mistake would show in the position or the
    // rectangle below.
    view.Drag(press, {press + QPointF(30, 40), press + QPointF(70, 80)}, Qt::MouseButton(button),
              Qt::MouseButtons(extra));
    QCOMPARE(view.m_log, expected);
    // In the rows that end with a reset the item has already left the scene, but m_vItem keeps it
    // alive, so it can still be queried.
    QCOMPARE(pItem->pos(), QPointF(0, 0));
    QCOMPARE(pItem->GetItemInfo(), QRectF(50, 50, 100, 80));
}

// ---- Painting ---------------------------------------------------------------------------------------------------

void TestItems::handlesShowWhenSelectedOrHovered_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPolygonF>("geometry");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QPoint>("handlePixel");  // inside a handle (or the point's ring), off the outline
    QTest::addColumn<QPointF>("hover");

    // The pixel is 5 to the right of the point, on the ring, and not covered by what an unselected
    // point paints.
    QTest::newRow("point") << int(Point) << Pts({{100, 100}}) << 0 << QPoint(105, 100) << QPointF(100, 100);
    // The pixels of line and polygon lie 4 to the left of and 4 above a vertex: within the handle
    // square but clear of the outline, which would be green without any handle.
    QTest::newRow("line") << int(Line) << Pts({{100, 100}, {200, 100}}) << 0 << QPoint(96, 96)
                          << QPointF(150, 100);
    QTest::newRow("rectangle") << int(Rect) << Pts({{50, 50}, {150, 130}}) << 0 << QPoint(54, 54)
                               << QPointF(100, 90);
    // The leftmost position of the circle is (120,150); the pixel is 4 to the left of and above
    // it, inside that handle.
    QTest::newRow("circle") << int(Circle) << Pts({{150, 150}}) << 30 << QPoint(116, 146)
                            << QPointF(150, 150);
    QTest::newRow("polygon") << int(Polygon) << Pts({{100, 100}, {150, 100}, {125, 150}}) << 0
                             << QPoint(96, 96) << QPointF(125, 110);
}

void TestItems::handlesShowWhenSelectedOrHovered()
{
    QFETCH(int, kind);
    QFETCH(QPolygonF, geometry);
    QFETCH(int, radius);
    QFETCH(QPoint, handlePixel);
    QFETCH(QPointF, hover);

    ViewStandIn view(kPortrait);
    QWKGraphicsItem* pItem = view.Add(kind, geometry, radius);
    // The starting state must not be green at this pixel, otherwise the checks below would prove
    // nothing.
    QVERIFY(!IsGreen(view.Render().pixel(handlePixel)));

    pItem->SetItemSelected(true);
    QVERIFY(IsGreen(view.Render().pixel(handlePixel)));
    // Deselected first, so that the green found next can come from hovering alone.
    pItem->SetItemSelected(false);

    view.Hover(hover);
    QVERIFY(IsGreen(view.Render().pixel(handlePixel)));
    // An empty corner away from all the shapes, so that the item receives its hover leave.
    view.Hover(QPointF(5, 380));
    QVERIFY(!IsGreen(view.Render().pixel(handlePixel)));

    // Not editable: hovering shows nothing, selecting still does.
    pItem->SetEditable(false);
    view.Hover(hover);
    QVERIFY(!IsGreen(view.Render().pixel(handlePixel)));
    pItem->SetItemSelected(true);
    QVERIFY(IsGreen(view.Render().pixel(handlePixel)));
}

void TestItems::labelHiddenWhileMoving()
{
    ViewStandIn view(kPortrait);
    view.Add(Rect, Pts({{50, 50}, {150, 130}}));
    const QRect rectWhole(0, 0, 288, 384);
    // Shows that the label is found at all by this count; without it the zero at the end could
    // pass for the wrong reason.
    QVERIFY(CountPixels(view.Render(), rectWhole, IsWhitish) > 0);

    // Sends the events singly because Drag() would also release the button, and the picture has to
    // be taken in the middle of the move.
    view.Mouse(QEvent::GraphicsSceneMousePress, QPointF(100, 90), Qt::LeftButton, Qt::LeftButton);
    view.Mouse(QEvent::GraphicsSceneMouseMove, QPointF(110, 100), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(view.m_log, QStringList{"moving true 1"});
    // Counts over the whole picture, so the label may not turn up elsewhere either. It also means
    // that the outline itself must not be whitish.
    QCOMPARE(CountPixels(view.Render(), rectWhole, IsWhitish), 0);
}

void TestItems::labelNearTopEdge()
{
    // "P1" of a point 10 below the top edge is written 18 below the point; of one near the right edge, to the left.
    ViewStandIn view(kPortrait);
    view.Add(Point, Pts({{100, 10}}));
    // Index 2 gives the second point another label. At 8 units from the right edge its text starts
    // at x = 280 - 18 = 262, with y = 200 - 15 = 185.
    view.Add(Point, Pts({{280, 200}}), 0, 2);
    const QImage image = view.Render();
    // The text rises from y = 10 + 18 = 28, the last row of this area. The strip tested next is
    // the top of the scene, where nothing may be written.
    QVERIFY(CountPixels(image, QRect(100, 17, 25, 12), IsWhitish) > 0);
    QCOMPARE(CountPixels(image, QRect(80, 0, 60, 5), IsWhitish), 0);
    // Columns 262 to 285 and rows 173 to 185, just above and to the left of the second label's
    // computed position.
    QVERIFY(CountPixels(image, QRect(262, 173, 24, 13), IsWhitish) > 0);
}

void TestItems::markersPaint()
{
    ViewStandIn view(kPortrait);
    auto* pMax = new QWKGraphicsTriangleItem(QWKGraphicsTriangleItem::kDirectionMax);
    auto* pMin = new QWKGraphicsTriangleItem(QWKGraphicsTriangleItem::kDirectionMin);
    // The position is that of the tip. The pixels tested below lie 6 units from it, once inside
    // the 8 units of the body and once on the opposite side.
    pMax->setPos(100, 100);
    pMin->setPos(200, 200);
    // The scene owns the markers and deletes them; they are not in m_vItem because they report no
    // reset and never leave.
    view.m_scene.addItem(pMax);
    view.m_scene.addItem(pMin);
    const QImage image = view.Render();
    QCOMPARE(QColor(image.pixel(100, 106)), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(200, 194)), QColor(0x00, 0x5F, 0xFC));
    // The body lies on one side of the tip only.
    QCOMPARE(QColor(image.pixel(100, 94)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(200, 206)), QColor(Qt::black));
}

void TestItems::renderAllKinds()
{
    // One shape of each kind with markers where the view puts them, unselected on the left and selected on the right. Set
    // CORVALE_RENDER_DIR to keep the picture for a look.
    QImage imageBoth(2 * int(kPortrait.width()), int(kPortrait.height()), QImage::Format_ARGB32);
    for (int nPass = 0; nPass < 2; ++nPass) {
        ViewStandIn view(kPortrait);
        QVector<QWKGraphicsItem*> vItem{
            view.Add(Point, Pts({{60, 40}})),
            view.Add(Line, Pts({{150, 30}, {270, 90}})),
            view.Add(Rect, Pts({{30, 120}, {130, 200}})),
            view.Add(Circle, Pts({{210, 170}}), 45),
            view.Add(Polygon, Pts({{40, 260}, {140, 240}, {170, 330}, {90, 360}, {30, 320}})),
            view.Add(Point, Pts({{280, 10}}), 0, 3)};
        for (QWKGraphicsItem* pItem : vItem) {
            pItem->SetItemSelected(nPass == 1);
            if (pItem->GetShapeType() == Point) {
                continue; // a point shows its value without markers
            }
            auto* pMax = new QWKGraphicsTriangleItem(1);
            auto* pMin = new QWKGraphicsTriangleItem(0);
            // The bounds are in item coordinates but serve as scene positions here. That works
            // because the shapes keep their geometry in scene units and their own position stays
            // at (0,0).
            const QPointF posCentre = pItem->boundingRect().center();
            pMax->setPos(posCentre + QPointF(-12, 12));
            pMin->setPos(posCentre + QPointF(12, 22));
            view.m_scene.addItem(pMax);
            view.m_scene.addItem(pMin);
        }
        const QImage image = view.Render();
        // Has to hold in both passes, so an unselected scene must show green as well.
        QVERIFY(CountPixels(image, image.rect(), IsGreen) > 0);
        QPainter painter(&imageBoth);
        painter.drawImage(nPass * int(kPortrait.width()), 0, image);
    }
    const QString sDir = qEnvironmentVariable("CORVALE_RENDER_DIR");
    // Unset or empty, the variable leaves the test without any file output. When it is set, the
    // directory must already exist: save() does not create it, and a failed save fails the test.
    if (!sDir.isEmpty()) {
        QVERIFY(imageBoth.save(QDir(sDir).filePath("items.png")));
    }
}

// Supplies main() with the application object that scenes, fonts and event delivery need. The moc
// file is included below because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(TestItems)
#include "tst_items.moc"
