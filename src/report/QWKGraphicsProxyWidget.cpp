/*
 * Handles a report element's mouse work and geometry. A left press records the starting size, item
 * position and scene point, then takes one of two paths: a corner handle starts a resize, anything
 * else a move. Later mouse moves are worked out from those press values, not from the previous
 * step, so rounding and clamping do not add up. When itemChange is told of a new position in drag
 * mode, it looks for the element underneath and updates the marker. Release ends either path and
 * removes the marker before a new size is announced.
 */
#include "QWKGraphicsProxyWidget.h"

#include "ReportFontShaping.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>

namespace {

const QColor kFrameColor(0, 95, 252); // #005FFC
constexpr int kFrameWidth = 2;
constexpr int kDropMarkerWidth = 3;
const char kDropMarkerStyle[] = "background-color: rgba(0, 0, 255, 180);";
// Lifts the pressed element above neighbours with a lower z-value. The release sets 0, so a
// z-value given elsewhere does not survive a left click.
constexpr qreal kPressedZValue = 1000;

QPen FramePen()
{
    return QPen(kFrameColor, kFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

using namespace ReportElementGeometry;

QWKGraphicsProxyWidget::QWKGraphicsProxyWidget(QGraphicsItem* parent)
    : QGraphicsProxyWidget(parent, Qt::WindowFlags())
{
}

QWKGraphicsProxyWidget::~QWKGraphicsProxyWidget()
{
    // The marker is a child of another element's body and would outlive this element if it were
    // not deleted here.
    RemoveDropMarker();
}

void QWKGraphicsProxyWidget::copyFrom(QWKGraphicsProxyWidget*) {}

QString QWKGraphicsProxyWidget::text() const
{
    return QString();
}

int QWKGraphicsProxyWidget::type() const
{
    return kItemType;
}

QRectF QWKGraphicsProxyWidget::boundingRect() const
{
    // Handles are centred on the corners and so reach outside the body. The margin is there with
    // the frame hidden too, which is why SetSelectFrame gets by with a repaint and no
    // prepareGeometryChange.
    return QRectF(QPointF(0, 0), QSizeF(m_currentSize)).adjusted(-kHandleSize, -kHandleSize, kHandleSize, kHandleSize);
}

QPainterPath QWKGraphicsProxyWidget::shape() const
{
    // The hit area is the body plus a square on each corner, so that the outer part of a handle
    // takes a press as well. The collision search in DropCandidates compares this shape too.
    const QRectF rect(QPointF(0, 0), QSizeF(m_currentSize));
    QPainterPath path;
    path.addRect(rect);
    for (const QPointF& corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        QRectF square(0, 0, kHandleSize, kHandleSize);
        square.moveCenter(corner);
        path.addRect(square);
    }
    // Under the default odd-even rule, the part of each corner square that overlaps the body would
    // count as outside and leave a hole there.
    path.setFillRule(Qt::WindingFill);
    return path;
}

void QWKGraphicsProxyWidget::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget)
{
    // The embedded widget is drawn first, so that the frame and handles lie on top of it.
    QGraphicsProxyWidget::paint(pPainter, pOption, pWidget);
    if (!m_bFrameShown)
        return;

    const QSizeF body = m_pBody ? QSizeF(m_pBody->size()) : QSizeF(m_currentSize);
    const QRectF rect(QPointF(0, 0), body);
    pPainter->save();
    pPainter->setPen(FramePen());
    pPainter->setBrush(Qt::NoBrush);
    pPainter->drawRect(rect);
    pPainter->restore();

    // Halved in whole numbers to keep handle edges on whole coordinates; an odd size would reach
    // one unit further right and down than left and up.
    const int nHalf = static_cast<int>(kHandleSize) / 2;
    pPainter->save();
    pPainter->setPen(FramePen());
    pPainter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    for (const QPointF& corner : {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()})
        pPainter->drawRect(QRectF(corner.x() - nHalf, corner.y() - nHalf, kHandleSize, kHandleSize));
    pPainter->restore();
}

void QWKGraphicsProxyWidget::SetSizeLimits(int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight)
{
    m_limits = {nMinWidth, nMaxWidth, nMinHeight, nMaxHeight};
}

SizeLimits QWKGraphicsProxyWidget::GetSizeLimits() const
{
    return m_limits;
}

void QWKGraphicsProxyWidget::SetPageBounds(int nLeft, int nTop, int nRight, int nBottom)
{
    m_nBoundLeft = nLeft;
    m_nBoundTop = nTop;
    m_nBoundRight = nRight;
    m_nBoundBottom = nBottom;
}

QRect QWKGraphicsProxyWidget::GetPageBounds() const
{
    // The two-point constructor keeps the four offsets as edges, so left(), top(), right() and
    // bottom() return them unchanged. The width and height mean nothing: 46 and -46 give a width
    // of -91.
    return QRect(QPoint(m_nBoundLeft, m_nBoundTop), QPoint(m_nBoundRight, m_nBoundBottom));
}

void QWKGraphicsProxyWidget::SetMovable(bool bMovable)
{
    m_bMovable = bMovable;
}

bool QWKGraphicsProxyWidget::IsMovable() const
{
    return m_bMovable;
}

void QWKGraphicsProxyWidget::SetResizable(bool bResizable)
{
    m_bResizable = bResizable;
}

bool QWKGraphicsProxyWidget::IsResizable() const
{
    return m_bResizable;
}

void QWKGraphicsProxyWidget::SetElementKind(int nKind)
{
    m_nElementKind = nKind;
}

int QWKGraphicsProxyWidget::GetElementKind() const
{
    return m_nElementKind;
}

void QWKGraphicsProxyWidget::SetDragMode(bool bDragMode)
{
    m_bDragMode = bDragMode;
}

bool QWKGraphicsProxyWidget::IsDragMode() const
{
    return m_bDragMode;
}

bool QWKGraphicsProxyWidget::IsEditing() const
{
    return m_bEditing;
}

bool QWKGraphicsProxyWidget::IsSelectFrame() const
{
    return m_bFrameShown;
}

void QWKGraphicsProxyWidget::SetItemPos(const QPointF& pos)
{
    // A plain setPos does not update m_storedPos, so GetItemPos gives the last position set
    // through this method. It is stored first, so code that runs during setPos already reads the
    // new value.
    m_storedPos = pos;
    setPos(pos);
}

QPointF QWKGraphicsProxyWidget::GetItemPos() const
{
    return m_storedPos;
}

void QWKGraphicsProxyWidget::SetSelectFrame(bool bShow)
{
    m_bFrameShown = bShow;
    update();
}

QSize QWKGraphicsProxyWidget::CurrentSize() const
{
    return m_currentSize;
}

QSize QWKGraphicsProxyWidget::NominalSize() const
{
    return m_nominalSize;
}

void QWKGraphicsProxyWidget::CopyBaseFrom(const QWKGraphicsProxyWidget* other)
{
    // Null changes nothing. Kind, drag mode, frame, position and sizes are not copied; sizes go
    // through CopySizesFrom. The new limits are not applied to the present size.
    if (!other)
        return;
    m_bEditing = other->m_bEditing;
    m_bResizable = other->m_bResizable;
    m_bMovable = other->m_bMovable;
    m_limits = other->m_limits;
    m_nBoundLeft = other->m_nBoundLeft;
    m_nBoundTop = other->m_nBoundTop;
    m_nBoundRight = other->m_nBoundRight;
    m_nBoundBottom = other->m_nBoundBottom;
}

void QWKGraphicsProxyWidget::RemoveDropMarker()
{
    // The QPointer turns null when the target's body deletes its child label, so a label already
    // gone is not deleted twice. m_pLastDropTarget stays as it is; callers that end a search clear
    // it themselves.
    delete m_pDropMarker.data();
    m_pDropMarker = nullptr;
    m_pMarkerTarget = nullptr;
}

void QWKGraphicsProxyWidget::ShowDropMarker(QGraphicsProxyWidget* pTarget, bool isLeft)
{
    if (!pTarget || !pTarget->widget())
        return;
    // The label is a child of one target's body, so a new target needs a new label. For the same
    // target it is only moved to the other side.
    if (pTarget != m_pMarkerTarget)
        RemoveDropMarker();
    m_pMarkerTarget = pTarget;
    QWidget* pTargetBody = pTarget->widget();
    if (!m_pDropMarker) {
        m_pDropMarker = new QLabel(pTargetBody);
        // Keeps the strip from taking mouse events meant for the body under it.
        m_pDropMarker->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pDropMarker->setStyleSheet(kDropMarkerStyle);
    }
    // In a body 300 wide, the right marker starts at x 297 and covers the last three columns.
    const int nX = isLeft ? 0 : pTargetBody->width() - kDropMarkerWidth;
    m_pDropMarker->setGeometry(nX, 0, kDropMarkerWidth, pTargetBody->height());
    m_pDropMarker->setStyleSheet(kDropMarkerStyle);
    m_pDropMarker->show();
    m_pDropMarker->raise();
}

void QWKGraphicsProxyWidget::UpdateDropTarget(const QVector<DropCandidate>& candidates, const QPointF& pos,
                                              qreal mouseX)
{
    // This branch signals on every call, while the ones below signal only when the target or the
    // side differs from the last one.
    if (candidates.isEmpty()) {
        emit signal_positionInEmptyArea(pos);
        RemoveDropMarker();
        // Without this, coming back to the same element would look like no change and show no
        // marker.
        m_pLastDropTarget = nullptr;
        return;
    }

    QVector<qreal> centres;
    centres.reserve(candidates.size());
    for (const DropCandidate& candidate : candidates)
        centres.append(candidate.centerX);
    // The list is not empty here, and centres was filled in the same order, so the index fits
    // both.
    const DropCandidate& target = candidates[NearestCentre(centres, mouseX)];

    // The QPointer is null once the last target is deleted, so the next element found counts as
    // new.
    if (target.pTarget != m_pLastDropTarget) {
        ShowDropMarker(target.pTarget, target.isLeft);
        m_pLastDropTarget = target.pTarget;
        m_bLastIsLeft = target.isLeft;
        emit signal_positionRelativeToTarget(target.pTarget, target.isLeft);
    } else if (target.isLeft != m_bLastIsLeft) {
        ShowDropMarker(target.pTarget, target.isLeft);
        m_bLastIsLeft = target.isLeft;
        emit signal_positionRelativeToTarget(target.pTarget, target.isLeft);
    }
}

void QWKGraphicsProxyWidget::SetBody(QWidget* pBody, const QSize& size)
{
    // The body must not be null, as its font is read at once. It is stored before
    // ApplyElementSize, which fixes the body's size through m_pBody.
    m_pBody = pBody;
    // Set on the body itself: its children take it, and the body, a window of the proxy, would not take it
    // from the scene.
    pBody->setFont(ReportFontShaping::OneGlyphPerLetter(pBody->font()));
    // From here proxy and body share one lifetime: deleting either deletes the other.
    setWidget(pBody);
    ApplyElementSize(size);
}

QWidget* QWKGraphicsProxyWidget::Body() const
{
    return m_pBody;
}

void QWKGraphicsProxyWidget::ApplyElementSize(const QSize& size)
{
    m_nominalSize = size;
    ApplyCurrentSize(size);
}

void QWKGraphicsProxyWidget::ApplyCurrentSize(const QSize& size)
{
    // Has to come before m_currentSize changes, because boundingRect is computed from it and the
    // scene must still see the old rectangle.
    prepareGeometryChange();
    m_currentSize = size;
    if (m_pBody)
        m_pBody->setFixedSize(size);
    // Equal minimum and maximum pin the proxy to this size. They are set before resize, which
    // keeps within them.
    setMinimumSize(size);
    setMaximumSize(size);
    resize(size);
}

void QWKGraphicsProxyWidget::CopySizesFrom(const QWKGraphicsProxyWidget* other)
{
    // The source must not be null. A source of nominal 300 x 200 now shown at 280 x 180 passes on
    // both values; ApplyElementSize would overwrite the nominal one.
    m_nominalSize = other->m_nominalSize;
    // A copy shows at the size its source has now, as a corner resize would leave it.
    BeforeBodyResize(other->m_currentSize);
    ApplyCurrentSize(other->m_currentSize);
}

void QWKGraphicsProxyWidget::BeforeBodyResize(const QSize&) {}

void QWKGraphicsProxyWidget::EnterEditing()
{
    // While this is set, presses and moves go straight to the base class and on to the body, so
    // the element can be neither moved nor resized by mouse.
    m_bEditing = true;
    if (m_pBody)
        m_pBody->setFocus(Qt::OtherFocusReason);
}

void QWKGraphicsProxyWidget::LeaveEditing()
{
    m_bEditing = false;
    if (m_pBody)
        m_pBody->clearFocus();
}

QRectF QWKGraphicsProxyWidget::PageBoundRect() const
{
    // Adjusting a null rectangle would give an inverted one. With the default offsets, a scene of
    // 800 x 1000 at the origin gives 46 to 754 across and 130 to 954 down.
    if (!scene() || scene()->sceneRect().isNull())
        return QRectF();
    return scene()->sceneRect().adjusted(m_nBoundLeft, m_nBoundTop, m_nBoundRight, m_nBoundBottom);
}

void QWKGraphicsProxyWidget::focusInEvent(QFocusEvent* pEvent)
{
    update();
    QGraphicsProxyWidget::focusInEvent(pEvent);
}

void QWKGraphicsProxyWidget::focusOutEvent(QFocusEvent* pEvent)
{
    // Losing the focus ends editing, so the next left press moves or resizes the element again.
    LeaveEditing();
    update();
    QGraphicsProxyWidget::focusOutEvent(pEvent);
}

void QWKGraphicsProxyWidget::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton || m_bEditing) {
        QGraphicsProxyWidget::mousePressEvent(pEvent);
        return;
    }

    setZValue(kPressedZValue);
    const QSizeF body = m_pBody ? QSizeF(m_pBody->size()) : QSizeF(m_currentSize);
    m_nHandleUnderPress = HandleAt(body, pEvent->pos());
    m_pressSize = body;
    // Taken from pos(), since m_storedPos misses positions set by a plain setPos.
    m_pressItemPos = pos();
    m_pressScenePos = pEvent->scenePos();
    // Set here as well, so that a position change before the first mouse move already has the
    // mouse's x for the drop side.
    m_lastMousePos = pEvent->scenePos();

    // On an element that is not resizable, a press on a handle falls through and starts a move
    // instead. The resize path returns without calling the base, so the body never sees that
    // press.
    if (m_nHandleUnderPress != NoHandle && m_bResizable) {
        m_bResizing = true;
        m_bPressed = true;
        const bool bMainDiagonal = m_nHandleUnderPress == TopLeftHandle || m_nHandleUnderPress == BottomRightHandle;
        setCursor(bMainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
        pEvent->accept();
        return;
    }

    QGraphicsProxyWidget::mousePressEvent(pEvent);
    if (m_bMovable) {
        emit signal_dragStarted(this);
        m_bPressed = true;
        setCursor(Qt::ClosedHandCursor);
        setSelected(true);
        // Accepted after the base call, which may leave the event ignored; the scene would then
        // send this element no moves and no release.
        pEvent->accept();
    } else {
        update();
    }
}

void QWKGraphicsProxyWidget::mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (m_bEditing) {
        QGraphicsProxyWidget::mouseMoveEvent(pEvent);
        return;
    }
    if (m_bResizing && m_nHandleUnderPress != NoHandle && m_bResizable) {
        ResizeByMouse(pEvent);
        pEvent->accept();
        return;
    }
    // A move needs the selection frame too, and the press does not set it. Without
    // SetSelectFrame(true) the mouse travel goes to the body.
    if (m_bFrameShown && m_bPressed && m_bMovable) {
        MoveByMouse(pEvent);
        pEvent->accept();
        return;
    }
    QGraphicsProxyWidget::mouseMoveEvent(pEvent);
}

void QWKGraphicsProxyWidget::ResizeByMouse(QGraphicsSceneMouseEvent* pEvent)
{
    // The mouse's travel in scene coordinates: the item itself moves while a top or left handle is dragged.
    const QPointF delta = pEvent->scenePos() - m_pressScenePos;
    const ResizeStep step =
        CornerResize(m_nHandleUnderPress, m_pressSize, m_pressItemPos, delta, m_limits, PageBoundRect());
    // Widgets have whole sizes, so 240.8 becomes 240, while the position keeps its fraction.
    const QSize size(static_cast<int>(step.size.width()), static_cast<int>(step.size.height()));
    BeforeBodyResize(size);
    ApplyElementSize(size);
    // This may reach itemChange, where m_bResizing keeps a resize from being taken for a drop.
    SetItemPos(step.pos);
    qDebug() << "Desired size:" << step.desired << "Actual size:" << step.size << "Position:" << step.pos;
    update();
}

void QWKGraphicsProxyWidget::MoveByMouse(QGraphicsSceneMouseEvent* pEvent)
{
    // Stored before the item moves, because the drop search started by the position change reads
    // it.
    m_lastMousePos = pEvent->scenePos();
    // An item at (50, 140) pressed at scene point (60, 150) wants (80, 160) once the mouse is at
    // (90, 170).
    const QPointF wanted = m_pressItemPos + (pEvent->scenePos() - m_pressScenePos);
    SetItemPos(ClampMove(wanted, QSizeF(m_currentSize), PageBoundRect()));
    if (scene())
        scene()->update();
}

void QWKGraphicsProxyWidget::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        const bool bResized = m_bResizing && m_bResizable;
        if (bResized)
            m_bResizing = false;
        if (bResized || m_bPressed) {
            m_bPressed = false;
            setCursor(Qt::ArrowCursor);
        }
        setZValue(0);
        RemoveDropMarker();
        // Lets the next drag over the same element count as a new target.
        m_pLastDropTarget = nullptr;
        // Last: the page answers by laying itself out, which may hand this element to the next page.
        if (bResized)
            emit signal_sizeChanged();
    }
    QGraphicsProxyWidget::mouseReleaseEvent(pEvent);
}

void QWKGraphicsProxyWidget::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (!m_bEditing)
        EnterEditing();
    QGraphicsProxyWidget::mouseDoubleClickEvent(pEvent);
}

QVariant QWKGraphicsProxyWidget::itemChange(GraphicsItemChange eChange, const QVariant& value)
{
    // This change arrives before the item moves, so the value is the proposed position; it is
    // passed on unaltered. DropCandidates relies on the scene check made here.
    if (eChange == ItemPositionChange && scene() && m_bDragMode && !m_bResizing) {
        const QPointF proposed = value.toPointF();
        UpdateDropTarget(DropCandidates(proposed), proposed, m_lastMousePos.x());
    }
    return QGraphicsProxyWidget::itemChange(eChange, value);
}

QVector<DropCandidate> QWKGraphicsProxyWidget::DropCandidates(const QPointF& proposedPos) const
{
    QRectF proposed = boundingRect();
    proposed.moveTopLeft(proposedPos);

    QVector<DropCandidate> candidates;
    // Collisions are found at the item's present place, since it has not moved yet. The rectangle
    // test below then drops those the proposed place no longer meets.
    const QList<QGraphicsItem*> colliding = scene()->collidingItems(this, Qt::IntersectsItemShape);
    for (QGraphicsItem* pItem : colliding) {
        // The type check is what makes the static_cast below valid.
        if (pItem->type() != kItemType || pItem == this)
            continue;
        const QRectF rect = pItem->sceneBoundingRect();
        if (!rect.intersects(proposed))
            continue;
        DropCandidate candidate;
        candidate.pTarget = static_cast<QWKGraphicsProxyWidget*>(pItem);
        candidate.rect = rect;
        candidate.centerX = rect.center().x();
        // For a target from x 100 to 300, a mouse at 180 means left, and from 200 on it means
        // right.
        candidate.isLeft = m_lastMousePos.x() < rect.left() + rect.width() / 2;
        candidates.append(candidate);
    }
    return candidates;
}
