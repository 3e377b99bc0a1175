/*
 * Runs QCameraVX320CDuo against a simulated camera and compares what it does with the journal of
 * SDK calls, the captured log lines and the pictures that arrive. A test builds a scenario in
 * JSON, opens the camera through Rig or by hand, acts on it, and then reads the journal for
 * commands, order and field values. Frames reach the sink through a queued connection, so they
 * appear only while the event loop runs, whereas heartbeats and command waits run on a stepped
 * clock that the test moves. Expected pictures are rendered again from the scene by frame number,
 * which ties a received plane to the picture that belongs to it. The journal, the log capture and
 * a few settings are shared by the whole process, so tests clear or reset them before they count
 * anything.
 */
#include "DuoCameraTest.h"

#include "AppSettings.h"
#include "ColorizeTable.h"
#include "DuoTestHost.h"
#include "FrameContract.h"
#include "PublicDefsData.h"
#include "DuoSdk.h"
#include "QCameraVX320CDuo.h"
#include "SteppedClock.h"
#include "UvcPicture.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <SimRadiometry.h>
#include <SimScene.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

using namespace DuoTestHost;

namespace {

// Upper bound in real milliseconds for frames to arrive. The waits end as soon as their condition
// holds, so a passing test does not pay for it.
constexpr int kWaitMs = 15000;
// Taken from the camera class so that one Step of this length is one heartbeat tick, whatever the
// interval is.
constexpr int kHeartbeatMs = QCameraVX320CDuo::kHeartbeatMs;

// A camera on its own application directory, scenario and clock.
struct Rig {
    // The application directory is made from the options first, because app is the first member.
    // The scenario must be in place before the camera object exists, which is why the camera is
    // created in the body and not in the initializer list.
    explicit Rig(const QString& sExtraJson = QString(), const AppDirOptions& options = AppDirOptions())
        : app(options)
    {
        UseDuo(dir, sExtraJson);
        camera = std::make_unique<QCameraVX320CDuo>();
        // Queued, so a frame is handed to the sink from the event loop and not inside the emitting
        // call. A test that never lets the loop run sees no frames.
        QObject::connect(camera.get(), &QCameraVX320CDuo::signal_cameraFrameReceived, &sink,
                         &DuoFrameSink::slot_cameraFrameReceived, Qt::QueuedConnection);
    }
    // Closed as the live page closes a camera.
    ~Rig()
    {
        // A test may already have destroyed the camera, as deletedWhileStreaming does; then there
        // is nothing left to close.
        if (camera) {
            camera->CloseDevice();
            camera->UninitDevice();
        }
        camera.reset();
        // Frames still queued are the sink's to free.
        QCoreApplication::processEvents();
    }
    // The live page's open sequence before its settings.
    int Open()
    {
        // The result of InitDevice is dropped on purpose of the callers: they compare the code of
        // OpenDevice, which has to report a failed start by itself. Tests of the start call
        // InitDevice directly.
        camera->InitDevice();
        camera->SetDeviceName("video=VX320CDuo");
        return camera->OpenDevice();
    }
    // Counts what the sink holds now, not what arrives from here on. To wait for new frames, clear
    // sink.frames first.
    bool WaitForFrames(int nFrames) const
    {
        return QTest::qWaitFor([&] { return sink.frames.size() >= nFrames; }, kWaitMs);
    }

    // Members are destroyed in reverse order, so the sink, clock, scenario folder and application
    // directory outlive the camera that uses them. Keep the camera last.
    AppDir app;
    QTemporaryDir dir;
    SteppedClock clock;
    DuoFrameSink sink;
    std::unique_ptr<QCameraVX320CDuo> camera;
};

// The last configuration call of a command, its arguments (user, command, result, fields).
std::vector<long long> LastConfig(const char* pszCall, int nCommand)
{
    // A later match overwrites an earlier one. The result stays empty when the command was never
    // sent, so check its size before indexing it unless an earlier check proves the call. The size
    // test skips calls that carry no command.
    std::vector<long long> args;
    for (const sim::CallRecord& call : Calls(pszCall))
        if (call.args.size() > 1 && call.args[1] == nCommand)
            args = call.args;
    return args;
}

// Counts attempts, not successes: a command the camera refuses is in the journal as well.
int CountConfig(const char* pszCall, int nCommand)
{
    int nCount = 0;
    for (const sim::CallRecord& call : Calls(pszCall))
        if (call.args.size() > 1 && call.args[1] == nCommand)
            ++nCount;
    return nCount;
}

// Index in the journal of the last call of a name (and command), -1 when none.
int LastIndex(const char* pszCall, int nCommand = -1)
{
    // The index runs over the whole journal and not over calls of one name, so two results can be
    // compared to prove which call came first.
    const auto calls = sim::Hardware::Instance().Calls();
    for (int i = static_cast<int>(calls.size()) - 1; i >= 0; --i)
        if (calls[i].sCall == pszCall && (nCommand < 0 || (calls[i].args.size() > 1 && calls[i].args[1] == nCommand)))
            return i;
    return -1;
}

// Counting starts behind nIndex. With -1, the answer of LastIndex for no match, the whole journal
// is counted.
int CountAfter(int nIndex, const char* pszCall)
{
    const auto calls = sim::Hardware::Instance().Calls();
    int nCount = 0;
    for (size_t i = static_cast<size_t>(nIndex + 1); i < calls.size(); ++i)
        nCount += calls[i].sCall == pszCall ? 1 : 0;
    return nCount;
}

// The YUYV picture of produced frame nFrame as the simulated camera sends it with its factory parameters.
std::vector<uint8_t> ExpectedPicture(long long nFrame, int nColour)
{
    // Follows the camera's own steps: the scene of that frame in kelvin, the measuring parameters,
    // then the encoding at two bytes a pixel. The parameters equal the factory values that
    // measureSetters expects: emissivity 95 hundredths, distance 100 hundredths, ambient 25 °C. A
    // test that changes them cannot use this picture.
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::SceneState state;
    sim::RenderScene(nFrame, state, kelvin.data());
    sim::ThermalParams params;
    params.fEmissivity = 0.95f;
    params.fDistance = 1.0f;
    params.fAmbientCelsius = 25.0f;
    sim::ApplyThermalParams(kelvin.data(), params, sim::kRangeLow);
    std::vector<uint8_t> picture(2 * sim::kSensorPixels);
    sim::EncodeYuyv(kelvin.data(), nColour, picture.data());
    return picture;
}

// The picture pixel of sensor pixel (x, y) after the quarter turn.
QRgb TurnedPixel(const QImage& image, int x, int y)
{
    // With a sensor of 256 x 192, sensor pixel (0, 0) lands at picture (191, 0) and (255, 191) at
    // (0, 255): the sensor row becomes the column, counted from the right.
    return image.pixel(FrameContract::kSensorHeight - 1 - y, x);
}

// The pattern may match anywhere in a line, so callers write ^ and $ where the whole line counts.
bool HasLogMatching(const QString& sPattern)
{
    const QRegularExpression pattern(sPattern);
    for (const QString& sLine : LogTexts())
        if (pattern.match(sLine).hasMatch())
            return true;
    return false;
}

} // namespace

void DuoCameraTest::initTestCase()
{
    InstallCapture();
    // A queued signal copies its arguments through the meta-type system, which has to know
    // uint8_t* by name; unregistered, the frame signal could not be queued.
    qRegisterMetaType<uint8_t*>("uint8_t*");
}

// The captured lines, the palette and the SDK log switch are global, so each test starts from the
// same values whatever the one before it left.
void DuoCameraTest::init()
{
    ClearCapture();
    g_eColorizeType = PublicDefsData::WhiteHot;
    g_nSdkLog = 0;
}

// A failed check returns from the test at once, so a test that turned the SDK log on may never
// reach its own line that turns it off.
void DuoCameraTest::cleanup() { g_nSdkLog = 0; }

void DuoCameraTest::sdkUnavailable_data()
{
    QTest::addColumn<bool>("partial");
    QTest::newRow("no library") << false;
    QTest::newRow("a library without USB_Login") << true;
}

// Every call on a camera without a usable SDK has to come back without touching the library.
// Palette changes still succeed, commands that need the camera return false, and the setters
// without a result just return.
void DuoCameraTest::sdkUnavailable()
{
    QFETCH(bool, partial);
    AppDirOptions options;
    options.bDrivers = false;
    if (partial)
        options.sSdkLibrary = PARTIAL_USBSDK_PATH;
    Rig rig(QString(), options);
    QCameraVX320CDuo& camera = *rig.camera;

    QVERIFY(!camera.IsSdkAvailable());
    QCOMPARE(HasDebug("USB_Login not found!"), partial);
    QVERIFY(!HasDebug("USB_Logout not found!")); // resolving stopped at the first missing one
    QCOMPARE(camera.InitDevice(), -1);
    // A library that did not load is told apart from one that lacks a call.
    QCOMPARE(camera.OpenDevice(), partial ? -1 : DeviceBase::kDriverNotLoaded);
    QVERIFY(camera.SetColorizeType(3, false));
    QVERIFY(camera.SetColorizeType(0, false));
    QVERIFY(!camera.OpenShutter());
    QVERIFY(!camera.SwitchTempRange(0, false));
    camera.SetMeasureParams(0.3f, 0.95f, 25.0f);
    camera.SetDistance(1.0f);
    camera.SetEmissivity(0.9f);
    camera.SetAtmosphericTemp(20.0f);
    camera.CloseDevice();
    camera.UninitDevice();
    QVERIFY(!camera.IsHeartbeatActive());
    // Five ticks are one more than a stalled stream needs to ask for a reset, so a heartbeat left
    // running would have time to show itself in the log.
    rig.clock.Step(5 * kHeartbeatMs);
    // Nothing is logged but the one line that names a library that is missing.
    QCOMPARE(LogTexts(), partial ? QStringList() : QStringList{"driver library missing: " + DuoSdk::LibraryPath()});
    // The partial library aborts on any call; the real one keeps a journal.
    QVERIFY(sim::Hardware::Instance().Calls().empty());
}

void DuoCameraTest::initSetsUpTheSdk()
{
    Rig rig;
    QTemporaryDir logs;
    g_nSdkLog = 1;
    g_sSdkLogPath = logs.path();
    QCOMPARE(rig.camera->InitDevice(), 0);

    const auto cfg = Calls("USB_SetSDKLocalCfg");
    QCOMPARE(cfg.size(), size_t(2));
    QCOMPARE(cfg[0].args, (std::vector<long long>{0, 5}));
    QCOMPARE(QString::fromStdString(cfg[0].sText), rig.app.Path() + "/dll/dll_x320cduo/PlayCtrl/PlayCtrl.so");
    QCOMPARE(cfg[1].args, (std::vector<long long>{0, 4}));
    QCOMPARE(QString::fromStdString(cfg[1].sText), rig.app.Path() + "/dll/dll_x320cduo/libusb-1.0.so");
    // Both library paths have to be handed over before USB_Init, and the log file is set up only
    // after it. The whole list is compared, so an extra call fails here too.
    QCOMPARE(CallNames(), (QStringList{"USB_SetSDKLocalCfg", "USB_SetSDKLocalCfg", "USB_Init", "USB_SetLogToFile"}));

    const auto log = Calls("USB_SetLogToFile");
    QCOMPARE(log[0].args, (std::vector<long long>{3, 1, 1}));
    QCOMPARE(QString::fromStdString(log[0].sText), logs.path() + "/USBSDKLog/");
    QVERIFY(QFile::exists(logs.path() + "/USBSDKLog/USBSDK.log"));

    // Without the switch the SDK writes no log.
    rig.camera->UninitDevice();
    g_nSdkLog = 0;
    // Empties the journal, so the check below sees only the second start and not the log call of
    // the first.
    sim::Hardware::Instance().Reset();
    QCOMPARE(rig.camera->InitDevice(), 0);
    QVERIFY(Calls("USB_SetLogToFile").empty());
}

void DuoCameraTest::initRefusesAPathTooLongForTheSdk()
{
    AppDirOptions options;
    // Four folder names of 60 letters and three slashes make 243 characters, and the path of
    // PlayCtrl.so below the application folder adds 38. That is 281 before the temporary folder is
    // counted, while each single name stays short enough for the file system.
    options.sSubPath = QString(60, 'a') + "/" + QString(60, 'b') + "/" + QString(60, 'c') + "/" + QString(60, 'd');
    Rig rig(QString(), options);
    // The library itself loads from the deep folder. Only the path given to the SDK is too long,
    // so the refusal comes from InitDevice.
    QVERIFY(rig.camera->IsSdkAvailable());
    QCOMPARE(rig.camera->InitDevice(), -1);
    // Neither path is handed over, not even the shorter one of libusb, and the SDK is not started
    // half configured.
    QVERIFY(Calls("USB_SetSDKLocalCfg").empty());
    QVERIFY(Calls("USB_Init").empty());
    QVERIFY(HasLogMatching("^the path does not fit the SDK's local configuration: .*/PlayCtrl/PlayCtrl.so$"));
    // The open says why, and no camera is looked for without the SDK.
    QCOMPARE(rig.camera->OpenDevice(), QCameraVX320CDuo::kFolderPathTooLong);
    QVERIFY(Calls("USB_GetDeviceCount").empty());
}

void DuoCameraTest::folderPathLimit_data()
{
    QTest::addColumn<int>("nOver"); // bytes beyond the limit the camera names
    QTest::addColumn<bool>("bFits");
    QTest::newRow("at the limit") << 0 << true;
    QTest::newRow("one byte beyond it") << 1 << false;
    // Three bytes a letter: the limit counts bytes, not letters.
    QTest::newRow("letters of several bytes, beyond it") << 2 << false;
}

void DuoCameraTest::folderPathLimit()
{
    QFETCH(int, nOver);
    QFETCH(bool, bFits);
    const int nLimit = DuoSdk::LongestFolderPathBytes();
    // A plausible range only: the limit must leave room for the temporary folder in front of the
    // padding, and the exact edge is tested by the rows.
    QVERIFY(nLimit > 100 && nLimit < 256);
    // The application folder as deep as the limit allows, plus nOver bytes; the temporary folders the rig makes
    // have paths of one length.
    const int nBase = static_cast<int>(QTemporaryDir().path().toUtf8().size()) + 1;
    AppDirOptions options;
    const int nSubBytes = nLimit - nBase + nOver;
    // The two letters take six bytes, the place of six times 'a', so the byte length stays
    // nSubBytes. The path is then two bytes over the limit but two letters under it, since each of
    // them counts three bytes and one letter; a check by letters would let it pass.
    options.sSubPath = nOver == 2 ? QString(nSubBytes - 6, 'a') + QString::fromUtf8("\xE6\xB7\xB1\xE6\xB7\xB1")
                                  : QString(nSubBytes, 'a');
    Rig rig(QString(), options);
    QCOMPARE(static_cast<int>(rig.app.Path().toUtf8().size()), nLimit + nOver);
    QCOMPARE(rig.camera->InitDevice() == 0, bFits);
    // Only the code for a long path is compared. Where the path fits, the open may end with
    // another result and the row still holds.
    QCOMPARE(rig.camera->OpenDevice() == QCameraVX320CDuo::kFolderPathTooLong, !bFits);
}

void DuoCameraTest::initFailures_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("log");
    QTest::newRow("the SDK does not start") << R"("init_fails": 1)" << -3
                                           << "ErrorCode = [2], ErrorMsg = [The SDK could not start]";
}

void DuoCameraTest::initFailures()
{
    QFETCH(QString, extra);
    QFETCH(int, code);
    QFETCH(QString, log);
    Rig rig(extra);
    // The scenario fails one start only, so the same camera object has to be able to start again
    // after its failure.
    QCOMPARE(rig.camera->InitDevice(), code);
    QVERIFY2(LogTexts().contains(log), qPrintable(LogTexts().join('\n')));
    // The next try starts it.
    QCOMPARE(rig.camera->InitDevice(), 0);
}

void DuoCameraTest::openResultCodes_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("log"); // a pattern of a log record the open writes
    // Tells how far an open got: true once any USB_SetDeviceConfig is in the journal, even a
    // refused one. So a refusal of 3004 is true, while a failure in reading the stream type, which
    // comes earlier, is false.
    QTest::addColumn<bool>("configured"); // configuration commands were sent

    QTest::newRow("opened") << "" << 0 << R"(^设备登陆成功,UserID = \[\d+\]$)" << true;
    QTest::newRow("core module ready at once") << "" << 0 << R"(^机芯初始化成功，nInitCount = \[0\]$)" << true;
    // The wait for the core module gives up after 100 polls, writes the line and lets the open
    // continue, so the code is still 0.
    QTest::newRow("core module never ready: the open goes on")
        << R"("core_not_ready_polls": 100)" << 0 << R"(^机芯初始化为失败，nInitCount = \[100\]$)" << true;
    // An empty pattern means that the log is not checked in this row.
    QTest::newRow("-1 no camera counted") << R"("plugged": false)" << -1 << "" << false;
    QTest::newRow("-2 enumeration failed") << R"("enum_fails": 1)" << -2 << "" << false;
    QTest::newRow("-3 no camera 2BDF:0102") << R"("product_id": "0x0103")" << -3 << "^No Find Device$" << false;
    QTest::newRow("-4 not activated")
        << R"("activated": false)" << -4
        << R"(^登陆错误：请先激活设备,ErrorCode = \[70\], ErrorMsg = \[The device is not activated\]$)" << false;
    // One of the three attempts is used up by this login, which leaves the 2 in the line.
    QTest::newRow("-5 wrong password, 2 attempts left")
        << R"("password": "other", "login_attempts": 3)" << -5
        << R"(^用户名密码错误!还剩2次尝试机会,ErrorCode = \[266\], ErrorMsg = \[Wrong user name or password\]$)"
        << false;
    QTest::newRow("-6 user locked")
        << R"("locked_seconds": 30)" << -6
        << R"(^用户被锁定，剩余锁定时间30秒,ErrorCode = \[267\], ErrorMsg = \[The user is locked\]$)" << false;
    QTest::newRow("-7 stream type not readable")
        << R"("refused_commands": [2038])" << -7
        << R"(^获取码流类型失败，错误码：8，错误信息：The device refused the command$)" << false;
    QTest::newRow("-8 video parameters refused")
        << R"("refused_commands": [3004])" << -8
        << R"(^设置设备视频参数失败,ErrorCode = \[8\], ErrorMsg = \[The device refused the command\]$)" << true;
    QTest::newRow("-9 no command state after the video parameters")
        << R"("stuck_after": 3004)" << -9 << "^WaitForCommandState false$" << true;
    QTest::newRow("-10 stream callback refused")
        << R"("stream_start_fails": 1)" << -10
        << R"(^设置Dev1码流回调参数失败,ErrorCode = \[9\], ErrorMsg = \[The stream could not start\]$)" << true;
    QTest::newRow("-17 no command state after the login")
        << R"("stuck_after": "login")" << QCameraVX320CDuo::kLoginUnanswered << R"(^设备登陆失败,UserID = \[\d+\]$)"
        << false;
    QTest::newRow("-11 no command state after the stream callback")
        << R"("stuck_after": "stream")" << -11 << "^WaitForCommandState false$" << true;
    QTest::newRow("-12 no command state after reading the stream type")
        << R"("stuck_after": 2038)" << -12 << "^WaitForCommandState false$" << false;
    QTest::newRow("-13 login refused for another reason")
        << R"("login_error": 4)" << -13
        << R"(^设备登陆失败,ErrorCode = \[4\], ErrorMsg = \[The device is not connected\]$)" << false;
}

// Beyond the code, each row checks that the heartbeat runs only after a successful open, and an
// open that succeeded must also deliver pictures.
void DuoCameraTest::openResultCodes()
{
    QFETCH(QString, extra);
    QFETCH(int, code);
    QFETCH(QString, log);
    QFETCH(bool, configured);
    Rig rig(extra);
    QCOMPARE(rig.Open(), code);
    if (!log.isEmpty())
        QVERIFY2(HasLogMatching(log), qPrintable(LogTexts().join('\n')));
    QCOMPARE(rig.camera->IsHeartbeatActive(), code == 0);
    QCOMPARE(LastIndex("USB_SetDeviceConfig") >= 0, configured);
    if (code == 0) {
        QCOMPARE(rig.camera->GetStreamType(), 8);
        QVERIFY(rig.WaitForFrames(2));
    }
}

void DuoCameraTest::openTakesTheCameraOfTheProduct()
{
    AppDir app;
    QTemporaryDir dir;
    // Two cameras are plugged in and the one with the other product comes first, so taking the
    // first device found would log in to the wrong one. Rig is not used, as the scenario needs
    // both devices.
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(DuoDevice(R"("product_id": "0x0103")") + ", "
                                                               + DuoDevice()));
    SteppedClock clock;
    QCameraVX320CDuo camera;
    QCOMPARE(camera.InitDevice(), 0);
    QCOMPARE(camera.OpenDevice(), 0);
    const auto logins = Calls("USB_Login");
    QCOMPARE(logins.size(), size_t(1));
    QCOMPARE(logins[0].args[0], 0x0102LL);
    // Camera(1) is the second device of the scenario, the one with the matching product.
    QVERIFY(Camera(1)->Streaming());
    QVERIFY(!Camera(0)->Streaming());
    camera.CloseDevice();
    camera.UninitDevice();
}

void DuoCameraTest::passwordIsASettingAndNeverLogged()
{
    {
        // Each rig has its own block, so its camera is closed and the SDK released before the next
        // scenario is set up.
        Rig rig;
        QCOMPARE(rig.Open(), 0);
    }
    {
        Rig rig(R"("password": "Zz9Yq")");
        QCOMPARE(rig.Open(), -5);
    }
    {
        // Without the setting no login is tried, which would cost the camera one of its attempts: the open says
        // the login is not configured, in one log line.
        AppDirOptions options;
        options.sPassword = QString();
        Rig rig(QString(), options);
        QVERIFY(HasDebug("VX320CDuo: the login password setting is empty"));
        // Logins and log lines are compared with their number before the open, so those of the
        // blocks above do not count.
        const size_t nLogins = Calls("USB_Login").size();
        const int nLines = LogTexts().size();
        QCOMPARE(rig.Open(), QCameraVX320CDuo::kLoginNotConfigured);
        QCOMPARE(Calls("USB_Login").size(), nLogins);
        QCOMPARE(LogTexts().mid(nLines),
                 QStringList{"the camera's login is not configured (device/vx320cduopassword is empty): no login "
                             "tried"});
    }
    {
        // Without a camera it is still no camera.
        AppDirOptions options;
        options.sPassword = QString();
        Rig rig(R"("product_id": "0x0103")", options);
        // Looking for the camera comes before looking at the password, so the result is -3 and not
        // the code for a login that is not configured.
        QCOMPARE(rig.Open(), -3);
    }
    // The capture is cleared only before each test, so these lines cover all the blocks above.
    // Neither the configured password nor the one a camera expects may appear in them.
    const QStringList lines = LogTexts() + DebugLines();
    QVERIFY(!lines.filter(kPassword).size());
    QVERIFY(!lines.filter("Zz9Yq").size());
    for (const sim::CallRecord& call : sim::Hardware::Instance().Calls())
        QVERIFY(call.sText.find(kPassword.toStdString()) == std::string::npos);
}

void DuoCameraTest::commandStateWait_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("code");
    // The count includes the poll that finds the camera ready: 3 polls not ready and 1 ready make
    // 4. Zero means that the open failed before the video parameters, and the polls are not
    // counted.
    QTest::addColumn<int>("polls"); // command-state reads after the video parameters
    QTest::addColumn<QString>("text");
    QTest::newRow("not ready for 3 polls") << R"("not_ready_polls": 3)" << 0 << 4
                                          << "USB_GetCommandState:  Not Ready: Previous request has not completed";
    QTest::newRow("out of range for 2 polls")
        << R"("not_ready_polls": 2, "busy_state": 4)" << 0 << 3 << "USB_GetCommandState:  Out of Range: SET_CUR over limits";
    QTest::newRow("a state without a text keeps the previous one")
        << R"("not_ready_polls": 2, "busy_state": 77)" << 0 << 3 << "";
    QTest::newRow("never ready: 500 polls") << R"("stuck_after": 3004)" << -9 << 500
                                           << "USB_GetCommandState:  Not Ready: Previous request has not completed";
    QTest::newRow("the state cannot be read")
        << R"("command_state_fails": 1)" << QCameraVX320CDuo::kLoginUnanswered << 0
        << "ErrorCode = [7], ErrorMsg = [The command state could not be read]";
}

void DuoCameraTest::commandStateWait()
{
    QFETCH(QString, extra);
    QFETCH(int, code);
    QFETCH(int, polls);
    QFETCH(QString, text);
    Rig rig(extra);
    QCOMPARE(rig.Open(), code);
    const int nVideo = LastIndex("USB_SetDeviceConfig", 3004);
    if (polls > 0) {
        QVERIFY(nVideo >= 0);
        const auto calls = sim::Hardware::Instance().Calls();
        int nPolls = 0;
        // Counts the unbroken run of polls right behind the video parameters. The first other call
        // ends it, so waits of later commands are not added.
        for (size_t i = static_cast<size_t>(nVideo + 1); i < calls.size() && calls[i].sCall == "USB_GetCommandState"; ++i)
            ++nPolls;
        QCOMPARE(nPolls, polls);
        QVERIFY(HasDebug(QString("USB_GetCommandState:  nCount = %1").arg(polls)));
        // 20 ms after every poll, on the stepped clock.
        QVERIFY(rig.clock.WaitedMs() >= 20LL * polls);
    }
    if (!text.isEmpty())
        QVERIFY2(LogTexts().contains(text), qPrintable(LogTexts().join('\n')));
    // In the row without a text no state was ever Not Ready, so its line must not turn up for the
    // unknown state.
    if (text.isEmpty())
        QVERIFY(!HasDebug("USB_GetCommandState:  Not Ready: Previous request has not completed"));
    if (code == 0)
        QVERIFY(HasDebug("USB_GetCommandState:  No error: The request succeeded"));
}

void DuoCameraTest::measureParams()
{
    Rig rig;
    QCOMPARE(rig.Open(), 0);
    rig.camera->SetMeasureParams(0.3f, 0.95f, 25.0f);
    // user, command, result, range, distance mode, distance, emissivity, ambient mode, ambient.
    const std::vector<long long> args = LastConfig("USB_SetDeviceConfig", 2031);
    QCOMPARE(args.size(), size_t(9));
    // Distance and emissivity are written in hundredths, 0.3 as 30 and 0.95 as 95. The ambient is
    // (°C + 100) x 100, so 25 °C gives 12500. Range and both modes come back as the camera had
    // them.
    QCOMPARE(std::vector<long long>(args.begin() + 2, args.end()), (std::vector<long long>{1, 2, 2, 30, 95, 2, 12500}));
    QVERIFY(CountAfter(LastIndex("USB_SetDeviceConfig", 2031), "USB_GetCommandState") >= 1);
    // One read goes before the write, since the command carries all fields together and those not
    // set here must be kept.
    QCOMPARE(CountConfig("USB_GetDeviceConfig", 2030), 1);

    rig.camera->SetAtmosphericTemp(-20.0f);
    // The offset of 100 degrees keeps values below zero positive: (-20 + 100) x 100 = 8000.
    QCOMPARE(LastConfig("USB_SetDeviceConfig", 2031)[8], 8000LL);
}

void DuoCameraTest::measureSetters_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("field"); // index in the journal's arguments
    QTest::addColumn<int>("written");
    QTest::newRow("distance") << "distance" << 1.5f << 5 << 150;
    QTest::newRow("emissivity") << "emissivity" << 0.9f << 6 << 90;
    // (31 + 100) x 100 = 13100.
    QTest::newRow("ambient") << "ambient" << 31.0f << 8 << 13100;
}

void DuoCameraTest::measureSetters()
{
    QFETCH(QString, setter);
    QFETCH(float, value);
    QFETCH(int, field);
    QFETCH(int, written);
    Rig rig;
    QCOMPARE(rig.Open(), 0);
    // The fields as the camera has them from the factory, in the order of the journal. The -1 only
    // fills the place of the user, which is not compared: the loop below starts at the third
    // entry.
    const std::vector<long long> factory{-1, 2031, 1, 2, 2, 100, 95, 2, 12500};
    if (setter == "distance")
        rig.camera->SetDistance(value);
    else if (setter == "emissivity")
        rig.camera->SetEmissivity(value);
    else
        rig.camera->SetAtmosphericTemp(value);
    std::vector<long long> args = LastConfig("USB_SetDeviceConfig", 2031);
    QCOMPARE(args.size(), factory.size());
    QCOMPARE(args[static_cast<size_t>(field)], static_cast<long long>(written));
    // The other fields stay as the camera had them.
    for (size_t i = 2; i < args.size(); ++i)
        if (static_cast<int>(i) != field)
            QCOMPARE(args[i], factory[i]);
    // Every setter waits for the camera after its write, the ambient temperature too.
    QVERIFY(CountAfter(LastIndex("USB_SetDeviceConfig", 2031), "USB_GetCommandState") >= 1);
}

// Two kinds of failure are kept apart: a value that is not finite stops before any command is
// sent, while a finite one is sent and refused by the camera.
void DuoCameraTest::measureValuesThatCannotBeWritten()
{
    Rig rig(R"("refused_commands": [2031])");
    QCOMPARE(rig.Open(), 0);
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    rig.camera->SetDistance(fNaN);
    QVERIFY(HasDebug("SetDistance:  Set distance failed"));
    rig.camera->SetEmissivity(std::numeric_limits<float>::infinity());
    QVERIFY(HasDebug("SetEmissivity:  Set emissivity failed"));
    rig.camera->SetMeasureParams(0.3f, fNaN, 25.0f);
    QVERIFY(HasDebug("SetMeasureParams:  Set measure params failed"));
    QCOMPARE(CountConfig("USB_SetDeviceConfig", 2031), 0); // nothing written for a value that cannot be
    // A write the camera refuses writes the error line.
    ClearCapture();
    rig.camera->SetAtmosphericTemp(20.0f);
    QCOMPARE(CountConfig("USB_SetDeviceConfig", 2031), 1);
    QVERIFY(HasDebug("ErrorCode = [8], ErrorMsg = [The device refused the command]"));
    QVERIFY(HasDebug("SetAtmosphericTemp:  Set atmospheric temperature failed"));
}

void DuoCameraTest::switchTempRange()
{
    {
        Rig rig;
        QCOMPARE(rig.Open(), 0);
        QVERIFY(rig.camera->SwitchTempRange(0, true)); // at once, deferred or not
        // Index 0 selects the high range, written as 3, and index 1 the low one, written as 2. The
        // camera's own state is compared too, so a write that had no effect would fail.
        QCOMPARE(LastConfig("USB_SetDeviceConfig", 2031)[3], 3LL);
        QCOMPARE(Camera()->Range(), int(sim::kRangeHigh));
        QVERIFY(rig.camera->SwitchTempRange(1, false));
        QCOMPARE(LastConfig("USB_SetDeviceConfig", 2031)[3], 2LL);
        QCOMPARE(Camera()->Range(), int(sim::kRangeLow));
    }
    Rig rig(R"("refused_commands": [2030])");
    QCOMPARE(rig.Open(), 0);
    ClearCapture();
    QVERIFY(!rig.camera->SwitchTempRange(0, false));
    QVERIFY(HasDebug("ErrorCode = [8], ErrorMsg = [The device refused the command]"));
    // The range is one field of the whole set, so when the set cannot be read nothing may be
    // written: the other fields would be unknown.
    QCOMPARE(CountConfig("USB_SetDeviceConfig", 2031), 0);
}

void DuoCameraTest::shutter()
{
    {
        Rig rig;
        QCOMPARE(rig.Open(), 0);
        QVERIFY(rig.camera->OpenShutter());
        QCOMPARE(Calls("USB_Control").back().args[1], 2025LL);
    }
    Rig rig(R"("refused_commands": [2025])");
    QCOMPARE(rig.Open(), 0);
    QVERIFY(!rig.camera->OpenShutter());
    QVERIFY(HasDebug("ErrorCode = [8], ErrorMsg = [The device refused the command]"));
}

void DuoCameraTest::palette()
{
    Rig rig;
    QCOMPARE(rig.Open(), 0);
    // Palettes 1 to 9 colour the camera's picture with the tables; the camera is not asked.
    QVERIFY(rig.camera->SetColorizeType(5, true));
    QCOMPARE(CountConfig("USB_GetDeviceConfig", 2026), 0);
    QCOMPARE(CountConfig("USB_SetDeviceConfig", 2027), 0);
    // Frames coloured before the change may still wait in the queue and arrive after the clearing.
    // Hence three frames are awaited and only the last is compared.
    rig.sink.frames.clear();
    QVERIFY(rig.WaitForFrames(3));
    const ReceivedFrame& coloured = rig.sink.frames.last();
    // The plane does not depend on the palette, so it tells which produced frame this is, and the
    // expected picture is rendered from that number. A negative number means that no frame
    // matched.
    const long long nFrame = ProducedIndex(coloured.plane);
    QVERIFY(nFrame >= 0);
    const std::vector<uint8_t> picture = ExpectedPicture(nFrame, sim::SimCamera::kInitialColour);
    const QImage expected = FrameContract::TurnPicture(
        UvcPicture::CreateImageFromYuyv(picture.data(), 256, 192, &ColorizeTable::Shared()[5]), 90);
    QCOMPARE(coloured.imageSrc, expected);
    QCOMPARE(coloured.imageDest, expected);

    // Palette 0: the camera's own picture turns to its first colour, drawn by the formula.
    QVERIFY(rig.camera->SetColorizeType(0, false));
    const int nGet = LastIndex("USB_GetDeviceConfig", 2026);
    const int nSet = LastIndex("USB_SetDeviceConfig", 2027);
    QVERIFY(nGet >= 0 && nSet > nGet);
    // The first argument is the user the login returned, taken from the login's own journal entry.
    QCOMPARE(LastConfig("USB_SetDeviceConfig", 2027), (std::vector<long long>{Calls("USB_Login")[0].args[1], 2027, 1, 1}));
    QCOMPARE(Camera()->Colour(), 1);
    const long long nChanged = Camera()->FramesProduced();
    rig.sink.frames.clear();
    // Only a frame numbered above the count at the change is sure to have been produced in the new
    // colour; earlier ones may still be on their way.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sink.frames.isEmpty() && ProducedIndex(rig.sink.frames.last().plane) > nChanged,
                             kWaitMs);
    const ReceivedFrame& grey = rig.sink.frames.last();
    const std::vector<uint8_t> greyPicture = ExpectedPicture(ProducedIndex(grey.plane), 1);
    QCOMPARE(grey.imageSrc,
             FrameContract::TurnPicture(UvcPicture::CreateImageFromYuyv(greyPicture.data(), 256, 192, nullptr), 90));
}

void DuoCameraTest::isotherm()
{
    Rig rig;
    QCOMPARE(rig.Open(), 0);
    rig.camera->SetColorizeType(7, false);
    // 86 °F is 30 °C and 71.6 °F is 22 °C. In the plane's unit, (°C + 50) x 64, they become 5120
    // and 4608, the two numbers in the log line.
    rig.camera->SetTempValueFromRuler(86.0f, 71.6f, 2); // 30 °C to 22 °C
    QVERIFY2(LogTexts().contains("VX320CDuo SetTempValueFromRuler minTemp = [4608], maxTemp = [5120]"),
             qPrintable(LogTexts().join('\n')));
    const long long nSet = Camera()->FramesProduced();
    rig.sink.frames.clear();
    // One frame more than the count is skipped, as a frame in work while the band was set may have
    // been drawn without it.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sink.frames.isEmpty() && ProducedIndex(rig.sink.frames.last().plane) > nSet + 1,
                             kWaitMs);
    const ReceivedFrame frame = rig.sink.frames.last();
    QCOMPARE(frame.imageSrc.size(), QSize(192, 256));
    QCOMPARE(frame.imageDest.size(), QSize(192, 256));
    int nGrey = 0, nColour = 0;
    const auto* pPlane = reinterpret_cast<const uint8_t*>(frame.plane.constData());
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float fRaw = FrameContract::RawAt(pPlane, y * 256 + x);
            const QRgb src = TurnedPixel(frame.imageSrc, x, y);
            const QRgb dest = TurnedPixel(frame.imageDest, x, y);
            // Both ends belong to the band: 4608 and 5120 keep their colour, 4607 turns grey.
            if (fRaw >= 4608.0f && fRaw <= 5120.0f) {
                QCOMPARE(dest, src);
                ++nColour;
            } else {
                QCOMPARE(dest, FrameContract::IsothermGrey(qRed(src), qGreen(src), qBlue(src)));
                ++nGrey;
            }
        }
    }
    // Without this the loop could pass on a scene that lies wholly inside or wholly outside the
    // band, and one of the two rules would go untested.
    QVERIFY(nGrey > 0 && nColour > 0);

    rig.camera->ClearTempValueFromRuler();
    const long long nCleared = Camera()->FramesProduced();
    rig.sink.frames.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sink.frames.isEmpty()
                                 && ProducedIndex(rig.sink.frames.last().plane) > nCleared + 1,
                             kWaitMs);
    QCOMPARE(rig.sink.frames.last().imageDest, rig.sink.frames.last().imageSrc);
}

void DuoCameraTest::framesPictureAndPlane()
{
    Rig rig;
    QCOMPARE(rig.Open(), 0);
    QVERIFY(rig.WaitForFrames(5));
    long long nPrevious = -1;
    for (const ReceivedFrame& frame : qAsConst(rig.sink.frames)) {
        // The plane is the camera's (°C + 50) x 64 plane, unturned; every frame is a produced one, in order.
        QCOMPARE(frame.plane.size(), FrameContract::kTempDataBytes);
        const long long nFrame = ProducedIndex(frame.plane, nPrevious + 1);
        // The numbers have to rise strictly, so a frame delivered twice or out of order fails,
        // while a gap is allowed.
        QVERIFY(nFrame > nPrevious);
        nPrevious = nFrame;
        // Turned a quarter clockwise: the sensor's top-left pixel is the picture's top-right one.
        QCOMPARE(frame.imageSrc.size(), QSize(192, 256));
        QCOMPARE(frame.imageSrc.format(), QImage::Format_ARGB32);
        const std::vector<uint8_t> picture = ExpectedPicture(nFrame, sim::SimCamera::kInitialColour);
        // In YUYV the first pixel has its brightness in byte 0 and shares the colour bytes 1 and 3
        // with its neighbour; byte 2 is the neighbour's brightness.
        const QRgb topLeft = UvcPicture::FormulaColour(picture[0], picture[1], picture[3]);
        QCOMPARE(frame.imageSrc.pixel(191, 0), topLeft);
    }
    // The ambient reads as ambient: around 20 to 26 °C at the top left.
    const float fCelsius = FrameContract::RawAt(reinterpret_cast<const uint8_t*>(rig.sink.frames[0].plane.constData()), 0)
                               / 64.0f
                           - 50.0f;
    // Checks the scale independently of the rendered scene: a raw value of 4608 reads 4608 / 64 -
    // 50 = 22 °C, and the bounds stand for 4160 and 5120.
    QVERIFY2(fCelsius > 15.0f && fCelsius < 30.0f, qPrintable(QString::number(fCelsius)));
}

void DuoCameraTest::shortAndMissingFramesDropped()
{
    Rig rig(R"("null_frames": 1, "short_frames": 2)");
    QCOMPARE(rig.Open(), 0);
    QVERIFY(rig.WaitForFrames(2));
    // Frame 0 came without data, frames 0 and 1 cut short: the first frame handed on is frame 2.
    QCOMPARE(ProducedIndex(rig.sink.frames[0].plane), 2LL);
    QVERIFY(HasDebug("VX320CDuo: frame dropped, 0 bytes"));
    QVERIFY(HasDebug("VX320CDuo: frame dropped, 102944 bytes"));
}

void DuoCameraTest::heartbeatAsksForOneReset()
{
    Rig rig(R"("stall_after_frames": 6, "stall_ms": 50)");
    QSignalSpy resets(rig.camera.get(), &QCameraVX320CDuo::signal_resetCamera);
    QCOMPARE(rig.Open(), 0);
    // All six frames have to arrive before the clock moves. From then on the frame count stands
    // still, and each tick has one possible outcome.
    QVERIFY(rig.WaitForFrames(6));
    ClearCapture();

    // The last progress is at tick 1; ticks 2 and 3 log the stall, tick 4 also asks for the reset, once.
    QStringList ticks;
    for (int nTick = 1; nTick <= 6; ++nTick) {
        rig.clock.Step(kHeartbeatMs);
        ticks << QString("%1:%2").arg(nTick).arg(resets.count());
    }
    QCOMPARE(ticks, (QStringList{"1:0", "2:0", "3:0", "4:1", "5:1", "6:1"}));
    // The error count is logged as it stood before the tick raised it: 0, 1 and 2 at ticks 2, 3
    // and 4. The reset line follows at tick 4, and ticks 5 and 6 write nothing because the
    // heartbeat has stopped.
    QCOMPARE(LogTexts(), (QStringList{"心跳，m_nFrameCount = [1]， m_nFrameErrorCount = [0]",
                                      "出现卡死，m_nFrameCount = [6]， m_nFrameErrorCount = [0]",
                                      "出现卡死，m_nFrameCount = [6]， m_nFrameErrorCount = [1]",
                                      "出现卡死，m_nFrameCount = [6]， m_nFrameErrorCount = [2]",
                                      "卡死，m_nFrameCount = [6]， m_nFrameErrorCount = [2]，重置相机"}));
    QVERIFY(!rig.camera->IsHeartbeatActive());
}

void DuoCameraTest::heartbeatLines()
{
    Rig rig;
    QCOMPARE(rig.Open(), 0);
    QVERIFY(rig.WaitForFrames(1));
    ClearCapture();
    // Frames keep coming: a heartbeat line at the first progressing tick and then at every third.
    for (int nTick = 0; nTick < 4; ++nTick) {
        // A frame produced after the last tick has been handed on once the next one is produced.
        const long long nProduced = Camera()->FramesProduced();
        QTRY_VERIFY_WITH_TIMEOUT(Camera()->FramesProduced() >= nProduced + 2, kWaitMs);
        rig.clock.Step(kHeartbeatMs);
    }
    // Of the four ticks the first and the fourth write a line, which makes two.
    QVERIFY2(LogTexts().filter("心跳").size() == 2, qPrintable(LogTexts().join('\n')));
    QVERIFY(LogTexts().filter("卡死").isEmpty());
}

void DuoCameraTest::heartbeatRunsOnlyWhileOpen()
{
    Rig rig(R"("enum_fails": 1)");
    QSignalSpy resets(rig.camera.get(), &QCameraVX320CDuo::signal_resetCamera);
    QVERIFY(!rig.camera->IsHeartbeatActive());
    QCOMPARE(rig.Open(), -2);
    QVERIFY(!rig.camera->IsHeartbeatActive());
    // Long enough for a stall to be reported, four ticks, if the failed open had left the
    // heartbeat running.
    rig.clock.Step(5 * kHeartbeatMs);
    QCOMPARE(resets.count(), 0);

    // The scenario fails one enumeration only. The SDK is still started, so the second open needs
    // no new InitDevice.
    QCOMPARE(rig.camera->OpenDevice(), 0);
    QVERIFY(rig.camera->IsHeartbeatActive());
    rig.camera->CloseDevice();
    QVERIFY(!rig.camera->IsHeartbeatActive());
    rig.clock.Step(5 * kHeartbeatMs);
    QCOMPARE(resets.count(), 0);
    rig.camera->UninitDevice();
}

void DuoCameraTest::closeStopsTheStreamFirst()
{
    Rig rig;
    std::atomic<int> nEmitted{0};
    // A direct connection counts at the moment of emission, on the thread that emits, hence the
    // atomic counter. Through the queued sink a frame emitted before the close could not be told
    // from one emitted after it.
    QObject::connect(
        rig.camera.get(), &QCameraVX320CDuo::signal_cameraFrameReceived, rig.camera.get(),
        [&nEmitted](QImage, QImage, uint8_t*) { ++nEmitted; }, Qt::DirectConnection);
    QCOMPARE(rig.Open(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(nEmitted >= 3, kWaitMs);
    sim::Hardware::Instance().Reset(); // a fresh journal; the camera streams on
    ClearCapture();
    rig.camera->CloseDevice();
    const int nAtClose = nEmitted;
    // The stream has to stop before the logout, and both are done when CloseDevice returns.
    QCOMPARE(CallNames(), (QStringList{"USB_StopChannel", "USB_Logout"}));
    QCOMPARE(LogTexts(), (QStringList{"VX320CDuo CloseCamera in", "VX320CDuo CloseCamera out"}));
    // Real time, not the stepped clock: several more frames would be emitted here if the stream
    // were still running.
    QTest::qWait(100);
    QCOMPARE(nEmitted.load(), nAtClose);
    rig.camera->UninitDevice();
    QCOMPARE(CallNames().last(), QString("USB_Cleanup"));
    // Frames still queued are the receiver's to free.
    QCoreApplication::processEvents();
}

void DuoCameraTest::deletedWhileStreaming()
{
    Rig rig;
    QCOMPARE(rig.Open(), 0);
    QVERIFY(rig.WaitForFrames(2));
    // Destroyed without CloseDevice, so the destructor itself has to stop the stream. The rig then
    // finds no camera to close.
    rig.camera.reset();
    QVERIFY(!Camera()->Streaming());
    // Frames emitted before the deletion are still queued for the sink, which outlives the camera
    // and takes them here.
    QCoreApplication::processEvents();
}

void DuoCameraTest::callsDuringAWait()
{
    Rig rig;
    QCOMPARE(rig.camera->InitDevice(), 0);
    // Both variables start with the value of a success, so the checks pass only if the nested
    // calls really returned a refusal.
    bool bRangeSwitched = true;
    int nNestedOpen = 0;
    // Runs inside the first wait of the open, where a click in the window could reach the camera
    // again. Calls that can be done later are kept and run after the open; those whose result is
    // needed at once, the range switch and a second open, are refused.
    rig.clock.DuringNextWait([&] {
        QVERIFY(rig.camera->IsBusy());
        rig.camera->SetDistance(2.0f);
        bRangeSwitched = rig.camera->SwitchTempRange(0, false);
        nNestedOpen = rig.camera->OpenDevice();
        QVERIFY(rig.camera->SetColorizeType(0, false));
    });
    QCOMPARE(rig.camera->OpenDevice(), 0);
    QVERIFY(!rig.camera->IsBusy());
    QVERIFY(!bRangeSwitched);
    QCOMPARE(nNestedOpen, int(QCameraVX320CDuo::kBusy));
    QVERIFY(HasDebug("VX320CDuo SetDistance: deferred until the waiting call returns"));
    QVERIFY(HasDebug("VX320CDuo SwitchTempRange: refused, another call is waiting for the camera"));
    // The deferred commands ran once the open had returned: after the stream started, in order.
    const int nStream = LastIndex("USB_StartStreamCallback");
    const int nDistance = LastIndex("USB_SetDeviceConfig", 2031);
    const int nPalette = LastIndex("USB_SetDeviceConfig", 2027);
    // The journal has to show the stream start, then the distance, then the palette: the order in
    // which the calls were made.
    QVERIFY(nStream >= 0 && nDistance > nStream && nPalette > nDistance);
    QCOMPARE(LastConfig("USB_SetDeviceConfig", 2031)[5], 200LL);
    // A single login shows that the refused open stopped before it reached the camera.
    QCOMPARE(Calls("USB_Login").size(), size_t(1));
}
