/*
 * Exercises a QCameraGraphicsView from outside, through its public calls, slots and signals, and
 * checks the widget sizes, scene items, announcements, JSON text, planes and pictures that come
 * back. A typical test makes a ViewFixture, puts shapes in (often with AddShape), then either
 * applies ready-made results with ApplyResults or hands a raw plane to the worker with
 * SubmitTempData. Outcomes are mostly compared as short text: ShapeSummary against ShapeLine, and
 * ShapeEventLog against lists such as "add 3 1". Logs and spies are usually created after the
 * setup, so that they hold just the events under test. Results from the worker arrive later, so
 * those tests let the event loop run before they read values.
 */
#include "CameraViewTest.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <vector>

#include "ItemJson.h"
#include "QCameraGraphicsView.h"
#include "QWKGraphicsItem.h"
#include "ShapeLabelLayout.h"
#include "TempPixelRule.h"
#include "ViewTestSupport.h"

using namespace ViewTest;
using PublicDefsData::WKItemShapeType;

namespace {

const QSizeF kScene(QCameraGraphicsView::kSceneWidth, QCameraGraphicsView::kSceneHeight);

// An item that runs a callback while the scene is rendered: lets a test act while the view holds its locks.
class PaintHookItem : public QGraphicsItem {
public:
    explicit PaintHookItem(std::function<void()> fnHook) : m_fnHook(std::move(fnHook)) {}
    // The item stays at the scene's origin, inside the scene rectangle of an upright and of a
    // turned view, so a render of the whole scene reaches it.
    QRectF boundingRect() const override { return {0, 0, 4, 4}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // The hook is emptied before it runs. A second render, or a render started by the hook
        // itself, then finds nothing to call, so the test's action happens once.
        if (m_fnHook) {
            std::exchange(m_fnHook, nullptr)();
        }
    }

private:
    std::function<void()> m_fnHook;
};

// The default size is the sensor grid of an unturned view. RGB32 pixels read back with full alpha,
// which lets the tests compare them directly with QColor::rgb().
QImage Filled(QColor color, QSize size = QSize(192, 256))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Reads one pixel of the topmost pixmap item, since items() lists from top to bottom. The picture
// must be larger than 5 x 5. Without a pixmap the result is 0, whose alpha is zero too, so it
// cannot equal the rgb() of an opaque colour.
QRgb BackgroundPixel(QCameraGraphicsView* pView)
{
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        if (auto* pPixmap = qgraphicsitem_cast<QGraphicsPixmapItem*>(pItem)) {
            return pPixmap->pixmap().toImage().pixel(5, 5);
        }
    }
    return 0;
}

// Shows whether setting a picture reused or replaced the background: a second pixmap item left in
// the scene would make this 2.
int PixmapItemCount(QCameraGraphicsView* pView)
{
    int nCount = 0;
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        nCount += qgraphicsitem_cast<QGraphicsPixmapItem*>(pItem) ? 1 : 0;
    }
    return nCount;
}

// Builds a plane with the same raw value at each pixel, low byte first: 0x4321 becomes 0x21, 0x43.
// As the value is uniform, a shape measures the same wherever it lies, and a single comparison of
// two planes tells which one was used.
std::vector<uint8_t> Plane(uint16_t nRaw)
{
    std::vector<uint8_t> vPlane(TempPlane::kBytes);
    for (int i = 0; i < TempPlane::kPixelCount; ++i) {
        vPlane[2 * i] = static_cast<uint8_t>(nRaw & 0xFF);
        vPlane[2 * i + 1] = static_cast<uint8_t>(nRaw >> 8);
    }
    return vPlane;
}

// Shape number i of a kind, each at its own place.
void AddShape(QCameraGraphicsView* pView, int eKind, int nIndex, int i, bool bIsFinished = true)
{
    // Places are 20 apart, more than a rectangle's 15 or a circle's 16, so neighbours do not
    // overlap: rectangle 1 spans x 20 to 35 and rectangle 2 starts at 40. The place depends on i
    // and not on nIndex, so a shape can still be recognised after it has been renumbered.
    const double d = 20.0 * i;
    switch (eKind) {
    case PublicDefsData::ShapePoint:
        pView->AddPointItem(nIndex, QPointF(d, 20), bIsFinished);
        break;
    case PublicDefsData::ShapeLine:
        pView->AddLineItem(nIndex, QPointF(d, 10), QPointF(d, 50), bIsFinished);
        break;
    case PublicDefsData::ShapeRectangle:
        pView->AddRectItem(nIndex, QRectF(d, 10, 15, 15), bIsFinished);
        break;
    case PublicDefsData::ShapeCircle:
        pView->AddEllipseItem(nIndex, QPointF(d + 10, 100), 8, bIsFinished);
        break;
    default:
        // The third corner drops by i, which gives each polygon its own height; with i = 0 the
        // three corners lie on one line.
        pView->AddPolygonItem(nIndex, QPolygonF({QPointF(d, 200), QPointF(d + 10, 200), QPointF(d + 5, 200 + i)}),
            bIsFinished);
        break;
    }
}

// The summary line of shape number i of a kind under a given index (see AddShape).
QString ShapeLine(int eKind, int nIndex, int i)
{
    // Has to keep in step with the coordinates in AddShape. A circle is described by its centre,
    // so ShapeLine(ShapeCircle, 1, 1) gives "C1 30,100 r8", while line number 2 drawn at place 3
    // gives "L2 60,10-60,50".
    const int d = 20 * i;
    switch (eKind) {
    case PublicDefsData::ShapePoint:
        return QStringLiteral("P%1 %2,20").arg(nIndex).arg(d);
    case PublicDefsData::ShapeLine:
        return QStringLiteral("L%1 %2,10-%2,50").arg(nIndex).arg(d);
    case PublicDefsData::ShapeRectangle:
        return QStringLiteral("R%1 %2,10 15x15").arg(nIndex).arg(d);
    case PublicDefsData::ShapeCircle:
        return QStringLiteral("C%1 %2,100 r8").arg(nIndex).arg(d + 10);
    default:
        // A polygon's summary holds its corner count but no position, so it cannot tell one of
        // AddShape's polygons from another. Tests that depend on places have to leave this kind
        // out or check it differently.
        return QStringLiteral("PO%1 n=3").arg(nIndex);
    }
}

// One row per shape kind, column eKind.
void AddKindRows()
{
    // The kinds are streamed as int because the column is declared as int and fetched as int; a
    // row of another type would stop the test at run time.
    QTest::addColumn<int>("eKind");
    QTest::newRow("point") << int(PublicDefsData::ShapePoint);
    QTest::newRow("line") << int(PublicDefsData::ShapeLine);
    QTest::newRow("rectangle") << int(PublicDefsData::ShapeRectangle);
    QTest::newRow("circle") << int(PublicDefsData::ShapeCircle);
    QTest::newRow("polygon") << int(PublicDefsData::ShapePolygon);
}

// The numbers of the view's shapes as they lie on each other, topmost first.
QStringList StackedShapes(QCameraGraphicsView* pView)
{
    QStringList vNumbers;
    QGraphicsScene* pScene = pView->GetScene();
    for (QGraphicsItem* pItem :
         pScene->items(pScene->sceneRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        // Markers are QWKGraphicsItem objects as well, so call this while no results are shown, or
        // their numbers end up in the list. Searching by bounding rectangle also finds thin or
        // flat shapes such as lines.
        if (const auto* pShape = dynamic_cast<const QWKGraphicsItem*>(pItem)) {
            vNumbers << QString::number(pShape->GetIndex());
        }
    }
    return vNumbers;
}

// Records the view's add and remove announcements in the order they come.
struct ShapeEventLog {
    // An entry is the action, the shape's number and the value of its kind: "add 3 1" is line
    // number 3. The lambdas keep the log's address, so it must not be copied or moved while it is
    // connected, and it must still exist whenever the view announces something.
    explicit ShapeEventLog(QCameraGraphicsView* pView)
    {
        QObject::connect(pView, &QCameraGraphicsView::signal_addItem,
            [this](int nIndex, WKItemShapeType eKind) { vEvents << QStringLiteral("add %1 %2").arg(nIndex).arg(eKind); });
        QObject::connect(pView, &QCameraGraphicsView::signal_removeItem, [this](int nIndex, WKItemShapeType eKind) {
            vEvents << QStringLiteral("remove %1 %2").arg(nIndex).arg(eKind);
        });
    }
    QStringList vEvents;
};

} // namespace

// ---- Sizes, rotation, zoom ----------------------------------------------------------------------------------

void CameraViewTest::newView()
{
    // Built directly instead of through ViewFixture, so the checks see the state the constructor
    // leaves behind.
    QCameraGraphicsView view;
    QCOMPARE(view.GetScene()->sceneRect(), QRectF(0, 0, 288, 384));
    QVERIFY(view.GetScene()->items().isEmpty());
    QVERIFY(view.transform().isIdentity());
    QCOMPARE(view.GetRotate(), 0);
    QCOMPARE(view.GetMirror(), 0);
    QCOMPARE(view.GetScene()->itemIndexMethod(), QGraphicsScene::NoIndex);
}

void CameraViewTest::rotate_data()
{
    // An odd number of quarter turns exchanges the sides of both the view and the sensor grid. The
    // scene is 1.5 times the grid either way: 192 x 1.5 = 288 and 256 x 1.5 = 384.
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nAngle");
    QTest::addColumn<QSize>("sizeView");
    QTest::addColumn<int>("nGridWidth");
    QTest::addColumn<int>("nGridHeight");
    QTest::newRow("0") << 0 << 0 << QSize(288, 384) << 192 << 256;
    QTest::newRow("90") << 1 << 90 << QSize(384, 288) << 256 << 192;
    QTest::newRow("180") << 2 << 180 << QSize(288, 384) << 192 << 256;
    QTest::newRow("270") << 3 << 270 << QSize(384, 288) << 256 << 192;
}

void CameraViewTest::rotate()
{
    QFETCH(int, nRotate);
    QFETCH(int, nAngle);
    QFETCH(QSize, sizeView);
    QFETCH(int, nGridWidth);
    QFETCH(int, nGridHeight);

    ViewFixture fixture(QSize(400, 500));
    QCameraGraphicsView* pView = fixture.pView;
    // Zooming in first leaves the view larger than its base size, so the exact size and identity
    // transform below prove that SetRotate also drops the zoom.
    pView->SetZoom(0);
    // The last two numbers are the sides of the unturned view in all four rows. SetRotate
    // exchanges them itself for 90 and 270 degrees; passing sides already exchanged would turn
    // them back.
    pView->SetRotate(ViewRotateInfo{nRotate, 2, nAngle, 288, 384});
    QCOMPARE(pView->GetScene()->sceneRect(), QRectF(QPointF(0, 0), QSizeF(sizeView)));
    QCOMPARE(pView->size(), sizeView);
    QVERIFY(pView->transform().isIdentity());
    QCOMPARE(pView->GetRotate(), nRotate);
    QCOMPARE(pView->GetMirror(), 2);
    QCOMPARE(pView->GetSensorGridWidth(), nGridWidth);
    QCOMPARE(pView->GetSensorGridWidthF(), float(nGridWidth));
    QCOMPARE(pView->GetSensorGridHeight(), nGridHeight);
}

void CameraViewTest::zoomInsideParent()
{
    {
        // One step in scales by 1.1: 288 becomes 316.8 and 384 becomes 422.4, and both sides are
        // expected on the next whole pixel up. The parent of 400 x 500 has room for that.
        ViewFixture fixture(QSize(400, 500));
        fixture.pView->SetZoom(0);
        QCOMPARE(fixture.pView->size(), QSize(317, 423));
        QVERIFY(qAbs(fixture.pView->transform().m11() - 1.1) < 1e-6);
    }
    // Here the parent is too narrow for a full step: 316.8 would not fit into 300, so the width
    // stops at the parent's and a further step in leaves it there.
    ViewFixture fixture(QSize(300, 500));
    QCameraGraphicsView* pView = fixture.pView;
    pView->SetZoom(0);
    QCOMPARE(pView->size().width(), 300);
    pView->SetZoom(0);
    QCOMPARE(pView->size().width(), 300);
    // Two steps in and one step out end at scale 1.0, so the step in that found no room was not
    // counted. Otherwise 1.1 x 1.1 / 1.1 would leave 1.1, and dividing the limited width would
    // give 300 / 1.1 = 272.7 instead of 288.
    pView->SetZoom(1);
    QCOMPARE(pView->size(), QSize(288, 384));
    QVERIFY(qAbs(pView->transform().m11() - 1.0) < 1e-6);
    // Scene coordinates stay the picture's pixels while zoomed out: the viewport's far corner is the scene's.
    pView->SetZoom(1);
    // The point lies one past the last viewport pixel, which is the scene's far edge. Zoomed out,
    // a widget pixel covers more than one scene unit and the widget's size is a whole number of
    // pixels, hence the allowance of 1.5.
    const QPointF posCorner = pView->mapToScene(QPoint(pView->viewport()->width(), pView->viewport()->height()));
    QVERIFY2(QLineF(posCorner, QPointF(288, 384)).length() < 1.5, qPrintable(QStringLiteral("%1,%2").arg(posCorner.x()).arg(posCorner.y())));
}

void CameraViewTest::zoomFloorAndReset()
{
    ViewFixture fixture(QSize(800, 800));
    QCameraGraphicsView* pView = fixture.pView;
    // Five steps out must be enough to reach the smallest size. One more step may then change
    // neither the widget's size nor the transform: if just one of them moved, picture and widget
    // would no longer fit each other.
    for (int i = 0; i < 5; ++i) {
        pView->SetZoom(1);
    }
    const QSize sizeAtFloor = pView->size();
    const QTransform transformAtFloor = pView->transform();
    pView->SetZoom(1);
    QCOMPARE(pView->size(), sizeAtFloor);
    QCOMPARE(pView->transform(), transformAtFloor);
    // Any value other than 1 zooms in.
    pView->SetZoom(7);
    QVERIFY(pView->size().width() > sizeAtFloor.width());

    pView->SetZoom(0);
    // SetViewSize takes the sides as they are to be shown, here 384 x 288 together with a quarter
    // turn. SetRotate differs: it takes the unturned sides and exchanges them itself.
    pView->SetViewSize(384, 288, 1, 3);
    QVERIFY(pView->transform().isIdentity());
    QCOMPARE(pView->size(), QSize(384, 288));
    QCOMPARE(pView->GetScene()->sceneRect(), QRectF(0, 0, 384, 288));
    QCOMPARE(pView->GetRotate(), 1);
    QCOMPARE(pView->GetMirror(), 3);
}

void CameraViewTest::resetView()
{
    ViewFixture fixture(QSize(800, 800));
    QCameraGraphicsView* pView = fixture.pView;
    // The quarter turn makes the base size 384 x 288. The zoom that follows gives the plain reset
    // something to undo, and the reset has to return to the turned sides, not to 288 x 384.
    pView->SetRotate(ViewRotateInfo{1, 0, 90, 288, 384});
    pView->SetZoom(0);
    pView->ResetView(false);
    QCOMPARE(pView->size(), QSize(384, 288));
    QVERIFY(pView->transform().isIdentity());
    // Asked to turn, a quarter-turned view exchanges its base sides.
    pView->ResetView(true);
    QCOMPARE(pView->size(), QSize(288, 384));
    QCOMPARE(pView->GetScene()->sceneRect(), QRectF(0, 0, 288, 384));
    // The exchange holds for the one call that asked for it: the next plain reset shows 384 x 288
    // again.
    pView->ResetView(false);
    QCOMPARE(pView->size(), QSize(384, 288));
}

// ---- Pictures and locks -------------------------------------------------------------------------------------

void CameraViewTest::pictureReplacedNotAccumulated()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    // The first picture is the one shown, the second is kept as the source picture. At 10 x 20 the
    // shown one has other proportions than the scene, so filling 288 x 384 needs different
    // factors: 28.8 across and 19.2 down.
    pView->SetImage(Filled(Qt::red, QSize(10, 20)), Filled(Qt::blue));
    QCOMPARE(PixmapItemCount(pView), 1);
    // Items are listed from top to bottom, so the last is the lowest. The background's z value of
    // -1 puts it below the shapes, and at this point it is the scene's one item anyway.
    auto* pBackground = qgraphicsitem_cast<QGraphicsPixmapItem*>(pView->GetScene()->items().last());
    QVERIFY(pBackground);
    // A live picture fills the scene exactly, aspect ratio ignored, scaled smoothly by the item.
    QCOMPARE(pBackground->sceneBoundingRect(), QRectF(0, 0, 288, 384));
    QCOMPARE(pBackground->transformationMode(), Qt::SmoothTransformation);
    QCOMPARE(pBackground->zValue(), -1.0);
    // The next frame updates the same item.
    pView->SetImage(Filled(Qt::green, QSize(192, 256)), Filled(Qt::blue));
    // Comparing the pointers shows that the item itself was kept. A count of one would also hold
    // if the item were deleted and made anew for each frame.
    QCOMPARE(qgraphicsitem_cast<QGraphicsPixmapItem*>(pView->GetScene()->items().last()), pBackground);
    QCOMPARE(pBackground->sceneBoundingRect(), QRectF(0, 0, 288, 384));

    // A photo keeps its proportions, unlike a live picture. 100 x 100 grows by the smaller of 2.88
    // and 3.84, giving 288 x 288, and it is the pixmap that is scaled, not the item.
    pView->SetPhotoImage(Filled(Qt::green, QSize(100, 100)));
    QCOMPARE(PixmapItemCount(pView), 1);
    QCOMPARE(BackgroundPixel(pView), QColor(Qt::green).rgb());
    // The item is looked up again after each of these calls. The test does not demand that a photo
    // or video picture reuses the live picture's item, so the earlier pointer may no longer be
    // valid.
    pBackground = qgraphicsitem_cast<QGraphicsPixmapItem*>(pView->GetScene()->items().last());
    QCOMPARE(pBackground->pixmap().size(), QSize(288, 288));

    // A video picture is fitted into the given box with its proportions kept: 200 x 100 into 100 x
    // 100 gives 100 x 50.
    pView->SetVideoImage(Filled(Qt::green, QSize(200, 100)), 100, 100);
    pBackground = qgraphicsitem_cast<QGraphicsPixmapItem*>(pView->GetScene()->items().last());
    QCOMPARE(pBackground->pixmap().size(), QSize(100, 50));

    // A ready pixmap is taken as it is, with no scaling: 33 x 44 stays 33 x 44.
    pView->SetVideoPixmap(QPixmap::fromImage(Filled(Qt::yellow, QSize(33, 44))));
    QCOMPARE(PixmapItemCount(pView), 1);
    pBackground = qgraphicsitem_cast<QGraphicsPixmapItem*>(pView->GetScene()->items().last());
    QCOMPARE(pBackground->pixmap().size(), QSize(33, 44));

    // A null picture is shown as nothing, not a crash.
    pView->SetImage(QImage(), QImage());
    QCOMPARE(PixmapItemCount(pView), 1);
}

void CameraViewTest::frameDroppedWhileBusy()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    const std::vector<uint8_t> vShown = Plane(0x3333);
    QVERIFY(pView->SetImage(Filled(Qt::gray), Filled(Qt::gray)));
    pView->SetShownTempData(vShown.data());
    // While a photo is taken the view holds its picture lock: a frame offered then is dropped.
    bool bIsShownDuringPhoto = true;
    // The hook runs inside GetPhotoData. SetImage has to return false at once there, because
    // waiting for a lock that its own caller holds would never end. The flag starts as true, so
    // the check below also fails if the hook never ran. The scene takes ownership of the item.
    pView->GetScene()->addItem(new PaintHookItem(
        [&] { bIsShownDuringPhoto = pView->SetImage(Filled(Qt::red), Filled(Qt::red)); }));
    QImage image;
    QImage imageSrc;
    std::vector<uint8_t> vPlane(TempPlane::kBytes);
    QString sItemJson;
    QVERIFY(pView->GetPhotoData(image, imageSrc, vPlane.data(), sItemJson, true));
    QVERIFY(!bIsShownDuringPhoto);
    QVERIFY(vPlane == vShown);
    QCOMPARE(BackgroundPixel(pView), QColor(Qt::gray).rgb());
    QCOMPARE(imageSrc.pixel(5, 5), QColor(Qt::gray).rgb());
    // Dropped, not queued: nothing shows up later either.
    QCoreApplication::processEvents();
    QCOMPARE(BackgroundPixel(pView), QColor(Qt::gray).rgb());
    // Once the photo is taken the next frame is shown.
    pView->SetImage(Filled(Qt::red), Filled(Qt::red));
    QCOMPARE(BackgroundPixel(pView), QColor(Qt::red).rgb());
}

void CameraViewTest::planeSkippedWhileBusy()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    // The signal is sent when a plane is accepted for measuring, before SubmitTempData returns, so
    // its count can be compared right after each call.
    QSignalSpy spyCalc(pView, &QCameraGraphicsView::signal_calculateTempValue);
    const std::vector<uint8_t> vShown = Plane(0x1111);
    const std::vector<uint8_t> vPlaneB = Plane(0x2222);
    pView->SetShownTempData(vShown.data());
    pView->SubmitTempData(vShown.data(), 1);
    QCOMPARE(spyCalc.count(), 1);
    // A plane handed to the shape worker while a photo is taken is not measured; the photo takes the plane of
    // the picture shown.
    pView->GetScene()->addItem(new PaintHookItem([&] { pView->SubmitTempData(vPlaneB.data(), 1); }));
    std::vector<uint8_t> vOut(TempPlane::kBytes);
    QImage image;
    QString sItemJson;
    // The hook works once, so whichever of the two picture calls first renders the scene uses it
    // up. The count must still be 1 after both, and only the submission made outside a render
    // raises it to 2.
    QVERIFY(pView->GetSaveImageData(image, sItemJson));
    QImage imageSrc;
    QVERIFY(pView->GetPhotoData(image, imageSrc, vOut.data(), sItemJson, false));
    QVERIFY(vOut == vShown);
    QCOMPARE(spyCalc.count(), 1);
    pView->SubmitTempData(vPlaneB.data(), 1);
    QCOMPARE(spyCalc.count(), 2);
    // A missing plane is ignored.
    pView->SubmitTempData(nullptr, 0);
    QCOMPARE(spyCalc.count(), 2);
    // Without a buffer for the plane no photo can be delivered, and the call reports that by
    // returning false.
    QVERIFY(!pView->GetPhotoData(image, imageSrc, nullptr, sItemJson, false));
}

void CameraViewTest::pointerAndWheelSignals()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    QSignalSpy spyOut(pView, &QCameraGraphicsView::signal_mouseOutByView);
    QSignalSpy spyWheel(pView, &QCameraGraphicsView::signal_mouseWheelEvent);
    // Enter and leave are sent to the view itself, the wheel event further down to its viewport,
    // where a scroll area receives its wheel input. sendEvent delivers before it returns, so the
    // spies can be read without running the event loop.
    QEvent eventEnter(QEvent::Enter);
    QApplication::sendEvent(pView, &eventEnter);
    QEvent eventLeave(QEvent::Leave);
    QApplication::sendEvent(pView, &eventLeave);
    QCOMPARE(spyOut.count(), 2);
    QCOMPARE(spyOut.at(0).at(0).value<PublicDefsData::MouseOutViewType>(), PublicDefsData::MouseEnterView);
    QCOMPARE(spyOut.at(1).at(0).value<PublicDefsData::MouseOutViewType>(), PublicDefsData::MouseLeaveView);

    const QTransform transformBefore = pView->transform();
    // The pixel delta is left empty and the angle delta is 120, so the argument checked below
    // shows that the signal carries the angle delta.
    QWheelEvent eventWheel(QPointF(50, 50), pView->viewport()->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pView->viewport(), &eventWheel);
    QCOMPARE(spyWheel.count(), 1);
    QCOMPARE(spyWheel.at(0).at(0).toPoint(), QPoint(0, 120));
    // The wheel does not zoom.
    QCOMPARE(pView->transform(), transformBefore);
}

// ---- Shape lists --------------------------------------------------------------------------------------------

void CameraViewTest::fourthShapeRenumbers_data()
{
    AddKindRows();
}

void CameraViewTest::fourthShapeRenumbers()
{
    QFETCH(int, eKind);
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    for (int i = 1; i <= 3; ++i) {
        // Number and place are the same at first. After the renumbering the place still tells
        // which shape is which.
        AddShape(pView, eKind, i, i);
    }
    ShapeEventLog log(pView);
    QSignalSpy spyByPhoto(pView, &QCameraGraphicsView::signal_setTempValueByPhoto);
    AddShape(pView, eKind, 4, 4);
    // A fourth shape pushes out the oldest. The removal is announced under its old number 1, the
    // two left move down, and the new shape is announced as 3 although 4 was asked for. Places 2,
    // 3 and 4 now carry the numbers 1, 2 and 3.
    QCOMPARE(log.vEvents, QStringList({QStringLiteral("remove 1 %1").arg(eKind), QStringLiteral("add 3 %1").arg(eKind)}));
    // The plane is sent for measuring once for the whole change, not separately for the removal
    // and the addition.
    QCOMPARE(spyByPhoto.count(), 1);
    QCOMPARE(ShapeItems(pView, eKind).size(), 3);
    if (eKind != PublicDefsData::ShapePolygon) {
        QCOMPARE(Sorted(ShapeSummary(pView)),
            Sorted({ShapeLine(eKind, 1, 2), ShapeLine(eKind, 2, 3), ShapeLine(eKind, 3, 4)}));
    }
    // Finished shapes stack by kind.
    const qreal kZ[] = {50, 40, 20, 30, 10};
    for (QWKGraphicsItem* pItem : ShapeItems(pView, eKind)) {
        QCOMPARE(pItem->zValue(), kZ[eKind]);
    }
}

void CameraViewTest::removeOneShape()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    for (int i = 1; i <= 3; ++i) {
        AddShape(pView, PublicDefsData::ShapeLine, i, i);
    }
    ShapeEventLog log(pView);
    // Removing the middle line closes the gap: the line at place 3 takes over number 2. From then
    // on number 3 no longer exists, which the next request relies on.
    pView->slot_removeItem(2, PublicDefsData::ShapeLine);
    QCOMPARE(Sorted(ShapeSummary(pView)),
        Sorted({ShapeLine(PublicDefsData::ShapeLine, 1, 1), ShapeLine(PublicDefsData::ShapeLine, 2, 3)}));
    // Requests for numbers or kinds that do not exist change nothing.
    pView->slot_removeItem(3, PublicDefsData::ShapeLine);
    pView->slot_removeItem(1, PublicDefsData::ShapeCircle);
    pView->slot_removeItem(1, static_cast<WKItemShapeType>(7));
    QCOMPARE(ShapeItems(pView, PublicDefsData::ShapeLine).size(), 2);
    // Removal through the slot is not announced, while the removal that a fourth shape forces is.
    // Whoever calls the slot has to update their own list.
    QVERIFY(log.vEvents.isEmpty());
}

void CameraViewTest::removeSeveralShapes()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    for (int i = 1; i <= 3; ++i) {
        AddShape(pView, PublicDefsData::ShapeLine, i, i);
    }
    AddShape(pView, PublicDefsData::ShapeCircle, 1, 1);
    AddShape(pView, PublicDefsData::ShapeCircle, 2, 2);
    ShapeEventLog log(pView);
    QMap<QString, QMap<int, WKItemShapeType>> mapRows;
    mapRows["L1"].insert(1, PublicDefsData::ShapeLine);
    mapRows["L3"].insert(3, PublicDefsData::ShapeLine);
    mapRows["C2"].insert(2, PublicDefsData::ShapeCircle);
    mapRows["X"].insert(1, static_cast<WKItemShapeType>(7));
    pView->slot_removeMoreItem(mapRows);
    QCOMPARE(Sorted(ShapeSummary(pView)),
        Sorted({ShapeLine(PublicDefsData::ShapeLine, 1, 2), ShapeLine(PublicDefsData::ShapeCircle, 1, 1)}));
    QVERIFY(log.vEvents.isEmpty());
}

void CameraViewTest::clearAll()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    for (int eKind = 0; eKind < QCameraGraphicsView::kShapeKindCount; ++eKind) {
        AddShape(pView, eKind, 1, 1);
    }
    // Besides finished shapes, the scene gets an unfinished line, the sides of a polygon being
    // drawn, the cursor read-out, and a line's labels and markers, so that each sort of item the
    // view can hold has to be cleared.
    AddShape(pView, PublicDefsData::ShapeLine, 2, 2, false);
    pView->AddPolygonLine(QPointF(1, 1), QPointF(9, 9), true);
    pView->AddPolygonLine(QPointF(9, 9), QPointF(20, 9), false);
    pView->SetCursorTemp(QPointF(50, 50), "30.0");
    // The result maps are keyed by kind value plus one, so lines, kind 1, stand under 2. Result
    // takes the kind, the number, the hottest and the coldest spot, and then the highest, lowest
    // and average value as text.
    ApplyResults(pView, {{2, {Result(pView, PublicDefsData::ShapeLine, 1, {20, 20}, {20, 40}, "1.0", "0.0", "0.5")}}});
    pView->ClearAllItems();
    QVERIFY(pView->GetScene()->items().isEmpty());
    // Every list is empty: a new shape starts over and nothing else reappears.
    QSignalSpy spyValues(pView, &QCameraGraphicsView::signal_setTempValue);
    // The same result again, now for a line that is gone: it must be dropped without a value
    // signal and without bringing labels back.
    ApplyResults(pView, {{2, {Result(pView, PublicDefsData::ShapeLine, 1, {20, 20}, {20, 40}, "1.0", "0.0", "0.5")}}});
    QCOMPARE(spyValues.count(), 0);
    AddShape(pView, PublicDefsData::ShapePoint, 1, 1);
    // These calls act on drawings that ClearAllItems has already removed. They must cope with
    // having nothing to clear and must leave the new point alone.
    pView->ClearDrawingLine();
    pView->ClearDrawingPolygon();
    pView->ClearCursorTemp();
    QCOMPARE(ShapeSummary(pView), QStringList{ShapeLine(PublicDefsData::ShapePoint, 1, 1)});
    QCOMPARE(pView->GetScene()->items().size(), 1);
}

void CameraViewTest::selectionAndEditability()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    AddShape(pView, PublicDefsData::ShapeRectangle, 1, 1);
    AddShape(pView, PublicDefsData::ShapeRectangle, 2, 2);
    AddShape(pView, PublicDefsData::ShapePoint, 1, 1);
    pView->slot_setItemIsSelected(2, PublicDefsData::ShapeRectangle, true);
    QVERIFY(ShapeItem(pView, PublicDefsData::ShapeRectangle, 2)->IsItemSelected());
    QVERIFY(!ShapeItem(pView, PublicDefsData::ShapeRectangle, 1)->IsItemSelected());
    pView->slot_setItemIsSelected(2, PublicDefsData::ShapeRectangle, false);
    QVERIFY(!ShapeItem(pView, PublicDefsData::ShapeRectangle, 2)->IsItemSelected());
    // Number 3 does not exist among the two rectangles, and kind 5 lies one past the polygon's 4.
    // Both requests have to be ignored; there is nothing to compare afterwards, the calls just
    // have to return.
    pView->slot_setItemIsSelected(3, PublicDefsData::ShapeRectangle, true);
    pView->slot_setItemIsSelected(1, static_cast<WKItemShapeType>(5), true);

    pView->SetItemEditable(false);
    for (int eKind = 0; eKind < QCameraGraphicsView::kShapeKindCount; ++eKind) {
        for (QWKGraphicsItem* pItem : ShapeItems(pView, eKind)) {
            QVERIFY(!pItem->IsEditable());
        }
    }
    pView->SetItemEditable(true);
    QVERIFY(ShapeItem(pView, PublicDefsData::ShapePoint, 1)->IsEditable());
}

// ---- Results ------------------------------------------------------------------------------------------------

void CameraViewTest::resultLabelsAndMarkers()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddLineItem(1, QPointF(10, 100), QPointF(280, 100), true);
    QSignalSpy spyValues(pView, &QCameraGraphicsView::signal_setTempValue);
    // The hottest spot is close to the right edge and the coldest close to the top, so both labels
    // need a place that keeps them inside the scene. The fractions in 280.7 and 100.2 are there to
    // show how spots are turned into whole positions.
    ApplyResults(pView, {{2, {Result(pView, PublicDefsData::ShapeLine, 1, {280.7, 100.2}, {20, 10}, "36.5", "20.1",
                                 "25.0")}}});
    QCOMPARE(spyValues.count(), 1);
    const QList<QVariant> vArgs = spyValues.takeFirst();
    QCOMPARE(vArgs.at(0).toInt(), 1);
    QCOMPARE(vArgs.at(1).value<WKItemShapeType>(), PublicDefsData::ShapeLine);
    QCOMPARE(vArgs.at(2).toString(), QStringLiteral("36.5"));
    QCOMPARE(vArgs.at(3).toString(), QStringLiteral("20.1"));
    QCOMPARE(vArgs.at(4).toString(), QStringLiteral("25.0"));

    const QList<QWKGraphicsItem*> vMarkers = Markers(pView);
    QCOMPARE(vMarkers.size(), 2);
    // Markers are returned in no agreed order, so they are sorted by x before comparing. The
    // marker for 280.7 stands at 280, which means that the fraction is cut off; rounding would
    // give 281.
    QList<QPointF> vMarkerPos{vMarkers.at(0)->pos(), vMarkers.at(1)->pos()};
    std::sort(vMarkerPos.begin(), vMarkerPos.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    QCOMPARE(vMarkerPos, QList<QPointF>({QPointF(20, 10), QPointF(280, 100)}));

    const QList<QGraphicsTextItem*> vLabels = TextItems(pView);
    QCOMPARE(vLabels.size(), 2);
    for (QGraphicsTextItem* pLabel : vLabels) {
        const double dWidth = pLabel->boundingRect().width();
        QVERIFY(pLabel->isVisible());
        QCOMPARE(pLabel->font().family(), QStringLiteral("MiSans"));
        if (pLabel->toPlainText() == "36.5") {
            QCOMPARE(pLabel->defaultTextColor(), QColor(0xFF, 0, 0));
            // The label would run past 288 if it began at the spot, so it ends there instead: its
            // left edge is 280 minus its own width. Its top is 22 above the spot, 100 - 22 = 78.
            // The width is read from the label because it depends on the font.
            QCOMPARE(pLabel->pos(), QPointF(280 - dWidth, 78));
        } else {
            QCOMPARE(pLabel->toPlainText(), QStringLiteral("20.1"));
            QCOMPARE(pLabel->defaultTextColor(), QColor(0x04, 0xD2, 0xFF));
            QCOMPARE(pLabel->pos(), ShapeLabelLayout::MinLabelPos({20, 10}, dWidth));
        }
    }

    // A later result moves the same labels and markers and gives them new texts.
    ApplyResults(pView, {{2, {Result(pView, PublicDefsData::ShapeLine, 1, {100, 100}, {200, 100}, "40.0", "10.0",
                                 "20.0")}}});
    // The counts stay at two labels and two markers, so the second result reused the items of the
    // first. A build-up here would fill the scene a little more with each measured frame.
    QCOMPARE(TextItems(pView).size(), 2);
    QCOMPARE(Markers(pView).size(), 2);
    QStringList vTexts;
    for (QGraphicsTextItem* pLabel : TextItems(pView)) {
        vTexts << pLabel->toPlainText();
    }
    QCOMPARE(Sorted(vTexts), QStringList({"10.0", "40.0"}));
}

void CameraViewTest::pointLabelNearCorner()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddPointItem(1, QPointF(278, 380), true);
    QSignalSpy spyValues(pView, &QCameraGraphicsView::signal_setTempValue);
    // A point has a single value, given as the average, with the other two left empty. The view
    // sends it on as highest, lowest and average alike, so that receivers can treat a point like
    // other shapes.
    ApplyResults(pView, {{1, {Result(pView, PublicDefsData::ShapePoint, 1, {278, 380}, {}, "", "", "31.2")}}});
    QCOMPARE(spyValues.count(), 1);
    QCOMPARE(spyValues.at(0).at(2).toString(), QStringLiteral("31.2"));
    QCOMPARE(spyValues.at(0).at(3).toString(), QStringLiteral("31.2"));
    QCOMPARE(spyValues.at(0).at(4).toString(), QStringLiteral("31.2"));
    const QList<QGraphicsTextItem*> vLabels = TextItems(pView);
    QCOMPARE(vLabels.size(), 1);
    // Near the right edge the label goes to the left of the point, with a gap of 10, and its top
    // is 22 above it: 380 - 22 = 358. A point gets one label and no markers.
    QCOMPARE(vLabels.first()->pos(), QPointF(278 - vLabels.first()->boundingRect().width() - 10, 358));
    QVERIFY(Markers(pView).isEmpty());
}

void CameraViewTest::resultForReplacedShapeIgnored()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddLineItem(1, QPointF(10, 100), QPointF(200, 100), true);
    pView->AddLineItem(2, QPointF(10, 200), QPointF(200, 200), true);
    // The results have to be built before the lines change, while both still exist. The moved line
    // keeps number 1, so kind and number alone could not tell this outdated result from a current
    // one; the test demands that it is still refused.
    const WKItemInfoMap mapStale{
        {2, {Result(pView, PublicDefsData::ShapeLine, 1, {50, 100}, {60, 100}, "1.0", "0.0", "0.5"),
                Result(pView, PublicDefsData::ShapeLine, 2, {50, 200}, {60, 200}, "2.0", "1.0", "1.5")}}};
    // Line 1 is moved (replaced by a new item) and line 2 removed while the worker computes.
    QSignalSpy spyByPhoto(pView, &QCameraGraphicsView::signal_setTempValueByPhoto);
    // The slot is reached by its name and argument types. invokeMethod returns false when no slot
    // matches, so the check also catches a renamed slot or a changed argument. It runs directly,
    // before the next statement.
    QVERIFY(QMetaObject::invokeMethod(pView, "slot_resetLineItem", Q_ARG(QPointF, QPointF(20, 120)),
        Q_ARG(QPointF, QPointF(220, 120)), Q_ARG(int, 1)));
    QCOMPARE(spyByPhoto.count(), 1);
    pView->slot_removeItem(2, PublicDefsData::ShapeLine);
    // Lets anything that the two changes queued arrive first; the spy made next then counts
    // nothing but the effect of the outdated results.
    QCoreApplication::processEvents();
    QSignalSpy spyValues(pView, &QCameraGraphicsView::signal_setTempValue);
    ApplyResults(pView, mapStale);
    QCOMPARE(spyValues.count(), 0);
    QVERIFY(TextItems(pView).isEmpty());
    QCOMPARE(ShapeSummary(pView), QStringList{"L1 20,120-220,120"});
}

void CameraViewTest::busyListSkipped()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddPointItem(1, QPointF(50, 50), true);
    QSignalSpy spyValues(pView, &QCameraGraphicsView::signal_setTempValue);
    WKItemInfoMap mapResults;
    // A result that arrives while the line list is being edited (here: from inside the add announcement).
    auto connection = connect(pView, &QCameraGraphicsView::signal_addItem, pView, [&] {
        // The line exists from this announcement on, so its result cannot be prepared earlier. The
        // map lives outside the lambda so that the very same results can be applied once more
        // after the line list is free.
        mapResults = {{1, {Result(pView, PublicDefsData::ShapePoint, 1, {50, 50}, {}, "", "", "30.0")}},
            {2, {Result(pView, PublicDefsData::ShapeLine, 1, {10, 10}, {10, 90}, "9.0", "1.0", "5.0")}}};
        ApplyResults(pView, mapResults);
    });
    pView->AddLineItem(1, QPointF(10, 10), QPointF(10, 90), true);
    disconnect(connection);
    // The point's value got through while the line's was left out. A busy list costs just its own
    // kind's results, and the skipped ones are not caught up later: applying the map again brings
    // two more signals, 1 + 2 = 3.
    QCOMPARE(spyValues.count(), 1);
    QCOMPARE(spyValues.at(0).at(1).value<WKItemShapeType>(), PublicDefsData::ShapePoint);
    QCOMPARE(Markers(pView).size(), 0);
    // The next result reaches the line.
    ApplyResults(pView, mapResults);
    QCOMPARE(spyValues.count(), 3);
    QCOMPARE(Markers(pView).size(), 2);
}

void CameraViewTest::movingFlagHidesResults()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddRectItem(1, QRectF(50, 50, 100, 100), true);
    pView->AddPointItem(1, QPointF(20, 20), true);
    const auto fnApply = [pView](const QString& sMax) {
        // The one text serves as the point's value and as the rectangle's highest value, so a call
        // changes a label of both shapes.
        ApplyResults(pView, {{1, {Result(pView, PublicDefsData::ShapePoint, 1, {20, 20}, {}, "", "", sMax)}},
            {3, {Result(pView, PublicDefsData::ShapeRectangle, 1, {60, 60}, {140, 140}, sMax, "0.0", "1.0")}}});
    };
    fnApply("5.0");
    const auto fnVisibleCount = [pView] {
        int nCount = 0;
        for (QGraphicsItem* pItem : pView->GetScene()->items()) {
            // Counts what results add to the scene, the text labels and the markers, but not the
            // shapes themselves, which stay visible while they are dragged.
            const bool bIsResult = qgraphicsitem_cast<QGraphicsTextItem*>(pItem) ||
                (dynamic_cast<QWKGraphicsItem*>(pItem) &&
                    dynamic_cast<QWKGraphicsItem*>(pItem)->GetShapeType() == QWKGraphicsItem::kShapeTypeMarker);
            nCount += bIsResult && pItem->isVisible() ? 1 : 0;
        }
        return nCount;
    };
    // The rectangle has two labels and two markers, the point has one label, 5 in total. Moving
    // the rectangle hides its four and leaves 1; moving the point as well leaves 0.
    QCOMPARE(fnVisibleCount(), 5);
    QVERIFY(QMetaObject::invokeMethod(pView, "slot_movingFlagByRectItem", Q_ARG(bool, true), Q_ARG(int, 1)));
    QCOMPARE(fnVisibleCount(), 1);
    // Results during the drag update the texts but keep them hidden.
    fnApply("6.0");
    QCOMPARE(fnVisibleCount(), 1);
    QVERIFY(QMetaObject::invokeMethod(pView, "slot_movingFlagByPointItem", Q_ARG(bool, true), Q_ARG(int, 1)));
    QCOMPARE(fnVisibleCount(), 0);
    QVERIFY(QMetaObject::invokeMethod(pView, "slot_movingFlagByRectItem", Q_ARG(bool, false), Q_ARG(int, 1)));
    QVERIFY(QMetaObject::invokeMethod(pView, "slot_movingFlagByPointItem", Q_ARG(bool, false), Q_ARG(int, 1)));
    QCOMPARE(fnVisibleCount(), 5);
    // A flag for a number without a record does nothing.
    QVERIFY(QMetaObject::invokeMethod(pView, "slot_movingFlagByLineItem", Q_ARG(bool, true), Q_ARG(int, 2)));
    QCOMPARE(fnVisibleCount(), 5);
}

// ---- Shape JSON ---------------------------------------------------------------------------------------------

void CameraViewTest::jsonExample()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddPointItem(1, QPointF(10, 20), true);
    pView->AddEllipseItem(2, QPointF(100, 100), 15, true);
    const QJsonArray array = pView->GetItemJson();
    QCOMPARE(array.size(), 2);
    // JSON objects compare by key and value, so the order in which members are written does not
    // matter here. The letters P and C are the same as those used in the summary lines.
    QCOMPARE(array.at(0).toObject(), QJsonObject({{"id", 1}, {"type", "P"}, {"x", 10}, {"y", 20}}));
    QCOMPARE(array.at(1).toObject(), QJsonObject({{"id", 2}, {"radius", 15}, {"type", "C"}, {"x", 100}, {"y", 100}}));

    ViewFixture fixtureRead;
    ShapeEventLog log(fixtureRead.pView);
    fixtureRead.pView->SetItemJson(ItemJson::ToText(array));
    // The circle keeps id 2 although there is no circle 1: a free number from 1 to 3 is taken over
    // from the text even when that leaves a gap.
    QCOMPARE(log.vEvents, QStringList({"add 1 0", "add 2 3"}));
    QCOMPARE(ShapeSummary(fixtureRead.pView), QStringList({"P1 10,20", "C2 100,100 r15"}));
}

void CameraViewTest::jsonRoundTripEveryKind()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    // The fractions used are exact in binary, such as 10.25 and 0.125, so writing, reading and
    // writing again can be compared as text. The line ends at (288, 384), the scene's far corner,
    // which counts as inside and must not be moved.
    pView->AddPolygonItem(1, QPolygonF({{10.25, 300}, {60, 310.5}, {35, 350}, {12, 340}}), true);
    pView->AddRectItem(2, QRectF(30.5, 40, 100.25, 60), true);
    pView->AddEllipseItem(3, QPointF(150, 200), 40, true);
    pView->AddLineItem(1, QPointF(0, 0), QPointF(288, 384), true);
    pView->AddPointItem(2, QPointF(287.75, 0.125), true);
    const QString sText = ItemJson::ToText(pView->GetItemJson());
    QCOMPARE(QJsonDocument::fromJson(sText.toUtf8()).array().size(), 5);

    ViewFixture fixtureRead;
    fixtureRead.pView->SetItemJson(sText);
    QCOMPARE(ItemJson::ToText(fixtureRead.pView->GetItemJson()), sText);

    // Several shapes of a kind come back with the same numbers and places, in the order entered.
    pView->AddPointItem(1, QPointF(5, 6), true);
    // The points are now entered in the order 2, 1, 3, so the order of the list differs from the
    // order of the numbers.
    pView->AddPointItem(3, QPointF(7.5, 8), true);
    const QJsonArray array = pView->GetItemJson();
    // SetItemJson adds to the shapes already shown, so the view must be emptied first; otherwise
    // the kinds would fill up with old shapes and the read ones would find no room.
    fixtureRead.pView->ClearAllItems();
    fixtureRead.pView->SetItemJson(ItemJson::ToText(array));
    QCOMPARE(Sorted(ShapeSummary(fixtureRead.pView)), Sorted(ShapeSummary(pView)));
}

void CameraViewTest::jsonReadKeepsStackingWithinKind_data()
{
    AddKindRows();
}

void CameraViewTest::jsonReadKeepsStackingWithinKind()
{
    QFETCH(int, eKind);
    // Entered as 1, 2, 3: shape 3 lies on top, shape 1 lowest.
    ViewFixture fixture;
    // Number and place differ by one here: shape 1 lies at place 0.
    for (int i = 0; i < 3; ++i) {
        AddShape(fixture.pView, eKind, i + 1, i);
    }
    const QString sText = ItemJson::ToText(fixture.pView->GetItemJson());

    // Read into a view, the shapes lie as they did where they were written, and are written in the same order.
    ViewFixture fixtureRead;
    fixtureRead.pView->SetItemJson(sText);
    QCOMPARE(StackedShapes(fixtureRead.pView), StackedShapes(fixture.pView));
    // Two equal but empty or equally wrong lists would pass the comparison above, so the expected
    // order is also given outright.
    QCOMPARE(StackedShapes(fixture.pView), QStringList({"3", "2", "1"}));
    QCOMPARE(ItemJson::ToText(fixtureRead.pView->GetItemJson()), sText);
}

void CameraViewTest::jsonFourPoints()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    ShapeEventLog log(pView);
    pView->SetItemJson(R"([{"type":"P","id":1,"x":1,"y":1},{"type":"P","id":2,"x":2,"y":2},
                           {"type":"P","id":3,"x":3,"y":3},{"type":"P","id":4,"x":4,"y":4}])");
    // Only what stays is made: the first three by id, under their own numbers; the fourth is left out.
    QCOMPARE(log.vEvents, QStringList({"add 1 0", "add 2 0", "add 3 0"}));
    // Reading treats a full kind differently from drawing. A drawn fourth shape pushes out the
    // oldest and announces its removal; a read one is left out, and the first three stay
    // untouched.
    QCOMPARE(Sorted(ShapeSummary(pView)), QStringList({"P1 1,1", "P2 2,2", "P3 3,3"}));
}

// A file's shapes section of 20,000 rectangles: three stay, made once, and the plane goes to the worker once.
void CameraViewTest::jsonTwentyThousandShapes()
{
    constexpr int kShapes = 20000;
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    ShapeEventLog log(pView);
    QSignalSpy spyPlane(pView, &QCameraGraphicsView::signal_setTempValueByPhoto);
    QJsonArray array;
    for (int i = 0; i < kShapes; ++i)
        array.append(QJsonObject({{"type", "R"}, {"id", 1}, {"x", i % 200}, {"y", 10}, {"w", 20}, {"h", 30}}));
    pView->SetItemJson(ItemJson::ToText(array));
    // All the rectangles carry id 1. The first gets it, the next two take the free numbers 2 and
    // 3, and the other 19,997 are neither made nor announced.
    QCOMPARE(log.vEvents, QStringList({"add 1 2", "add 2 2", "add 3 2"}));
    // The plane is sent for measuring after the whole read. Sending it per shape would make a long
    // file start a calculation for each entry.
    QCOMPARE(spyPlane.count(), 1);
    QCOMPARE(Sorted(ShapeSummary(pView)), QStringList({"R1 0,10 20x30", "R2 1,10 20x30", "R3 2,10 20x30"}));
}

// The shapes a view shows already (the comparison pane) stay; the read ones fill the room left.
void CameraViewTest::jsonReadBesideShownShapes()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddRectItem(1, QRectF(1, 1, 10, 10), true);
    pView->AddRectItem(2, QRectF(2, 2, 10, 10), true);
    ShapeEventLog log(pView);
    pView->SetItemJson(R"([{"type":"R","id":1,"x":3,"y":3,"w":10,"h":10},
                           {"type":"R","id":1,"x":4,"y":4,"w":10,"h":10}])");
    // Both read rectangles ask for id 1, which a shown one already holds. The first gets the free
    // number 3, then the kind is full and the second is left out. No removal is announced.
    QCOMPARE(log.vEvents, QStringList({"add 3 2"}));
    QCOMPARE(Sorted(ShapeSummary(pView)), QStringList({"R1 1,1 10x10", "R2 2,2 10x10", "R3 3,3 10x10"}));
}

void CameraViewTest::jsonMoreThanThreeWithLowIds()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    QString sText = "[";
    for (int i = 1; i <= 6; ++i) {
        // The second argument fills both places marked %2, so each line is upright at its own x.
        // For i = 2 the text is a comma followed by a line with id 1 from (2,0) to (2,9).
        sText += QStringLiteral("%1{\"type\":\"L\",\"id\":1,\"x1\":%2,\"y1\":0,\"x2\":%2,\"y2\":9}").arg(i > 1 ? "," : "").arg(i);
    }
    sText += "]";
    pView->SetItemJson(sText);
    // A kind never holds more than three shapes; the first three read stay, numbered 1 to 3.
    QCOMPARE(Sorted(ShapeSummary(pView)), QStringList({"L1 1,0-1,9", "L2 2,0-2,9", "L3 3,0-3,9"}));
}

void CameraViewTest::jsonIdsOutOfRangeOrTaken_data()
{
    // Points at x = 1, 2, ... in the order given, with these ids.
    QTest::addColumn<QList<qint64>>("vIds");
    QTest::addColumn<QStringList>("vEvents");
    QTest::addColumn<QStringList>("vShapes");
    // Made by id, each under its own id where that is free.
    QTest::newRow("out of range") << QList<qint64>{-3, 0, 2147483647} << QStringList{"add 1 0", "add 2 0", "add 3 0"}
                                  << QStringList{"P1 1,1", "P2 2,2", "P3 3,3"};
    // The first shape gets the wanted 2, the second the lowest free number, 1, and the third is
    // left with 3. That is why the point at 1,1 is P2 and the one at 2,2 is P1.
    QTest::newRow("duplicates") << QList<qint64>{2, 2, 2} << QStringList{"add 2 0", "add 1 0", "add 3 0"}
                                << QStringList{"P1 2,2", "P2 1,1", "P3 3,3"};
    // Shapes are made in the order of their ids, not of the text: the second entry, with id 1,
    // comes first. Id 4 is outside 1 to 3, so that point gets the lowest free number, 2.
    QTest::newRow("id 4 first") << QList<qint64>{4, 1} << QStringList{"add 1 0", "add 2 0"}
                                << QStringList{"P1 2,2", "P2 1,1"};
    QTest::newRow("duplicate when full: left out")
        << QList<qint64>{1, 2, 3, 3} << QStringList{"add 1 0", "add 2 0", "add 3 0"}
        << QStringList{"P1 1,1", "P2 2,2", "P3 3,3"};
}

void CameraViewTest::jsonIdsOutOfRangeOrTaken()
{
    QFETCH(QList<qint64>, vIds);
    QFETCH(QStringList, vEvents);
    QFETCH(QStringList, vShapes);
    QJsonArray array;
    for (int i = 0; i < vIds.size(); ++i) {
        array.append(QJsonObject({{"type", "P"}, {"id", vIds.at(i)}, {"x", i + 1}, {"y", i + 1}}));
    }
    ViewFixture fixture;
    ShapeEventLog log(fixture.pView);
    fixture.pView->SetItemJson(ItemJson::ToText(array));
    QCOMPARE(log.vEvents, vEvents);
    QCOMPARE(Sorted(ShapeSummary(fixture.pView)), vShapes);
    // Written back with the numbers the view gave them.
    QStringList vWritten;
    for (const QJsonValue& value : fixture.pView->GetItemJson()) {
        vWritten << QString::number(value.toObject().value("id").toInt());
    }
    // The first n of the numbers are expected for n shapes, for example 1 and 2 for two. In these
    // rows the shapes end up numbered without a gap, and it is those numbers that are written, not
    // the ids read.
    QCOMPARE(Sorted(vWritten), QStringList({"1", "2", "3"}).mid(0, vShapes.size()));
}

void CameraViewTest::jsonNotAnArray()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    ShapeEventLog log(pView);
    pView->SetItemJson(R"({"type":"P","id":1,"x":1,"y":1})");
    pView->SetItemJson(QString());
    pView->SetItemJson("\xff\xfe garbage [");
    // An entry of unknown type is skipped without spoiling the rest of the array. The point's
    // place is moved to the nearest place inside the scene: x from 400 to 288, y from -1 to 0. The
    // three texts before it are no arrays and add nothing.
    pView->SetItemJson(R"([{"type":"X"},{"type":"P","id":2,"x":400,"y":-1}])");
    QCOMPARE(log.vEvents, QStringList({"add 2 0"}));
    QCOMPARE(ShapeSummary(pView), QStringList({"P2 288,0"}));
}

// ---- Rendering ----------------------------------------------------------------------------------------------

void CameraViewTest::renderedPictureSizes_data()
{
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<QSize>("sizeScene");
    QTest::addColumn<QSize>("sizePhoto");
    QTest::addColumn<QSize>("sizeSave");
    QTest::newRow("0") << 0 << QSize(288, 384) << QSize(240, 320) << QSize(240, 320);
    // A photo is fitted into 240 x 320 whichever way the view is turned: 384 x 288 shrinks by 240
    // / 384 = 0.625 to 240 x 180. For a picture saved again the box turns with the view, so the
    // factor is 320 / 384 and the result 320 x 240.
    QTest::newRow("90") << 1 << QSize(384, 288) << QSize(240, 180) << QSize(320, 240);
    QTest::newRow("180") << 2 << QSize(288, 384) << QSize(240, 320) << QSize(240, 320);
    QTest::newRow("270") << 3 << QSize(384, 288) << QSize(240, 180) << QSize(320, 240);
}

void CameraViewTest::renderedPictureSizes()
{
    QFETCH(int, nRotate);
    QFETCH(QSize, sizeScene);
    QFETCH(QSize, sizePhoto);
    QFETCH(QSize, sizeSave);
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->SetRotate(ViewRotateInfo{nRotate, 0, nRotate * 90, 288, 384});
    pView->SetPhotoImage(Filled(Qt::gray, QSize(256, 192)));
    // The source picture is set separately because SetPhotoImage gives just the shown one;
    // GetPhotoData with true as its last argument takes the source picture.
    pView->SetSourceImage(Filled(Qt::gray, QSize(256, 192)));
    const std::vector<uint8_t> vShown = Plane(0x0101);
    pView->SetShownTempData(vShown.data());
    pView->AddRectItem(1, QRectF(10, 10, 50, 50), true);

    const QImage imageScene = pView->GetSceneImage();
    QCOMPARE(imageScene.size(), sizeScene);
    QCOMPARE(imageScene.format(), QImage::Format_RGB32);

    QImage image;
    QImage imageSrc;
    std::vector<uint8_t> vPlane(TempPlane::kBytes);
    QString sItemJson;
    QVERIFY(pView->GetPhotoData(image, imageSrc, vPlane.data(), sItemJson, false));
    QCOMPARE(image.size(), sizePhoto);
    QCOMPARE(imageSrc.size(), sizePhoto);
    QVERIFY(pView->GetPhotoData(image, imageSrc, vPlane.data(), sItemJson, true));
    QCOMPARE(image.size(), sizePhoto);

    QString sSaveJson;
    QVERIFY(pView->GetSaveImageData(image, sSaveJson));
    QCOMPARE(image.size(), sizeSave);
    QCOMPARE(sSaveJson, sItemJson);
}

void CameraViewTest::photoDataKeepsPlaneAndBarePicture()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->SetImage(Filled(Qt::gray), Filled(Qt::blue));
    pView->AddRectItem(1, QRectF(20, 20, 200, 300), true);
    pView->AddLineItem(1, QPointF(0, 192), QPointF(287, 192), true);
    ApplyResults(pView, {{2, {Result(pView, PublicDefsData::ShapeLine, 1, {100, 192}, {200, 192}, "9.0", "1.0",
                                 "5.0")}}});
    const std::vector<uint8_t> vShown = Plane(0x4321);
    pView->SetShownTempData(vShown.data());
    // The shape worker's plane is of another moment: the photo keeps the plane of its own picture.
    const std::vector<uint8_t> vMeasured = Plane(0x1234);
    // Submitted after the shown plane was set, so a photo that simply took the latest plane would
    // return 0x1234 and fail.
    pView->SubmitTempData(vMeasured.data(), 3);

    QImage image;
    QImage imageSrc;
    std::vector<uint8_t> vPlane(TempPlane::kBytes);
    QString sItemJson;
    QVERIFY(pView->GetPhotoData(image, imageSrc, vPlane.data(), sItemJson, false));
    QVERIFY(vPlane == vShown);
    QCOMPARE(sItemJson, ItemJson::ToText(pView->GetItemJson()));
    // Looks for the green of the drawn shapes. The background cannot be mistaken for it: Qt::gray
    // has a green part above 150 but its red and blue are far above 100, and Qt::blue has no
    // green.
    const auto fnHasGreen = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor color = picture.pixelColor(x, y);
                if (color.green() > 150 && color.red() < 100 && color.blue() < 100) {
                    return true;
                }
            }
        }
        return false;
    };
    QVERIFY(fnHasGreen(image));
    QVERIFY(!fnHasGreen(imageSrc));
    // In the 240 x 320 photo this pixel is scene point 144, 192, right on the drawn line and
    // inside the rectangle. It would not be plain gray if a shape had been drawn into the bare
    // picture.
    QCOMPARE(imageSrc.pixelColor(120, 160), QColor(Qt::gray));
    // Every shape, label and marker is shown again afterwards.
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        // Taking the bare picture must not leave an item faded out or hidden, or the user would
        // lose shapes from the live view.
        QCOMPARE(pItem->opacity(), 1.0);
    }
    // With the isotherm ruler the kept source picture is used.
    QVERIFY(pView->GetPhotoData(image, imageSrc, vPlane.data(), sItemJson, true));
    QCOMPARE(imageSrc.size(), QSize(240, 320));
    QCOMPARE(imageSrc.pixelColor(120, 160), QColor(Qt::blue));
}

void CameraViewTest::sceneImageBlackWithoutPicture()
{
    // With false the fixture comes without a background picture. The scene image must then start
    // out black instead of holding whatever its memory contained, and shapes are still drawn over
    // it.
    ViewFixture fixture(QSize(800, 800), false);
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddPointItem(1, QPointF(100, 100), true);
    const QImage image = pView->GetSceneImage();
    QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(280, 370), qRgb(0, 0, 0));
    QVERIFY(image.pixelColor(100, 100).green() > 150);
}

namespace {
// The three ways in which a picture leaves the view for a file; RenderedForFile maps them to
// GetSceneImage, GetPhotoData and GetSaveImageData.
enum FilePicture { RecordingFrame, Photo, PhotoSavedAgain };

QImage RenderedForFile(QCameraGraphicsView* pView, int ePicture)
{
    QImage image;
    QImage imageSrc;
    // Filled with zeros, it serves both as the plane set for the shown frame and as the buffer
    // into which the photo writes its plane.
    std::vector<uint8_t> vPlane(TempPlane::kBytes);
    QString sItemJson;
    switch (ePicture) {
    case RecordingFrame:
        image = pView->GetSceneImage();
        break;
    case Photo:
        // The photo of a live frame, which came with its plane.
        pView->SetShownTempData(vPlane.data());
        pView->GetPhotoData(image, imageSrc, vPlane.data(), sItemJson, false);
        break;
    default:
        pView->GetSaveImageData(image, sItemJson);
        break;
    }
    // One common format keeps the comparison about pixels. A null image stays null, so a failed
    // call can still be noticed by the test.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A line whose labels stay in place while their texts change.
void ShowLineResult(QCameraGraphicsView* pView, const QString& sMax, const QString& sMin)
{
    // The two spots are the same in each call, so markers and label places do not change. What
    // differs between two pictures is then the text, which is exactly what an outdated drawing
    // would get wrong.
    ApplyResults(pView, {{2, {Result(pView, PublicDefsData::ShapeLine, 1, {200, 100}, {60, 100}, sMax, sMin,
                                 "25.0")}}});
}
} // namespace

void CameraViewTest::filePictureShowsItsOwnMoment_data()
{
    QTest::addColumn<int>("ePicture");
    QTest::newRow("recording frame") << int(RecordingFrame);
    QTest::newRow("photo") << int(Photo);
    QTest::newRow("photo saved again") << int(PhotoSavedAgain);
}

// The shown view painted the first results, a picture went to a file, then the view painted other results: the
// next picture for a file shows those, as a view that never painted renders them.
void CameraViewTest::filePictureShowsItsOwnMoment()
{
    QFETCH(int, ePicture);
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->AddLineItem(1, QPointF(10, 100), QPointF(280, 100), true);
    ShowLineResult(pView, "37.5", "21.4");
    // repaint() draws at once instead of waiting for the event loop, so the labels really have
    // been painted with the first texts before these change.
    pView->viewport()->repaint();
    const QImage first = RenderedForFile(pView, ePicture);
    ShowLineResult(pView, "24.9", "23.1");
    pView->viewport()->repaint();
    const QImage second = RenderedForFile(pView, ePicture);

    // The reference view is never shown or painted, so nothing drawn earlier can get into its
    // pictures. Its size, background, line and last result have to match the tested view exactly,
    // since the images are compared pixel by pixel.
    QCameraGraphicsView fresh;
    fresh.SetViewSize(QCameraGraphicsView::kSceneWidth, QCameraGraphicsView::kSceneHeight, 0, 0);
    fresh.SetImage(Filled(kBackgroundColor), Filled(kBackgroundColor));
    fresh.AddLineItem(1, QPointF(10, 100), QPointF(280, 100), true);
    ShowLineResult(&fresh, "24.9", "23.1");
    QVERIFY(!second.isNull());
    // Without this check the test would also pass if the labels were missing from both pictures.
    QVERIFY(second != first);
    QVERIFY(second == RenderedForFile(&fresh, ePicture));
}

// ---- Worker -------------------------------------------------------------------------------------------------

void CameraViewTest::workerResultsReachLabels()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->SetDeviceType(PublicDefsData::VX320CDuo);
    pView->AddLineItem(1, QPointF(10, 10), QPointF(100, 100), true);
    pView->AddPointItem(1, QPointF(50, 60), true);
    QSignalSpy spyValues(pView, &QCameraGraphicsView::signal_setTempValue);
    // Raw 19,000 of this model reads 246.875 degrees.
    const std::vector<uint8_t> vPlane = Plane(19000);
    // The plane is measured away from this call, and the values come back through the event loop.
    // The comparison that follows therefore keeps running the loop until one signal per shape has
    // arrived or its time is up.
    pView->SubmitTempData(vPlane.data(), 0);
    QTRY_COMPARE(spyValues.count(), 2);
    QStringList vValues;
    for (const QList<QVariant>& vArgs : qAsConst(spyValues)) {
        vValues << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(vArgs.at(0).toInt())
                       .arg(vArgs.at(1).toInt())
                       .arg(vArgs.at(2).toString(), vArgs.at(3).toString(), vArgs.at(4).toString());
    }
    // An entry is number, kind, highest, lowest and average value. On a uniform plane the three
    // values agree, and 246.875 is shown with one decimal as 246.9. The point comes first although
    // the line was added before it, as results are reported by kind.
    QCOMPARE(vValues, QStringList({"1 0 246.9 246.9 246.9", "1 1 246.9 246.9 246.9"}));
    // The line has two labels and two markers, the point one label: 2 + 1 = 3 labels and 2
    // markers.
    QCOMPARE(TextItems(pView).size(), 3);
    QCOMPARE(Markers(pView).size(), 2);
}

void CameraViewTest::newestPlaneMeasuredAfterBusyWorker()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    pView->SetDeviceType(PublicDefsData::VX320CDuo);
    // Large shapes keep the worker busy long enough for hand-offs to meet a running calculation.
    for (int i = 1; i <= 3; ++i) {
        // Three shapes of each of the area kinds, the most a kind can hold, each covering a large
        // part of the scene.
        pView->AddRectItem(i, QRectF(0, 0, 287, 383), true);
        pView->AddEllipseItem(i, QPointF(144, 192), 140, true);
        pView->AddPolygonItem(i, QPolygonF({{0, 0}, {287, 0}, {287, 383}, {0, 383}}), true);
    }
    pView->AddPointItem(1, QPointF(50, 60), true);
    QString sPointValue;
    // The point serves as a probe: its single value tells which of the two planes was measured
    // last, while the values of the nine large shapes are ignored.
    connect(pView, &QCameraGraphicsView::signal_setTempValue, pView,
        [&](int, WKItemShapeType eKind, QString, QString, QString sAverage) {
            if (eKind == PublicDefsData::ShapePoint) {
                sPointValue = sAverage;
            }
        });
    const std::vector<uint8_t> vOld = Plane(19000); // 246.9
    const std::vector<uint8_t> vNew = Plane(20000); // 262.5
    // Forty hand-offs follow each other without the event loop running, and the last is a new
    // plane. One that meets a busy worker must be remembered and measured later; if it were just
    // dropped, the point could stay at 246.9.
    for (int i = 0; i < 20; ++i) {
        pView->SubmitTempData(vOld.data(), 0);
        pView->SubmitTempData(vNew.data(), 0);
    }
    // Whatever was refused on the way, the newest plane is the one measured last.
    QTRY_COMPARE_WITH_TIMEOUT(sPointValue, QStringLiteral("262.5"), 10000);
    // Waits a little longer, as a late result from an old plane could otherwise replace the right
    // value unnoticed after the comparison has passed.
    QTest::qWait(200);
    QCOMPARE(sPointValue, QStringLiteral("262.5"));
}

// The photo's pictures are made from its moment away from the view: they are the view's scene as it renders it, with
// every shape, label, marker and the cursor read-out, and the picture alone, at the stored size.
void CameraViewTest::photoPicturesAreTheSceneAsShown()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    // The picture changes from pixel to pixel, with x * y adding a fine pattern, so a shifted or
    // differently scaled background shows up as a difference. A plain colour would hide that.
    QImage picture(192, 256, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 + x / 3, 30 + (x * y) % 50, 90 + y / 4));
    }
    pView->SetImage(picture, picture);
    const std::vector<uint8_t> vShown = Plane(0x2468);
    pView->SetShownTempData(vShown.data());
    pView->AddPointItem(1, QPointF(40, 40), true);
    pView->AddLineItem(1, QPointF(20, 80), QPointF(260, 120), true);
    pView->AddRectItem(1, QRectF(30, 150, 120, 80), true);
    ApplyResults(pView,
        {{1, {Result(pView, 0, 1, {40, 40}, {}, "", "", "36.4")}},
            {2, {Result(pView, 1, 1, {258, 120}, {22, 80}, "41.2", "19.8", "30.1")}},
            {3, {Result(pView, 2, 1, {140, 160}, {40, 220}, "38.0", "22.5", "28.3")}}});
    pView->SetCursorTemp(QPointF(120, 60), "27.5");
    // Repeats what is done to a scene image before it is stored. From 288 x 384 to 240 x 320 both
    // sides shrink by the same factor, so nothing is cut off or distorted.
    const auto fnStored = [](const QImage& scene) {
        return scene.scaled(240, 320, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    };
    // Taken before the items are hidden and before the photo is made, from the same scene with
    // nothing changed in between.
    const QImage expectedImage = fnStored(pView->GetSceneImage());
    QList<QGraphicsItem*> vOver;
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        // Collects the visible items other than the picture. Keeping a list means that exactly
        // these are shown again afterwards, and an item that was hidden before stays hidden.
        if (pItem->type() != QGraphicsPixmapItem::Type && pItem->isVisible())
            vOver << pItem;
    }
    for (QGraphicsItem* pItem : vOver)
        pItem->setVisible(false);
    const QImage expectedSource = fnStored(pView->GetSceneImage());
    for (QGraphicsItem* pItem : vOver)
        pItem->setVisible(true);

    QImage image;
    QImage imageSrc;
    std::vector<uint8_t> vPlane(TempPlane::kBytes);
    QString sItemJson;
    QVERIFY(pView->GetPhotoData(image, imageSrc, vPlane.data(), sItemJson, false));
    QVERIFY(vPlane == vShown);
    // Drawn over the picture at once or over nothing and then laid on it, a pixel rounds at most a step apart.
    const auto fnLargestStep = [](const QImage& a, const QImage& b) {
        // 256 stands for pictures of different size. It is more than two channel values can
        // differ, so it fails the limit of 2, and the loop that would read outside the smaller
        // picture does not start.
        int nLargest = a.size() == b.size() ? 0 : 256;
        for (int y = 0; nLargest < 256 && y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb pa = a.pixel(x, y);
                const QRgb pb = b.pixel(x, y);
                nLargest = std::max({nLargest, std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                                     std::abs(qBlue(pa) - qBlue(pb)), std::abs(qAlpha(pa) - qAlpha(pb))});
            }
        }
        return nLargest;
    };
    QVERIFY2(fnLargestStep(image, expectedImage) <= 2, qPrintable(QString::number(fnLargestStep(image, expectedImage))));
    QVERIFY2(fnLargestStep(imageSrc, expectedSource) <= 2,
             qPrintable(QString::number(fnLargestStep(imageSrc, expectedSource))));
    // Guards against a photo in which the shapes are missing from both pictures or drawn into
    // both.
    QVERIFY(image != imageSrc);
    for (QGraphicsItem* pItem : pView->GetScene()->items())
        QCOMPARE(pItem->opacity(), 1.0);
}

void CameraViewTest::renderWithShapes()
{
    ViewFixture fixture;
    QCameraGraphicsView* pView = fixture.pView;
    QImage picture(192, 256, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(40 + x / 3, 30, 90 + y / 4));
        }
    }
    pView->SetImage(picture, picture);
    pView->AddPointItem(1, QPointF(40, 40), true);
    // Placed near the lower right corner, so the picture also shows a label that had to move to
    // the other side of its point.
    pView->AddPointItem(2, QPointF(278, 380), true);
    pView->AddLineItem(1, QPointF(20, 80), QPointF(260, 120), true);
    pView->AddRectItem(1, QRectF(30, 150, 120, 80), true);
    pView->AddEllipseItem(1, QPointF(210, 200), 40, true);
    pView->AddPolygonItem(1, QPolygonF({{40, 270}, {150, 260}, {170, 340}, {60, 360}}), true);
    pView->slot_setItemIsSelected(1, PublicDefsData::ShapeRectangle, true);
    // Gives results to one or two shapes of each kind, each kind under its value plus one. A point
    // has a single value and no coldest spot; the other kinds have two spots and three values.
    ApplyResults(pView,
        {{1, {Result(pView, 0, 1, {40, 40}, {}, "", "", "36.4"), Result(pView, 0, 2, {278, 380}, {}, "", "", "21.0")}},
            {2, {Result(pView, 1, 1, {258, 120}, {22, 80}, "41.2", "19.8", "30.1")}},
            {3, {Result(pView, 2, 1, {140, 160}, {40, 220}, "38.0", "22.5", "28.3")}},
            {4, {Result(pView, 3, 1, {230, 180}, {190, 225}, "45.6", "24.0", "33.3")}},
            {5, {Result(pView, 4, 1, {150, 262}, {62, 355}, "29.9", "18.1", "23.4")}}});
    pView->SetCursorTemp(QPointF(120, 60), "27.5");
    const QImage image = pView->GetSceneImage();
    // The hottest-spot marker of the line is red just below its tip.
    const QColor colorMarker = image.pixelColor(258, 124);
    // The line's hottest spot is at 258, 120, so the pixel is taken 4 below it. The colour is
    // tested with wide limits because smooth drawing mixes the marker's edge with the background.
    QVERIFY2(colorMarker.red() > 150 && colorMarker.green() < 100, qPrintable(colorMarker.name()));
    // When the environment variable names a directory, the picture is also written there for
    // looking at. The directory has to exist: save() does not create it, and its failure fails the
    // test. Without the variable nothing is written.
    const QByteArray sDir = qgetenv("CORVALE_VIEW_RENDER_DIR");
    if (!sDir.isEmpty()) {
        QVERIFY(image.save(QString::fromLocal8Bit(sDir) + "/view_shapes.png"));
    }
}
