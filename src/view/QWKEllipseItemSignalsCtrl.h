// Carries the two signals of a circle shape item (the item itself is no QObject). The item creates it without
// a parent and deletes it with itself; the view connects to it through the item's GetSignalsCtrl.
#pragma once

#include <QObject>
#include <QPointF>

class QWKEllipseItemSignalsCtrl : public QObject
{
    Q_OBJECT

signals:
    // The final geometry in scene coordinates, at the end of a move or a handle drag, and during a handle drag
    // at the moment the scene had to limit the size. posTopLeft carries the circle's centre.
    void signal_resetEllipseItem(QPointF posTopLeft, int nRadius, int nIndex);
    // True when a press starts moving the whole shape, false at the release that ends the move.
    void signal_movingFlagByEllipseItem(bool bIsMoving, int nIndex);
};
