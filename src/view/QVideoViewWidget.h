// The analysis view pane: a framed panel with a title bar, a picture area of three pages (the placeholder that
// invites a comparison photo, the camera view for live frames and photos, the video view) and a player bar.
// It shows live frames, hands their planes to the shape and whole-plane temperature workers, reads the
// temperature under the cursor, runs the drawing tools and, on the live page, owns the camera toolbar.
#pragma once

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QPoint>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "LiveFramePacer.h"
#include "PhotoParamCheck.h"
#include "PhotoReadingNotice.h"
#include "PublicDefsData.h"
#include "RecordTimeSteps.h"
#include "TempValueThread.h"
#include "ThermalPhotoFile.h"

class CorrectTemp;
struct PhotoParamInfo;
struct PhotoSaveInfo;
class QCameraGraphicsView;
class QFusionDistanceDialog;
class ReadingsMark;
class QPhotoModeDialog;
class QStackedWidget;
class QVideoMenuDialog;
class QVideoPlayer;
class TempValueRequest;

namespace Ui {
class QVideoViewWidget;
}

class QVideoViewWidget : public QWidget {
    Q_OBJECT
public:
    // Drawing modes; DrawNone is the move tool.
    enum DrawMode { DrawNone = 0, DrawPoint, DrawLine, DrawRect, DrawEllipse, DrawPolygon, DrawTrackTemp };
    static constexpr int kPolygonMaxVertices = 10;

    // nIndex 0 main pane, 1 comparison pane; the offline panes have no camera toolbar.
    QVideoViewWidget(int nIndex, bool bIsOffline, bool bIsPlayer);
    ~QVideoViewWidget() override;

    // Live frames, picture first: the picture is shown at once; the plane is owned from the call on and freed before
    // return, and a photo takes it with the picture it came after.
    void SetCameraImage(QImage imageDest, QImage imageSrc);
    void SetCameraTempData(uint8_t* pTempData, int eDeviceType, CorrectTemp* pCorrectTemp);
    // Asks the whole-plane worker for maximum and minimum; dropped while a request is pending.
    void RequestTempValue(uint8_t* pTempData, int eDeviceType, CorrectTemp* pCorrectTemp);
    void SetCorrectTemp(CorrectTemp* pCorrectTemp);

    // Drawing tools.
    void SetDrawPoint();
    void SetDrawLine();
    void SetDrawRect();
    void SetDrawEllipse();
    void SetDrawPolygon();
    void SetTrackTemp();
    void SetMoveItem();
    void StopDrawItem(bool bIsCancel);
    void ClearItem();

    // Title bar and buttons.
    void SetTitle(QString sTitle);
    void SetCameraName(QString sName);
    void SetScaleBtnIcon(int nIndex, bool bIsScaled);
    void SetCloseBtnVisible(bool bIsVisible);
    void SetScaleLeftBtnVisible(bool bIsVisible);
    void SetScaleRightBtnVisible(bool bIsVisible);
    void SetFullScreenBtnVisible(bool bIsVisible);

    // Camera toolbar (live pane only; without toolbar these do nothing and the range reads 1).
    void ShowVideoMenu(bool bIsShow);
    // Closes the popups that hang from the toolbar's buttons.
    void ClosePopups();
    void SetFusionParams(bool bIsShowPhotoMode, int nPhotoModeType, int nMinDisparity, int nMaxDisparity,
                         int nFusionDistance);
    // Whether the photo mode popup offers the fused modes and the fusion distance (not for a camera whose
    // calibration cannot be used).
    void SetFusedModesOffered(bool bOffered);
    int GetTempRange() const;
    void SetTempRange(int nRange);
    void SetTemperatureUnit(int nTempUnitId);

    // Video playback and recording.
    // False when the video cannot be opened (not there, no video, no plain file): the pane then has nothing to play.
    bool LoadVideo(QString sPath, QString sName, QImage imageFirstFrame);
    void StopVideo();
    void PauseVideo();
    void SetPlayerVisible(bool bIsVisible);
    void SetPlayBtnStatus(int nStatus);
    // Records the camera view into "Photo", under the local time to the second (the next free name when that is
    // taken: no recording replaces a file); false when the file cannot be set up, and the recording is then
    // ended at once with signal_recordFinish(false).
    bool StartRecord();
    // Ends a running recording through the camera toolbar (or directly without one) and returns at once:
    // signal_recordFinish once the recorder has finished the file, however long its disk takes.
    void StopRecord();
    // The program quits: a running recording is ended, and the pane waits until deadline at most for its
    // recorders to finish their files; one its disk holds longer is left to the next start. True when all did.
    bool EndRecordingsBy(QDeadlineTimer deadline);
    // "hh:mm:ss" of a whole number of seconds.
    static QString FormatVideoTime(int nSeconds);

    // Saved photos. A photo that cannot be read leaves the pane as it was.
    void LoadPhoto(QString sPath, QString sName, PhotoParamInfo& info);
    // The comparison pane's form: the first entries; the shapes already shown stay.
    void LoadContrastPhoto(QStringList listPath, QStringList listName, PhotoParamInfo& info);
    // Turns the photo (removing its shapes) or, with bIsPhoto false, the video view.
    void RotatePhoto(const PhotoSaveInfo& saveInfo, int nAngle, bool bIsPhoto);
    void ResetPhotoImage();
    // Greys the photo outside the band (current unit; both limits exclusive).
    void SetPhotoIsotherm(float fMaxTemp, float fMinTemp);
    // Reads a photo for display and, on success only, takes over its model, frame rotation and correction.
    bool ParsePhotoFile(QString sPath, QImage& image, uint8_t* pTempData, QString& sItemJson, PhotoParamInfo& info);
    // Write the photo read last again, from the view as it now stands and from the source picture and plane read
    // with it (its file is not read again: it may have gone); true only once the whole file is in place, what became
    // of it in *peResult when given. SavePhoto writes it back to its file, and what it wrote is then what the next
    // save starts from.
    bool SavePhoto(const PhotoSaveInfo& saveInfo, QString sPath, ThermalPhotoFile::SaveResult* peResult = nullptr);
    bool SavePhotoAs(const PhotoSaveInfo& saveInfo, QString sTargetPath,
                     ThermalPhotoFile::SaveResult* peResult = nullptr);
    static float ConvertTempUnit(int nFromUnit, int nToUnit, float fValue);
    // The photo's plane; null while no photo with a plane was read.
    uint8_t* GetTempData();
    int GetFrameRotate() const { return m_nPhotoFrameRotate; }
    // What reading the photo last read found that the user must know: readings that cannot be measurements (marked
    // over the photo for as long as it is shown), the parameters that were replaced or could not be read.
    const PhotoReadingNotice::Findings& GetPhotoFindings() const { return m_photoFindings; }
    QString GetPhotoDeviceType() const { return m_sPhotoDeviceType; }

    // A displayed plane pixel (plane pixels of the picture as shown) to the raw plane's column and row, with the
    // camera view's rotation, mirror and device type.
    QPoint MapToFramePoint(QPoint point, int nFrameRotate) const;
    // The temperature of one plane pixel in the current unit; uncorrected when no correction object is given.
    static float GetPointTempValue(uint8_t* pTempData, QPoint point, int eDeviceType, CorrectTemp* pCorrectTemp);

    QCameraGraphicsView* GetCameraGraphicsView() const;
    QCameraGraphicsView* GetVideoGraphicsView() const;
    QStackedWidget* GetStackedWidget() const;
    // The pane's player and recorder.
    QVideoPlayer* GetVideoPlayer() const { return m_pVideoPlayer; }

signals:
    void signal_scaleLeft(int nIndex);
    void signal_scaleRight(int nIndex);
    void signal_closeVideoView();
    void signal_fullScreen(int nPageIndex, QString sName);
    void signal_setSelectPhoto();
    void signal_setMove();
    void signal_addItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void signal_removeItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void signal_removeMoreItem(QMap<QString, QMap<int, PublicDefsData::WKItemShapeType>> mapIndexToTempValueItem);
    void signal_setItemIsSelected(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType, bool bIsSelected);
    void signal_setTempValue(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType, QString sMaxTempValue,
                             QString sMinTempValue, QString sAverageTempValue);
    void signal_removeItemFromScene(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    // A request handed to the whole-plane worker (the correction as it was when the request was made).
    void signal_getTempValue(uint8_t* pTempData, PublicDefsData::DeviceType eDeviceType,
                             OptionalCorrectTemp correctTemp);
    void signal_setIsothermalRuler(float fMaxValue, float fMinValue, int nTempUnitType);
    void signal_setRulerByPhotoData(float fMaxValue, float fMinValue);
    void signal_setRulerLockStutasByPhotoData(bool bIsLock);
    void signal_playPrevious();
    void signal_playNext();
    void signal_playFinish();
    void signal_encodeFrame(QImage image);
    // A recording has ended: saved into sPath, or failed (sPath then names the file cut short that it left, if any).
    void signal_recordFinish(bool bIsSuccess, QString sPath = QString());
    // After a successful signal_recordFinish: nPictures pictures were dropped while the disk held the recorder
    // up (the recording keeps their time, showing the picture before them meanwhile).
    void signal_recordPicturesLost(qint64 nPictures);
    // After a successful signal_recordFinish: the recording could not be rewritten as a standard MP4 and was kept
    // as written (it plays, without its length in the header).
    void signal_recordKeptWithoutLength();
    void signal_takePhoto();
    void signal_takePhotoByFrequently();
    void signal_openShutter();
    void signal_switchRange(int nRange);
    void signal_setOtherStopDrawPolygon();
    void signal_setPhotoModeType(PublicDefsData::PhotoModeType ePhotoModeType);
    void signal_setFusionDistance(int nDistance);

public slots:
    void slot_setTempValueByPhoto();
    void slot_addItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void slot_removeItemFromScene(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void slot_removeItem(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType);
    void slot_removeMoreItem(QMap<QString, QMap<int, PublicDefsData::WKItemShapeType>> mapIndexToTempValueItem);
    void slot_setItemIsSelected(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType, bool bIsSelected);
    void slot_setTempValue(int nIndex, PublicDefsData::WKItemShapeType eWKItemShapeType, QString sMaxTempValue,
                           QString sMinTempValue, QString sAverageTempValue);
    void slot_moveApp(QPoint point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The clock that paces the live frames' temperature calculations, in milliseconds.
    virtual qint64 LiveClockMs() const;
    // The local time that names a recording.
    virtual QDateTime LocalTime() const;

    // Tried by every live frame; a frame that finds it held is dropped whole.
    QMutex m_mutexLive;

private slots:
    void on_btnCloseVideoView_clicked();
    void on_btnFullScreen_clicked();
    void on_btnScaleLeft_clicked();
    void on_btnScaleRight_clicked();
    void on_btnPlaySpeed_clicked();
    void slot_mouseOutByView(PublicDefsData::MouseOutViewType eMouseOutViewType);
    void slot_mouseMovePoint(QPoint point);
    void slot_mousePressed(QPoint point);
    void slot_mouseReleased_Left(QPoint point);
    void slot_mouseReleased_Right(QPoint point);
    void slot_btnPlayPrevious_clicked();
    void slot_btnPlayNext_clicked();
    void slot_btnPlay_clicked();
    void slot_sliderMoved(int nValue);
    void slot_sliderPressed();
    void slot_sliderReleased();
    void slot_setVideoTime(int64_t nTimeStamp);
    void slot_sendVideoFrameData(QPixmap pixMap, int nCurrentTime);
    void slot_sendPlayFinish();
    void slot_record(bool bIsRecording);
    void slot_switchRange(int nRange);
    void slot_setPhotoMode(PublicDefsData::PhotoModeType ePhotoModeType);
    void slot_setPhotoModeType(PublicDefsData::PhotoModeType ePhotoModeType);
    void slot_setPhotoModeByCalibration();
    void slot_setFusionDistance(int nDistance);

private:
    void ConnectCameraView();
    void ConnectPlayer();
    void CreateVideoMenu();
    void CreatePopups();

    void SetDrawTool(DrawMode eMode);
    void ReadCursorTemp(const uint8_t* pTempData, int eDeviceType, bool bIsRefresh);
    void ReadPhotoCursorTemp();
    bool ReadPhotoForShowing(const QString& sPath, QString& sItemJson, PhotoParamInfo& info);
    void ShowPhotoInView(const PhotoParamInfo& info, const QString& sItemJson, const QString& sName, bool bIsContrast);
    // The photo read last, written at sPath from the view as it stands; the file as written in *pWritten, what
    // became of it in *peResult.
    bool WritePhoto(const PhotoSaveInfo& saveInfo, const QString& sPath, ThermalPhotoFile::PhotoContent* pWritten,
                    ThermalPhotoFile::SaveResult* peResult);
    QImage GreyedPhoto(const QImage& picture, float fMaxTemp, float fMinTemp) const;
    void RotateVideo(const PhotoSaveInfo& saveInfo, int nAngle);
    void FinishPolygon(bool bIsDropped);
    void EndPolygonDrawing();
    void BackToMove();
    void ResetShapeCounters();
    int& ShapeCounter(PublicDefsData::WKItemShapeType eWKItemShapeType);

    void SetPlayIcon(bool bIsPause);
    void ShowFirstVideoFrame();
    bool PrepareAndPlay();
    void PauseForSlider();
    void StopPlayerAndWait();
    // Ends a running recording: timer, flags, and the player's file, which its recorder finishes on its own (a
    // file without any picture is removed); signal_recordFinish follows.
    void EndRecording();
    void slot_recordFinished(bool bIsSaved, qint64 nPicturesLost, const QString& sPath);
    void TogglePopup(QWidget* pPopup, bool& bIsShown);
    // Centres the camera toolbar at the pane's foot, as wide as its buttons make it.
    void PlaceVideoMenu();

    Ui::QVideoViewWidget* ui;

    int m_nIndex;
    bool m_bIsOffline;
    bool m_bIsPlayer;
    QString m_sTitle;
    QString m_sElidedTitle;
    QFont m_fontTitle;
    QMutex m_mutexTitle;

    DrawMode m_eDrawMode = DrawNone;
    bool m_bIsDrawing = false;
    QPoint m_posPress;
    QPoint m_posPolygonFirst;
    QPoint m_posPolygonLast;
    QPolygonF m_polygon;
    int m_nPolygonCount = 0;
    std::array<int, 5> m_nShapeCounter{{1, 1, 1, 1, 1}};

    QPoint m_posCursor;
    float m_fCursorScale = 1.5f;
    int m_nMouseOut = 0;
    float m_fCursorTemp = 0.0f;

    QElapsedTimer m_timerLive;
    LiveFramePacer m_pacer;
    // The last live picture was shown, and the next plane is its own.
    bool m_bIsLivePictureShown = false;
    std::unique_ptr<TempValueRequest> m_pTempValueRequest;
    CorrectTemp* m_pCorrectTemp = nullptr;
    std::vector<uint8_t> m_photoTempData;
    std::vector<uint8_t> m_cursorTempData;
    bool m_bHasPhotoTempData = false;
    CorrectTemp* m_pPhotoCorrectTemp = nullptr;
    int m_nPhotoFrameRotate = 0;
    PhotoReadingNotice::Findings m_photoFindings;
    // Over the photo while its readings cannot be measurements.
    ReadingsMark* m_pReadingsMark = nullptr;
    QString m_sPhotoDeviceType = QStringLiteral("VX340 SE");
    QImage m_imagePhoto; // the photo's source picture as read, unturned
    // The photo as read, or as its last save wrote it: what saving it again takes besides the view.
    ThermalPhotoFile::PhotoContent m_photoSource;

    QVideoPlayer* m_pVideoPlayer = nullptr;
    QString m_sVideoPath;
    QImage m_imageFirstFrame;
    int m_nPlayState = 0;
    int m_nSliderValue = 0;
    int m_nSpeed = 1;
    QString m_sSpeedText;
    QString m_sTotalTime;
    QMutex m_mutexPlayButton;
    bool m_bIsRecording = false;
    int m_nRecordTimerId = 0;
    // What the toolbar shows of the running recording's time.
    RecordTimeSteps m_recordTime;
    QString m_sRecordPath;

    QVideoMenuDialog* m_pVideoMenu = nullptr;
    QPhotoModeDialog* m_pPhotoModeDialog = nullptr;
    QFusionDistanceDialog* m_pFusionDistanceDialog = nullptr;
    bool m_bIsPhotoModeShown = false;
    bool m_bIsFusionDistanceShown = false;
    int m_nMinDisparity = 0;
    int m_nMaxDisparity = 0;
    int m_nFusionDistance = 0;
};
