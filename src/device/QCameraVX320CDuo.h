// The VX320CDuo camera (device type 7), driven through its USB SDK, which is loaded at run time from the camera's
// model folder: login with the user name "admin" and the password setting, configuration commands, and frames
// through the SDK's stream callback on the SDK's own thread. The camera computes its temperatures itself (raw
// values (°C + 50) x 64), so it also takes the measurement parameters and the range. A heartbeat watches the
// frame count and asks the live page to reset the camera when frames stop.
//
// The camera waits for the device between the steps of its open, its login, its core polling and its commands (it
// polls the command state for up to seconds), so its owner opens and commands it from a thread of its own
// (CommandsWaitForDevice), where a wait is a plain pause on the camera clock; the heartbeat's timer is started
// and stopped on the camera's own thread all the same. A call of this camera that arrives during a wait is not
// run inside it: commands without a result run once the waiting call has returned, the others are refused. One
// call at a time runs, on whichever thread. A camera abandoned during a wait (DeviceBase::Abandon) polls no more:
// the waiting call ends as a failure and what waited behind it is dropped.
#pragma once

#include "DeviceBase.h"
#include "DuoRecords.h"
#include "DuoSdk.h"
#include "FramesInFlight.h"
#include "SerialNumberChoice.h"

#include <QImage>
#include <QLibrary>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class CameraClock;
class ClockTimer;

class QCameraVX320CDuo : public DeviceBase
{
    Q_OBJECT

public:
    // OpenDevice results besides 0 and -1 to -12: a login refused for another reason than the three the camera
    // names, a call made while another call of this camera is still waiting, a camera found while the login
    // password setting is empty, with which no login is tried, an SDK that cannot be set up because the
    // program's folder path is longer than its configuration takes (DuoSdk::LongestFolderPathBytes), and a
    // login the camera never answered (no command state after it; -11 stays the code of the stream callback's).
    static constexpr int kOpenLoginRefused = -13;
    static constexpr int kBusy = -14;
    static constexpr int kLoginNotConfigured = -15;
    static constexpr int kFolderPathTooLong = -16;
    static constexpr int kLoginUnanswered = -17;

    static constexpr int kHeartbeatMs = 10000;
    static constexpr int kCorePollMs = 100;
    static constexpr int kCorePolls = 100;
    static constexpr int kCommandStatePollMs = 20;
    static constexpr int kCommandStatePolls = 500;
    // Stalled heartbeat ticks in a row after which the camera asks to be reset (on the next one).
    static constexpr int kStalledTicksBeforeReset = 1;
    static constexpr int kHeartbeatLineEvery = 3;

    QCameraVX320CDuo();
    ~QCameraVX320CDuo() override;

    int InitDevice() override;
    // The SDK, the login setting and the program's folder path, which InitDevice and OpenDevice would fail on.
    int CheckOpenable() override;
    void UninitDevice() override;
    int OpenDevice() override;
    void CloseDevice() override;
    void SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId) override;
    void ClearTempValueFromRuler() override;
    bool SetColorizeType(int nColorizeType, bool bDeferred) override;
    bool OpenShutter() override;
    bool SwitchTempRange(int nRange, bool bDeferred) override;
    // The listed camera the open logs into: the one giving this serial number once known (the camera opened before),
    // else the first one giving none of those taken (by the cameras the program holds besides).
    void SetSerialNumber(QString sSerialNumber) override;
    void SetSerialNumbersTaken(QStringList serialNumbers) override;
    [[nodiscard]] QString OpenedSerialNumber() const override { return m_serialNumbers.Own(); }

    // Thermal record fields the camera computes its temperatures with.
    void SetAtmosphericTemp(float fTemp);
    void SetDistance(float fDistance);
    void SetEmissivity(float fEmissivity);
    void SetMeasureParams(float fDistance, float fEmissivity, float fAtmosphericTemp);

    // Waits until the camera has finished the last command: true when it reports success.
    bool WaitForCommandState();
    [[nodiscard]] int GetStreamType() const { return m_nStreamType; }

    [[nodiscard]] bool IsSdkAvailable() const { return m_bSdkAvailable; }
    [[nodiscard]] bool IsHeartbeatActive() const;
    // Without its SDK the camera sends nothing and waits for nothing.
    [[nodiscard]] bool CommandsWaitForDevice() const override { return m_bSdkAvailable; }
    // True while a call of this camera runs a wait.
    [[nodiscard]] bool IsBusy() const { return m_nCallDepth > 0; }

signals:
    void signal_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    void signal_resetCamera();

public slots:
    void slot_OnTimer();

private:
    // The isotherm flag and limits, changed and read together.
    struct IsothermBand {
        bool bOn = false;
        float fLower = 0.0f;
        float fUpper = 0.0f;
    };
    class CallScope;
    enum class Busy { Run, Deferred, Refused };

    // The SDK's stream thread.
    static void StreamCallBack(int nHandle, void* pFrameRecord, void* pUser);
    void OnFrame(const void* pFrameRecord);
    // In the camera's thread: hands a frame the stream thread made on to whoever is connected now, or frees its
    // plane. (Whether anyone is connected can change between the stream thread's look and its emission; a plane
    // emitted to nobody would be lost.)
    void DeliverFrame(const QImage& imageSrc, const QImage& imageDest, uint8_t* pTempData);

    // Run now, or (while another call waits) deferred or refused; writes the line of a refusal.
    Busy Admit(const char* pszCall, std::function<void()> fnLater);
    void RunDeferred();
    void Wait(int nMs);
    [[nodiscard]] bool IsStreamOpen() const;
    void StartHeartbeat();
    void StopHeartbeat();

    int OpenLogin(const DuoRecords::DeviceRecord& device);
    int ReadStreamType();
    void PollCoreModule();
    int StartStream();
    bool SendLocalConfig(uint32_t nKind, const char* pszCompanion);
    // Reads the thermal record, lets fnChange set its fields (false: nothing is written), writes it back and
    // waits for the command state; false when any step failed.
    bool ChangeThermalRecord(const std::function<bool(DuoRecords::ThermalRecord&)>& fnChange);
    bool ConfigCall(bool bSet, uint32_t nCommand, void* pCondition, uint32_t nConditionSize, void* pInput,
                    uint32_t nInputSize, void* pOutput, uint32_t nOutputSize);
    // The SDK's text of an error code, and "ErrorCode = [code], ErrorMsg = [text]" of its last error.
    QString ErrorText(uint32_t nError) const;
    QString ErrorLine() const;
    void DebugErrorLine() const;

    int m_nUserId = 0;
    const QString m_sUserName;
    QString m_sPassword;
    // Its own serial number (set, or read from the device it opened); those of the cameras held besides.
    SerialNumberChoice m_serialNumbers;
    int m_nStreamHandle = -1;
    int m_nStreamType = DuoSdk::kStreamTypeThermal;
    DuoRecords::LoginRecord m_loginRecord;
    DuoRecords::DeviceRecord m_deviceRecord;
    mutable std::mutex m_bandMutex;
    IsothermBand m_band;
    // Planes on their way from the stream thread to DeliverFrame; freed with the camera when never delivered.
    FramesInFlight m_framesInFlight;
    std::atomic<int> m_nColorizeType;
    ClockTimer* m_pHeartbeat = nullptr;
    int m_nFrameCount = 1;
    int m_nFrameErrorCount = 0;
    QLibrary m_library;
    DuoSdk::Calls m_calls;
    bool m_bSdkAvailable = false;
    // The last InitDevice found the program's folder path too long for the SDK.
    bool m_bFolderPathTooLong = false;

    // Frames emitted since the last OpenDevice (SDK thread) and heartbeat ticks since the last heartbeat line.
    std::atomic<int> m_nFrameCounter{0};
    int m_nTickCounter = 0;
    // The callback hands frames on only while the stream is open; see StreamCallBack.
    bool m_bStreamOpen = false;

    CameraClock* m_pClock;
    std::atomic<int> m_nCallDepth{0};
    std::vector<std::function<void()>> m_deferred;
};
