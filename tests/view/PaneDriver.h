// Test stand-in for the analysis view pane's drawing tools: it listens to the view's mouse signals and calls the
// view's shape operations by the pane's rules (drawing modes, shape counters, rectangle and radius limits, polygon
// vertices), so that scripted mouse sequences on the view's viewport exercise the whole drawing path.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>

#include <array>

#include "PublicDefsData.h"

class QCameraGraphicsView;

class PaneDriver : public QObject {
    Q_OBJECT
public:
    enum DrawMode { ModeNone = 0, ModePoint, ModeLine, ModeRect, ModeCircle, ModePolygon };
    static constexpr int kPolygonMaxVertices = 10;

    explicit PaneDriver(QCameraGraphicsView* pView);

    // Choosing a tool makes the shapes not editable; ModeNone is the move tool.
    void SetDrawMode(DrawMode eMode);
    int Counter(int eKind) const { return m_nCounter.at(eKind); }
    int FinishedCount() const { return m_nFinished; }

private:
    void OnPressed(QPoint point);
    void OnMoved(QPoint point);
    void OnReleasedLeft(QPoint point);
    void OnReleasedRight(QPoint point);
    void FinishPolygon();
    void BackToMove();
    QSizeF SceneSize() const;

    QCameraGraphicsView* m_pView = nullptr;
    DrawMode m_eMode = ModeNone;
    bool m_bIsDrawing = false;
    QPoint m_posPress;
    QPoint m_posLastVertex;
    QPolygonF m_polygon;
    std::array<int, 5> m_nCounter{1, 1, 1, 1, 1};
    int m_nFinished = 0;
};
