// The frame reader of the VQ72: on its own thread it opens the camera through the handles of libsencam,
// libsenuvc, libsenuart and libsencmd as product 8 of the stream configuration says, reads raw frames and hands
// each one, from the 41st on, to the camera object. It stops reading while the camera lags more than 100 frames
// behind.
#pragma once

#include "StreamConfig.h"
#include "StreamFrameInfo.h"
#include "StreamWorker.h"
#include "sencam.h"
#include "sencmd.h"
#include "senuvc_handle.h"

#include <QString>

#include <atomic>
#include <functional>

class CameraVQ72Thread : public StreamWorker
{
    Q_OBJECT

public:
    // Product number of the VQ72 in "/cfg/stream_win.conf".
    static constexpr int kProductNumber = 8;
    // Frame counts: the deferred palette is sent once this many frames were read, and frames are handed on
    // from the next one; the deferred range once kRangeFrame frames were read.
    static constexpr int kPaletteFrame = 40;
    static constexpr int kRangeFrame = 50;
    // The reader waits while more frames than this separate its count from the camera's.
    static constexpr int kMaxFramesAhead = 100;
    // One raw frame as handed to the camera: picture, information lines and temperatures.
    static constexpr int kRawFrameBytes = 0x30400;
    static constexpr int kReadTimeoutMs = 2000;
    // A failed read is tried again after this pause.
    static constexpr int kReadRetryMs = 40;

    CameraVQ72Thread() = default;
    ~CameraVQ72Thread() override;

    // GUI thread. Reads the product from the application directory's stream configuration into the loaded
    // configuration; false, with the reason printed, when there is none or it cannot serve this camera.
    bool LoadCameraConfig();

    // GUI thread: the camera has consumed nothing of the next stream yet.
    void ResetConsumed() { m_nConsumed = 0; }
    // GUI thread. Ends the frame loop, or cancels a start still queued, waits plainly for it and releases the
    // stream: RequestStop, the pause and the wait, then FinishClose.
    void CloseCamera();
    // GUI thread. The last step of a close, once the loop has ended: releases the stream.
    void FinishClose();
    // The pause of a close between asking the loop to stop and looking at it.
    static constexpr int kClosePauseMs = 30;

    // Commands (GUI thread or the frame loop). Each prints its debug line and returns the library's result;
    // -1 when the product gives the camera no command channel.
    int SendPalette(int nIndex);
    int SendRange(int nRange);
    int SendShutter();
    // Applied by the next stream at its frame counts.
    void SetDeferredPalette(int nIndex);
    void SetDeferredRange(int nRange);

    // GUI thread: true when pYuvData is a frame this worker handed on and nobody has taken yet; it is the
    // caller's from then on, and the reader counts it as consumed.
    bool TakeFrame(uint8_t* pYuvData);
    // True while the reader waits for the camera to catch up.
    bool IsHeldBack() const { return m_bHeldBack.load(); }

signals:
    void signal_cameraFrameReceived(uint8_t* pYuvData);

private:
    struct StreamContext {
        StreamFrameInfo frameInfo;
        senuvc_camera* pCameraHandle = nullptr;
        ir_open_param openParam{};
        ir_start_param startParam{};
        char szFormat[5] = {};
        StreamConfig config;
    };

    // Whether a product's frame can serve this camera (frames of at least kRawFrameBytes; a UYVY frame that fits
    // its conversion); prints why not.
    static bool CheckFrameLayout(const StreamConfig& config, const StreamFrameInfo& sizes);
    bool StartStream() override;
    bool CreateCommandChannel();
    bool StreamFunction() override;
    bool ReadLoop(uint8_t* pConversion);
    void HandOn(const uint8_t* pRaw);
    void ApplyDeferred(long long nFrames);
    void ReleaseStream() override;
    // Runs a command and writes sName and its result to the debug stream (nothing for an empty name).
    int RunNamedCommand(const QString& sName, const std::function<int(sencmd_handle*)>& command);

    StreamContext m_stream;
    ir_control_handle* m_pControlHandle = nullptr;
    ir_video_handle* m_pVideoHandle = nullptr;
    StreamConfig m_loadedConfig;

    std::atomic<bool> m_bDeferredPalette{false};
    std::atomic<int> m_nDeferredPalette{0};
    std::atomic<bool> m_bDeferredRange{false};
    std::atomic<int> m_nDeferredRange{0};
    std::atomic<bool> m_bHeldBack{false};
    std::atomic<long long> m_nConsumed{0};
};
