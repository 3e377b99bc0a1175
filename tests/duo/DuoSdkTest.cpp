/*
 * Drives the simulated SDK library through its table of calls, against cameras described by a JSON
 * scenario. A test sets the scenario, builds an Sdk that loads and initialises the library, logs
 * in for a user id and sends commands with it; a stream also needs the video parameters set first.
 * Frames arrive on the SDK's thread and are copied into a FrameLog, which the test thread polls.
 * What the library was asked is read back from a journal of calls, and what it changed from the
 * simulated camera.
 */
#include "DuoSdkTest.h"

#include "DuoRecords.h"
#include "DuoSdk.h"
#include "DuoTestHost.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMutex>
#include <QtTest>

#include <SimRadiometry.h>
#include <SimScene.h>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

using namespace DuoRecords;
using namespace DuoTestHost;

namespace {

// Upper limit for a wait on frames. The QTRY macro returns as soon as its condition holds, so a
// generous limit costs time only on failure.
constexpr int kWaitMs = 15000;

// The frames a stream delivered, copied on the SDK's thread.
struct FrameLog {
    // Guards both vectors, which the SDK's thread fills while the test thread counts them.
    QMutex mutex;
    std::vector<QByteArray> frames; // the frame data, empty for a frame without data
    // Kept beside the data because a frame without data still reports a length. The same index in
    // both vectors belongs to the same call.
    std::vector<uint32_t> lengths;
    // Atomic so that a test can read it without taking the lock.
    std::atomic<int> nCalls{0};

    int Count()
    {
        QMutexLocker lock(&mutex);
        return static_cast<int>(frames.size());
    }
    // pUser is the log given to StartStream. The pointer and the length are read at byte offsets
    // with memcpy, which needs neither alignment nor a matching struct. The QByteArray constructor
    // copies the bytes, so the log does not depend on the library's buffer once this returns.
    static void Callback(int, void* pRecord, void* pUser)
    {
        auto* pLog = static_cast<FrameLog*>(pUser);
        const uint8_t* pData = nullptr;
        uint32_t nLength = 0;
        std::memcpy(&pData, static_cast<const uint8_t*>(pRecord) + DuoSdk::kFrameRecordDataOffset, sizeof(pData));
        std::memcpy(&nLength, static_cast<const uint8_t*>(pRecord) + DuoSdk::kFrameRecordLengthOffset,
                    sizeof(nLength));
        QMutexLocker lock(&pLog->mutex);
        pLog->frames.push_back(pData ? QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(nLength))
                                     : QByteArray());
        pLog->lengths.push_back(nLength);
        ++pLog->nCalls;
    }
};

// The stand-in as the program binds it, set up and, when asked, logged in.
class Sdk
{
public:
    // Loading, resolving and initialising depend on each other in this order. A failed QVERIFY
    // only returns from the constructor, so the object still exists and its destructor runs.
    Sdk() : m_library(DuoSdk::LibraryPath())
    {
        QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
        QVERIFY(DuoSdk::Resolve(m_library, calls));
        QVERIFY(calls.USB_Init());
    }
    ~Sdk()
    {
        // The constructor may have returned before Resolve filled the table.
        if (calls.USB_Cleanup)
            calls.USB_Cleanup();
    }

    // The device records of the plugged cameras.
    std::vector<DeviceRecord> Devices()
    {
        // The buffer has room for kMaxDevices records and is cut to the reported count after a
        // successful listing. No camera and a failed listing both give an empty vector.
        std::vector<DeviceRecord> devices(DuoSdk::kMaxDevices);
        const int nCount = calls.USB_GetDeviceCount();
        if (nCount < 1 || !calls.USB_EnumDevices(static_cast<uint32_t>(nCount), devices.data()))
            return {};
        devices.resize(static_cast<size_t>(nCount));
        return devices;
    }
    // Logs in to the first camera; the user id, -1 when refused.
    int Login(const QString& sPassword, LoginResult* pResult = nullptr, const QString& sUser = "admin")
    {
        const std::vector<DeviceRecord> devices = Devices();
        // -2 keeps an empty or failed listing apart from the library's own -1, so a test that
        // expects a refusal cannot pass without a camera.
        if (devices.empty())
            return -2;
        LoginRecord login = MakeLoginRecord(devices[0], sUser, sPassword);
        LoginResult result = MakeLoginResult();
        const int nUserId = calls.USB_Login(login.Data(), result.Data());
        // Handed out after a refusal too, because the attempts left and the lock time are read
        // from it.
        if (pResult)
            *pResult = result;
        return nUserId;
    }
    // -1 means that the read itself failed; it is not a state of the camera.
    int ReadState(int nUserId)
    {
        DuoRecords::CommandState record = MakeCommandState();
        return calls.USB_GetCommandState(nUserId, record.Data()) ? State(record) : -1;
    }
    // Reads and writes share this path, and a write passes the same buffer as input and output.
    // Size and channel are left to the caller because the hardware info is read without a channel,
    // and because a test also sends a wrong size and a missing channel to see them refused.
    bool Config(bool bSet, int nUserId, uint32_t nCommand, bool bChannel, void* pRecord, uint32_t nBytes)
    {
        ChannelCondition condition = MakeChannelCondition();
        DuoSdk::InputInfo input;
        DuoSdk::OutputInfo output;
        if (bChannel) {
            input.pCondition = condition.Data();
            input.nConditionSize = ChannelCondition::kSize;
        }
        if (bSet) {
            input.pInput = pRecord;
            input.nInputSize = nBytes;
        }
        output.pOutput = pRecord;
        output.nOutputSize = nBytes;
        return (bSet ? calls.USB_SetDeviceConfig : calls.USB_GetDeviceConfig)(nUserId, nCommand, &input, &output)
               != 0;
    }
    // Unlike Config, this sends neither a channel condition nor an output buffer. It has to
    // succeed before StartStream can.
    bool SetVideoParams(int nUserId)
    {
        VideoParams params = MakeVideoParams();
        DuoSdk::InputInfo input;
        input.pInput = params.Data();
        input.nInputSize = VideoParams::kSize;
        DuoSdk::OutputInfo output;
        return calls.USB_SetDeviceConfig(nUserId, DuoSdk::kCmdVideoParams, &input, &output) != 0;
    }
    // The library receives a pointer to the log, so the log must stay alive until the channel is
    // stopped. The return value is the handle for USB_StopChannel, or -1 when the stream is
    // refused.
    int StartStream(int nUserId, FrameLog& log)
    {
        DuoSdk::StreamCallbackRecord record;
        record.pCallback = &FrameLog::Callback;
        record.pUser = &log;
        return calls.USB_StartStreamCallback(nUserId, &record);
    }
    QString LastErrorText() { return QString::fromLatin1(calls.USB_GetErrorMsg(calls.USB_GetLastError())); }

    DuoSdk::Calls calls;

private:
    QLibrary m_library;
};

// The stand-in set up on one simulated VX320CDuo, and logged in to it.
struct LoggedIn {
    // A refused login is not reported here. It leaves nUserId negative, so a test whose scenario
    // may refuse it has to check.
    explicit LoggedIn(const QString& sExtraJson = QString())
    {
        UseDuo(dir, sExtraJson);
        pSdk = std::make_unique<Sdk>();
        nUserId = pSdk->Login(kPassword);
    }

    // Members are destroyed in reverse order, so the Sdk cleans up while the scenario's directory
    // and the AppDir still exist.
    AppDir app;
    QTemporaryDir dir;
    std::unique_ptr<Sdk> pSdk;
    int nUserId = -1;
};

// The plane produced frame nFrame carries, with the camera's thermal parameters and range.
QByteArray ExpectedPlane(long long nFrame, const sim::ThermalParams& params, int nRange)
{
    // The scene is rendered again from the frame number, so the expected plane needs no stored
    // picture. The thermal parameters work on kelvin values and must be applied before the
    // encoding to two bytes per pixel.
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::SceneState state;
    state.nRange = nRange;
    sim::RenderScene(nFrame, state, kelvin.data());
    sim::ApplyThermalParams(kelvin.data(), params, nRange);
    QByteArray plane(2 * sim::kSensorPixels, '\0');
    sim::EncodeCelsius50x64(kelvin.data(), reinterpret_cast<uint8_t*>(plane.data()));
    return plane;
}

// The frame number the stand-in writes at the start of the header.
long long FrameNumber(const QByteArray& frame)
{
    long long nFrame = 0;
    std::memcpy(&nFrame, frame.constData(), sizeof(nFrame));
    return nFrame;
}

QByteArray PlaneOf(const QByteArray& frame)
{
    // mid returns fewer bytes when the frame ends early, so a short frame fails a comparison and
    // is not read beyond its end.
    return frame.mid(static_cast<int>(DuoSdk::kFrameTempOffset), 2 * sim::kSensorPixels);
}

float CelsiusAt(const QByteArray& plane, int x, int y)
{
    const auto* p = reinterpret_cast<const uint8_t*>(plane.constData()) + 2 * (y * sim::kSensorWidth + x);
    // Low byte first, 64 steps per degree, starting at -50 °C. The bytes 0x00 0x14 make 5120, 5120
    // / 64 = 80, and 80 - 50 = 30 °C.
    return (p[0] | (p[1] << 8)) / 64.0f - 50.0f;
}

} // namespace

void DuoSdkTest::initTestCase() { InstallCapture(); }

// Qt Test calls this before each test function and each data row. The exact call counts checked
// below rely on a journal that starts empty.
void DuoSdkTest::init() { ClearCapture(); }

void DuoSdkTest::listsOnlyPluggedCameras()
{
    AppDir app;
    QTemporaryDir dir;
    // Four entries: another model, a VX320CDuo with its own product id, a plain one and an
    // unplugged one. Only the middle two may be listed, in the order of the scenario.
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(
                                      R"({"model": "VX310"}, )" + DuoDevice(R"("product_id": "0x0103")") + ", "
                                      + DuoDevice() + ", " + DuoDevice(R"("plugged": false)")));
    Sdk sdk;
    const std::vector<DeviceRecord> devices = sdk.Devices();
    QCOMPARE(devices.size(), size_t(2));
    QCOMPARE(VendorId(devices[0]), 0x2BDFu);
    QCOMPARE(ProductId(devices[0]), 0x0103u);
    QCOMPARE(ProductId(devices[1]), 0x0102u);
    QCOMPARE(devices[1].U32(12), 2u); // its address on the bus
}

void DuoSdkTest::passwordCheckedAgainstTheScenario()
{
    AppDir app;
    QTemporaryDir dir;
    UseDuo(dir, R"("login_attempts": 3, "lock_seconds": 40)");
    Sdk sdk;

    LoginResult result;
    QCOMPARE(sdk.Login("wrong", &result), -1);
    QCOMPARE(sdk.calls.USB_GetLastError(), DuoSdk::kErrorPassword);
    QCOMPARE(AttemptsLeft(result), 2);
    // The password is right here, yet the wrong user name costs an attempt as well: 3 allowed, 2
    // left after the first refusal, 1 after this one.
    QCOMPARE(sdk.Login(kPassword, &result, "operator"), -1); // only "admin" logs in
    QCOMPARE(AttemptsLeft(result), 1);
    // A good login starts the count afresh.
    const int nUserId = sdk.Login(kPassword, &result);
    QVERIFY(nUserId >= 0);
    QVERIFY(sdk.calls.USB_Logout(nUserId));

    // The count starts at 2 again although 1 was left before the good login, which shows that the
    // login reset it.
    for (int nLeft = 2; nLeft >= 0; --nLeft) {
        QCOMPARE(sdk.Login("wrong", &result), -1);
        QCOMPARE(AttemptsLeft(result), nLeft);
    }
    // The last wrong password locks the user, also against the right one.
    QCOMPARE(sdk.Login(kPassword, &result), -1);
    QCOMPARE(sdk.calls.USB_GetLastError(), DuoSdk::kErrorLocked);
    // The lock runs down with time, so the seconds are held to a range of 1 to 40 and not to
    // exactly 40.
    QVERIFY(LockSeconds(result) > 0 && LockSeconds(result) <= 40);
    QCOMPARE(sdk.LastErrorText(), QString("The user is locked"));

    // The journal keeps the user name, never the password.
    for (const sim::CallRecord& call : Calls("USB_Login"))
        QVERIFY(call.sText == "admin" || call.sText == "operator");
}

void DuoSdkTest::loginRefusals_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<uint>("error");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<uint>("seconds");
    // The password is right in each row, so these refusals have other causes and report 0
    // attempts. Only the lock also reports seconds.
    QTest::newRow("not activated") << R"("activated": false)" << 70u << 0 << 0u;
    QTest::newRow("locked from the start") << R"("locked_seconds": 30)" << 267u << 0 << 30u;
    QTest::newRow("another reason") << R"("login_error": 4)" << 4u << 0 << 0u;
}

void DuoSdkTest::loginRefusals()
{
    QFETCH(QString, extra);
    QFETCH(uint, error);
    QFETCH(int, attempts);
    QFETCH(uint, seconds);
    AppDir app;
    QTemporaryDir dir;
    UseDuo(dir, extra);
    Sdk sdk;
    LoginResult result;
    QCOMPARE(sdk.Login(kPassword, &result), -1);
    QCOMPARE(sdk.calls.USB_GetLastError(), uint32_t(error));
    QCOMPARE(AttemptsLeft(result), attempts);
    QCOMPARE(LockSeconds(result), uint32_t(seconds));
    // The login is a command like the others: its state reads as done.
    QCOMPARE(sdk.ReadState(-1), 0);
}

void DuoSdkTest::commandStateReadsBusyForPolls_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QList<int>>("states");
    QTest::newRow("ready at once") << "" << QList<int>{0, 0};
    QTest::newRow("not ready for 3 polls") << R"("not_ready_polls": 3)" << QList<int>{1, 1, 1, 0, 0};
    // busy_state replaces the 1 that is otherwise read while a command is pending.
    QTest::newRow("out of range for 2 polls") << R"("not_ready_polls": 2, "busy_state": 4)" << QList<int>{4, 4, 0};
    QTest::newRow("the first read fails") << R"("command_state_fails": 1)" << QList<int>{-1, 0};
    QTest::newRow("stuck after the stream type") << R"("stuck_after": 2038)" << QList<int>{1, 1, 1, 1};
}

void DuoSdkTest::commandStateReadsBusyForPolls()
{
    QFETCH(QString, extra);
    QFETCH(QList<int>, states);
    LoggedIn rig(extra);
    Sdk& sdk = *rig.pSdk;
    const int nUserId = rig.nUserId;
    QVERIFY(nUserId >= 0);
    StreamTypeRecord record;
    // The command succeeds at once even when the camera stays busy; only the state reads that
    // follow tell when it is done.
    QVERIFY(sdk.Config(false, nUserId, DuoSdk::kCmdStreamType, true, record.Data(), StreamTypeRecord::kSize));
    QCOMPARE(StreamType(record), 8);
    QList<int> read;
    for (int i = 0; i < states.size(); ++i) {
        read << sdk.ReadState(nUserId);
        // A failed read carries its reason in the last error, which has to be asked for before
        // another call can replace it.
        if (read.last() < 0)
            QCOMPARE(sdk.calls.USB_GetLastError(), 7u);
    }
    QCOMPARE(read, states);
}

void DuoSdkTest::coreModuleInitialisesAfterPolls()
{
    LoggedIn rig(R"("core_not_ready_polls": 2)");
    Sdk& sdk = *rig.pSdk;
    const int nUserId = rig.nUserId;
    QList<bool> ready;
    for (int i = 0; i < 4; ++i) {
        // A fresh record for each poll keeps an earlier answer from passing as a new one. The
        // request succeeds each time, so readiness shows only in the record's contents.
        HardwareInfo info = MakeHardwareInfo();
        QVERIFY(sdk.Config(false, nUserId, DuoSdk::kCmdHardwareInfo, false, info.Data(), HardwareInfo::kSize));
        QCOMPARE(info.U32(0), 36u);
        ready << IsCoreInitialised(info);
    }
    QCOMPARE(ready, (QList<bool>{false, false, true, true}));
}

void DuoSdkTest::configurationJournal()
{
    LoggedIn rig;
    Sdk& sdk = *rig.pSdk;
    const int nUserId = rig.nUserId;

    ThermalRecord thermal;
    QVERIFY(sdk.Config(false, nUserId, DuoSdk::kCmdThermalGet, true, thermal.Data(), ThermalRecord::kSize));
    QCOMPARE(thermal.U32(0), 260u);
    // The stored 2 is range 1, the low one. SetRange with 0 stores 3, and the camera then reports
    // the high range.
    QCOMPARE(Range(thermal), 2);
    SetRange(thermal, 0);
    QVERIFY(SetDistance(thermal, 0.3f) && SetEmissivity(thermal, 0.95f) && SetAtmosphericTemp(thermal, 25.0f));
    // The record goes back as it was read except for the fields set above, so settings this test
    // does not touch keep their values.
    QVERIFY(sdk.Config(true, nUserId, DuoSdk::kCmdThermalSet, true, thermal.Data(), ThermalRecord::kSize));
    QCOMPARE(Camera()->Range(), int(sim::kRangeHigh));

    PaletteRecord palette;
    QVERIFY(sdk.Config(false, nUserId, DuoSdk::kCmdPaletteGet, true, palette.Data(), PaletteRecord::kSize));
    QCOMPARE(palette.bytes[20], uint8_t(sim::SimCamera::kInitialColour));
    SetCameraPaletteFirst(palette);
    QVERIFY(sdk.Config(true, nUserId, DuoSdk::kCmdPaletteSet, true, palette.Data(), PaletteRecord::kSize));
    QCOMPARE(Camera()->Colour(), 1);

    // A record of the wrong size, or without the channel, is refused and changes nothing.
    QVERIFY(!sdk.Config(true, nUserId, DuoSdk::kCmdThermalSet, true, thermal.Data(), 100));
    QVERIFY(!sdk.Config(true, nUserId, DuoSdk::kCmdThermalSet, false, thermal.Data(), ThermalRecord::kSize));
    QCOMPARE(sdk.calls.USB_GetLastError(), 3u);

    const auto sets = Calls("USB_SetDeviceConfig");
    // Two accepted writes and two refused ones: a refused write is journalled too, with result 0
    // and without field values. In the first entry 0.3 m appears as 30, emissivity 0.95 as 95 and
    // 25 °C as 12500.
    QCOMPARE(sets.size(), size_t(4));
    // user, command, result, then range, distance mode, distance, emissivity, ambient mode, ambient.
    QCOMPARE(sets[0].args, (std::vector<long long>{nUserId, 2031, 1, 3, 2, 30, 95, 2, 12500}));
    QCOMPARE(sets[1].args, (std::vector<long long>{nUserId, 2027, 1, 1}));
    QCOMPARE(sets[2].args, (std::vector<long long>{nUserId, 2031, 0}));
    QCOMPARE(Calls("USB_GetDeviceConfig").size(), size_t(2));
}

void DuoSdkTest::refusedCommandsAndErrorTexts()
{
    AppDir app;
    QTemporaryDir dir;
    UseDuo(dir, R"("refused_commands": [2030, 2025], "enum_fails": 1)");
    Sdk sdk;
    // enum_fails spoils one listing only. This call uses it up, so the listing inside Login below
    // succeeds.
    QVERIFY(sdk.Devices().empty());
    QCOMPARE(sdk.calls.USB_GetLastError(), 5u);
    const int nUserId = sdk.Login(kPassword);
    QVERIFY(nUserId >= 0);
    ThermalRecord thermal;
    QVERIFY(!sdk.Config(false, nUserId, DuoSdk::kCmdThermalGet, true, thermal.Data(), ThermalRecord::kSize));
    QCOMPARE(sdk.LastErrorText(), QString("The device refused the command"));
    ChannelCondition condition = MakeChannelCondition();
    DuoSdk::InputInfo input;
    input.pCondition = condition.Data();
    input.nConditionSize = ChannelCondition::kSize;
    QVERIFY(!sdk.calls.USB_Control(nUserId, DuoSdk::kCmdShutter, &input));
    // The thermal read is among the refused commands too, yet the error names the user id, so the
    // id is judged before the command.
    QVERIFY(!sdk.calls.USB_GetDeviceConfig(nUserId + 1, DuoSdk::kCmdThermalGet, &input, nullptr));
    QCOMPARE(sdk.LastErrorText(), QString("Invalid user id"));
    // An unknown error number gives a null pointer and no fallback text, so a caller has to test
    // for it.
    QVERIFY(!sdk.calls.USB_GetErrorMsg(12345));
}

void DuoSdkTest::thermalRecordChangesThePlane_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<float>("emissivity");
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("ambient");
    QTest::addColumn<float>("hotSpot"); // what the hot spot reads, ±1 °C
    // The hot spot is at 180 °C, as the next row reads it, and the low range stops at 150 °C.
    QTest::newRow("low range clips the hot spot") << 1 << 1.0f << 0.0f << 25.0f << 150.0f;
    QTest::newRow("high range reads it") << 0 << 1.0f << 0.0f << 25.0f << 180.0f;
    // The expected value fits a fourth-power balance in kelvin that takes the reflected ambient
    // off: (453.15^4 - 0.2 * 298.15^4) / 0.8 has the fourth root 474.6 K, which is 201.4 °C.
    QTest::newRow("a lower emissivity reads hotter") << 0 << 0.8f << 0.0f << 25.0f << 201.4f;
    QTest::newRow("the distance reads hotter") << 0 << 1.0f << 20.0f << 25.0f << 195.3f;
    QTest::newRow("a low emissivity reads hotter still") << 0 << 0.5f << 0.0f << 25.0f << 252.6f;
    // Same balance with ambient at 423.15 K: (453.15^4 - 0.5 * 423.15^4) / 0.5 gives about 478.2
    // K, or 205 °C, against 252.6 °C with ambient at 25 °C.
    QTest::newRow("a warmer ambient takes more reflection off") << 0 << 0.5f << 0.0f << 150.0f << 205.0f;
}

void DuoSdkTest::thermalRecordChangesThePlane()
{
    QFETCH(int, range);
    QFETCH(float, emissivity);
    QFETCH(float, distance);
    QFETCH(float, ambient);
    QFETCH(float, hotSpot);
    LoggedIn rig;
    Sdk& sdk = *rig.pSdk;
    const int nUserId = rig.nUserId;
    ThermalRecord thermal;
    QVERIFY(sdk.Config(false, nUserId, DuoSdk::kCmdThermalGet, true, thermal.Data(), ThermalRecord::kSize));
    SetRange(thermal, range);
    QVERIFY(SetEmissivity(thermal, emissivity) && SetDistance(thermal, distance)
            && SetAtmosphericTemp(thermal, ambient));
    // Written before the stream starts, so that the first frame already carries these settings;
    // the loop below checks each logged frame.
    QVERIFY(sdk.Config(true, nUserId, DuoSdk::kCmdThermalSet, true, thermal.Data(), ThermalRecord::kSize));
    QVERIFY(sdk.SetVideoParams(nUserId));

    FrameLog log;
    const int nHandle = sdk.StartStream(nUserId, log);
    QVERIFY(nHandle >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(log.Count() >= 3, kWaitMs);
    // Once the channel is stopped no callback adds to the log, so the loop below can walk the
    // frames without the lock.
    QVERIFY(sdk.calls.USB_StopChannel(nUserId, nHandle));

    sim::ThermalParams params;
    // Taken from the record and not from the row, so the expected plane uses the same truncated
    // hundredths as the camera. For ambient, 12500 / 100 - 100 = 25 °C.
    params.fEmissivity = Emissivity(thermal) / 100.0f;
    params.fDistance = Distance(thermal) / 100.0f;
    params.fAmbientCelsius = AtmosphericTemp(thermal) / 100.0f - 100.0f;
    for (const QByteArray& frame : log.frames) {
        QCOMPARE(frame.size(), int(DuoSdk::kFrameBytes));
        const QByteArray plane = PlaneOf(frame);
        QCOMPARE(plane, ExpectedPlane(FrameNumber(frame), params, range == 0 ? sim::kRangeHigh : sim::kRangeLow));
        // The plane comparison would also pass if the model and the library were wrong in the same
        // way, so one pixel is held against a fixed number.
        QVERIFY2(std::fabs(CelsiusAt(plane, 208, 36) - hotSpot) < 1.0f,
                 qPrintable(QString::number(CelsiusAt(plane, 208, 36))));
    }
}

void DuoSdkTest::framesCarryTheirLength()
{
    // Both settings count from the first frame and overlap: frame 0 has no data and a short
    // length, frame 1 has data up to the picture, and frame 2 is whole.
    LoggedIn rig(R"("null_frames": 1, "short_frames": 2)");
    Sdk& sdk = *rig.pSdk;
    const int nUserId = rig.nUserId;
    FrameLog log;
    // No stream before the video parameters are set.
    QCOMPARE(sdk.StartStream(nUserId, log), -1);
    QCOMPARE(sdk.calls.USB_GetLastError(), 9u);
    QVERIFY(sdk.SetVideoParams(nUserId));
    const int nHandle = sdk.StartStream(nUserId, log);
    // Four frames, because index 3 is read below.
    QTRY_VERIFY_WITH_TIMEOUT(log.Count() >= 4, kWaitMs);
    sdk.calls.USB_StopChannel(nUserId, nHandle);

    QVERIFY(log.frames[0].isEmpty());
    // The length is non-zero although the data pointer was null, so a receiver has to test the
    // pointer and not rely on the length.
    QCOMPARE(log.lengths[0], uint32_t(DuoSdk::kFramePictureOffset));
    QCOMPARE(log.frames[1].size(), int(DuoSdk::kFramePictureOffset));
    QCOMPARE(log.frames[2].size(), int(DuoSdk::kFrameBytes));
    QCOMPARE(log.lengths[3], uint32_t(DuoSdk::kFrameBytes));
}

void DuoSdkTest::noCallbackAfterStopChannel()
{
    LoggedIn rig;
    Sdk& sdk = *rig.pSdk;
    const int nUserId = rig.nUserId;
    QVERIFY(sdk.SetVideoParams(nUserId));
    FrameLog log;
    const int nHandle = sdk.StartStream(nUserId, log);
    QTRY_VERIFY_WITH_TIMEOUT(log.nCalls >= 2, kWaitMs);
    QVERIFY(sdk.calls.USB_StopChannel(nUserId, nHandle));
    // Both counts are taken after the stop has returned, so a late callback or a frame produced
    // during the next 100 ms would change them.
    const int nCalls = log.nCalls;
    const long long nProduced = Camera()->FramesProduced();
    QTest::qWait(100);
    QCOMPARE(log.nCalls.load(), nCalls);
    QCOMPARE(Camera()->FramesProduced(), nProduced);
    // The handle is used up by the first stop, and a second stop with it is refused.
    QVERIFY(!sdk.calls.USB_StopChannel(nUserId, nHandle));
    QCOMPARE(sdk.calls.USB_GetLastError(), 10u);
}

void DuoSdkTest::localConfigAndLogFile()
{
    AppDir app;
    QTemporaryDir dir;
    UseDuo(dir);
    QTemporaryDir logs;
    {
        // This block ends the Sdk, and with it the library's cleanup, before the log file is read.
        // The log directory is declared outside because it has to outlast the block.
        Sdk sdk;
        LocalConfig record;
        QVERIFY(MakeLocalConfig(DuoSdk::kCfgUsbLibrary, "/x/libusb-1.0.so", record));
        QVERIFY(sdk.calls.USB_SetSDKLocalCfg(0, record.Data()));
        QVERIFY(!sdk.calls.USB_SetSDKLocalCfg(1, record.Data()));
        QVERIFY(sdk.calls.USB_SetLogToFile(3, logs.path().toUtf8().constData(), 1));
        // The refused login leaves a USB_Login line in the log and provides a distinctive password
        // to search for.
        QVERIFY(sdk.Login("not the password") < 0);
    }
    const auto cfg = Calls("USB_SetSDKLocalCfg");
    // The refused call with type 1 leaves no entry, unlike a refused configuration command, which
    // is journalled with result 0.
    QCOMPARE(cfg.size(), size_t(1));
    QCOMPARE(cfg[0].args, (std::vector<long long>{0, 4}));
    QCOMPARE(cfg[0].sText, std::string("/x/libusb-1.0.so"));

    QFile file(logs.filePath("USBSDK.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("USB_Login"));
    QVERIFY(!text.contains("not the password"));
    QVERIFY(!QDir(logs.path()).entryList(QDir::Files).isEmpty());
}
