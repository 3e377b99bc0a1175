/*
 * Turns mouse signals from a camera view into calls that add points, lines, rectangles, circles
 * and polygons to it. A press fixes the anchor or the next vertex, moves send provisional shapes
 * with a last argument of false, and a release sends the final one with true, all under the
 * current draw mode. Counters driven by the view's add and remove signals supply the id passed
 * with each shape. Finishing or discarding a shape returns to the move tool, so a tool must be
 * chosen again for the next one.
 */
#include "PaneDriver.h"

#include <QGraphicsScene>
#include <QLineF>

#include <algorithm>
#include <cmath>

#include "QCameraGraphicsView.h"

namespace {

// The rectangle spanned by two corners, both inclusive; null when they share an x or a y.
QRectF SpannedRect(QPoint a, QPoint b)
{
    if (a.x() == b.x() || a.y() == b.y()) {
        return {};
    }
    const QPoint topLeft(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QPoint bottomRight(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
    // QRect counts both corner pixels, so corners (10,10) and (20,15) give a width of 11 and a
    // height of 6.
    return QRectF(QRect(topLeft, bottomRight));
}

// Tests the whole-number points of the bounding box one by one and stops at the first hit.
// Vertices on one diagonal, such as (0,0), (5,5), (10,10), have a box with width and height but
// enclose no point, so the size check in FinishPolygon cannot rule them out.
bool HasInnerPixel(const QPolygonF& polygon)
{
    const QRectF rect = polygon.boundingRect();
    for (int x = static_cast<int>(std::floor(rect.left())); x <= std::ceil(rect.right()); ++x) {
        for (int y = static_cast<int>(std::floor(rect.top())); y <= std::ceil(rect.bottom()); ++y) {
            if (polygon.containsPoint(QPointF(x, y), Qt::OddEvenFill)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The view becomes the QObject parent and deletes a driver that is still alive when the view is
// destroyed.
PaneDriver::PaneDriver(QCameraGraphicsView* pView) : QObject(pView), m_pView(pView)
{
    connect(pView, &QCameraGraphicsView::signal_mousePressed, this, &PaneDriver::OnPressed);
    connect(pView, &QCameraGraphicsView::signal_mouseMovePoint, this, &PaneDriver::OnMoved);
    connect(pView, &QCameraGraphicsView::signal_mouseReleased_Left, this, &PaneDriver::OnReleasedLeft);
    connect(pView, &QCameraGraphicsView::signal_mouseReleased_Right, this, &PaneDriver::OnReleasedRight);
    // Counters start at 1 and move only with these signals, so after two adds and one remove of a
    // kind the next id passed is 2.
    connect(pView, &QCameraGraphicsView::signal_addItem, this,
        [this](int, PublicDefsData::WKItemShapeType eKind) { ++m_nCounter[eKind]; });
    connect(pView, &QCameraGraphicsView::signal_removeItem, this,
        [this](int, PublicDefsData::WKItemShapeType eKind) { --m_nCounter[eKind]; });
}

void PaneDriver::SetDrawMode(DrawMode eMode)
{
    m_eMode = eMode;
    m_bIsDrawing = false;
    m_pView->SetItemEditable(eMode == ModeNone);
}

QSizeF PaneDriver::SceneSize() const
{
    return m_pView->GetScene()->sceneRect().size();
}

void PaneDriver::BackToMove()
{
    m_bIsDrawing = false;
    m_eMode = ModeNone;
    m_pView->SetItemEditable(true);
}

void PaneDriver::OnPressed(QPoint point)
{
    switch (m_eMode) {
    // A point is complete on the press; the left release only switches back to the move tool.
    case ModePoint:
        m_pView->AddPointItem(m_nCounter[PublicDefsData::ShapePoint], point, true);
        ++m_nFinished;
        break;
    case ModeLine:
    case ModeRect:
    case ModeCircle:
        m_posPress = point;
        m_bIsDrawing = true;
        break;
    case ModePolygon:
        if (m_polygon.isEmpty()) {
            m_bIsDrawing = true;
        } else {
            // The fixed edge starts at the previous vertex, so it must be added before
            // m_posLastVertex is overwritten below.
            m_pView->AddPolygonLine(point, m_posLastVertex, true);
        }
        m_posLastVertex = point;
        m_polygon.append(point);
        // The last permitted vertex closes the polygon at once. The mode is then ModeNone, so the
        // left release that follows does nothing.
        if (m_polygon.size() == kPolygonMaxVertices) {
            FinishPolygon();
        }
        break;
    default:
        break;
    }
}

void PaneDriver::OnMoved(QPoint point)
{
    if (!m_bIsDrawing) {
        return;
    }
    const QSizeF sizeScene = SceneSize();
    switch (m_eMode) {
    case ModeLine:
        m_pView->AddLineItem(m_nCounter[PublicDefsData::ShapeLine], m_posPress, point, false);
        break;
    case ModeRect: {
        QRectF rect = SpannedRect(m_posPress, point);
        if (rect.isNull()) {
            m_pView->ClearDrawingRect();
            break;
        }
        // setLeft and setTop keep the opposite edge in place, so a left edge moved from -5 to 0
        // makes the width 5 smaller.
        rect.setLeft(std::max(rect.left(), 0.0));
        rect.setTop(std::max(rect.top(), 0.0));
        rect.setWidth(std::min(rect.width(), sizeScene.width() - rect.x()));
        rect.setHeight(std::min(rect.height(), sizeScene.height() - rect.y()));
        m_pView->AddRectItem(m_nCounter[PublicDefsData::ShapeRectangle], rect, false);
        break;
    }
    case ModeCircle: {
        // The length is cut to a whole number and capped by the distance from the centre to each
        // scene edge. In a 100 by 80 scene, a drag from (70,40) to (20,40) has length 50 but
        // previews with radius 30.
        const int nRadius = std::min({static_cast<int>(QLineF(m_posPress, point).length()), m_posPress.x(),
            static_cast<int>(sizeScene.width()) - m_posPress.x(), m_posPress.y(),
            static_cast<int>(sizeScene.height()) - m_posPress.y()});
        if (nRadius < 1) {
            m_pView->ClearDrawingEllipse();
        } else {
            m_pView->AddEllipseItem(m_nCounter[PublicDefsData::ShapeCircle], m_posPress, nRadius, false);
        }
        break;
    }
    case ModePolygon:
        m_pView->AddPolygonLine(point, m_posLastVertex, false);
        break;
    default:
        break;
    }
}

void PaneDriver::OnReleasedLeft(QPoint point)
{
    const QSizeF sizeScene = SceneSize();
    switch (m_eMode) {
    case ModePoint:
        BackToMove();
        return;
    case ModeLine:
        if (point == m_posPress) {
            m_pView->ClearDrawingLine();
        } else {
            m_pView->AddLineItem(m_nCounter[PublicDefsData::ShapeLine], m_posPress, point, true);
            ++m_nFinished;
        }
        break;
    case ModeRect: {
        QRectF rect = SpannedRect(m_posPress, point);
        if (point == m_posPress || rect.isNull()) {
            m_pView->ClearDrawingRect();
            break;
        }
        rect.setLeft(std::max(rect.left(), 0.0));
        rect.setTop(std::max(rect.top(), 0.0));
        // The final rectangle stops one unit short of the scene size, unlike the preview. In a
        // scene 100 wide, a drag from x 90 to 120 previews with width 10 and ends with width 9.
        if (rect.x() + rect.width() > sizeScene.width() - 1) {
            rect.setWidth(sizeScene.width() - rect.x() - 1);
        }
        if (rect.y() + rect.height() > sizeScene.height() - 1) {
            rect.setHeight(sizeScene.height() - rect.y() - 1);
        }
        m_pView->AddRectItem(m_nCounter[PublicDefsData::ShapeRectangle], rect, true);
        ++m_nFinished;
        break;
    }
    case ModeCircle: {
        // The right and bottom limits are one smaller than in the preview, so the drag that
        // previewed with radius 30 in the 100 by 80 scene ends with 29.
        const int nRadius = std::min({static_cast<int>(QLineF(m_posPress, point).length()), m_posPress.x(),
            static_cast<int>(sizeScene.width()) - m_posPress.x() - 1, m_posPress.y(),
            static_cast<int>(sizeScene.height()) - m_posPress.y() - 1});
        if (point == m_posPress || nRadius < 1) {
            m_pView->ClearDrawingEllipse();
        } else {
            m_pView->AddEllipseItem(m_nCounter[PublicDefsData::ShapeCircle], m_posPress, nRadius, true);
            ++m_nFinished;
        }
        break;
    }
    // Returning here skips BackToMove, which keeps the polygon tool active across the left
    // releases between its vertices.
    default:
        return;
    }
    BackToMove();
}

void PaneDriver::OnReleasedRight(QPoint)
{
    if (m_eMode == ModePolygon && m_bIsDrawing) {
        FinishPolygon();
    }
}

void PaneDriver::FinishPolygon()
{
    // A box without width or height means that all vertices share an x or a y. The cheap checks
    // come first because HasInnerPixel may walk the whole box.
    const QRectF rect = m_polygon.boundingRect();
    if (m_polygon.size() >= 3 && rect.width() != 0 && rect.height() != 0 && HasInnerPixel(m_polygon)) {
        m_pView->AddPolygonItem(m_nCounter[PublicDefsData::ShapePolygon], m_polygon, true);
        ++m_nFinished;
    } else {
        m_pView->ClearDrawingPolygon();
    }
    // Cleared on both paths, since OnPressed takes an empty polygon as the sign that the next
    // press is a first vertex.
    m_polygon.clear();
    BackToMove();
}
