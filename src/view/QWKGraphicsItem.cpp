/*
 * Turns mouse events into drags of a shape or of one of its handles, and paints outline, handles
 * and label. A press stores a drag mode and sets the moving or the resizing flag; the move steps
 * are handed to the hooks according to that mode; the release clears the state and reports the
 * result through EmitReset. Painting reads the same flags. Code that runs after a reset must not
 * touch the item.
 */
#include "QWKGraphicsItem.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPen>

#include "WKItemGeometry.h"

namespace {
const char* const kLabelFontFamily = "MiSans";
constexpr int kLabelFontPointSize = 10;
// Room around the label's letters for their antialiased edges.
constexpr double kLabelMargin = 1;
} // namespace

QWKGraphicsItem::QWKGraphicsItem()
{
    // LabelBounds measures with this font and PaintLabel draws with it, so the bounding rectangle
    // fits the letters.
    m_fontLabel.setFamily(QString::fromLatin1(kLabelFontFamily));
    m_fontLabel.setPointSize(kLabelFontPointSize);
}

QWKGraphicsItem::~QWKGraphicsItem()
{
    // Deleting null does nothing, so a kind that does not call InitShape needs no special case.
    delete m_pSignalsCtrl;
}

void QWKGraphicsItem::SetShapeType(int eShapeType)
{
    m_eShapeType = eShapeType;
}

int QWKGraphicsItem::GetShapeType() const
{
    return m_eShapeType;
}

void QWKGraphicsItem::SetIndex(int nIndex)
{
    // The label shows the number: its text, and so its size, changes with it.
    if (nIndex != m_nIndex)
        prepareGeometryChange();
    // Stored only after prepareGeometryChange, which has to run while the old bounds still hold.
    m_nIndex = nIndex;
}

int QWKGraphicsItem::GetIndex() const
{
    return m_nIndex;
}

void QWKGraphicsItem::SetEditable(bool bIsEditable)
{
    m_bIsEditable = bIsEditable;
}

bool QWKGraphicsItem::IsEditable() const
{
    return m_bIsEditable;
}

void QWKGraphicsItem::SetItemSelected(bool bIsSelected)
{
    m_bIsSelected = bIsSelected;
    // A repaint is enough: the bounds include the room for the handles whether they show or not.
    update();
}

bool QWKGraphicsItem::IsItemSelected() const
{
    return m_bIsSelected;
}

bool QWKGraphicsItem::IsMoving() const
{
    return m_bIsMoving;
}

bool QWKGraphicsItem::IsResizing() const
{
    return m_bIsResizing;
}

QJsonObject QWKGraphicsItem::ToJson() const
{
    return QJsonObject();
}

void QWKGraphicsItem::InitShape(int eShapeType, QObject* pSignalsCtrl)
{
    SetShapeType(eShapeType);
    // Call once per item: a second call would overwrite the pointer without deleting the first
    // carrier.
    m_pSignalsCtrl = pSignalsCtrl;
    // FollowCursor relies on ItemIsMovable; without it Qt's move handler leaves the item where it
    // is.
    setFlags(QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemIsMovable);
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
}

QObject* QWKGraphicsItem::SignalsCtrl() const
{
    return m_pSignalsCtrl;
}

QSizeF QWKGraphicsItem::SceneSize() const
{
    // Without a scene this is Qt's invalid size, with width and height -1 rather than 0.
    return scene() != nullptr ? QSizeF(scene()->width(), scene()->height()) : QSizeF();
}

bool QWKGraphicsItem::IsHighlighted() const
{
    // Comes down to selected, or editable and hovered: a shape that is not editable does not light
    // up under the mouse alone.
    return (m_bIsEditable || m_bIsSelected) && (m_bIsHovered || m_bIsSelected);
}

void QWKGraphicsItem::PaintOutline(QPainter*) {}

QVector<QPointF> QWKGraphicsItem::HandlePoints() const
{
    return {};
}

int QWKGraphicsItem::HandleMode(int nHandle)
{
    // Starting at 1 keeps 0 free to mean that no drag is going on.
    return nHandle + 1;
}

int QWKGraphicsItem::MoveMode() const
{
    return 0;
}

QString QWKGraphicsItem::LabelText() const
{
    return QString();
}

QPointF QWKGraphicsItem::LabelPos() const
{
    return QPointF();
}

bool QWKGraphicsItem::DragHandle(QPointF)
{
    return true;
}

bool QWKGraphicsItem::MoveWithinScene(QGraphicsSceneMouseEvent*)
{
    return false;
}

void QWKGraphicsItem::EmitMovingFlag(bool) {}

void QWKGraphicsItem::EmitReset(bool) {}

void QWKGraphicsItem::FollowCursor(QGraphicsSceneMouseEvent* pEvent)
{
    // Changes the item's position and leaves the geometry stored in item coordinates alone, so the
    // same stored point maps to a new scene point.
    QGraphicsItem::mouseMoveEvent(pEvent);
}

int QWKGraphicsItem::GetDragMode() const
{
    return m_nDragMode;
}

QPen QWKGraphicsItem::GreenPen()
{
    return QPen(Qt::green, 1);
}

QRectF QWKGraphicsItem::boundingRect() const
{
    return OutlineBounds().united(LabelBounds());
}

QRectF QWKGraphicsItem::LabelBounds() const
{
    const QString sLabel = LabelText();
    if (sLabel.isEmpty())
        return QRectF();
    // The font metrics measure from a baseline origin at (0, 0); shifting by LabelPos puts the box
    // where drawText places the letters.
    const QRectF letters = QFontMetricsF(m_fontLabel).boundingRect(sLabel).translated(LabelPos());
    return letters.adjusted(-kLabelMargin, -kLabelMargin, kLabelMargin, kLabelMargin);
}

void QWKGraphicsItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    pPainter->save();
    pPainter->setPen(GreenPen());
    PaintOutline(pPainter);
    // Drops the brush and render hints a kind set in PaintOutline, so they do not leak into
    // handles and label.
    pPainter->restore();

    if (IsHighlighted()) {
        PaintHandles(pPainter);
    }
    // The label is left out while the shape is dragged; the view rebuilds the shape after the release.
    if (!m_bIsMoving) {
        PaintLabel(pPainter);
    }
}

void QWKGraphicsItem::PaintHandles(QPainter* pPainter) const
{
    const QVector<QPointF> vHandle = HandlePoints();
    if (vHandle.isEmpty()) {
        return;
    }
    pPainter->save();
    pPainter->setPen(GreenPen());
    pPainter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
    for (const QPointF& pos : vHandle) {
        // The press handler tests this same rectangle, so what is drawn is what can be grabbed.
        pPainter->drawRect(WKItemGeometry::HandleRect(pos));
    }
    pPainter->restore();
}

void QWKGraphicsItem::PaintLabel(QPainter* pPainter) const
{
    pPainter->save();
    pPainter->setPen(QPen(Qt::white));
    pPainter->setFont(m_fontLabel);
    pPainter->drawText(LabelPos(), LabelText());
    pPainter->restore();
}

void QWKGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* pEvent)
{
    m_bIsHovered = true;
    update();
    QGraphicsItem::hoverEnterEvent(pEvent);
}

void QWKGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* pEvent)
{
    m_bIsHovered = false;
    update();
    QGraphicsItem::hoverLeaveEvent(pEvent);
}

void QWKGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton || !m_bIsEditable) {
        // Not ours: let the press reach whatever lies below instead of grabbing the mouse.
        pEvent->ignore();
        return;
    }
    m_posLastMouse = pEvent->pos();

    const QVector<QPointF> vHandle = HandlePoints();
    // The first hit wins where handles overlap: on a circle of radius 0 all four points coincide,
    // and a hit gives mode 1.
    for (int i = 0; i < vHandle.size(); ++i) {
        if (WKItemGeometry::HandleRect(vHandle.at(i)).contains(m_posLastMouse)) {
            m_nDragMode = HandleMode(i);
            m_bIsResizing = true;
            return;
        }
    }
    m_nDragMode = MoveMode();
    m_bIsMoving = true;
    // Sent after the flag is set, so a receiver that asks IsMoving gets true.
    EmitMovingFlag(true);
}

void QWKGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent)
{
    // A dropped step leaves m_posLastMouse alone. In a handle drag last seen at x 10, a step
    // dropped at 14 and the next taken at 17 give d = 7, so no distance is lost.
    if ((pEvent->buttons() & (Qt::RightButton | Qt::MiddleButton)) || !m_bIsEditable) {
        return;
    }
    const QPointF d = pEvent->pos() - m_posLastMouse;
    m_posLastMouse = pEvent->pos();

    if (m_nDragMode != 0 && m_nDragMode != MoveMode()) {
        if (!DragHandle(d)) {
            return; // replaced by the view during its reset: nothing of this item may be touched
        }
        if (scene() != nullptr) {
            scene()->update();
        }
        return;
    }
    if (m_nDragMode == MoveMode() && MoveWithinScene(pEvent)) {
        return;
    }
    // Reached in a move when the shape lay within its bounds before this step. The step itself may
    // cross a bound; the next step or the final reset then corrects it.
    FollowCursor(pEvent);
}

void QWKGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    // Lets the scene forget the start positions of this drag.
    QGraphicsItem::mouseReleaseEvent(pEvent);
    if (!m_bIsEditable) {
        return;
    }
    m_nDragMode = 0;
    if (!m_bIsResizing && !m_bIsMoving) {
        return;
    }
    // Kept in a local because the flag is cleared before EmitReset needs the answer.
    const bool bIsMove = m_bIsMoving;
    if (m_bIsResizing) {
        m_bIsResizing = false;
    } else {
        if (scene() != nullptr) {
            scene()->update();
        }
        m_bIsMoving = false;
        // Has to go out before the reset, after which the item may be gone.
        EmitMovingFlag(false);
    }
    EmitReset(bIsMove);
}
