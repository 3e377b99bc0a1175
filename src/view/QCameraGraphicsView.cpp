/*
 * Shows one picture in a graphics scene with a few shapes of each kind over it, and keeps the
 * labels and markers of their measured temperatures up to date. A temperature plane is copied into
 * a buffer and handed to a worker with a snapshot of the shapes; the result returns by a queued
 * signal and is matched to the shapes by number and item. A live photo takes the same path:
 * picture and plane are frozen, and the photo is taken when the plane's own result arrives. Where
 * both are needed, the plane's mutex is locked before the picture's.
 */
#include "QCameraGraphicsView.h"

#include <QDebug>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#include "CalculateTempValueThread.h"
#include "ItemJson.h"
#include "QWKGraphicsEllipseItem.h"
#include "QWKGraphicsLineItem.h"
#include "QWKGraphicsPointItem.h"
#include "QWKGraphicsPolygonItem.h"
#include "QWKGraphicsRectItem.h"
#include "QWKGraphicsTriangleItem.h"
#include "ShapeLabelLayout.h"
#include "TempPixelRule.h"

using PublicDefsData::WKItemShapeType;

namespace {

// Stacking of finished shapes by kind (point, line, rectangle, circle, polygon): small kinds above large ones.
constexpr qreal kShapeZValue[QCameraGraphicsView::kShapeKindCount] = {50, 40, 20, 30, 10};
// Below zero, where labels, markers and unfinished shapes lie, so that the picture covers none of
// them.
constexpr qreal kBackgroundZValue = -1;
// Above the highest value of a finished shape, 50, so that a raised shape is the first to get the
// mouse press.
constexpr qreal kRaisedZValue = 99;
// The item data key under which a shape item keeps its place in the order of entering the scene.
constexpr int kEntryOrderKey = 0x454e54;
// Map keys of the worker's lists are the kind plus one.
constexpr int kMapKeyOffset = 1;


const QColor kMaxLabelColor(0xFF, 0x00, 0x00);
const QColor kMinLabelColor(0x04, 0xD2, 0xFF);
const QColor kCursorTextColor(0x00, 0xFF, 0x00);
const char* const kLabelFontFamily = "MiSans";
constexpr int kLabelFontPointSize = 10;

// The arrays per kind are indexed with the value itself, so slots that receive a kind from outside
// check it here first. The test holds as long as the point is the lowest and the polygon the
// highest kind.
bool IsShapeKind(int eKind)
{
    return eKind >= PublicDefsData::ShapePoint && eKind <= PublicDefsData::ShapePolygon;
}

// The geometry of one shape from the values its add call and its reset slot take.
ShapeGeometry PointGeometry(QPointF pos)
{
    ShapeGeometry geometry;
    geometry.startPoint = pos;
    return geometry;
}

ShapeGeometry LineGeometry(QPointF startPoint, QPointF endPoint)
{
    ShapeGeometry geometry;
    geometry.startPoint = startPoint;
    geometry.endPoint = endPoint;
    return geometry;
}

ShapeGeometry RectGeometry(QRectF rectF)
{
    ShapeGeometry geometry;
    geometry.rectF = rectF;
    return geometry;
}

ShapeGeometry EllipseGeometry(QPointF posCenter, int nRadius)
{
    ShapeGeometry geometry;
    geometry.posCenter = posCenter;
    geometry.nRadius = nRadius;
    return geometry;
}

ShapeGeometry PolygonGeometry(QPolygonF vPoint)
{
    ShapeGeometry geometry;
    geometry.vPoint = vPoint;
    return geometry;
}

// A new item of kind Item whose carrier reports its reset and moving flag to the view's slots of that kind.
template <class Item, class Ctrl, class... ResetArgs>
Item* NewConnectedItem(QCameraGraphicsView* pView, void (Ctrl::*pResetSignal)(ResetArgs...),
    void (QCameraGraphicsView::*pResetSlot)(ResetArgs...), void (Ctrl::*pMovingSignal)(bool, int),
    void (QCameraGraphicsView::*pMovingSlot)(bool, int))
{
    // Both connections start at the item's carrier object and end at the view. DisconnectShapeItem
    // can therefore cut them through the carrier alone, and the reset slots find the carrier in
    // sender().
    auto* pItem = new Item();
    QObject::connect(pItem->GetSignalsCtrl(), pResetSignal, pView, pResetSlot);
    QObject::connect(pItem->GetSignalsCtrl(), pMovingSignal, pView, pMovingSlot);
    return pItem;
}

// Tries the shape classes in turn, as each has a carrier type of its own. Gives null for a null
// pointer or another kind of item. ReplaceItem compares the result with sender() to find the
// record of the shape that asked.
QObject* SignalsCtrlOf(QGraphicsItem* pItem)
{
    if (auto* pPoint = dynamic_cast<QWKGraphicsPointItem*>(pItem)) {
        return pPoint->GetSignalsCtrl();
    }
    if (auto* pLine = dynamic_cast<QWKGraphicsLineItem*>(pItem)) {
        return pLine->GetSignalsCtrl();
    }
    if (auto* pRect = dynamic_cast<QWKGraphicsRectItem*>(pItem)) {
        return pRect->GetSignalsCtrl();
    }
    if (auto* pEllipse = dynamic_cast<QWKGraphicsEllipseItem*>(pItem)) {
        return pEllipse->GetSignalsCtrl();
    }
    if (auto* pPolygon = dynamic_cast<QWKGraphicsPolygonItem*>(pItem)) {
        return pPolygon->GetSignalsCtrl();
    }
    return nullptr;
}

// A null picture stays null instead of being scaled (which only warns).
QPixmap ScaledPixmap(const QImage& image, QSize size, Qt::AspectRatioMode eMode)
{
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image.scaled(size, eMode, Qt::SmoothTransformation));
}

// Every item is painted afresh for the picture: a rendering outside a view would reuse the pixmap an item cached
// when it was last painted there (a label showing an earlier result), so the caches are off while it runs.
void DrawWholeScene(QGraphicsScene* pScene, QPaintDevice& device)
{
    // Each cached item is remembered with its own mode, so that afterwards every item gets back
    // the mode it had.
    std::vector<std::pair<QGraphicsItem*, QGraphicsItem::CacheMode>> vCached;
    for (QGraphicsItem* pItem : pScene->items()) {
        if (pItem->cacheMode() != QGraphicsItem::NoCache) {
            vCached.emplace_back(pItem, pItem->cacheMode());
            pItem->setCacheMode(QGraphicsItem::NoCache);
        }
    }
    {
        // The painter ends with this block. A QPicture holds its complete recording only after its
        // painter has ended.
        QPainter painter(&device);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF scene = pScene->sceneRect();
        // The target has the scene's size and starts at 0,0, so one scene unit becomes one unit of
        // the device, whatever the zoom of the view.
        pScene->render(&painter, QRectF(QPointF(0, 0), scene.size()), scene, Qt::KeepAspectRatio);
    }
    for (const auto& [pItem, eMode] : vCached) {
        pItem->setCacheMode(eMode);
    }
}

} // namespace

// Sets up the scene, the label font and the worker with its two connections. The plane buffer has
// its full size from the start: hand-offs copy exactly m_tempData.size() bytes into it and do not
// resize it, so the pointer given to the worker stays the same until destruction.
QCameraGraphicsView::QCameraGraphicsView(QWidget* parent) : QGraphicsView(parent), m_tempData(TempPlane::kBytes, 0)
{
    m_pScene = new QGraphicsScene(0, 0, kSceneWidth, kSceneHeight);
    // Labels and markers move with every result: a BSP tree would only cost time.
    m_pScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(m_pScene);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scene units are the view's pixels at 100 %: no frame may take room from the viewport.
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    setViewportMargins(0, 0, 0, 0);
    // With tracking on, moves are reported without a pressed button too, so signal_mouseMovePoint
    // follows the cursor all the time.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
    setAlignment(Qt::AlignCenter);

    m_fontLabel.setFamily(QString::fromLatin1(kLabelFontFamily));
    m_fontLabel.setPointSize(kLabelFontPointSize);

    // Arguments of queued signals are copied through the meta type system, which must know these
    // types before the first such signal is sent.
    qRegisterMetaType<WKItemInfoMap>("WKItemInfoMap");
    qRegisterMetaType<LivePhoto>("LivePhoto");
    m_pCalculateThread = new CalculateTempValueThread();
    // Both directions are queued. A result is therefore delivered from this thread's event loop
    // and cannot arrive in the middle of StartTempCalculation or of an edit of the lists.
    connect(this, &QCameraGraphicsView::signal_calculateTempValue, m_pCalculateThread,
        &CalculateTempValueThread::slot_calculateTempValue, Qt::QueuedConnection);
    connect(m_pCalculateThread, &CalculateTempValueThread::signal_calculateTempValue, this,
        &QCameraGraphicsView::slot_calculateTempValue, Qt::QueuedConnection);
}

QCameraGraphicsView::~QCameraGraphicsView()
{
    m_tempData.clear();
    m_tempData.shrink_to_fit();
    delete m_pCalculateThread;
    m_pCalculateThread = nullptr;
    // Clearing the scene deletes what is in it. Retired items have already left the scene and need
    // a deletion of their own, since the queued call that would have done it is dropped together
    // with this object.
    ClearAllItems();
    DeleteRetiredItems();
    // The view lets go of the scene before the scene is deleted; the scene was made without a
    // parent, so it has to be deleted here.
    setScene(nullptr);
    delete m_pScene;
}

bool QCameraGraphicsView::eventFilter(QObject* watched, QEvent* event)
{
    // Stops nothing: QObject::eventFilter returns false, so the viewport's events go on to their
    // normal handling.
    return QObject::eventFilter(watched, event);
}

// ---- Pictures -----------------------------------------------------------------------------------------------

bool QCameraGraphicsView::SetImage(QImage imageShow, QImage imageSrc)
{
    // A photo is being taken: this frame is dropped, the next one will be shown.
    if (m_photoMoment.IsUnderWay() || !m_mutexImage.tryLock(0)) {
        // The lock is only tried, so the caller is not held up. False tells it that the earlier
        // picture, with its plane, is still the one on show.
        return false;
    }
    const QRectF rectScene = m_pScene->sceneRect();
    const QSize sizeScene(static_cast<int>(rectScene.width()), static_cast<int>(rectScene.height()));
    // The picture itself becomes the pixmap (an RGB32 picture is shared, not converted); the item's transform
    // scales it to the scene, smoothly, when the view is drawn, instead of a rescale of every frame.
    QTransform scale;
    // Each axis has its own factor, so the picture fills the scene even when the proportions
    // differ: 240 x 320 in a scene of 480 x 640 is drawn with 2 and 2, 320 x 320 with 1.5 and 2. A
    // null picture has no size to divide by and keeps the identity.
    if (!imageShow.isNull())
        scale = QTransform::fromScale(static_cast<qreal>(sizeScene.width()) / imageShow.width(),
                                      static_cast<qreal>(sizeScene.height()) / imageShow.height());
    ReplaceBackground(QPixmap::fromImage(imageShow), scale, Qt::SmoothTransformation);
    // The cameras never rewrite a picture that someone still holds: sharing it is enough for the photo writer.
    m_imageSrc = imageSrc;
    // The stored plane belongs to the picture just replaced. Until SetShownTempData brings the
    // plane of the new one, a photo is refused rather than made with temperatures of another
    // frame.
    m_bHasShownTempData = false;
    m_mutexImage.unlock();
    return true;
}

// Keeps the plane of the picture on show, apart from the worker's buffer, which may hold another
// frame. It belongs after a SetImage that returned true, because SetImage takes the flag back. A
// null plane marks the picture as one that no photo can be made of.
void QCameraGraphicsView::SetShownTempData(const uint8_t* pTempData, int nFrameRotate)
{
    QMutexLocker locker(&m_mutexImage);
    m_bHasShownTempData = pTempData != nullptr;
    m_nShownFrameRotate = nFrameRotate;
    if (!pTempData) {
        return;
    }
    // Exactly TempPlane::kBytes are read, so the caller's plane must be at least that long.
    m_shownTempData.resize(TempPlane::kBytes);
    std::memcpy(m_shownTempData.data(), pTempData, m_shownTempData.size());
}

// The pixmap itself is rescaled here, once, with its proportions kept. A picture of 240 x 320 in a
// scene of 480 x 480 becomes 360 x 480 and leaves the rest of the width empty.
void QCameraGraphicsView::SetPhotoImage(QImage image)
{
    const QRectF rectScene = m_pScene->sceneRect();
    const QSize sizeScene(static_cast<int>(rectScene.width()), static_cast<int>(rectScene.height()));
    ReplaceBackground(ScaledPixmap(image, sizeScene, Qt::KeepAspectRatio));
}

// The box comes from the caller and not from the scene; the picture is fitted into it with its
// proportions kept.
void QCameraGraphicsView::SetVideoImage(QImage image, int nWidth, int nHeight)
{
    ReplaceBackground(ScaledPixmap(image, QSize(nWidth, nHeight), Qt::KeepAspectRatio));
}

void QCameraGraphicsView::SetVideoPixmap(QPixmap pixmap)
{
    ReplaceBackground(pixmap);
}

void QCameraGraphicsView::SetSourceImage(QImage image)
{
    // A deep copy, so the caller may go on writing into its own picture. SetImage, in contrast,
    // shares the one it is given.
    m_imageSrc = image.copy();
}

void QCameraGraphicsView::ReplaceBackground(const QPixmap& pixmap, const QTransform& transform,
                                            Qt::TransformationMode eMode)
{
    // One item shows every picture in turn: updated in place rather than deleted and added again.
    if (!m_pBackgroundItem) {
        // Reached for the first picture, and again after ClearAllItems, which deletes the item
        // with the scene's content and resets the pointer.
        m_pBackgroundItem = m_pScene->addPixmap(QPixmap());
        m_pBackgroundItem->setZValue(kBackgroundZValue);
    }
    m_pBackgroundItem->setPixmap(pixmap);
    // Set for every picture, as the item is reused: the scale of a live frame would otherwise stay
    // on and distort a still picture that was already resized.
    m_pBackgroundItem->setTransform(transform);
    m_pBackgroundItem->setTransformationMode(eMode);
}

// ---- Sizes, rotation, zoom ----------------------------------------------------------------------------------

void QCameraGraphicsView::ApplyViewSize(QSize size)
{
    // Scene and widget get the same size, so with the transform reset one scene unit is one pixel.
    // The callers reset the transform first for that reason.
    m_pScene->setSceneRect(0, 0, size.width(), size.height());
    setAlignment(Qt::AlignCenter);
    setFixedSize(size);
}

void QCameraGraphicsView::SetViewSize(int nWidth, int nHeight, int nRotate, int nMirror)
{
    // The given size is a 100 % size, so zoom steps and the scaling they left in the transform are
    // dropped before it is applied. As the new base size it is also what ResetView returns to.
    m_zoom.Reset();
    resetTransform();
    ApplyViewSize({nWidth, nHeight});
    m_zoom.SetBaseSize({nWidth, nHeight});
    m_nRotate = nRotate;
    m_nMirror = nMirror;
}

void QCameraGraphicsView::SetRotate(const ViewRotateInfo& info)
{
    m_nRotate = info.nRotate;
    m_nMirror = info.nMirror;
    m_zoom.Reset();
    resetTransform();
    // The angle decides the size, while nRotate is only stored for later use. A width of 480 and a
    // height of 640 give a view of 640 x 480 at 90 or 270 degrees, and this turned size becomes
    // the zoom's base.
    const bool bIsQuarterTurn = info.nAngle == 90 || info.nAngle == 270;
    const QSize size = bIsQuarterTurn ? QSize(info.nHeight, info.nWidth) : QSize(info.nWidth, info.nHeight);
    ApplyViewSize(size);
    m_zoom.SetBaseSize(size);
}

void QCameraGraphicsView::ResetView(bool bIsRotate)
{
    m_zoom.Reset();
    resetTransform();
    QSize size = m_zoom.BaseSize();
    // The base size is turned only on request, since SetRotate has stored it turned already while
    // SetViewSize stores it as given. The base itself does not change, so repeated calls give the
    // same result.
    if (bIsRotate && (m_nRotate == 1 || m_nRotate == 3)) {
        size.transpose();
    }
    ApplyViewSize(size);
}

void QCameraGraphicsView::SetZoom(int nType)
{
    // Without a parent nothing limits the step.
    const QSize sizeParent = parentWidget() ? parentWidget()->size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    qDebug() << "nParentWidth: " << sizeParent.width() << " nParentHeight: " << sizeParent.height();
    // Type 1 zooms out and any other value zooms in. Only zooming in is given the parent's size,
    // which is what limits it.
    ApplyZoomStep(nType == 1 ? m_zoom.ZoomOut(size()) : m_zoom.ZoomIn(sizeParent, size()));
}

void QCameraGraphicsView::ApplyZoomStep(const ZoomStep& step)
{
    // A step that changes nothing leaves transform and size alone; scale() multiplies the current
    // transform, so it must run only for a real step.
    if (!step.bChanged) {
        return;
    }
    // Content and widget change together. The scroll bars are off, so a scene scaled beyond the
    // widget's size would be partly out of reach.
    scale(step.dScale, step.dScale);
    setFixedSize(step.sizeFixed);
}

void QCameraGraphicsView::SetMultiple(int nMultiple)
{
    m_nMultiple = nMultiple;
}

int QCameraGraphicsView::GetSensorGridWidth() const
{
    // The plane lies on its side for every turn other than 0 and 2, which makes its long side the
    // width. The float version names 1 and 3 instead; for turns 0 to 3 the two agree.
    return m_nRotate != 0 && m_nRotate != 2 ? TempPlane::kLongSide : TempPlane::kShortSide;
}

float QCameraGraphicsView::GetSensorGridWidthF() const
{
    return m_nRotate == 1 || m_nRotate == 3 ? static_cast<float>(TempPlane::kLongSide)
                                            : static_cast<float>(TempPlane::kShortSide);
}

int QCameraGraphicsView::GetSensorGridHeight() const
{
    return m_nRotate != 0 && m_nRotate != 2 ? TempPlane::kShortSide : TempPlane::kLongSide;
}

// ---- Plane hand-off -----------------------------------------------------------------------------------------

void QCameraGraphicsView::SubmitTempData(const uint8_t* pTempData, int nFrameRotate)
{
    // While a photo waits for its labels the worker measures the photo's plane only.
    if (!pTempData || m_photoMoment.IsUnderWay()) {
        return;
    }
    // A previous hand-off or a photo being taken: this plane is not measured.
    if (!m_mutexTempData.tryLock(0)) {
        return;
    }
    m_nFrameRotate = nFrameRotate;
    // The copy is made before it is known whether the worker accepts. If it refuses, the buffer
    // holds the newest plane for the next attempt in slot_calculateTempValue.
    std::memcpy(m_tempData.data(), pTempData, m_tempData.size());
    StartTempCalculation();
    m_mutexTempData.unlock();
}

// Hands the plane in m_tempData to the worker with the current settings and shapes. The callers
// hold m_mutexTempData, so plane and frame rotation belong together while the parameters are
// collected.
void QCameraGraphicsView::StartTempCalculation()
{
    TempCalcParams params;
    params.nMultiple = m_nMultiple;
    params.sceneSize = m_pScene->sceneRect().size();
    params.pCorrectTemp = m_pCorrectTemp;
    params.pTempData = m_tempData.data();
    params.nDeviceType = m_eDeviceType;
    params.nFrameRotate = m_nFrameRotate;
    params.nRotate = m_nRotate;
    params.nMirror = m_nMirror;
    params.mapWKItemInfo = SnapshotItemLists();
    // The worker refuses while a run is under way. Nothing queues up: only the newest plane is remembered, so that
    // a still photo whose shapes changed meanwhile is measured again once the run has delivered.
    m_bIsTempDataPending = !m_pCalculateThread->SetTempParams(params);
    if (!m_bIsTempDataPending) {
        // Only an accepted hand-off is counted. Counting a refused one, which gets no answer,
        // would put the hand-offs ahead of the answers, and a photo would wait for an answer that
        // is not its own.
        m_photoMoment.HandedOff();
        emit signal_calculateTempValue();
    }
}

// Copies the lists for the worker. A kind whose list is locked is left out instead of waited for;
// its key is then missing from the map, and the result slot passes over kinds it finds no key for.
WKItemInfoMap QCameraGraphicsView::SnapshotItemLists()
{
    WKItemInfoMap mapWKItemInfo;
    for (int eKind = 0; eKind < kShapeKindCount; ++eKind) {
        if (!m_mutexItemList[eKind].tryLock(0)) {
            continue;
        }
        QVector<WKItemInfo> vInfo = m_vItemInfo[eKind];
        for (WKItemInfo& info : vInfo) {
            // The geometry is read from the item now and not from the record, so the worker gets
            // the shape as it stands at this hand-off. Only the copy changes; the record keeps its
            // values until a result comes.
            info.geometry = GeometryOfItem(eKind, info.pItem);
        }
        m_mutexItemList[eKind].unlock();
        // Kind 2 goes under key 3; slot_calculateTempValue adds the same offset when it looks the
        // kind up.
        mapWKItemInfo.insert(eKind + kMapKeyOffset, vInfo);
    }
    return mapWKItemInfo;
}

// Fills only the fields that belong to the kind and leaves the rest at their defaults. A null
// item, or one whose class does not fit the kind, gives an untouched geometry, as the casts then
// yield null.
ShapeGeometry QCameraGraphicsView::GeometryOfItem(int eKind, const QGraphicsItem* pItem)
{
    ShapeGeometry geometry;
    switch (eKind) {
    case PublicDefsData::ShapePoint:
        if (const auto* pPoint = dynamic_cast<const QWKGraphicsPointItem*>(pItem)) {
            geometry.startPoint = pPoint->GetItemInfo();
        }
        break;
    case PublicDefsData::ShapeLine:
        if (const auto* pLine = dynamic_cast<const QWKGraphicsLineItem*>(pItem)) {
            pLine->GetItemInfo(geometry.startPoint, geometry.endPoint);
        }
        break;
    case PublicDefsData::ShapeRectangle:
        if (const auto* pRect = dynamic_cast<const QWKGraphicsRectItem*>(pItem)) {
            geometry.rectF = pRect->GetItemInfo();
        }
        break;
    case PublicDefsData::ShapeCircle:
        if (const auto* pEllipse = dynamic_cast<const QWKGraphicsEllipseItem*>(pItem)) {
            pEllipse->GetItemInfo(geometry.posCenter, geometry.nRadius);
        }
        break;
    case PublicDefsData::ShapePolygon:
        if (const auto* pPolygon = dynamic_cast<const QWKGraphicsPolygonItem*>(pItem)) {
            geometry.vPoint = pPolygon->GetItemInfo();
        }
        break;
    default:
        break;
    }
    return geometry;
}

// ---- Shape lists --------------------------------------------------------------------------------------------

void QCameraGraphicsView::AddPointItem(int nIndex, QPointF pos, bool bIsFinished)
{
    AddItem(PublicDefsData::ShapePoint, nIndex, PointGeometry(pos), bIsFinished);
}

void QCameraGraphicsView::AddLineItem(int nIndex, QPointF startPoint, QPointF endPoint, bool bIsFinished)
{
    AddItem(PublicDefsData::ShapeLine, nIndex, LineGeometry(startPoint, endPoint), bIsFinished);
}

void QCameraGraphicsView::AddRectItem(int nIndex, QRectF rectF, bool bIsFinished)
{
    AddItem(PublicDefsData::ShapeRectangle, nIndex, RectGeometry(rectF), bIsFinished);
}

void QCameraGraphicsView::AddEllipseItem(int nIndex, QPointF posCenter, int nRadius, bool bIsFinished)
{
    AddItem(PublicDefsData::ShapeCircle, nIndex, EllipseGeometry(posCenter, nRadius), bIsFinished);
}

void QCameraGraphicsView::AddPolygonItem(int nIndex, QPolygonF vPoint, bool bIsFinished)
{
    AddItem(PublicDefsData::ShapePolygon, nIndex, PolygonGeometry(vPoint), bIsFinished);
}

void QCameraGraphicsView::AddItem(int eKind, int nIndex, const ShapeGeometry& geometry, bool bIsFinished)
{
    // A finished shape gets a record and is measured. An unfinished one is a preview without a
    // record, so it has no labels and appears in no snapshot.
    if (bIsFinished) {
        AddFinishedItem(eKind, nIndex, geometry);
    } else {
        ShowDrawingItem(eKind, nIndex, geometry);
    }
}

void QCameraGraphicsView::AddFinishedItem(int eKind, int nIndex, const ShapeGeometry& geometry)
{
    AddListedItem(eKind, nIndex, geometry);
    // Sent after AddListedItem has unlocked the list. If a directly connected slot submits the
    // plane again, the snapshot then finds this kind free and includes the new shape.
    emit signal_setTempValueByPhoto();
}

// Adds a shape with its record but without asking for a new measurement, which lets SetItemJson
// add several shapes and ask once. The kind's mutex is held throughout.
QGraphicsItem* QCameraGraphicsView::AddListedItem(int eKind, int nIndex, const ShapeGeometry& geometry)
{
    QMutexLocker locker(&m_mutexItemList[eKind]);
    // A fourth shape of a kind makes room by removing shape 1 and becomes number 3.
    if (nIndex > kMaxShapesPerKind) {
        // With shapes 1, 2 and 3 present, number 4 removes 1, turns 2 and 3 into 1 and 2, and
        // leaves 3 free for the new shape.
        RenumberItems(eKind, true);
        nIndex = kMaxShapesPerKind;
    }
    if (eKind == PublicDefsData::ShapePolygon) {
        // The polygon item draws its own outline, so the single edges and the line following the
        // cursor are no longer needed.
        RemovePolygonAids();
    }
    QWKGraphicsItem* pItem = CreateShapeItem(eKind, nIndex, geometry);
    m_vItemInfo[eKind].append(NewRecord(eKind, nIndex, pItem, geometry));
    AddShapeToScene(pItem, kShapeZValue[eKind]);
    // Sent while this kind's list is still locked; a directly connected slot runs inside that
    // lock.
    emit signal_addItem(nIndex, static_cast<WKItemShapeType>(eKind));
    RemoveDrawingItem(eKind);
    update();
    return pItem;
}

// Makes a new preview item on each call in place of changing the previous one. It has no record,
// and with a Z value of 0 it lies below the finished shapes, whose values start at 10.
void QCameraGraphicsView::ShowDrawingItem(int eKind, int nIndex, const ShapeGeometry& geometry)
{
    QMutexLocker locker(&m_mutexItemList[eKind]);
    // The first move of a fourth shape already makes room, whether or not the shape is finished later.
    if (nIndex > kMaxShapesPerKind) {
        RenumberItems(eKind, true);
        nIndex = kMaxShapesPerKind;
    }
    if (eKind == PublicDefsData::ShapePolygon) {
        RemovePolygonAids();
    }
    QWKGraphicsItem* pItem = CreateShapeItem(eKind, nIndex, geometry);
    // The old preview has to go before the pointer is overwritten; it would otherwise stay in the
    // scene with nothing left to remove it by.
    RemoveDrawingItem(eKind);
    m_pDrawingItem[eKind] = pItem;
    AddShapeToScene(pItem, 0);
    update();
}

// Makes the item of the kind, connects its carrier to the view's slots and gives it geometry and
// number. The item is in no scene yet, so the caller owns it until AddShapeToScene. A kind not
// named in the switch ends up as a polygon, as it does in NewRecord.
QWKGraphicsItem* QCameraGraphicsView::CreateShapeItem(int eKind, int nIndex, const ShapeGeometry& geometry)
{
    using View = QCameraGraphicsView;
    QWKGraphicsItem* pNew = nullptr;
    switch (eKind) {
    case PublicDefsData::ShapePoint: {
        auto* pItem = NewConnectedItem<QWKGraphicsPointItem>(this, &QWKPointItemSignalsCtrl::signal_resetPointItem,
            &View::slot_resetPointItem, &QWKPointItemSignalsCtrl::signal_movingFlagByPointItem,
            &View::slot_movingFlagByPointItem);
        pItem->SetItemInfo(geometry.startPoint);
        pNew = pItem;
        break;
    }
    case PublicDefsData::ShapeLine: {
        auto* pItem = NewConnectedItem<QWKGraphicsLineItem>(this, &QWKLineItemSignalsCtrl::signal_resetLineItem,
            &View::slot_resetLineItem, &QWKLineItemSignalsCtrl::signal_movingFlagByLineItem,
            &View::slot_movingFlagByLineItem);
        pItem->SetItemInfo(geometry.startPoint, geometry.endPoint);
        pNew = pItem;
        break;
    }
    case PublicDefsData::ShapeRectangle: {
        auto* pItem = NewConnectedItem<QWKGraphicsRectItem>(this, &QWKRectItemSignalsCtrl::signal_resetRectItem,
            &View::slot_resetRectItem, &QWKRectItemSignalsCtrl::signal_movingFlagByRectItem,
            &View::slot_movingFlagByRectItem);
        pItem->SetItemInfo(geometry.rectF);
        pNew = pItem;
        break;
    }
    case PublicDefsData::ShapeCircle: {
        auto* pItem = NewConnectedItem<QWKGraphicsEllipseItem>(this,
            &QWKEllipseItemSignalsCtrl::signal_resetEllipseItem, &View::slot_resetEllipseItem,
            &QWKEllipseItemSignalsCtrl::signal_movingFlagByEllipseItem, &View::slot_movingFlagByEllipseItem);
        pItem->SetItemInfo(geometry.posCenter, geometry.nRadius);
        pNew = pItem;
        break;
    }
    default: {
        auto* pItem = NewConnectedItem<QWKGraphicsPolygonItem>(this,
            &QWKPolygonItemSignalsCtrl::signal_resetPolygonItem, &View::slot_resetPolygonItem,
            &QWKPolygonItemSignalsCtrl::signal_movingFlagByPolygonItem, &View::slot_movingFlagByPolygonItem);
        pItem->SetItemInfo(geometry.vPoint);
        pNew = pItem;
        break;
    }
    }
    pNew->SetIndex(nIndex);
    return pNew;
}

// Puts the shape's own geometry into fields that results overwrite later: a line's two ends stand
// in posMax and posMin until the first result replaces them with measured places. Labels and
// markers are not made here but with the first result.
WKItemInfo QCameraGraphicsView::NewRecord(int eKind, int nIndex, QGraphicsItem* pItem, const ShapeGeometry& geometry)
{
    WKItemInfo info;
    info.nIndex = nIndex;
    info.eShapeType = eKind;
    info.pItem = pItem;
    switch (eKind) {
    case PublicDefsData::ShapePoint:
        info.posMax = geometry.startPoint;
        break;
    case PublicDefsData::ShapeLine:
        info.posMax = geometry.startPoint;
        info.posMin = geometry.endPoint;
        break;
    case PublicDefsData::ShapeRectangle:
        info.rectF = geometry.rectF;
        break;
    case PublicDefsData::ShapeCircle:
        info.posMax = geometry.posCenter;
        info.nRadius = geometry.nRadius;
        break;
    default:
        info.vPoint = geometry.vPoint;
        break;
    }
    return info;
}

// Cuts every connection from the carrier to this view. A retired item lives on until the event
// loop runs again, and its late signals could otherwise reach a shape that has taken over its
// number.
void QCameraGraphicsView::DisconnectShapeItem(QGraphicsItem* pItem)
{
    if (QObject* pCtrl = SignalsCtrlOf(pItem)) {
        QObject::disconnect(pCtrl, nullptr, this, nullptr);
    }
}

// Takes an item out of the scene and deletes it, either at once or, when deferred, after control
// has returned to the event loop. Deferring is needed for an item that may be running its own
// event handler further up the call stack. Null is accepted and does nothing.
void QCameraGraphicsView::DisposeItem(QGraphicsItem* pItem, bool bIsDeferred)
{
    if (!pItem) {
        return;
    }
    // The raised item must be forgotten before it is deleted, as RestoreRaisedItem would otherwise
    // set the Z value of a deleted item on the next mouse release.
    if (pItem == m_pRaisedItem) {
        m_pRaisedItem = nullptr;
        m_bIsRaised = false;
        m_nRaisedZValue = kDefaultRaisedZ;
    }
    if (pItem->scene()) {
        // Removing an item passes its ownership from the scene to the caller, so from here on the
        // view has to delete it.
        pItem->scene()->removeItem(pItem);
    }
    if (!bIsDeferred) {
        delete pItem;
        return;
    }
    // Only the first item of a batch posts the call. Three items retired during one event are
    // deleted by a single call, which finds all three in the list.
    if (m_vRetiredItems.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] { DeleteRetiredItems(); }, Qt::QueuedConnection);
    }
    m_vRetiredItems.append(pItem);
}

void QCameraGraphicsView::DeleteRetiredItems()
{
    // The list is emptied before anything is deleted, so an item retired during the deletion would
    // start a new batch with a call of its own and not change the list being walked.
    const QVector<QGraphicsItem*> vItems = std::exchange(m_vRetiredItems, {});
    qDeleteAll(vItems);
}

// Takes a shape out of the scene with its labels and markers; those not made yet are null and are
// passed over. The record still holds the old pointers afterwards, so the caller must erase or
// overwrite it before it unlocks the list.
void QCameraGraphicsView::RemoveRecordItems(const WKItemInfo& info, bool bIsItemDeferred)
{
    DisconnectShapeItem(info.pItem);
    DisposeItem(info.pItem, bIsItemDeferred);
    DisposeItem(info.pMaxLabel);
    DisposeItem(info.pMinLabel);
    DisposeItem(info.pMaxMarker);
    DisposeItem(info.pMinMarker);
}

// Closes gaps in the numbers of one kind, after removing shape 1 on request. The caller holds the
// kind's mutex.
void QCameraGraphicsView::RenumberItems(int eKind, bool bIsRemoveFirst)
{
    QVector<WKItemInfo>& vInfo = m_vItemInfo[eKind];
    if (bIsRemoveFirst && !vInfo.isEmpty()) {
        const auto it = std::find_if(vInfo.begin(), vInfo.end(), [](const WKItemInfo& info) { return info.nIndex == 1; });
        // If no shape carries number 1, the first in the list goes, so that room is made in either
        // case.
        const int nPos = it == vInfo.end() ? 0 : static_cast<int>(it - vInfo.begin());
        // The shape may still be inside its own event handling (the user's press started this).
        RemoveRecordItems(vInfo.at(nPos), true);
        vInfo.removeAt(nPos);
        // Sent before the others move up, while 2 and 3 still have their old numbers.
        emit signal_removeItem(1, static_cast<WKItemShapeType>(eKind));
    }
    // Numbers 1..n in the order of the old numbers; records keep their places in the list.
    QVector<int> vOrder(vInfo.size());
    std::iota(vOrder.begin(), vOrder.end(), 0);
    // Only positions are sorted. Records numbered 3 and 2, in this order, give the positions 1, 0:
    // the second record becomes 1 and the first becomes 2. Equal numbers keep the order of the
    // list because the sort is stable.
    std::stable_sort(vOrder.begin(), vOrder.end(),
        [&vInfo](int nA, int nB) { return vInfo.at(nA).nIndex < vInfo.at(nB).nIndex; });
    for (int i = 0; i < vOrder.size(); ++i) {
        WKItemInfo& info = vInfo[vOrder.at(i)];
        info.nIndex = i + 1;
        if (auto* pItem = dynamic_cast<QWKGraphicsItem*>(info.pItem)) {
            // The item needs the new number too, since it sends its own number along with its
            // reset and moving signals.
            pItem->SetIndex(i + 1);
        }
    }
}

// Removes one shape and closes the gap: without 2, the shapes 1, 2, 3 become 1, 2. An unknown kind
// or number changes nothing. signal_removeItem is not sent, as the request came from outside.
void QCameraGraphicsView::slot_removeItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType)
{
    const int eKind = eWKItemShapeType;
    if (!IsShapeKind(eKind)) {
        return;
    }
    {
        QMutexLocker locker(&m_mutexItemList[eKind]);
        QVector<WKItemInfo>& vInfo = m_vItemInfo[eKind];
        const auto it =
            std::find_if(vInfo.begin(), vInfo.end(), [nIndex](const WKItemInfo& info) { return info.nIndex == nIndex; });
        if (it == vInfo.end()) {
            return;
        }
        RemoveRecordItems(*it, true);
        vInfo.erase(it);
        RenumberItems(eKind, false);
    }
    update();
}

void QCameraGraphicsView::slot_removeMoreItem(
    QMap<QString, QMap<int, PublicDefsData::WKItemShapeType>> mapIndexToTempValueItem)
{
    // Every removal uses the numbers as they were at the call; renumbering follows at the end.
    for (const auto& mapIndexToKind : qAsConst(mapIndexToTempValueItem)) {
        for (auto it = mapIndexToKind.constBegin(); it != mapIndexToKind.constEnd(); ++it) {
            const int eKind = it.value();
            const int nIndex = it.key();
            if (!IsShapeKind(eKind)) {
                continue;
            }
            QMutexLocker locker(&m_mutexItemList[eKind]);
            QVector<WKItemInfo>& vInfo = m_vItemInfo[eKind];
            const auto itInfo = std::find_if(
                vInfo.begin(), vInfo.end(), [nIndex](const WKItemInfo& info) { return info.nIndex == nIndex; });
            if (itInfo != vInfo.end()) {
                // Renumbering at this point would go wrong: asked to remove 1 and 2 of three, the
                // old 3 would become 2 after the first two steps had shifted the rest, and the
                // wrong shape would go.
                RemoveRecordItems(*itInfo, true);
                vInfo.erase(itInfo);
            }
        }
    }
    // All kinds are gone through, whether or not they lost a shape; one already numbered 1 to n
    // keeps its numbers.
    for (int eKind = 0; eKind < kShapeKindCount; ++eKind) {
        QMutexLocker locker(&m_mutexItemList[eKind]);
        RenumberItems(eKind, false);
    }
    update();
}

// Empties the scene, background and cursor text included. Retired items are no longer in the scene
// and stay with DeleteRetiredItems. A result that arrives afterwards finds no record and changes
// no label.
void QCameraGraphicsView::ClearAllItems()
{
    for (int eKind = 0; eKind < kShapeKindCount; ++eKind) {
        QMutexLocker locker(&m_mutexItemList[eKind]);
        // The records go before the scene deletes their items, so that no record is left pointing
        // at a deleted one.
        m_vItemInfo[eKind].clear();
    }
    m_vPolygonLine.clear();
    m_pRaisedItem = nullptr;
    m_bIsRaised = false;
    m_nRaisedZValue = kDefaultRaisedZ;
    m_pScene->clear();
    // QGraphicsScene::clear has deleted the objects behind these pointers. Each pointer to a scene
    // item kept in the view must be reset here, or its next use would reach freed memory.
    m_pDrawingItem.fill(nullptr);
    m_pRubberBandLine = nullptr;
    m_pBackgroundItem = nullptr;
    m_pCursorTextItem = nullptr;
}

// A shape that was moved or resized is replaced by a new item with a fresh record. Its old labels
// vanish at once, and the result of a run still under way no longer matches, because results are
// compared by item as well as by number.
void QCameraGraphicsView::ReplaceItem(int eKind, int nIndex, const ShapeGeometry& geometry, const QObject* pSender)
{
    {
        QMutexLocker locker(&m_mutexItemList[eKind]);
        QVector<WKItemInfo>& vInfo = m_vItemInfo[eKind];
        // The item that asks is the one to replace; a request without a sender goes by number.
        const auto it = std::find_if(vInfo.begin(), vInfo.end(), [nIndex, pSender](const WKItemInfo& info) {
            return pSender ? SignalsCtrlOf(info.pItem) == pSender : info.nIndex == nIndex;
        });
        if (it != vInfo.end()) {
            // The old item is the sender, still inside its mouse release: it is deleted once that has returned.
            const QVariant entered = it->pItem->data(kEntryOrderKey);
            RemoveRecordItems(*it, true);
            QWKGraphicsItem* pItem = CreateShapeItem(eKind, nIndex, geometry);
            *it = NewRecord(eKind, nIndex, pItem, geometry);
            AddShapeToScene(pItem, kShapeZValue[eKind]);
            // It keeps its place among the shapes, as its record keeps its place in the list.
            pItem->setData(kEntryOrderKey, entered);
        }
        update();
    }
    // Sent after the list is unlocked, so that a plane submitted in response is measured with the
    // replaced shape in the snapshot.
    emit signal_setTempValueByPhoto();
}

void QCameraGraphicsView::slot_resetPointItem(QPointF pos, int nIndex)
{
    // During a signal from an item, sender() is that item's carrier. When the slot is called as a
    // plain function it is null, and the number decides instead.
    ReplaceItem(PublicDefsData::ShapePoint, nIndex, PointGeometry(pos), sender());
}

void QCameraGraphicsView::slot_resetLineItem(QPointF startPoint, QPointF endPoint, int nIndex)
{
    ReplaceItem(PublicDefsData::ShapeLine, nIndex, LineGeometry(startPoint, endPoint), sender());
}

void QCameraGraphicsView::slot_resetRectItem(QRectF rectF, int nIndex)
{
    ReplaceItem(PublicDefsData::ShapeRectangle, nIndex, RectGeometry(rectF), sender());
}

void QCameraGraphicsView::slot_resetEllipseItem(QPointF posCenter, int nRadius, int nIndex)
{
    ReplaceItem(PublicDefsData::ShapeCircle, nIndex, EllipseGeometry(posCenter, nRadius), sender());
}

void QCameraGraphicsView::slot_resetPolygonItem(QPolygonF vPoint, int nIndex)
{
    ReplaceItem(PublicDefsData::ShapePolygon, nIndex, PolygonGeometry(vPoint), sender());
}

void QCameraGraphicsView::slot_setItemIsSelected(
    int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType, bool bIsSelected)
{
    const int eKind = eWKItemShapeType;
    if (!IsShapeKind(eKind)) {
        return;
    }
    for (const WKItemInfo& info : qAsConst(m_vItemInfo[eKind])) {
        if (info.nIndex == nIndex) {
            if (auto* pItem = dynamic_cast<QWKGraphicsItem*>(info.pItem)) {
                pItem->SetItemSelected(bIsSelected);
            }
            return;
        }
    }
}

void QCameraGraphicsView::SetItemEditable(bool bIsEditable)
{
    // Reaches the shapes listed at the time of the call; a shape made later starts with whatever
    // its own class sets.
    for (const QVector<WKItemInfo>& vInfo : m_vItemInfo) {
        for (const WKItemInfo& info : vInfo) {
            if (auto* pItem = dynamic_cast<QWKGraphicsItem*>(info.pItem)) {
                pItem->SetEditable(bIsEditable);
            }
        }
    }
}

// ---- Results ------------------------------------------------------------------------------------------------

void QCameraGraphicsView::slot_calculateTempValue(WKItemInfoMap mapWKItemInfo)
{
    // A kind that was locked at the hand-off is missing from the map and keeps its earlier labels.
    for (int eKind = 0; eKind < kShapeKindCount; ++eKind) {
        const auto it = mapWKItemInfo.constFind(eKind + kMapKeyOffset);
        if (it != mapWKItemInfo.constEnd()) {
            UpdateTempLabels(eKind, it.value());
        }
    }
    // Called for every result, so that the answers stay in step with the hand-offs. It comes after
    // the labels are updated, because the photo records them as they stand in the scene.
    if (m_photoMoment.Answered()) {
        FinishPhoto();
    }
    // Makes up for a refused hand-off. If a photo is asked for during run 5, its plane is refused;
    // result 5 is not the photo's, the plane is handed over here as number 6, and result 6
    // completes the photo. If the lock is taken, the flag stays set for the next result.
    if (m_bIsTempDataPending && m_mutexTempData.tryLock(0)) {
        StartTempCalculation();
        m_mutexTempData.unlock();
    }
}

void QCameraGraphicsView::UpdateTempLabels(int eKind, const QVector<WKItemInfo>& vResults)
{
    // The list is being edited: this kind keeps its last labels until the next result.
    if (!m_mutexItemList[eKind].tryLock(0)) {
        return;
    }
    for (WKItemInfo& info : m_vItemInfo[eKind]) {
        // A shape removed, replaced or renumbered since the hand-off has no result here.
        const auto it = std::find_if(vResults.cbegin(), vResults.cend(), [&info](const WKItemInfo& result) {
            return result.nIndex == info.nIndex && result.pItem == info.pItem;
        });
        if (it == vResults.cend()) {
            continue;
        }
        // Only measured values are taken over. The result is a copy from the time of the hand-off,
        // so its label pointers and moving flag may be out of date; the record keeps its own.
        info.posMax = it->posMax;
        info.posMin = it->posMin;
        info.rectF = it->rectF;
        info.nRadius = it->nRadius;
        info.vPoint = it->vPoint;
        info.sMaxTempValue = it->sMaxTempValue;
        info.sMinTempValue = it->sMinTempValue;
        info.sAverageTempValue = it->sAverageTempValue;
        if (eKind == PublicDefsData::ShapePoint) {
            if (!dynamic_cast<QWKGraphicsPointItem*>(info.pItem)) {
                continue;
            }
            // A point has a single reading, which is reported as maximum, minimum and average
            // alike.
            emit signal_setTempValue(info.nIndex, PublicDefsData::ShapePoint, info.sAverageTempValue,
                info.sAverageTempValue, info.sAverageTempValue);
            ShowPointLabel(info);
        } else {
            emit signal_setTempValue(info.nIndex, static_cast<WKItemShapeType>(eKind), info.sMaxTempValue,
                info.sMinTempValue, info.sAverageTempValue);
            ShowShapeLabels(info);
        }
    }
    m_mutexItemList[eKind].unlock();
}

QGraphicsTextItem* QCameraGraphicsView::CreateLabel(const QString& sText, const QColor& color)
{
    auto* pLabel = new QGraphicsTextItem(sText);
    pLabel->setFont(m_fontLabel);
    pLabel->setDefaultTextColor(color);
    // The painted text is kept as a pixmap, so a new picture underneath does not cause the text to
    // be drawn again. DrawWholeScene switches this off while it runs.
    pLabel->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    m_pScene->addItem(pLabel);
    // Above the picture at -1 and below the finished shapes, which start at 10.
    pLabel->setZValue(0);
    return pLabel;
}

void QCameraGraphicsView::ShowPointLabel(WKItemInfo& info)
{
    // A point uses only the maximum label; it has no second label and no markers. The label is
    // made with the first result and reused after that.
    if (!info.pMaxLabel) {
        info.pMaxLabel = CreateLabel(info.sAverageTempValue, kMaxLabelColor);
    } else {
        info.pMaxLabel->setPlainText(info.sAverageTempValue);
    }
    // The text is set first, because the position depends on the width the label has with it.
    info.pMaxLabel->setPos(ShapeLabelLayout::PointLabelPos(
        info.posMax, info.pMaxLabel->boundingRect().width(), m_pScene->sceneRect().size()));
    // A result can arrive while the point is being dragged; its label stays hidden until the move
    // has ended.
    info.pMaxLabel->setVisible(!info.bIsMoving);
}

void QCameraGraphicsView::ShowShapeLabels(WKItemInfo& info)
{
    // Cutting off the fraction puts the markers on whole scene units: 120.8 becomes 120. The
    // labels are placed from the same values, so label and marker stay together.
    const QPointF posMax(static_cast<int>(info.posMax.x()), static_cast<int>(info.posMax.y()));
    const QPointF posMin(static_cast<int>(info.posMin.x()), static_cast<int>(info.posMin.y()));
    if (!info.bIsLabelCreated) {
        // Labels and markers are made together, so one flag stands for all four of them.
        info.bIsLabelCreated = true;
        info.pMaxMarker = new QWKGraphicsTriangleItem(QWKGraphicsTriangleItem::kDirectionMax);
        info.pMinMarker = new QWKGraphicsTriangleItem(QWKGraphicsTriangleItem::kDirectionMin);
        m_pScene->addItem(info.pMaxMarker);
        m_pScene->addItem(info.pMinMarker);
        info.pMaxMarker->setZValue(0);
        info.pMinMarker->setZValue(0);
        info.pMaxLabel = CreateLabel(info.sMaxTempValue, kMaxLabelColor);
        info.pMinLabel = CreateLabel(info.sMinTempValue, kMinLabelColor);
    } else {
        info.pMaxLabel->setPlainText(info.sMaxTempValue);
        info.pMinLabel->setPlainText(info.sMinTempValue);
    }
    info.pMaxMarker->setPos(posMax);
    info.pMinMarker->setPos(posMin);
    info.pMaxLabel->setPos(ShapeLabelLayout::MaxLabelPos(
        posMax, info.pMaxLabel->boundingRect().width(), m_pScene->sceneRect().size()));
    info.pMinLabel->setPos(ShapeLabelLayout::MinLabelPos(posMin, info.pMinLabel->boundingRect().width()));
    // Positions are set even while the shape moves or has no reading; only the visibility depends
    // on these.
    SetResultItemsVisible(info, !info.bIsMoving && HasReading(info));
}

bool QCameraGraphicsView::HasReading(const WKItemInfo& info)
{
    // A shape that covers no cell of the plane has no reading to show, nor a hottest or coldest place; before
    // its first result its labels do not exist yet.
    return !info.sAverageTempValue.isEmpty();
}

void QCameraGraphicsView::SetResultItemsVisible(const WKItemInfo& info, bool bIsVisible)
{
    // These pointers are null until the first result, and a point keeps three of them null for
    // good, hence the check in the loop.
    const std::array<QGraphicsItem*, 4> vItems = {info.pMaxLabel, info.pMinLabel, info.pMaxMarker, info.pMinMarker};
    for (QGraphicsItem* pItem : vItems) {
        if (pItem) {
            pItem->setVisible(bIsVisible);
        }
    }
}

// ---- Drawing by mouse ---------------------------------------------------------------------------------------

QPoint QCameraGraphicsView::ClampedScenePoint(const QPoint& posWidget) const
{
    // Mapping to the scene takes out the zoom, so the signals carry the same coordinates at any
    // zoom. In a scene 480 wide, a drag to x = 500 gives 480 and one to -3 gives 0; 12.6 is
    // rounded to 13. The lower bound of 0 fits because the scene rectangle starts at 0,0.
    const QPointF posScene = mapToScene(posWidget);
    const QRectF rectScene = m_pScene->sceneRect();
    return QPointF(std::clamp(posScene.x(), 0.0, rectScene.width()), std::clamp(posScene.y(), 0.0, rectScene.height()))
        .toPoint();
}

void QCameraGraphicsView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Must come before the base class call at the end, which passes the press to the topmost
        // item under the cursor.
        RaisePressedItem(mapToScene(event->pos()));
        const QPoint point = ClampedScenePoint(event->pos());
        qDebug() << "QCameraGraphicsView mousePressEvent: " << point;
        emit signal_mousePressed(point);
    }
    QGraphicsView::mousePressEvent(event);
}

void QCameraGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit signal_mouseReleased_Left(ClampedScenePoint(event->pos()));
    } else if (event->button() == Qt::RightButton) {
        emit signal_mouseReleased_Right(ClampedScenePoint(event->pos()));
    }
    // Done for the release of any button. The pressed item still gets its release afterwards,
    // since the scene sends it to the item that grabbed the mouse, whatever its Z value.
    RestoreRaisedItem();
    QGraphicsView::mouseReleaseEvent(event);
}

void QCameraGraphicsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click here and not to mousePressEvent, so that
    // press raises no shape and sends no signal_mousePressed.
    if (event->button() == Qt::LeftButton) {
        emit signal_mouseDoubleClick(ClampedScenePoint(event->pos()));
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void QCameraGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    emit signal_mouseMovePoint(ClampedScenePoint(event->pos()));
    QGraphicsView::mouseMoveEvent(event);
}

void QCameraGraphicsView::wheelEvent(QWheelEvent* event)
{
    // The turn of the wheel is only reported; the view does not change its zoom by itself here.
    emit signal_mouseWheelEvent(event->angleDelta());
    QGraphicsView::wheelEvent(event);
}

void QCameraGraphicsView::enterEvent(QEvent* event)
{
    qDebug() << "QCameraGraphicsView enterEvent";
    emit signal_mouseOutByView(PublicDefsData::MouseEnterView);
    QGraphicsView::enterEvent(event);
}

void QCameraGraphicsView::leaveEvent(QEvent* event)
{
    qDebug() << "QCameraGraphicsView leaveEvent";
    emit signal_mouseOutByView(PublicDefsData::MouseLeaveView);
    QGraphicsView::leaveEvent(event);
}

// The scene owns the item from here on. The running number also counts previews, so finished
// shapes may have gaps between their numbers; only the order matters to GetItemJson.
void QCameraGraphicsView::AddShapeToScene(QGraphicsItem* pItem, qreal dZValue)
{
    m_pScene->addItem(pItem);
    pItem->setZValue(dZValue);
    pItem->setData(kEntryOrderKey, ++m_nShapesEntered);
}

// Lets the smallest of several overlapping shapes take the press. A rectangle of 40 x 30 under a
// circle of 100 x 100 has the smaller area, 1200 against 10000, and is raised to 99 although
// rectangles normally lie below circles.
void QCameraGraphicsView::RaisePressedItem(QPointF scenePos)
{
    // A second button may be pressed before the first is released. Without this, the shape raised
    // earlier would lose its stored Z value and stay on top.
    RestoreRaisedItem();
    const QList<QGraphicsItem*> vItems = m_pScene->items(scenePos);
    // The background and one shape: nothing to choose between.
    if (vItems.size() <= 2) {
        return;
    }
    QGraphicsItem* pSmallest = nullptr;
    qreal dSmallestArea = 0;
    for (QGraphicsItem* pItem : vItems) {
        // Labels, markers and the picture are scene items too, but not shapes, and must not win by
        // their size.
        if (!dynamic_cast<QWKGraphicsItem*>(pItem) || !pItem->isVisible()) {
            continue;
        }
        const QRectF rectBound = pItem->boundingRect();
        // An empty rectangle has an area of 0 and would win against every real shape.
        if (rectBound.isEmpty()) {
            continue;
        }
        const qreal dArea = rectBound.width() * rectBound.height();
        // Items come topmost first, so an equal area keeps the upper one.
        if (!pSmallest || dArea < dSmallestArea) {
            pSmallest = pItem;
            dSmallestArea = dArea;
        }
    }
    if (!pSmallest) {
        return;
    }
    m_pRaisedItem = pSmallest;
    // The cast loses nothing, as the Z values given to shapes in this code are whole numbers.
    m_nRaisedZValue = static_cast<int>(pSmallest->zValue());
    m_bIsRaised = true;
    pSmallest->setZValue(kRaisedZValue);
}

void QCameraGraphicsView::RestoreRaisedItem()
{
    // The pointer can be relied on here because DisposeItem and ClearAllItems reset it whenever
    // the raised item goes. With nothing raised, only the defaults are set again.
    if (m_bIsRaised && m_pRaisedItem) {
        m_pRaisedItem->setZValue(m_nRaisedZValue);
    }
    m_pRaisedItem = nullptr;
    m_bIsRaised = false;
    m_nRaisedZValue = kDefaultRaisedZ;
}

void QCameraGraphicsView::RemoveDrawingItem(int eKind)
{
    // A reference to the array's entry, so that setting it to null at the end clears the entry and
    // not a local copy.
    QWKGraphicsItem*& pItem = m_pDrawingItem[eKind];
    if (!pItem) {
        return;
    }
    DisconnectShapeItem(pItem);
    DisposeItem(pItem, true);
    pItem = nullptr;
}

void QCameraGraphicsView::RemovePolygonAids()
{
    for (QGraphicsLineItem* pLine : qAsConst(m_vPolygonLine)) {
        DisposeItem(pLine);
    }
    m_vPolygonLine.clear();
    DisposeItem(m_pRubberBandLine);
    // The line has been deleted; the next call of AddPolygonLine would dispose of it a second time
    // if the pointer stayed.
    m_pRubberBandLine = nullptr;
}

void QCameraGraphicsView::AddPolygonLine(QPointF p1, QPointF p2, bool bIsFixed)
{
    auto* pLine = new QGraphicsLineItem(QLineF(p1, p2));
    pLine->setPen(QPen(Qt::green, 1));
    // Fixed edges collect until the polygon is shown or dropped. The other line follows the
    // cursor, and there is only one of it, so each new one replaces the last.
    if (bIsFixed) {
        m_vPolygonLine.append(pLine);
    } else {
        DisposeItem(m_pRubberBandLine);
        m_pRubberBandLine = pLine;
    }
    m_pScene->addItem(pLine);
}

void QCameraGraphicsView::ClearDrawingLine()
{
    RemoveDrawingItem(PublicDefsData::ShapeLine);
    update();
}

void QCameraGraphicsView::ClearDrawingRect()
{
    RemoveDrawingItem(PublicDefsData::ShapeRectangle);
    update();
}

void QCameraGraphicsView::ClearDrawingEllipse()
{
    RemoveDrawingItem(PublicDefsData::ShapeCircle);
    update();
}

void QCameraGraphicsView::ClearDrawingPolygon()
{
    // A polygon being drawn can consist of separate lines as well as a preview item, so both are
    // removed; the other kinds have only the preview.
    RemovePolygonAids();
    RemoveDrawingItem(PublicDefsData::ShapePolygon);
    update();
}

void QCameraGraphicsView::SetMovingFlag(int eKind, bool bIsMoving, int nIndex)
{
    for (WKItemInfo& info : m_vItemInfo[eKind]) {
        if (info.nIndex != nIndex) {
            continue;
        }
        // The flag is stored besides hiding the labels, because ShowPointLabel and ShowShapeLabels
        // consult it when a result arrives in the middle of the move.
        info.bIsMoving = bIsMoving;
        // During a move the labels would show the reading of the old place. When it ends they
        // return only if there is a reading.
        SetResultItemsVisible(info, !bIsMoving && HasReading(info));
        // Point numbers can repeat after a stored list was read; every other kind flags its first match.
        if (eKind != PublicDefsData::ShapePoint) {
            return;
        }
    }
}

void QCameraGraphicsView::slot_movingFlagByPointItem(bool bIsMoving, int nIndex)
{
    SetMovingFlag(PublicDefsData::ShapePoint, bIsMoving, nIndex);
}

void QCameraGraphicsView::slot_movingFlagByLineItem(bool bIsMoving, int nIndex)
{
    SetMovingFlag(PublicDefsData::ShapeLine, bIsMoving, nIndex);
}

void QCameraGraphicsView::slot_movingFlagByRectItem(bool bIsMoving, int nIndex)
{
    SetMovingFlag(PublicDefsData::ShapeRectangle, bIsMoving, nIndex);
}

void QCameraGraphicsView::slot_movingFlagByEllipseItem(bool bIsMoving, int nIndex)
{
    SetMovingFlag(PublicDefsData::ShapeCircle, bIsMoving, nIndex);
}

void QCameraGraphicsView::slot_movingFlagByPolygonItem(bool bIsMoving, int nIndex)
{
    SetMovingFlag(PublicDefsData::ShapePolygon, bIsMoving, nIndex);
}

void QCameraGraphicsView::SetCursorTemp(QPointF pos, QString sTemp)
{
    // The text item is made anew for each reading, so the previous one has to be removed before
    // its pointer is overwritten.
    ClearCursorTemp();
    m_pCursorTextItem = new QGraphicsTextItem(sTemp);
    m_pCursorTextItem->setDefaultTextColor(kCursorTextColor);
    m_pCursorTextItem->setFont(m_fontLabel);
    m_pCursorTextItem->setPos(ShapeLabelLayout::CursorTextPos(pos, m_pScene->sceneRect().size()));
    m_pScene->addItem(m_pCursorTextItem);
}

void QCameraGraphicsView::ClearCursorTemp()
{
    DisposeItem(m_pCursorTextItem);
    m_pCursorTextItem = nullptr;
}

// ---- Shape JSON and rendering -------------------------------------------------------------------------------

QJsonArray QCameraGraphicsView::GetItemJson() const
{
    // Listed in the order the shapes were entered, as the temperature list shows them (a shape moved, resized or
    // lifted keeps its place), so that a photo read again lists them as they were.
    QVector<const QWKGraphicsItem*> vShapes;
    for (QGraphicsItem* pItem : m_pScene->items()) {
        const auto* pShape = dynamic_cast<const QWKGraphicsItem*>(pItem);
        if (pShape && IsShapeKind(pShape->GetShapeType())) {
            vShapes.append(pShape);
        }
    }
    // The scene returns its items by stacking, which says nothing about their age. Entry numbers
    // do not repeat within the scene: a replacement takes over its predecessor's number only after
    // that one has left.
    std::sort(vShapes.begin(), vShapes.end(), [](const QWKGraphicsItem* pItem1, const QWKGraphicsItem* pItem2) {
        return pItem1->data(kEntryOrderKey).toLongLong() < pItem2->data(kEntryOrderKey).toLongLong();
    });
    QJsonArray array;
    for (const QWKGraphicsItem* pShape : vShapes) {
        array.append(pShape->ToJson());
    }
    return array;
}

void QCameraGraphicsView::SetItemJson(QString sItemJson)
{
    // The scene's current size goes into the parsing, so the view must have its final size before
    // the shapes are loaded.
    const QVector<ItemJson::Shape> vShapes = ItemJson::Parse(sItemJson, m_pScene->sceneRect().size());
    // The file's id is kept when it is a free number of its kind, and a kind never takes more than three shapes:
    // the first three by id stay. Only what stays is made, once, in the order the shapes were entered; the plane
    // goes to the worker once for all of them.
    std::array<int, kShapeKindCount> nHeld{};
    for (int eKind = 0; eKind < kShapeKindCount; ++eKind) {
        // Each list is locked only while it is counted, since AddListedItem locks it again for
        // every shape it adds.
        QMutexLocker locker(&m_mutexItemList[eKind]);
        nHeld[eKind] = m_vItemInfo[eKind].size();
    }
    const ItemJson::LoadPlan plan = ItemJson::PlanLoad(vShapes, nHeld, kMaxShapesPerKind);
    if (vShapes.size() > plan.vPlaced.size()) {
        qDebug() << "ItemJson:" << vShapes.size() - plan.vPlaced.size() << "shapes beyond a kind's room left out";
    }
    for (const ItemJson::LoadPlan::Placed& placed : plan.vPlaced) {
        AddListedItem(placed.shape.eShapeType, placed.nIndex, placed.shape.geometry);
    }
    if (!plan.vPlaced.isEmpty()) {
        emit signal_setTempValueByPhoto();
    }
}

QImage QCameraGraphicsView::RenderScene(QImage::Format eFormat) const
{
    QImage image(m_pScene->sceneRect().size().toSize(), eFormat);
    // A scene without an area gives a null picture, which the callers have to expect.
    if (image.isNull()) {
        return image;
    }
    // A new QImage has undefined content. Parts that nothing is drawn on stay transparent in a
    // format with alpha and turn black in RGB32.
    image.fill(Qt::transparent);
    DrawWholeScene(m_pScene, image);
    return image;
}

QImage QCameraGraphicsView::GetSceneImage() const
{
    return RenderScene(QImage::Format_RGB32);
}

// Makes the photo at once, with the labels as they stand, whereas TakePhoto first waits for a
// measurement of the picture's own plane. pTempData must have room for TempPlane::kBytes. When it
// returns false the output arguments are unchanged.
bool QCameraGraphicsView::GetPhotoData(
    QImage& image, QImage& imageSrc, uint8_t* pTempData, QString& sItemJson, bool bIsUseRuler)
{
    LivePhoto photo;
    if (!pTempData || !TakePhotoMoment(photo, bIsUseRuler) || !photo.MakePictures(image, imageSrc))
        return false;
    std::memcpy(pTempData, photo.plane.constData(), photo.plane.size());
    sItemJson = photo.sItemJson;
    return true;
}

bool QCameraGraphicsView::TakePhotoMoment(LivePhoto& photo, bool bIsUseRuler)
{
    // Both locks are held to the end, so that picture, plane and shapes belong to the same moment.
    // The caller must hold neither of them.
    QMutexLocker lockerTempData(&m_mutexTempData);
    QMutexLocker lockerImage(&m_mutexImage);
    // Before the first frame there is nothing to take; a picture without its own plane makes no photo, as the
    // temperatures of another moment would not be its own.
    if (!m_pBackgroundItem || m_pBackgroundItem->pixmap().isNull() || !m_bHasShownTempData) {
        return false;
    }
    // What is drawn over the picture is recorded as it would be drawn now (the items live in this thread), not drawn:
    // the photo is drawn where it is made, from the recording and the picture, handed over as it is.
    const qreal dOpacity = m_pBackgroundItem->opacity();
    // The scene leaves out an item with opacity 0, so the recording holds only what lies over the
    // picture. The old value is put back directly afterwards, before the view can paint again.
    m_pBackgroundItem->setOpacity(0);
    photo.overlay = QPicture();
    DrawWholeScene(m_pScene, photo.overlay);
    m_pBackgroundItem->setOpacity(dOpacity);
    photo.sceneSize = m_pScene->sceneRect().size().toSize();
    photo.picture = m_pBackgroundItem->pixmap().toImage();
    // The offset is applied first and the item's own transform second; in Qt the left factor of a
    // product acts first. With an offset of 0 this is just the scale chosen in SetImage.
    photo.pictureTransform =
        QTransform::fromTranslate(m_pBackgroundItem->offset().x(), m_pBackgroundItem->offset().y()) *
        m_pBackgroundItem->sceneTransform();
    photo.bSmoothPicture = m_pBackgroundItem->transformationMode() == Qt::SmoothTransformation;
    // Otherwise the member stays null, and MakePictures then stores the picture without shapes as
    // the source.
    if (bIsUseRuler) {
        photo.imageSrc = m_imageSrc;
    }
    // The bytes are copied, so a following frame can overwrite m_shownTempData while the photo is
    // still being made on another thread.
    photo.plane = QByteArray(reinterpret_cast<const char*>(m_shownTempData.data()),
                             static_cast<int>(m_shownTempData.size()));
    photo.sItemJson = ItemJson::ToText(GetItemJson());
    photo.bTaken = true;
    return true;
}

// Starts a photo; true means that it is under way, and the photo itself follows with
// signal_photoTaken. It is refused while another one is waiting, or when there is no picture with
// a plane of its own.
bool QCameraGraphicsView::TakePhoto(bool bIsUseRuler)
{
    if (m_photoMoment.IsUnderWay()) {
        return false;
    }
    QMutexLocker lockerTempData(&m_mutexTempData);
    {
        QMutexLocker lockerImage(&m_mutexImage);
        if (!m_pBackgroundItem || m_pBackgroundItem->pixmap().isNull() || !m_bHasShownTempData) {
            return false;
        }
        // From here on the picture and its plane stay as they are until the photo is made.
        m_photoMoment.Begin();
        m_bIsPhotoUseRuler = bIsUseRuler;
        // The worker's buffer may hold another frame than the one on show. Plane and frame
        // rotation are replaced together, since the worker gets both and they must describe the
        // same frame.
        m_nFrameRotate = m_nShownFrameRotate;
        std::memcpy(m_tempData.data(), m_shownTempData.data(), m_tempData.size());
    }
    // Refused while the worker computes: handed over again with that run's result.
    StartTempCalculation();
    return true;
}

void QCameraGraphicsView::FinishPhoto()
{
    LivePhoto photo;
    // Can fail even after a good start, for instance if ClearAllItems has removed the picture in
    // the meantime. The signal is sent all the same, with an empty photo whose bTaken is false, so
    // that a listener is not left waiting.
    if (!TakePhotoMoment(photo, m_bIsPhotoUseRuler)) {
        photo = LivePhoto();
    }
    emit signal_photoTaken(photo);
}

bool QCameraGraphicsView::GetSaveImageData(QImage& image, QString& sItemJson)
{
    QMutexLocker lockerTempData(&m_mutexTempData);
    const bool bIsQuarterTurn = m_nRotate == 1 || m_nRotate == 3;
    // The box is turned along with the view: a scene of 480 x 640 becomes 240 x 320, and after a
    // quarter turn 640 x 480 becomes 320 x 240. Other proportions are kept, so one side may come
    // out shorter than the box.
    const QSize sizeBox = bIsQuarterTurn ? QSize(LivePhoto::kPictureHeight, LivePhoto::kPictureWidth)
                                         : QSize(LivePhoto::kPictureWidth, LivePhoto::kPictureHeight);
    image = RenderScene(QImage::Format_ARGB32).scaled(sizeBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Scaling a null picture gives a null picture again, so this one check also covers a scene
    // that could not be rendered.
    if (image.isNull()) {
        return false;
    }
    sItemJson = ItemJson::ToText(GetItemJson());
    return true;
}
