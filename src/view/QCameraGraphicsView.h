// The graphics view that shows one thermal picture with its measurement shapes: its own scene with the picture as
// background, up to three shapes of each kind with their result labels, drawing aids, zoom and rotation, and the
// hand-off of temperature planes to its shape-temperature worker.
#pragma once

#include <QFont>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QVector>

#include <array>
#include <cstdint>
#include <vector>

#include "LivePhoto.h"
#include "PhotoMoment.h"
#include "PublicDefsData.h"
#include "ViewZoom.h"
#include "WKItemInfo.h"

class CalculateTempValueThread;
class CorrectTemp;
class QGraphicsLineItem;
class QGraphicsPixmapItem;
class QGraphicsTextItem;
class QWKGraphicsItem;

// How the view pane turns a picture: rotation code 0-3, mirror code 0-3, angle in degrees and the unturned size.
struct ViewRotateInfo {
    int nRotate = 0;
    int nMirror = 0;
    int nAngle = 0;
    int nWidth = 0;
    int nHeight = 0;
};

class QCameraGraphicsView : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr int kSceneWidth = 288;
    static constexpr int kSceneHeight = 384;
    static constexpr int kShapeKindCount = 5;
    static constexpr int kMaxShapesPerKind = 3;
    // Saved stacking value while no shape is lifted.
    static constexpr int kDefaultRaisedZ = 10;

    explicit QCameraGraphicsView(QWidget* parent = nullptr);
    ~QCameraGraphicsView() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Pictures. A live picture is dropped while a photo is being taken: false then.
    bool SetImage(QImage imageShow, QImage imageSrc);
    // The plane of the frame whose picture SetImage showed last, which a photo takes with that picture (null:
    // that picture came without one), with the frame's rotation code as SubmitTempData takes it. Any picture
    // shown by SetImage drops the plane of the picture before.
    void SetShownTempData(const uint8_t* pTempData, int nFrameRotate = 0);
    void SetPhotoImage(QImage image);
    void SetVideoImage(QImage image, int nWidth, int nHeight);
    void SetVideoPixmap(QPixmap pixmap);
    void SetSourceImage(QImage image);

    // Sizes, rotation, zoom.
    void SetViewSize(int nWidth, int nHeight, int nRotate, int nMirror);
    void SetRotate(const ViewRotateInfo& info);
    void ResetView(bool bIsRotate);
    void SetZoom(int nType);
    void SetMultiple(int nMultiple);
    int GetRotate() const { return m_nRotate; }
    int GetMirror() const { return m_nMirror; }
    QGraphicsScene* GetScene() const { return m_pScene; }
    int GetSensorGridWidth() const;
    float GetSensorGridWidthF() const;
    int GetSensorGridHeight() const;

    // Measurement parameters and the plane.
    void SetCorrectTemp(CorrectTemp* pCorrectTemp) { m_pCorrectTemp = pCorrectTemp; }
    CorrectTemp* GetCorrectTemp() const { return m_pCorrectTemp; }
    void SetDeviceType(int eDeviceType) { m_eDeviceType = eDeviceType; }
    int GetDeviceType() const { return m_eDeviceType; }
    void SubmitTempData(const uint8_t* pTempData, int nFrameRotate);

    // Shapes: bIsFinished false shows the shape being drawn, true adds it to its kind's list.
    void AddPointItem(int nIndex, QPointF pos, bool bIsFinished);
    void AddLineItem(int nIndex, QPointF startPoint, QPointF endPoint, bool bIsFinished);
    void AddRectItem(int nIndex, QRectF rectF, bool bIsFinished);
    void AddEllipseItem(int nIndex, QPointF posCenter, int nRadius, bool bIsFinished);
    void AddPolygonItem(int nIndex, QPolygonF vPoint, bool bIsFinished);
    void AddPolygonLine(QPointF p1, QPointF p2, bool bIsFixed);
    void ClearDrawingLine();
    void ClearDrawingRect();
    void ClearDrawingEllipse();
    void ClearDrawingPolygon();
    void ClearAllItems();
    void SetItemEditable(bool bIsEditable);
    void SetCursorTemp(QPointF pos, QString sTemp);
    void ClearCursorTemp();

    // Shape JSON and rendering.
    QJsonArray GetItemJson() const;
    void SetItemJson(QString sItemJson);
    QImage GetSceneImage() const;
    // The photo of the live frame shown, as it is drawn now: both pictures, the plane that came with that frame and
    // the shapes; false before the first frame and while the frame shown came without a plane.
    bool GetPhotoData(QImage& image, QImage& imageSrc, uint8_t* pTempData, QString& sItemJson, bool bIsUseRuler);
    // Starts a photo of the live frame shown whose labels and markers are measured on that frame's own plane: the
    // picture stays until the worker has measured the shapes on it, then signal_photoTaken brings the photo's moment
    // (LivePhoto), from which its pictures are made as GetPhotoData makes them. False, and no signal, before the
    // first frame and while the frame shown came without a plane, and while a photo is under way.
    bool TakePhoto(bool bIsUseRuler);
    [[nodiscard]] bool IsTakingPhoto() const { return m_photoMoment.IsUnderWay(); }
    bool GetSaveImageData(QImage& image, QString& sItemJson);

signals:
    void signal_mouseOutByView(PublicDefsData::MouseOutViewType eMouseOutViewType);
    void signal_mouseMovePoint(QPoint point);
    void signal_mousePressed(QPoint point);
    void signal_mouseReleased_Left(QPoint point);
    void signal_mouseReleased_Right(QPoint point);
    void signal_mouseDoubleClick(QPoint point);
    void signal_mouseWheelEvent(QPoint point);
    void signal_addItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void signal_setTempValue(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType, QString sMaxTempValue,
        QString sMinTempValue, QString sAverageTempValue);
    void signal_setTempValueByPhoto();
    void signal_removeItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void signal_calculateTempValue();
    void signal_photoTaken(const LivePhoto& photo);

public slots:
    void slot_removeItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void slot_removeMoreItem(QMap<QString, QMap<int, PublicDefsData::WKItemShapeType>> mapIndexToTempValueItem);
    void slot_setItemIsSelected(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType, bool bIsSelected);

private slots:
    void slot_resetPointItem(QPointF pos, int nIndex);
    void slot_resetLineItem(QPointF startPoint, QPointF endPoint, int nIndex);
    void slot_resetRectItem(QRectF rectF, int nIndex);
    void slot_resetEllipseItem(QPointF posCenter, int nRadius, int nIndex);
    void slot_resetPolygonItem(QPolygonF vPoint, int nIndex);
    void slot_movingFlagByPointItem(bool bIsMoving, int nIndex);
    void slot_movingFlagByLineItem(bool bIsMoving, int nIndex);
    void slot_movingFlagByRectItem(bool bIsMoving, int nIndex);
    void slot_movingFlagByEllipseItem(bool bIsMoving, int nIndex);
    void slot_movingFlagByPolygonItem(bool bIsMoving, int nIndex);
    // Results of the worker: value copies of the records it was given, matched here by kind, index and item.
    void slot_calculateTempValue(WKItemInfoMap mapWKItemInfo);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Shapes of every kind go through these; kinds are PublicDefsData::WKItemShapeType values.
    void AddItem(int eKind, int nIndex, const ShapeGeometry& geometry, bool bIsFinished);
    void AddFinishedItem(int eKind, int nIndex, const ShapeGeometry& geometry);
    // AddFinishedItem without handing the plane to the worker; the item made.
    QGraphicsItem* AddListedItem(int eKind, int nIndex, const ShapeGeometry& geometry);
    void ShowDrawingItem(int eKind, int nIndex, const ShapeGeometry& geometry);
    // pSender: the carrier of the item that asked, matched instead of the number when given.
    void ReplaceItem(int eKind, int nIndex, const ShapeGeometry& geometry, const QObject* pSender);
    void SetMovingFlag(int eKind, bool bIsMoving, int nIndex);
    QWKGraphicsItem* CreateShapeItem(int eKind, int nIndex, const ShapeGeometry& geometry);
    void DisconnectShapeItem(QGraphicsItem* pItem);
    // Removes the shape with index 1 (first record when none has it) when asked, then numbers the rest 1..n.
    void RenumberItems(int eKind, bool bIsRemoveFirst);
    // Removes the record's item, labels and markers; the record itself stays for the caller to erase.
    void RemoveRecordItems(const WKItemInfo& info, bool bIsItemDeferred);
    void RemoveDrawingItem(int eKind);
    void RemovePolygonAids();
    // Takes an item out of the scene and deletes it, at once or after the current event has returned.
    void DisposeItem(QGraphicsItem* pItem, bool bIsDeferred = false);
    void DeleteRetiredItems();
    static WKItemInfo NewRecord(int eKind, int nIndex, QGraphicsItem* pItem, const ShapeGeometry& geometry);
    static ShapeGeometry GeometryOfItem(int eKind, const QGraphicsItem* pItem);

    void UpdateTempLabels(int eKind, const QVector<WKItemInfo>& vResults);
    void ShowPointLabel(WKItemInfo& info);
    void ShowShapeLabels(WKItemInfo& info);
    QGraphicsTextItem* CreateLabel(const QString& sText, const QColor& color);
    static bool HasReading(const WKItemInfo& info);
    static void SetResultItemsVisible(const WKItemInfo& info, bool bIsVisible);

    // Puts a shape item into the scene at its stacking level and notes when it entered: the order in which the
    // shapes are listed (GetItemJson).
    void AddShapeToScene(QGraphicsItem* pItem, qreal dZValue);
    // Lifts the smallest measurement item under a press above the others until the release.
    void RaisePressedItem(QPointF scenePos);
    void RestoreRaisedItem();
    QPoint ClampedScenePoint(const QPoint& posWidget) const;

    // Shows the pixmap as the background, through the transform (identity: at the scene origin, unscaled).
    void ReplaceBackground(const QPixmap& pixmap, const QTransform& transform = QTransform(),
                           Qt::TransformationMode eMode = Qt::FastTransformation);
    void ApplyViewSize(QSize size);
    void ApplyZoomStep(const ZoomStep& step);
    QImage RenderScene(QImage::Format eFormat) const;
    // Copies the lists for the worker, with each item's geometry; a list whose lock is busy is left out.
    WKItemInfoMap SnapshotItemLists();
    // The one place that talks to the worker.
    void StartTempCalculation();
    // The photo under way, now that its labels are the results of its own plane.
    void FinishPhoto();
    // The photo's moment as the view shows it now: no more than the window's thread must do (the shapes, labels
    // and markers rendered over nothing); false before the first frame and while the frame shown has no plane.
    bool TakePhotoMoment(LivePhoto& photo, bool bIsUseRuler);

    QGraphicsScene* m_pScene = nullptr;
    QGraphicsPixmapItem* m_pBackgroundItem = nullptr;
    QImage m_imageSrc;
    QFont m_fontLabel;
    QGraphicsTextItem* m_pCursorTextItem = nullptr;
    std::array<QVector<WKItemInfo>, kShapeKindCount> m_vItemInfo;
    QVector<QGraphicsLineItem*> m_vPolygonLine;
    std::array<QWKGraphicsItem*, kShapeKindCount> m_pDrawingItem{};
    QGraphicsLineItem* m_pRubberBandLine = nullptr;
    ViewZoom m_zoom;
    QMutex m_mutexTempData;
    std::array<QMutex, kShapeKindCount> m_mutexItemList;
    int m_nMultiple = 1;
    std::vector<uint8_t> m_tempData;
    // Under m_mutexImage, with the picture it belongs to; the shape worker's plane above may be a second older.
    std::vector<uint8_t> m_shownTempData;
    bool m_bHasShownTempData = false;
    int m_nShownFrameRotate = 0;
    QMutex m_mutexImage;
    CorrectTemp* m_pCorrectTemp = nullptr;
    int m_eDeviceType = 0;
    int m_nFrameRotate = 0;
    int m_nRotate = 0;
    int m_nMirror = 0;
    CalculateTempValueThread* m_pCalculateThread = nullptr;
    // The worker refused a hand-off while it was computing: the newest plane is handed over again with its result.
    bool m_bIsTempDataPending = false;
    // A photo of the live picture waiting for its labels; the picture and the worker's plane stay meanwhile.
    PhotoMoment m_photoMoment;
    bool m_bIsPhotoUseRuler = false;
    // Shape items put into the scene so far (see AddShapeToScene).
    qint64 m_nShapesEntered = 0;
    QGraphicsItem* m_pRaisedItem = nullptr;
    int m_nRaisedZValue = kDefaultRaisedZ;
    bool m_bIsRaised = false;
    // Items taken out of the scene from inside their own event handling, deleted once it has returned.
    QVector<QGraphicsItem*> m_vRetiredItems;
};
