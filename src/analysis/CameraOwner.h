// The one owner of the live page's camera object: it creates, opens, hands over, reopens, resets and deletes it,
// one change at a time. A camera whose commands wait for the device (DeviceBase::CommandsWaitForDevice) is
// opened, reset and commanded from the owner's command thread, so the window's thread goes on meanwhile and any
// window the user opens leaves the camera's changes running; such a change ends when its open has returned. A
// change asked for while another change or a call into the camera runs waits until that has returned, and the
// camera object is deleted only when no call into it runs. A change that takes the camera away (a removal,
// another camera plugged in) also tells the camera to give up waiting, so the call that waits ends as a failure
// at its next step without sending the device anything more, and the change follows at once.
//
// A camera plugged in beside a working one is first checked for what can be checked without the device (its driver,
// the settings it needs); one that fails that is passed over and the camera in use goes on. Where their drivers
// share nothing, the new camera is opened while the camera in use still runs and takes its place only once it is
// open, which it is when its first picture has come: until then neither its pictures nor its reports of its own
// settings reach the page. One whose stream fails first, or that sends no picture within kFirstPictureMs, is given
// up, and the camera in use goes on as it was. Where their drivers share them, the camera in use is closed first.
//
// A camera is closed without a wait on the window's thread: one whose frame loop has to end first finishes its close
// from the event loop (DeviceBase::CloseDeviceThen), and the change that closed it is over meanwhile. Only what needs
// the drivers of a camera still closing (a plug-in of a model that shares them, the same camera opened again) waits
// for that close; any other request runs at once, whatever window is open.
//
// Each camera is held with the device path it was plugged in as: the camera in use, the one opening beside it and
// those still closing. A removal names its device and reaches exactly that camera: the camera in use is closed at
// once, even while another opens beside it; one opening beside it is closed as its open returns, or at once while it
// waits for its first picture, and never taken into use; one closing or let go already is left as it is. A plug-in
// never gives up a working camera in use: it is checked once what runs on that camera has returned, and passed over
// or opened beside it as any other.
//
// Before a change closes a camera in use that goes away (pulled out, replaced, lost for good), the page is asked to
// take leave of it (signal_leave); a reset or a reopening of the same camera only tells the page that it comes
// back (signal_restarting), so that what the user does goes on. Then the page is told what became of the camera.
// No widget here: the page asks and shows.
#pragma once

#include "CameraWait.h"
#include "DeviceBase.h"
#include "LiveCamera.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CameraCommandThread;
class CameraRecovery;
class CameraReports;
class ClockTimer;

class CameraOwner : public QObject
{
    Q_OBJECT

public:
    // Why the camera in use is closed.
    enum class Leave {
        Removed,  // pulled out
        Replaced, // another camera was plugged in, or plugged in again
        Lost,     // its stream failed for good
        Reset,    // it stopped delivering and is made afresh (the VX320C Duo)
        Reopened, // its stream failed and it is opened again after a pause
    };
    Q_ENUM(Leave)

    // How long a camera opened beside the one in use may take to send its first picture (on the camera clock).
    static constexpr int kFirstPictureMs = 30000;

    // Makes the camera object of a stored device type (no parent; null for a type without a camera class).
    using Factory = std::function<DeviceBase*(int eStoredType)>;
    // The values an open or a reset reads at the moment it starts.
    using ParamsSource = std::function<LiveCamera::OpenParams(const QString& sCameraName)>;
    using CameraCall = std::function<void(DeviceBase& camera)>;
    // What follows a call, on the GUI thread: whether the camera was still in use as the call returned.
    using CallAnswered = std::function<void(bool bStillInUse)>;

    // pReceiver: the object whose slots the camera's signals reach (the live page, see LiveCamera::ConnectSignals).
    CameraOwner(QObject* pReceiver, ParamsSource fnParams, QObject* parent = nullptr);
    ~CameraOwner() override;

    // The serial number of the camera plugged in as a device path, once known ("" else): each camera opens its own
    // device by it.
    void SetSerialNumbers(std::function<QString(const QString& sDevicePath)> fnSerialNumberOf)
    {
        m_fnSerialNumberOf = std::move(fnSerialNumberOf);
    }
    // Tests: cameras of their own making.
    void SetFactory(Factory fnFactory) { m_fnFactory = std::move(fnFactory); }

    // Requests. Each runs at once when nothing else runs; else it waits and runs from the event loop once what
    // runs has returned. While they wait, only the latest plug-in counts, and a plug-in followed by the removal of
    // its device is not opened; a removal is never dropped, and one of the camera in use runs even while another
    // opens beside it. sDevicePath names the device; a removal without one is of every camera the owner holds.
    void Insert(const QString& sCameraName, int eDeviceType, const QString& sDevicePath = QString());
    void Remove(const QString& sDevicePath = QString());
    // The camera object numbered nGeneration (see Generation) reported that its stream failed: a camera that can
    // be reopened is, after a pause and a few times at most; any other, or one whose tries are used up, is lost.
    // Reports of a camera object no longer in use are ignored. The camera objects' own reports come here by
    // themselves (CameraReports).
    void Failed(quint64 nGeneration);
    // The camera object numbered nGeneration asked to be made afresh (the VX320C Duo); asks of a camera object
    // no longer in use are ignored.
    void Reset(quint64 nGeneration);
    // A frame came from the camera in use: it works.
    void FrameArrived();
    // The program quits or the page goes: every camera (in use, opening, closing) is given up and asked to close,
    // and nothing waiting runs any more; nothing here waits for a driver, so the process may end at once. A camera
    // object is deleted once its close has returned and no call into it runs; deleting the owner finishes the closes
    // still under way.
    void Close();
    // The program's end, after Close: the closes under way finish now where the cameras' frame loops end within
    // nWithinMs in all (a plain wait); a loop the driver holds longer is left to the process's end.
    void FinishClosesWithin(int nWithinMs);

    // Runs fnCall on the camera in use when there is one and no change runs, then fnAnswered. A camera whose
    // commands wait is called on the command thread (fnCall touches only what it captured by value) and fnAnswered
    // follows from the event loop; any other is called at once, and fnAnswered before Call returns. False when
    // fnCall did not run, or ran at once and the camera was taken away during it (the call then ended as a failure).
    bool Call(CameraCall fnCall, CallAnswered fnAnswered = {});
    // As Call, for a command without a result: while a change or a call runs it waits, behind the requests before
    // it, and then runs on the camera in use, if any.
    void CallWhenFree(CameraCall fnCall);

    // fnDone, to run only while camera is still the camera in use (not taken away, closed or abandoned meanwhile):
    // for the result of a command that the camera gives later (DeviceBase::OpenShutterThen and the like).
    [[nodiscard]] DeviceBase::CommandDone WhileInUse(DeviceBase& camera, DeviceBase::CommandDone fnDone) const;

    // The camera object in use (also while it opens), for telling its signals apart; null when there is none.
    [[nodiscard]] DeviceBase* Camera() const { return m_pCamera; }
    // The number of the camera object in use: each object the owner makes gets the next one, so a report queued
    // by an object gone since never passes for one of its successor. 0 when there is none.
    [[nodiscard]] quint64 Generation() const { return m_pCamera ? m_nGeneration : 0; }
    // Whether a frame signal of pSender, taken from the event queue now, comes from the camera object in use: a frame
    // queued by an object gone since is not taken for one of its successor's, even one made at its address.
    [[nodiscard]] bool IsFrameOfCameraInUse(const QObject* pSender) const;
    // Whether Call would run now.
    [[nodiscard]] bool CanCall() const;
    [[nodiscard]] bool IsChanging() const { return m_bChanging; }
    [[nodiscard]] int WaitingCount() const { return static_cast<int>(m_waiting.size()); }
    // Whether a camera object held (in use, opening beside it or closing) uses the drivers of a camera of eStoredType.
    [[nodiscard]] bool HoldsDriversOf(int eStoredType) const;
    // Whether the camera plugged in as sDevicePath is the camera in use (also while it is reopened or given back): its
    // device path, and its serial number where both the camera in use's and the device's are known.
    [[nodiscard]] bool Uses(const QString& sDevicePath) const;
    // The cameras held as sDevicePath and sOtherPath are each other's (see CameraDetection::signal_camerasExchanged):
    // each camera, request and serial number held under one path is held under the other.
    void ExchangePaths(const QString& sDevicePath, const QString& sOtherPath);

signals:
    // Before the camera in use is closed by a change that takes it away (Removed, Replaced, Lost): the page takes
    // leave of it.
    void signal_leave(CameraOwner::Leave eWhy);
    // Before the camera in use is closed to be made afresh (Reset, Reopened): the same camera comes back, and its
    // new object's frames reach the page as the old one's did.
    void signal_restarting(CameraOwner::Leave eWhy);
    // A plug-in: the page shows the camera, before it is opened (eDeviceType as reported).
    void signal_inserting(QString sCameraName, int eDeviceType);
    // A camera before the one plugged in is still closing, which the next one's open waits for (they share their
    // drivers).
    void signal_closingPrevious();
    // A plug-in waits (for the close of a camera before it whose drivers it shares, or for the camera in use to come
    // back from its reset or reopening) while the camera in use goes on: told when the wait begins or its reason
    // changes, and its end when the plug-in runs or is dropped.
    void signal_plugInWaiting(QString sDevicePath, int eDeviceType, CameraWait eWhy);
    void signal_plugInWaitOver(QString sDevicePath);
    // The camera plugged in beside the working one in use could not be opened (nResult, a code of OpenDevice or
    // DeviceBase::CheckOpenable): it is passed over, and the camera in use goes on as it was.
    void signal_notTaken(QString sCameraName, int eDeviceType, int nResult);
    // A camera object of eStoredType is made and about to be opened (a plug-in or a reopening).
    void signal_opening(int eStoredType);
    // The plug-in's open ended: 0 opened, else the failing code (LiveCamera::OpenCamera); the camera object of a
    // failed open is gone already.
    void signal_inserted(int nResult);
    // The camera was pulled out and is gone.
    void signal_removed();
    // The camera in use was announced again and goes on (one plugged in was passed over, or went).
    void signal_goesOn();
    // The camera's stream failed for good and it is gone; sDevicePath names the device, which may still be plugged in.
    void signal_lost(QString sDevicePath);
    // A camera object's close has returned: the drivers it held are free.
    void signal_driversFreed();

private slots:
    // A frame of the camera opening beside the one in use, before it takes over: its first picture.
    void slot_openingFrame(QImage imageSrc, QImage imageDest, uint8_t* pTempData);

private:
    // Beside: what became of the camera opened beside the one in use (nGeneration names it): its first picture came
    // (nResult 0), or it is given up (nResult the code told).
    // GiveBack: the camera in use, closed for one plugged in that did not take over, is opened again once that one's
    // close has returned.
    enum class Kind { Insert, Remove, Failed, Reset, Reopen, Call, Beside, GiveBack };
    struct Request {
        Kind eKind;
        QString sCameraName;
        int eDeviceType = 0;
        QString sDevicePath;
        quint64 nGeneration = 0;
        int nResult = 0;
        CameraCall fnCall;
        bool bToldHeld = false; // the page was told that this plug-in waits for a close
        // A reopening or reset whose camera was closed already: it opens the camera again once that close returned.
        bool bAfterClose = false;
        // A plug-in for which the working camera in use was closed (SwapIn): it opens once that close returned.
        bool bSwapping = false;
    };
    // A close under way (CloseDeviceThen), numbered, of a camera object made for eCameraType.
    struct Closing {
        quint64 nClose;
        DeviceBase* pCamera;
        int eCameraType;
    };

    void Submit(Request request);
    // Puts a request behind the waiting ones, merging plug-ins and removals.
    void Enqueue(Request request);
    [[nodiscard]] bool IsBusy() const { return m_bChanging || m_nCalls > 0 || m_nCommandInFlight != 0; }
    // The command of number nCommand, given to camera object nGeneration, has returned on the command thread.
    void CommandReturned(quint64 nCommand, quint64 nGeneration, const CallAnswered& fnAnswered);
    // A removal or plug-in: where the camera stands.
    static bool IsStatus(const Request& request);
    // A plug-in, or a removal of the camera in use, waits: what runs now is about to be overtaken by it.
    [[nodiscard]] bool IsStatusWaiting() const;
    // A removal of the camera in use waits.
    [[nodiscard]] bool IsRemovalOfCameraInUseWaiting() const;
    // Whether a removal names the camera held as sDevicePath (a removal without a device names every camera).
    [[nodiscard]] static bool Names(const Request& removal, const QString& sDevicePath);
    // What a removal or plug-in does at once to what runs: the camera it takes away gives up its wait.
    void AbandonFor(const Request& request);
    // The open of the camera beside the one in use runs on the command thread, and nothing else.
    [[nodiscard]] bool IsOnlyOpeningBeside() const;
    void ScheduleWaiting();
    void RunWaiting();
    // Tells the page which plug-ins wait, and why, as that changes.
    void TellWaits();
    // A plug-in, reopening or reset of a camera that needs the drivers of one still closing: it waits until that
    // close has returned.
    [[nodiscard]] bool IsHeldByClose(const Request& request) const;
    // Whether a camera of eStoredType waits for a close under way.
    [[nodiscard]] bool WaitsForClose(int eStoredType) const;
    // Puts request first, to run once the closes it waits for have returned.
    void WaitForClose(Request request);
    void Run(const Request& request);

    void RunInsert(const Request& request);
    // The plug-in that takes leave of the camera in use, if any: pNext, made already (or null: made as it opens), is
    // opened once the camera in use is closed, at once where their drivers allow.
    void HandOver(DeviceBase* pNext, const Request& request);
    // The plug-in of pNext beside the working camera in use, whose drivers it does not share.
    void InsertBeside(DeviceBase* pNext, const Request& request);
    // The plug-in of pNext in the place of the working camera in use, whose drivers it shares: the camera in use is
    // closed, still in use, and pNext opened as beside it; it takes over with its first picture, and without one the
    // camera in use is given back.
    void SwapIn(DeviceBase* pNext, const Request& request);
    // The camera plugged in did not take the place of the camera in use closed for it: that one is opened again, once
    // the close of the other has returned.
    void GiveBack();
    void OpenGivenBack();
    // A camera in use that has opened and was not given up.
    [[nodiscard]] bool IsWorking() const;
    // The camera plugged in beside the one in use could not be opened, or was pulled out during its open.
    // bPulledOut: it was pulled out during its open (nOpened kAbandoned), not given up for a later plug-in.
    void BesideNotOpened(int nOpened, const QString& sCameraName, int eDeviceType, const QString& sDevicePath,
                         bool bPulledOut = false);
    // The camera opening beside: its frames come to the owner and its own reports are numbered, until it takes over
    // or is given up.
    void WatchOpening(DeviceBase* pNext);
    // Its open has returned: it takes over with its first picture, or is given up without one.
    void AwaitFirstPicture();
    // Its first picture came (nResult 0), or it failed (nResult its code): the page is told once what runs returned.
    void OpeningAnswered(quint64 nGeneration, int nResult);
    void RunBeside(const Request& request);
    // The camera opened beside takes the place of the one in use.
    void TakeOverBeside();
    // The camera opened beside is given up, told with nResult; the camera in use goes on.
    void GiveUpBeside(int nResult);
    // The camera opening beside is no longer watched nor held as opening: the object, which its caller closes.
    DeviceBase* EndOpening();
    void RunRemove(const QString& sDevicePath);
    // The camera in use is pulled out: the page takes leave of it, and it is closed.
    void RemoveInUse();
    void RunFailed(quint64 nGeneration);
    void RunReset(const Request& request);
    // Whether nGeneration names the camera object in use.
    [[nodiscard]] bool IsInUse(quint64 nGeneration) const;
    void RunReopen(bool bAfterClose);
    // The camera in use failed again: it is reopened after a pause, or, once the tries are used up, lost.
    void ReopenLaterOrLose();
    void LoseCamera();

    // What an open of a camera object does (LiveCamera::OpenCamera, ResetCamera), and what follows it.
    using OpenStep = std::function<int(DeviceBase& camera, const LiveCamera::OpenParams& params)>;
    using Opened = std::function<void(int nResult)>;

    // Leave-taking (or, for the same camera coming back, the word that it restarts) and closing of the camera in
    // use, if any.
    void TakeAway(Leave eWhy);
    // Tells the page to take leave of the camera in use (and the log which device it was).
    void LeaveUse(Leave eWhy);
    // Connects and opens pMade, or one it makes, of the stored type; then fnOpened gets 0 (opened) or the failing
    // code (the object closed and deleted, or none made).
    void OpenNew(DeviceBase* pMade, Opened fnOpened);
    // Runs fnOpen on camera (the camera in use, or one opened beside it), with the values for sCameraName and the
    // device sDevicePath, then
    // fnOpened with its result: at once, or, for a camera whose commands wait, on the command thread, the change
    // running on until it returns (OpenReturned).
    void OpenThen(DeviceBase& camera, const QString& sCameraName, const QString& sDevicePath, const OpenStep& fnOpen,
                  Opened fnOpened);
    // The values an open of the camera sCameraName plugged in as sDevicePath reads now.
    [[nodiscard]] LiveCamera::OpenParams ParamsFor(const QString& sCameraName, const QString& sDevicePath) const;
    // The serial number the camera opened as sDevicePath gave, if its listing tells it, or else the one it was opened
    // by.
    void NoteOpenedSerial(const DeviceBase& camera, const QString& sDevicePath);
    // The one noted for the camera opened as sDevicePath; "" when none is.
    [[nodiscard]] QString OpenedSerial(const QString& sDevicePath) const;
    // The camera announced as sDevicePath is the camera in use: the same device path, and the same serial number where
    // both are known (a camera plugged in later under a path the camera in use had is another one).
    [[nodiscard]] bool IsCameraInUse(const QString& sDevicePath) const;
    void OpenReturned(quint64 nCommand, const LiveCamera::OpenParams& sent, int nResult, const Opened& fnOpened);
    // After an open on the command thread: sends the palette and range if they changed since it started.
    void SendChangedSettings(const LiveCamera::OpenParams& sent);
    // Posted when a camera object is connected to the page: what was queued before it passes first, and none of that
    // is the new object's. Its number.
    quint64 PostFrameBarrier();
    DeviceBase* MakeConnected();
    DeviceBase* Connected(DeviceBase* pCamera);
    // Reports of the camera in use (its stream failed, it asks to be made afresh) reach the owner stamped with a new
    // number; a camera that leaves use drops them.
    void TakeReports(DeviceBase* pCamera);
    void UseReports(CameraReports* pReports);
    void DropReports(DeviceBase* pCamera);
    // Disconnects and closes the camera object in use, if any; once closed it is uninitialised and deleted (deleting
    // waits while a call into it runs).
    void CloseCamera();
    // The camera in use has opened: the log says so, and the serial number it gave is kept for its device.
    void LogInUse();
    // The same for a camera object no longer in use, made for eCameraType.
    void CloseObject(DeviceBase* pCamera, int eCameraType);
    // Starts the close numbered nClose of pCamera, which returns from the event loop unless it ends at once.
    void StartClose(quint64 nClose, DeviceBase* pCamera);
    // The command of pCommanded (null: none) has returned: its close, if one waits for that, starts.
    void CloseAfterCommand(DeviceBase* pCommanded);
    // The close numbered nClose has returned.
    void CloseReturned(quint64 nClose);
    void DeleteWhenFree(DeviceBase* pCamera);
    void DeleteDoomed();

    QObject* m_pReceiver;
    ParamsSource m_fnParams;
    Factory m_fnFactory;
    std::function<QString(const QString& sDevicePath)> m_fnSerialNumberOf;
    CameraRecovery* m_pRecovery;

    DeviceBase* m_pCamera = nullptr;
    bool m_bInUse = false;
    // The camera object in use has opened (not yet while it opens, is reset or reopened).
    bool m_bOpened = false;
    // The camera in use is reset or reopened: still the camera in use, which a plug-in does not give up.
    bool m_bRestarting = false;
    QString m_sCameraName;
    // The device the camera in use (or the plug-in that failed to open) was plugged in as.
    QString m_sDevicePath;
    int m_eStoredType = -1;
    // The stored type the camera object was made for, whose signal links its closing undoes.
    int m_eCameraType = -1;
    // The number of the camera object in use, and the relay of its own reports; the numbers given so far.
    quint64 m_nGeneration = 0;
    CameraReports* m_pReports = nullptr;
    quint64 m_nNumbersGiven = 0;
    // Frame barriers posted and passed, and the one posted when the camera object in use was connected.
    quint64 m_nBarriersPosted = 0;
    quint64 m_nBarriersPassed = 0;
    quint64 m_nCameraBarrier = 0;

    std::deque<Request> m_waiting;
    bool m_bChanging = false;
    int m_nCalls = 0;
    // The command on the command thread (its number; 0: none) and its camera object.
    std::unique_ptr<CameraCommandThread> m_pCommandThread;
    quint64 m_nCommandInFlight = 0;
    quint64 m_nCommandsGiven = 0;
    DeviceBase* m_pCommanded = nullptr;
    // The change that runs waits for its open on the command thread.
    bool m_bOpenInFlight = false;
    bool m_bScheduled = false;
    bool m_bClosed = false;
    // Closed camera objects that a call still running (further up the stack) may return into.
    std::vector<DeviceBase*> m_doomed;
    // A camera plugged in beside the one in use that is being opened (InsertBeside).
    DeviceBase* m_pOpening = nullptr;
    int m_eOpeningType = 0;
    // Its device, and whether it was pulled out during its open.
    QString m_sOpeningPath;
    QString m_sOpeningName;
    int m_eOpeningDeviceType = 0;
    bool m_bOpeningRemoved = false;
    // Its number, the relay of its own reports and the frame barrier posted as its frames were linked to the owner.
    quint64 m_nOpeningGeneration = 0;
    CameraReports* m_pOpeningReports = nullptr;
    quint64 m_nOpeningBarrier = 0;
    // Its open has returned and it waits for its first picture, which has come; the time it is given for it.
    bool m_bOpeningOpened = false;
    bool m_bOpeningPictured = false;
    ClockTimer* m_pPictureDeadline = nullptr;
    // What its open sent: a palette or range chosen since reaches it as it takes over.
    LiveCamera::OpenParams m_openingSent;
    // The closes under way.
    std::vector<Closing> m_closing;
    quint64 m_nClosesStarted = 0;
    // The camera in use was kept when one plugged in beside it was passed over: detection announces it again.
    bool m_bKeptBeside = false;
    // The camera in use is closed for the one opening in its place (SwapIn), to be opened again if that one does not
    // take over.
    bool m_bGiveBack = false;
    // The camera object in use has shown a picture: a camera plugged in takes the place of a camera that works only
    // with a picture of its own.
    bool m_bShowsPictures = false;
    // The camera in use opens its device on its worker, which its first picture tells has gone through: the log
    // says it is in use only then, and says that its device did not open if it fails first.
    bool m_bInUseUntold = false;
    // The serial numbers the cameras opened gave of themselves (where their listing tells them) or were opened by, by
    // device path upper-cased, until the device is pulled out: opened again, each opens its own device, and one opened
    // beside another of its model does not open that one's.
    std::map<QString, QString> m_openedSerials;
    // The plug-ins the page was told wait, by device path, and why.
    std::vector<std::pair<QString, CameraWait>> m_toldWaits;
};
