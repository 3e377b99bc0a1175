// The VX340SE's capture thread: opens the camera's capture input through FFmpeg, decodes its frames and emits
// for each one the two pictures, the raw temperature plane and the camera's parameter block, while at most
// 100 frames wait for the GUI thread. A capture that cannot be opened, decoded or read, or that ends while
// it should run, is reported by signal_cameraFailed.
#pragma once

#include "BasicParameter.h"
#include "CaptureBackPressure.h"
#include "DeviceFacts.h"

#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

struct AVFrame;

class CameraVX340SEThread : public QThread
{
    Q_OBJECT

public:
    // How long the input may deliver nothing before the capture counts as failed.
    static constexpr int kStallTimeoutMs = 5000;
    // The pause after each decoded frame.
    static constexpr int kFramePauseMs = 10;

    CameraVX340SEThread();
    ~CameraVX340SEThread() override;

    // Where to read: set before start.
    void SetInput(const CaptureDeviceRecord& input) { m_input = input; }

    void SetRunning(bool bRunning) { m_bRunning = bRunning; }
    [[nodiscard]] bool IsRunning() const { return m_bRunning; }
    void SetRulerLimits(float fLower, float fUpper);
    void ClearRulerLimits() { m_bIsotherm = false; }
    [[nodiscard]] bool IsIsotherm() const { return m_bIsotherm; }
    [[nodiscard]] float LowerLimit() const { return m_fLower; }
    [[nodiscard]] float UpperLimit() const { return m_fUpper; }
    // The frames the camera has taken over.
    void SetConsumed(int nConsumed) { m_nConsumed = nConsumed; }

    // A frame emitted by this thread and not yet taken: true (and it is the caller's) when it was.
    bool TakeFrame(uint8_t* pTempData, BasicParameter* pParam);
    // Frees the frames emitted and never taken (their stream has ended).
    void FreeFramesInFlight();

    // For FFmpeg's blocking calls: true to give up (closing, or nothing arrived for too long).
    [[nodiscard]] bool ShouldInterrupt() const;

signals:
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData, BasicParameter* pParam);
    void signal_cameraFailed();

protected:
    void run() override;

private:
    friend struct CaptureSession;
    // Runs the capture until it ends; false when it failed (opening, decoding or reading).
    bool Capture();
    void HandleFrame(const AVFrame& frame);
    void NoteProgress() { m_nLastProgressMs = m_clock.elapsed(); }

    CaptureDeviceRecord m_input;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bIsotherm{false};
    std::atomic<float> m_fLower{0.0f};
    std::atomic<float> m_fUpper{0.0f};
    std::atomic<int> m_nConsumed{0};
    CaptureBackPressure m_backPressure;

    QElapsedTimer m_clock;
    std::atomic<qint64> m_nLastProgressMs{0};
    std::vector<uint8_t> m_frame;

    std::mutex m_framesMutex;
    std::vector<std::pair<uint8_t*, BasicParameter*>> m_framesInFlight;
};
