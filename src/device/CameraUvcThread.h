// The frame-producing worker of the UVC cameras (VX310, VX310Plus, VR310): it drives libsenuvc from the
// model's folder, runs the stream on its own thread and turns each raw frame into the two pictures and the
// temperature plane of the frame contract. A model's worker gives its names and, where it differs, its
// palette handling.
#pragma once

#include "ColorizeTable.h"
#include "FramesInFlight.h"
#include "UvcDriver.h"
#include "UvcFramePainter.h"

#include <QImage>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class QLibrary;
class QThread;

// What tells the three models apart.
struct UvcModel {
    const char* pszWorkerClass; // class name in log records, e.g. "CameraVX310Thread"
    const char* pszFolder;      // library folder under the application directory, e.g. "/dll/dll_x310"
    const char* pszModelWord;   // model word of the close messages, e.g. "VX310"
};

class CameraUvcThread : public QObject
{
    Q_OBJECT

public:
    ~CameraUvcThread() override;

    // Stream loop counts: the deferred palette and range are applied in these iterations, and frames are
    // emitted only after the palette iteration.
    static constexpr int kPaletteIteration = 40;
    static constexpr int kRangeIteration = 50;
    static constexpr int kReadFailureLimit = 3;
    static constexpr int kCloseWaitMs = 30000;
    // Frames emitted but not yet taken by the camera; beyond this the loop drops frames.
    static constexpr int kFramesInFlight = 2;
    // The pictures are emitted turned clockwise on screen by this many degrees.
    static constexpr int kPictureTurn = 90;

    const UvcModel& Model() const { return m_model; }

    // Moves the worker to a new thread of its own and starts it (idle until a stream starts).
    void StartThread();
    void InitColorizeTable();

    // GUI thread. Loads libsenuvc, libsentemp and libfrmconv from the model folder and resolves their entry
    // points; false when libsenuvc does not load.
    bool LoadDeviceLibraries();
    // GUI thread, before an open: the driver's name of the device to open (the one detection identified);
    // empty: the first camera of the family the driver lists.
    void SetDeviceEntry(const QString& sEntryName) { m_sEntryName = sEntryName; }
    // GUI thread, before an open: the serial number of the camera (empty while it is not known). The device opened is
    // then the listed one of its name that gives this number, whatever else of that name is plugged in.
    void SetSerialNumber(const QString& sSerialNumber) { m_sSerialNumber = sSerialNumber; }
    // GUI thread, just before the start signal: the stream's start slot is on its way.
    void PrepareStart();
    // True from PrepareStart until the start slot has returned.
    bool IsBusy() const { return m_bBusy.load(); }
    // Any thread but the worker's. Waits plainly, at most nMs, for the start slot to return; false when it has not.
    bool WaitUntilIdle(int nMs);
    // GUI thread. Ends the stream loop (waiting plainly at most kCloseWaitMs), stops the stream, closes and
    // releases the device and unloads the libraries: RequestStop, the wait, then FinishClose.
    void CloseCamera();
    // Any thread: the stream loop ends at its next step (the worker is about to go).
    void StopLoop();
    // GUI thread. The first step of a close: the stream loop is asked to end (signal_streamEnded says when it has).
    void RequestStop();
    // GUI thread. The last step of a close, once the loop has ended or the close wait has passed: stops the stream,
    // closes and releases the device and unloads the libraries. When the loop is still inside the driver they are
    // kept until it has ended (the destructor releases them).
    void FinishClose();

    // The two pictures of a 256 x 192 frame, coloured as the current palette says.
    QImage CreateImageFromYuyv(const uint8_t* pFrame, int nWidth, int nHeight) const;
    QImage CreateImageFromYuyvByRuler(const uint8_t* pFrame, int nWidth, int nHeight, float fLower, float fUpper,
                                      QImage& colourImage) const;

    // Commands of the camera class (GUI thread).
    void SetRulerLimits(float fLowerRaw, float fUpperRaw);
    void ClearRulerLimits();
    // nValue: the palette id (VX310, VX310Plus) or the device colour (VR310).
    virtual bool SetColorizeType(int nValue, bool bDeferred);
    bool SwitchTempRange(int nRange, bool bDeferred);
    bool OpenShutter();

    // GUI thread: true when pTempData is a plane this worker emitted and nobody has taken yet; it is the
    // caller's from then on.
    bool TakeFrame(uint8_t* pTempData);
    // Frees the planes emitted but never taken (their signals were dropped).
    void FreeFramesInFlight();

signals:
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    // The stream did not start, or stopped after failed reads; not emitted for a close.
    void signal_cameraFailed();
    // The start slot has returned (IsBusy is false from then on).
    void signal_streamEnded();

public slots:
    void slot_startCameraStreaming();

protected:
    explicit CameraUvcThread(const UvcModel& model);

    // The table that colours the frames, or null for the YUV formula.
    virtual const ColorizeTable::Table* PixelTable() const;
    // Applies the deferred palette in the palette iteration.
    virtual void ApplyDeferredPalette();
    // Sends a colour to the camera; the driver's result, -1 when the call is missing.
    int SetCameraColour(int nColour);

    const ColorizeTable* m_pColorizeTable = nullptr;
    std::atomic<bool> m_bDeferredPalette{false};

private:
    // The stream could not start or stopped by itself: the camera is told (signal_cameraFailed).
    void ReportFailure();
    // Set before the start slot runs (PrepareStart orders it before the start signal), read by that slot.
    QString m_sEntryName;
    QString m_sSerialNumber;
    int IrCameraOpen();
    // Opens the listed device if it is this camera's: its stream can hold a raw frame, it opens, and it gives the
    // camera's serial number when that is known. 0 opened (the stream's record filled), else what failed.
    int OpenIfOwn(const UvcDeviceEntry& device);
    void CreateDataDemo();
    void DestroyDataDemo();
    int IrCameraStreamOn();
    int IrCameraStreamOff();
    bool StreamFunction();
    void EmitFrame(const uint8_t* pFrame);
    // Marks the start slot as returned, wakes the close's wait and says so.
    void EndBusy();
    // uvc_camera_close when the device is open; a stream that failed to start still closes its device.
    void CloseOpenedDevice();
    void ReleaseDevice();
    void UnloadLibraries();
    // A record named "<model's worker class>::<pszFunction>", with the caller's file and line.
    void Log(const char* pszFunction, const QString& sText, const char* pszFile = __builtin_FILE(),
             int nLine = __builtin_LINE()) const;

    const UvcModel m_model;
    QThread* m_pThread = nullptr;
    std::mutex m_idleMutex;
    std::condition_variable m_idle;
    // The close found the loop running and waited for it.
    bool m_bCloseWaited = false;

    QLibrary* m_pLibUvc = nullptr;
    QLibrary* m_pLibTemp = nullptr;
    QLibrary* m_pLibFrmconv = nullptr;

    // libsenuvc entry points, in the order they are resolved.
    UvcDriver::InitFn* m_vdcmd_init = nullptr;
    UvcDriver::SetIntFn* m_vdcmd_set_polling_wait_time = nullptr;
    UvcDriver::InitFn* m_uvc_camera_init = nullptr;
    UvcDriver::ListFn* m_uvc_camera_list = nullptr;
    UvcDriver::InfoGetFn* m_uvc_camera_info_get = nullptr;
    UvcDriver::OpenFn* m_uvc_camera_open = nullptr;
    UvcDriver::StreamStartFn* m_uvc_camera_stream_start = nullptr;
    UvcDriver::SetIntFn* m_uvc_camera_stream_close = nullptr;
    UvcDriver::InitFn* m_uvc_camera_close = nullptr;
    UvcDriver::InitFn* m_uvc_camera_release = nullptr;
    UvcDriver::FrameBufCreateFn* m_uvc_frame_buf_create = nullptr;
    UvcDriver::FrameBufReleaseFn* m_uvc_frame_buf_release = nullptr;
    UvcDriver::FrameGetFn* m_uvc_frame_get = nullptr;
    UvcDriver::PseudoColorSetFn* m_pseudo_color_set = nullptr;
    UvcDriver::SetIntFn* m_shutter_sta_set = nullptr;
    UvcDriver::SetIntFn* m_ooc_b_update = nullptr;
    UvcDriver::SetPropFn* m_set_prop_tpd_params = nullptr;
    UvcDriver::PointTempFn* m_tpd_get_point_temp_info = nullptr;
    UvcDriver::OemReadFn* m_oem_read = nullptr;
    void* m_get_point_temp = nullptr;
    void* m_raw_data_cut = nullptr;

    // Stream record; the frame buffer belongs to libsenuvc.
    uint8_t* m_pFrameBuffer = nullptr;
    UvcStreamParam m_streamParam{};
    int m_nFrameRate = 0;

    std::atomic<bool> m_bBusy{false};
    std::atomic<bool> m_bStopRequested{false};
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bOpened{false};       // the stream started
    std::atomic<bool> m_bDeviceOpened{false}; // uvc_camera_open succeeded; uvc_camera_close is owed
    std::atomic<bool> m_bStreamClosed{false};

    std::atomic<bool> m_bIsotherm{false};
    std::atomic<float> m_fLowerLimit{0.0f};
    std::atomic<float> m_fUpperLimit{0.0f};
    std::atomic<int> m_nPaletteIndex{0};
    std::atomic<bool> m_bDeferredRange{false};
    std::atomic<int> m_nRange{1};

    FramesInFlight m_framesInFlight;

    // Makes the pictures of each frame; used by the stream loop only.
    UvcFramePainter m_painter;
};
