/*
 * Turns short calls and text scripts into Qt mouse events for a view's viewport, and turns the
 * scene back into lists and text that tests can compare. Press, Move, Release and RunMouseScript
 * all go through SendMouse and share one record of the buttons held down, which each ViewFixture
 * clears when it is built. A fixture therefore has to exist before the first mouse step. The
 * reading helpers walk the scene afresh on each call, so their pointers are good only until the
 * view replaces or removes an item.
 */
#include "ViewTestSupport.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QtTest>

#include <algorithm>

#include "QCameraGraphicsView.h"
#include "QWKGraphicsEllipseItem.h"
#include "QWKGraphicsLineItem.h"
#include "QWKGraphicsPointItem.h"
#include "QWKGraphicsPolygonItem.h"
#include "QWKGraphicsRectItem.h"

namespace ViewTest {

namespace {

// A real mouse event names both the button that changed and all buttons down. Synthetic events
// have no device to ask, so this record supplies the second part.
Qt::MouseButtons g_buttonsHeld;

// sendEvent delivers at once, so the view has handled the event by the time this returns, and
// tests can check the result on the next line.
void SendMouse(QCameraGraphicsView* pView, QEvent::Type eType, QPoint pos, Qt::MouseButton button)
{
    QWidget* pViewport = pView->viewport();
    QMouseEvent event(eType, pos, pViewport->mapToGlobal(pos), button, g_buttonsHeld, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &event);
}

// Uses the default number format, so whole values appear without decimals: 50.0 becomes "50" and
// 1.5 stays "1.5".
QString Num(double dValue)
{
    return QString::number(dValue);
}

QString Pt(QPointF pos)
{
    return Num(pos.x()) + "," + Num(pos.y());
}

} // namespace

// The parent widget owns the view, so pView is a plain pointer that stays valid as long as the
// fixture lives and is not deleted separately.
ViewFixture::ViewFixture(QSize sizeParent, bool bWithPicture) : pParent(std::make_unique<QWidget>())
{
    pParent->resize(sizeParent);
    pView = new QCameraGraphicsView(pParent.get());
    pView->SetViewSize(QCameraGraphicsView::kSceneWidth, QCameraGraphicsView::kSceneHeight, 0, 0);
    if (bWithPicture) {
        // The picture has the scene's 3:4 proportions; 192 x 256 enlarged by 1.5 is 288 x 384.
        QImage image(192, 256, QImage::Format_RGB32);
        image.fill(kBackgroundColor);
        pView->SetImage(image, image);
    }
    pParent->show();
    QVERIFY(QTest::qWaitForWindowExposed(pParent.get()));
    // An earlier test may have ended with a button still down, which would turn this test's first
    // hovering move into a drag.
    g_buttonsHeld = Qt::NoButton;
}

void Press(QCameraGraphicsView* pView, QPoint pos, Qt::MouseButton button)
{
    // Recorded before sending, because Qt lists the pressed button among those held during its own
    // press event.
    g_buttonsHeld |= button;
    SendMouse(pView, QEvent::MouseButtonPress, pos, button);
}

// The buttons passed here are added for this one event and then taken back, so they do not leak
// into later steps.
void Move(QCameraGraphicsView* pView, QPoint pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButtons buttonsBefore = g_buttonsHeld;
    g_buttonsHeld |= buttons;
    SendMouse(pView, QEvent::MouseMove, pos, Qt::NoButton);
    g_buttonsHeld = buttonsBefore;
}

void Release(QCameraGraphicsView* pView, QPoint pos, Qt::MouseButton button)
{
    // Cleared before sending, because Qt no longer lists a button as held in its own release
    // event.
    g_buttonsHeld &= ~Qt::MouseButtons(button);
    SendMouse(pView, QEvent::MouseButtonRelease, pos, button);
}

// Splits "pl 10,10; m 30,30" at ';', then each step into a verb and a position. A final ';' is
// allowed, but a blank after it would count as an unknown step. Missing or unreadable numbers are
// taken as 0. QFAIL marks the test as failed and leaves only this helper, so the remaining steps
// are not run.
void RunMouseScript(QCameraGraphicsView* pView, const QString& sScript)
{
    for (const QString& sStep : sScript.split(';', Qt::SkipEmptyParts)) {
        const QStringList vParts = sStep.trimmed().split(' ');
        const QStringList vXY = vParts.value(1).split(',');
        const QPoint pos(vXY.value(0).toInt(), vXY.value(1).toInt());
        const QString& sVerb = vParts.first();
        if (sVerb == "pl") {
            Press(pView, pos, Qt::LeftButton);
        } else if (sVerb == "pr") {
            Press(pView, pos, Qt::RightButton);
        } else if (sVerb == "m") {
            Move(pView, pos);
        } else if (sVerb == "rl") {
            Release(pView, pos, Qt::LeftButton);
        } else if (sVerb == "rr") {
            Release(pView, pos, Qt::RightButton);
        } else {
            QFAIL(qPrintable("unknown mouse step " + sStep));
        }
        // Retired items are deleted between events, as in the running program.
        QCoreApplication::processEvents();
    }
}

QList<QWKGraphicsItem*> ShapeItems(QCameraGraphicsView* pView, int eKind)
{
    QList<QWKGraphicsItem*> vItems;
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        auto* pShape = dynamic_cast<QWKGraphicsItem*>(pItem);
        if (pShape && pShape->GetShapeType() == eKind) {
            vItems.append(pShape);
        }
    }
    // The scene returns its items by stacking, which says nothing about their numbers, hence the
    // sort.
    std::sort(vItems.begin(), vItems.end(),
        [](const QWKGraphicsItem* pA, const QWKGraphicsItem* pB) { return pA->GetIndex() < pB->GetIndex(); });
    return vItems;
}

// Returns null when no shape has this kind and number, so a caller that uses the result directly
// relies on the shape being there.
QWKGraphicsItem* ShapeItem(QCameraGraphicsView* pView, int eKind, int nIndex)
{
    for (QWKGraphicsItem* pItem : ShapeItems(pView, eKind)) {
        if (pItem->GetIndex() == nIndex) {
            return pItem;
        }
    }
    return nullptr;
}

// Tries the five shape classes in turn; items of other classes, such as labels and aid lines, add
// no line. Previews do appear, so a test can also see an unfinished drawing here.
QStringList ShapeSummary(QCameraGraphicsView* pView)
{
    QStringList vLines;
    for (QGraphicsItem* pItem : pView->GetScene()->items(Qt::DescendingOrder)) {
        const QString sIndex = dynamic_cast<QWKGraphicsItem*>(pItem)
            ? QString::number(dynamic_cast<QWKGraphicsItem*>(pItem)->GetIndex())
            : QString();
        if (auto* pPoint = dynamic_cast<QWKGraphicsPointItem*>(pItem)) {
            vLines << "P" + sIndex + " " + Pt(pPoint->GetItemInfo());
        } else if (auto* pLine = dynamic_cast<QWKGraphicsLineItem*>(pItem)) {
            QPointF start;
            QPointF end;
            pLine->GetItemInfo(start, end);
            vLines << "L" + sIndex + " " + Pt(start) + "-" + Pt(end);
        } else if (auto* pRect = dynamic_cast<QWKGraphicsRectItem*>(pItem)) {
            const QRectF rect = pRect->GetItemInfo();
            vLines << "R" + sIndex + " " + Pt(rect.topLeft()) + " " + Num(rect.width()) + "x" + Num(rect.height());
        } else if (auto* pEllipse = dynamic_cast<QWKGraphicsEllipseItem*>(pItem)) {
            QPointF centre;
            int nRadius = 0;
            pEllipse->GetItemInfo(centre, nRadius);
            vLines << "C" + sIndex + " " + Pt(centre) + " r" + Num(nRadius);
        } else if (auto* pPolygon = dynamic_cast<QWKGraphicsPolygonItem*>(pItem)) {
            vLines << "PO" + sIndex + " n=" + Num(pPolygon->GetItemInfo().size());
        }
    }
    return vLines;
}

// Works on its own copy and sorts as text, which puts "L1" before "L2" and "R1".
QStringList Sorted(QStringList vLines)
{
    vLines.sort();
    return vLines;
}

QList<QGraphicsTextItem*> TextItems(QCameraGraphicsView* pView)
{
    QList<QGraphicsTextItem*> vItems;
    for (QGraphicsItem* pItem : pView->GetScene()->items()) {
        if (auto* pText = qgraphicsitem_cast<QGraphicsTextItem*>(pItem)) {
            vItems.append(pText);
        }
    }
    return vItems;
}

QList<QWKGraphicsItem*> Markers(QCameraGraphicsView* pView)
{
    return ShapeItems(pView, QWKGraphicsItem::kShapeTypeMarker);
}

// pItem is looked up now, so the result must be built after the shape is in the scene and before
// it is replaced; without such a shape it is null.
WKItemInfo Result(QCameraGraphicsView* pView, int eKind, int nIndex, QPointF posMax, QPointF posMin,
    const QString& sMax, const QString& sMin, const QString& sAverage)
{
    WKItemInfo info;
    info.nIndex = nIndex;
    info.eShapeType = eKind;
    info.pItem = ShapeItem(pView, eKind, nIndex);
    info.posMax = posMax;
    info.posMin = posMin;
    info.sMaxTempValue = sMax;
    info.sMinTempValue = sMin;
    info.sAverageTempValue = sAverage;
    return info;
}

void ApplyResults(QCameraGraphicsView* pView, const WKItemInfoMap& mapResults)
{
    // The slot is called by its name as text, so renaming it or its parameter type breaks this at
    // run time, not in the build; QVERIFY then reports it. The direct connection makes the labels
    // ready when the call returns.
    QVERIFY(QMetaObject::invokeMethod(
        pView, "slot_calculateTempValue", Qt::DirectConnection, Q_ARG(WKItemInfoMap, mapResults)));
}

} // namespace ViewTest
