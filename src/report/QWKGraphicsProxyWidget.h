// Base of the report elements (text, photo, chart, table): a proxy that embeds one ordinary widget, its body, in
// a report page's scene. Holds what every element shares: its kind, size limits, the page bounds it may move and
// grow in, the selection frame with corner handles, moving and corner resizing by mouse, the editing state in
// which the mouse goes to the body, and, while the page drags it to reorder, the search for the element it is
// dropped on with a blue marker on the side it will go.
#pragma once

#include "ReportElementGeometry.h"

#include <QGraphicsProxyWidget>
#include <QPointer>
#include <QSize>

class QLabel;

// Kind stored in every element.
enum ReportElementKind {
    PhotoElementKind = 0,
    TextElementKind = 1,
    ChartElementKind = 2,
    TableElementKind = 3,
};

class QWKGraphicsProxyWidget;

// One element under a dragged element, found per position change.
struct DropCandidate {
    QWKGraphicsProxyWidget* pTarget = nullptr;
    QRectF rect; // the target's scene bounding rectangle
    qreal centerX = 0;
    bool isLeft = false;
};

class QWKGraphicsProxyWidget : public QGraphicsProxyWidget
{
    Q_OBJECT

public:
    // The item type of every element; the page and the drop-target search recognise elements by it.
    static constexpr int kItemType = QGraphicsItem::UserType + 100;
    enum { Type = kItemType }; // for qgraphicsitem_cast

    explicit QWKGraphicsProxyWidget(QGraphicsItem* parent = nullptr);
    ~QWKGraphicsProxyWidget() override;

    // Copies another element's settings and content; each kind copies its own content from its own class.
    virtual void copyFrom(QWKGraphicsProxyWidget* other);
    // The element's display name, used for captions.
    virtual QString text() const;

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;

    void SetSizeLimits(int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight);
    ReportElementGeometry::SizeLimits GetSizeLimits() const;
    // Offsets added to the scene rectangle's edges; the result bounds the element's own area.
    void SetPageBounds(int nLeft, int nTop, int nRight, int nBottom);
    QRect GetPageBounds() const; // (left, top, right, bottom) as given
    void SetMovable(bool bMovable);
    bool IsMovable() const;
    void SetResizable(bool bResizable);
    bool IsResizable() const;
    void SetElementKind(int nKind);
    int GetElementKind() const;
    void SetDragMode(bool bDragMode);
    bool IsDragMode() const;
    bool IsEditing() const;
    bool IsSelectFrame() const;

    void SetItemPos(const QPointF& pos);
    QPointF GetItemPos() const;
    void SetSelectFrame(bool bShow);

    // The element's own size (without the handle margins) and the size it was given or last resized to.
    QSize CurrentSize() const;
    QSize NominalSize() const;

    // Editing state, flags, size limits and page bounds of another element.
    void CopyBaseFrom(const QWKGraphicsProxyWidget* other);

    void RemoveDropMarker();
    void ShowDropMarker(QGraphicsProxyWidget* pTarget, bool isLeft);
    void UpdateDropTarget(const QVector<DropCandidate>& candidates, const QPointF& pos, qreal mouseX);

signals:
    void signal_sizeChanged();
    void signal_dragStarted(QWKGraphicsProxyWidget* pItem);
    void signal_positionRelativeToTarget(QWKGraphicsProxyWidget* target, bool isLeft);
    void signal_positionInEmptyArea(QPointF scenePos);

protected:
    // Embeds the body at the given size, which becomes the nominal and current size.
    void SetBody(QWidget* pBody, const QSize& size);
    QWidget* Body() const;
    // Nominal and current size, the body's fixed size and the proxy's minimum and maximum size.
    void ApplyElementSize(const QSize& size);
    // Current size only (the nominal size stays), with the body and the proxy following it.
    void ApplyCurrentSize(const QSize& size);
    // The copied element's sizes, its current size given to the body and the proxy.
    void CopySizesFrom(const QWKGraphicsProxyWidget* other);
    // Runs before the body takes a new size in a corner-resize step.
    virtual void BeforeBodyResize(const QSize& size);
    // Enters the editing state and gives the body the focus.
    void EnterEditing();
    void LeaveEditing();
    // The scene rectangle adjusted by the page bounds; null outside a scene or for a null scene rectangle.
    QRectF PageBoundRect() const;

    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent) override;
    QVariant itemChange(GraphicsItemChange eChange, const QVariant& value) override;

private:
    void ResizeByMouse(QGraphicsSceneMouseEvent* pEvent);
    void MoveByMouse(QGraphicsSceneMouseEvent* pEvent);
    QVector<DropCandidate> DropCandidates(const QPointF& proposedPos) const;

    int m_nHandleUnderPress = ReportElementGeometry::NoHandle;
    bool m_bFrameShown = false;
    bool m_bEditing = false;
    bool m_bResizable = true;
    bool m_bResizing = false;
    bool m_bMovable = true;
    bool m_bPressed = false;
    ReportElementGeometry::SizeLimits m_limits;
    int m_nBoundLeft = 46;
    int m_nBoundTop = 130;
    int m_nBoundRight = -46;
    int m_nBoundBottom = -46;
    QPointF m_storedPos;
    QPointer<QWKGraphicsProxyWidget> m_pLastDropTarget;
    bool m_bLastIsLeft = false;
    QPointF m_lastMousePos;
    bool m_bDragMode = false;
    QPointer<QLabel> m_pDropMarker;
    QPointer<QGraphicsProxyWidget> m_pMarkerTarget;
    QPointF m_pressItemPos;
    QPointF m_pressScenePos;
    QSizeF m_pressSize;
    int m_nElementKind = PhotoElementKind;

    QWidget* m_pBody = nullptr;
    QSize m_nominalSize;
    QSize m_currentSize;
};
