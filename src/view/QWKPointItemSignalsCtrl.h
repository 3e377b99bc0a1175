// Carries the two signals of a point shape item (the item itself is no QObject). The item creates it without
// a parent and deletes it with itself; the view connects to it through the item's GetSignalsCtrl.
#pragma once

#include <QObject>
#include <QPointF>

class QWKPointItemSignalsCtrl : public QObject
{
    Q_OBJECT

signals:
    // The final geometry in scene coordinates, at the end of a move or a handle drag.
    void signal_resetPointItem(QPointF pos, int nIndex);
    // True when a press starts moving the whole shape, false at the release that ends the move.
    void signal_movingFlagByPointItem(bool bIsMoving, int nIndex);
};
