#include "CameraOwnerTest.h"

#include "LiveTestSupport.h"

#include "CameraClock.h"
#include "CameraOwner.h"
#include "LiveCamera.h"
#include "PublicDefsData.h"
#include "QCameraVX320CDuo.h"
#include "SteppedClock.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace PublicDefsData;

namespace {

// The VX320C Duo's model: it takes palette, range and parameters after opening, and is the one model reset.
constexpr int kType = VX320CDuo;

// A camera whose open and shutter wait for the device in a local event loop, and whose close waits for its frame loop
// from the event loop, as the cameras do; what the test wants to happen meanwhile is done from that loop. A camera
// abandoned during its wait gives it up as a failure. Opened, it sends its first picture from the event loop.
class WaitingCamera : public RecordingCamera
{
public:
    std::function<void()> fnDuringOpen;
    std::function<void()> fnDuringClose;
    std::function<void()> fnDuringShutter;
    // What the check before an open finds.
    int nCheck = 0;

    int CheckOpenable() override
    {
        calls << "CheckOpenable";
        return nCheck;
    }

    int OpenDevice() override
    {
        const int nRet = RecordingCamera::OpenDevice();
        if (!Wait(fnDuringOpen))
            return DeviceBase::kAbandoned;
        if (nRet == 0)
            QTimer::singleShot(0, this, [this] { SendFirstPicture(); });
        return nRet;
    }
    void CloseDevice() override
    {
        RecordingCamera::CloseDevice();
        m_fnClosed = nullptr;
    }
    void CloseDeviceThen(Closed fnClosed) override
    {
        RecordingCamera::CloseDevice();
        if (!fnDuringClose) {
            fnClosed();
            return;
        }
        m_fnClosed = std::move(fnClosed);
        QTimer::singleShot(0, this, [this, fnCall = std::exchange(fnDuringClose, nullptr)] {
            fnCall();
            QTimer::singleShot(10, this, [this] {
                if (const Closed fnDone = std::exchange(m_fnClosed, nullptr))
                    fnDone();
            });
        });
    }
    [[nodiscard]] bool IsClosing() const { return static_cast<bool>(m_fnClosed); }
    bool OpenShutter() override
    {
        calls << "OpenShutter";
        return Wait(fnDuringShutter);
    }

private:
    bool Wait(std::function<void()>& fnDuring)
    {
        if (fnDuring) {
            QEventLoop loop;
            // What the request posts is handled in this loop too before it ends.
            QTimer::singleShot(0, &loop, [&loop, fnCall = std::exchange(fnDuring, nullptr)] {
                fnCall();
                QTimer::singleShot(10, &loop, &QEventLoop::quit);
            });
            loop.exec();
        }
        if (!IsAbandoned())
            return true;
        calls << "gave up";
        return false;
    }

    // The owner takes the picture's plane through a queued call. A case ends as soon as what it waits for has
    // happened, and an owner destroyed before the call runs drops the plane with it: that is no leak of the owner's.
    void SendFirstPicture()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler notCounted;
#endif
        SendPicture();
    }

    Closed m_fnClosed;
};

// The values an open reads: only the camera's name.
LiveCamera::OpenParams NamedParams(const QString& sName)
{
    LiveCamera::OpenParams params;
    params.sCameraName = sName;
    return params;
}

// An owner whose cameras are WaitingCameras named "1", "2", ... in the order they are made, with what the owner
// says and the cameras' deletions written down in order.
class Owned
{
public:
    Owned()
        : m_owner(&m_receiver, &NamedParams)
    {
        m_owner.SetFactory([this](int) {
            auto* pCamera = new WaitingCamera;
            pCamera->setObjectName(QString::number(cameras.size() + 1));
            QObject::connect(pCamera, &QObject::destroyed, [this, sName = pCamera->objectName()] {
                events << "deleted " + sName;
            });
            cameras << pCamera;
            if (fnPrepare)
                fnPrepare(*pCamera);
            return pCamera;
        });
        QObject::connect(&m_owner, &CameraOwner::signal_leave, [this](CameraOwner::Leave eWhy) {
            events << QString("leave %1").arg(QMetaEnum::fromType<CameraOwner::Leave>().valueToKey(int(eWhy)));
        });
        QObject::connect(&m_owner, &CameraOwner::signal_restarting, [this](CameraOwner::Leave eWhy) {
            events << QString("restarting %1").arg(QMetaEnum::fromType<CameraOwner::Leave>().valueToKey(int(eWhy)));
        });
        QObject::connect(&m_owner, &CameraOwner::signal_inserting,
                         [this](const QString& sName, int) { events << "inserting " + sName; });
        QObject::connect(&m_owner, &CameraOwner::signal_inserted,
                         [this](int nResult) { events << QString("inserted %1").arg(nResult); });
        QObject::connect(&m_owner, &CameraOwner::signal_removed, [this] { events << "removed"; });
        QObject::connect(&m_owner, &CameraOwner::signal_closingPrevious, [this] { events << "closing previous"; });
        QObject::connect(&m_owner, &CameraOwner::signal_notTaken, [this](const QString& sName, int, int nResult) {
            events << QString("not taken %1 %2").arg(sName).arg(nResult);
        });
        QObject::connect(&m_owner, &CameraOwner::signal_lost, [this] { events << "lost"; });
        QObject::connect(&m_owner, &CameraOwner::signal_plugInWaiting, [this](const QString& sPath, int, CameraWait eWhy) {
            events << QString("waits %1 %2").arg(sPath).arg(eWhy == CameraWait::ForClose ? "for a close" : "for a restart");
        });
        QObject::connect(&m_owner, &CameraOwner::signal_plugInWaitOver,
                         [this](const QString& sPath) { events << "wait over " + sPath; });
    }

    CameraOwner& Owner() { return m_owner; }
    WaitingCamera* Camera() const { return static_cast<WaitingCamera*>(m_owner.Camera()); }

    QStringList events;
    QList<QPointer<WaitingCamera>> cameras;
    // Applied to each camera as it is made.
    std::function<void(WaitingCamera&)> fnPrepare;

private:
    SlotRecorder m_receiver;
    CameraOwner m_owner;
};

// Asks the owner as detection, the camera or the page would: "out" a removal, "in <name>" a plug-in, "reset" and
// "failed" from the camera in use.
void Ask(CameraOwner& owner, const QString& sRequest)
{
    if (sRequest == "out")
        owner.Remove();
    else if (sRequest.startsWith("in "))
        owner.Insert(sRequest.mid(3), kType);
    else if (sRequest == "reset")
        owner.Reset(owner.Generation());
    else if (sRequest == "failed")
        owner.Failed(owner.Generation());
}

// A camera that reports about itself and is always made at one address, as the allocator may well do for the
// object that follows a deleted one.
class SameAddressCamera : public SignalCamera
{
public:
    static void* operator new(size_t nSize)
    {
        if (nSize > sizeof(s_slot) || s_bTaken)
            throw std::bad_alloc();
        s_bTaken = true;
        return &s_slot;
    }
    static void operator delete(void*) { s_bTaken = false; }

private:
    static std::aligned_storage_t<sizeof(SignalCamera) + 64, alignof(std::max_align_t)> s_slot;
    static bool s_bTaken;
};
std::aligned_storage_t<sizeof(SignalCamera) + 64, alignof(std::max_align_t)> SameAddressCamera::s_slot;
bool SameAddressCamera::s_bTaken = false;

// A camera whose commands wait for the device: its shutter holds until the test lets it go.
class HeldCamera : public RecordingCamera
{
public:
    bool CommandsWaitForDevice() const override { return true; }
    bool OpenShutter() override
    {
        std::unique_lock lock(m_mutex);
        m_bOnGuiThread = CameraClock::IsGuiThread();
        m_bHolding = true;
        while (!m_bReleased)
            m_changed.wait_for(lock, std::chrono::milliseconds(1));
        m_bHolding = false;
        return !IsAbandoned();
    }
    bool IsHolding() const
    {
        std::lock_guard lock(m_mutex);
        return m_bHolding;
    }
    bool WasOnGuiThread() const
    {
        std::lock_guard lock(m_mutex);
        return m_bOnGuiThread;
    }
    void Release()
    {
        std::lock_guard lock(m_mutex);
        m_bReleased = true;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bHolding = false;
    bool m_bReleased = false;
    bool m_bOnGuiThread = true;
};

} // namespace

void CameraOwnerTest::initTestCase()
{
    LiveTest::InstallCapture();
}

void CameraOwnerTest::init()
{
    LiveTest::ClearCapture();
}

void CameraOwnerTest::requestDuringACall_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("takenAway");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("pulled out") << "out" << true << QStringList{"leave Removed", "deleted 1", "removed"};
    // A plug-in takes no working camera away before it is checked: the call ends as it would, then it replaces it.
    QTest::newRow("another plugged in") << "in b" << false
                                        << QStringList{"leave Replaced", "inserting b", "closing previous",
                                                       "deleted 1", "inserted 0"};
    // The same camera comes back: no leave is taken of it.
    QTest::newRow("heartbeat reset") << "reset" << false << QStringList{"restarting Reset", "deleted 1"};
    QTest::newRow("stream lost") << "failed" << false << QStringList{"leave Lost", "deleted 1", "lost"};
}

void CameraOwnerTest::requestDuringACall()
{
    QFETCH(QString, request);
    QFETCH(bool, takenAway);
    QFETCH(QStringList, after);
    Owned owned;
    owned.Owner().Insert("a", kType);
    const QPointer<WaitingCamera> pCamera = owned.Camera();
    QVERIFY(pCamera);
    owned.events.clear();

    // The request comes while the shutter command waits for the camera.
    bool bAliveAfterRequest = false;
    QStringList eventsDuringCall;
    pCamera->fnDuringShutter = [&] {
        Ask(owned.Owner(), request);
        bAliveAfterRequest = pCamera;
        eventsDuringCall = owned.events;
    };
    bool bOpened = false;
    const bool bStillInUse = owned.Owner().Call([&bOpened](DeviceBase& camera) { bOpened = camera.OpenShutter(); });
    owned.events << "call returned";

    QVERIFY(bAliveAfterRequest);
    QCOMPARE(eventsDuringCall, QStringList());
    // A camera taken away gives its wait up: the command fails, and the page hears that the camera went.
    QCOMPARE(bOpened, !takenAway);
    QCOMPARE(bStillInUse, !takenAway);
    QVERIFY(pCamera);
    QCOMPARE(pCamera->calls.contains("gave up"), takenAway);
    QTRY_COMPARE(owned.events, QStringList{"call returned"} + after);
    QVERIFY(!pCamera);
}

void CameraOwnerTest::requestsDuringAChange_data()
{
    QTest::addColumn<QStringList>("burst"); // during a's open
    QTest::addColumn<QStringList>("events");
    const QStringList firstGivenUp{"inserting a", "deleted 1"};
    QTest::newRow("pulled out") << QStringList{"out"} << firstGivenUp + QStringList{"leave Removed", "removed"};
    QTest::newRow("plugged in again")
        << QStringList{"in b"} << firstGivenUp + QStringList{"leave Replaced", "inserting b", "inserted 0"};
    QTest::newRow("out, then in again")
        << QStringList{"out", "in b"}
        << firstGivenUp + QStringList{"leave Removed", "removed", "inserting b", "inserted 0"};
    QTest::newRow("in, then out: not opened")
        << QStringList{"in b", "out"} << firstGivenUp + QStringList{"leave Removed", "removed"};
    QTest::newRow("burst ending plugged in")
        << QStringList{"out", "in b", "out", "in c"}
        << firstGivenUp + QStringList{"leave Removed", "removed", "inserting c", "inserted 0"};
    QTest::newRow("burst of plug-ins")
        << QStringList{"in b", "in c"} << firstGivenUp + QStringList{"leave Replaced", "inserting c", "inserted 0"};
    // Not a change of camera: the open runs to its end, then the camera in use is reset.
    QTest::newRow("reset") << QStringList{"reset"}
                           << QStringList{"inserting a", "inserted 0", "restarting Reset", "deleted 1"};
}

void CameraOwnerTest::requestsDuringAChange()
{
    QFETCH(QStringList, burst);
    QFETCH(QStringList, events);
    Owned owned;
    bool bOneAtATime = true;
    owned.fnPrepare = [&](WaitingCamera& camera) {
        if (owned.cameras.size() != 1)
            return;
        camera.fnDuringOpen = [&] {
            for (const QString& sRequest : burst)
                Ask(owned.Owner(), sRequest);
            // Nothing of it ran inside the change.
            bOneAtATime = owned.events == QStringList{"inserting a"};
        };
    };
    owned.Owner().Insert("a", kType);
    QVERIFY(bOneAtATime);
    QTRY_COMPARE(owned.events, events);
    QCOMPARE(owned.Owner().WaitingCount(), 0);
    QVERIFY(!owned.Owner().IsChanging());
}

void CameraOwnerTest::requestsDuringAClose_data()
{
    QTest::addColumn<QStringList>("burst"); // while the camera that the plug-in of "a" replaces closes
    QTest::addColumn<QStringList>("duringClose");
    QTest::addColumn<QStringList>("afterClose");
    // The plug-in of "a" needs the drivers of the camera closing: it waits, and its object, made to check it, goes
    // unopened. What comes meanwhile runs at once; a plug-in that needs those drivers waits too.
    const QStringList handOver{"leave Replaced", "inserting a", "closing previous", "deleted 2"};
    QTest::newRow("pulled out") << QStringList{"out"} << handOver + QStringList{"leave Removed", "removed"}
                                << QStringList{"deleted 1"};
    QTest::newRow("another plugged in")
        << QStringList{"in b"} << handOver + QStringList{"inserting b", "closing previous"}
        << QStringList{"deleted 1", "inserted 0"};
    QTest::newRow("pulled out, then another plugged in")
        << QStringList{"out", "in b"}
        << handOver + QStringList{"leave Removed", "removed", "inserting b", "closing previous"}
        << QStringList{"deleted 1", "inserted 0"};
    QTest::newRow("a model with drivers of its own plugged in")
        << QStringList{"in max"} << handOver + QStringList{"inserting max", "inserted 0"}
        << QStringList{"deleted 1"};
}

void CameraOwnerTest::requestsDuringAClose()
{
    QFETCH(QStringList, burst);
    QFETCH(QStringList, duringClose);
    QFETCH(QStringList, afterClose);
    Owned owned;
    owned.Owner().Insert("z", VX310);
    const QPointer<WaitingCamera> pClosing = owned.Camera();
    owned.events.clear();
    QStringList seenDuringClose;
    pClosing->fnDuringClose = [&] {
        for (const QString& sRequest : burst) {
            if (sRequest == "in max")
                owned.Owner().Insert("max", VX310Max);
            else if (sRequest.startsWith("in "))
                owned.Owner().Insert(sRequest.mid(3), VX310);
            else
                Ask(owned.Owner(), sRequest);
        }
        seenDuringClose = owned.events;
        QVERIFY(pClosing->IsClosing());
    };
    owned.Owner().Insert("a", VX310);
    // The change is over while the close waits.
    QVERIFY(!owned.Owner().IsChanging());
    QVERIFY(pClosing && pClosing->IsClosing());
    QTRY_COMPARE(seenDuringClose, duringClose);
    QTRY_COMPARE(owned.events.mid(duringClose.size()), afterClose);
    QCOMPARE(owned.Owner().WaitingCount(), 0);
    QVERIFY(!pClosing);
}

void CameraOwnerTest::plugInsThatWaitAreTold_data()
{
    QTest::addColumn<QString>("behind");
    QTest::addColumn<QString>("told");
    QTest::newRow("the reset of the camera in use") << "reset" << "waits B for a restart";
    QTest::newRow("the close of the camera before") << "close" << "waits B for a close";
}

void CameraOwnerTest::plugInsThatWaitAreTold()
{
    QFETCH(QString, behind);
    QFETCH(QString, told);
    Owned owned;
    const int eType = behind == "reset" ? kType : int(VX310);
    const auto plugIn = [&owned, eType] { owned.Owner().Insert("b", eType, "B"); };
    if (behind == "reset") {
        // A VX320C Duo in use is reset, and while its new object opens, "b" is plugged in.
        owned.Owner().Insert("a", kType, "A");
        owned.fnPrepare = [&](WaitingCamera& camera) {
            if (owned.cameras.size() == 2)
                camera.fnDuringOpen = plugIn;
        };
        owned.Owner().Reset(owned.Owner().Generation());
    } else {
        // A VX310 replaced by a VX310Max, which goes on in use while the VX310 closes; "b", another VX310, needs the
        // drivers of the one closing.
        owned.Owner().Insert("z", VX310, "Z");
        owned.Camera()->fnDuringClose = plugIn;
        owned.Owner().Insert("max", VX310Max, "MAX");
    }
    // Told as it waits, and its wait over before it runs.
    QTRY_VERIFY(owned.events.contains("inserting b"));
    QCOMPARE(owned.events.count(told), 1);
    const int nTold = owned.events.indexOf(told);
    QVERIFY2(nTold >= 0 && nTold < owned.events.indexOf("wait over B")
                 && owned.events.indexOf("wait over B") < owned.events.indexOf("inserting b"),
             qPrintable(owned.events.join(", ")));
    QCOMPARE(owned.Owner().WaitingCount(), 0);
}

void CameraOwnerTest::callsWaitForChanges()
{
    Owned owned;
    bool bRefusedDuringOpen = false;
    owned.fnPrepare = [&](WaitingCamera& camera) {
        camera.fnDuringOpen = [&] {
            // A call with a result is refused while the camera opens; one without waits for the open to end.
            bRefusedDuringOpen = !owned.Owner().Call([](DeviceBase& camera) { camera.OpenShutter(); });
            owned.Owner().CallWhenFree([&owned](DeviceBase& camera) {
                owned.events << "shutter on " + camera.objectName();
                camera.OpenShutter();
            });
        };
    };
    owned.Owner().Insert("a", kType);
    QVERIFY(bRefusedDuringOpen);
    QTRY_COMPARE(owned.events, (QStringList{"inserting a", "inserted 0", "shutter on 1"}));
    QCOMPARE(owned.cameras.first()->calls.filter("OpenShutter").size(), 1);

    // Nothing runs: at once.
    owned.Owner().CallWhenFree([&owned](DeviceBase& camera) { owned.events << "again on " + camera.objectName(); });
    QCOMPARE(owned.events.last(), QString("again on 1"));
}

void CameraOwnerTest::closeDuringACallDeletesAfterIt()
{
    Owned owned;
    owned.Owner().Insert("a", kType);
    const QPointer<WaitingCamera> pCamera = owned.Camera();
    // The program quits while a command waits: the camera is closed at once, deleted once the command returns.
    bool bClosedAlive = false;
    pCamera->fnDuringShutter = [&] {
        owned.Owner().Close();
        bClosedAlive = pCamera && pCamera->calls.endsWith("UninitDevice");
    };
    owned.Owner().Call([](DeviceBase& camera) { camera.OpenShutter(); });
    QVERIFY(bClosedAlive);
    QVERIFY(!pCamera);
    QVERIFY(!owned.Owner().Camera());
    // Nothing more is opened.
    owned.Owner().Insert("b", kType);
    QCOMPARE(owned.cameras.size(), 1);
}

void CameraOwnerTest::cameraPluggedInBesideTheOneInUse_data()
{
    QTest::addColumn<int>("type");  // of the camera plugged in beside a VX310 in use
    QTest::addColumn<int>("check"); // what its check before the open finds
    QTest::addColumn<int>("open");  // what its opens return
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("kept"); // the VX310 goes on
    // Drivers of their own: the new camera opens while the VX310 still runs, which is closed only after.
    QTest::newRow("drivers apart, opens")
        << int(VX320CDuo) << 0 << 0 << QStringList{"leave Replaced", "inserting b", "inserted 0", "deleted 1"}
        << false;
    QTest::newRow("drivers apart, open fails")
        << int(VX320CDuo) << 0 << -3 << QStringList{"deleted 2", "not taken b -3"} << true;
    QTest::newRow("login not configured")
        << int(VX320CDuo) << int(QCameraVX320CDuo::kLoginNotConfigured) << 0
        << QStringList{"deleted 2", QString("not taken b %1").arg(QCameraVX320CDuo::kLoginNotConfigured)} << true;
    // A model of the VX310 family is checked the same way; one of the VX310's own drivers waits for its close.
    QTest::newRow("driver missing")
        << int(VX310Plus) << int(DeviceBase::kDriverNotLoaded) << 0
        << QStringList{"deleted 2", QString("not taken b %1").arg(DeviceBase::kDriverNotLoaded)} << true;
    QTest::newRow("same drivers")
        << int(VX310) << 0 << 0
        << QStringList{"leave Replaced", "inserting b", "closing previous", "deleted 1", "inserted 0"} << false;
}

void CameraOwnerTest::cameraPluggedInBesideTheOneInUse()
{
    QFETCH(int, type);
    QFETCH(int, check);
    QFETCH(int, open);
    QFETCH(QStringList, events);
    QFETCH(bool, kept);
    Owned owned;
    owned.Owner().Insert("a", VX310);
    const QPointer<WaitingCamera> pInUse = owned.Camera();
    QVERIFY(pInUse);
    owned.fnPrepare = [&](WaitingCamera& camera) {
        camera.nCheck = check;
        camera.openCodes = {open, open, open};
    };
    owned.events.clear();

    owned.Owner().Insert("b", type);
    QTRY_COMPARE(owned.events, events);
    QCOMPARE(owned.cameras.size(), 2);
    if (!kept) {
        QCOMPARE(owned.Camera(), owned.cameras.at(1).data());
        return;
    }
    // The camera plugged in is gone; the VX310 was never touched, and announced again, it goes on as it is.
    QVERIFY(!owned.cameras.at(1));
    QCOMPARE(owned.Camera(), pInUse.data());
    QVERIFY(!pInUse->calls.contains("CloseDevice"));
    owned.events.clear();
    owned.Owner().Insert("a", VX310);
    QCOMPARE(owned.Camera(), pInUse.data());
    QCOMPARE(owned.events, QStringList());
    QCOMPARE(owned.cameras.size(), 2);
}

void CameraOwnerTest::cameraInUseIsKnownByItsSerialNumber()
{
    // Detection's serial numbers of the devices plugged in, by path.
    QMap<QString, QString> serialNumbers{{"P1", "S1"}};
    Owned owned;
    owned.Owner().SetSerialNumbers([&serialNumbers](const QString& sPath) { return serialNumbers.value(sPath); });
    owned.Owner().Insert("a", VX310, "P1");
    QTRY_COMPARE(owned.events, (QStringList{"inserting a", "inserted 0"}));
    const QPointer<WaitingCamera> pInUse = owned.Camera();
    QVERIFY(owned.Owner().Uses("P1"));

    // Two cameras of the family were taken for each other: the camera in use is the one plugged in as P0. A removal of
    // P1 is not of it; announced again as P0, it goes on.
    serialNumbers = {{"P0", "S1"}};
    owned.Owner().ExchangePaths("P1", "P0");
    QVERIFY(owned.Owner().Uses("P0"));
    QVERIFY(!owned.Owner().Uses("P1"));
    owned.events.clear();
    owned.Owner().Remove("P1");
    owned.Owner().Insert("a", VX310, "P0");
    QCOMPARE(owned.Camera(), pInUse.data());
    QCOMPARE(owned.events, QStringList());

    // A camera announced under the path of the camera in use that gives another serial number is another camera: it
    // opens beside it and takes over.
    serialNumbers.insert("P0", "S2");
    QVERIFY(!owned.Owner().Uses("P0"));
    owned.Owner().Insert("b", VX310Plus, "P0");
    QTRY_COMPARE(owned.events, (QStringList{"leave Replaced", "inserting b", "inserted 0", "deleted 1"}));
    QCOMPARE(owned.Camera(), owned.cameras.at(1).data());
}

void CameraOwnerTest::cameraBesideIsOpenWithItsFirstPicture_data()
{
    QTest::addColumn<QString>("what"); // what the camera opened beside the one in use does next
    QTest::addColumn<QStringList>("events");
    const QString sNotTaken = QString("not taken b %1").arg(LiveCamera::kNoPicture);
    QTest::newRow("sends a picture") << "picture" << QStringList{"leave Replaced", "inserting b", "inserted 0"};
    QTest::newRow("sends none in its time") << "time" << QStringList{sNotTaken};
    QTest::newRow("its stream fails first") << "failed" << QStringList{sNotTaken};
    QTest::newRow("asks to be reset first") << "reset" << QStringList{sNotTaken};
    QTest::newRow("pulled out first") << "out" << QStringList();
    QTest::newRow("another plugged in first") << "in c" << QStringList{"leave Replaced", "inserting c", "inserted 0"};
}

void CameraOwnerTest::cameraBesideIsOpenWithItsFirstPicture()
{
    QFETCH(QString, what);
    QFETCH(QStringList, events);
    // The time the camera is given for its picture runs on the clock the test steps.
    SteppedClock clock;
    SlotRecorder page;
    CameraOwner owner(&page, &NamedParams);
    QList<QPointer<SignalCamera>> cameras;
    owner.SetFactory([&cameras](int) -> DeviceBase* {
        cameras << new SignalCamera;
        return cameras.last();
    });
    QStringList told;
    QObject::connect(&owner, &CameraOwner::signal_leave, [&told](CameraOwner::Leave eWhy) {
        told << QString("leave %1").arg(QMetaEnum::fromType<CameraOwner::Leave>().valueToKey(int(eWhy)));
    });
    QObject::connect(&owner, &CameraOwner::signal_inserting, [&told](const QString& sName, int) {
        told << "inserting " + sName;
    });
    QObject::connect(&owner, &CameraOwner::signal_inserted, [&told](int nResult) {
        told << QString("inserted %1").arg(nResult);
    });
    QObject::connect(&owner, &CameraOwner::signal_notTaken, [&told](const QString& sName, int, int nResult) {
        told << QString("not taken %1 %2").arg(sName).arg(nResult);
    });
    const auto sendPicture = [](SignalCamera* pCamera) {
        emit pCamera->signal_cameraFrameReceived(QImage(), QImage(), new uint8_t[1]);
    };
    owner.Insert("a", VX310, "A");
    const QPointer<SignalCamera> pInUse = cameras.value(0);
    QCOMPARE(owner.Camera(), pInUse.data());
    sendPicture(pInUse);
    QTRY_COMPARE(page.received, QStringList{"frame"});
    page.received.clear();
    told.clear();

    // A VX340SE opened beside it reports settings of its own before any picture: the page hears nothing of it,
    // and the camera in use goes on.
    owner.Insert("b", VX340SE, "B");
    QCOMPARE(cameras.size(), 2);
    const QPointer<SignalCamera> pBeside = cameras.value(1);
    emit pBeside->signal_setDistance(2.5f);
    emit pBeside->signal_setEmissivity(0.5f);
    QCoreApplication::processEvents();
    QVERIFY(told.isEmpty());
    QCOMPARE(owner.Camera(), pInUse.data());
    QVERIFY(owner.CanCall());
    QVERIFY(page.received.isEmpty());

    if (what == "picture")
        sendPicture(pBeside);
    else if (what == "time")
        clock.Step(CameraOwner::kFirstPictureMs);
    else if (what == "failed")
        emit pBeside->signal_cameraFailed();
    else if (what == "reset")
        emit pBeside->signal_resetCamera();
    else if (what == "out")
        owner.Remove("B");
    else if (what.startsWith("in ")) {
        owner.Insert(what.mid(3), VX310Max, "C");
        QCOMPARE(cameras.size(), 3);
        sendPicture(cameras.last());
    }
    QTRY_COMPARE(told, events);
    QTRY_VERIFY(what == "picture" || !pBeside);
    if (what != "picture" && !what.startsWith("in ")) {
        // Given up: the camera in use goes on as it was, and heard of nothing the other one said.
        QCOMPARE(owner.Camera(), pInUse.data());
        QVERIFY(pInUse);
        QVERIFY(page.received.isEmpty());
        sendPicture(pInUse);
        QTRY_COMPARE(page.received, QStringList{"frame"});
        return;
    }
    if (what.startsWith("in ")) {
        // The later plug-in counts: it took over with its first picture; the other never did.
        QTRY_VERIFY(!pBeside);
        QVERIFY(!told.contains("inserting b"));
        return;
    }
    // Taken over: its reports reach the page from now on, and the camera before it goes.
    QCOMPARE(owner.Camera(), pBeside.data());
    QTRY_VERIFY(!pInUse);
    emit pBeside->signal_setDistance(3.0f);
    QCOMPARE(page.received, QStringList{"distance 3"});
    owner.Close();
}

void CameraOwnerTest::hangingCloseHoldsNoChange()
{
    Owned owned;
    owned.Owner().Insert("a", VX310);
    const QPointer<WaitingCamera> pHanging = owned.Camera();
    owned.events.clear();
    // The VX310's close waits (its stream hangs); meanwhile the VX310Max plugged in is open already, and is pulled
    // out again: the removal runs during that close.
    QStringList duringClose;
    pHanging->fnDuringClose = [&] {
        duringClose = owned.events;
        owned.Owner().Remove();
        duringClose << owned.events.mid(duringClose.size());
    };
    owned.Owner().Insert("b", VX310Max);
    QTRY_COMPARE(duringClose, (QStringList{"leave Replaced", "inserting b", "inserted 0", "leave Removed", "deleted 2",
                                           "removed"}));
    QTRY_VERIFY(!pHanging);
    QVERIFY(!owned.Owner().Camera());
    // A VX310 plugged in during a VX310's close waits for it: they share their drivers.
    owned.Owner().Insert("c", VX310);
    const QPointer<WaitingCamera> pSecond = owned.Camera();
    owned.events.clear();
    QStringList held;
    pSecond->fnDuringClose = [&] {
        owned.Owner().Remove();
        owned.Owner().Insert("e", VX310);
        held = owned.events;
    };
    owned.Owner().Insert("f", VX310Max);
    // "e" waits for the close, and the page says so meanwhile; then it opens.
    QTRY_COMPARE(held, (QStringList{"leave Replaced", "inserting f", "inserted 0", "leave Removed", "deleted 4",
                                    "removed", "inserting e", "closing previous"}));
    QTRY_COMPARE(owned.events.mid(held.size()), (QStringList{"deleted 3", "inserted 0"}));
}

void CameraOwnerTest::reportsOfAGoneCameraAreIgnored()
{
    Owned owned;
    QList<const void*> addresses;
    owned.Owner().SetFactory([&](int) -> DeviceBase* {
        auto* pCamera = new SameAddressCamera;
        addresses << pCamera;
        return pCamera;
    });
    owned.Owner().Insert("a", kType);
    auto* pFirst = qobject_cast<SignalCamera*>(owned.Owner().Camera());
    QVERIFY(pFirst);
    // The camera reports that it failed and asks to be reset; before the reports are handled it is pulled out and
    // another is plugged in, made at the same address.
    emit pFirst->signal_cameraFailed();
    emit pFirst->signal_resetCamera();
    owned.Owner().Remove();
    owned.Owner().Insert("b", kType);
    QCOMPARE(addresses.size(), 2);
    QCOMPARE(addresses[1], addresses[0]);
    const quint64 nSecond = owned.Owner().Generation();
    owned.events.clear();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(owned.events, QStringList());
    QCOMPARE(owned.Owner().Generation(), nSecond);

    // The camera in use is heard.
    emit qobject_cast<SignalCamera*>(owned.Owner().Camera())->signal_resetCamera();
    QTRY_COMPARE(owned.events, (QStringList{"restarting Reset"}));
    QVERIFY(owned.Owner().Generation() > nSecond);

    // A model other than the VX320C Duo is never reset, even on its own request.
    owned.Owner().Remove();
    owned.Owner().Insert("c", VX340);
    owned.events.clear();
    emit qobject_cast<SignalCamera*>(owned.Owner().Camera())->signal_resetCamera();
    QCoreApplication::processEvents();
    QCOMPARE(owned.events, QStringList());
    owned.Owner().Close();
}

void CameraOwnerTest::framesOfAGoneCameraAreDropped()
{
    SlotRecorder page;
    CameraOwner owner(&page, &NamedParams);
    owner.SetFactory([](int) -> DeviceBase* { return new SameAddressCamera; });
    QList<bool> taken;
    page.fnFrame = [&](const QObject* pSender) { taken << owner.IsFrameOfCameraInUse(pSender); };
    const auto emitFrame = [&owner] {
        emit qobject_cast<SignalCamera*>(owner.Camera())->signal_cameraFrameReceived(QImage(), QImage(),
                                                                                     new uint8_t[1]);
    };
    owner.Insert("a", kType);
    const DeviceBase* pFirst = owner.Camera();
    emitFrame();
    QTRY_COMPARE(taken, QList<bool>{true});

    // A frame of the first camera is still queued when it is pulled out and another is made at its address.
    emitFrame();
    owner.Remove();
    owner.Insert("b", kType);
    QCOMPARE(owner.Camera(), pFirst);
    emitFrame();
    QTRY_COMPARE(taken, (QList<bool>{true, false, true}));
    owner.Close();
}

void CameraOwnerTest::waitingCommandRunsOffTheWindowThread()
{
    Owned owned;
    QList<QPointer<HeldCamera>> cameras;
    owned.Owner().SetFactory([&](int) -> DeviceBase* {
        auto* pCamera = new HeldCamera;
        const QString sName = QString::number(cameras.size() + 1);
        QObject::connect(pCamera, &QObject::destroyed, [&owned, sName] { owned.events << "deleted " + sName; });
        cameras << pCamera;
        return pCamera;
    });
    owned.Owner().Insert("a", kType);
    const QPointer<HeldCamera> pFirst = cameras.value(0);
    QVERIFY(pFirst);
    // Opened on the command thread too.
    QTRY_VERIFY(owned.Owner().CanCall());
    owned.events.clear();

    // The call returns at once; the command holds on another thread, and the window's thread goes on.
    bool bAnswered = false;
    bool bStillInUse = true;
    QVERIFY(owned.Owner().Call([](DeviceBase& camera) { camera.OpenShutter(); },
                               [&](bool bInUse) {
                                   bAnswered = true;
                                   bStillInUse = bInUse;
                               }));
    QTRY_VERIFY(pFirst->IsHolding());
    QVERIFY(!pFirst->WasOnGuiThread());
    QVERIFY(!bAnswered);
    // Pulled out meanwhile: the camera is told to give up, and is closed only once its command has returned.
    owned.Owner().Remove();
    QVERIFY(pFirst->IsAbandoned());
    QCoreApplication::processEvents();
    QCOMPARE(owned.events, QStringList());
    QVERIFY(pFirst);
    pFirst->Release();
    QTRY_COMPARE(owned.events, (QStringList{"leave Removed", "deleted 1", "removed"}));
    QVERIFY(bAnswered);
    QVERIFY(!bStillInUse);

    // The program quits during a command that the driver holds, told to give up or not: the quit does not wait for
    // it; the camera is closed and deleted once the command has returned, and the command's answer is not given.
    owned.Owner().Insert("b", kType);
    const QPointer<HeldCamera> pSecond = cameras.value(1);
    QVERIFY(pSecond);
    QTRY_VERIFY(owned.Owner().CanCall());
    bAnswered = false;
    QVERIFY(owned.Owner().Call([](DeviceBase& camera) { camera.OpenShutter(); }, [&](bool) { bAnswered = true; }));
    QTRY_VERIFY(pSecond->IsHolding());
    owned.Owner().Close();
    QVERIFY(pSecond);
    pSecond->Release();
    QTRY_VERIFY(!pSecond);
    QCoreApplication::processEvents();
    QVERIFY(!bAnswered);
}
