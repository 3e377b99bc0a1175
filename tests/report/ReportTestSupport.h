// What the report tests share: the program's fonts and mouse events sent straight to a scene.
#pragma once

#include <QPointF>
#include <QString>

class QGraphicsScene;

namespace ReportTestSupport {

// For each test class's initTestCase: registers the bundled fonts under "MiSans" as the program does at start-up,
// and leaves out of the output the debug traces and the offscreen platform's note on every embedded widget.
void InitTestCase();

// Mouse events at a scene position, delivered by the scene to the items under it (or its mouse grabber).
void Press(QGraphicsScene& scene, const QPointF& pos);
void Move(QGraphicsScene& scene, const QPointF& pos);
void Release(QGraphicsScene& scene, const QPointF& pos);
void DoubleClick(QGraphicsScene& scene, const QPointF& pos);
// Press, moves in unit steps along the straight line, release.
void Drag(QGraphicsScene& scene, const QPointF& from, const QPointF& to);

// A text of n characters that wraps like prose: words of five letters.
QString Words(int n, QChar letter = 'a');

} // namespace ReportTestSupport
