#include "CameraOwner.h"

#include "AppLog.h"
#include "CameraChange.h"
#include "CameraClock.h"
#include "CameraCommandThread.h"
#include "CameraRecovery.h"
#include "CameraReports.h"
#include "DeviceBase.h"
#include "PublicDefsData.h"

#include <QDeadlineTimer>
#include <QMetaEnum>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

CameraOwner::CameraOwner(QObject* pReceiver, ParamsSource fnParams, QObject* parent)
    : QObject(parent)
    , m_pReceiver(pReceiver)
    , m_fnParams(std::move(fnParams))
    , m_fnFactory(&LiveCamera::CreateCamera)
    , m_pRecovery(new CameraRecovery(this))
{
    connect(m_pRecovery, &CameraRecovery::signal_reopen, this, [this] { Submit({Kind::Reopen}); });
}

CameraOwner::~CameraOwner()
{
    Close();
    // The page goes (the program's end leaves the process before): the abandoned command ends at its next step, and
    // what still closes finishes here.
    m_pCommandThread.reset();
    m_nCommandInFlight = 0;
    m_pCommanded = nullptr;
    m_bOpenInFlight = false;
    m_bChanging = false;
    for (const Closing& closing : std::exchange(m_closing, {})) {
        closing.pCamera->CloseDevice();
        closing.pCamera->UninitDevice();
        DeleteWhenFree(closing.pCamera);
    }
    DeleteDoomed();
}

// ---- Requests -------------------------------------------------------------------------------------------------

namespace {

// Device paths reach the owner upper-cased or as received.
bool IsSameDevice(const QString& sPath, const QString& sOtherPath)
{
    return sPath.compare(sOtherPath, Qt::CaseInsensitive) == 0;
}

} // namespace

void CameraOwner::Insert(const QString& sCameraName, int eDeviceType, const QString& sDevicePath)
{
    Request request{Kind::Insert};
    request.sCameraName = sCameraName;
    request.eDeviceType = eDeviceType;
    request.sDevicePath = sDevicePath;
    Submit(std::move(request));
}

void CameraOwner::Remove(const QString& sDevicePath)
{
    if (sDevicePath.isEmpty())
        m_openedSerials.clear();
    else
        m_openedSerials.erase(sDevicePath.toUpper());
    Request request{Kind::Remove};
    request.sDevicePath = sDevicePath;
    Submit(std::move(request));
}

void CameraOwner::Failed(quint64 nGeneration)
{
    Request request{Kind::Failed};
    request.nGeneration = nGeneration;
    Submit(std::move(request));
}

void CameraOwner::Reset(quint64 nGeneration)
{
    Request request{Kind::Reset};
    request.nGeneration = nGeneration;
    Submit(std::move(request));
}

bool CameraOwner::IsInUse(quint64 nGeneration) const
{
    return m_bInUse && m_pCamera && nGeneration != 0 && nGeneration == m_nGeneration;
}

void CameraOwner::FrameArrived()
{
    if (std::exchange(m_bInUseUntold, false))
        LogInUse();
    m_pRecovery->FrameArrived();
    m_bShowsPictures = true;
}

void CameraOwner::Submit(Request request)
{
    if (m_bClosed)
        return;
    AbandonFor(request);
    if (request.eKind == Kind::Remove && m_bInUse && Names(request, m_sDevicePath) && IsOnlyOpeningBeside()) {
        // The camera in use is pulled out while another opens beside it: it goes now.
        RemoveInUse();
    }
    Enqueue(std::move(request));
    if (!IsBusy())
        RunWaiting();
    else
        TellWaits();
}

bool CameraOwner::IsRemovalOfCameraInUseWaiting() const
{
    return std::any_of(m_waiting.begin(), m_waiting.end(), [this](const Request& waiting) {
        return waiting.eKind == Kind::Remove && Names(waiting, m_sDevicePath);
    });
}

bool CameraOwner::Names(const Request& removal, const QString& sDevicePath)
{
    return removal.sDevicePath.isEmpty() || IsSameDevice(removal.sDevicePath, sDevicePath);
}

void CameraOwner::AbandonFor(const Request& request)
{
    switch (request.eKind) {
    case Kind::Remove:
        // The camera pulled out gives up its wait, and one opening beside is never taken into use: one that waits
        // for its first picture goes at once.
        if (m_pOpening && Names(request, m_sOpeningPath)) {
            if (m_bOpeningOpened) {
                GiveUpBeside(DeviceBase::kAbandoned);
            } else {
                m_bOpeningRemoved = true;
                m_pOpening->Abandon();
            }
        }
        if (m_pCamera && IsBusy() && Names(request, m_sDevicePath))
            m_pCamera->Abandon();
        break;
    case Kind::Insert:
        // Announced again: nothing changes.
        if (!request.sDevicePath.isEmpty()
            && (IsSameDevice(request.sDevicePath, m_sDevicePath)
                || (m_pOpening && IsSameDevice(request.sDevicePath, m_sOpeningPath))))
            break;
        // The latest plug-in counts: one opening beside gives up (at once where it waits for its first picture), and
        // a camera in use that has not opened yet. A working camera goes on, and one reset or reopened is still the
        // camera in use: the plug-in is checked once what runs on it has returned.
        if (m_pOpening && m_bOpeningOpened)
            GiveUpBeside(DeviceBase::kAbandoned);
        else if (m_pOpening)
            m_pOpening->Abandon();
        if (m_pCamera && IsBusy() && !m_bOpened && !m_bRestarting)
            m_pCamera->Abandon();
        break;
    default:
        break;
    }
}

bool CameraOwner::IsOnlyOpeningBeside() const
{
    return m_pOpening && m_bOpenInFlight && m_pCommanded == m_pOpening && m_nCalls == 0;
}

void CameraOwner::Enqueue(Request request)
{
    switch (request.eKind) {
    case Kind::Insert: {
        // Only the latest plug-in counts, unless a removal came after the one that waits.
        const auto lastStatus = std::find_if(m_waiting.rbegin(), m_waiting.rend(), &CameraOwner::IsStatus);
        if (lastStatus != m_waiting.rend() && lastStatus->eKind == Kind::Insert) {
            *lastStatus = std::move(request);
            return;
        }
        break;
    }
    case Kind::Remove: {
        // A camera pulled out before it was opened is not opened; the removal itself always runs, once, before the
        // plug-ins that wait.
        m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                       [&request](const Request& waiting) {
                                           return waiting.eKind == Kind::Insert
                                                  && Names(request, waiting.sDevicePath);
                                       }),
                        m_waiting.end());
        if (std::any_of(m_waiting.begin(), m_waiting.end(), [&request](const Request& waiting) {
                return waiting.eKind == Kind::Remove && Names(waiting, request.sDevicePath);
            }))
            return;
        const auto firstInsert = std::find_if(m_waiting.begin(), m_waiting.end(),
                                              [](const Request& waiting) { return waiting.eKind == Kind::Insert; });
        m_waiting.insert(firstInsert, std::move(request));
        return;
    }
    case Kind::Failed:
    case Kind::Reset:
    case Kind::Reopen:
        if (std::any_of(m_waiting.begin(), m_waiting.end(), [&request](const Request& waiting) {
                return waiting.eKind == request.eKind && waiting.nGeneration == request.nGeneration;
            }))
            return;
        break;
    case Kind::Call:
    case Kind::Beside:
    case Kind::GiveBack:
        break;
    }
    m_waiting.push_back(std::move(request));
}

bool CameraOwner::IsStatus(const Request& request)
{
    return request.eKind == Kind::Insert || request.eKind == Kind::Remove;
}

bool CameraOwner::IsStatusWaiting() const
{
    return std::any_of(m_waiting.begin(), m_waiting.end(), [this](const Request& waiting) {
        return waiting.eKind == Kind::Insert || (waiting.eKind == Kind::Remove && Names(waiting, m_sDevicePath));
    });
}

void CameraOwner::ScheduleWaiting()
{
    if (m_bScheduled || m_waiting.empty())
        return;
    m_bScheduled = true;
    // Posted to this object, so an owner deleted meanwhile takes its pending call with it.
    QMetaObject::invokeMethod(this, &CameraOwner::RunWaiting, Qt::QueuedConnection);
}

void CameraOwner::RunWaiting()
{
    m_bScheduled = false;
    // Busy: what runs is further up this stack and schedules the waiting requests again when it returns.
    while (!IsBusy() && !m_bClosed && !m_waiting.empty()) {
        Request& next = m_waiting.front();
        if (IsHeldByClose(next)) {
            // A camera coming back after its close is moot once it is pulled out: that runs now. A plug-in is checked
            // once it is back, as during any change of the camera in use.
            if (next.eKind != Kind::Insert) {
                if (!IsRemovalOfCameraInUseWaiting())
                    return;
                m_waiting.pop_front();
                continue;
            }
            // Runs when that close has returned; meanwhile the page shows what it waits for, unless it shows a
            // camera in use, which goes on until then (and lists the plug-in as waiting).
            if (!m_bInUse && !std::exchange(next.bToldHeld, true)) {
                emit signal_inserting(next.sCameraName, next.eDeviceType);
                emit signal_closingPrevious();
            }
            TellWaits();
            return;
        }
        const Request request = std::move(next);
        m_waiting.pop_front();
        // A plug-in that waited waits no more before it runs.
        if (request.eKind == Kind::Insert)
            TellWaits();
        Run(request);
    }
    TellWaits();
}

void CameraOwner::TellWaits()
{
    // A plug-in waits for long behind the close of a camera whose drivers it needs, and behind the reset or
    // reopening of the camera in use (running, or asked for before it); behind a call or another plug-in's open, only
    // for the moment it takes. One shown as the camera the page opens once a close has returned is not listed apart.
    std::vector<std::pair<QString, CameraWait>> waits;
    bool bBehindRestart = m_bRestarting;
    if (!m_bClosed) {
        for (const Request& waiting : m_waiting) {
            if (waiting.eKind == Kind::Reset || waiting.eKind == Kind::Reopen)
                bBehindRestart = true;
            if (waiting.eKind != Kind::Insert || waiting.bToldHeld)
                continue;
            if (IsHeldByClose(waiting))
                waits.emplace_back(waiting.sDevicePath, CameraWait::ForClose);
            else if (bBehindRestart)
                waits.emplace_back(waiting.sDevicePath, CameraWait::ForRestart);
        }
    }
    const auto listed = [](const std::vector<std::pair<QString, CameraWait>>& list, const QString& sPath) {
        return std::find_if(list.begin(), list.end(),
                            [&sPath](const auto& each) { return IsSameDevice(each.first, sPath); });
    };
    const std::vector<std::pair<QString, CameraWait>> told = std::exchange(m_toldWaits, waits);
    for (const auto& wait : told) {
        if (listed(waits, wait.first) == waits.end())
            emit signal_plugInWaitOver(wait.first);
    }
    for (const auto& wait : waits) {
        const auto before = listed(told, wait.first);
        if (before != told.end() && before->second == wait.second)
            continue;
        const auto request = std::find_if(m_waiting.begin(), m_waiting.end(), [&wait](const Request& each) {
            return each.eKind == Kind::Insert && IsSameDevice(each.sDevicePath, wait.first);
        });
        emit signal_plugInWaiting(wait.first, request->eDeviceType, wait.second);
    }
}

bool CameraOwner::IsHeldByClose(const Request& request) const
{
    switch (request.eKind) {
    case Kind::Insert: {
        const LiveCamera::Model* pModel = LiveCamera::FindModel(request.eDeviceType);
        return WaitsForClose(pModel ? pModel->eStoredType : request.eDeviceType);
    }
    case Kind::Reset:
    case Kind::Reopen:
        return request.bAfterClose && WaitsForClose(m_eStoredType);
    case Kind::GiveBack:
        return WaitsForClose(m_eStoredType);
    default:
        return false;
    }
}

bool CameraOwner::Uses(const QString& sDevicePath) const { return m_bInUse && IsCameraInUse(sDevicePath); }

bool CameraOwner::IsCameraInUse(const QString& sDevicePath) const
{
    if (sDevicePath.isEmpty() || !IsSameDevice(sDevicePath, m_sDevicePath))
        return false;
    const QString sInUse = OpenedSerial(m_sDevicePath);
    const QString sAnnounced = m_fnSerialNumberOf ? m_fnSerialNumberOf(sDevicePath) : QString();
    return sInUse.isEmpty() || sAnnounced.isEmpty() || sInUse == sAnnounced;
}

void CameraOwner::ExchangePaths(const QString& sDevicePath, const QString& sOtherPath)
{
    if (sDevicePath.isEmpty() || sOtherPath.isEmpty() || IsSameDevice(sDevicePath, sOtherPath))
        return;
    LOG_INFO(QString("the cameras held as %1 and %2 are each other's").arg(sDevicePath, sOtherPath));
    const auto exchange = [&](QString& sHeld) {
        if (IsSameDevice(sHeld, sDevicePath))
            sHeld = sOtherPath;
        else if (IsSameDevice(sHeld, sOtherPath))
            sHeld = sDevicePath;
    };
    exchange(m_sDevicePath);
    exchange(m_sOpeningPath);
    for (Request& waiting : m_waiting)
        exchange(waiting.sDevicePath);
    const QString sSerial = OpenedSerial(sDevicePath);
    const QString sOtherSerial = OpenedSerial(sOtherPath);
    m_openedSerials.erase(sDevicePath.toUpper());
    m_openedSerials.erase(sOtherPath.toUpper());
    if (!sSerial.isEmpty())
        m_openedSerials[sOtherPath.toUpper()] = sSerial;
    if (!sOtherSerial.isEmpty())
        m_openedSerials[sDevicePath.toUpper()] = sOtherSerial;
    // The page lists the plug-ins that wait by path: they are listed again under their own.
    const auto named = [&](const std::pair<QString, CameraWait>& wait) {
        return IsSameDevice(wait.first, sDevicePath) || IsSameDevice(wait.first, sOtherPath);
    };
    for (const auto& wait : m_toldWaits) {
        if (named(wait))
            emit signal_plugInWaitOver(wait.first);
    }
    m_toldWaits.erase(std::remove_if(m_toldWaits.begin(), m_toldWaits.end(), named), m_toldWaits.end());
    TellWaits();
}

bool CameraOwner::HoldsDriversOf(int eStoredType) const
{
    const auto shares = [eStoredType](int eHeldType) { return !LiveCamera::MayOpenBeside(eHeldType, eStoredType); };
    return (m_pCamera && shares(m_eCameraType)) || (m_pOpening && shares(m_eOpeningType)) || WaitsForClose(eStoredType);
}

bool CameraOwner::WaitsForClose(int eStoredType) const
{
    return std::any_of(m_closing.begin(), m_closing.end(), [eStoredType](const Closing& closing) {
        return !LiveCamera::MayOpenBeside(closing.eCameraType, eStoredType);
    });
}

void CameraOwner::WaitForClose(Request request)
{
    request.bAfterClose = true;
    m_waiting.push_front(std::move(request));
}

void CameraOwner::Run(const Request& request)
{
    if (request.eKind == Kind::Call) {
        Call(request.fnCall);
        return;
    }
    m_bChanging = true;
    switch (request.eKind) {
    case Kind::Insert:
        RunInsert(request);
        break;
    case Kind::Remove:
        RunRemove(request.sDevicePath);
        break;
    case Kind::Failed:
        RunFailed(request.nGeneration);
        break;
    case Kind::Reset:
        RunReset(request);
        break;
    case Kind::Reopen:
        RunReopen(request.bAfterClose);
        break;
    case Kind::Beside:
        RunBeside(request);
        break;
    case Kind::GiveBack:
        OpenGivenBack();
        break;
    case Kind::Call:
        break;
    }
    // An open handed to the command thread finishes the change when it returns (OpenThen).
    if (m_bOpenInFlight)
        return;
    m_bChanging = false;
    DeleteDoomed();
}

// ---- Calls ----------------------------------------------------------------------------------------------------

bool CameraOwner::CanCall() const
{
    return m_pCamera && !m_bChanging && !m_bClosed && !m_pCamera->IsAbandoned();
}

bool CameraOwner::Call(CameraCall fnCall, CallAnswered fnAnswered)
{
    if (!CanCall())
        return false;
    DeviceBase* pCamera = m_pCamera;
    if (pCamera->CommandsWaitForDevice()) {
        if (!m_pCommandThread)
            m_pCommandThread = std::make_unique<CameraCommandThread>();
        const quint64 nCommand = ++m_nCommandsGiven;
        const quint64 nGeneration = Generation();
        m_nCommandInFlight = nCommand;
        m_pCommanded = pCamera;
        // A command that waited behind one whose camera was taken away sends the device nothing.
        m_pCommandThread->Run(
            [pCamera, fnCall = std::move(fnCall)] {
                if (!pCamera->IsAbandoned())
                    fnCall(*pCamera);
            },
            this,
            [this, nCommand, nGeneration, fnAnswered = std::move(fnAnswered)] {
                CommandReturned(nCommand, nGeneration, fnAnswered);
            });
        return true;
    }
    ++m_nCalls;
    fnCall(*pCamera);
    --m_nCalls;
    const bool bStillInUse = m_pCamera == pCamera && !pCamera->IsAbandoned();
    if (fnAnswered)
        fnAnswered(bStillInUse);
    if (m_nCalls == 0 && !m_bChanging) {
        DeleteDoomed();
        ScheduleWaiting();
    }
    return bStillInUse;
}

void CameraOwner::CommandReturned(quint64 nCommand, quint64 nGeneration, const CallAnswered& fnAnswered)
{
    // A camera closed during its command begins its close now.
    if (nCommand == m_nCommandInFlight) {
        m_nCommandInFlight = 0;
        CloseAfterCommand(std::exchange(m_pCommanded, nullptr));
    }
    if (m_bClosed)
        return;
    const bool bStillInUse = Generation() == nGeneration && m_pCamera && !m_pCamera->IsAbandoned();
    if (fnAnswered)
        fnAnswered(bStillInUse);
    if (!IsBusy()) {
        DeleteDoomed();
        RunWaiting();
    }
}

void CameraOwner::CallWhenFree(CameraCall fnCall)
{
    if (!IsBusy() && m_waiting.empty()) {
        Call(fnCall);
        return;
    }
    Request request{Kind::Call};
    request.fnCall = std::move(fnCall);
    Enqueue(std::move(request));
    if (!IsBusy())
        ScheduleWaiting();
}

DeviceBase::CommandDone CameraOwner::WhileInUse(DeviceBase& camera, DeviceBase::CommandDone fnDone) const
{
    // A pointer that empties when the camera goes: a new camera made at its address is another. A camera commanded
    // from the command thread answers there: the answer is taken to the owner's thread first.
    auto fnAnswer = [this, pCamera = QPointer<DeviceBase>(&camera), fnDone = std::move(fnDone)](bool bDone) {
        if (pCamera && pCamera == m_pCamera && !m_bClosed && !pCamera->IsAbandoned() && fnDone)
            fnDone(bDone);
    };
    return [pOwner = const_cast<CameraOwner*>(this), fnAnswer = std::move(fnAnswer)](bool bDone) {
        if (QThread::currentThread() == pOwner->thread())
            fnAnswer(bDone);
        else
            QMetaObject::invokeMethod(pOwner, [fnAnswer, bDone] { fnAnswer(bDone); }, Qt::QueuedConnection);
    };
}

// ---- Changes --------------------------------------------------------------------------------------------------

void CameraOwner::RunInsert(const Request& request)
{
    const QString& sCameraName = request.sCameraName;
    const int eDeviceType = request.eDeviceType;
    if (!request.bAfterClose)
        LOG_INFO(QString("设备插入，启动视频流"));
    const LiveCamera::Model* pModel = LiveCamera::FindModel(eDeviceType);
    const int eStoredType = pModel ? pModel->eStoredType : eDeviceType;
    // The camera in use announced again (another one plugged in beside it went or was passed over): it goes on, also
    // while it is given back after one that did not take its place.
    const bool bGivenBack = m_bInUse && (m_bRestarting || std::any_of(m_waiting.begin(), m_waiting.end(),
                                                                       [](const Request& waiting) {
                                                                           return waiting.eKind == Kind::GiveBack;
                                                                       }));
    if (IsCameraInUse(request.sDevicePath) && (IsWorking() || bGivenBack)) {
        LOG_INFO("announced again, the camera in use goes on: " + request.sDevicePath);
        m_bKeptBeside = false;
        emit signal_goesOn();
        return;
    }
    // The camera opened beside announced again: its first picture is still waited for.
    if (m_pOpening && !request.sDevicePath.isEmpty() && IsSameDevice(request.sDevicePath, m_sOpeningPath)) {
        LOG_INFO("announced again, its first picture is still waited for: " + request.sDevicePath);
        return;
    }
    if (std::exchange(m_bKeptBeside, false) && IsWorking() && sCameraName == m_sCameraName
        && eStoredType == m_eStoredType)
        return;
    // The camera in use was closed for this one, which waited for that close: it opens now.
    if (request.bSwapping && m_bGiveBack && m_bInUse && !m_pCamera) {
        if (DeviceBase* pSwapped = pModel ? m_fnFactory(eStoredType) : nullptr) {
            InsertBeside(pSwapped, request);
            return;
        }
        GiveBack();
    }
    DeviceBase* pNext = pModel && IsWorking() ? m_fnFactory(eStoredType) : nullptr;
    if (pNext) {
        // What fails without the device fails before the camera in use is touched.
        const int nCheck = pNext->CheckOpenable();
        if (nCheck != 0) {
            LOG_INFO(QString("camera plugged in passed over, the camera in use goes on: %1 (%2)")
                         .arg(sCameraName)
                         .arg(nCheck));
            delete pNext;
            m_bKeptBeside = true;
            emit signal_notTaken(sCameraName, eDeviceType, nCheck);
            return;
        }
        if (LiveCamera::MayOpenBeside(m_eStoredType, eStoredType)) {
            InsertBeside(pNext, request);
            return;
        }
        // Only a camera that shows pictures has something to lose; one that has shown none yet is handed over.
        if (m_bShowsPictures) {
            SwapIn(pNext, request);
            return;
        }
    }
    HandOver(pNext, request);
}

void CameraOwner::SwapIn(DeviceBase* pNext, const Request& request)
{
    LOG_INFO("the camera in use is closed for the camera plugged in, which takes its place with its first picture: "
             + request.sDevicePath);
    m_bGiveBack = true;
    CloseCamera();
    m_bOpened = false;
    const LiveCamera::Model* pModel = LiveCamera::FindModel(request.eDeviceType);
    if (WaitsForClose(pModel->eStoredType)) {
        delete pNext;
        Request held = request;
        held.bSwapping = true;
        WaitForClose(std::move(held));
        return;
    }
    InsertBeside(pNext, request);
}

void CameraOwner::GiveBack()
{
    if (!std::exchange(m_bGiveBack, false) || !m_bInUse || m_pCamera)
        return;
    LOG_INFO("the camera plugged in did not take over, the camera in use is opened again: " + m_sDevicePath);
    if (WaitsForClose(m_eStoredType)) {
        WaitForClose({Kind::GiveBack});
        return;
    }
    OpenGivenBack();
}

void CameraOwner::OpenGivenBack()
{
    // Taken away meanwhile (pulled out): nothing to open.
    if (!m_bInUse || m_pCamera)
        return;
    m_bRestarting = true;
    OpenNew(nullptr, [this](int nOpened) {
        m_bRestarting = false;
        if (nOpened != 0 && nOpened != DeviceBase::kAbandoned)
            ReopenLaterOrLose();
    });
}

void CameraOwner::HandOver(DeviceBase* pNext, const Request& request)
{
    const int ePreviousType = m_eStoredType;
    if (m_bInUse)
        LeaveUse(Leave::Replaced);
    DeviceBase* pPrevious = std::exchange(m_pCamera, nullptr);
    if (pPrevious)
        DropReports(pPrevious);
    m_pRecovery->Reset();
    const LiveCamera::Model* pModel = LiveCamera::FindModel(request.eDeviceType);
    m_sCameraName = request.sCameraName;
    m_eStoredType = pModel ? pModel->eStoredType : request.eDeviceType;
    m_sDevicePath = request.sDevicePath;
    m_bInUse = false;
    m_bOpened = false;
    // Told already when it waited for a close.
    bool bToldClosing = request.bToldHeld;
    if (!request.bToldHeld)
        emit signal_inserting(request.sCameraName, request.eDeviceType);
    if (pPrevious) {
        if (!bToldClosing && !LiveCamera::MayOpenBeside(ePreviousType, m_eStoredType)) {
            emit signal_closingPrevious();
            bToldClosing = true;
        }
        CloseObject(pPrevious, m_eCameraType);
    }
    // Pulled out, or another plugged in, meanwhile: this one is not opened.
    if (IsStatusWaiting()) {
        delete pNext;
        return;
    }
    if (WaitsForClose(m_eStoredType)) {
        // It needs the drivers of a camera whose close is under way, which may take long for a camera that hangs:
        // it is opened once that has returned, unless another request makes it moot meanwhile.
        delete pNext;
        if (!bToldClosing)
            emit signal_closingPrevious();
        Request held = request;
        held.bToldHeld = true;
        WaitForClose(std::move(held));
        return;
    }
    m_bInUse = true;
    OpenNew(pNext, [this](int nOpened) {
        // Given up for a removal or another plug-in that waits: that follows at once and tells the page.
        if (nOpened == DeviceBase::kAbandoned)
            return;
        if (nOpened != 0)
            m_bInUse = false;
        emit signal_inserted(nOpened);
    });
}

void CameraOwner::InsertBeside(DeviceBase* pNext, const Request& request)
{
    // The camera in use goes on, and the page with it, until the new one is open: neither its frames nor its reports
    // reach the page before.
    const int eDeviceType = request.eDeviceType;
    const QString sCameraName = request.sCameraName;
    const LiveCamera::Model& model = *LiveCamera::FindModel(eDeviceType);
    LOG_INFO(QString("OpenCamera in, camera name is %1").arg(sCameraName));
    m_pOpening = pNext;
    m_eOpeningType = model.eStoredType;
    m_sOpeningName = sCameraName;
    m_eOpeningDeviceType = eDeviceType;
    m_sOpeningPath = request.sDevicePath;
    m_bOpeningRemoved = false;
    WatchOpening(pNext);
    m_openingSent = LiveCamera::Fixed(m_fnParams(sCameraName));
    OpenThen(
        *pNext, sCameraName, request.sDevicePath,
        [&model](DeviceBase& camera, const LiveCamera::OpenParams& params) {
            return LiveCamera::OpenCamera(camera, model, params);
        },
        [this, pNext, sCameraName, eDeviceType, sDevicePath = request.sDevicePath](int nOpened) {
            // The program's end closes a camera still opening (Close).
            const bool bClosedAlready = m_pOpening != pNext;
            // Pulled out during its open: never taken into use, even where the open went through.
            const bool bRemoved = std::exchange(m_bOpeningRemoved, false);
            // Given up for a later plug-in during an open that went through all the same.
            if (nOpened == 0 && pNext->IsAbandoned())
                nOpened = DeviceBase::kAbandoned;
            if (nOpened != 0 || m_bClosed || bRemoved) {
                if (!bClosedAlready)
                    CloseObject(EndOpening(), m_eOpeningType);
                if (m_bClosed)
                    return;
                BesideNotOpened(bRemoved ? DeviceBase::kAbandoned : nOpened, sCameraName, eDeviceType, sDevicePath,
                                bRemoved);
                return;
            }
            AwaitFirstPicture();
        });
}

void CameraOwner::WatchOpening(DeviceBase* pNext)
{
    LiveCamera::ConnectFrames(pNext, this, SLOT(slot_openingFrame(QImage, QImage, uint8_t*)));
    m_nOpeningBarrier = PostFrameBarrier();
    m_bOpeningOpened = false;
    m_bOpeningPictured = false;
    // Its stream failing, or its asking to be made afresh, before it sent a picture: it is given up.
    m_pOpeningReports = new CameraReports(pNext, ++m_nNumbersGiven, this);
    m_nOpeningGeneration = m_pOpeningReports->Generation();
    const auto failed = [this](quint64 nGeneration) { OpeningAnswered(nGeneration, LiveCamera::kNoPicture); };
    connect(m_pOpeningReports, &CameraReports::signal_failed, this, failed);
    connect(m_pOpeningReports, &CameraReports::signal_resetAsked, this, failed);
}

void CameraOwner::slot_openingFrame(QImage, QImage, uint8_t* pTempData)
{
    // Only the first picture counts, and only of the camera opening now: a frame queued by one gone since (even one
    // at the same address) was queued before its barrier.
    delete[] pTempData;
    if (!m_pOpening || sender() != m_pOpening || m_nBarriersPassed < m_nOpeningBarrier
        || std::exchange(m_bOpeningPictured, true))
        return;
    // Its time for a first picture is over: a deadline that passed before the picture is taken would tell otherwise.
    if (m_pPictureDeadline)
        m_pPictureDeadline->Stop();
    LOG_INFO("first picture of the camera plugged in beside: " + m_sOpeningName);
    OpeningAnswered(m_nOpeningGeneration, 0);
}

void CameraOwner::AwaitFirstPicture()
{
    m_bOpeningOpened = true;
    if (m_bOpeningPictured)
        return; // it takes over as soon as nothing runs
    LOG_INFO(QString("camera plugged in beside opened, its first picture is waited for: %1").arg(m_sOpeningName));
    m_pPictureDeadline = CameraClock::Current().CreateTimer(this);
    connect(m_pPictureDeadline, &ClockTimer::signal_timeout, this, [this, nGeneration = m_nOpeningGeneration] {
        m_pPictureDeadline->Stop();
        LOG_INFO(QString("camera plugged in beside sent no picture: %1").arg(m_sOpeningName));
        OpeningAnswered(nGeneration, LiveCamera::kNoPicture);
    });
    m_pPictureDeadline->Start(kFirstPictureMs);
}

void CameraOwner::OpeningAnswered(quint64 nGeneration, int nResult)
{
    if (!m_pOpening || nGeneration != m_nOpeningGeneration)
        return;
    Request request{Kind::Beside};
    request.nGeneration = nGeneration;
    request.nResult = nResult;
    Submit(std::move(request));
}

void CameraOwner::RunBeside(const Request& request)
{
    // Of a camera given up or taken over since, or of one still opening: nothing to do.
    if (!m_pOpening || !m_bOpeningOpened || request.nGeneration != m_nOpeningGeneration)
        return;
    if (request.nResult == 0)
        TakeOverBeside();
    else
        GiveUpBeside(request.nResult);
}

void CameraOwner::TakeOverBeside()
{
    const QString sCameraName = m_sOpeningName;
    const int eDeviceType = m_eOpeningDeviceType;
    const int eStoredType = m_eOpeningType;
    const QString sDevicePath = m_sOpeningPath;
    CameraReports* pReports = std::exchange(m_pOpeningReports, nullptr);
    const quint64 nBarrier = m_nOpeningBarrier;
    DeviceBase* pNext = EndOpening();
    LOG_INFO(QString("OpenCamera out, camera name is %1").arg(sCameraName));
    m_bGiveBack = false;
    if (m_bInUse)
        LeaveUse(Leave::Replaced);
    // The camera before is closed once the page has the new one.
    DeviceBase* pPrevious = std::exchange(m_pCamera, pNext);
    const int ePreviousType = m_eCameraType;
    if (pPrevious) {
        DropReports(pPrevious);
        LiveCamera::DisconnectSignals(pPrevious, ePreviousType, m_pReceiver);
    }
    LiveCamera::ConnectTakingOver(pNext, eStoredType, m_pReceiver);
    // Its own reports, queued already or to come, are now those of the camera in use.
    QObject::disconnect(pReports, nullptr, this, nullptr);
    UseReports(pReports);
    m_nCameraBarrier = nBarrier;
    m_pRecovery->Reset();
    m_sCameraName = sCameraName;
    m_sDevicePath = sDevicePath;
    m_eStoredType = eStoredType;
    m_eCameraType = eStoredType;
    m_bInUse = true;
    m_bOpened = true;
    m_bShowsPictures = true;
    LOG_INFO("camera in use: " + m_sDevicePath);
    NoteOpenedSerial(*pNext, m_sDevicePath);
    emit signal_inserting(sCameraName, eDeviceType);
    emit signal_opening(m_eStoredType);
    emit signal_inserted(0);
    if (pPrevious)
        CloseObject(pPrevious, ePreviousType);
    SendChangedSettings(m_openingSent);
}

void CameraOwner::GiveUpBeside(int nResult)
{
    const QString sCameraName = m_sOpeningName;
    const int eDeviceType = m_eOpeningDeviceType;
    const int eStoredType = m_eOpeningType;
    const QString sDevicePath = m_sOpeningPath;
    CloseObject(EndOpening(), eStoredType);
    BesideNotOpened(nResult, sCameraName, eDeviceType, sDevicePath);
}

DeviceBase* CameraOwner::EndOpening()
{
    DeviceBase* pOpening = std::exchange(m_pOpening, nullptr);
    if (ClockTimer* pDeadline = std::exchange(m_pPictureDeadline, nullptr)) {
        pDeadline->Stop();
        pDeadline->deleteLater();
    }
    if (CameraReports* pReports = std::exchange(m_pOpeningReports, nullptr)) {
        if (pOpening)
            QObject::disconnect(pOpening, nullptr, pReports, nullptr);
        pReports->deleteLater();
    }
    if (pOpening)
        LiveCamera::DisconnectFrames(pOpening, this, SLOT(slot_openingFrame(QImage, QImage, uint8_t*)));
    m_bOpeningOpened = false;
    m_bOpeningPictured = false;
    m_bOpeningRemoved = false;
    return pOpening;
}

void CameraOwner::BesideNotOpened(int nOpened, const QString& sCameraName, int eDeviceType,
                                  const QString& sDevicePath, bool bPulledOut)
{
    if (!m_bInUse) {
        // The camera in use was pulled out during the open, and the page shows this one opening: it tells what
        // became of it as of any plug-in. One given up for a later plug-in was not pulled out: that plug-in follows
        // and tells the page.
        if (nOpened == DeviceBase::kAbandoned) {
            if (!bPulledOut) {
                LOG_INFO(QString("camera plugged in given up for a later one: %1").arg(sCameraName));
                return;
            }
            LOG_INFO(QString("camera plugged in pulled out during its open: %1").arg(sCameraName));
            emit signal_removed();
            return;
        }
        const LiveCamera::Model* pModel = LiveCamera::FindModel(eDeviceType);
        m_sCameraName = sCameraName;
        m_eStoredType = pModel ? pModel->eStoredType : eDeviceType;
        m_sDevicePath = sDevicePath;
        emit signal_inserting(sCameraName, eDeviceType);
        emit signal_inserted(nOpened);
        return;
    }
    // Given up for another plug-in, or pulled out: the camera in use goes on (given back, where it was closed for this
    // one), and detection knows already.
    if (nOpened == DeviceBase::kAbandoned) {
        LOG_INFO(QString("camera plugged in beside given up, the camera in use goes on: %1").arg(sCameraName));
        GiveBack();
        return;
    }
    LOG_INFO(QString("camera plugged in not opened, the camera in use goes on: %1 (%2)").arg(sCameraName).arg(nOpened));
    m_bKeptBeside = true;
    GiveBack();
    emit signal_notTaken(sCameraName, eDeviceType, nOpened);
}

bool CameraOwner::IsWorking() const
{
    return m_bInUse && m_bOpened && m_pCamera && !m_pCamera->IsAbandoned();
}

void CameraOwner::RunRemove(const QString& sDevicePath)
{
    if (!sDevicePath.isEmpty() && !IsSameDevice(sDevicePath, m_sDevicePath)) {
        LOG_INFO("not a camera in use, nothing to close: " + sDevicePath);
        return;
    }
    RemoveInUse();
}

void CameraOwner::RemoveInUse()
{
    LOG_INFO(QString("设备拔出"));
    m_bKeptBeside = false;
    m_bGiveBack = false;
    m_pRecovery->Reset();
    // Also without a camera object (an open that failed): the page leaves whatever shows the camera.
    if (m_bInUse)
        LeaveUse(Leave::Removed);
    else
        emit signal_leave(Leave::Removed);
    CloseCamera();
    m_bInUse = false;
    m_bOpened = false;
    m_sDevicePath.clear();
    emit signal_removed();
    // The page shows the camera opening beside it, if that did not go too.
    if (m_pOpening && !m_bOpeningRemoved) {
        emit signal_inserting(m_sOpeningName, m_eOpeningDeviceType);
        emit signal_opening(m_eOpeningType);
    }
}

void CameraOwner::RunFailed(quint64 nGeneration)
{
    if (!IsInUse(nGeneration))
        return;
    if (std::exchange(m_bInUseUntold, false))
        LOG_INFO("the camera's device did not open: " + m_sDevicePath);
    if (LiveCamera::ReopensAfterFailure(m_pCamera))
        ReopenLaterOrLose();
    else
        LoseCamera();
}

void CameraOwner::ReopenLaterOrLose()
{
    if (m_pRecovery->Failed()) {
        LOG_INFO(QString("camera stopped, reopening it (try %1 of %2)")
                     .arg(m_pRecovery->Tries())
                     .arg(CameraRecovery::kTries));
        return;
    }
    LOG_INFO(QString("camera stopped again after %1 tries to reopen it").arg(CameraRecovery::kTries));
    LoseCamera();
}

void CameraOwner::RunReopen(bool bAfterClose)
{
    // Left from a camera that has since been pulled out or replaced, or that is about to be pulled out: nothing to do.
    // A plug-in that waits is checked once the camera in use has come back, as during any change.
    if (!m_bInUse || m_pRecovery->Tries() == 0 || IsRemovalOfCameraInUseWaiting())
        return;
    if (!bAfterClose)
        TakeAway(Leave::Reopened);
    if (WaitsForClose(m_eStoredType)) {
        WaitForClose({Kind::Reopen});
        return;
    }
    m_bRestarting = true;
    OpenNew(nullptr, [this](int nOpened) {
        m_bRestarting = false;
        if (nOpened != 0 && nOpened != DeviceBase::kAbandoned)
            ReopenLaterOrLose();
    });
}

void CameraOwner::RunReset(const Request& request)
{
    if (m_eStoredType != PublicDefsData::VX320CDuo || IsRemovalOfCameraInUseWaiting())
        return;
    if (request.bAfterClose) {
        if (!m_bInUse || m_pCamera)
            return;
    } else {
        if (!IsInUse(request.nGeneration))
            return;
        LOG_INFO(QString("reset camera in"));
        TakeAway(Leave::Reset);
    }
    if (WaitsForClose(m_eStoredType)) {
        WaitForClose(request);
        return;
    }
    m_pCamera = MakeConnected();
    m_bOpened = false;
    if (!m_pCamera) {
        LOG_INFO(QString("reset camera out"));
        return;
    }
    m_bRestarting = true;
    OpenThen(*m_pCamera, m_sCameraName, m_sDevicePath, &LiveCamera::ResetCamera, [this](int nReset) {
        m_bRestarting = false;
        if (nReset == 0 && m_pCamera)
            m_bOpened = true;
        LOG_INFO(QString("reset camera out"));
        // It did not come back, though nothing took it away: it is lost, as a stream that failed for good. One pulled
        // out meanwhile failed for that: its removal follows, and tells the page so.
        if (nReset != 0 && nReset != DeviceBase::kAbandoned && m_bInUse && !IsRemovalOfCameraInUseWaiting())
            LoseCamera();
    });
}

void CameraOwner::LoseCamera()
{
    LOG_INFO(QString("camera stream lost: %1").arg(m_sCameraName));
    m_pRecovery->Reset();
    TakeAway(Leave::Lost);
    m_bInUse = false;
    emit signal_lost(m_sDevicePath);
}

void CameraOwner::TakeAway(Leave eWhy)
{
    if (m_bInUse) {
        if (CameraChange::EndsUse(eWhy))
            LeaveUse(eWhy);
        else
            emit signal_restarting(eWhy);
    }
    CloseCamera();
}

void CameraOwner::LeaveUse(Leave eWhy)
{
    LOG_INFO(QString("the camera in use leaves (%1): %2")
                 .arg(QString::fromLatin1(QMetaEnum::fromType<Leave>().valueToKey(static_cast<int>(eWhy))),
                      m_sDevicePath));
    emit signal_leave(eWhy);
}

void CameraOwner::OpenNew(DeviceBase* pMade, Opened fnOpened)
{
    LOG_INFO(QString("OpenCamera in, camera name is %1").arg(m_sCameraName));
    emit signal_opening(m_eStoredType);
    const LiveCamera::Model* pModel = LiveCamera::FindModel(m_eStoredType);
    if (!pModel)
        delete pMade;
    m_pCamera = pModel ? Connected(pMade ? pMade : m_fnFactory(m_eStoredType)) : nullptr;
    m_bOpened = false;
    m_bShowsPictures = false;
    if (!m_pCamera) {
        fnOpened(-1);
        return;
    }
    OpenThen(*m_pCamera, m_sCameraName, m_sDevicePath,
             [pModel](DeviceBase& camera,
                      const LiveCamera::OpenParams& params) { return LiveCamera::OpenCamera(camera, *pModel, params); },
             [this, fnOpened = std::move(fnOpened)](int nRet) {
                 if (m_bClosed) { // closed during the open, which the program's end or the page's interrupted
                     fnOpened(DeviceBase::kAbandoned);
                     return;
                 }
                 // Pulled out or replaced during an open that went through all the same: the request that gave it up
                 // follows, and the camera is not taken into use meanwhile.
                 if (nRet == 0 && m_pCamera && m_pCamera->IsAbandoned())
                     nRet = DeviceBase::kAbandoned;
                 if (nRet != 0) {
                     CloseCamera();
                     fnOpened(nRet);
                     return;
                 }
                 // A camera whose worker opens the device is in use once that open went through, with its first
                 // picture.
                 m_bInUseUntold = m_pCamera->OpensInBackground();
                 if (!m_bInUseUntold)
                     LogInUse();
                 m_bOpened = true;
                 fnOpened(0);
             });
}

LiveCamera::OpenParams CameraOwner::ParamsFor(const QString& sCameraName, const QString& sDevicePath) const
{
    LiveCamera::OpenParams params = m_fnParams(sCameraName);
    params.sDevicePath = sDevicePath;
    if (m_fnSerialNumberOf)
        params.sSerialNumber = m_fnSerialNumberOf(sDevicePath);
    if (params.sSerialNumber.isEmpty())
        params.sSerialNumber = OpenedSerial(sDevicePath);
    for (const QString& sHeld : {m_bInUse ? m_sDevicePath : QString(), m_pOpening ? m_sOpeningPath : QString()}) {
        if (!sHeld.isEmpty() && !IsSameDevice(sHeld, sDevicePath) && !OpenedSerial(sHeld).isEmpty())
            params.takenSerialNumbers << OpenedSerial(sHeld);
    }
    return params;
}

void CameraOwner::NoteOpenedSerial(const DeviceBase& camera, const QString& sDevicePath)
{
    QString sSerial = camera.OpenedSerialNumber();
    if (sSerial.isEmpty() && m_fnSerialNumberOf)
        sSerial = m_fnSerialNumberOf(sDevicePath);
    if (!sSerial.isEmpty() && !sDevicePath.isEmpty())
        m_openedSerials[sDevicePath.toUpper()] = sSerial;
}

QString CameraOwner::OpenedSerial(const QString& sDevicePath) const
{
    const auto found = m_openedSerials.find(sDevicePath.toUpper());
    return found != m_openedSerials.end() ? found->second : QString();
}

void CameraOwner::OpenThen(DeviceBase& camera, const QString& sCameraName, const QString& sDevicePath,
                           const OpenStep& fnOpen, Opened fnOpened)
{
    DeviceBase* pCamera = &camera;
    if (!pCamera->CommandsWaitForDevice()) {
        fnOpened(fnOpen(*pCamera, ParamsFor(sCameraName, sDevicePath)));
        return;
    }
    // The open waits for the device on the command thread; the window's thread goes on, and the change ends when
    // the open has returned. The open takes the values as they stand now: the page's state is not read from there.
    if (!m_pCommandThread)
        m_pCommandThread = std::make_unique<CameraCommandThread>();
    const LiveCamera::OpenParams params = LiveCamera::Fixed(ParamsFor(sCameraName, sDevicePath));
    const quint64 nCommand = ++m_nCommandsGiven;
    m_nCommandInFlight = nCommand;
    m_pCommanded = pCamera;
    m_bOpenInFlight = true;
    const auto pResult = std::make_shared<std::atomic<int>>(DeviceBase::kAbandoned);
    m_pCommandThread->Run([pCamera, params, fnOpen, pResult] { *pResult = fnOpen(*pCamera, params); }, this,
                          [this, nCommand, params, pResult, fnOpened = std::move(fnOpened)] {
                              OpenReturned(nCommand, params, *pResult, fnOpened);
                          });
}

void CameraOwner::OpenReturned(quint64 nCommand, const LiveCamera::OpenParams& sent, int nResult,
                               const Opened& fnOpened)
{
    // Closed meanwhile (the program quits): the close waited for the open and ended the change.
    if (nCommand != m_nCommandInFlight)
        return;
    m_nCommandInFlight = 0;
    DeviceBase* pOpened = std::exchange(m_pCommanded, nullptr);
    CloseAfterCommand(pOpened);
    m_bOpenInFlight = false;
    fnOpened(nResult);
    // A camera opened beside the one in use gets them as it takes over.
    if (nResult == 0 && m_pCamera && m_pCamera == pOpened && !m_pCamera->IsAbandoned())
        SendChangedSettings(sent);
    m_bChanging = false;
    DeleteDoomed();
    RunWaiting();
}

void CameraOwner::SendChangedSettings(const LiveCamera::OpenParams& sent)
{
    // A palette or range the user chose while the camera opened reaches it now (not when it is about to go).
    const LiveCamera::OpenParams now = LiveCamera::Fixed(m_fnParams(m_sCameraName));
    const int nPalette = now.fnColorizeType();
    const int nRange = now.fnTempRange();
    const bool bPalette = nPalette != sent.fnColorizeType();
    const bool bRange = nRange != sent.fnTempRange();
    if ((!bPalette && !bRange) || IsStatusWaiting())
        return;
    Request request{Kind::Call};
    request.fnCall = [bPalette, nPalette, bRange, nRange](DeviceBase& camera) {
        if (bPalette)
            camera.SetColorizeType(nPalette, false);
        if (bRange)
            camera.SwitchTempRange(nRange, false);
    };
    Enqueue(std::move(request));
}

bool CameraOwner::IsFrameOfCameraInUse(const QObject* pSender) const
{
    return pSender && pSender == m_pCamera && m_nBarriersPassed >= m_nCameraBarrier;
}

quint64 CameraOwner::PostFrameBarrier()
{
    const quint64 nBarrier = ++m_nBarriersPosted;
    QMetaObject::invokeMethod(
        this, [this, nBarrier] { m_nBarriersPassed = std::max(m_nBarriersPassed, nBarrier); }, Qt::QueuedConnection);
    return nBarrier;
}

DeviceBase* CameraOwner::MakeConnected() { return Connected(m_fnFactory(m_eStoredType)); }

DeviceBase* CameraOwner::Connected(DeviceBase* pCamera)
{
    if (pCamera) {
        LiveCamera::ConnectSignals(pCamera, m_eStoredType, m_pReceiver);
        m_nCameraBarrier = PostFrameBarrier();
        TakeReports(pCamera);
    }
    m_eCameraType = m_eStoredType;
    return pCamera;
}

void CameraOwner::TakeReports(DeviceBase* pCamera) { UseReports(new CameraReports(pCamera, ++m_nNumbersGiven, this)); }

void CameraOwner::UseReports(CameraReports* pReports)
{
    m_pReports = pReports;
    m_nGeneration = pReports->Generation();
    connect(m_pReports, &CameraReports::signal_failed, this, &CameraOwner::Failed);
    connect(m_pReports, &CameraReports::signal_resetAsked, this, &CameraOwner::Reset);
}

void CameraOwner::DropReports(DeviceBase* pCamera)
{
    if (CameraReports* pReports = std::exchange(m_pReports, nullptr)) {
        // What it queued already carries its number; it may be on its way up this stack.
        QObject::disconnect(pCamera, nullptr, pReports, nullptr);
        pReports->deleteLater();
    }
}

// ---- Closing --------------------------------------------------------------------------------------------------

void CameraOwner::LogInUse()
{
    LOG_INFO(QString("OpenCamera out, camera name is %1").arg(m_sCameraName));
    LOG_INFO("camera in use: " + m_sDevicePath);
    // Known once its device is open: for a camera whose worker opens it, with the first picture.
    if (m_pCamera)
        NoteOpenedSerial(*m_pCamera, m_sDevicePath);
}

void CameraOwner::CloseCamera()
{
    m_bInUseUntold = false;
    DeviceBase* pCamera = std::exchange(m_pCamera, nullptr);
    if (!pCamera)
        return;
    DropReports(pCamera);
    CloseObject(pCamera, m_eCameraType);
}

void CameraOwner::CloseObject(DeviceBase* pCamera, int eCameraType)
{
    LiveCamera::DisconnectSignals(pCamera, eCameraType, m_pReceiver);
    const quint64 nClose = ++m_nClosesStarted;
    m_closing.push_back({nClose, pCamera, eCameraType});
    if (pCamera == m_pCommanded) {
        // Closed while its command runs on the command thread (the program quits or the page goes): the command was
        // told to give up and ends at its next step, no call may meet the close there, and nothing waits for it
        // here: the close starts once the command has returned (CloseAfterCommand).
        return;
    }
    StartClose(nClose, pCamera);
}

void CameraOwner::StartClose(quint64 nClose, DeviceBase* pCamera)
{
    // A camera whose frame loop has to end first closes from the event loop; what needs its drivers waits for it
    // (WaitsForClose), anything else goes on. Nor does the program's end wait for it: a driver may hold the loop
    // for as long as it likes, and the process ends without it.
    const auto pStarting = std::make_shared<bool>(true);
    const auto pClosedAtOnce = std::make_shared<bool>(false);
    pCamera->CloseDeviceThen([this, nClose, pStarting, pClosedAtOnce] {
        if (*pStarting) {
            *pClosedAtOnce = true;
            return;
        }
        // From one of the camera's own calls: the camera is deleted from the event loop, not under it.
        QMetaObject::invokeMethod(this, [this, nClose] { CloseReturned(nClose); }, Qt::QueuedConnection);
    });
    *pStarting = false;
    if (*pClosedAtOnce)
        CloseReturned(nClose);
}

void CameraOwner::CloseReturned(quint64 nClose)
{
    const auto closing = std::find_if(m_closing.begin(), m_closing.end(),
                                      [nClose](const Closing& each) { return each.nClose == nClose; });
    if (closing == m_closing.end())
        return; // finished by the program's end
    DeviceBase* pCamera = closing->pCamera;
    m_closing.erase(closing);
    pCamera->UninitDevice();
    DeleteWhenFree(pCamera);
    emit signal_driversFreed();
    // What waited for the close may run now.
    ScheduleWaiting();
}

void CameraOwner::CloseAfterCommand(DeviceBase* pCommanded)
{
    const auto closing = std::find_if(m_closing.begin(), m_closing.end(),
                                      [pCommanded](const Closing& each) { return each.pCamera == pCommanded; });
    if (pCommanded && closing != m_closing.end())
        StartClose(closing->nClose, pCommanded);
}

void CameraOwner::Close()
{
    m_bClosed = true;
    m_waiting.clear();
    m_pRecovery->Reset();
    m_bInUse = false;
    if (m_pCamera)
        m_pCamera->Abandon();
    CloseCamera();
    if (DeviceBase* pOpening = EndOpening()) {
        pOpening->Abandon();
        CloseObject(pOpening, m_eOpeningType);
    }
    // The closes under way go on by themselves: none is waited for.
}

void CameraOwner::FinishClosesWithin(int nWithinMs)
{
    const QDeadlineTimer deadline(nWithinMs);
    for (const Closing& closing : std::exchange(m_closing, {})) {
        // A camera whose command still runs has not begun its close; one whose loop goes on keeps its close.
        const int nLeftMs = static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
        if (closing.pCamera == m_pCommanded || !closing.pCamera->FinishCloseWithin(nLeftMs)) {
            m_closing.push_back(closing);
            continue;
        }
        closing.pCamera->UninitDevice();
        DeleteWhenFree(closing.pCamera);
    }
}

void CameraOwner::DeleteWhenFree(DeviceBase* pCamera)
{
    // Only a change closes a camera while nothing else runs; Close may come from inside a call or a change (the
    // program quits during a wait), whose camera must outlive it.
    if (m_nCalls == 0 && (!m_bChanging || !m_bClosed))
        delete pCamera;
    else
        m_doomed.push_back(pCamera);
}

void CameraOwner::DeleteDoomed()
{
    if (m_nCalls > 0 || m_bChanging)
        return;
    for (DeviceBase* pCamera : std::exchange(m_doomed, {}))
        delete pCamera;
}
