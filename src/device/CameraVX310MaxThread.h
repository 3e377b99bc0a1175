// The frame reader of the dual-light VX310Max: loads the camera's four driver libraries from its model folder,
// opens the camera through them as product 4 of "/cfg/stream_win_OMNI.conf" says, reads the stereo calibration
// from the camera, sets up the fusion engine and, on its own thread, reads raw frames (thermal picture with its
// plane, visible picture) and hands them on as they are or fused, by the photo mode.
#pragma once

#include "SerialNumberChoice.h"
#include "StreamConfig.h"
#include "StreamFrameInfo.h"
#include "StreamWorker.h"
#include "sencam.h"
#include "sencmd.h"
#include "sendvs.h"
#include "senupgrade.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QLibrary;

class CameraVX310MaxThread : public StreamWorker
{
    Q_OBJECT

public:
    // Product number of the camera in "/cfg/stream_win_OMNI.conf".
    static constexpr int kProductNumber = 4;
    // Frame counts: frames are handed on from the one after kFirstShownFrame frames were read; the deferred
    // palette is applied once that many were read, the deferred range once kRangeFrame were.
    static constexpr int kFirstShownFrame = 20;
    static constexpr int kRangeFrame = 30;
    static constexpr int kStopWaitMs = 30000;
    static constexpr int kReadTimeoutMs = 2000;
    static constexpr int kReadRetryMs = 40;
    // Frames handed on and not yet taken by the camera; beyond this the reader drops frames.
    static constexpr int kFramesInFlight = 2;

    // Where the camera's raw frame holds what the camera reads.
    static constexpr int kThermalBytes = 98304;         // 256 x 192 YUYV
    static constexpr int kImagePartBytes = 196608;      // the thermal picture, then its plane
    static constexpr int kVisibleBytes = 1572864;       // 1024 x 768 YUYV
    static constexpr int kVisibleWidth = 1024;
    static constexpr int kVisibleHeight = 768;
    static constexpr int kCalibrationBytes = 192;
    static constexpr int kCalibrationBufferBytes = 200;

    CameraVX310MaxThread();
    ~CameraVX310MaxThread() override;

    // GUI thread. Loads the libraries and reads the product; false (with the reason on the debug stream or printed)
    // when libsencam does not load, the configuration cannot be read, has no product 4 or one whose parts are too
    // small for the positions the camera reads.
    bool LoadDeviceLibraries();
    // Whether libsencam was loaded by the last LoadDeviceLibraries.
    [[nodiscard]] bool IsDriverLoaded() const { return m_pLibSencam != nullptr; }
    // GUI thread. Ends the frame loop (waiting plainly at most kStopWaitMs) and releases the handles and frame
    // buffers in the close order: RequestStop, the wait, then FinishClose.
    void CloseCamera();
    // GUI thread. The last step of a close, once the loop has ended or the close wait has passed: releases the
    // handles and frame buffers in the close order; what the loop may still use is kept until it has ended.
    void FinishClose();

    // Photo mode and fusion distance (GUI thread); the mode takes effect at the next frame read.
    void SetPhotoMode(int nPhotoMode) { m_nPhotoMode = nPhotoMode; }
    int PhotoMode() const { return m_nPhotoMode.load(); }
    void SetFusionDistance(int nDistance) { m_nFusionDistance = nDistance; }
    int FusionDistance() const { return m_nFusionDistance.load(); }
    int MinDisparity() const { return m_nMinDisparity.load(); }
    int MaxDisparity() const { return m_nMaxDisparity.load(); }
    // The engine's distance for the slider position; 0 before the engine is set up, which it then does not touch.
    double ApplyFusionDistance(int nDistance);
    // True once the engine was set up from a calibration read from the camera.
    bool FusionReady() const { return m_bFusionReady.load(); }
    // False once the stream has found the calibration unreadable or unusable, after which the fused and the visible
    // photo modes show the thermal picture (only the calibration tells where the plane lies under their pictures);
    // true before the stream has tried.
    bool FusedModesAvailable() const { return !m_bFusionSetUp || m_bFusionReady; }

    // Commands. SetColorizeType follows the photo mode: the engine's palette (0, 1), the camera's (2) or nothing (3).
    bool SetColorizeType(int nType);
    bool SwitchTempRange(int nRange);
    bool OpenShutter();
    void SetDeferredPalette(int nType);
    int CurrentPalette() const { return m_nCurrentPalette.load(); }
    void SetDeferredRange(int nRange);

    // The frames handed on carry the photo mode they were made in as their tag (StreamWorker::TakeFrame).

    // The serial numbers by which the stream start tells its own device from the others of its USB identity.
    SerialNumberChoice& SerialNumbers() { return m_serialNumbers; }
    const SerialNumberChoice& SerialNumbers() const { return m_serialNumbers; }
    // How many devices of its USB identity the stream start asks at the most.
    static constexpr int kMaxDevices = 16;

signals:
    // The thermal mode's frames: the raw frame's thermal picture with its plane, and its visible picture.
    void signal_cameraFrameReceived(uint8_t* pYuvDataByIrAndTemp, uint8_t* pYuvDataByVl);
    // The fused and visible modes' frames, made by the engine: its output picture (kVisibleWidth x kVisibleHeight
    // words 0xAARRGGBB), the thermal picture followed by the plane that lies under the output picture (the engine's
    // remapped plane scaled to the sensor's size as the picture is shown, FusedPlane), and the visible picture.
    void signal_cameraFrameReceivedEx(uint8_t* pDataByFusion, uint8_t* pYuvDataByIrAndTemp, uint8_t* pYuvDataByVl);

private:
    // The entry points, resolved one by one; a missing one stays null and is never called.
    struct Entries {
        ir_control_handle_fn* ir_control_handle_create = nullptr;
        ir_control_handle_fn* ir_control_handle_delete = nullptr;
        ir_video_handle_fn* ir_video_handle_create = nullptr;
        ir_video_handle_fn* ir_video_handle_delete = nullptr;
        sendvs_usb_handle_create_fn* sendvs_usb_handle_create = nullptr;
        sendvs_usb_handle_delete_fn* sendvs_usb_handle_delete = nullptr;
        sendvs_camera_handle_create_with_exist_instance_fn* sendvs_camera_handle_create_with_exist_instance = nullptr;
        sendvs_camera_handle_delete_fn* sendvs_camera_handle_delete = nullptr;
        sencmd_create_handle_fn* sencmd_create_handle = nullptr;
        sencmd_delete_handle_fn* sencmd_delete_handle = nullptr;
        sencmd_info_fn* basic_device_info_get = nullptr;
        sencmd_command_fn* basic_ffc_update = nullptr;
        sencmd_set_fn* basic_gain_set = nullptr;
        sencmd_set_fn* basic_palette_idx_set = nullptr;
        single_file_read_fn* single_file_read = nullptr;
    };

    // Whether the product's frame parts hold what the camera reads; prints why not.
    static bool CheckFrameLayout(const StreamConfig& config, const StreamFrameInfo& sizes);
    bool StartStream() override;
    bool HasStartEntries() const;
    // The same_id of the device of the product's USB identity that is this camera's (SerialNumberChoice), each asked
    // for its serial number through a command handle of its own; -1 when none is.
    int ChooseOwnDevice(const StreamDeviceId& id);
    // The serial number the device gives through a command handle on pControl; empty when it gives none.
    QString AskSerialNumber(ir_control_handle* pControl) const;
    void ReadCalibration();
    bool StreamFunction() override;
    void SetUpFusion();
    // The stored fusion distance brought into the calibration's disparity range.
    void KeepFusionDistanceInRange();
    // The engine set up for the photo mode of the frame just read, and the frame handed on as that mode shows it.
    void ApplyPhotoMode(int nMode);
    void HandOn(int nPhotoMode);
    // The engine's picture of the frame in the mode applied, and the plane under it in place of the sensor's plane of
    // pIrAndTemp; null when the frame cannot be made.
    std::unique_ptr<uint8_t[]> Fuse(int nMode, const uint8_t* pVl, uint8_t* pIrAndTemp);
    // The photo mode whose pictures a frame made in nPhotoMode shows.
    int ShownMode(int nPhotoMode) const;
    // The camera's palette by its own index; the command's result.
    int SetDevicePalette(int nIndex);
    void UseGreyThermal();
    void ApplyDeferred(int nFrames);
    void ReleaseStream() override;
    void UnloadLibraries();


    StreamConfig m_product;       // chosen by LoadDeviceLibraries
    StreamConfig m_streamProduct; // the copy the stream started with
    StreamFrameInfo m_frameInfo;
    ir_open_param m_openParam{};
    ir_start_param m_startParam{};
    ir_control_handle* m_pControlHandle = nullptr;
    ir_video_handle* m_pVideoHandle = nullptr;
    sendvs_usb* m_pUsbHandle = nullptr;
    bool m_bVideoBound = false; // the video handle's operations are bound to the USB handle
    std::array<double, kCalibrationBytes / sizeof(double)> m_calibration{};
    bool m_bCalibrationRead = false;

    std::atomic<bool> m_bShutterBusy{false};
    std::atomic<bool> m_bDeferredPalette{false};
    std::atomic<int> m_nDeferredPalette{0};
    std::atomic<int> m_nCurrentPalette{0};
    // The camera's palette index last set, as far as this worker knows.
    static constexpr int kUnknownDevicePalette = -1;
    std::atomic<int> m_nDevicePalette{kUnknownDevicePalette};
    std::atomic<bool> m_bDeferredRange{false};
    std::atomic<int> m_nDeferredRange{1};
    std::atomic<int> m_nPhotoMode{0};
    std::atomic<bool> m_bFusionSetUp{false};
    std::atomic<bool> m_bFusionReady{false};
    // The engine's mode (dual_align_fusion::FusionMode) that this worker applied last; kNoEngineMode before.
    static constexpr int kNoEngineMode = -1;
    std::atomic<int> m_nEngineMode{kNoEngineMode};
    std::atomic<bool> m_bPaletteMapBuilt{false};
    std::atomic<int> m_nMinDisparity{0};
    std::atomic<int> m_nMaxDisparity{0};
    std::atomic<int> m_nFusionDistance{0};

    // Fusion palettes XK9000 to XK9009, 256 entries of blue, green, red.
    std::array<std::array<uint8_t, 768>, 10> m_fusionPalettes{};
    // Working buffers of the fusion, reused for every frame.
    std::vector<uint8_t> m_visibleRgb;
    std::vector<uint8_t> m_thermalGrey;
    std::vector<uint16_t> m_temperatures;
    std::vector<uint16_t> m_remappedPlane;

    SerialNumberChoice m_serialNumbers;

    QLibrary* m_pLibSencam = nullptr;
    QLibrary* m_pLibSendvs = nullptr;
    QLibrary* m_pLibSencmd = nullptr;
    QLibrary* m_pLibSenupgrade = nullptr;
    Entries m_entries;
};
