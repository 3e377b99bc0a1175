/*
 * Drives one camera through a USB SDK loaded at run time and turns its stream into pictures plus a
 * temperature plane. An open finds the device, logs in, reads the stream type, polls the core,
 * starts the stream and last starts the heartbeat; a close undoes this in its own order. Frames
 * arrive on the SDK's thread, are converted there under a process-wide lock, and are queued to the
 * camera's thread, which emits them. Commands pass an admission check first, and those that wait
 * for the device count themselves in a call depth, so a call arriving meanwhile is deferred or
 * refused. Configuration goes through one get/set helper that needs the user id of a successful
 * login.
 */
#include "QCameraVX320CDuo.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "CameraClock.h"
#include "ColorizeTable.h"
#include "DriverLibrary.h"
#include "DuoLoginRefusal.h"
#include "FrameContract.h"
#include "PublicDefsData.h"
#include "UvcPicture.h"

#include <QDebug>
#include <QDir>
#include <QMetaMethod>
#include <QThread>

#include <cstring>
#include <exception>
#include <memory>
#include <set>

using namespace DuoRecords;

namespace {

constexpr const char* kClassName = "QCameraVX320CDuo";
constexpr const char* kUserName = "admin";
constexpr const char* kSdkLogFolder = "/USBSDKLog/";
constexpr int kSdkLogLevel = 3;
constexpr int kSdkLogAutoDelete = 1;
constexpr int kPictureTurn = 90;

#define DUO_LOG(message) CORVALE_LOG_OF(spdlog::level::info, kClassName, message)
#define DUO_LOG_ERROR(message) CORVALE_LOG_OF(spdlog::level::err, kClassName, message)

// Without noquote, a QString would be printed in quotation marks with escapes, which would make
// the Chinese messages unreadable.
void Debug(const QString& sText) { qDebug().noquote() << sText; }

// The cameras that exist. The stream callback hands a frame on only while it holds this lock and finds its
// camera here with the stream open, so closing the stream waits for a callback in flight and no callback
// reaches a deleted camera.
std::mutex g_liveMutex;
// Holds bare addresses. A callback's user pointer is looked up here before it is dereferenced, so
// the pointer of a deleted camera is only compared.
std::set<const void*> g_liveCameras;

} // namespace

// Counts the calls of this camera in progress; the outermost one runs what was deferred when it ends.
class QCameraVX320CDuo::CallScope
{
public:
    explicit CallScope(QCameraVX320CDuo& camera) : m_camera(camera) { ++m_camera.m_nCallDepth; }
    ~CallScope()
    {
        // The depth is already back at 0 when the deferred calls run, so they pass Admit instead
        // of being queued again. A deferred call that waits opens a scope of its own, and its end
        // runs whatever arrived during that wait.
        if (--m_camera.m_nCallDepth == 0)
            m_camera.RunDeferred();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    QCameraVX320CDuo& m_camera;
};

QCameraVX320CDuo::QCameraVX320CDuo()
    : m_sUserName(kUserName),
      m_sPassword(AppSettings::ReadString(AppSettings::kVX320CDuoPasswordKey)),
      m_nColorizeType(g_eColorizeType),
      m_pClock(&CameraClock::Current())
{
    FrameContract::RegisterFrameTypes();
    {
        std::lock_guard lock(g_liveMutex);
        g_liveCameras.insert(this);
    }
    // Only reported here. The camera can still be constructed and initialised; CheckOpenable and
    // OpenDevice are what answer with kLoginNotConfigured.
    if (m_sPassword.isEmpty())
        Debug("VX320CDuo: the login password setting is empty");

    m_library.setFileName(DuoSdk::LibraryPath());
    // Both early returns leave m_bSdkAvailable false and the heartbeat null, and the open, close
    // and command methods test that flag before they touch m_calls. Whether the library is loaded
    // later tells a missing driver (kDriverNotLoaded) from one whose functions did not resolve
    // (-1).
    if (!DriverLibrary::Load(m_library))
        return;
    if (!DuoSdk::Resolve(m_library, m_calls))
        return;
    m_bSdkAvailable = true;
    // The heartbeat starts with a successful open, so a reset it asks for never meets an open in progress.
    m_pHeartbeat = m_pClock->CreateTimer(this);
    connect(m_pHeartbeat, &ClockTimer::signal_timeout, this, &QCameraVX320CDuo::slot_OnTimer);
}

QCameraVX320CDuo::~QCameraVX320CDuo()
{
    // The live page closes first; a camera deleted while streaming still stops the stream before the SDK goes.
    if (m_bStreamOpen && m_bSdkAvailable)
        m_calls.USB_StopChannel(m_nUserId, m_nStreamHandle);
    {
        // Taking the lock waits for a callback that is still converting a frame. Once the address
        // is erased, a later callback for this camera returns at the lookup. Both must happen
        // before the members and the library go.
        std::lock_guard lock(g_liveMutex);
        g_liveCameras.erase(this);
    }
    // Null when the SDK was not available, and deleting null does nothing.
    delete m_pHeartbeat;
    if (m_library.isLoaded())
        m_library.unload();
}

bool QCameraVX320CDuo::IsHeartbeatActive() const { return m_pHeartbeat && m_pHeartbeat->IsActive(); }

bool QCameraVX320CDuo::IsStreamOpen() const
{
    // The flag is written on the thread that opens or closes the camera and read on others. A
    // frame being converted holds the same lock, so this call can block for the length of one
    // conversion.
    std::lock_guard lock(g_liveMutex);
    return m_bStreamOpen;
}

// The heartbeat's timer lives on the camera's thread; an open or a close on its owner's command thread starts or
// stops it from there, in the order they were asked for. A start that arrives after the stream was closed again
// (the camera was taken away meanwhile) starts nothing.
void QCameraVX320CDuo::StartHeartbeat()
{
    // Runs on the camera's thread, possibly some time after StartHeartbeat returned, which is why
    // the stream and the abandonment are checked inside it and not before it is queued.
    const auto fnStart = [this] {
        if (!IsStreamOpen() || IsAbandoned())
            return;
        // With the counter at 0, the first tick that sees new frames writes a heartbeat line.
        m_nTickCounter = 0;
        m_pHeartbeat->Start(kHeartbeatMs);
    };
    if (QThread::currentThread() == thread())
        fnStart();
    else
        QMetaObject::invokeMethod(this, fnStart, Qt::QueuedConnection);
}

void QCameraVX320CDuo::StopHeartbeat()
{
    // Takes the same route as StartHeartbeat. Queued calls to one object run in the order they
    // were posted, so a stop asked for after a start also takes effect after it. Qt discards a
    // queued call if the camera is destroyed first.
    if (QThread::currentThread() == thread())
        m_pHeartbeat->Stop();
    else
        QMetaObject::invokeMethod(this, [this] { m_pHeartbeat->Stop(); }, Qt::QueuedConnection);
}

// ---- Calls during a wait --------------------------------------------------------------------------------------

QCameraVX320CDuo::Busy QCameraVX320CDuo::Admit(const char* pszCall, std::function<void()> fnLater)
{
    // Admit only looks at the depth and does not raise it; CallScope does that. A method that
    // waits for the device must therefore open a scope after being admitted, or calls arriving
    // during its wait would run inside it.
    if (m_nCallDepth == 0)
        return Busy::Run;
    // Passing no function means the call cannot be postponed, because its caller needs the result
    // now. That is why callers passing nullptr need to handle only Run and Refused.
    if (fnLater) {
        Debug(QString("VX320CDuo %1: deferred until the waiting call returns").arg(pszCall));
        m_deferred.push_back(std::move(fnLater));
        return Busy::Deferred;
    }
    Debug(QString("VX320CDuo %1: refused, another call is waiting for the camera").arg(pszCall));
    return Busy::Refused;
}

void QCameraVX320CDuo::RunDeferred()
{
    std::vector<std::function<void()>> deferred;
    // The list is emptied before anything runs. A deferred call may wait and let new calls be
    // deferred, and these would otherwise be appended to the vector being iterated.
    deferred.swap(m_deferred);
    // The camera is going: what waited for the device is not sent to it any more.
    if (IsAbandoned())
        return;
    for (const auto& fnCall : deferred)
        fnCall();
}

void QCameraVX320CDuo::Wait(int nMs) { m_pClock->Wait(nMs); }

// ---- SDK set-up -----------------------------------------------------------------------------------------------

QString QCameraVX320CDuo::ErrorText(uint32_t nError) const
{
    const char* pszText = m_calls.USB_GetErrorMsg(nError);
    // The SDK's text is in the system's local 8-bit encoding; a null pointer becomes an empty
    // text.
    return QString::fromLocal8Bit(pszText ? pszText : "");
}

QString QCameraVX320CDuo::ErrorLine() const
{
    // The code is read once and its text looked up from that value, so the two parts of the line
    // belong together.
    const uint32_t nError = m_calls.USB_GetLastError();
    return QString("ErrorCode = [%1], ErrorMsg = [%2]").arg(nError).arg(ErrorText(nError));
}

void QCameraVX320CDuo::DebugErrorLine() const { Debug(ErrorLine()); }

bool QCameraVX320CDuo::SendLocalConfig(uint32_t nKind, const char* pszCompanion)
{
    const QString sPath = DuoSdk::CompanionPath(pszCompanion);
    LocalConfig record;
    // False is returned both for a path that does not fit and for a call the SDK rejects. Only the
    // first sets m_bFolderPathTooLong, which lets OpenDevice report the folder as the cause.
    if (!MakeLocalConfig(nKind, sPath, record)) {
        Debug("VX320CDuo: the path does not fit the SDK's local configuration: " + sPath);
        DUO_LOG("the path does not fit the SDK's local configuration: " + sPath);
        m_bFolderPathTooLong = true;
        return false;
    }
    return m_calls.USB_SetSDKLocalCfg(0, record.Data()) != 0;
}

int QCameraVX320CDuo::CheckOpenable()
{
    // Answers without calling the SDK, in the order of the later failures: library, password,
    // folder path.
    if (!m_bSdkAvailable)
        return m_library.isLoaded() ? -1 : kDriverNotLoaded;
    if (m_sPassword.isEmpty())
        return kLoginNotConfigured;
    LocalConfig record;
    for (const char* pszCompanion : {DuoSdk::kPlayerLibrary, DuoSdk::kUsbLibrary}) {
        // The record is built only to learn whether the path fits and is then discarded, so the
        // kind given here does not matter.
        if (!MakeLocalConfig(0, DuoSdk::CompanionPath(pszCompanion), record))
            return kFolderPathTooLong;
    }
    return 0;
}

int QCameraVX320CDuo::InitDevice()
{
    if (!m_bSdkAvailable)
        return -1;
    if (Admit("InitDevice", nullptr) == Busy::Refused)
        return kBusy;
    // Cleared on each attempt, so the flag describes the latest InitDevice only.
    m_bFolderPathTooLong = false;
    // Both companion library paths are given to the SDK before USB_Init. The result tells the step
    // that failed: -1 for the player library, -2 for the USB library, -3 for USB_Init itself.
    if (!SendLocalConfig(DuoSdk::kCfgPlayerLibrary, DuoSdk::kPlayerLibrary))
        return -1;
    if (!SendLocalConfig(DuoSdk::kCfgUsbLibrary, DuoSdk::kUsbLibrary)) {
        DUO_LOG("USB_SetSDKLocalCfg fail");
        return -2;
    }
    if (!m_calls.USB_Init()) {
        DUO_LOG(ErrorLine());
        return -3;
    }
    if (g_nSdkLog == 1) {
        const QString sFolder = g_sSdkLogPath + kSdkLogFolder;
        // The folder is created before the SDK is told to log into it.
        QDir().mkpath(sFolder);
        m_calls.USB_SetLogToFile(kSdkLogLevel, QDir::toNativeSeparators(sFolder).toUtf8().constData(),
                                 kSdkLogAutoDelete);
    }
    return 0;
}

void QCameraVX320CDuo::UninitDevice()
{
    // Deferred during a wait, because cleaning up the SDK at once would pull it away from the call
    // that is still polling it.
    if (!m_bSdkAvailable || Admit("UninitDevice", [this] { UninitDevice(); }) != Busy::Run)
        return;
    m_calls.USB_Cleanup();
}

void QCameraVX320CDuo::SetSerialNumber(QString sSerialNumber) { m_serialNumbers.SetOwn(sSerialNumber); }

void QCameraVX320CDuo::SetSerialNumbersTaken(QStringList serialNumbers)
{
    m_serialNumbers.SetTaken(std::move(serialNumbers));
}

// ---- Open -----------------------------------------------------------------------------------------------------

int QCameraVX320CDuo::OpenDevice()
{
    if (!m_bSdkAvailable)
        return m_library.isLoaded() ? -1 : kDriverNotLoaded;
    if (Admit("OpenDevice", nullptr) == Busy::Refused)
        return kBusy;
    // The SDK was never set up: no camera can be listed, and no retry changes the folder.
    if (m_bFolderPathTooLong)
        return kFolderPathTooLong;
    // Covers the waits of the login, the core polling and the stream start. It ends on every
    // return below, so calls deferred during a failed open are run as well, unless the camera was
    // abandoned.
    CallScope scope(*this);
    // The remembered count starts at 1 and the live counter at 0, so they differ on the first
    // tick. An open that has not delivered a frame by then is not counted as stalled yet.
    m_nFrameCount = 1;
    m_nFrameErrorCount = 0;
    m_nFrameCounter = 0;

    const int nCount = m_calls.USB_GetDeviceCount();
    if (nCount < 1)
        return -1;
    // The SDK is asked for no more records than the array holds, and the search below reads only
    // that many. With more devices connected than kMaxDevices, the surplus is not considered.
    const uint32_t nListed = static_cast<uint32_t>(std::min<int>(nCount, DuoSdk::kMaxDevices));
    std::vector<DeviceRecord> devices(DuoSdk::kMaxDevices);
    if (!m_calls.USB_EnumDevices(nListed, devices.data()))
        return -2;
    // Its own device, never that of another camera of this model the program holds.
    const DeviceRecord* pDevice = nullptr;
    // Stops at the first record that has the right vendor and product and whose serial number
    // fits, so the SDK's listing order decides between several free cameras.
    for (uint32_t i = 0; i < nListed && !pDevice; ++i) {
        if (VendorId(devices[i]) != DuoSdk::kVendorId || ProductId(devices[i]) != DuoSdk::kProductId)
            continue;
        if (m_serialNumbers.Fits(DuoRecords::SerialNumber(devices[i])))
            pDevice = &devices[i];
    }
    if (!pDevice) {
        DUO_LOG("No Find Device");
        return -3;
    }
    // Recorded before the login is tried, so the choice is kept even when the login then fails.
    m_serialNumbers.Chosen(DuoRecords::SerialNumber(*pDevice));
    if (m_sPassword.isEmpty()) {
        // Every refused login brings the camera nearer its lock-out: none is tried without its password.
        DUO_LOG(QString("the camera's login is not configured (%1 is empty): no login tried")
                    .arg(AppSettings::kVX320CDuoPasswordKey));
        return kLoginNotConfigured;
    }

    int nRet = OpenLogin(*pDevice);
    if (nRet == 0)
        nRet = ReadStreamType();
    if (nRet != 0)
        return nRet;
    // Gives no result: a core that does not report ready within the polls does not fail the open,
    // and the stream is started anyway. Abandonment also ends the polling early, hence the
    // separate check after it.
    PollCoreModule();
    if (IsAbandoned())
        return kAbandoned;
    nRet = StartStream();
    if (nRet != 0)
        return nRet;

    // Comes last, when the stream is open, because the start does nothing while IsStreamOpen is
    // false.
    StartHeartbeat();
    return 0;
}

int QCameraVX320CDuo::OpenLogin(const DeviceRecord& device)
{
    // The login outcome arrives by two ways: the user id tells whether it was refused, and the
    // result record carries the attempts left or the lock time for the refusals handled below.
    m_loginRecord = MakeLoginRecord(device, m_sUserName, m_sPassword);
    LoginResult result = MakeLoginResult();
    m_nUserId = m_calls.USB_Login(m_loginRecord.Data(), result.Data());
    // The record holds the password; it is not kept beyond the call.
    m_loginRecord = LoginRecord();

    // Checked before the user id, so a login without a successful command state returns
    // kLoginUnanswered and not one of the refusal codes.
    if (!WaitForCommandState()) {
        DUO_LOG(QString("设备登陆失败,UserID = [%1]").arg(m_nUserId));
        return kLoginUnanswered;
    }
    if (m_nUserId == DuoSdk::kRefusedUserId) {
        const uint32_t nError = m_calls.USB_GetLastError();
        const QString sText = ErrorText(nError);
        switch (nError) {
        case DuoSdk::kErrorNotActivated:
            Debug("登陆错误：请先激活设备");
            DUO_LOG(QString("登陆错误：请先激活设备,ErrorCode = [%1], ErrorMsg = [%2]").arg(nError).arg(sText));
            return -4;
        case DuoSdk::kErrorPassword:
            Debug(QString("用户名密码错误!还剩%1尝试机会").arg(AttemptsLeft(result)));
            DUO_LOG(QString("用户名密码错误!还剩%1次尝试机会,ErrorCode = [%2], ErrorMsg = [%3]")
                        .arg(AttemptsLeft(result))
                        .arg(nError)
                        .arg(sText));
            // The pair is attempts left, then lock seconds. A wrong password records the attempts
            // with 0 seconds; a locked user records 0 attempts with the remaining seconds.
            DuoLoginRefusal::Record({AttemptsLeft(result), 0});
            return -5;
        case DuoSdk::kErrorLocked:
            Debug(QString("用户被锁定，剩余锁定时间%1秒").arg(LockSeconds(result)));
            DUO_LOG(QString("用户被锁定，剩余锁定时间%1秒,ErrorCode = [%2], ErrorMsg = [%3]")
                        .arg(LockSeconds(result))
                        .arg(nError)
                        .arg(sText));
            DuoLoginRefusal::Record({0, LockSeconds(result)});
            return -6;
        default:
            // Refused for a reason the camera does not name: the open ends here, never as logged in.
            DUO_LOG(QString("设备登陆失败,ErrorCode = [%1], ErrorMsg = [%2]").arg(nError).arg(sText));
            return kOpenLoginRefused;
        }
    }
    m_deviceRecord = device;
    DUO_LOG(QString("设备登陆成功,UserID = [%1]").arg(m_nUserId));
    return 0;
}

bool QCameraVX320CDuo::ConfigCall(bool bSet, uint32_t nCommand, void* pCondition, uint32_t nConditionSize,
                                  void* pInput, uint32_t nInputSize, void* pOutput, uint32_t nOutputSize)
{
    // Packs the buffers into the SDK's two descriptors. Get and set share the layout and differ
    // only in the function called. An unused buffer is passed as null with size 0, and a set may
    // name the same record as input and output. True means the call itself succeeded; callers that
    // need the command finished follow it with WaitForCommandState.
    DuoSdk::InputInfo input;
    input.pCondition = pCondition;
    input.nConditionSize = nConditionSize;
    input.pInput = pInput;
    input.nInputSize = nInputSize;
    DuoSdk::OutputInfo output;
    output.pOutput = pOutput;
    output.nOutputSize = nOutputSize;
    const auto call = bSet ? m_calls.USB_SetDeviceConfig : m_calls.USB_GetDeviceConfig;
    return call(m_nUserId, nCommand, &input, &output) != 0;
}

int QCameraVX320CDuo::ReadStreamType()
{
    ChannelCondition condition = MakeChannelCondition();
    StreamTypeRecord record;
    if (!ConfigCall(false, DuoSdk::kCmdStreamType, condition.Data(), ChannelCondition::kSize, nullptr, 0,
                    record.Data(), StreamTypeRecord::kSize)) {
        const uint32_t nError = m_calls.USB_GetLastError();
        const QString sText = ErrorText(nError);
        Debug(QString("获取码流类型失败，错误码：%1，错误信息：%2").arg(nError).arg(sText));
        DUO_LOG(QString("获取码流类型失败，错误码：%1，错误信息：%2").arg(nError).arg(sText));
        return -7;
    }
    Debug("获取码流类型");
    if (!WaitForCommandState()) {
        DUO_LOG("WaitForCommandState false");
        return -12;
    }
    m_nStreamType = StreamType(record);
    Debug(QString("码流类型：%1").arg(m_nStreamType));
    // The reported type is only written to the debug output. The member ends as the thermal type,
    // the one OnFrame requires before it handles a frame.
    m_nStreamType = DuoSdk::kStreamTypeThermal;
    return 0;
}

void QCameraVX320CDuo::PollCoreModule()
{
    // A failed read uses up an attempt just like a core that is not ready. With 100 polls and a
    // pause of 100 ms after each, the pauses add up to at most 10 seconds.
    for (int nAttempt = 0; nAttempt < kCorePolls; ++nAttempt) {
        if (IsAbandoned())
            return;
        HardwareInfo record = MakeHardwareInfo();
        if (!ConfigCall(false, DuoSdk::kCmdHardwareInfo, nullptr, 0, nullptr, 0, record.Data(), HardwareInfo::kSize)) {
            const uint32_t nError = m_calls.USB_GetLastError();
            Debug(QString("获取获取设备硬件信息参数失败，错误码：%1，错误信息：%2").arg(nError).arg(ErrorText(nError)));
            DUO_LOG(QString("获取获取设备硬件信息参数失败,ErrorCode = [%1], ErrorMsg = [%2]").arg(nError).arg(ErrorText(nError)));
        } else if (IsCoreInitialised(record)) {
            Debug("机芯初始化成功");
            DUO_LOG(QString("机芯初始化成功，nInitCount = [%1]").arg(nAttempt));
            return;
        }
        DUO_LOG(QString("机芯初始化中，nInitCount = [%1]").arg(nAttempt));
        Wait(kCorePollMs);
    }
    DUO_LOG(QString("机芯初始化为失败，nInitCount = [%1]").arg(kCorePolls));
}

int QCameraVX320CDuo::StartStream()
{
    // The video parameters must be set, and reported done, before the stream is started.
    VideoParams params = MakeVideoParams();
    if (!ConfigCall(true, DuoSdk::kCmdVideoParams, nullptr, 0, params.Data(), VideoParams::kSize, nullptr, 0)) {
        Debug("设置设备视频参数失败");
        DUO_LOG("设置设备视频参数失败," + ErrorLine());
        return -8;
    }
    if (!WaitForCommandState()) {
        DUO_LOG("WaitForCommandState false");
        return -9;
    }

    DuoSdk::StreamCallbackRecord record;
    record.pCallback = &QCameraVX320CDuo::StreamCallBack;
    record.pUser = this;
    {
        std::lock_guard lock(g_liveMutex);
        // Set before the start call because the first callback may come before that call returns,
        // and StreamCallBack drops frames while the flag is false. The lock is released first, so
        // such a callback can take it. A failed start clears the flag again.
        m_bStreamOpen = true;
    }
    m_nStreamHandle = m_calls.USB_StartStreamCallback(m_nUserId, &record);
    if (m_nStreamHandle < 0) {
        {
            std::lock_guard lock(g_liveMutex);
            m_bStreamOpen = false;
        }
        Debug("设置Dev1码流回调参数失败");
        DUO_LOG("设置Dev1码流回调参数失败," + ErrorLine());
        return -10;
    }
    Debug("设置USB_StartStreamCallback");
    if (!WaitForCommandState()) {
        DUO_LOG("WaitForCommandState false");
        return -11;
    }
    return 0;
}

bool QCameraVX320CDuo::WaitForCommandState()
{
    const qint64 nStartMs = m_pClock->NowMs();
    QString sText;
    // At most 500 polls with 20 ms pauses, about 10 seconds of waiting. State 0 is success;
    // another state is logged and asked again, while a failed query ends the wait at once.
    for (int nCount = 0; nCount < kCommandStatePolls;) {
        // A camera taken away during the wait is not asked again: the call ends as a failure.
        if (IsAbandoned())
            return false;
        CommandState record = MakeCommandState();
        if (!m_calls.USB_GetCommandState(m_nUserId, record.Data())) {
            const QString sError = ErrorLine();
            Debug(sError);
            DUO_LOG_ERROR(sError);
            return false;
        }
        const int nState = State(record);
        sText = CommandStateText(nState, sText);
        const bool bSucceeded = nState == 0;
        Debug(sText);
        if (bSucceeded)
            Debug(QString("USB_GetCommandState耗时：%1ms").arg(m_pClock->NowMs() - nStartMs));
        ++nCount;
        Debug(QString("USB_GetCommandState:  nCount = %1").arg(nCount));
        if (!bSucceeded)
            DUO_LOG_ERROR(sText);
        // The pause is also taken after a success, so the next command follows at least one
        // interval later. The camera may be abandoned during it, hence the check in the return.
        Wait(kCommandStatePollMs);
        if (bSucceeded)
            return !IsAbandoned();
    }
    return false;
}

// ---- Close ----------------------------------------------------------------------------------------------------

void QCameraVX320CDuo::CloseDevice()
{
    if (!m_bSdkAvailable || Admit("CloseDevice", [this] { CloseDevice(); }) != Busy::Run)
        return;
    DUO_LOG("VX320CDuo CloseCamera in");
    // The heartbeat goes first, so a stream being stopped on purpose is not taken for a stall.
    StopHeartbeat();
    // Called without g_liveMutex, which a callback in progress holds. Holding it here would block
    // for good if the SDK waited for that callback.
    m_calls.USB_StopChannel(m_nUserId, m_nStreamHandle);
    {
        // Waits for a callback still handing a frame on.
        std::lock_guard lock(g_liveMutex);
        m_bStreamOpen = false;
    }
    // Comes after the flag is cleared, when no callback can add another plane. A DeliverFrame
    // already queued then finds its plane gone and returns without touching it.
    m_framesInFlight.FreeAll();
    m_nStreamHandle = -1;
    m_calls.USB_Logout(m_nUserId);
    // Puts the id back to the value that means not logged in.
    m_nUserId = DuoSdk::kRefusedUserId;
    DUO_LOG("VX320CDuo CloseCamera out");
}

// ---- Frames ---------------------------------------------------------------------------------------------------

void QCameraVX320CDuo::StreamCallBack(int nHandle, void* pFrameRecord, void* pUser)
{
    Q_UNUSED(nHandle)
    std::lock_guard lock(g_liveMutex);
    // The lock is held from here through the whole of OnFrame. It is shared by all cameras of this
    // class, so their frames are converted one at a time.
    if (g_liveCameras.count(pUser) == 0)
        return;
    auto* pCamera = static_cast<QCameraVX320CDuo*>(pUser);
    if (pCamera->m_bStreamOpen)
        pCamera->OnFrame(pFrameRecord);
}

void QCameraVX320CDuo::OnFrame(const void* pFrameRecord)
{
    if (m_nStreamType != DuoSdk::kStreamTypeThermal || !pFrameRecord)
        return;
    const auto* pRecord = static_cast<const uint8_t*>(pFrameRecord);
    const uint8_t* pFrame = nullptr;
    uint32_t nLength = 0;
    // The fields are copied out by byte offset, so the SDK's record needs no matching struct and
    // no particular alignment.
    std::memcpy(&pFrame, pRecord + DuoSdk::kFrameRecordDataOffset, sizeof(pFrame));
    std::memcpy(&nLength, pRecord + DuoSdk::kFrameRecordLengthOffset, sizeof(nLength));
    // A frame longer than kFrameBytes is accepted and its extra bytes ignored; a shorter one would
    // make the copies below read past its end.
    if (!pFrame || nLength < DuoSdk::kFrameBytes) {
        Debug(QString("VX320CDuo: frame dropped, %1 bytes").arg(pFrame ? nLength : 0));
        return;
    }

    // An exception must not leave this function, since its caller is the SDK's thread. A failure
    // drops this one frame, and the unique_ptr frees the plane as long as it still owns it.
    try {
        using FrameContract::kSensorHeight;
        using FrameContract::kSensorWidth;
        std::unique_ptr<uint8_t[]> pTempData(new uint8_t[FrameContract::kTempDataBytes]);
        std::memcpy(pTempData.get(), pFrame + DuoSdk::kFrameTempOffset, FrameContract::kTempDataBytes);

        // Read once, so a palette changed meanwhile applies from the next frame. Palette 0 and
        // numbers outside the table give no table.
        const int nPalette = m_nColorizeType.load();
        const ColorizeTable::Table* pTable = nPalette > 0 && nPalette < ColorizeTable::kPaletteCount
                                                 ? &ColorizeTable::Shared()[nPalette]
                                                 : nullptr;
        IsothermBand band;
        {
            std::lock_guard lock(m_bandMutex);
            band = m_band;
        }
        const uint8_t* pPicture = pFrame + DuoSdk::kFramePictureOffset;
        QImage colour, isotherm;
        // With the band on, one call makes both pictures: the isotherm is returned and the plain
        // one is written to colour.
        if (band.bOn)
            isotherm = UvcPicture::CreateImageFromYuyvAndPlane(pPicture, pTempData.get(), kSensorWidth, kSensorHeight,
                                                               band.fLower, band.fUpper, colour, pTable);
        else
            colour = UvcPicture::CreateImageFromYuyv(pPicture, kSensorWidth, kSensorHeight, pTable);
        if (colour.isNull() || (band.bOn && isotherm.isNull()))
            throw std::bad_alloc();
        const QImage imageSrc = FrameContract::TurnPicture(colour, kPictureTurn);
        // Without a band both names share one picture. Only the pictures are turned; the
        // temperature plane goes on in the order the camera sent it.
        const QImage imageDest = band.bOn ? FrameContract::TurnPicture(isotherm, kPictureTurn) : imageSrc;

        uint8_t* pPlane = pTempData.release();
        // Registered before the delivery is queued, because DeliverFrame hands on only planes it
        // can take from this list.
        m_framesInFlight.Add({pPlane});
        QMetaObject::invokeMethod(
            this, [this, imageSrc, imageDest, pPlane] { DeliverFrame(imageSrc, imageDest, pPlane); },
            Qt::QueuedConnection);
        // Counts frames handed to the queue, whether or not anyone receives them. Dropped frames
        // are not counted, so a camera sending only short frames looks stalled to the heartbeat.
        ++m_nFrameCounter;
    } catch (const std::exception& e) {
        Debug(e.what());
    }
}

void QCameraVX320CDuo::DeliverFrame(const QImage& imageSrc, const QImage& imageDest, uint8_t* pTempData)
{
    // Fails when CloseDevice has freed the plane in the meantime; the pointer must not be used
    // then.
    if (!m_framesInFlight.Take(pTempData))
        return;
    static const QMetaMethod frameSignal = QMetaMethod::fromSignal(&QCameraVX320CDuo::signal_cameraFrameReceived);
    // Once emitted, the plane is no longer freed here, so the receiver has to release it with
    // delete[].
    if (isSignalConnected(frameSignal))
        emit signal_cameraFrameReceived(imageSrc, imageDest, pTempData);
    else
        delete[] pTempData;
}

void QCameraVX320CDuo::slot_OnTimer()
{
    const int nFrames = m_nFrameCounter.load();
    // After an open without any frame, tick 1 sees 0 against 1 and stores 0. Ticks 2 and 3 are
    // stalled and raise the error count to 2, and tick 4 finds 2 > 1 and asks for the reset, about
    // 40 seconds after the start.
    if (nFrames == m_nFrameCount) {
        DUO_LOG(QString("出现卡死，m_nFrameCount = [%1]， m_nFrameErrorCount = [%2]")
                    .arg(m_nFrameCount)
                    .arg(m_nFrameErrorCount));
        if (m_nFrameErrorCount > kStalledTicksBeforeReset) {
            // Stopped before the signal, so the reset is asked for once and not again every 10
            // seconds until the next start.
            m_pHeartbeat->Stop();
            DUO_LOG(QString("卡死，m_nFrameCount = [%1]， m_nFrameErrorCount = [%2]，重置相机")
                        .arg(m_nFrameCount)
                        .arg(m_nFrameErrorCount));
            emit signal_resetCamera();
        }
        ++m_nFrameErrorCount;
        return;
    }
    // Stalled ticks return above and are not counted. While frames flow, the line is written on
    // ticks 1, 4, 7 and so on, every 30 seconds.
    if (m_nTickCounter % kHeartbeatLineEvery == 0) {
        DUO_LOG(QString("心跳，m_nFrameCount = [%1]， m_nFrameErrorCount = [%2]")
                    .arg(m_nFrameCount)
                    .arg(m_nFrameErrorCount));
        m_nTickCounter = 0;
    }
    m_nFrameCount = nFrames;
    m_nFrameErrorCount = 0;
    ++m_nTickCounter;
}

// ---- Isotherm and palette -------------------------------------------------------------------------------------

void QCameraVX320CDuo::SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId)
{
    // Touches only memory, so it needs neither the SDK nor admission and works during a wait. The
    // limits are stored in the plane's raw scale, where 30 °C is (30 + 50) x 64 = 5120, and the
    // log line shows these raw values.
    IsothermBand band;
    band.bOn = true;
    band.fLower = RulerLimitToRaw(fLowerLimit, nUnitId);
    band.fUpper = RulerLimitToRaw(fUpperLimit, nUnitId);
    {
        std::lock_guard lock(m_bandMutex);
        m_band = band;
    }
    DUO_LOG(QString("VX320CDuo SetTempValueFromRuler minTemp = [%1], maxTemp = [%2]")
                .arg(band.fLower, 0, 'g')
                .arg(band.fUpper, 0, 'g'));
}

void QCameraVX320CDuo::ClearTempValueFromRuler()
{
    std::lock_guard lock(m_bandMutex);
    // The limits stay stored; OnFrame ignores them while the flag is off.
    m_band.bOn = false;
}

bool QCameraVX320CDuo::SetColorizeType(int nColorizeType, bool bDeferred)
{
    // Applied at once whatever bDeferred says: the camera has no stream loop to defer to.
    Q_UNUSED(bDeferred)
    m_nColorizeType = nColorizeType;
    // By now the new palette is already in effect for the next frame, even without the SDK. Other
    // palettes are drawn here from a table and need no command. Camera errors below go only to the
    // debug output, so the result is true in every case.
    if (!m_bSdkAvailable || nColorizeType != 0
        || Admit("SetColorizeType", [this] { SetColorizeType(0, false); }) != Busy::Run)
        return true;
    // Palette 0 is drawn from the camera's own picture by the formula: the camera shows its first colour.
    ChannelCondition condition = MakeChannelCondition();
    PaletteRecord record;
    if (!ConfigCall(false, DuoSdk::kCmdPaletteGet, condition.Data(), ChannelCondition::kSize, nullptr, 0,
                    record.Data(), PaletteRecord::kSize)) {
        DebugErrorLine();
        return true;
    }
    // Changes the record just read and sends it back, so the rest of the palette settings stay as
    // the camera had them.
    SetCameraPaletteFirst(record);
    if (!ConfigCall(true, DuoSdk::kCmdPaletteSet, condition.Data(), ChannelCondition::kSize, record.Data(),
                    PaletteRecord::kSize, record.Data(), PaletteRecord::kSize))
        DebugErrorLine();
    return true;
}

// ---- Device commands ------------------------------------------------------------------------------------------

bool QCameraVX320CDuo::OpenShutter()
{
    // Refused and not deferred during a wait, because the caller expects the result at once. True
    // means the command was taken; its completion is not waited for.
    if (!m_bSdkAvailable || Admit("OpenShutter", nullptr) != Busy::Run)
        return false;
    ChannelCondition condition = MakeChannelCondition();
    DuoSdk::InputInfo input;
    input.pCondition = condition.Data();
    input.nConditionSize = ChannelCondition::kSize;
    if (!m_calls.USB_Control(m_nUserId, DuoSdk::kCmdShutter, &input)) {
        DebugErrorLine();
        return false;
    }
    return true;
}

bool QCameraVX320CDuo::ChangeThermalRecord(const std::function<bool(ThermalRecord&)>& fnChange)
{
    // Needed because the function ends in a wait. The callers go through Admit first; this
    // function does not check again.
    CallScope scope(*this);
    ChannelCondition condition = MakeChannelCondition();
    ThermalRecord record;
    // The whole record is read before it is changed, so a setter for one field writes the others
    // back as the camera holds them.
    if (!ConfigCall(false, DuoSdk::kCmdThermalGet, condition.Data(), ChannelCondition::kSize, nullptr, 0,
                    record.Data(), ThermalRecord::kSize)) {
        DebugErrorLine();
        return false;
    }
    if (!fnChange(record))
        return false;
    if (!ConfigCall(true, DuoSdk::kCmdThermalSet, condition.Data(), ChannelCondition::kSize, record.Data(),
                    ThermalRecord::kSize, record.Data(), ThermalRecord::kSize)) {
        DebugErrorLine();
        return false;
    }
    return WaitForCommandState();
}

bool QCameraVX320CDuo::SwitchTempRange(int nRange, bool bDeferred)
{
    // Applied at once whatever bDeferred says.
    Q_UNUSED(bDeferred)
    if (!m_bSdkAvailable || Admit("SwitchTempRange", nullptr) != Busy::Run)
        return false;
    // The change returns true without checking nRange, so the record is written whenever it could
    // be read.
    return ChangeThermalRecord([nRange](ThermalRecord& record) {
        SetRange(record, nRange);
        return true;
    });
}

void QCameraVX320CDuo::SetDistance(float fDistance)
{
    // The value is captured by copy, so a deferred call uses what was asked for. Several deferred
    // calls run in the order they came, and the last one decides.
    if (!m_bSdkAvailable || Admit("SetDistance", [this, fDistance] { SetDistance(fDistance); }) != Busy::Run)
        return;
    // The DuoRecords qualifier is required: inside a member function the plain name finds this
    // class's own SetDistance. The same holds for the emissivity and the atmospheric temperature
    // below.
    if (!ChangeThermalRecord([fDistance](ThermalRecord& record) { return DuoRecords::SetDistance(record, fDistance); }))
        Debug("SetDistance:  Set distance failed");
}

void QCameraVX320CDuo::SetEmissivity(float fEmissivity)
{
    if (!m_bSdkAvailable
        || Admit("SetEmissivity", [this, fEmissivity] { SetEmissivity(fEmissivity); }) != Busy::Run)
        return;
    if (!ChangeThermalRecord(
            [fEmissivity](ThermalRecord& record) { return DuoRecords::SetEmissivity(record, fEmissivity); }))
        Debug("SetEmissivity:  Set emissivity failed");
}

void QCameraVX320CDuo::SetAtmosphericTemp(float fTemp)
{
    if (!m_bSdkAvailable || Admit("SetAtmosphericTemp", [this, fTemp] { SetAtmosphericTemp(fTemp); }) != Busy::Run)
        return;
    // Waits for the command state after a successful write too, like the other setters.
    if (!ChangeThermalRecord([fTemp](ThermalRecord& record) { return DuoRecords::SetAtmosphericTemp(record, fTemp); }))
        Debug("SetAtmosphericTemp:  Set atmospheric temperature failed");
}

void QCameraVX320CDuo::SetMeasureParams(float fDistance, float fEmissivity, float fAtmosphericTemp)
{
    // Deferred as one call, so the three values stay together and cost one read, one write and one
    // wait instead of three of each.
    if (!m_bSdkAvailable
        || Admit("SetMeasureParams",
                 [this, fDistance, fEmissivity, fAtmosphericTemp] {
                     SetMeasureParams(fDistance, fEmissivity, fAtmosphericTemp);
                 })
               != Busy::Run)
        return;
    const bool bDone = ChangeThermalRecord([=](ThermalRecord& record) {
        // All three or none: a value that cannot be written leaves the record as the camera has it.
        ThermalRecord changed = record;
        // If the distance fits but the emissivity does not, only the copy has changed; returning
        // false then makes ChangeThermalRecord skip the write.
        if (!DuoRecords::SetDistance(changed, fDistance) || !DuoRecords::SetEmissivity(changed, fEmissivity)
            || !DuoRecords::SetAtmosphericTemp(changed, fAtmosphericTemp))
            return false;
        record = changed;
        return true;
    });
    if (!bDone)
        Debug("SetMeasureParams:  Set measure params failed");
}
