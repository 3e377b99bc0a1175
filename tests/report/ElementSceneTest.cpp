/*
 * Drives report elements with simulated mouse input in a 608 x 855 scene and checks where they end
 * up, how large they are and what they signal. The mouse cases on photos build a PhotoScene, send
 * presses, moves and releases in scene coordinates, and then read the element and its signal
 * spies. A spy has to be connected before the press, or it misses what the press sends. An element
 * must also have its selection frame switched on before a drag can move it. No scene is shared
 * between cases, so none depends on what another left behind.
 */
#include "ElementSceneTest.h"

#include "QEditorPhotoItem.h"
#include "QEditorTextItem.h"
#include "ReportTestSupport.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

using namespace ReportTestSupport;

namespace {

// With margins of 46 at the sides and bottom and 130 at the top, content may lie from 46 to 562
// across and from 130 to 809 down. The expected positions below follow from these edges.
const QRectF kSceneRect(0, 0, 608, 855);

// A page-sized scene holding 250 x 168 photo elements with the page's limits, at the given positions.
struct PhotoScene {
    QGraphicsScene scene;
    // Holds plain pointers in the order of the given positions; addItem hands the elements to the
    // scene, which deletes them.
    QVector<QEditorPhotoItem*> items;

    // Limits and bounds are set before the position, so each element is placed with its final
    // rules already in force. The positions used in this file lie within the bounds.
    explicit PhotoScene(const QVector<QPointF>& positions)
    {
        scene.setSceneRect(kSceneRect);
        for (const QPointF& pos : positions) {
            auto* pItem = new QEditorPhotoItem(QEditorPhotoItemWidget::IrImagePhoto, 250, 168);
            // The order is minimum and maximum width, then minimum and maximum height. The 516 is
            // the full width between the side margins: 608 - 46 - 46.
            pItem->SetSizeLimits(250, 516, 168, 336);
            // The right and bottom values are negative because they count back from the far edges
            // of the scene: 608 - 46 = 562 and 855 - 46 = 809.
            pItem->SetPageBounds(46, 130, -46, -46);
            scene.addItem(pItem);
            pItem->SetItemPos(pos);
            items.append(pItem);
        }
    }
};

} // namespace

void ElementSceneTest::initTestCase()
{
    InitTestCase();
}

void ElementSceneTest::defaults()
{
    QEditorPhotoItem item(QEditorPhotoItemWidget::IrImagePhoto, 250, 168);
    // 65636 is QGraphicsItem::UserType (65536) plus 100.
    QCOMPARE(item.type(), 65636);
    QVERIFY(item.IsResizable());
    QVERIFY(item.IsMovable());
    const ReportElementGeometry::SizeLimits limits = item.GetSizeLimits();
    QCOMPARE(QVector<int>({limits.nMinWidth, limits.nMaxWidth, limits.nMinHeight, limits.nMaxHeight}),
             QVector<int>({100, 400, 40, 250}));
    // QRect built from two points takes them as its top-left and bottom-right corners. Here it
    // carries four margins and not an area, so its width and height mean nothing.
    QCOMPARE(item.GetPageBounds(), QRect(QPoint(46, 130), QPoint(-46, -46)));
    // The margin of 12 on each side gives 250 + 24 = 274 and 168 + 24 = 192.
    QCOMPARE(item.boundingRect(), QRectF(-12, -12, 274, 192));
    QCOMPARE(item.GetElementKind(), int(PhotoElementKind));
    QVERIFY(!item.IsSelectFrame());
    QVERIFY(!item.IsDragMode());
}

// The shape is smaller than the bounding rectangle: that one reaches 12 outside the body, yet a
// point 10 outside a corner is no hit. The reach belongs to the corners, so a point 5 above the
// middle of the top edge misses too.
void ElementSceneTest::shapeReachesSixOutsideTheCorners_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<bool>("inside");
    QTest::newRow("5 outside the top-left corner") << QPointF(-5, -5) << true;
    QTest::newRow("10 outside the top-left corner") << QPointF(-10, -10) << false;
    QTest::newRow("5 outside the bottom-right corner") << QPointF(255, 173) << true;
    QTest::newRow("10 outside the bottom-right corner") << QPointF(260, 178) << false;
    QTest::newRow("5 outside the middle of an edge") << QPointF(125, -5) << false;
    QTest::newRow("inside") << QPointF(125, 84) << true;
}

void ElementSceneTest::shapeReachesSixOutsideTheCorners()
{
    QFETCH(QPointF, pos);
    QFETCH(bool, inside);
    PhotoScene page({QPointF(100, 200)});
    // The shape works in the element's own coordinates, while the scene lookup after it needs the
    // element's position of (100, 200) added.
    QCOMPARE(page.items[0]->shape().contains(pos), inside);
    // What the scene delivers a press to.
    QCOMPARE(page.scene.items(QPointF(100, 200) + pos).contains(page.items[0]), inside);
}

void ElementSceneTest::pressAndReleaseStartADragOnly()
{
    PhotoScene page({QPointF(100, 200)});
    QEditorPhotoItem* pItem = page.items[0];
    QSignalSpy dragStarted(pItem, &QWKGraphicsProxyWidget::signal_dragStarted);
    QSignalSpy sizeChanged(pItem, &QWKGraphicsProxyWidget::signal_sizeChanged);

    // This is the middle of the element: 100 + 125 and 200 + 84. It is far from the corners, so
    // the press cannot start a resize.
    Press(page.scene, QPointF(225, 284));
    // While pressed the element is lifted above its neighbours; the release has to bring it back
    // to 0.
    QCOMPARE(pItem->zValue(), 1000.0);
    Release(page.scene, QPointF(225, 284));

    QCOMPARE(dragStarted.count(), 1);
    QCOMPARE(dragStarted.at(0).at(0).value<QWKGraphicsProxyWidget*>(), pItem);
    QCOMPARE(sizeChanged.count(), 0);
    QCOMPARE(pItem->zValue(), 0.0);
    QCOMPARE(pItem->pos(), QPointF(100, 200));
}

void ElementSceneTest::resizeReportsOnceOnRelease()
{
    PhotoScene page({QPointF(100, 200)});
    QEditorPhotoItem* pItem = page.items[0];
    QSignalSpy sizeChanged(pItem, &QWKGraphicsProxyWidget::signal_sizeChanged);
    QSignalSpy dragStarted(pItem, &QWKGraphicsProxyWidget::signal_dragStarted);

    const QPointF corner(350, 368); // bottom-right
    // The press lies 3 outside the corner, and the size follows the distance from the press, not
    // from the corner. The last move is (53 - 3, 33 - 3) = (50, 30) away, which turns 250 x 168
    // into 300 x 198.
    Press(page.scene, corner + QPointF(3, 3));
    Move(page.scene, corner + QPointF(30, 20));
    Move(page.scene, corner + QPointF(53, 33));
    QCOMPARE(sizeChanged.count(), 0);
    Release(page.scene, corner + QPointF(53, 33));

    QCOMPARE(sizeChanged.count(), 1);
    QCOMPARE(dragStarted.count(), 0);
    // The element, its proxy and the embedded widget each report a size, and they must agree after
    // the release.
    QCOMPARE(pItem->CurrentSize(), QSize(300, 198));
    QCOMPARE(pItem->NominalSize(), QSize(300, 198));
    QCOMPARE(pItem->widget()->size(), QSize(300, 198));
    QCOMPARE(pItem->size(), QSizeF(300, 198));
    QCOMPARE(pItem->boundingRect(), QRectF(-12, -12, 324, 222));
}

void ElementSceneTest::topLeftResizeFollowsTheMouse()
{
    PhotoScene page({QPointF(100, 200)});
    QEditorPhotoItem* pItem = page.items[0];
    // The element moves under the mouse while its top-left corner is dragged; every step measures from the press.
    for (int i = 0; i <= 20; ++i) {
        // Step 0 is the press alone, which must leave both position and size as they were.
        if (i == 0)
            Press(page.scene, QPointF(100, 200));
        else
            Move(page.scene, QPointF(100 - i, 200 - i));
        QCOMPARE(pItem->pos(), QPointF(100 - i, 200 - i));
        QCOMPARE(pItem->CurrentSize(), QSize(250 + i, 168 + i));
    }
    Release(page.scene, QPointF(80, 180));
    // The opposite corner stays put: 80 + 270 = 350 and 180 + 188 = 368.
    QCOMPARE(pItem->pos() + QPointF(pItem->CurrentSize().width(), pItem->CurrentSize().height()),
             QPointF(350, 368));
}

void ElementSceneTest::moveStaysInsideThePageBounds()
{
    PhotoScene page({QPointF(100, 200)});
    QEditorPhotoItem* pItem = page.items[0];
    pItem->SetSelectFrame(true);

    // The mouse goes 80 left and 30 up, asking for (20, 170); the left bound holds x at 46 while y
    // moves freely.
    Drag(page.scene, QPointF(225, 284), QPointF(145, 254));
    QCOMPARE(pItem->pos(), QPointF(46, 170));
    QCOMPARE(pItem->GetItemPos(), QPointF(46, 170));

    // The grab point is the middle of the element at its new place, 46 + 125 and 170 + 84. The far
    // target then stops it at 562 - 250 = 312 and 809 - 168 = 641.
    Drag(page.scene, QPointF(171, 254), QPointF(900, 1200));
    QCOMPARE(pItem->pos(), QPointF(312, 641));
}

void ElementSceneTest::moveNeedsTheSelectionFrame()
{
    PhotoScene page({QPointF(100, 200)});
    Drag(page.scene, QPointF(225, 284), QPointF(300, 300));
    QCOMPARE(page.items[0]->pos(), QPointF(100, 200));
}

void ElementSceneTest::editingTextIsNotMoved()
{
    QGraphicsScene scene;
    scene.setSceneRect(kSceneRect);
    auto* pText = new QEditorTextItem(BodyTextKind, Words(40), 516, 40);
    scene.addItem(pText);
    pText->SetItemPos(QPointF(46, 130));
    // With the frame on, a drag would be allowed to move the element, so it is the editing that
    // holds it still.
    pText->SetSelectFrame(true);
    QSignalSpy dragStarted(pText, &QWKGraphicsProxyWidget::signal_dragStarted);

    DoubleClick(scene, QPointF(100, 140));
    QVERIFY(pText->IsEditing());
    QVERIFY(!pText->GetEditor()->isReadOnly());
    // The double click itself contains presses that may signal a drag, so the count is taken
    // afterwards and compared, not expected to be 0.
    const int nDragsBefore = dragStarted.count();
    Drag(scene, QPointF(60, 140), QPointF(200, 150));
    QCOMPARE(pText->pos(), QPointF(46, 130));
    QCOMPARE(dragStarted.count(), nDragsBefore);
}

void ElementSceneTest::dragReportsEachNewSideOnce()
{
    // A is dragged to the right over B; the mouse crosses B's middle on the way.
    PhotoScene page({QPointF(46, 130), QPointF(312, 130)});
    QEditorPhotoItem* pDragged = page.items[0];
    QEditorPhotoItem* pTarget = page.items[1];
    pDragged->SetSelectFrame(true);
    pDragged->SetDragMode(true);
    QSignalSpy relative(pDragged, &QWKGraphicsProxyWidget::signal_positionRelativeToTarget);
    QSignalSpy empty(pDragged, &QWKGraphicsProxyWidget::signal_positionInEmptyArea);

    Press(page.scene, QPointF(171, 214));
    QRect markerWhenLeft;
    for (int x = 172; x <= 480; ++x) {
        Move(page.scene, QPointF(x, 214));
        // The marker is a direct child of the target's widget. Searching deeper could pick up a
        // label that belongs to the element's own content.
        auto* pMarker = pTarget->widget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        // B spans 312 to 562 with its middle at 437, so 400 is in its left half.
        if (x == 400 && pMarker)
            markerWhenLeft = pMarker->geometry();
    }

    QVERIFY(empty.count() > 0);
    // Many moves fall on B, but a signal comes only when the side changes: once for the left half
    // (true) and once for the right (false).
    QCOMPARE(relative.count(), 2);
    QCOMPARE(relative.at(0).at(0).value<QWKGraphicsProxyWidget*>(), pTarget);
    QCOMPARE(relative.at(0).at(1).toBool(), true);
    QCOMPARE(relative.at(1).at(0).value<QWKGraphicsProxyWidget*>(), pTarget);
    QCOMPARE(relative.at(1).at(1).toBool(), false);
    QCOMPARE(markerWhenLeft, QRect(0, 0, 3, 168));
    QCOMPARE(pTarget->widget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->geometry(),
             QRect(247, 0, 3, 168));

    Release(page.scene, QPointF(480, 214));
    QVERIFY(pTarget->widget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
}

void ElementSceneTest::equalDistancesKeepTheFirstTarget()
{
    PhotoScene page({QPointF(46, 130), QPointF(312, 130), QPointF(46, 338)});
    QEditorPhotoItem* pDragged = page.items[2];
    QSignalSpy relative(pDragged, &QWKGraphicsProxyWidget::signal_positionRelativeToTarget);

    const DropCandidate first{page.items[0], page.items[0]->sceneBoundingRect(), 200, false};
    const DropCandidate second{page.items[1], page.items[1]->sceneBoundingRect(), 300, true};
    // The values 200 and 300 are both 50 away from the 250 passed in, so the tie goes to the first
    // entry. The second call moves the point by 1 without changing target or side, and adds no
    // signal.
    pDragged->UpdateDropTarget({first, second}, QPointF(100, 200), 250);
    pDragged->UpdateDropTarget({first, second}, QPointF(101, 200), 250);

    QCOMPARE(relative.count(), 1);
    QCOMPARE(relative.at(0).at(0).value<QWKGraphicsProxyWidget*>(), page.items[0]);
    QCOMPARE(relative.at(0).at(1).toBool(), false);
}

void ElementSceneTest::dropMarkerSides()
{
    PhotoScene page({QPointF(46, 130), QPointF(312, 130)});
    QEditorPhotoItem* pItem = page.items[0];
    QWidget* pBody = page.items[1]->widget();

    pItem->ShowDropMarker(page.items[1], true);
    auto* pMarker = pBody->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(pMarker);
    QCOMPARE(pMarker->geometry(), QRect(0, 0, 3, 168));
    QVERIFY(pMarker->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(pMarker->styleSheet().contains("rgba(0, 0, 255, 180)"));

    pItem->ShowDropMarker(page.items[1], false);
    QCOMPARE(pBody->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // The label from the first call is moved, not replaced. Its left edge is the body's width less
    // its own: 250 - 3 = 247.
    QCOMPARE(pMarker->geometry(), QRect(247, 0, 3, 168));

    pItem->RemoveDropMarker();
    // No event loop turn lies between removal and check, so the label must be gone at once; one
    // merely scheduled for deletion would still be found.
    QVERIFY(pBody->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    pItem->ShowDropMarker(nullptr, true); // nothing to mark
}

void ElementSceneTest::copyBaseFrom()
{
    QEditorPhotoItem source(QEditorPhotoItemWidget::IrImagePhoto, 250, 168);
    // Four different numbers, so limits copied into the wrong fields would show.
    source.SetSizeLimits(1, 2, 3, 4);
    source.SetPageBounds(5, 6, -7, -8);
    source.SetMovable(false);
    source.SetResizable(false);
    QEditorPhotoItem copy(QEditorPhotoItemWidget::VlImagePhoto, 250, 168);
    copy.CopyBaseFrom(&source);

    const ReportElementGeometry::SizeLimits limits = copy.GetSizeLimits();
    QCOMPARE(QVector<int>({limits.nMinWidth, limits.nMaxWidth, limits.nMinHeight, limits.nMaxHeight}),
             QVector<int>({1, 2, 3, 4}));
    QCOMPARE(copy.GetPageBounds(), QRect(QPoint(5, 6), QPoint(-7, -8)));
    QVERIFY(!copy.IsMovable());
    QVERIFY(!copy.IsResizable());
}
