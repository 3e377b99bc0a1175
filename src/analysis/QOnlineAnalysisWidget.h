// The live analysis page: the device list, the live view pane with its isotherm ruler, palette chooser and
// temperature list, and a compare pane that shows a photo from the media library beside the live picture.
// The page's CameraOwner owns the connected camera: the page asks it to open, close, reset or command the camera
// and shows what it says.
#pragma once

#include "CameraChoice.h"
#include "CameraOwner.h"
#include "CameraWaits.h"
#include "CommandGuard.h"
#include "LiveCamera.h"
#include "LivePhoto.h"
#include "LivePhotoWriter.h"
#include "PendingNotices.h"
#include "PublicDefsData.h"
#include "TwoStateIcon.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

class CameraClock;
class CorrectTemp;
class QCameraVX320CDuo;
class DeviceBase;
class QColorizeDialog;
class QFullScreenShow;
class QTempValueWidget;
class QTimer;
class QVideoViewWidget;
class ToastTip;

namespace Ui {
class QOnlineAnalysisWidget;
}

class QOnlineAnalysisWidget : public QWidget
{
    Q_OBJECT

public:
    // Widths of the side columns and the ruler.
    static constexpr int kLeftColumnWidth = 300;
    static constexpr int kRightColumnWidth = 360;
    static constexpr int kRulerWidth = 72;
    static constexpr int kLoadingIntervalMs = 1000;
    // The one deadline of the quit, for everything it waits for.
    static constexpr int kQuitWaitMs = 2000;

    explicit QOnlineAnalysisWidget(QWidget* parent = nullptr);
    ~QOnlineAnalysisWidget() override;

    void SetPageActive(bool bIsActive);
    bool IsPageActive() const { return m_bIsPageActive; }
    void SetRulerMarkerVisible(bool bIsVisible);
    void SetVideoMenuVisible(bool bIsVisible);

    // Puts the saved emissivity choice in force; returns the emissivity then in force.
    float SetEmissivityById();

    DeviceBase* GetCamera() const { return m_pCameraOwner->Camera(); }
    // Whether a camera the page holds (in use, opening or closing) uses the drivers of a camera of eStoredType.
    [[nodiscard]] bool HoldsDriversOf(int eStoredType) const { return m_pCameraOwner->HoldsDriversOf(eStoredType); }
    // Whether the camera plugged in as sDevicePath is the page's camera in use.
    [[nodiscard]] bool UsesCamera(const QString& sDevicePath) const { return m_pCameraOwner->Uses(sDevicePath); }
    // The cameras announced as the two device paths are each other's: each is named by the other path from now on.
    void ExchangeCameraPaths(const QString& sDevicePath, const QString& sOtherPath)
    {
        m_pCameraOwner->ExchangePaths(sDevicePath, sOtherPath);
    }
    // Where the page learns the serial number of the camera plugged in as a device path (detection, which read it).
    void SetSerialNumbers(std::function<QString(const QString& sDevicePath)> fnSerialNumberOf)
    {
        m_pCameraOwner->SetSerialNumbers(std::move(fnSerialNumberOf));
    }
    // Where the page learns whether the camera plugged in as a device path that waits was found before, or was just
    // plugged in (detection): only the latter is called new.
    void SetFoundBefore(std::function<bool(const QString& sDevicePath)> fnFoundBefore)
    {
        m_fnFoundBefore = std::move(fnFoundBefore);
    }
    // The program quits: the recording is ended and the cameras are closed, and the quit waits at most kQuitWaitMs
    // in all for the recorder to finish its file and the cameras' frame loops to end; what a disk or a driver
    // holds longer is left to the process's end (the process then ends without destroying the page).
    void Quit();
    QVideoViewWidget* GetVideoView() const { return m_pVideoView; }
    QVideoViewWidget* GetContrastView() const { return m_pContrastView; }
    QTempValueWidget* GetTempValueWidget() const { return m_pTempValueWidget; }
    QTempValueWidget* GetContrastTempValueWidget() const { return m_pContrastTempValueWidget; }
    CorrectTemp* GetCorrectTemp() const { return m_pCorrectTemp; }
    // The result notice and the "do not operate so often" notice over the main pane.
    ToastTip* GetToastTip() const { return m_pToastTip; }
    ToastTip* GetFrequentToastTip() const { return m_pFrequentToastTip; }
    // The notice that shows what the page tells once (a camera that failed, missing tables, an unusable
    // calibration) while the user sees the page.
    ToastTip* GetOnceNoticeTip() const { return m_pOnceNotice; }
    bool IsCameraInsert() const { return m_bIsCameraInsert; }
    // The camera the page shows (in use, or opening in its place): whether there is one, its name and its type as
    // announced. A camera opening beside it is not the page's until it takes over.
    void GetCameraShown(bool& bIsInsert, QString& sCameraName, PublicDefsData::DeviceType& eDeviceType) const;
    bool IsContrastOpen() const { return m_bIsContrastOpen; }
    bool IsContrastLoaded() const { return m_bIsContrastLoaded; }

signals:
    void signal_moveApp(QPoint point);
    void signal_deleteTVItem();
    void signal_setMoveByOnline();
    void signal_closeVideoView();
    void signal_setSelectPhoto();
    void signal_setOnlineTitleStatus(bool bIsEnabeld);
    // A camera's close has returned: the drivers it held are free.
    void signal_cameraDriversFreed();
    void signal_refreshDocument(QString sFilePath);
    void signal_setShowMeasureParam(bool bIsShowMeasureParam);
    void signal_setRefreshRuler();
    void signal_setCloseSettingDialog();
    // The camera the page shows came (true) or went (false, with its own name and type): what the settings menu
    // knows of the camera, which no announcement of another camera changes.
    void signal_cameraShown(bool bIsInsert, QString sCameraName, PublicDefsData::DeviceType eDeviceType);
    void signal_openCamera(QString sCameraName);
    void signal_setTVData(QString sData);
    // The camera announced as sCameraName and eDeviceType could not be opened, for the reason sWhy.
    // bMayOpenAgain false: the camera refused its login and is not to be tried again until it is plugged in again.
    void signal_cameraNotOpened(QString sCameraName, PublicDefsData::DeviceType eDeviceType, QString sWhy,
                                bool bMayOpenAgain);
    // The camera plugged in as sDevicePath was lost (its stream failed for good) while it may still be plugged in.
    void signal_cameraLost(QString sDevicePath);

public slots:
    // A camera plugged in or pulled out; the device path names which (without one, a removal is of every camera the
    // page holds).
    void slot_setCameraStatus(bool bIsInsert, QString sCameraName, PublicDefsData::DeviceType eDeviceType,
                              QString sDevicePath = QString());
    // Detection passed over the camera of eDeviceType, which could not be opened (sWhy), for another one.
    void slot_cameraPassedOver(PublicDefsData::DeviceType eDeviceType, QString sWhy);
    // A camera plugged in as sDevicePath waits before it can be taken, for the reason eWhy (sDetail: the driver file
    // it names); eDeviceType is its model when known, else -1. The device list shows it, and why, until its wait is
    // over; the user is told when the wait begins.
    void slot_cameraWaiting(QString sDevicePath, CameraWait eWhy, int eDeviceType, QString sDetail = QString());
    void slot_cameraWaitOver(QString sDevicePath);
    void slot_showVideoTimer();
    void slot_setSelectPhotoByOnlineAnalysis(QStringList listFilePath, QStringList listFileName);
    void slot_resetTemperatureUnit(int nTemperatureUnitId);
    void slot_setDistance(float fDistance);
    void slot_setAtmosphericTemp(float fAtmosphericTemp);
    void slot_setEmissivity(float fEmissivity);
    void slot_setEmissivityId(int nEmissivityId);
    void slot_setEmissivityByCustom(float fEmissivityByCustom);
    void slot_setTempRange(int nGain);
    void slot_setColorizeType(PublicDefsData::ColorizeType eTypeId);
    void slot_resetColorize(QString sColorizeType);
    void slot_setColorizeTypeByDevice(PublicDefsData::ColorizeType eTypeId);
    // A palette the user chose never reached the camera: the picker goes back to the
    // palette in force on the camera, and the user is told.
    void slot_colorizeTypeNotSent(PublicDefsData::ColorizeType eTypeInForce);
    void slot_setTempValueFromRuler(float fMaxTemp, float fMinTemp, bool bIsSetting);
    void slot_upgradeByFirmware(PublicDefsData::DeviceType eDeviceType);
    // The upgrade run that asked for the camera's firmware-update mode has ended: a request not yet sent is not.
    void slot_endUpgrade();
    void slot_moveApp(QPoint point, bool bIsMove);
    void slot_moveApp(QPoint point);
    void slot_setWindowStatus(bool bIsMin);
    void slot_btnOnlineMove();
    void slot_btnOnlineTrack();
    void slot_btnOnlinePoint();
    void slot_btnOnlineLine();
    void slot_btnOnlineRectangle();
    void slot_btnOnlineCircle();
    void slot_btnOnlinePolygon();
    void slot_btnOnlineEnlarge();
    void slot_btnOnlineZoomout();
    void slot_btnOnlineContrast(bool bIsOpen);
    void slot_scaleLeft(int nIndex);
    void slot_scaleRight(int nIndex);
    void slot_fullScreenByVideo(int nPageIndex, QString sName);
    void slot_closeVideoView();
    void slot_setMoveByOnline();
    void slot_setSelectPhoto();
    void slot_setOtherStopDrawPolygon();
    void slot_setOtherStopDrawPolygonByContrast();
    void slot_setDeleteBtnEnabled();

private slots:
    void on_btnDeleteTVItem_clicked();
    void slot_showCameraStream(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    void slot_takePhoto();
    // The photo's moment the pane's view took once its labels were measured on its own plane.
    void slot_photoTaken(const LivePhoto& photo);
    // The photo asked for under sPath written as sWritten (empty: not written).
    void slot_photoWritten(const QString& sPath, const QString& sWritten);
    void slot_recordFinish(bool bIsSuccess, const QString& sPath);
    // The finished recording could not be rewritten as a standard MP4 (a full disk): it stays as recorded.
    void slot_recordKeptWithoutLength();
    // The saved recording lost nPictures pictures to a disk that did not take them in time.
    void slot_recordPicturesLost(qint64 nPictures);
    void slot_openShutter();
    void slot_switchRange(int nRange);
    void slot_takePhotoByFrequently();
    void slot_setPhotoModeType(PublicDefsData::PhotoModeType ePhotoModeType);
    void slot_setFusionDistance(int nDistance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateVideoView();
    void CreateContrastView();
    void CreateTempValueWidgets();
    void ConnectTempValueWidget(QTempValueWidget* pList, QVideoViewWidget* pPane);
    void ConnectPageSignals();
    void InitColorize();
    QString ColorizeName(int eColorizeType) const;

    // Calls fnTool on the main pane and, while the compare view is open, on the compare pane.
    template <typename Fn>
    void ForEachOpenPane(Fn fnTool);
    void TakeContrastViewOut();
    void SetColumnWidth(QWidget* pColumn, int nWidth);
    void UpdateTempValueTitles();
    QString AreaTitle() const;
    QString ContrastAreaTitle() const;
    void ShowNoCameraPages();
    // The no-camera page's texts for m_eNoCameraReason, and why it cannot be opened.
    void ShowNoCameraTexts();
    [[nodiscard]] QString OpenFailureText() const;
    [[nodiscard]] QString OpenFailureText(LiveCamera::OpenFailure eFailure, const QString& sDetail) const;
    // The device list's row of the camera of m_eDeviceType, titled m_sCameraTitle.
    void AddDeviceRow();
    // A notice told once: shown for its full time when the user sees the page, else as soon as the user does.
    void TellOnce(const QString& sText, int nKind);
    // Shows the next notice told once, when it is due.
    void ShowDueNotice();
    [[nodiscard]] bool IsSeenByUser() const;
    // The camera tool bar shows over the live picture: the page is seen with a stream, not covered.
    [[nodiscard]] bool IsToolBarDue() const;
    [[nodiscard]] bool IsFullScreenOpen() const;
    void PlaceNoticeOverPane(ToastTip* pNotice) const;
    // A text-only notice over the main pane that hides when it loses activation.
    void ShowNotice(ToastTip* pNotice, const QString& sText);
    // Hands the photo to the writer; the text of the notice that tells why it was not, empty when it was.
    QString StartWritingPhoto(const LivePhoto& photo);
    void ShowColorizeDialog();

    // What the camera owner says, shown.
    void ConnectCameraOwner();
    // The same for every change that takes the camera away: nothing of the camera that goes stays open over the page
    // (full-screen view, popups, settings menu), its recording is stopped and kept, and the user is told, where the
    // user looks.
    void TakeLeave(CameraOwner::Leave eWhy);
    // The camera in use is made afresh (reset or reopened): everything stays as it is, and the user is told.
    void ShowRestarting(CameraOwner::Leave eWhy);
    [[nodiscard]] QString ComebackNotice(CameraOwner::Leave eWhy) const;
    void ShowInserting(const QString& sCameraName, int eDeviceType);
    void ShowOpening(int eStoredType);
    // The camera before waits to be closed: the loading page says so until the next one opens.
    void ShowClosingPrevious();
    // The device list's rows of the cameras that wait, after the row of the camera shown, if any.
    void ShowWaits();
    [[nodiscard]] QString WaitText(const CameraWaits::Wait& wait) const;
    // The camera plugged in beside the one in use was passed over (nResult why): detection hears of it, and the
    // camera in use goes on.
    void ShowNotTaken(const QString& sCameraName, int eDeviceType, int nResult);
    [[nodiscard]] QString LoadingText(int nStep) const;
    void ShowInserted(int nOpened);
    void ShowRemoved();
    void ShowLost(const QString& sDevicePath);
    void FailOpen();
    // The notice that the camera failed and asks to connect it again.
    void ShowCameraFailure();
    // The range command's answer: the notice, and the range in force when it was switched.
    void ShowRangeSwitched(int nRange, bool bSwitched);
    // The range the camera has, or opens with: the tool bar's button, the photos' gain and the correction's table.
    void ApplyRange(int nRange);
    // Where the camera stands for a range or palette the user chooses.
    [[nodiscard]] CameraChoice::Camera ChoiceCamera() const;
    // A range or palette chosen during a change of camera, or sent and not answered when the camera goes: the
    // controls show again what the camera has.
    void ShowRangeInForce();
    void ShowPaletteInForce();
    // The notice and the no-camera texts of an open that no retry can mend (nOpened its code).
    void TellOpenFailure(int nOpened);
    void TellLoginRefusal();
    // Back to the no-camera pages: loading stopped, stream flags cleared, pane menu and fusion off.
    void LeaveLiveView();
    void PrepareCorrectTemp();
    // Tells, once per file, that the temperatures of the camera opened are not corrected, and why.
    void TellUncorrected();
    LiveCamera::OpenParams CurrentOpenParams(const QString& sCameraName) const;
    // The active window is the page's own window or one that it owns (a box, the full-screen view, a menu).
    [[nodiscard]] bool HasOwnWindowActive() const;
    // The page's notices go with the page; one told once that was cut short shows again when the page comes back.
    void HideNotices();

    // Whether a shutter or range command may go to the camera now; a repetition too soon is told so.
    bool PassCommandGuard(CommandGuard& guard);
    // False, with a debug line, for a measurement value out of the program's range.
    bool AcceptMeasureParam(bool bValid, const char* pszName, double fValue) const;
    // Runs fnCall on the camera in use when it is a VX320C Duo, once no change of camera or other call runs.
    template <typename Fn>
    void RunOnDuoCamera(Fn fnCall);
    // A band limit in the display unit turned back into the camera's uncorrected temperature.
    float ToCameraTemp(float fTemp) const;

    Ui::QOnlineAnalysisWidget* ui;

    QVideoViewWidget* m_pVideoView = nullptr;
    QVideoViewWidget* m_pContrastView = nullptr;
    QTempValueWidget* m_pTempValueWidget = nullptr;
    // The delete button's two looks, made once.
    TwoStateIcon m_deleteIcon;
    QTempValueWidget* m_pContrastTempValueWidget = nullptr;
    ToastTip* m_pToastTip = nullptr;
    ToastTip* m_pFrequentToastTip = nullptr;
    // The notices told once, and the notice that shows them.
    PendingNotices m_notices;
    // The cameras plugged in that wait, and whether one was found before.
    CameraWaits m_waits;
    std::function<bool(const QString& sDevicePath)> m_fnFoundBefore;
    ToastTip* m_pOnceNotice = nullptr;
    // The notice told once that shows says that the camera comes back (a reset or a reopening).
    bool m_bIsComebackShown = false;
    QPointer<QFullScreenShow> m_pFullScreen;
    // Stands for the upgrade run that asked for the firmware-update mode, while it runs.
    QPointer<QObject> m_pUpgradeAsker;
    CorrectTemp* m_pCorrectTemp = nullptr;
    QColorizeDialog* m_pColorizeDialog = nullptr;
    bool m_bIsColorizeShown = false;

    bool m_bIsContrastOpen = false;
    bool m_bIsContrastLoaded = false;
    QString m_sContrastName;
    bool m_bIsLeftHidden = false;
    bool m_bIsRightHidden = false;
    bool m_bIsPageActive = false;
    bool m_bIsWindowMin = false;

    // Connection state.
    CameraOwner* m_pCameraOwner = nullptr;
    // A leave-taking runs: what it tells waits its turn with the other notices told once.
    bool m_bIsTakingLeave = false;
    // A recording was stopped because the camera went: its result, which comes once the file is finished, is told
    // in turn with what the page tells of that.
    bool m_bIsRecordEndedByLeave = false;
    // The page took leave of a camera since the last insertion.
    bool m_bIsLeaveTaken = false;
    PublicDefsData::DeviceType m_eDeviceType = PublicDefsData::VX340SE;
    // The type detection announced the camera with (before the page maps it to a stored type).
    PublicDefsData::DeviceType m_eAnnouncedType = PublicDefsData::VX340SE;
    // The notice of a camera passed over for another, told once the plug-in of that other one has run.
    QString m_sPassedOverNotice;
    QString m_sCameraName;
    QString m_sCameraTitle;
    bool m_bIsCameraInsert = false;
    bool m_bIsFirstFrame = false;
    bool m_bIsStreamShown = false;
    // Why the no-camera pages show: no camera, or the last one found could not be opened, and what it lacked
    // (the driver file, the folder path limit).
    LiveCamera::OpenFailure m_eNoCameraReason = LiveCamera::OpenFailure::NoCamera;
    QString m_sNoCameraDetail;
    QTimer* m_pLoadingTimer = nullptr;

    // The isotherm band and the photo's turn as the photo writer reads them; cleared on every insertion.
    bool m_bIsUseRuler = false;
    float m_fRulerMaxTemp = 0.0f;
    float m_fRulerMinTemp = 0.0f;
    int m_nPhotoRotate = 0;
    int m_nPhotoMirror = 0;

    // Photos and camera commands. The last photo's name, taken when it is handed to the writer.
    QString m_sLastPhotoPath;
    LivePhotoWriter* m_pPhotoWriter = nullptr;
    CameraClock& m_clockCommand;
    CommandGuard m_guardShutter;
    // The range (guarded as the shutter is) and the palette the user chose, and what the camera has.
    CameraChoice m_rangeChoice;
    CameraChoice m_paletteChoice;
};
