// Base of the measurement shape items and of the hottest/coldest marker. Holds what every shape shares: its
// number, the hover/selection highlight with its handles, the name label, editability, and the press/move/release
// handling that lets the user move a shape or drag one of its handles while it stays inside the scene. Each kind
// supplies its geometry through the protected hooks below.
//
// Division of work with the view: an item never changes the view's records. When a drag ends it reports its new
// geometry in scene coordinates by its reset signal, which is always the last thing the handler does, because the
// view replaces (and deletes) the item in answer.
#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QJsonObject>
#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <QVector>

class QObject;

class QWKGraphicsItem : public QGraphicsItem
{
public:
    // Shape type code of the marker; the five shapes use PublicDefsData::WKItemShapeType.
    static constexpr int kShapeTypeMarker = 5;

    QWKGraphicsItem();
    ~QWKGraphicsItem() override;

    void SetShapeType(int eShapeType);
    int GetShapeType() const;

    // The shape's number within its kind (1-3 while listed by the view); shown in the label, sent with signals.
    void SetIndex(int nIndex);
    int GetIndex() const;
    // A shape that is not editable ignores all mouse presses, moves and releases.
    void SetEditable(bool bIsEditable);
    bool IsEditable() const;
    // A selected shape shows its highlight and handles without the mouse over it.
    void SetItemSelected(bool bIsSelected);
    bool IsItemSelected() const;
    bool IsMoving() const;
    bool IsResizing() const;

    // The shape as an ItemJson object {"type", "id", geometry}; empty for the marker.
    virtual QJsonObject ToJson() const;

    // The outline, its handles and the name label: all that paint draws. The label lies beside the outline, and a
    // repaint of the outline alone would leave it behind when the shape goes, or cut it off when the shape comes.
    QRectF boundingRect() const final;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;

protected:
    // Common set-up of the five shapes: type code, signal carrier (owned, deleted with the item), flags.
    void InitShape(int eShapeType, QObject* pSignalsCtrl);
    QObject* SignalsCtrl() const;

    // Scene size (W, H) used by every bound; empty while the item is in no scene.
    QSizeF SceneSize() const;
    bool IsHighlighted() const;

    // ---- Hooks of each kind (the defaults are those of the marker, which draws itself and takes no mouse) ----
    // What the outline and its handles cover, in item coordinates.
    virtual QRectF OutlineBounds() const = 0;
    virtual void PaintOutline(QPainter* pPainter);
    // Handle points in drag-mode order (mode = position + 1); none for the point.
    virtual QVector<QPointF> HandlePoints() const;
    // Drag mode of a press on the handle at nHandle (position in HandlePoints).
    virtual int HandleMode(int nHandle);
    // Drag mode of a press that moves the whole shape.
    virtual int MoveMode() const;
    // The name label's text with the index filled in, and its baseline origin.
    virtual QString LabelText() const;
    virtual QPointF LabelPos() const;
    // Moves the grabbed handle by d. Returns false when the item has reported a reset and must not be touched.
    virtual bool DragHandle(QPointF d);
    // One step of moving the whole shape: when its scene geometry from before this step crosses a bound, moves
    // with FollowCursor and re-sets the geometry to the clamped scene geometry, returning true.
    virtual bool MoveWithinScene(QGraphicsSceneMouseEvent* pEvent);
    virtual void EmitMovingFlag(bool bIsMoving);
    // The final scene geometry, clamped, by the reset signal (bIsMove: the drag moved the whole shape).
    virtual void EmitReset(bool bIsMove);

    // The base move that makes the item follow the cursor.
    void FollowCursor(QGraphicsSceneMouseEvent* pEvent);
    int GetDragMode() const;

    void hoverEnterEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;

    // Pen of every outline and handle.
    static QPen GreenPen();

private:
    void PaintHandles(QPainter* pPainter) const;
    void PaintLabel(QPainter* pPainter) const;
    // Where the name label draws, in item coordinates; empty without a label.
    QRectF LabelBounds() const;

    int m_eShapeType = 0;
    int m_nIndex = 0;
    bool m_bIsHovered = false;
    bool m_bIsMoving = false;
    bool m_bIsResizing = false;
    bool m_bIsEditable = true;
    bool m_bIsSelected = false;
    int m_nDragMode = 0;
    QPointF m_posLastMouse;
    QObject* m_pSignalsCtrl = nullptr;
    QFont m_fontLabel;
};
