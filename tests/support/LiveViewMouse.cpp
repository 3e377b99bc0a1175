/*
 * Finds where a raw frame pixel appears in a camera view and plays left-button drags there. The
 * position comes from searching the sensor mapping cell by cell, and it is in viewport
 * coordinates, the same ones the drag takes, so the result of one can go straight into the other.
 */
#include "LiveViewMouse.h"

#include "FrameRotation.h"
#include "QCameraGraphicsView.h"
#include "SensorMapping.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>

namespace LiveViewMouse {

namespace {

// Delivery is synchronous: the view's handlers have run by the time this returns.
void SendMouse(QCameraGraphicsView* pView, QEvent::Type eType, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttonsHeld)
{
    QWidget* pViewport = pView->viewport();
    QMouseEvent event(eType, pos, pViewport->mapToGlobal(pos), button, buttonsHeld, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &event);
}

} // namespace

QPoint ViewPosOfFramePixel(QCameraGraphicsView* pView, QPoint ptFrame, int eDeviceType)
{
    const QSizeF sizeScene = pView->GetScene()->sceneRect().size();
    const SensorMapping mapping(sizeScene, eDeviceType, FrameRotation::OfDeviceType(eDeviceType), pView->GetRotate(),
                                pView->GetMirror(), 1);
    for (int y = 0; y < mapping.SensorHeight(); ++y)
        for (int x = 0; x < mapping.SensorWidth(); ++x)
            if (mapping.MapToFramePoint(QPoint(x, y)) == ptFrame) {
                // Half a cell is added to aim at the middle, away from edges where rounding could
                // pick a neighbour: 640 scene units over 320 columns give cells 2 wide, so 1 is
                // added.
                const QPointF ptCell = QPointF(mapping.MapToScenePoint(QPoint(x, y)))
                                       + QPointF(sizeScene.width() / mapping.SensorWidth() / 2,
                                                 sizeScene.height() / mapping.SensorHeight() / 2);
                return pView->mapFromScene(ptCell);
            }
    return {};
}

void Drag(QCameraGraphicsView* pView, QPoint from, QPoint to)
{
    SendMouse(pView, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(pView, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(pView, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // The held buttons are the state after the event, so the release carries none.
    SendMouse(pView, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace LiveViewMouse
