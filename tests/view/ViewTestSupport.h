// Helpers of the view tests: a shown view inside a parent, mouse events sent to its viewport, and a compact text
// form of the shapes in its scene.
#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "WKItemInfo.h"

class QCameraGraphicsView;
class QGraphicsTextItem;
class QWKGraphicsItem;

namespace ViewTest {

// A parent widget of the given size holding a view of 288 x 384 at 100 % with a plain background picture.
struct ViewFixture {
    explicit ViewFixture(QSize sizeParent = QSize(800, 800), bool bWithPicture = true);
    std::unique_ptr<QWidget> pParent;
    QCameraGraphicsView* pView = nullptr;
};

inline const QColor kBackgroundColor(60, 60, 60);

void Press(QCameraGraphicsView* pView, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void Move(QCameraGraphicsView* pView, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton);
void Release(QCameraGraphicsView* pView, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
// Runs a script of steps separated by ';': "pl x,y" / "pr x,y" press left/right, "m x,y" move (with the pressed
// button held), "rl x,y" / "rr x,y" release left/right. Positions are viewport pixels.
void RunMouseScript(QCameraGraphicsView* pView, const QString& sScript);

// The finished or preview shape items of a kind in the scene, lowest index first.
QList<QWKGraphicsItem*> ShapeItems(QCameraGraphicsView* pView, int eKind);
QWKGraphicsItem* ShapeItem(QCameraGraphicsView* pView, int eKind, int nIndex);
// One line per shape, topmost first: "P1 10,20", "L2 1,2-3,4", "R1 10,20 30x40", "C3 100,100 r15", "PO1 n=3".
QStringList ShapeSummary(QCameraGraphicsView* pView);
QStringList Sorted(QStringList vLines);
// Text items of the scene (result labels and the cursor read-out) and the markers.
QList<QGraphicsTextItem*> TextItems(QCameraGraphicsView* pView);
QList<QWKGraphicsItem*> Markers(QCameraGraphicsView* pView);

// A worker result for the shape of a kind and index now in the scene.
WKItemInfo Result(QCameraGraphicsView* pView, int eKind, int nIndex, QPointF posMax, QPointF posMin,
    const QString& sMax, const QString& sMin, const QString& sAverage);
void ApplyResults(QCameraGraphicsView* pView, const WKItemInfoMap& mapResults);

} // namespace ViewTest
