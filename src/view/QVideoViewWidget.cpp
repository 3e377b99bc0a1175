/*
 * Drives one view pane that shows a live camera picture, a stored thermal photo or a recorded
 * video, and lets the user draw measuring shapes, follow the temperature under the cursor, play
 * and record. Live frames come as a picture followed by its temperature plane; a pacer decides
 * which calculations run on each plane. A photo is read into the pane's own buffers, from which
 * turned, mirrored and greyed pictures are made afresh. Mouse signals of the camera view drive a
 * draw mode and return as shapes. Playback follows a three-value state that gates frames and
 * slider, and recording feeds scene pictures from a timer to the player object.
 */
#include "QVideoViewWidget.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QToolTip>
#include <QTransform>

#include <cstring>

#include "AppSettings.h"
#include "CursorReadout.h"
#include "DrawToolGeometry.h"
#include "FrameRotation.h"
#include "KeptIcons.h"
#include "OwnedWindow.h"
#include "PhotoPicture.h"
#include "PlainText.h"
#include "ReadingsCheck.h"
#include "ReadingsMark.h"
#include "QCameraGraphicsView.h"
#include "QFusionDistanceDialog.h"
#include "QPhotoModeDialog.h"
#include "QVideoMenuDialog.h"
#include "QVideoPlayer.h"
#include "RecordingFile.h"
#include "SharpPicture.h"
#include "TempPixelRule.h"
#include "TempValueRequest.h"
#include "ThermalPhotoFile.h"
#include "WindowFollower.h"
#include "ui_QVideoViewWidget.h"

using namespace PublicDefsData;

namespace {
// The values are passed to setCurrentIndex of stackedWidgetCameraView, so they have to follow the
// order of the pages in the form.
enum StackPage { PagePhoto = 0, PageCamera = 1, PageVideo = 2 };
// PrepareAndPlay leads from stopped to playing, the play button or a slider press to paused, and a
// stop or the end of the file back to stopped. The frame slot and the slider slots test this
// state, so it must change together with the calls to the player.
enum PlayState { PlayStopped = 0, PlayPlaying = 1, PlayPaused = 2 };

constexpr int kTitleFontPixelSize = 14;
constexpr const char* kTitleFontFamily = "MiSans";
// Room kept free beside the elided title.
constexpr int kTitleElideReserve = 21;

// The camera toolbar sits over the pane's lower edge; the popups open above it.
constexpr int kVideoMenuBottomGap = 81;
// Between a popup and the top of the tool bar (of the record time box above its buttons while recording).
constexpr int kPopupGap = 12;

// The bottom area has to hold the player area as well as its own 32 pixels: 120 + 32 = 152. Change
// the three values together.
constexpr int kPlayerAreaHeight = 120;
constexpr int kBottomAreaWithPlayer = 152;
constexpr int kBottomAreaWithoutPlayer = 32;
// Lets the playback thread wind down after a stop.
constexpr int kPlayerStopWaitMs = 20;

// One picture every 40 ms asks for 25 pictures a second.
constexpr int kRecordIntervalMs = 40;
// The player reports a video's length in microseconds, while the slider and the time labels count
// whole seconds.
constexpr int kMicrosecondsPerSecond = 1000000;

const char* const kIconLeft1 = ":/icon/image/icon/left1.png";
const char* const kIconLeft2 = ":/icon/image/icon/left2.png";
const char* const kIconRight1 = ":/icon/image/icon/right1.png";
const char* const kIconRight2 = ":/icon/image/icon/right2.png";
const char* const kIconPlay = ":/icon/image/icon/player_play.png";
const char* const kIconPause = ":/icon/image/icon/player_pause.png";
const char* const kIconLast = ":/icon/image/icon/player_last.png";
const char* const kIconLastDisabled = ":/icon/image/icon/player_last_disable.png";
const char* const kIconNext = ":/icon/image/icon/player_next.png";
const char* const kIconNextDisabled = ":/icon/image/icon/player_next_disable.png";
const char* const kSpeedNormal = "1X";
const char* const kSpeedDouble = "2X";
const char* const kZeroTime = "00:00:00";

// The test relies on the shape kinds being numbered in one run from ShapePoint to ShapePolygon.
// The slots that add and remove shapes ask it first, so that another kind does not reach
// ShapeCounter.
bool IsShapeKind(int eKind) { return eKind >= ShapePoint && eKind <= ShapePolygon; }

void SetButtonIcon(QAbstractButton* pButton, const char* pszIcon)
{
    pButton->setIcon(KeptIcons::Of(QString::fromLatin1(pszIcon)));
}

// Waits without freezing the window: the nested loop goes on delivering events, so clicks, timers
// and queued signals of the playback thread can run slots of this pane before the call returns.
// Callers must be ready for that, which is why the playback buttons are disabled or guarded by a
// mutex around it.
void WaitLocally(int nMs)
{
    QEventLoop loop;
    QTimer::singleShot(nMs, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

// The pane starts without a parent. An offline pane gets no camera toolbar, so m_pVideoMenu has to
// be tested for null wherever it is used. The player is made in both cases, because it also holds
// the recorder.
QVideoViewWidget::QVideoViewWidget(int nIndex, bool bIsOffline, bool bIsPlayer)
    : QWidget(nullptr),
      ui(new Ui::QVideoViewWidget),
      m_nIndex(nIndex),
      m_bIsOffline(bIsOffline),
      m_bIsPlayer(bIsPlayer),
      m_sSpeedText(QString::fromLatin1(kSpeedNormal)),
      m_sTotalTime(QString::fromLatin1(kZeroTime))
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    // The file's name.
    ui->labelVideoItemName->setTextFormat(Qt::PlainText);
    // The pane's own border is drawn by its style sheet.
    setAttribute(Qt::WA_StyledBackground);
    // The clock has to run before the pacer is built: the pacer's starting time and the times
    // SetCameraTempData gives it later must come from the same clock.
    m_timerLive.start();
    m_pacer = LiveFramePacer(m_timerLive.elapsed());

    ConnectCameraView();

    // On the page of the photo, so that it goes with it (a video shown instead, the comparison's placeholder).
    m_pReadingsMark = new ReadingsMark(ui->pageCameraView);
    ui->gridLayoutCameraView->addWidget(m_pReadingsMark, 0, 0, Qt::AlignTop);
    // Raised so that the view sharing the page does not cover it.
    m_pReadingsMark->raise();

    // A label and a plain widget have no clicked signal; eventFilter turns a press on either into
    // signal_setSelectPhoto.
    ui->labelNoCameraViewIcon->installEventFilter(this);
    ui->widgetNoCameraView->installEventFilter(this);
    // Qt sends HoverEnter, which eventFilter waits for, only to widgets with this attribute.
    ui->btnFullScreen->setAttribute(Qt::WA_Hover);
    ui->btnFullScreen->installEventFilter(this);

    // A type carried by a signal that crosses threads must be registered, or Qt cannot queue the
    // call.
    qRegisterMetaType<PublicDefsData::DeviceType>("PublicDefsData::DeviceType");
    m_pTempValueRequest = std::make_unique<TempValueRequest>();
    connect(m_pTempValueRequest.get(), &TempValueRequest::signal_getTempValue, this,
            &QVideoViewWidget::signal_getTempValue);
    connect(m_pTempValueRequest.get(), &TempValueRequest::signal_setIsothermalRuler, this,
            &QVideoViewWidget::signal_setIsothermalRuler);

    // Both buffers get the full plane size once. ReadCursorTemp copies as many bytes as its buffer
    // holds, so each live plane handed in must be at least TempPlane::kBytes long.
    m_photoTempData.assign(TempPlane::kBytes, 0);
    m_cursorTempData.assign(TempPlane::kBytes, 0);

    // Without tracking, a drag alone leaves the slider's value unchanged. sliderMoved still
    // reports the positions, and slot_sliderMoved sets the value itself.
    ui->sliderVideoPlayer->setTracking(false);
    ui->sliderVideoPlayer->installEventFilter(this);
    connect(ui->sliderVideoPlayer, &QSlider::sliderMoved, this, &QVideoViewWidget::slot_sliderMoved);
    connect(ui->sliderVideoPlayer, &QSlider::sliderPressed, this, &QVideoViewWidget::slot_sliderPressed);
    connect(ui->sliderVideoPlayer, &QSlider::sliderReleased, this, &QVideoViewWidget::slot_sliderReleased);

    ConnectPlayer();

    if (!m_bIsOffline)
        CreateVideoMenu();

    // The font is kept as a member because SetTitle measures the text with it; label and
    // measurement must use the same font or the title is cut at the wrong place.
    m_fontTitle = ui->labelVideoItemName->font();
    m_fontTitle.setPixelSize(kTitleFontPixelSize);
    m_fontTitle.setFamily(QString::fromLatin1(kTitleFontFamily));
    ui->labelVideoItemName->setFont(m_fontTitle);

    CreatePopups();
}

// Ends a running recording first, while the player that finishes it still exists. EndRecording is
// called directly, not StopRecord, so the end does not depend on an answer from the toolbar. The
// player has no parent and is deleted here; its own end may wait up to kEndWaitMs for recordings
// still being finished.
QVideoViewWidget::~QVideoViewWidget()
{
    if (m_bIsRecording)
        EndRecording();
    // Nothing of the views may reach the pane while it goes.
    ui->gvCameraView->disconnect(this);
    ui->gvVideoView->disconnect(this);
    delete m_pPhotoCorrectTemp;
    // Stops the whole-plane worker's thread before its plane copy goes.
    m_pTempValueRequest.reset();
    delete m_pVideoPlayer;
    delete m_pVideoMenu;
    // Frees only the structure of pointers. The child widgets are deleted later by QWidget's
    // destructor, so nothing may go through ui from here on.
    delete ui;
}

// Links pane and view in both directions: the view reports the mouse, its shapes and their values,
// and the pane passes on requests to remove or select shapes. Removals therefore have two routes,
// slot_removeItemFromScene for those the view reports and slot_removeItem for those asked of the
// pane.
void QVideoViewWidget::ConnectCameraView()
{
    QCameraGraphicsView* pView = ui->gvCameraView;
    connect(pView, &QCameraGraphicsView::signal_mouseOutByView, this, &QVideoViewWidget::slot_mouseOutByView);
    connect(pView, &QCameraGraphicsView::signal_mouseMovePoint, this, &QVideoViewWidget::slot_mouseMovePoint);
    connect(pView, &QCameraGraphicsView::signal_mousePressed, this, &QVideoViewWidget::slot_mousePressed);
    connect(pView, &QCameraGraphicsView::signal_mouseReleased_Left, this, &QVideoViewWidget::slot_mouseReleased_Left);
    connect(pView, &QCameraGraphicsView::signal_mouseReleased_Right, this,
            &QVideoViewWidget::slot_mouseReleased_Right);
    connect(pView, &QCameraGraphicsView::signal_setTempValueByPhoto, this,
            &QVideoViewWidget::slot_setTempValueByPhoto);
    connect(pView, &QCameraGraphicsView::signal_addItem, this, &QVideoViewWidget::slot_addItem);
    connect(pView, &QCameraGraphicsView::signal_removeItem, this, &QVideoViewWidget::slot_removeItemFromScene);
    connect(this, &QVideoViewWidget::signal_removeItem, pView, &QCameraGraphicsView::slot_removeItem);
    connect(this, &QVideoViewWidget::signal_removeMoreItem, pView, &QCameraGraphicsView::slot_removeMoreItem);
    connect(this, &QVideoViewWidget::signal_setItemIsSelected, pView, &QCameraGraphicsView::slot_setItemIsSelected);
    connect(pView, &QCameraGraphicsView::signal_setTempValue, this, &QVideoViewWidget::slot_setTempValue);
}

// Made for a pane without playback too, since recording goes through the same object. m_bIsPlayer
// only tells it whether to play videos; without that its playback calls do nothing and report
// false.
void QVideoViewWidget::ConnectPlayer()
{
    m_pVideoPlayer = new QVideoPlayer(m_bIsPlayer);
    connect(m_pVideoPlayer, &QVideoPlayer::signal_sendVideoTime, this, &QVideoViewWidget::slot_setVideoTime);
    connect(m_pVideoPlayer, &QVideoPlayer::signal_sendVideoFrameData, this,
            &QVideoViewWidget::slot_sendVideoFrameData);
    connect(m_pVideoPlayer, &QVideoPlayer::signal_sendPlayFinish, this, &QVideoViewWidget::slot_sendPlayFinish);

    ui->labelTimeCurrent->setText(QString::fromLatin1(kZeroTime));
    ui->labelTimeTotal->setText(QString::fromLatin1(kZeroTime));
    connect(ui->btnPlayPrevious, &QPushButton::clicked, this, &QVideoViewWidget::slot_btnPlayPrevious_clicked);
    connect(ui->btnPlayNext, &QPushButton::clicked, this, &QVideoViewWidget::slot_btnPlayNext_clicked);
    connect(ui->btnPlay, &QPushButton::clicked, this, &QVideoViewWidget::slot_btnPlay_clicked);
    // Pictures for the recording take this path: timerEvent emits signal_encodeFrame and the
    // player hands them to its recorder.
    connect(this, &QVideoViewWidget::signal_encodeFrame, m_pVideoPlayer, &QVideoPlayer::slot_encodeFrame);
    connect(m_pVideoPlayer, &QVideoPlayer::signal_recordFinished, this, &QVideoViewWidget::slot_recordFinished);
    connect(m_pVideoPlayer, &QVideoPlayer::signal_recordKeptWithoutLength, this,
            &QVideoViewWidget::signal_recordKeptWithoutLength);
    ui->btnFullScreen->setToolTip(tr("全屏"));
}

// The toolbar is a separate window placed in screen coordinates, so it does not move with the pane
// by itself. Recording starts and ends through its signal_record, which leads to slot_record.
void QVideoViewWidget::CreateVideoMenu()
{
    m_pVideoMenu = new QVideoMenuDialog(this);
    // Over the pane wherever the window goes, whoever moves or resizes it.
    new WindowFollower(this, [this] { PlaceVideoMenu(); });
    connect(m_pVideoMenu, &QVideoMenuDialog::signal_takePhoto, this, &QVideoViewWidget::signal_takePhoto);
    connect(m_pVideoMenu, &QVideoMenuDialog::signal_record, this, &QVideoViewWidget::slot_record);
    connect(m_pVideoMenu, &QVideoMenuDialog::signal_openShutter, this, &QVideoViewWidget::signal_openShutter);
    connect(m_pVideoMenu, &QVideoMenuDialog::signal_switchRange, this, &QVideoViewWidget::slot_switchRange);
    connect(m_pVideoMenu, &QVideoMenuDialog::signal_setPhotoMode, this, &QVideoViewWidget::slot_setPhotoMode);
    connect(m_pVideoMenu, &QVideoMenuDialog::signal_takePhotoByFrequently, this,
            &QVideoViewWidget::signal_takePhotoByFrequently);
    connect(this, &QVideoViewWidget::signal_setPhotoModeType, m_pVideoMenu,
            &QVideoMenuDialog::slot_setPhotoModeType);
}

void QVideoViewWidget::CreatePopups()
{
    m_pPhotoModeDialog = new QPhotoModeDialog(this);
    m_pFusionDistanceDialog = new QFusionDistanceDialog(this);
    connect(m_pPhotoModeDialog, &QPhotoModeDialog::signal_setPhotoModeType, this,
            &QVideoViewWidget::slot_setPhotoModeType);
    connect(m_pPhotoModeDialog, &QPhotoModeDialog::signal_setPhotoModeByCalibration, this,
            &QVideoViewWidget::slot_setPhotoModeByCalibration);
    // A popup can close without TogglePopup. If the flag did not follow, the next click would try
    // to close a popup already gone instead of opening it.
    connect(m_pPhotoModeDialog, &QPhotoModeDialog::signal_setHidden, this, [this] { m_bIsPhotoModeShown = false; });
    connect(m_pFusionDistanceDialog, &QFusionDistanceDialog::signal_setHidden, this,
            [this] { m_bIsFusionDistanceShown = false; });
    connect(m_pFusionDistanceDialog, &QFusionDistanceDialog::signal_setFusionDistance, this,
            &QVideoViewWidget::slot_setFusionDistance);
}

// ---- Live frames ----------------------------------------------------------------------------------------------

void QVideoViewWidget::SetCameraImage(QImage imageDest, QImage imageSrc)
{
    // The result is kept for the SetCameraTempData call that follows for the same frame: only a
    // plane whose picture was really shown may be stored as the shown one. Picture first, plane
    // second is therefore the required order.
    m_bIsLivePictureShown = ui->gvCameraView->SetImage(imageDest, imageSrc);
}

void QVideoViewWidget::SetCameraTempData(uint8_t* pTempData, int eDeviceType, CorrectTemp* pCorrectTemp)
{
    // The plane is the pane's from here on, whatever happens to the frame.
    const std::unique_ptr<uint8_t[]> plane(pTempData);
    // A photo takes the plane of the frame whose picture it shows, whether or not the calculations below take it.
    if (m_bIsLivePictureShown)
        ui->gvCameraView->SetShownTempData(plane.get(), FrameRotation::OfDeviceType(eDeviceType));
    // Cleared after one use, so that a later plane arriving without a picture of its own is not
    // paired with this picture.
    m_bIsLivePictureShown = false;
    // A plane that comes while another is still being worked on is dropped, not queued. The null
    // test stands first so that an empty call returns without taking the lock.
    if (!plane || !m_mutexLive.tryLock())
        return;
    // The pacer chooses for this frame whether to request the whole-plane values, renew the cursor
    // reading or submit the plane for the shapes. The buffer is freed when this method returns, so
    // nothing called from here may keep its pointer.
    const LiveFramePacer::Step step = m_pacer.Next(eDeviceType, LiveClockMs());
    if (step.bRequestWholePlane)
        RequestTempValue(plane.get(), eDeviceType, TempPlane::IsPortrait(eDeviceType) ? nullptr : pCorrectTemp);
    ReadCursorTemp(plane.get(), eDeviceType, step.bReadCursor);
    // The rotation of the camera this plane came from, never that of one announced since.
    if (step.bSubmitShapes)
        ui->gvCameraView->SubmitTempData(plane.get(), FrameRotation::OfDeviceType(eDeviceType));
    m_mutexLive.unlock();
}

qint64 QVideoViewWidget::LiveClockMs() const { return m_timerLive.elapsed(); }

void QVideoViewWidget::RequestTempValue(uint8_t* pTempData, int eDeviceType, CorrectTemp* pCorrectTemp)
{
    m_pTempValueRequest->RequestTempValue(pTempData, static_cast<DeviceType>(eDeviceType), pCorrectTemp);
}

void QVideoViewWidget::SetCorrectTemp(CorrectTemp* pCorrectTemp)
{
    // The live correction is only borrowed: pane and view both hold the pointer and the pane does
    // not delete it, unlike m_pPhotoCorrectTemp.
    m_pCorrectTemp = pCorrectTemp;
    ui->gvCameraView->SetCorrectTemp(pCorrectTemp);
}

// Runs on each accepted live frame but works only in the tracking mode. With bIsRefresh false the
// read-out is still moved to the cursor, showing the last measured value; the pacer thus limits
// how often the number changes without making the text lag behind the mouse.
void QVideoViewWidget::ReadCursorTemp(const uint8_t* pTempData, int eDeviceType, bool bIsRefresh)
{
    if (m_eDrawMode != DrawTrackTemp || m_cursorTempData.empty())
        return;
    // The reading works on the pane's own copy, because GetPointTempValue takes a writable buffer
    // and the plane comes in as const.
    std::memcpy(m_cursorTempData.data(), pTempData, m_cursorTempData.size());
    QCameraGraphicsView* pView = ui->gvCameraView;
    const std::optional<QPoint> ptShown =
        CursorReadout::GridPoint(m_posCursor, pView->GetScene()->sceneRect().size(), eDeviceType,
                                 pView->GetSensorGridWidthF(), pView->GetSensorGridWidth(),
                                 pView->GetSensorGridHeight(), &m_fCursorScale);
    // Tested before the point itself, so that a cursor that has left the view clears the read-out
    // even when no grid point was found.
    if (m_nMouseOut != 0) {
        pView->ClearCursorTemp();
        return;
    }
    // Nothing shown yet: the read-out stays as it is.
    if (!ptShown)
        return;
    // The point is found on the picture as shown, which may be turned and mirrored. It has to be
    // mapped back to the camera's plane before the range test and the reading, or the temperature
    // of another place would be read.
    const QPoint ptFrame = MapToFramePoint(*ptShown, FrameRotation::OfDeviceType(eDeviceType));
    if (!CursorReadout::IsInsidePlane(ptFrame, eDeviceType))
        return;
    if (bIsRefresh)
        m_fCursorTemp = GetPointTempValue(m_cursorTempData.data(), ptFrame, pView->GetDeviceType(), m_pCorrectTemp);
    pView->SetCursorTemp(QPointF(m_posCursor), QString::number(m_fCursorTemp, 'f', 1));
}

// The frame's rotation is a parameter because it differs by source: live frames take it from their
// device type, a photo from m_nPhotoFrameRotate. The turn and mirror set by the user come from the
// view.
QPoint QVideoViewWidget::MapToFramePoint(QPoint point, int nFrameRotate) const
{
    const QCameraGraphicsView* pView = ui->gvCameraView;
    return CursorReadout::MapToFramePoint(point, nFrameRotate, pView->GetRotate(), pView->GetMirror(),
                                          pView->GetDeviceType());
}

float QVideoViewWidget::GetPointTempValue(uint8_t* pTempData, QPoint point, int eDeviceType,
                                          CorrectTemp* pCorrectTemp)
{
    return CursorReadout::PointTempValue(pTempData, point, eDeviceType, pCorrectTemp, g_nTemperatureUnitId);
}

// Works out the shapes' values and the whole-plane values of the loaded photo again from the kept
// plane, without reading the file a second time.
void QVideoViewWidget::slot_setTempValueByPhoto()
{
    if (!m_bHasPhotoTempData)
        return;
    ui->gvCameraView->SubmitTempData(m_photoTempData.data(), m_nPhotoFrameRotate);
    RequestTempValue(m_photoTempData.data(), ui->gvCameraView->GetDeviceType(), m_pPhotoCorrectTemp);
}

// ---- Photos ---------------------------------------------------------------------------------------------------

bool QVideoViewWidget::ParsePhotoFile(QString sPath, QImage& image, uint8_t* pTempData, QString& sItemJson,
                                      PhotoParamInfo& info)
{
    // The reader changes nothing of ours unless the whole photo was read.
    ThermalPhotoFile::PhotoContent content;
    // A failed read returns here, before any member changes, so the photo shown earlier stays
    // complete with its plane, correction and findings.
    if (!ThermalPhotoFile::ParsePhotoFile(sPath, image, pTempData, sItemJson, info, &content))
        return false;
    m_bHasPhotoTempData = true;
    // Kept as the source for saving: WritePhoto hands it to the writer together with the new
    // settings.
    m_photoSource = content;
    QCameraGraphicsView* pView = ui->gvCameraView;
    // The photo's model, or the stand-in for a missing or unknown one: nothing of the photo before stays.
    pView->SetDeviceType(content.device.eDeviceType);
    m_nPhotoFrameRotate = content.device.nFrameRotate;
    // The view may hold this pointer until SetCorrectTemp below replaces it, so nothing that reads
    // temperatures may be put between these steps.
    delete m_pPhotoCorrectTemp;
    // The pane takes over the ownership here and deletes the object with the next photo or in its
    // destructor. It can be null, which means a photo without a correction.
    m_pPhotoCorrectTemp = PhotoPicture::MakePhotoCorrectTemp(content).release();
    pView->SetCorrectTemp(m_pPhotoCorrectTemp);
    // The default snapshot only fills the variable when there is no correction; the check below is
    // then given null instead of its address.
    const CorrectTempSnapshot correction =
        m_pPhotoCorrectTemp ? m_pPhotoCorrectTemp->Snapshot() : CorrectTempSnapshot();
    m_photoFindings = {ReadingsCheck::Check(pTempData, content.device.eDeviceType,
                                            m_pPhotoCorrectTemp ? &correction : nullptr),
                       content.replaced, content.info.device_type, content.dataJsonUnread};
    m_pReadingsMark->SetFaults(m_photoFindings.faults);
    return true;
}

// Fills m_imagePhoto with the picture as stored, neither turned nor mirrored. Later turns, mirrors
// and greying start from it, so it must not be replaced by a changed picture.
bool QVideoViewWidget::ReadPhotoForShowing(const QString& sPath, QString& sItemJson, PhotoParamInfo& info)
{
    if (!ParsePhotoFile(sPath, m_imagePhoto, m_photoTempData.data(), sItemJson, info))
        return false;
    // ReadPhotoCursorTemp decides from this text whether the plane is portrait.
    m_sPhotoDeviceType = info.device_type;
    return true;
}

void QVideoViewWidget::ShowPhotoInView(const PhotoParamInfo& info, const QString& sItemJson, const QString& sName,
                                       bool bIsContrast)
{
    QCameraGraphicsView* pView = ui->gvCameraView;
    // First turned, then mirrored. The order matters: after a quarter turn a left-right mirror
    // gives another picture than the same mirror before the turn. RotatePhoto and the video frames
    // keep the same order.
    const QImage picture =
        PhotoPicture::Mirrored(PhotoPicture::Turned(m_imagePhoto, info.photo_rotate), info.photo_mirror);
    const QSize size = PhotoPicture::ViewSize(info.photo_rotate);
    pView->SetViewSize(size.width(), size.height(), info.photo_rotate, info.photo_mirror);
    if (bIsContrast) {
        pView->SetImage(picture, m_imagePhoto);
    } else {
        pView->SetSourceImage(m_imagePhoto);
    }
    // Null tells the view that the picture has no temperatures, so the plane of an earlier picture
    // is not taken for this one.
    pView->SetShownTempData(m_bHasPhotoTempData ? m_photoTempData.data() : nullptr);
    pView->SetMultiple(info.multiple);
    pView->SetItemJson(sItemJson);
    SetTitle(sName);
    ui->stackedWidgetCameraView->setCurrentIndex(PageCamera);
    // A comparison pane stops here: it neither sets the page's ruler nor changes its lock.
    if (bIsContrast)
        return;
    // The stored limits are in the unit of tempunit_id_ruler, so both are converted to the unit in
    // use before they are sent.
    if (info.isuse_ruler) {
        // The page sets its ruler from these and greys the picture with SetPhotoIsotherm.
        emit signal_setRulerByPhotoData(
            ConvertTempUnit(info.tempunit_id_ruler, g_nTemperatureUnitId, info.maxtemp_ruler),
            ConvertTempUnit(info.tempunit_id_ruler, g_nTemperatureUnitId, info.mintemp_ruler));
    } else {
        pView->SetPhotoImage(picture);
        emit signal_setRulerLockStutasByPhotoData(false);
    }
}

void QVideoViewWidget::LoadPhoto(QString sPath, QString sName, PhotoParamInfo& info)
{
    QString sItemJson;
    // info is filled by the read, so the caller sees the photo's settings afterwards. An empty
    // path or a failed read returns before ClearItem, and the shapes on the pane survive.
    if (sPath.isEmpty() || !ReadPhotoForShowing(sPath, sItemJson, info))
        return;
    // The old shapes go before the new photo's item JSON is handed over, so that the numbering
    // starts from 1 for the shapes of this photo.
    ClearItem();
    ShowPhotoInView(info, sItemJson, sName, false);
    if (m_bHasPhotoTempData)
        RequestTempValue(m_photoTempData.data(), ui->gvCameraView->GetDeviceType(), m_pPhotoCorrectTemp);
}

void QVideoViewWidget::LoadContrastPhoto(QStringList listPath, QStringList listName, PhotoParamInfo& info)
{
    // A photo that cannot be read is not shown half: the pane stays as it was.
    QString sItemJson;
    // Only the first path and name of the lists are used. value(0) gives an empty title when there
    // is no name, where first() would need a non-empty list.
    if (listPath.isEmpty() || listPath.first().isEmpty() || !ReadPhotoForShowing(listPath.first(), sItemJson, info))
        return;
    ShowPhotoInView(info, sItemJson, listName.value(0), true);
}

// The picture must already have the turn and mirror the view reports, because these are used to
// find the temperature behind each pixel. The pointers put into plane are only borrowed from the
// pane.
QImage QVideoViewWidget::GreyedPhoto(const QImage& picture, float fMaxTemp, float fMinTemp) const
{
    const QCameraGraphicsView* pView = ui->gvCameraView;
    PhotoPicture::PhotoPlane plane;
    // Without a plane nothing is known about the temperatures, and nothing is greyed.
    plane.pTempData = m_bHasPhotoTempData ? m_photoTempData.data() : nullptr;
    plane.nDeviceType = pView->GetDeviceType();
    plane.nFrameRotate = m_nPhotoFrameRotate;
    plane.nRotate = pView->GetRotate();
    plane.nMirror = pView->GetMirror();
    plane.pCorrectTemp = m_pPhotoCorrectTemp;
    plane.nTempUnit = g_nTemperatureUnitId;
    return PhotoPicture::GreyedOutsideBand(picture, plane, fMaxTemp, fMinTemp);
}

void QVideoViewWidget::RotatePhoto(const PhotoSaveInfo& saveInfo, int nAngle, bool bIsPhoto)
{
    if (!bIsPhoto) {
        RotateVideo(saveInfo, nAngle);
        return;
    }
    ClearItem();
    QCameraGraphicsView* pView = ui->gvCameraView;
    // Set before the picture is made: GreyedPhoto asks the view for its turn and mirror and has to
    // get the new ones.
    pView->SetRotate({saveInfo.photo_rotate, saveInfo.photo_mirror, nAngle, PhotoPicture::kViewShortSide,
                      PhotoPicture::kViewLongSide});
    // Turned from the stored picture by the full angle, not from the one on screen, so repeated
    // turns do not add up or blur the picture.
    QImage picture = PhotoPicture::Mirrored(PhotoPicture::TurnedByAngle(m_imagePhoto, nAngle), saveInfo.photo_mirror);
    if (saveInfo.isuse_ruler)
        picture = GreyedPhoto(picture, saveInfo.maxtemp_ruler, saveInfo.mintemp_ruler);
    pView->SetPhotoImage(picture);
}

// Turns only the still first frame. Frames that come while playing are turned one by one in
// slot_sendVideoFrameData, from the values the view was given here.
void QVideoViewWidget::RotateVideo(const PhotoSaveInfo& saveInfo, int nAngle)
{
    if (m_imageFirstFrame.isNull())
        return;
    ui->gvVideoView->SetRotate({saveInfo.photo_rotate, saveInfo.photo_mirror, nAngle, m_imageFirstFrame.width(),
                                m_imageFirstFrame.height()});
    const QImage frame =
        PhotoPicture::Mirrored(PhotoPicture::TurnedByAngle(m_imageFirstFrame, nAngle), saveInfo.photo_mirror);
    ui->gvVideoView->SetVideoImage(frame, frame.width(), frame.height());
}

// Takes the greying away by building the picture again from the stored one, at the view's present
// turn, mirror and scene size.
void QVideoViewWidget::ResetPhotoImage()
{
    QCameraGraphicsView* pView = ui->gvCameraView;
    const QImage picture = PhotoPicture::ShownPicture(m_imagePhoto, pView->GetRotate(), pView->GetMirror(),
                                                      pView->GetScene()->sceneRect().size());
    if (!picture.isNull())
        pView->SetPhotoImage(picture);
}

void QVideoViewWidget::SetPhotoIsotherm(float fMaxTemp, float fMinTemp)
{
    QCameraGraphicsView* pView = ui->gvCameraView;
    // Starts from the ungreyed picture each time; otherwise pixels greyed for an earlier band
    // would stay grey after the band was widened.
    const QImage picture = PhotoPicture::ShownPicture(m_imagePhoto, pView->GetRotate(), pView->GetMirror(),
                                                      pView->GetScene()->sceneRect().size());
    if (!picture.isNull())
        pView->SetPhotoImage(GreyedPhoto(picture, fMaxTemp, fMinTemp));
}

// Shared by both ways of saving. The writer gets the picture and the shapes' JSON through the
// callback, so they come from the view as it stands. pWritten and peResult may be null when the
// caller does not need them.
bool QVideoViewWidget::WritePhoto(const PhotoSaveInfo& saveInfo, const QString& sPath,
                                  ThermalPhotoFile::PhotoContent* pWritten, ThermalPhotoFile::SaveResult* peResult)
{
    QCameraGraphicsView* pView = ui->gvCameraView;
    const ThermalPhotoFile::SaveResult eResult = ThermalPhotoFile::SavePhotoAs(
        saveInfo, m_photoSource, sPath, g_nTemperatureUnitId,
        [pView](QImage& image, QString& sItemJson) { return pView->GetSaveImageData(image, sItemJson); }, pWritten);
    if (peResult)
        *peResult = eResult;
    return eResult == ThermalPhotoFile::SaveResult::Saved;
}

// Writes a copy and leaves m_photoSource alone, so the pane still works on the photo it opened.
// SavePhoto instead takes over what was written.
bool QVideoViewWidget::SavePhotoAs(const PhotoSaveInfo& saveInfo, QString sTargetPath,
                                   ThermalPhotoFile::SaveResult* peResult)
{
    return WritePhoto(saveInfo, sTargetPath, nullptr, peResult);
}

bool QVideoViewWidget::SavePhoto(const PhotoSaveInfo& saveInfo, QString sPath, ThermalPhotoFile::SaveResult* peResult)
{
    // A local object receives the written content, so a failed save leaves m_photoSource as it
    // was.
    ThermalPhotoFile::PhotoContent written;
    if (!WritePhoto(saveInfo, sPath, &written, peResult))
        return false;
    // The file now holds what was written: a code the check replaced before is written as the file gives it now.
    m_photoSource = std::move(written);
    return true;
}

float QVideoViewWidget::ConvertTempUnit(int nFromUnit, int nToUnit, float fValue)
{
    return PhotoPicture::ConvertTempUnit(nFromUnit, nToUnit, fValue);
}

// The pointer leads into the pane's own buffer: the caller must not free it, and the next photo
// read overwrites its content. Null until a photo's plane has been read.
uint8_t* QVideoViewWidget::GetTempData() { return m_bHasPhotoTempData ? m_photoTempData.data() : nullptr; }

// Counterpart of ReadCursorTemp for a still photo. No frames follow that could renew the reading,
// so it is taken on each mouse move, straight from the photo's plane.
void QVideoViewWidget::ReadPhotoCursorTemp()
{
    QCameraGraphicsView* pView = ui->gvCameraView;
    // The photo's device text, not the view's device type, decides the plane's shape here.
    const bool bIsPortrait = PhotoPicture::IsPortraitText(m_sPhotoDeviceType);
    // A null scale pointer is passed for a portrait photo, so m_fCursorScale keeps its value
    // there.
    const std::optional<QPoint> ptShown =
        PhotoPicture::PhotoGridPoint(m_posCursor, pView->GetScene()->sceneRect().size(), pView->GetRotate(),
                                     bIsPortrait, bIsPortrait ? nullptr : &m_fCursorScale);
    if (m_nMouseOut != 0) {
        pView->ClearCursorTemp();
        if (!bIsPortrait)
            qDebug() << "clear track text";
        return;
    }
    if (!ptShown)
        return;
    qDebug() << "before:" << ptShown->x() << ptShown->y();
    const QPoint ptFrame = MapToFramePoint(*ptShown, m_nPhotoFrameRotate);
    if (!PhotoPicture::IsInsidePhotoPlane(ptFrame, bIsPortrait))
        return;
    const float fValue =
        GetPointTempValue(m_photoTempData.data(), ptFrame, pView->GetDeviceType(), m_pPhotoCorrectTemp);
    qDebug() << "temp:" << fValue;
    pView->SetCursorTemp(QPointF(m_posCursor), QString::number(fValue, 'f', 1));
    m_fCursorTemp = fValue;
}

// ---- Drawing tools --------------------------------------------------------------------------------------------

void QVideoViewWidget::SetDrawTool(DrawMode eMode)
{
    // Has to come first: it closes a polygon still being drawn under the old mode, then resets
    // mode, cursor and drawing flag, which would undo the settings below if it ran after them.
    StopDrawItem(false);
    ui->gvCameraView->setCursor(Qt::CrossCursor);
    m_eDrawMode = eMode;
    // While a tool is active the existing shapes are locked, so that a press draws instead of
    // dragging a shape.
    ui->gvCameraView->SetItemEditable(false);
}

void QVideoViewWidget::SetDrawPoint() { SetDrawTool(DrawPoint); }

void QVideoViewWidget::SetDrawLine() { SetDrawTool(DrawLine); }

void QVideoViewWidget::SetDrawRect() { SetDrawTool(DrawRect); }

void QVideoViewWidget::SetDrawEllipse() { SetDrawTool(DrawEllipse); }

void QVideoViewWidget::SetDrawPolygon() { SetDrawTool(DrawPolygon); }

void QVideoViewWidget::SetTrackTemp()
{
    StopDrawItem(false);
    m_eDrawMode = DrawTrackTemp;
    // Set without any press, because the cursor is followed with no button held and
    // slot_mouseMovePoint ignores moves while this flag is false.
    m_bIsDrawing = true;
    ui->gvCameraView->SetItemEditable(false);
}

void QVideoViewWidget::SetMoveItem()
{
    StopDrawItem(false);
    ui->gvCameraView->SetItemEditable(true);
}

// Leaves the current tool. An open polygon is kept if it is acceptable, or dropped when bIsCancel
// is true. The tests need the old mode and flag, so both are reset only at the end.
void QVideoViewWidget::StopDrawItem(bool bIsCancel)
{
    if (m_eDrawMode == DrawTrackTemp)
        ui->gvCameraView->ClearCursorTemp();
    if (m_eDrawMode == DrawPolygon && m_bIsDrawing)
        FinishPolygon(bIsCancel);
    ui->gvCameraView->setCursor(Qt::ArrowCursor);
    m_eDrawMode = DrawNone;
    m_bIsDrawing = false;
}

void QVideoViewWidget::ClearItem()
{
    ui->gvCameraView->ClearAllItems();
    ResetShapeCounters();
}

void QVideoViewWidget::FinishPolygon(bool bIsDropped)
{
    if (!bIsDropped && DrawToolGeometry::IsPolygonAcceptable(m_polygon))
        ui->gvCameraView->AddPolygonItem(ShapeCounter(ShapePolygon), m_polygon, true);
    else
        ui->gvCameraView->ClearDrawingPolygon();
    // Count and points are emptied together: slot_mousePressed takes a count of 0 as the first
    // corner of a new polygon.
    m_nPolygonCount = 0;
    m_polygon.clear();
}

void QVideoViewWidget::EndPolygonDrawing()
{
    FinishPolygon(false);
    BackToMove();
}

// Ends one drawing and makes the shapes movable again. m_eDrawMode is left as it is; only
// StopDrawItem and the methods that choose a tool change it.
void QVideoViewWidget::BackToMove()
{
    m_bIsDrawing = false;
    emit signal_setMove();
    ui->gvCameraView->SetItemEditable(true);
}

// A point is finished by the press itself, a line, rectangle or ellipse only starts here and is
// finished by the release, and a polygon collects one corner with each press.
void QVideoViewWidget::slot_mousePressed(QPoint point)
{
    QCameraGraphicsView* pView = ui->gvCameraView;
    switch (m_eDrawMode) {
    case DrawNone:
        m_bIsDrawing = false;
        return;
    case DrawPoint:
        pView->AddPointItem(ShapeCounter(ShapePoint), point, true);
        m_bIsDrawing = false;
        break;
    case DrawLine:
    case DrawRect:
    case DrawEllipse:
        m_bIsDrawing = true;
        break;
    case DrawPolygon:
        // The first corner has no line yet. With presses at A, B and C, A only sets the anchor, B
        // adds the line A to B and moves the anchor to B, and C adds B to C; m_polygon then holds
        // three points.
        if (m_nPolygonCount == 0) {
            m_posPolygonFirst = point;
            m_posPolygonLast = point;
            m_bIsDrawing = true;
            emit signal_setOtherStopDrawPolygon();
        } else {
            pView->AddPolygonLine(m_posPolygonLast, point, true);
            m_posPolygonLast = point;
        }
        ++m_nPolygonCount;
        m_polygon.append(point);
        // At the limit the polygon closes by itself. This resets the count to 0, so the next press
        // would begin a new one.
        if (m_nPolygonCount >= kPolygonMaxVertices)
            EndPolygonDrawing();
        break;
    case DrawTrackTemp:
        break;
    }
    m_posPress = point;
}

// Shows previews: the calls pass false as their last argument, while the release passes true for
// the finished shape. Both ask for the same counter value, since a preview is not meant to use up
// a number.
void QVideoViewWidget::slot_mouseMovePoint(QPoint point)
{
    if (!m_bIsDrawing)
        return;
    QCameraGraphicsView* pView = ui->gvCameraView;
    const QSizeF sceneSize = pView->GetScene()->sceneRect().size();
    switch (m_eDrawMode) {
    case DrawLine:
        pView->AddLineItem(ShapeCounter(ShapeLine), m_posPress, point, false);
        break;
    case DrawRect: {
        const QRectF rect = DrawToolGeometry::RectFromCorners(m_posPress, point);
        // A drag back to the starting point leaves no area, so the preview drawn before is taken
        // away instead of staying at its last size.
        if (rect.isNull())
            pView->ClearDrawingRect();
        else
            pView->AddRectItem(ShapeCounter(ShapeRectangle), DrawToolGeometry::FitPreviewRect(rect, sceneSize), false);
        break;
    }
    case DrawEllipse: {
        // The press point is the centre and the distance dragged gives the radius. Below 1 there
        // is no circle to draw.
        const int nRadius = DrawToolGeometry::PreviewRadius(m_posPress, point, sceneSize);
        if (nRadius < 1)
            pView->ClearDrawingEllipse();
        else
            pView->AddEllipseItem(ShapeCounter(ShapeCircle), m_posPress, nRadius, false);
        break;
    }
    case DrawPolygon:
        pView->AddPolygonLine(m_posPolygonLast, point, false);
        break;
    case DrawTrackTemp:
        // The live reading follows with the next frame; a photo's is read at once.
        m_posCursor = point;
        if (m_bIsOffline && m_bHasPhotoTempData)
            ReadPhotoCursorTemp();
        break;
    default:
        break;
    }
}

// Finishes the shapes that are drawn by dragging. A release at the press point is a plain click
// and leaves no shape, only the preview is cleared. The other modes return at default, so a
// polygon stays open between its clicks and tracking goes on.
void QVideoViewWidget::slot_mouseReleased_Left(QPoint point)
{
    QCameraGraphicsView* pView = ui->gvCameraView;
    const QSizeF sceneSize = pView->GetScene()->sceneRect().size();
    switch (m_eDrawMode) {
    case DrawPoint:
        break;
    case DrawLine:
        if (point == m_posPress)
            pView->ClearDrawingLine();
        else
            pView->AddLineItem(ShapeCounter(ShapeLine), m_posPress, point, true);
        break;
    case DrawRect: {
        const QRectF rect = point == m_posPress ? QRectF() : DrawToolGeometry::RectFromCorners(m_posPress, point);
        if (rect.isNull()) {
            if (point != m_posPress)
                qDebug() << "rect is null";
            pView->ClearDrawingRect();
            break;
        }
        const QRectF rectFit = DrawToolGeometry::FitFinishedRect(rect, sceneSize);
        qDebug() << "rect:" << rectFit.x() << rectFit.y() << rectFit.width() << rectFit.height();
        pView->AddRectItem(ShapeCounter(ShapeRectangle), rectFit, true);
        break;
    }
    case DrawEllipse: {
        const int nRadius = point == m_posPress ? 0 : DrawToolGeometry::FinishedRadius(m_posPress, point, sceneSize);
        if (nRadius < 1)
            pView->ClearDrawingEllipse();
        else
            pView->AddEllipseItem(ShapeCounter(ShapeCircle), m_posPress, nRadius, true);
        break;
    }
    default:
        return;
    }
    // Reached whether a shape was added or dropped: each of these tools serves for one drawing.
    BackToMove();
}

// Closes the polygon with the corners set so far; the place of the right click does not become a
// corner.
void QVideoViewWidget::slot_mouseReleased_Right(QPoint point)
{
    Q_UNUSED(point)
    if (m_eDrawMode == DrawPolygon)
        EndPolygonDrawing();
}

void QVideoViewWidget::slot_mouseOutByView(PublicDefsData::MouseOutViewType eMouseOutViewType)
{
    // Zero means the cursor is inside the view. Both cursor readers test this value before they
    // show a temperature.
    m_nMouseOut = eMouseOutViewType;
    // The live pane clears the reading with its next frame.
    if (m_bIsOffline && m_eDrawMode == DrawTrackTemp && m_nMouseOut != 0)
        ui->gvCameraView->ClearCursorTemp();
}

// ---- Shape counters and relays --------------------------------------------------------------------------------

int& QVideoViewWidget::ShapeCounter(PublicDefsData::WKItemShapeType eWKItemShapeType)
{
    // Gives the counter by reference so that callers can change it. at() throws for a kind outside
    // the array, so only checked kinds or the shape constants may be passed.
    return m_nShapeCounter.at(static_cast<size_t>(eWKItemShapeType));
}

// A counter holds the number for the next shape of its kind, hence the start at 1. After two
// points are added it stands at 3, and removing one brings it to 2.
void QVideoViewWidget::ResetShapeCounters() { m_nShapeCounter.fill(1); }

void QVideoViewWidget::slot_addItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType)
{
    if (IsShapeKind(eWKItemShapeType))
        ++ShapeCounter(eWKItemShapeType);
    emit signal_addItem(nIndex, eWKItemShapeType);
}

// For a removal reported by the view. It only corrects the counter and tells the listeners, with
// no request back to the view, which has already done its part.
void QVideoViewWidget::slot_removeItemFromScene(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType)
{
    if (IsShapeKind(eWKItemShapeType))
        --ShapeCounter(eWKItemShapeType);
    emit signal_removeItemFromScene(nIndex, eWKItemShapeType);
}

// For a removal asked from outside: signal_removeItem makes the view take the shape away, and the
// counter is lowered here.
void QVideoViewWidget::slot_removeItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType)
{
    emit signal_removeItem(nIndex, eWKItemShapeType);
    if (IsShapeKind(eWKItemShapeType))
        --ShapeCounter(eWKItemShapeType);
}

void QVideoViewWidget::slot_removeMoreItem(
    QMap<QString, QMap<int, PublicDefsData::WKItemShapeType>> mapIndexToTempValueItem)
{
    // qAsConst keeps the range loop from detaching, and so copying, the shared map.
    for (const auto& mapIndexToKind : qAsConst(mapIndexToTempValueItem)) {
        for (const WKItemShapeType eKind : mapIndexToKind) {
            if (IsShapeKind(eKind))
                --ShapeCounter(eKind);
        }
    }
    emit signal_removeMoreItem(mapIndexToTempValueItem);
}

void QVideoViewWidget::slot_setItemIsSelected(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType,
                                              bool bIsSelected)
{
    emit signal_setItemIsSelected(nIndex, eWKItemShapeType, bIsSelected);
}

void QVideoViewWidget::slot_setTempValue(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType,
                                         QString sMaxTempValue, QString sMinTempValue, QString sAverageTempValue)
{
    emit signal_setTempValue(nIndex, eWKItemShapeType, sMaxTempValue, sMinTempValue, sAverageTempValue);
}

// ---- Title and buttons ----------------------------------------------------------------------------------------

void QVideoViewWidget::SetTitle(QString sTitle)
{
    // tryLock keeps a second call made during a running one from blocking for ever; that second
    // title is dropped.
    if (!m_mutexTitle.tryLock())
        return;
    m_sTitle = sTitle;
    PlainText::SetToolTip(ui->labelVideoItemName, sTitle);
    // A pane not shown yet has not laid out its title bar.
    if (!isVisible())
        layout()->activate();
    const QMargins margins = ui->widgetVideoViewTitle->layout()->contentsMargins();
    // The room left for the text: with a bar of 400, margins of 10 on each side and a close button
    // of 20 this gives 360, and after the reserve of 21 the title is cut at 339 pixels.
    const int nMaxWidth =
        ui->widgetVideoViewTitle->width() - margins.left() - margins.right() - ui->btnCloseVideoView->width();
    qDebug() << "111标题 nMaxWidth:" << nMaxWidth;
    // The shortened text is kept because changeEvent needs it after a language change; the full
    // title stays in the tooltip.
    m_sElidedTitle = QFontMetrics(m_fontTitle).elidedText(PlainText::AsWritten(sTitle), Qt::ElideRight,
                                                          nMaxWidth - kTitleElideReserve);
    ui->labelVideoItemName->setText(m_sElidedTitle);
    m_mutexTitle.unlock();
}

void QVideoViewWidget::SetCameraName(QString sName)
{
    // Waiting events are handled first, so other slots of the pane may run before the name is set.
    QCoreApplication::processEvents();
    ui->labelVideoItemName->setText(PlainText::AsWritten(sName));
    PlainText::SetToolTip(ui->labelVideoItemName, sName);
    // What a language change puts back is what is shown now.
    m_sElidedTitle = ui->labelVideoItemName->text();
}

// 0 is the left button and 1 the right one; another index changes nothing.
void QVideoViewWidget::SetScaleBtnIcon(int nIndex, bool bIsScaled)
{
    if (nIndex == 0)
        SetButtonIcon(ui->btnScaleLeft, bIsScaled ? kIconLeft2 : kIconLeft1);
    else if (nIndex == 1)
        SetButtonIcon(ui->btnScaleRight, bIsScaled ? kIconRight2 : kIconRight1);
}

void QVideoViewWidget::SetCloseBtnVisible(bool bIsVisible) { ui->btnCloseVideoView->setVisible(bIsVisible); }

void QVideoViewWidget::SetScaleLeftBtnVisible(bool bIsVisible) { ui->btnScaleLeft->setVisible(bIsVisible); }

void QVideoViewWidget::SetScaleRightBtnVisible(bool bIsVisible) { ui->btnScaleRight->setVisible(bIsVisible); }

void QVideoViewWidget::SetFullScreenBtnVisible(bool bIsVisible) { ui->btnFullScreen->setVisible(bIsVisible); }

// The button is off while the listeners run, which for a direct connection happens inside the
// emit, so a second click cannot start the action again meanwhile. The other title buttons do the
// same where they can be pressed twice.
void QVideoViewWidget::on_btnScaleLeft_clicked()
{
    ui->btnScaleLeft->setEnabled(false);
    emit signal_scaleLeft(m_nIndex);
    ui->btnScaleLeft->setEnabled(true);
}

void QVideoViewWidget::on_btnScaleRight_clicked()
{
    ui->btnScaleRight->setEnabled(false);
    emit signal_scaleRight(m_nIndex);
    ui->btnScaleRight->setEnabled(true);
}

void QVideoViewWidget::on_btnFullScreen_clicked()
{
    ui->btnFullScreen->setEnabled(false);
    // The listener gets the page now shown and the label's text, which SetTitle may have
    // shortened.
    emit signal_fullScreen(ui->stackedWidgetCameraView->currentIndex(), ui->labelVideoItemName->text());
    ui->btnFullScreen->setEnabled(true);
}

void QVideoViewWidget::on_btnCloseVideoView_clicked()
{
    SetTitle(tr("对比分析"));
    emit signal_closeVideoView();
}

QCameraGraphicsView* QVideoViewWidget::GetCameraGraphicsView() const { return ui->gvCameraView; }

QCameraGraphicsView* QVideoViewWidget::GetVideoGraphicsView() const { return ui->gvVideoView; }

QStackedWidget* QVideoViewWidget::GetStackedWidget() const { return ui->stackedWidgetCameraView; }

// Returning true ends an event here; whatever is not handled goes on to QWidget.
bool QVideoViewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ui->labelNoCameraViewIcon || watched == ui->widgetNoCameraView) &&
        event->type() == QEvent::MouseButtonPress) {
        ui->labelNoCameraViewIcon->setEnabled(false);
        ui->widgetNoCameraView->setEnabled(false);
        emit signal_setSelectPhoto();
        ui->labelNoCameraViewIcon->setEnabled(true);
        ui->widgetNoCameraView->setEnabled(true);
        ResetShapeCounters();
        // Taken here, so that the placeholder does not see the icon's press a second time.
        return true;
    }
    if (watched == ui->btnFullScreen && event->type() == QEvent::HoverEnter) {
        // Shows the tip at once on entering, without the usual delay of a tooltip.
        QToolTip::showText(QCursor::pos(), tr("全屏"), ui->btnFullScreen);
    } else if (watched == ui->sliderVideoPlayer && event->type() == QEvent::KeyPress) {
        // Keys are swallowed because they would move the slider without the pause and seek that
        // the mouse slots carry out.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QVideoViewWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This puts the form's own texts back into the labels, so the texts set while running have
        // to be restored from their members afterwards.
        ui->retranslateUi(this);
        ui->labelVideoItemName->setText(m_sElidedTitle);
        ui->btnPlaySpeed->setText(m_sSpeedText);
        ui->labelTimeTotal->setText(m_sTotalTime);
        ui->btnFullScreen->setToolTip(tr("全屏"));
    }
    QWidget::changeEvent(event);
}

// ---- Camera toolbar and popups --------------------------------------------------------------------------------

void QVideoViewWidget::ShowVideoMenu(bool bIsShow)
{
    if (!m_pVideoMenu)
        return;
    if (!bIsShow) {
        ClosePopups();
        m_pVideoMenu->hide();
        return;
    }
    PlaceVideoMenu();
    OwnedWindow::ForgetMinimised(m_pVideoMenu);
    m_pVideoMenu->show();
}

// Centres the toolbar near the pane's lower edge in screen coordinates. For a pane of 640 by 512
// at (100, 50) and a toolbar of 300 by 60, x is 100 + 320 - 150 = 270 and y is 50 + 512 - 60 - 81
// = 421. The toolbar must exist; callers test for it.
void QVideoViewWidget::PlaceVideoMenu()
{
    const QPoint posPane = mapToGlobal(QPoint(0, 0));
    m_pVideoMenu->move(posPane.x() + width() / 2 - m_pVideoMenu->width() / 2,
                       posPane.y() + height() - m_pVideoMenu->height() - kVideoMenuBottomGap);
}

void QVideoViewWidget::slot_moveApp(QPoint point)
{
    Q_UNUSED(point)
    // Centred on the tool bar's own width, which its photo mode button changes.
    if (m_pVideoMenu)
        PlaceVideoMenu();
}

void QVideoViewWidget::SetFusionParams(bool bIsShowPhotoMode, int nPhotoModeType, int nMinDisparity,
                                       int nMaxDisparity, int nFusionDistance)
{
    if (!m_pVideoMenu)
        return;
    m_pVideoMenu->SetPhotoModeVisible(bIsShowPhotoMode, nPhotoModeType);
    // The photo mode button changes the toolbar's width: a toolbar already shown is centred again.
    if (m_pVideoMenu->isVisible())
        PlaceVideoMenu();
    // Without a dual-light camera its popups have nothing left to set.
    if (!bIsShowPhotoMode)
        ClosePopups();
    // Only kept here; slot_setPhotoModeByCalibration gives them to the distance popup when it
    // opens.
    m_nMinDisparity = nMinDisparity;
    m_nMaxDisparity = nMaxDisparity;
    m_nFusionDistance = nFusionDistance;
}

void QVideoViewWidget::SetFusedModesOffered(bool bOffered)
{
    if (m_pPhotoModeDialog)
        m_pPhotoModeDialog->SetFusedModesOffered(bOffered);
}

// 1 is the answer of a pane without a toolbar.
int QVideoViewWidget::GetTempRange() const { return m_pVideoMenu ? m_pVideoMenu->GetTempRange() : 1; }

void QVideoViewWidget::SetTempRange(int nRange)
{
    if (m_pVideoMenu)
        m_pVideoMenu->SetTempRange(nRange);
}

void QVideoViewWidget::SetTemperatureUnit(int nTempUnitId)
{
    if (m_pVideoMenu)
        m_pVideoMenu->UpdateRangeText(nTempUnitId);
}

// Opens or closes a popup by its flag, which the caller passes by reference so that both popups
// share this code. The popup stands above the anchor with left edges in line: an anchor at y 421
// and a popup 200 high give 421 - 200 - 12 = 209.
void QVideoViewWidget::TogglePopup(QWidget* pPopup, bool& bIsShown)
{
    if (bIsShown) {
        pPopup->close();
        bIsShown = false;
        return;
    }
    bIsShown = true;
    QWidget* pAnchor = m_pVideoMenu ? static_cast<QWidget*>(m_pVideoMenu) : this;
    const QPoint posAnchor = pAnchor->mapToGlobal(QPoint(0, 0));
    pPopup->move(posAnchor.x(), posAnchor.y() - pPopup->height() - kPopupGap);
    pPopup->show();
}

void QVideoViewWidget::ClosePopups()
{
    // They open from the tool bar's buttons and go with it.
    for (QWidget* pPopup : {static_cast<QWidget*>(m_pPhotoModeDialog), static_cast<QWidget*>(m_pFusionDistanceDialog)}) {
        // The shown flags are not reset here; the handlers connected to signal_setHidden do that.
        if (pPopup && pPopup->isVisible())
            pPopup->close();
    }
}

void QVideoViewWidget::slot_setPhotoMode(PublicDefsData::PhotoModeType ePhotoModeType)
{
    // The list is set up only when the popup is about to open, not when this click closes it.
    if (!m_bIsPhotoModeShown)
        m_pPhotoModeDialog->ResetPhotoModeList(ePhotoModeType);
    TogglePopup(m_pPhotoModeDialog, m_bIsPhotoModeShown);
}

void QVideoViewWidget::slot_setPhotoModeByCalibration()
{
    // The range and the current distance are passed just before opening, so the popup starts from
    // the latest camera values.
    if (!m_bIsFusionDistanceShown)
        m_pFusionDistanceDialog->SetDistanceRange(m_nMinDisparity, m_nMaxDisparity, m_nFusionDistance);
    TogglePopup(m_pFusionDistanceDialog, m_bIsFusionDistanceShown);
}

void QVideoViewWidget::slot_setFusionDistance(int nDistance)
{
    // Remembered so that the popup opens with this distance the next time.
    m_nFusionDistance = nDistance;
    emit signal_setFusionDistance(nDistance);
}

void QVideoViewWidget::slot_setPhotoModeType(PublicDefsData::PhotoModeType ePhotoModeType)
{
    emit signal_setPhotoModeType(ePhotoModeType);
}

void QVideoViewWidget::slot_switchRange(int nRange) { emit signal_switchRange(nRange); }

// ---- Video playback -------------------------------------------------------------------------------------------

QString QVideoViewWidget::FormatVideoTime(int nSeconds)
{
    // Each part is padded to two digits: 3725 seconds are 1 hour, 2 minutes and 5 seconds and give
    // 01:02:05.
    const QChar cPad(QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(nSeconds / 3600, 2, 10, cPad)
        .arg((nSeconds % 3600) / 60, 2, 10, cPad)
        .arg(nSeconds % 60, 2, 10, cPad);
}

// The argument names the icon, not the state: true shows the pause icon and so belongs to a video
// that is playing.
void QVideoViewWidget::SetPlayIcon(bool bIsPause) { SetButtonIcon(ui->btnPlay, bIsPause ? kIconPause : kIconPlay); }

// Does not touch m_nPlayState, so each caller sets it to stopped afterwards. Events are handled
// during the wait, and slots may run before it returns.
void QVideoViewWidget::StopPlayerAndWait()
{
    m_pVideoPlayer->StopVideo();
    WaitLocally(kPlayerStopWaitMs);
}

void QVideoViewWidget::ShowFirstVideoFrame()
{
    if (m_imageFirstFrame.isNull())
        return;
    const int nWidth = m_imageFirstFrame.width();
    const int nHeight = m_imageFirstFrame.height();
    // The two zeros also take back the turn and mirror of the view, so the frame appears upright
    // after a load and after the end of playback.
    ui->gvVideoView->SetViewSize(nWidth, nHeight, 0, 0);
    ui->gvVideoView->SetVideoImage(m_imageFirstFrame, nWidth, nHeight);
}

// Shows the first frame and then changes the file. The play button stays disabled meanwhile,
// because the wait for the old video handles events and a click could start playback in the middle
// of the change. False means an empty path or a video the player could not open.
bool QVideoViewWidget::LoadVideo(QString sPath, QString sName, QImage imageFirstFrame)
{
    if (sPath.isEmpty())
        return false;
    ui->btnPlay->setEnabled(false);
    m_imageFirstFrame = imageFirstFrame;
    ShowFirstVideoFrame();
    ClearItem();
    // Kept because slot_sendPlayFinish opens the same file again.
    m_sVideoPath = sPath;
    SetTitle(sName);
    ui->stackedWidgetCameraView->setCurrentIndex(PageVideo);
    StopPlayerAndWait();
    m_nPlayState = PlayStopped;
    SetPlayIcon(false);
    const bool bOpened = m_pVideoPlayer->OpenVideo(sPath);
    ui->btnPlay->setEnabled(true);
    return bOpened;
}

void QVideoViewWidget::StopVideo()
{
    StopPlayerAndWait();
    m_nPlayState = PlayStopped;
    SetPlayIcon(false);
}

void QVideoViewWidget::PauseVideo()
{
    if (m_nPlayState != PlayPlaying)
        return;
    m_pVideoPlayer->PauseVideo();
    SetPlayIcon(false);
    m_nPlayState = PlayPaused;
}

void QVideoViewWidget::SetPlayerVisible(bool bIsVisible)
{
    ui->widgetPlayerArea->setFixedHeight(bIsVisible ? kPlayerAreaHeight : 0);
    ui->widgetPlayerArea->setVisible(bIsVisible);
    ui->widgetFullScreen->setFixedHeight(bIsVisible ? kBottomAreaWithPlayer : kBottomAreaWithoutPlayer);
}

// 0 enables neither button, 1 only next, 2 both and 3 only previous. Another value leaves the
// buttons as they are.
void QVideoViewWidget::SetPlayBtnStatus(int nStatus)
{
    bool bPrevious = false;
    bool bNext = false;
    switch (nStatus) {
    case 0:
        break;
    case 1:
        bNext = true;
        break;
    case 2:
        bPrevious = true;
        bNext = true;
        break;
    case 3:
        bPrevious = true;
        break;
    default:
        return;
    }
    ui->btnPlayPrevious->setEnabled(bPrevious);
    SetButtonIcon(ui->btnPlayPrevious, bPrevious ? kIconLast : kIconLastDisabled);
    ui->btnPlayNext->setEnabled(bNext);
    SetButtonIcon(ui->btnPlayNext, bNext ? kIconNext : kIconNextDisabled);
}

// Passes the chosen speed when the decoder is prepared, so a speed picked while stopped takes
// effect here. On failure the state stays stopped and the icon unchanged.
bool QVideoViewWidget::PrepareAndPlay()
{
    if (!m_pVideoPlayer->PrepareVideo(m_nSpeed))
        return false;
    // Set before the start, because slot_sendVideoFrameData throws away frames that come in any
    // other state.
    m_nPlayState = PlayPlaying;
    m_pVideoPlayer->StartVideo();
    SetPlayIcon(true);
    return true;
}

void QVideoViewWidget::slot_btnPlay_clicked()
{
    // The mutex is shared with the previous and next buttons, whose slots handle events while they
    // wait. tryLock ignores a click arriving then; a plain lock on the same thread would hang the
    // window.
    if (!m_mutexPlayButton.tryLock())
        return;
    ui->btnPlay->setEnabled(false);
    switch (m_nPlayState) {
    case PlayStopped:
        PrepareAndPlay();
        break;
    case PlayPlaying:
        m_pVideoPlayer->PauseVideo();
        SetPlayIcon(false);
        m_nPlayState = PlayPaused;
        break;
    default:
        m_pVideoPlayer->ResumeVideo();
        SetPlayIcon(true);
        m_nPlayState = PlayPlaying;
        break;
    }
    ui->btnPlay->setEnabled(true);
    m_mutexPlayButton.unlock();
}

void QVideoViewWidget::slot_btnPlayPrevious_clicked()
{
    if (!m_mutexPlayButton.tryLock())
        return;
    // Stays disabled until the page sets the buttons for the next file.
    ui->btnPlayPrevious->setEnabled(false);
    StopPlayerAndWait();
    m_nPlayState = PlayStopped;
    SetPlayIcon(false);
    // Sent only after the old video has been stopped and the state reset, so the listener can load
    // another file straight away.
    emit signal_playPrevious();
    m_mutexPlayButton.unlock();
}

void QVideoViewWidget::slot_btnPlayNext_clicked()
{
    if (!m_mutexPlayButton.tryLock())
        return;
    ui->btnPlayNext->setEnabled(false);
    StopPlayerAndWait();
    m_nPlayState = PlayStopped;
    SetPlayIcon(false);
    emit signal_playNext();
    m_mutexPlayButton.unlock();
}

void QVideoViewWidget::on_btnPlaySpeed_clicked()
{
    m_nSpeed = m_nSpeed == 1 ? 2 : 1;
    m_sSpeedText = QString::fromLatin1(m_nSpeed == 1 ? kSpeedNormal : kSpeedDouble);
    ui->btnPlaySpeed->setText(m_sSpeedText);
    // While stopped the speed is only remembered, and PrepareAndPlay hands it over later.
    if (m_nPlayState != PlayStopped)
        m_pVideoPlayer->SetVideoSpeed(m_nSpeed);
}

// Sets labels and slider for a newly opened video. Fractions of a second are dropped: 65500000
// microseconds give 65 seconds, a total of 00:01:05 and a slider range of 0 to 65.
void QVideoViewWidget::slot_setVideoTime(int64_t nTimeStamp)
{
    ui->labelTimeCurrent->setText(QString::fromLatin1(kZeroTime));
    const int nSeconds = static_cast<int>(nTimeStamp / kMicrosecondsPerSecond);
    m_sTotalTime = FormatVideoTime(nSeconds);
    ui->labelTimeTotal->setText(m_sTotalTime);
    ui->sliderVideoPlayer->setRange(0, nSeconds);
    ui->sliderVideoPlayer->setValue(0);
}

void QVideoViewWidget::slot_sendVideoFrameData(QPixmap pixMap, int nCurrentTime)
{
    // Frames already on their way when playback was paused or stopped are dropped here; they would
    // pull the slider away from the user's hand or cover the first frame.
    if (m_nPlayState != PlayPlaying)
        return;
    const int nRotate = ui->gvVideoView->GetRotate();
    const int nMirror = ui->gvVideoView->GetMirror();
    // The view's rotation counts quarter turns, so 3 means 270 degrees.
    if (nRotate != 0)
        pixMap = pixMap.transformed(QTransform().rotate(90.0 * nRotate), Qt::SmoothTransformation);
    // 1 mirrors left to right (-1, 1), 2 top to bottom (1, -1) and 3 both ways (-1, -1); other
    // values leave the frame as it is.
    if (nMirror >= 1 && nMirror <= 3) {
        const qreal sx = nMirror == 2 ? 1.0 : -1.0;
        const qreal sy = nMirror == 1 ? 1.0 : -1.0;
        pixMap = pixMap.transformed(QTransform().scale(sx, sy), Qt::SmoothTransformation);
    }
    ui->sliderVideoPlayer->setValue(nCurrentTime);
    ui->labelTimeCurrent->setText(FormatVideoTime(nCurrentTime));
    ui->gvVideoView->SetVideoPixmap(pixMap);
}

// Opens the file again so that the play button can start it from the beginning, and shows the
// first frame meanwhile. The signal comes last, when the pane is ready for a listener to load
// something else.
void QVideoViewWidget::slot_sendPlayFinish()
{
    m_nPlayState = PlayStopped;
    SetPlayIcon(false);
    m_pVideoPlayer->OpenVideo(m_sVideoPath);
    ShowFirstVideoFrame();
    emit signal_playFinish();
}

void QVideoViewWidget::PauseForSlider()
{
    m_nPlayState = PlayPaused;
    m_pVideoPlayer->PauseVideo();
    // Taken at the press, so that a release without any move seeks to the place where the slider
    // stood.
    m_nSliderValue = ui->sliderVideoPlayer->value();
    SetPlayIcon(false);
}

// A stopped video is started and paused at once, since the player needs a prepared decoder before
// it can seek. If that fails the state stays stopped, and the move and release slots do nothing.
void QVideoViewWidget::slot_sliderPressed()
{
    if (m_nPlayState == PlayPlaying)
        PauseForSlider();
    else if (m_nPlayState == PlayStopped && PrepareAndPlay())
        PauseForSlider();
}

// Only shows the new position and time; the seek waits for the release, so a drag does not make
// the decoder jump at each step.
void QVideoViewWidget::slot_sliderMoved(int nValue)
{
    if (m_nPlayState != PlayPaused)
        return;
    m_nSliderValue = nValue;
    ui->sliderVideoPlayer->setValue(nValue);
    ui->labelTimeCurrent->setText(FormatVideoTime(nValue));
}

// Seeks before resuming, so that playback goes on from the new place. It plays on after the
// release even if the video was paused before the slider was touched.
void QVideoViewWidget::slot_sliderReleased()
{
    if (m_nPlayState != PlayPaused)
        return;
    m_pVideoPlayer->SeekVideo(m_nSliderValue);
    m_nPlayState = PlayPlaying;
    ui->labelTimeCurrent->setText(FormatVideoTime(m_nSliderValue));
    m_pVideoPlayer->ResumeVideo();
    SetPlayIcon(true);
}

// ---- Recording ------------------------------------------------------------------------------------------------

bool QVideoViewWidget::StartRecord()
{
    // The folder is made on demand; mkpath also succeeds when it exists already.
    const QString sFolder = AppSettings::ApplicationDirectory() + QStringLiteral("/Photo");
    QDir().mkpath(sFolder);
    m_recordTime = RecordTimeSteps();
    // Set before anything can fail: StopRecord returns at once without this flag, and the failure
    // would go unreported.
    m_bIsRecording = true;
    // The recorder writes through the descriptor that made the file.
    int nFile = -1;
    m_sRecordPath = RecordingFile::CreateNew(sFolder, LocalTime(), &nFile);
    g_sRecordFilePath = m_sRecordPath;
    g_bIsRecording = 1;
    // Without a file the player is not asked at all. Otherwise the descriptor belongs to the
    // recorder from this call on and must not be closed here.
    const bool bIsReady = !m_sRecordPath.isEmpty() && m_pVideoPlayer->StartRecord(m_sRecordPath, nFile);
    // A timer left from an earlier recording is ended first, so that two timers do not feed
    // pictures at once.
    if (m_nRecordTimerId != 0)
        killTimer(m_nRecordTimerId);
    m_nRecordTimerId = startTimer(kRecordIntervalMs, Qt::PreciseTimer);
    // A recording that cannot be written ends at once, reported as failed, instead of seeming to run.
    if (!bIsReady)
        StopRecord();
    return bIsReady;
}

// Goes through the toolbar when there is one, so that its buttons leave the recording state too;
// its answer arrives in slot_record and ends the recording. Without a toolbar slot_record is
// called directly.
void QVideoViewWidget::StopRecord()
{
    if (!m_bIsRecording)
        return;
    // The toolbar resets itself and answers with signal_record(false).
    if (m_pVideoMenu)
        m_pVideoMenu->StopRecord();
    else
        slot_record(false);
}

// For the end of the program: the recording is ended without the toolbar's help, then the call
// waits until the deadline for files still being finished. False means that at least one was not
// done in time.
bool QVideoViewWidget::EndRecordingsBy(QDeadlineTimer deadline)
{
    if (m_bIsRecording)
        EndRecording();
    return m_pVideoPlayer->EndRecordings(deadline);
}

void QVideoViewWidget::slot_record(bool bIsRecording)
{
    if (bIsRecording)
        StartRecord();
    else
        EndRecording();
}

// Stops the timer and hands the file to the recorder, which finishes it later on its own thread.
// The result therefore comes through slot_recordFinished, except without a file, where the failure
// is reported here.
void QVideoViewWidget::EndRecording()
{
    m_bIsRecording = false;
    g_bIsRecording = 0;
    if (m_nRecordTimerId != 0) {
        killTimer(m_nRecordTimerId);
        m_nRecordTimerId = 0;
    }
    // Without a file there is nothing for the recorder to finish.
    if (m_sRecordPath.isEmpty())
        emit signal_recordFinish(false);
    else
        m_pVideoPlayer->StopRecord();
    // Cleared after the test above, so that this path is not taken for the file of a later
    // recording.
    m_sRecordPath.clear();
}

// Lost pictures are reported only for a saved recording; a failed one is already reported as such
// by the first signal.
void QVideoViewWidget::slot_recordFinished(bool bIsSaved, qint64 nPicturesLost, const QString& sPath)
{
    emit signal_recordFinish(bIsSaved, sPath);
    if (bIsSaved && nPicturesLost > 0)
        emit signal_recordPicturesLost(nPicturesLost);
}

QDateTime QVideoViewWidget::LocalTime() const { return QDateTime::currentDateTime(); }

void QVideoViewWidget::timerEvent(QTimerEvent* event)
{
    // Timers that are not the recording's belong to the base class. The test for 0 covers the time
    // when no recording timer runs.
    if (m_nRecordTimerId == 0 || event->timerId() != m_nRecordTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    // A tick that arrives after the recording has ended only removes its timer.
    if (!m_bIsRecording) {
        killTimer(m_nRecordTimerId);
        m_nRecordTimerId = 0;
        return;
    }
    // An empty picture is skipped and the tick goes on, so the failure test and the time display
    // still run.
    const QImage image = ui->gvCameraView->GetSceneImage();
    if (!image.isNull())
        emit signal_encodeFrame(image);
    // The file can no longer be finished whole: the recording ends here, reported as failed.
    if (m_pVideoPlayer->IsRecordFailed()) {
        StopRecord();
        return;
    }
    if (!m_pVideoMenu)
        return;
    // The recording's own time, whatever the ticks: a loaded window runs them late.
    const RecordTimeSteps::Step step = m_recordTime.At(m_pVideoPlayer->RecordingMs());
    if (step.bShowTime)
        m_pVideoMenu->ShowRecordTime();
    // A negative number means that the shown time needs no change at this tick.
    if (step.nSeconds >= 0)
        m_pVideoMenu->SetRecordTime(step.nSeconds);
    // From two seconds on the recording may be stopped by the button.
    if (step.bAllowStop)
        m_pVideoMenu->SetRecordEnabled(true);
}
