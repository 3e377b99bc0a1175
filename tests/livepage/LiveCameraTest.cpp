#include "LiveCameraTest.h"

#include "LiveTestSupport.h"

#include "PendingNotices.h"
#include "LiveCamera.h"
#include "QCameraVX320CDuo.h"
#include "PublicDefsData.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using namespace PublicDefsData;

// Lets the enum travel through addColumn and QFETCH, which store their values as metatypes. The
// macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(LiveCamera::OpenFailure)

namespace {

const QString kName = QStringLiteral("cam");
// Palette and range differ, so a mix-up of the two would show in the recorded calls.
constexpr int kPalette = 7;
constexpr int kRange = 0;

// Both settings are functions, not values, because an open that is retried asks for them again at
// each attempt.
LiveCamera::OpenParams Params()
{
    LiveCamera::OpenParams params;
    params.sCameraName = kName;
    params.fnColorizeType = [] { return kPalette; };
    params.fnTempRange = [] { return kRange; };
    return params;
}

// The calls of one model's preparation before the common open.
QStringList PaletteAndRange(const char* pszWhen = "deferred")
{
    // Gives "SetColorizeType 7 deferred" and "SwitchTempRange 0 deferred" by default. pszWhen
    // changes the palette call alone: the range is expected as deferred even after the open.
    return {QString("SetColorizeType %1 %2").arg(kPalette).arg(pszWhen),
            QString("SwitchTempRange %1 deferred").arg(kRange)};
}

QStringList UvcPrepare()
{
    return QStringList{"InitDevice"} + PaletteAndRange();
}

QStringList NameAndOpen()
{
    return {"SetDeviceName " + kName, "OpenDevice"};
}

// A retry starts from scratch: the device is closed and uninitialised first, then gets its
// palette, range and name again before the next open.
QStringList UvcReopen()
{
    return QStringList{"CloseDevice", "UninitDevice"} + UvcPrepare() + NameAndOpen();
}

// Shorter than the UVC retry: the name is not set again, and palette and range are missing because
// this model gets them once, after an open that succeeded.
QStringList DuoReopen()
{
    return {"CloseDevice", "UninitDevice", "InitDevice", "OpenDevice"};
}

} // namespace

// Runs once, before the first test, so that log and debug output is already captured when the rows
// start.
void LiveCameraTest::initTestCase()
{
    LiveTest::InstallCapture();
}

void LiveCameraTest::init()
{
    LiveTest::ClearCapture();
    // A row that initialises the VX340SE leaves this true, and the next VX340SE open would then
    // skip InitDevice.
    g_bIsVX340SEInit = false;
}

void LiveCameraTest::modelTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("emissivityOnInsert");
    QTest::addColumn<bool>("showMeasureParam");
    QTest::addColumn<bool>("paneCorrection");

    QTest::newRow("VX340SE") << 0 << true << 0 << "VX340SE Camera" << false << false << true;
    QTest::newRow("VQ72") << 1 << true << 1 << "VQ72 Camera" << true << true << true;
    QTest::newRow("VR310") << 2 << true << 2 << "VR310 Camera" << true << true << true;
    QTest::newRow("VX310") << 3 << true << 3 << "VX310 Camera" << true << true << true;
    QTest::newRow("VX310Plus") << 4 << true << 4 << "VX310Plus Camera" << true << true << true;
    QTest::newRow("VX340") << 5 << true << 5 << "VX340 Camera" << false << false << false;
    QTest::newRow("VX350") << 6 << true << 6 << "VX350 Camera" << false << false << false;
    QTest::newRow("VX320CDuo") << 7 << true << 7 << "VX320C Duo Camera" << true << true << true;
    QTest::newRow("VX310Max") << 8 << true << 8 << "VX310MAX Camera" << true << true << true;
    // The one row whose stored type differs from the type asked for: 9 is found, but is kept as 3,
    // so it is handled as a VX310 from then on.
    QTest::newRow("unlisted VX310 kind") << 9 << true << 3 << "Thermal Camera" << true << true << true;
    QTest::newRow("10") << 10 << false << 0 << "" << false << false << false;
    QTest::newRow("-1") << -1 << false << 0 << "" << false << false << false;
}

void LiveCameraTest::modelTable()
{
    QFETCH(int, type);
    QFETCH(bool, known);
    const LiveCamera::Model* pModel = LiveCamera::FindModel(type);
    QCOMPARE(pModel != nullptr, known);
    // An unknown type ends here; the remaining columns of its row are placeholders that are not
    // compared.
    if (!pModel)
        return;
    QFETCH(int, stored);
    QFETCH(QString, title);
    QFETCH(bool, emissivityOnInsert);
    QFETCH(bool, showMeasureParam);
    QFETCH(bool, paneCorrection);
    QCOMPARE(pModel->eStoredType, stored);
    QCOMPARE(QString::fromLatin1(pModel->pszTitle), title);
    QCOMPARE(pModel->bEmissivityOnInsert, emissivityOnInsert);
    QCOMPARE(pModel->bShowMeasureParam, showMeasureParam);
    QCOMPARE(pModel->bPaneCorrection, paneCorrection);
}

void LiveCameraTest::createCamera_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("reopensAfterFailure"); // a new object starts its stream afresh

    QTest::newRow("VX340SE") << 0 << "QCameraVX340SE" << false;
    QTest::newRow("VQ72") << 1 << "QCameraVQ72" << true;
    QTest::newRow("VR310") << 2 << "QCameraVR310" << true;
    QTest::newRow("VX310") << 3 << "QCameraVX310" << true;
    QTest::newRow("VX310Plus") << 4 << "QCameraVX310Plus" << true;
    QTest::newRow("VX340") << 5 << "QCameraVX340" << false;
    QTest::newRow("VX350") << 6 << "QCameraVX350" << false;
    QTest::newRow("VX320CDuo") << 7 << "QCameraVX320CDuo" << false;
    QTest::newRow("VX310Max") << 8 << "QCameraVX310Max" << true;
    // Type 9 has a table entry but no class: modelTable_data() shows it stored as 3, and creation
    // works from the stored type.
    QTest::newRow("9 is never stored") << 9 << "" << false;
    QTest::newRow("10") << 10 << "" << false;
}

void LiveCameraTest::createCamera()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    QFETCH(bool, reopensAfterFailure);
    // The caller owns the new camera, which is why it must come without a parent: a parent would
    // be a second owner.
    const std::unique_ptr<DeviceBase> pCamera(LiveCamera::CreateCamera(type));
    QCOMPARE(pCamera ? QString::fromLatin1(pCamera->metaObject()->className()) : QString(), className);
    if (pCamera)
        QVERIFY(!pCamera->parent());
    // Also runs with a null pointer, in the rows for 9 and 10, and must answer false there.
    QCOMPARE(LiveCamera::ReopensAfterFailure(pCamera.get()), reopensAfterFailure);
}

void LiveCameraTest::signalLinks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("links");
    QTest::addColumn<QStringList>("received");

    // A camera's reports about itself (failure, reset) go to its owner, not to the page.
    QTest::newRow("VX340SE: frames and five parameters")
        << 0 << 6 << QStringList{"colorize 3", "range 0", "distance 1.5", "ambient 21", "emissivity 0.9"};
    QTest::newRow("VX320CDuo: frames") << 7 << 1 << QStringList{};
    QTest::newRow("VX310: frames") << 3 << 1 << QStringList{};
}

void LiveCameraTest::signalLinks()
{
    QFETCH(int, type);
    QFETCH(int, links);
    QFETCH(QStringList, received);

    SignalCamera camera;
    SlotRecorder page;
    // The return value is the number of links made, so a signal that no longer matches its slot
    // shows up as a smaller count.
    QCOMPARE(LiveCamera::ConnectSignals(&camera, type, &page), links);

    // Every signal is emitted for every model. Those the model does not link must leave no trace
    // in the recorder.
    emit camera.signal_setColorizeType(BlackHot);
    emit camera.signal_setTempRange(0);
    emit camera.signal_setDistance(1.5f);
    emit camera.signal_setAtmosphericTemp(21.0f);
    emit camera.signal_setEmissivity(0.9f);
    emit camera.signal_cameraFrameReceived(QImage(), QImage(), new uint8_t[4]);
    emit camera.signal_resetCamera();
    emit camera.signal_cameraFailed();
    // The parameter signals arrive at once; frames, resets and failures only through the event loop.
    const QStringList direct = page.received;
    QCoreApplication::processEvents();
    // The pattern drops entries that start with reset or failed, leaving the parameter entries in
    // the order they were emitted.
    QCOMPARE(direct, received.filter(QRegularExpression("^(?!reset|failed)")));
    QVERIFY(page.received.contains("frame"));
    QCOMPARE(page.received.contains("reset"), received.contains("reset"));
    QCOMPARE(page.received.contains("failed"), received.contains("failed"));

    page.received.clear();
    // Must undo what ConnectSignals made for the same type and receiver; the emits that follow
    // then have to leave the list empty after the event loop too.
    LiveCamera::DisconnectSignals(&camera, type, &page);
    emit camera.signal_setTempRange(1);
    emit camera.signal_resetCamera();
    emit camera.signal_cameraFailed();
    // The buffer is kept in a variable this time, because with the links gone no receiver takes it
    // over.
    uint8_t* pPlane = new uint8_t[4];
    emit camera.signal_cameraFrameReceived(QImage(), QImage(), pPlane);
    QCoreApplication::processEvents();
    // Settled before the check below, since a failing QVERIFY returns from the test at once and
    // the buffer would leak.
    const bool bFrameArrived = page.received.contains("frame");
    if (!bFrameArrived)
        delete[] pPlane; // otherwise the recorder freed it
    QVERIFY(page.received.isEmpty());

    // A camera without the model's signals is linked by what it has: the base has none.
    DeviceBase plain;
    QCOMPARE(LiveCamera::ConnectSignals(&plain, type, &page), 0);
}

void LiveCameraTest::openSequence_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("vx340seInitBefore");
    // Return codes for successive InitDevice calls; openCodes does the same for OpenDevice. {-4,
    // 0} makes the first open fail and the second succeed.
    QTest::addColumn<QList<int>>("initCodes");
    QTest::addColumn<QList<int>>("openCodes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("debug");
    QTest::addColumn<bool>("vx340seInitAfter");

    const QStringList uvcOpen = UvcPrepare() + NameAndOpen();
    const QStringList failed3{"Open camera failed 3! ret = -5"};
    // The number before the exclamation mark is not the attempt. With codes -4, -5 and -6 the
    // first failure writes nothing, the second writes 3 and the third writes 1; a failure that is
    // not retried writes 2.
    const QStringList failedRetries{"Open camera failed 3! ret = -5", "Open camera failed 1! ret = -6"};
    // Expected only when the whole open ends in failure. The row that succeeds at its third try
    // has a log line but no debug line.
    const QStringList debugFailed{"Open camera failed!"};

    QTest::newRow("VX310 opens") << 3 << false << QList<int>{} << QList<int>{0} << 0 << uvcOpen << QStringList{}
                                 << QStringList{} << false;
    QTest::newRow("VX310 opens at the second try, silently")
        << 3 << false << QList<int>{} << QList<int>{-4, 0} << 0 << uvcOpen + UvcReopen() << QStringList{}
        << QStringList{} << false;
    QTest::newRow("VX310 opens at the third try")
        << 3 << false << QList<int>{} << QList<int>{-4, -5, 0} << 0 << uvcOpen + UvcReopen() + UvcReopen()
        << failed3 << QStringList{} << false;
    for (const auto& model : {std::make_pair("VR310", 2), std::make_pair("VX310", 3),
                              std::make_pair("VX310Plus", 4), std::make_pair("unlisted VX310 kind", 9)}) {
        // InitDevice fails here as well, with -1, -2 and -3, yet each attempt goes on to
        // OpenDevice and the result is -6, the last open code. For these models a failed
        // initialisation does not end the attempt.
        QTest::addRow("%s fails three times", model.first)
            << model.second << false << QList<int>{-1, -2, -3} << QList<int>{-4, -5, -6} << -6
            << uvcOpen + UvcReopen() + UvcReopen() << failedRetries << debugFailed << false;
    }
    // Prepared like the models above but opened once. That is separate from ReopensAfterFailure,
    // which is true for both in createCamera_data().
    for (const auto& model : {std::make_pair("VQ72", 1), std::make_pair("VX310Max", 8)}) {
        QTest::addRow("%s fails without retry", model.first)
            << model.second << false << QList<int>{} << QList<int>{-8} << -8 << uvcOpen
            << QStringList{"Open camera failed 2! ret = -8"} << debugFailed << false;
    }
    for (const auto& model : {std::make_pair("VX340", 5), std::make_pair("VX350", 6)}) {
        // These two get neither palette nor range from the open, and the 7 from InitDevice does
        // not stop it.
        QTest::addRow("%s opens", model.first) << model.second << false << QList<int>{7} << QList<int>{0} << 0
                                               << QStringList{"InitDevice"} + NameAndOpen() << QStringList{}
                                               << QStringList{} << false;
        QTest::addRow("%s fails without retry", model.first)
            << model.second << false << QList<int>{} << QList<int>{-8} << -8
            << QStringList{"InitDevice"} + NameAndOpen() << QStringList{"Open camera failed 2! ret = -8"}
            << debugFailed << false;
    }

    const QStringList duoOpen = QStringList{"InitDevice"} + NameAndOpen();
    // The palette is applied at once because the stream is already open. The pair must follow the
    // successful attempt, once, and not each try.
    const QStringList duoAfterOpen = PaletteAndRange("now");
    QTest::newRow("VX320CDuo opens, then palette and range")
        << 7 << false << QList<int>{} << QList<int>{0} << 0 << duoOpen + duoAfterOpen << QStringList{}
        << QStringList{} << false;
    // Failures after the login (stream type, video parameters, stream callback) are tried again.
    QTest::newRow("VX320CDuo opens at the third try")
        << 7 << false << QList<int>{} << QList<int>{-7, -8, 0} << 0
        << duoOpen + DuoReopen() + DuoReopen() + duoAfterOpen << QStringList{"Open camera failed 3! ret = -8"}
        << QStringList{} << false;
    // Palette and range are absent from the calls: a camera that did not open is not given them.
    QTest::newRow("VX320CDuo fails three times")
        << 7 << false << QList<int>{} << QList<int>{-7, -8, -10} << -10 << duoOpen + DuoReopen() + DuoReopen()
        << QStringList{"Open camera failed 3! ret = -8", "Open camera failed 1! ret = -10"} << debugFailed << false;
    // Each retry would only say the same again, wait as long again for a camera that does not answer, or log into
    // a camera that refused the login again (a wrong password uses up its attempts and locks it): one login per
    // plug-in.
    for (const int nCode : {QCameraVX320CDuo::kLoginNotConfigured, QCameraVX320CDuo::kLoginUnanswered, -4, -5, -6,
                            QCameraVX320CDuo::kOpenLoginRefused}) {
        // The 0 after the failing code is a trap: a forbidden retry would succeed, turning the
        // result into 0 and adding calls to the list.
        QTest::addRow("VX320CDuo open failing with %d is not retried", nCode)
            << 7 << false << QList<int>{} << QList<int>{nCode, 0} << nCode << duoOpen
            << QStringList{QString("Open camera failed 2! ret = %1").arg(nCode)} << debugFailed << false;
    }

    // The VX340SE is given the program's palette and range before it opens, also once initialised.
    const QStringList vx340seOpen = PaletteAndRange() + NameAndOpen();
    // The flag becomes true after InitDevice returned 0, and later opens rely on it to skip that
    // call.
    QTest::newRow("VX340SE initialises once") << 0 << false << QList<int>{0} << QList<int>{0} << 0
                                              << QStringList{"InitDevice"} + vx340seOpen << QStringList{}
                                              << QStringList{} << true;
    // The VX340SE is the model whose failed initialisation ends the open: no name, no OpenDevice,
    // and -3 as the result. The flag stays false, so a later open initialises again.
    QTest::newRow("VX340SE initialisation fails")
        << 0 << false << QList<int>{-3} << QList<int>{0} << -3 << QStringList{"InitDevice"}
        << QStringList{"Init camera failed! ret = -3"} << QStringList{"Init camera failed!"} << false;
    QTest::newRow("VX340SE already initialised") << 0 << true << QList<int>{} << QList<int>{0} << 0
                                                 << vx340seOpen << QStringList{} << QStringList{} << true;
    // A failed open does not clear the flag; the initialisation still counts for the next one.
    QTest::newRow("VX340SE fails without retry")
        << 0 << true << QList<int>{} << QList<int>{-9} << -9 << vx340seOpen
        << QStringList{"Open camera failed 2! ret = -9"} << debugFailed << true;

    // A driver library that did not load is not there for a retry either.
    const int nNoDriver = DeviceBase::kDriverNotLoaded;
    const QStringList noDriverLog{QString("Open camera failed 2! ret = %1").arg(nNoDriver)};
    // A VX310 would normally get three attempts. This code cuts that to one, again with a 0
    // waiting to expose a second.
    QTest::newRow("VX310 without its driver, no retry")
        << 3 << false << QList<int>{} << QList<int>{nNoDriver, 0} << nNoDriver << uvcOpen << noDriverLog
        << debugFailed << false;
    QTest::newRow("VX320CDuo without its driver, no retry")
        << 7 << false << QList<int>{} << QList<int>{nNoDriver, 0} << nNoDriver << duoOpen << noDriverLog
        << debugFailed << false;
}

void LiveCameraTest::openSequence()
{
    QFETCH(int, type);
    QFETCH(bool, vx340seInitBefore);
    QFETCH(QList<int>, initCodes);
    QFETCH(QList<int>, openCodes);
    QFETCH(int, result);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, log);
    QFETCH(QStringList, debug);
    QFETCH(bool, vx340seInitAfter);

    // Set before the open because OpenCamera reads this global and may change it; its final value
    // is checked last.
    g_bIsVX340SEInit = vx340seInitBefore;
    RecordingCamera camera;
    camera.initCodes = initCodes;
    camera.openCodes = openCodes;
    const LiveCamera::Model* pModel = LiveCamera::FindModel(type);
    QVERIFY(pModel);

    QCOMPARE(LiveCamera::OpenCamera(camera, *pModel, Params()), result);
    // Compares the complete list, so an extra, missing or reordered call fails the row.
    QCOMPARE(camera.calls, calls);
    // An empty expectation matters too: the row that opens at the second try must have logged
    // nothing.
    QCOMPARE(LiveTest::LogLines(), log);
    QCOMPARE(LiveTest::DebugLines(), debug);
    QCOMPARE(g_bIsVX340SEInit, vx340seInitAfter);
}

void LiveCameraTest::failureOfAnOpen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<LiveCamera::OpenFailure>("failure");
    QTest::addColumn<bool>("mayOpenAgain");

    using Failure = LiveCamera::OpenFailure;
    QTest::newRow("VX320CDuo not activated") << 7 << -4 << Failure::NotActivated << false;
    QTest::newRow("VX320CDuo wrong password") << 7 << -5 << Failure::WrongPassword << false;
    QTest::newRow("VX320CDuo user locked") << 7 << -6 << Failure::LoginLocked << false;
    QTest::newRow("VX320CDuo login refused otherwise")
        << 7 << int(QCameraVX320CDuo::kOpenLoginRefused) << Failure::LoginRefused << false;
    // No second attempt is made within the same open, as openSequence_data() shows, yet a later
    // open is allowed. The refused logins above forbid that as well.
    QTest::newRow("VX320CDuo login unanswered")
        << 7 << int(QCameraVX320CDuo::kLoginUnanswered) << Failure::LoginUnanswered << true;
    QTest::newRow("VX320CDuo video parameters refused") << 7 << -8 << Failure::NoCamera << true;
    // The same numbers from another model's driver say nothing about a login.
    QTest::newRow("VX310 open failed (-5)") << 3 << -5 << Failure::NoCamera << true;
    QTest::newRow("VQ72 -6") << 1 << -6 << Failure::NoCamera << true;
}

void LiveCameraTest::failureOfAnOpen()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(LiveCamera::OpenFailure, failure);
    QFETCH(bool, mayOpenAgain);
    // The type is part of the question: -5 is a wrong password for type 7 and simply no camera for
    // type 3.
    QCOMPARE(LiveCamera::FailureOf(type, code), failure);
    QCOMPARE(LiveCamera::MayOpenAgain(failure), mayOpenAgain);
}

void LiveCameraTest::openReadsPaletteAndRangeAtEachCall()
{
    RecordingCamera camera;
    // Three failures make a VX310 use all its attempts, which gives three readings to compare.
    camera.openCodes = {-1, -1, -1};
    LiveCamera::OpenParams params = Params();
    int nReads = 0;
    // Counts up at each reading, so the attempts must show 0, 1, 2. A value read once and reused
    // would repeat 0, and an extra reading would leave a gap.
    params.fnTempRange = [&nReads] { return nReads++; };
    // The palette too: one chosen while the camera is waited for is the one it is given next.
    int nPalette = 3;
    params.fnColorizeType = [&nPalette] { return nPalette++; };
    LiveCamera::OpenCamera(camera, *LiveCamera::FindModel(VX310), params);
    QCOMPARE(camera.calls.filter("SwitchTempRange"),
             (QStringList{"SwitchTempRange 0 deferred", "SwitchTempRange 1 deferred", "SwitchTempRange 2 deferred"}));
    QCOMPARE(camera.calls.filter("SetColorizeType"),
             (QStringList{"SetColorizeType 3 deferred", "SetColorizeType 4 deferred", "SetColorizeType 5 deferred"}));
}

void LiveCameraTest::resetSequence_data()
{
    QTest::addColumn<QList<int>>("openCodes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("log");

    const QStringList afterOpen = PaletteAndRange("now");
    // Unlike an open, a reset does not set the device name.
    QTest::newRow("opens") << QList<int>{0} << 0 << QStringList{"InitDevice", "OpenDevice"} + afterOpen
                           << QStringList{};
    QTest::newRow("opens at the second try")
        << QList<int>{-1, 0} << 0 << QStringList{"InitDevice", "OpenDevice"} + DuoReopen() + afterOpen
        << QStringList{"reset camera failed 1! ret = -1"};
    // Two attempts at most. After the last failure the camera is closed and uninitialised, whereas
    // the failed rows of openSequence_data() end at OpenDevice with no close after it.
    QTest::newRow("fails twice, left closed")
        << QList<int>{-1, -2} << -2
        << QStringList{"InitDevice", "OpenDevice"} + DuoReopen() + QStringList{"CloseDevice", "UninitDevice"}
        << QStringList{"reset camera failed 1! ret = -1", "reset camera failed 2! ret = -2"};
    for (const int nCode : {QCameraVX320CDuo::kLoginNotConfigured, QCameraVX320CDuo::kLoginUnanswered, -4, -5, -6,
                            QCameraVX320CDuo::kOpenLoginRefused}) {
        // Even without a retry the closing pair follows. The log shows 2 straight away, the number
        // of the final failure, though there was one attempt.
        QTest::addRow("open failing with %d, not retried, left closed", nCode)
            << QList<int>{nCode, 0} << nCode << QStringList{"InitDevice", "OpenDevice", "CloseDevice", "UninitDevice"}
            << QStringList{QString("reset camera failed 2! ret = %1").arg(nCode)};
    }
}

void LiveCameraTest::resetSequence()
{
    QFETCH(QList<int>, openCodes);
    QFETCH(int, result);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, log);

    RecordingCamera camera;
    camera.openCodes = openCodes;
    // The model is not passed: the sequence is the same for whatever camera is handed in.
    QCOMPARE(LiveCamera::ResetCamera(camera, Params()), result);
    QCOMPARE(camera.calls, calls);
    QCOMPARE(LiveTest::LogLines(), log);
}

void LiveCameraTest::pendingNoticesWaitUntilSeen()
{
    PendingNotices notices;
    const PendingNotices::Notice tables{"tables", 2};
    const PendingNotices::Notice failure{"failure", 1};
    // Told while the page is not seen: kept, and a notice told twice meanwhile is told once.
    notices.Tell(tables);
    notices.Tell(tables);
    // A new queue counts as not seen, so nothing is handed out before SetSeen(true).
    QVERIFY(!notices.TakeNext());
    QCOMPARE(notices.WaitingCount(), 1);
    // Forgotten with its camera.
    notices.Forget();
    notices.SetSeen(true);
    QVERIFY(!notices.TakeNext());
    // Seen: handed out at once.
    notices.Tell(failure);
    // Taking a notice moves it from waiting to showing, hence the count of 0 below while
    // IsShowing() is true.
    QCOMPARE(notices.TakeNext(), std::optional<PendingNotices::Notice>(failure));
    QVERIFY(notices.IsShowing());
    QCOMPARE(notices.WaitingCount(), 0);
}

void LiveCameraTest::pendingNoticesShowOneAtATime()
{
    PendingNotices notices;
    notices.SetSeen(true);
    notices.Tell({"first", 2});
    notices.Tell({"second", 1});
    notices.Tell({"third", 2});
    // Notices come in the order they were told. The second one carries 1 between two with 2, and
    // that number does not move it.
    QCOMPARE(notices.TakeNext()->sText, QString("first"));
    // The next waits until the one shown has gone, and while the page is not seen.
    QVERIFY(!notices.TakeNext());
    // Frees the place for the next notice, but the page is hidden straight after, and both
    // conditions must hold before one is handed out.
    notices.Ended();
    notices.SetSeen(false);
    QVERIFY(!notices.TakeNext());
    notices.SetSeen(true);
    QCOMPARE(notices.TakeNext()->sText, QString("second"));
    notices.Ended();
    QCOMPARE(notices.TakeNext()->sText, QString("third"));
    // Cut short as the user leaves the page: shown again, first, when the page is seen again.
    notices.Tell({"fourth", 2});
    // Puts "third" back in front of "fourth", which was told while it was showing. Ended() here
    // would have dropped it instead.
    notices.CutShort();
    notices.SetSeen(false);
    QVERIFY(!notices.TakeNext());
    // A notice cut short no longer counts as showing; otherwise it would block its own return.
    QVERIFY(!notices.IsShowing());
    notices.SetSeen(true);
    QCOMPARE(notices.TakeNext()->sText, QString("third"));
    notices.Ended();
    QCOMPARE(notices.TakeNext()->sText, QString("fourth"));
    notices.Ended();
    // "third" came back once and is now finished, so the queue ends empty with nothing showing.
    QVERIFY(!notices.TakeNext());
    QVERIFY(!notices.IsShowing());
}

