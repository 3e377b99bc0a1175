// Camera detection through the scriptable device services: the camera of each USB identity, the SKU probe
// on the simulated hardware, drivers, capture interfaces, removals, the closing gate, the firmware-mode
// serial device, the camera's drive and the simulated devices of a scenario.
#include "AppSettings.h"
#include "CameraDetection.h"
#include "DetectionTestHost.h"
#include "PublicDefsData.h"
#include "DevicePaths.h"
#include "FakeDeviceProvider.h"
#include "FrameRotation.h"
#include "PlantedThing.h"
#include "SimDeviceProvider.h"
#include "SimSerialCamera.h"
#include "UsbPkt.h"

#include <QSerialPort>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <SimHardware.h>

#include <memory>

using namespace DetectionTestHost;
using PublicDefsData::DeviceType;

namespace {

// Each pair holds the vendor id first and the product id second; Usb() and the data tables read
// them by that position. kVX340SE and kVX320CDuo share the product id 0x0102, so the vendor id is
// what tells these two apart.
constexpr int kVQ72[] = {0x3474, 0x4321};
constexpr int kVX310Max[] = {0x3474, 0x4962};
constexpr int kUvcFamily[] = {0x0BDA, 0x5830};
constexpr int kVX340SE[] = {0x1D6B, 0x0102};
constexpr int kVX320CDuo[] = {0x2BDF, 0x0102};
// The identity under which the camera shows up in firmware-update mode. The tests use it both for
// a serial port and for a plain USB device, and expect a port one product id higher, 0xA4A8, to be
// left alone.
constexpr int kFirmwareSerial[] = {0x0525, 0xA4A7};
// The number in this text counts the retries made so far, so the first probe logs 0. failedProbe
// builds the same text with a higher number for the last retry; the wording must stay the same in
// both places.
constexpr const char* kProbeFailed = "VX310Plus/VX310/VR310 插入失败, 第0次重试";
// Logged with the device's path appended, both when a device other than the current camera is
// pulled out and when an arriving device turns out to be unusable.
constexpr const char* kNotCurrentCamera = "not the current camera, nothing to close: ";

// The text form in which the recorder keeps a camera announcement, so that a whole run can be
// compared as one list. Status(true, "", 1) gives "status:1::1": the empty name leaves its field
// empty between the colons.
QString Status(bool bIsInsert, const QString& sName, int nType)
{
    return QString("status:%1:%2:%3").arg(int(bIsInsert)).arg(sName).arg(nType);
}
QString Firmware(bool bIsInsert) { return QString("firmware:%1").arg(int(bIsInsert)); }
QString Title(bool bIsEnabled) { return QString("title:%1").arg(int(bIsEnabled)); }
// The single argument fills both places of %1, so PassedOver(7) is "passed over:7:cannot open 7".
// That equals what Rig records only because FailOpening gives "cannot open 7" as its reason; the
// two texts have to change together.
QString PassedOver(int nType) { return QString("passed over:%1:cannot open %1").arg(nType); }
// Without a detail the text ends in a bare colon, so an expectation such as
// Waits(CameraWait::ProbeFailed) also requires that detection gave no detail. The DriverMissing
// and DriverNotLoadable expectations name a file there.
QString Waits(CameraWait eWhy, const QString& sDetail = QString())
{
    return QString("waits:%1:%2").arg(static_cast<int>(eWhy)).arg(sDetail);
}

// Detection on a provider, with everything it announces recorded in order.
class Rig
{
public:
    Rig()
        : Rig(std::make_unique<FakeDeviceProvider>())
    {
    }
    // pFake is read from the provider before the move empties the pointer, which relies on pFake
    // being declared ahead of detection. It is null for a SimDeviceProvider, so tests on a
    // scenario keep a pointer to that provider themselves and leave pFake alone.
    explicit Rig(std::unique_ptr<DeviceProvider> pProvider)
        : pFake(dynamic_cast<FakeDeviceProvider*>(pProvider.get())), detection(std::move(pProvider))
    {
        // Connected in the constructor, so that what RegisterDeviceNotify announces at start is
        // recorded too. Sender and context are the same object, so a signal emitted on its thread
        // runs the lambda at once; that is why tests can compare the list right after a plug call.
        QObject::connect(&detection, &CameraDetection::signal_setCameraStatus, &detection,
                         [this](bool bIsInsert, QString sName, DeviceType eType) {
                             announced << Status(bIsInsert, sName, eType);
                         });
        QObject::connect(&detection, &CameraDetection::signal_setCameraStatusByVX340SE, &detection,
                         [this](bool bIsInsert) { announced << Firmware(bIsInsert); });
        QObject::connect(&detection, &CameraDetection::signal_setOnlineTitleStatus, &detection,
                         [this](bool bIsEnabled) { announced << Title(bIsEnabled); });
        QObject::connect(&detection, &CameraDetection::signal_cameraPassedOver, &detection,
                         [this](DeviceType eType, QString sWhy) {
                             announced << QString("passed over:%1:%2").arg(eType).arg(sWhy);
                         });
        // The name and the number the signal carries are dropped, so expectations cover the reason
        // and the detail alone.
        QObject::connect(&detection, &CameraDetection::signal_cameraWaiting, &detection,
                         [this](QString, CameraWait eWhy, int, QString sDetail) { announced << Waits(eWhy, sDetail); });
    }

    // A live page that cannot open the cameras of these types: it says so for each one it is given, from the
    // event loop once it has tried, as the page does.
    void FailOpening(const QList<int>& unusableTypes)
    {
        // A second connection on the signal the constructor already records. Qt calls slots in the
        // order they were connected, so the announcement is in the list before this lambda looks
        // at it. Removals and types that can be opened are left alone.
        QObject::connect(&detection, &CameraDetection::signal_setCameraStatus, &detection,
                         [this, unusableTypes](bool bIsInsert, QString sName, DeviceType eType) {
                             if (!bIsInsert || !unusableTypes.contains(eType))
                                 return;
                             // Queued, so that detection has finished its announcement before it
                             // hears the report. A direct call would re-enter detection from
                             // inside its own signal and change the order in which the
                             // announcements are recorded.
                             QMetaObject::invokeMethod(
                                 &detection,
                                 [this, sName, eType] {
                                     detection.slot_cameraNotOpened(sName, eType, QString("cannot open %1").arg(eType));
                                 },
                                 Qt::QueuedConnection);
                         });
    }

    // Not owned: the provider was handed to detection and has to be used only while the rig lives.
    // Null unless the provider is a FakeDeviceProvider.
    FakeDeviceProvider* pFake;
    CameraDetection detection;
    QStringList announced;
};

// The array reference accepts nothing but a pair, so a single id cannot be passed by mistake. The
// driver has three states: a name, an empty string for no driver, and std::nullopt for one that
// cannot be read. Two devices of one identity need different ports to get different paths.
UsbDeviceRecord Usb(const int (&identity)[2], const std::optional<QString>& driver = QString("libusbK"),
                    const QString& sPort = "1-1")
{
    return UsbDevice(identity[0], identity[1], driver, sPort);
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot of the same name ending in
// _data. init and cleanup run around each row, so rows share no log capture, application directory
// or closing flag; what they do share is m_dir.
class TestCameraDetection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void knownCameras_data();
    void knownCameras();
    void startUpAnnouncesFirstCameraOnly();
    void serialNumberSku_data();
    void serialNumberSku();
    void skuLists();
    void parseSerialNumber_data();
    void parseSerialNumber();
    void failedProbe_data();
    void failedProbe();
    void failedProbeKeepsCurrentCamera();
    void probeThroughACopyThatIsThere_data();
    void probeThroughACopyThatIsThere();
    void probeStopsAtMissingFunction();
    void damagedDriverCopyIsPassedOverAndTold_data();
    void damagedDriverCopyIsPassedOverAndTold();
    void cameraWithoutDriver_data();
    void cameraWithoutDriver();
    void captureInterfaceShape_data();
    void captureInterfaceShape();
    void removalClosesCurrentCamera_data();
    void removalClosesCurrentCamera();
    void removalOfAnotherDeviceClosesNothing();
    void refusedSecondCameraKeepsCurrent();
    void currentCameraGoneAnnouncesAnother_data();
    void currentCameraGoneAnnouncesAnother();
    void unusableCameraIsPassedOver_data();
    void unusableCameraIsPassedOver();
    void reportOfAnEarlierCameraChangesNothing();
    void duoReplugBurstIsOneArrival();
    void eventsAfterQuitAreIgnored();
    void firmwareModeReachesOnlySettings();
    void firmwareModeNotLookedForBesideCamera();
    void unlistableUsbDevices();
    void monitorThatFailsToStart();
    void cameraDrive_data();
    void cameraDrive();
    void defaultScenarioAnnouncesVX310();
    void scenarioPlugsAndUnplugs();
    void familyCameraChosenAmongSeveralIsLogged();
    void simulatedVX340SE();
    void simulatedVX340SEFirmwareMode();
    void arrivingCaptureCameraIsAnnounced_data();
    void arrivingCaptureCameraIsAnnounced();

private:
    // One directory for the whole run, handed to UseDevice and UseScenario for the simulated
    // hardware's description. Tests that need a program folder of their own make a separate
    // QTemporaryDir.
    QTemporaryDir m_dir;
};

// Runs once before the tests; a failed check here keeps them all from running. The capture is
// installed once, while init empties it for each row. Registering DeviceType lets Qt carry it by
// value through queued connections and variants.
void TestCameraDetection::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qRegisterMetaType<DeviceType>();
    InstallCapture();
}

// Sets the state each row starts from: the real program folder, a VX310 as the simulated device
// and a program that is not closing. The capture is cleared last, so that CountLogText and the
// HasLog checks see nothing from the previous row or from this setup.
void TestCameraDetection::init()
{
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    UseDevice(m_dir, R"({"model": "VX310"})");
    g_bAppClosing = false;
    ClearCapture();
}

// Runs also when a check has left the test early, which is why the tests do not put things back
// themselves. It undoes g_bAppClosing set by eventsAfterQuitAreIgnored, and program folders that
// pointed into a QTemporaryDir already deleted when its test returned.
void TestCameraDetection::cleanup()
{
    g_bAppClosing = false;
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
}

void TestCameraDetection::knownCameras_data()
{
    QTest::addColumn<int>("nVendorId");
    QTest::addColumn<int>("nProductId");
    QTest::addColumn<QString>("sDriver");
    QTest::addColumn<QString>("sCaptureDescription"); // empty: not a capture-class camera
    QTest::addColumn<bool>("bHotPlug");
    QTest::addColumn<int>("eType");
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<QString>("sName");

    struct Row {
        const char* pszName;
        const int* pIdentity;
        const char* pszDriver;
        const char* pszCapture;
        DeviceType eType;
        int nRotate;
        const char* pszCameraName;
    };
    // The USB cameras outside the VX310 family are announced with an empty name, the family by its
    // driver's listed name, and the capture cameras as "video=" plus their description. The
    // VX320CDuo has no USB driver at all here and is still announced, being found by its capture
    // interface.
    const Row rows[] = {
        {"VQ72", kVQ72, "libusbK", "", PublicDefsData::VQ72, 1, ""},
        {"VX310Max on libusbK", kVX310Max, "libusbK", "", PublicDefsData::VX310Max, 3, ""},
        {"VX310Max on WinUSB", kVX310Max, "WinUSB", "", PublicDefsData::VX310Max, 3, ""},
        {"VX310 family", kUvcFamily, "libusbK", "", PublicDefsData::VX310, 3, "VX310 Thermal Camera"},
        {"VX340SE", kVX340SE, "uvcvideo", "VX340SE Camera", PublicDefsData::VX340SE, 1, "video=VX340SE Camera"},
        {"VX320CDuo", kVX320CDuo, "", "VX320CDuo Camera", PublicDefsData::VX320CDuo, 3, "video=VX320CDuo Camera"},
    };
    // Six cameras in two situations make twelve rows, with names such as "VQ72 present at start"
    // and "VQ72 plugged in". Both situations expect the same announcement, so a camera has to look
    // the same to the program however it was found.
    for (bool bHotPlug : {false, true}) {
        for (const Row& row : rows) {
            QTest::addRow("%s %s", row.pszName, bHotPlug ? "plugged in" : "present at start")
                << row.pIdentity[0] << row.pIdentity[1] << row.pszDriver << row.pszCapture << bHotPlug
                << int(row.eType) << row.nRotate << row.pszCameraName;
        }
    }
}

// Puts one camera before detection, either listed ahead of RegisterDeviceNotify, where the start
// search finds it, or plugged in afterwards, where it comes through the arrival gate. The two ways
// share the checks at the end.
void TestCameraDetection::knownCameras()
{
    QFETCH(int, nVendorId);
    QFETCH(int, nProductId);
    QFETCH(QString, sDriver);
    QFETCH(QString, sCaptureDescription);
    QFETCH(bool, bHotPlug);
    QFETCH(int, eType);
    QFETCH(int, nRotate);
    QFETCH(QString, sName);

    Rig rig;
    const UsbDeviceRecord usb = UsbDevice(nVendorId, nProductId, sDriver);
    const CaptureDeviceRecord capture = CaptureDevice(nVendorId, nProductId, sCaptureDescription);
    const bool bIsCapture = !sCaptureDescription.isEmpty();
    if (!bHotPlug) {
        rig.pFake->AddUsbDevice(usb);
        if (bIsCapture)
            rig.pFake->AddCaptureDevice(capture);
    }
    rig.detection.RegisterDeviceNotify();
    if (bHotPlug) {
        QVERIFY(rig.announced.isEmpty());
        // A capture camera's USB device is put on the list before its capture interface is plugged
        // in, and the interface is the arrival whose path the gate logs. For the other cameras the
        // USB device itself is that arrival.
        if (bIsCapture) {
            rig.pFake->AddUsbDevice(usb);
            rig.pFake->PlugCaptureDevice(capture);
        } else {
            rig.pFake->PlugUsbDevice(usb);
        }
        // The gate saw the arrival (a VX320CDuo's once its capture interface settled): capture paths upper-cased,
        // USB paths as received.
        const QString sGatePath = bIsCapture ? capture.sDeviceName.toUpper() : usb.sPath;
        // The time limit is there for the VX320CDuo, whose arrival is handled later from the event
        // loop; the wait ends as soon as the line is there. The line for leaving the gate is then
        // checked without waiting, since the gate must have run to its end by then.
        QTRY_VERIFY_WITH_TIMEOUT(HasLog("CameraDetection::SetCameraStatus", "SetCameraStatus in:" + sGatePath), 30000);
        QVERIFY(HasLog("CameraDetection::SetCameraStatus", "SetCameraStatus out:" + sGatePath));
    }

    // Comparing the whole list also proves that the camera was announced once and that nothing
    // else was, no firmware mode and no waiting camera.
    QCOMPARE(rig.announced, QStringList{Status(true, sName, eType)});
    // The rotation the view measures its frames with goes with the model announced.
    QCOMPARE(FrameRotation::OfDeviceType(eType), nRotate);
    QVERIFY(rig.detection.IsCameraInsert());
    QCOMPARE(rig.detection.CameraName(), sName);
    QCOMPARE(int(rig.detection.CurrentDeviceType()), eType);
}

// Both cameras are usable, and the one listed first wins. It is the order of listing that decides
// and not a ranking of models: unusableCameraIsPassedOver has a VQ72 listed ahead of a VX310Max,
// and there the VQ72 is announced first.
void TestCameraDetection::startUpAnnouncesFirstCameraOnly()
{
    Rig rig;
    rig.pFake->AddUsbDevice(Usb(kVX310Max, QString("WinUSB"), "1-1"));
    rig.pFake->AddUsbDevice(Usb(kVQ72, QString("libusbK"), "1-2"));
    rig.detection.RegisterDeviceNotify();
    QCOMPARE(rig.announced, QStringList{Status(true, "", PublicDefsData::VX310Max)});
}

// The SKU is the four characters of the serial number after its first two: P200402503150042 gives
// P2, then 0040, which is in the VX310Plus list. A shorter serial number gives what there is, so
// P20 gives "0". A SKU in no list, or none, makes the type VX310Unknown.
void TestCameraDetection::serialNumberSku_data()
{
    QTest::addColumn<QString>("sProductInfo");
    QTest::addColumn<QString>("sSerialNumber");
    QTest::addColumn<QString>("sSku");
    QTest::addColumn<int>("eType");

    QTest::newRow("VX310 list") << "PN:VX310;SN:P200012503150042;HW:V1.0" << "P200012503150042" << "0001"
                                << int(PublicDefsData::VX310);
    QTest::newRow("VX310Plus list") << "PN:VX310;SN:P200402503150042;HW:V1.0" << "P200402503150042" << "0040"
                                    << int(PublicDefsData::VX310Plus);
    QTest::newRow("VR310 list") << "PN:VX310;SN:P200312503150042;HW:V1.0" << "P200312503150042" << "0031"
                                << int(PublicDefsData::VR310);
    QTest::newRow("in no list") << "PN:VX310;SN:P299992503150042" << "P299992503150042" << "9999"
                                << int(PublicDefsData::VX310Unknown);
    QTest::newRow("no SN") << "PN:VX310;HW:V1.0" << "" << "" << int(PublicDefsData::VX310Unknown);
    QTest::newRow("SN of 3 characters") << "SN:P20" << "P20" << "0" << int(PublicDefsData::VX310Unknown);
    // The key is matched without regard to case, and blanks around the key and the value are
    // dropped: " sn : P200552503 " still reads as P200552503, whose SKU is 0055.
    QTest::newRow("lower-case key with blanks") << "PN:X; sn : P200552503 ;HW:1" << "P200552503" << "0055"
                                                << int(PublicDefsData::VX310Plus);
    QTest::newRow("empty entry skipped") << "SN:;SN:P200492503" << "P200492503" << "0049"
                                         << int(PublicDefsData::VR310);
}

// Feeds the simulated camera a product text and follows it through the probe: serial number, SKU,
// type and announcement. The family's cameras share one USB identity, so the type can come only
// from what the probe reads out of the device.
void TestCameraDetection::serialNumberSku()
{
    QFETCH(QString, sProductInfo);
    QFETCH(QString, sSerialNumber);
    QFETCH(QString, sSku);
    QFETCH(int, eType);

    UseDevice(m_dir, QString(R"({"model": "VX310", "product_info": "%1", "device_info": "FW 2.0.1"})")
                         .arg(sProductInfo));
    Rig rig;
    rig.pFake->AddUsbDevice(Usb(kUvcFamily));
    rig.detection.RegisterDeviceNotify();

    // Announced by the name the driver lists it under.
    QCOMPARE(rig.announced, QStringList{Status(true, "VX310 Thermal Camera", eType)});
    QVERIFY(HasLog("CameraDetection::FindCamera", "VX310Plus/VX310 插入"));
    QVERIFY(HasLog("CameraDetection::CheckDeviceType", "CheckDeviceType in"));
    // In this log line the field sProductInfo carries the device_info text, FW 2.0.1, while the SN
    // is the one taken from product_info. The two strings are filled in one call and the number in
    // a second one, which takes the lowest place still open, %3.
    QVERIFY(HasLog("CameraDetection::CheckDeviceType", QString("CheckDeviceType out, sProductInfo: FW 2.0.1, SN: %1, sku: %2, "
                                              "eDeviceType: %3")
                                          .arg(sSerialNumber, sSku)
                                          .arg(eType)));
    // Without a serial number the debug output says that no SN was found (SN未找到). Otherwise it
    // names the SN value and the substring cut from it, also when that substring is as short as
    // "0".
    if (sSerialNumber.isEmpty())
        QVERIFY(HasDebug("SN未找到"));
    else
        QVERIFY(HasDebug("SN值：" + sSerialNumber) && HasDebug("目标子串：" + sSku));

    // The driver saw the probe's calls with their sizes, and the camera was closed and released after it.
    const auto oem = sim::Hardware::Instance().Calls("oem_read");
    // QCOMPARE leaves the test on a mismatch, so the record below is read only when there is
    // exactly one.
    QCOMPARE(oem.size(), size_t(1));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The lines below have one value in their braces and do without.
    QCOMPARE(oem[0].args, (std::vector<long long>{5, 512}));
    QCOMPARE(sim::Hardware::Instance().Calls("get_device_info")[0].args, std::vector<long long>{6});
    QCOMPARE(sim::Hardware::Instance().Calls("vdcmd_set_polling_wait_time")[0].args, std::vector<long long>{10000});
    QStringList order;
    for (const sim::CallRecord& call : sim::Hardware::Instance().Calls())
        order << QString::fromStdString(call.sCall);
    // indexOf gives -1 for a call that was not made, so a missing close or release fails these
    // comparisons as well as one made too early. The order wanted is get_device_info, then close,
    // then release.
    QVERIFY(order.indexOf("uvc_camera_close") > order.indexOf("get_device_info"));
    QVERIFY(order.indexOf("uvc_camera_release") > order.indexOf("uvc_camera_close"));
}

// Takes the SKU lists entry by entry. Since DeviceTypeOfSku gives one type for a SKU, a SKU
// entered in two of the lists would fail for one of them, so this also keeps the lists free of
// overlap.
void TestCameraDetection::skuLists()
{
    const struct {
        const QStringList& list;
        DeviceType eType;
    } lists[] = {{SkuListVX310, PublicDefsData::VX310},
                 {SkuListVX310Plus, PublicDefsData::VX310Plus},
                 {SkuListVR310, PublicDefsData::VR310}};
    for (const auto& entry : lists) {
        QVERIFY(!entry.list.isEmpty());
        for (const QString& sSku : entry.list)
            QCOMPARE(CameraDetection::DeviceTypeOfSku(sSku), entry.eType);
    }
    // The SKU has to match exactly: a trailing blank makes "0040 " unknown, although "0040" is a
    // VX310Plus. Blanks are trimmed when the serial number is parsed, not here.
    QCOMPARE(CameraDetection::DeviceTypeOfSku("9999"), PublicDefsData::VX310Unknown);
    QCOMPARE(CameraDetection::DeviceTypeOfSku(""), PublicDefsData::VX310Unknown);
    QCOMPARE(CameraDetection::DeviceTypeOfSku("0040 "), PublicDefsData::VX310Unknown);
    // Of P200402503 the characters at positions 2 to 5 are taken, counting from 0. P20 has only
    // position 2 left, and P has nothing there, which gives an empty string and not an error.
    QCOMPARE(CameraDetection::SkuOfSerialNumber("P200402503"), QString("0040"));
    QCOMPARE(CameraDetection::SkuOfSerialNumber("P20"), QString("0"));
    QCOMPARE(CameraDetection::SkuOfSerialNumber("P"), QString());
}

// The text is cut at semicolons and each entry at colons; the first entry whose key is SN and
// whose value is not empty wins. In "XSN:1;SNX:2;SN:3" the first two keys merely contain SN, so
// the result is 3. In "SN:A1:B2" what follows the second colon is dropped.
void TestCameraDetection::parseSerialNumber_data()
{
    QTest::addColumn<QString>("sProductInfo");
    QTest::addColumn<QString>("sSerialNumber");
    QTest::newRow("between entries") << "PN:VX310;SN:P200012503150042;HW:V1.0" << "P200012503150042";
    QTest::newRow("key in lower case, blanks trimmed") << " sn : P20040 ;HW:1" << "P20040";
    QTest::newRow("empty value skipped") << "SN:;SN:P20031" << "P20031";
    QTest::newRow("no SN entry") << "PN:VX310;HW:V1.0" << "";
    QTest::newRow("third piece ignored") << "SN:A1:B2" << "A1";
    QTest::newRow("empty text") << "" << "";
    QTest::newRow("key must be SN exactly") << "XSN:1;SNX:2;SN:3" << "3";
    QTest::newRow("empty entries dropped") << ";;SN:P2;" << "P2";
}

void TestCameraDetection::parseSerialNumber()
{
    QFETCH(QString, sProductInfo);
    QFETCH(QString, sSerialNumber);
    QCOMPARE(CameraDetection::ParseSerialNumber(sProductInfo), sSerialNumber);
}

// The rows stop the probe at different depths. Where the driver does not start there is nothing to
// release; from there on uvc_camera_release has to be called although the probe failed. init_fails
// and open_fails of 1 fail one attempt, so the retry succeeds, while an unlisted or unplugged
// camera stays absent.
void TestCameraDetection::failedProbe_data()
{
    QTest::addColumn<QString>("sDeviceJson");
    QTest::addColumn<QString>("sLog");
    QTest::addColumn<bool>("bReleased");
    QTest::addColumn<bool>("bOnce"); // the probe fails once, and its retry reads the model
    QTest::newRow("driver does not start") << R"({"model": "VX310", "init_fails": 1})" << "uvc_camera_init:-2"
                                           << false << true;
    QTest::newRow("camera not listed") << R"({"model": "VX310", "vendor_id": "0x1234"})"
                                       << "can not get this device!" << true << false;
    QTest::newRow("camera unplugged") << R"({"model": "VX310", "plugged": false})" << "can not get this device!"
                                      << true << false;
    QTest::newRow("camera does not open") << R"({"model": "VX310", "open_fails": 1})" << "uvc_camera_open:-4"
                                          << true << true;
}

// Follows a failing probe from the first attempt, which runs during the plug call, to either a
// successful retry or the point where detection gives up.
void TestCameraDetection::failedProbe()
{
    QFETCH(QString, sDeviceJson);
    QFETCH(QString, sLog);
    QFETCH(bool, bReleased);
    QFETCH(bool, bOnce);

    // Replaces the VX310 that init has set up; this has to come before the plug call, which probes
    // at once.
    UseDevice(m_dir, sDeviceJson);
    Rig rig;
    rig.detection.RegisterDeviceNotify();
    rig.pFake->PlugUsbDevice(Usb(kUvcFamily));

    // Nothing announced: the camera waits, and says why.
    QCOMPARE(rig.announced, QStringList{Waits(CameraWait::ProbeFailed)});
    QVERIFY(!rig.detection.IsCameraInsert());
    QVERIFY(HasLog("CameraDetection::CheckDeviceType", sLog));
    QVERIFY(HasLog("CameraDetection::FindCamera", kProbeFailed));
    // Release is counted right after the first attempt, before the event loop can start another
    // one that would add to the count. No row gets as far as reading the device, so oem_read must
    // not show up.
    QCOMPARE(sim::Hardware::Instance().Calls("uvc_camera_release").size(), size_t(bReleased ? 1 : 0));
    QVERIFY(sim::Hardware::Instance().Calls("oem_read").empty());

    // Probed again after a pause: a fault of the moment is over, and the camera is announced by its own name.
    if (bOnce) {
        // The second entry is the camera itself, after the one that said it waits. Two probes are
        // counted, the failed one and its retry.
        QTRY_COMPARE_WITH_TIMEOUT(rig.announced.size(), 2, 30000);
        QCOMPARE(rig.announced.last(), Status(true, "VX310 Thermal Camera", PublicDefsData::VX310));
        QCOMPARE(CountLogText("CheckDeviceType in"), 2);
        return;
    }
    // A fault that stays is tried a few times, then only when the devices plugged in change.
    const int nProbes = 1 + CameraDetection::kProbeRetries;
    QTRY_COMPARE_WITH_TIMEOUT(CountLogText("CheckDeviceType in"), nProbes, 30000);
    QVERIFY(HasLog("CameraDetection::FindCamera", QString("VX310Plus/VX310/VR310 插入失败, 第%1次重试").arg(nProbes - 1)));
    // That nothing more happens cannot be polled for, so the test lets two full retry pauses go
    // by. The probe count must not have grown, and the waiting camera must have been told of once,
    // not once per failed probe.
    QTest::qWait(2 * CameraDetection::kProbeRetryMs);
    QCOMPARE(CountLogText("CheckDeviceType in"), nProbes);
    QCOMPARE(rig.announced, QStringList{Waits(CameraWait::ProbeFailed)});
}

// A camera that cannot be probed must not push out the one in use. The comparison follows the plug
// call directly, before the event loop can run the retry, which would succeed since open_fails
// covers one attempt.
void TestCameraDetection::failedProbeKeepsCurrentCamera()
{
    UseDevice(m_dir, R"({"model": "VX310", "open_fails": 1})");
    Rig rig;
    rig.pFake->AddUsbDevice(Usb(kVQ72));
    rig.detection.RegisterDeviceNotify();
    rig.pFake->PlugUsbDevice(Usb(kUvcFamily, QString("libusbK"), "1-2"));

    QCOMPARE(rig.announced, (QStringList{Status(true, "", PublicDefsData::VQ72), Waits(CameraWait::ProbeFailed)}));
    QVERIFY(HasLog("CameraDetection::FindCamera", kProbeFailed));
    QVERIFY(rig.detection.IsCameraInsert());
    QCOMPARE(rig.detection.CurrentDeviceType(), PublicDefsData::VQ72);
}

// The copies are tried in the order dll_x310, dll_x310p, dll_r310, and one that is missing or held
// by the live page is skipped. With dll_x310 held and dll_x310p missing, the probe ends up at
// dll_r310, although the camera is a VX310.
void TestCameraDetection::probeThroughACopyThatIsThere_data()
{
    QTest::addColumn<QStringList>("copies"); // the driver folders the program's folder holds
    QTest::addColumn<int>("eHeldType");       // a camera of the live page holds this model's copy; -1: none
    QTest::addColumn<QString>("sProbedCopy"); // the copy the probe loads; empty: none
    QTest::newRow("every copy there") << QStringList{"dll_x310", "dll_x310p", "dll_r310"} << -1 << "dll_x310";
    QTest::newRow("only the VR310's copy there") << QStringList{"dll_r310"} << -1 << "dll_r310";
    QTest::newRow("the first copy held, the second missing")
        << QStringList{"dll_x310", "dll_r310"} << int(PublicDefsData::VX310) << "dll_r310";
    QTest::newRow("no copy there") << QStringList{} << -1 << "";
    QTest::newRow("the only copy there held") << QStringList{"dll_x310p"} << int(PublicDefsData::VX310Plus) << "";
}

// Builds a program folder that holds just the driver copies of the row and checks which one the
// probe loads. Any copy will do, since the model is read from the device and not from the folder
// the driver lies in.
void TestCameraDetection::probeThroughACopyThatIsThere()
{
    QFETCH(QStringList, copies);
    QFETCH(int, eHeldType);
    QFETCH(QString, sProbedCopy);
    QTemporaryDir appDir;
    for (const QString& sCopy : copies) {
        QVERIFY(QDir().mkpath(appDir.filePath("dll")));
        // Links to the real driver folders are enough, because nothing is written into them. The
        // program folder must be switched before the plug call, where the probe looks for its
        // copies.
        QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/dll/" + sCopy, appDir.filePath("dll/" + sCopy)));
    }
    AppSettings::SetApplicationDirectory(appDir.path());
    Rig rig;
    // Stands in for the live page: it answers for each stored type whether that model's driver
    // copy is in use. With -1 it answers no for every model, as none has that number.
    rig.detection.SetDriversHeld([eHeldType](int eStoredType) { return eStoredType == eHeldType; });
    rig.detection.RegisterDeviceNotify();
    rig.pFake->PlugUsbDevice(Usb(kUvcFamily));

    if (!sProbedCopy.isEmpty()) {
        // Its model is read through a copy that is there and free, and it is announced by its own listed name.
        QVERIFY(HasDebug(appDir.path() + "/dll/" + sProbedCopy + "/libsenuvc.so"));
        QCOMPARE(rig.announced, QStringList{Status(true, "VX310 Thermal Camera", PublicDefsData::VX310)});
        QCOMPARE(SimTestHost::LogTexts().filter("driver library"), QStringList());
        return;
    }
    // No copy to probe through: nothing is loaded or announced, and the camera waits, saying for which file (copies
    // missing are what it waits for, also where the copy there is held).
    QVERIFY(!HasLog("CameraDetection::CheckDeviceType", "CheckDeviceType in"));
    QVERIFY(!rig.detection.IsCameraInsert());
    // The file named is the first copy's, even in the row where only dll_x310p is there and held.
    // No probe was made, so the log must not speak of a failed one either.
    QCOMPARE(rig.announced, QStringList{Waits(CameraWait::DriverMissing, appDir.path() + "/dll/dll_x310/libsenuvc.so")});
    QVERIFY(!HasLog("CameraDetection::FindCamera", kProbeFailed));
}

// Uses a driver library that loads but lacks two functions. The probe looks its functions up
// before calling any, and stops at the first one missing: oem_read is reported, while
// get_device_info, missing as well, is not reached.
void TestCameraDetection::probeStopsAtMissingFunction()
{
    QTemporaryDir appDir;
    QVERIFY(QDir().mkpath(appDir.filePath("dll/dll_x310")));
    QVERIFY(QFile::copy(PARTIAL_SENUVC_PATH, appDir.filePath("dll/dll_x310/libsenuvc.so")));
    AppSettings::SetApplicationDirectory(appDir.path());
    Rig rig;
    rig.detection.RegisterDeviceNotify();
    // Every call of that library aborts: the probe must call none of them.
    rig.pFake->PlugUsbDevice(Usb(kUvcFamily));

    QCOMPARE(rig.announced, QStringList{Waits(CameraWait::ProbeFailed)});
    QVERIFY(HasDebug("oem_read not found!"));
    QVERIFY(HasLog("CameraDetection::CheckDeviceType", "oem_read not found!"));
    QVERIFY(!HasDebug("get_device_info not found!"));
    QVERIFY(HasLog("CameraDetection::FindCamera", kProbeFailed));
    // Once detection gives up trying, the camera waits for a driver it can use, and says which file lacks its calls.
    QTRY_COMPARE_WITH_TIMEOUT(rig.announced.last(),
                              Waits(CameraWait::DriverNotLoadable, appDir.filePath("dll/dll_x310/libsenuvc.so")), 60000);
    QCOMPARE(rig.announced.count(Waits(CameraWait::ProbeFailed)), 1);
}

void TestCameraDetection::damagedDriverCopyIsPassedOverAndTold_data()
{
    // The driver copies the program's folder holds, the first of them damaged: a copy cut short (its first page, whose
    // headers name what lies beyond) or a pipe at the driver's name.
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QString>("sDamage");
    QTest::addColumn<QString>("sProbedCopy"); // the copy the probe loads; empty: none
    // Two kinds of damage, each alone and with a whole second copy beside it, make four rows. The
    // first copy in the list is the one that gets damaged.
    for (const char* pszDamage : {"truncated", "pipe"}) {
        QTest::addRow("the only copy, %s", pszDamage) << QStringList{"dll_x310"} << pszDamage << "";
        QTest::addRow("the first copy %s, the second whole", pszDamage)
            << QStringList{"dll_x310", "dll_x310p"} << pszDamage << "dll_x310p";
    }
}

// Lays out a program folder whose first driver copy is damaged and checks that the probe skips it,
// going on to the next copy where there is one.
void TestCameraDetection::damagedDriverCopyIsPassedOverAndTold()
{
    QFETCH(QStringList, copies);
    QFETCH(QString, sDamage);
    QFETCH(QString, sProbedCopy);
    QTemporaryDir appDir;
    for (const QString& sCopy : copies) {
        QVERIFY(QDir().mkpath(appDir.filePath("dll")));
        QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/dll/" + sCopy, appDir.filePath("dll/" + sCopy)));
    }
    // The first copy is a folder of its own, with the damaged driver.
    const QString sDamaged = appDir.filePath("dll/" + copies.first() + "/libsenuvc.so");
    // This removes the link and not the folder it points to. A real folder takes its place,
    // because damage done through the link would land in the driver that the other tests load.
    QVERIFY(QFile::remove(appDir.filePath("dll/" + copies.first())));
    QVERIFY(QDir().mkpath(QFileInfo(sDamaged).path()));
    // Stays null in the rows with a truncated file. Declared after appDir, so the pipe is gone
    // before the folder it lies in is deleted.
    std::unique_ptr<PlantedThing> pPipe;
    if (sDamage == "pipe") {
        pPipe = std::make_unique<PlantedThing>(PlantedThing::Pipe, sDamaged);
        QVERIFY(pPipe->IsPlanted());
    } else {
        QVERIFY(QFile::copy(QString(CORVALE_APP_DIR) + "/dll/" + copies.first() + "/libsenuvc.so", sDamaged));
        // The file keeps its beginning, so it still looks like a library at first sight; a check
        // of its first bytes alone would let it through.
        QVERIFY(QFile::resize(sDamaged, 4096));
    }
    AppSettings::SetApplicationDirectory(appDir.path());
    Rig rig;
    rig.detection.RegisterDeviceNotify();
    rig.pFake->PlugUsbDevice(Usb(kUvcFamily));

    // The damaged copy is never handed to the loader, and says why in the log.
    QVERIFY(!SimTestHost::LogTexts().filter(QString("driver copy passed over: %1 (").arg(sDamaged)).isEmpty());
    // Opening a pipe to read blocks until a writer comes, and that would hang the program. The
    // copy therefore has to be turned down without waiting on it.
    if (pPipe)
        QVERIFY(!pPipe->WasWaitedOn());
    if (!sProbedCopy.isEmpty()) {
        // Its model is read through the whole copy.
        QVERIFY(HasDebug(appDir.path() + "/dll/" + sProbedCopy + "/libsenuvc.so"));
        QCOMPARE(rig.announced, QStringList{Status(true, "VX310 Thermal Camera", PublicDefsData::VX310)});
        return;
    }
    // No copy it may load: the camera waits, told which file cannot be loaded.
    QVERIFY(!rig.detection.IsCameraInsert());
    // The reason differs from that of a missing copy: here the file is there, and the detail names
    // the damaged one.
    QCOMPARE(rig.announced, QStringList{Waits(CameraWait::DriverNotLoadable, sDamaged)});
}

// Which drivers are good enough depends on the model: WinUSB is refused for the VQ72, while
// knownCameras accepts it for the VX310Max. An empty driver name and one that cannot be read are
// different cases, with different messages.
void TestCameraDetection::cameraWithoutDriver_data()
{
    QTest::addColumn<int>("nVendorId");
    QTest::addColumn<int>("nProductId");
    QTest::addColumn<bool>("bDriverReadable");
    QTest::addColumn<QString>("sDriver");
    QTest::addColumn<QString>("sDebug");
    QTest::newRow("VQ72 on a kernel driver") << kVQ72[0] << kVQ72[1] << true << "uvcvideo" << "没有安装驱动";
    QTest::newRow("VQ72 on WinUSB") << kVQ72[0] << kVQ72[1] << true << "WinUSB" << "没有安装驱动";
    QTest::newRow("VX310Max on no driver") << kVX310Max[0] << kVX310Max[1] << true << "" << "没有安装驱动";
    QTest::newRow("VX310 family, driver unreadable") << kUvcFamily[0] << kUvcFamily[1] << false << ""
                                                     << "Error getting device type";
}

void TestCameraDetection::cameraWithoutDriver()
{
    QFETCH(int, nVendorId);
    QFETCH(int, nProductId);
    QFETCH(bool, bDriverReadable);
    QFETCH(QString, sDriver);
    QFETCH(QString, sDebug);
    // The type is spelled out because a plain QString and std::nullopt have no common type for the
    // conditional operator.
    const std::optional<QString> driver = bDriverReadable ? std::optional<QString>(sDriver) : std::nullopt;

    Rig rig;
    rig.pFake->AddUsbDevice(UsbDevice(nVendorId, nProductId, driver, "1-1"));
    rig.detection.RegisterDeviceNotify();
    QVERIFY(rig.announced.isEmpty());
    QVERIFY(HasDebug(sDebug));

    // Plugged in: the arrival check finds no usable camera and logs why; there is no camera to close.
    const UsbDeviceRecord plugged = UsbDevice(nVendorId, nProductId, driver, "1-2");
    // The second device sits on another port, so its path differs from the one present at start
    // and the log lines below can only be about the arrival.
    rig.pFake->PlugUsbDevice(plugged);
    QVERIFY(rig.announced.isEmpty());
    if (bDriverReadable)
        QVERIFY(HasLog("CameraDetection::CheckUsbDevice", "没有安装驱动"));
    QVERIFY(HasDebug("插入设备无效"));
    // An unusable arrival is logged as an invalid device that may have no driver, and then goes
    // down the same path as a removal. That is why the log tells of a device pulled out although
    // it was plugged in, and then finds that it is not the current camera.
    QVERIFY(HasLogText("插入设备无效，可能没有安装驱动，USB摄像头插入:" + plugged.sPath));
    QVERIFY(HasLog("CameraDetection::SetCameraStatus", "捕捉设备拔出:" + plugged.sPath));
    QVERIFY(HasLog("CameraDetection::SetCameraStatus", kNotCurrentCamera + plugged.sPath));
}

// A full path has four parts between '#' signs, and its third part has four between '&' signs, of
// which the last must be 0000. The first interface meets this. For interface 2 that last part
// differs, so it is passed over; paths with a part too few are logged as a logic error.
void TestCameraDetection::captureInterfaceShape_data()
{
    QTest::addColumn<QString>("sPath");
    QTest::addColumn<QString>("sLog");
    QTest::addColumn<bool>("bDebugToo");
    QTest::addColumn<bool>("bAnnounced");
    const QString sFirst = CaptureDevice(kVX340SE[0], kVX340SE[1], "VX340SE", 0).sDeviceName;
    QTest::newRow("first interface") << sFirst << "摄像头插入01:" + sFirst << false << true;
    QTest::newRow("second interface") << CaptureDevice(kVX340SE[0], kVX340SE[1], "VX340SE", 2).sDeviceName
                                      << "0000 != usbPortPartList[3]" << false << false;
    QTest::newRow("three '#' parts") << "video4linux#VID_1D6B&PID_0102&MI_00#1&1&2&0000"
                                     << "camera logic error" << true << false;
    QTest::newRow("three '&' parts") << "video4linux#VID_1D6B&PID_0102&MI_00#1&2&0000#/dev/video0"
                                     << "camera logic error" << true << false;
}

void TestCameraDetection::captureInterfaceShape()
{
    QFETCH(QString, sPath);
    QFETCH(QString, sLog);
    QFETCH(bool, bDebugToo);
    QFETCH(bool, bAnnounced);

    Rig rig;
    rig.detection.RegisterDeviceNotify();
    // The camera's first interface is listed in each row, and only the reported path varies.
    // Whether the camera is announced thus depends on the shape of that path. No USB device is
    // listed either: the capture list is enough for a VX340SE.
    rig.pFake->AddCaptureDevice(CaptureDevice(kVX340SE[0], kVX340SE[1], "VX340SE", 0));
    rig.pFake->Report({true, DeviceClass::Capture, sPath});

    QVERIFY(HasLogText(sLog));
    QCOMPARE(HasDebug(sLog), bDebugToo);
    QCOMPARE(rig.announced.size(), bAnnounced ? 1 : 0);
}

void TestCameraDetection::removalClosesCurrentCamera_data()
{
    QTest::addColumn<bool>("bCapture");
    QTest::newRow("USB camera") << false;
    QTest::newRow("capture camera") << true;
}

// The removal announcement must carry the name and type given at the arrival, so that listeners
// know which camera to close. Detection keeps both after closing, and IsCameraInsert is what says
// that no camera is there.
void TestCameraDetection::removalClosesCurrentCamera()
{
    QFETCH(bool, bCapture);
    Rig rig;
    const UsbDeviceRecord usb = Usb(kVQ72);
    const CaptureDeviceRecord capture = CaptureDevice(kVX340SE[0], kVX340SE[1], "VX340SE Camera");
    if (bCapture) {
        rig.pFake->AddUsbDevice(Usb(kVX340SE));
        rig.pFake->AddCaptureDevice(capture);
    } else {
        rig.pFake->AddUsbDevice(usb);
    }
    rig.detection.RegisterDeviceNotify();
    const QString sName = bCapture ? "video=VX340SE Camera" : "";
    const DeviceType eType = bCapture ? PublicDefsData::VX340SE : PublicDefsData::VQ72;
    QCOMPARE(rig.announced, QStringList{Status(true, sName, eType)});

    // For the capture camera the USB device stays on the list, yet nothing is announced again: a
    // VX340SE without its capture interface is no camera to offer.
    if (bCapture)
        rig.pFake->UnplugCaptureDevice(capture.sDeviceName);
    else
        rig.pFake->UnplugUsbDevice(usb.sPath);

    // The live tool bar is switched off before the camera is closed; name and type stay.
    QCOMPARE(rig.announced, (QStringList{Status(true, sName, eType), Title(false), Status(false, sName, eType)}));
    QVERIFY(!rig.detection.IsCameraInsert());
    QCOMPARE(rig.detection.CameraName(), sName);
    QCOMPARE(rig.detection.CurrentDeviceType(), eType);
    QVERIFY(HasLog("CameraDetection::SetCameraStatus", "捕捉设备拔出:" + (bCapture ? capture.sDeviceName.toUpper() : usb.sPath)));
}

// Removals are matched by path and not by model. The first one reported is a VQ72 like the camera
// in use, but on port 1-2 instead of 1-1, and it must not close anything.
void TestCameraDetection::removalOfAnotherDeviceClosesNothing()
{
    Rig rig;
    rig.pFake->AddUsbDevice(Usb(kVQ72, QString("libusbK"), "1-1"));
    rig.detection.RegisterDeviceNotify();
    const QString sOtherVQ72 = Usb(kVQ72, QString("libusbK"), "1-2").sPath;
    const QString sVX310Max = Usb(kVX310Max).sPath;
    const QString sCapture = CaptureDevice(kVX340SE[0], kVX340SE[1], "VX340SE").sDeviceName;
    rig.pFake->Report({false, DeviceClass::UsbDevice, sOtherVQ72});
    rig.pFake->Report({false, DeviceClass::UsbDevice, sVX310Max});
    // A capture path is logged in upper case, so the expected text below is converted, while the
    // USB paths are compared as they are.
    rig.pFake->Report({false, DeviceClass::Capture, sCapture});

    QCOMPARE(rig.announced, QStringList{Status(true, "", PublicDefsData::VQ72)});
    QVERIFY(rig.detection.IsCameraInsert());
    QVERIFY(HasLog("CameraDetection::SetCameraStatus", kNotCurrentCamera + sOtherVQ72));
    QVERIFY(HasLog("CameraDetection::SetCameraStatus", kNotCurrentCamera + sVX310Max));
    QVERIFY(HasLog("CameraDetection::SetCameraStatus", kNotCurrentCamera + sCapture.toUpper()));
}

void TestCameraDetection::refusedSecondCameraKeepsCurrent()
{
    // A VX310 in use; a VQ72 bound to a driver the program cannot use is plugged in and pulled out again.
    UseScenario(m_dir, R"({"devices": [{"model": "VX310"}, {"model": "VQ72", "driver": "usbser", "plugged": false}],
                           "events": [{"at_ms": 50, "plug": 1}, {"at_ms": 250, "unplug": 1}]})");
    auto* pProvider = new SimDeviceProvider;
    // The inner parentheses are needed: without them the line would declare a function named rig
    // that takes a pProvider. Ownership goes to the rig, and the plain pointer stays good for as
    // long as the rig lives.
    Rig rig((std::unique_ptr<DeviceProvider>(pProvider)));
    rig.detection.RegisterDeviceNotify();
    QCOMPARE(rig.announced, QStringList{Status(true, "VX310 Thermal Camera", PublicDefsData::VX310)});

    const QString sVQ72 = pProvider->DevicePath(1);
    // Two such lines are due: one at 50 ms, when the VQ72 is refused for its driver, and one at
    // 250 ms, when it is pulled out. Waiting for the second makes sure that both events are over
    // before the state is checked.
    QTRY_COMPARE_WITH_TIMEOUT(CountLogText(kNotCurrentCamera + sVQ72), 2, 30000);
    QVERIFY(HasLog("CameraDetection::CheckUsbDevice", "没有安装驱动"));
    // The search made for the arriving VQ72 must not come up with the VX310 that is already in
    // use.
    QVERIFY(!HasLog("CameraDetection::CheckUsbDevice", "找到设备:" + pProvider->DevicePath(0)));
    QCOMPARE(rig.announced, QStringList{Status(true, "VX310 Thermal Camera", PublicDefsData::VX310)});
    QVERIFY(rig.detection.IsCameraInsert());
    QCOMPARE(rig.detection.CurrentDeviceType(), PublicDefsData::VX310);
}

void TestCameraDetection::currentCameraGoneAnnouncesAnother_data()
{
    QTest::addColumn<int>("nVendorId");
    QTest::addColumn<int>("nProductId");
    QTest::addColumn<QString>("sCapture"); // the capture interface's description; empty: a USB camera
    QTest::addColumn<int>("eType");
    QTest::addColumn<QString>("sOtherDriver");
    QTest::addColumn<bool>("bStillListed"); // the camera's removal is reported while it is still listed
    QTest::addColumn<bool>("bHandedOver");

    struct Row {
        const char* pszName;
        const int* pIdentity;
        const char* pszCapture;
        DeviceType eType;
    };
    // No camera of the VX310 family in use: two of them present at start cannot be told apart, and neither is
    // announced (tst_familycameras has them plugged in one after the other).
    const Row rows[] = {
        {"VQ72", kVQ72, "", PublicDefsData::VQ72},
        {"VX310Max", kVX310Max, "", PublicDefsData::VX310Max},
        {"VX340SE", kVX340SE, "VX340SE Camera", PublicDefsData::VX340SE},
        {"VX320CDuo", kVX320CDuo, "VX320CDuo Camera", PublicDefsData::VX320CDuo},
    };
    // Four cameras, each leaving with its devices already off the list or still on it, make eight
    // rows. The two rows added below put a VX310 on a refused driver beside the camera, so nothing
    // takes over.
    for (const bool bStillListed : {false, true}) {
        for (const Row& row : rows) {
            QTest::addRow("%s in use, a VX310 beside it%s", row.pszName, bStillListed ? ", still listed" : "")
                << row.pIdentity[0] << row.pIdentity[1] << row.pszCapture << int(row.eType) << "libusbK"
                << bStillListed << true;
        }
    }
    QTest::newRow("VQ72 in use, a VX310 on a refused driver beside it")
        << kVQ72[0] << kVQ72[1] << "" << int(PublicDefsData::VQ72) << "usbser" << false << false;
    QTest::newRow("VX320CDuo in use, a VX310 on a refused driver beside it")
        << kVX320CDuo[0] << kVX320CDuo[1] << "VX320CDuo Camera" << int(PublicDefsData::VX320CDuo) << "usbser"
        << false << false;
}

// When the camera in use leaves, detection searches again for another one that is plugged in. The
// test covers the order of closing and announcing, and the search's duty to skip the camera that
// has just left.
void TestCameraDetection::currentCameraGoneAnnouncesAnother()
{
    QFETCH(int, nVendorId);
    QFETCH(int, nProductId);
    QFETCH(QString, sCapture);
    QFETCH(int, eType);
    QFETCH(QString, sOtherDriver);
    QFETCH(bool, bStillListed);
    QFETCH(bool, bHandedOver);
    Rig rig;
    // The camera in use is listed first, so the other one is found only by a search that goes past it.
    const UsbDeviceRecord inUse = UsbDevice(nVendorId, nProductId, QString("libusbK"), "1-1");
    const CaptureDeviceRecord capture = CaptureDevice(nVendorId, nProductId, sCapture);
    rig.pFake->AddUsbDevice(inUse);
    if (!sCapture.isEmpty())
        rig.pFake->AddCaptureDevice(capture);
    rig.pFake->AddUsbDevice(Usb(kUvcFamily, sOtherDriver, "1-2"));
    rig.detection.RegisterDeviceNotify();
    // A camera of the VX310 family by the name its driver lists it under.
    const QString sName = !sCapture.isEmpty()             ? "video=" + sCapture
                          : eType == PublicDefsData::VX310 ? QStringLiteral("VX310 Thermal Camera")
                                                           : QString();
    QCOMPARE(rig.announced, QStringList{Status(true, sName, eType)});

    // The camera in use leaves: a capture camera's interface first, while its USB device is still listed.
    rig.announced.clear();
    // Report tells of the removal without taking the device off the list. The search that follows
    // meets the leaving camera first, since it is listed first, and must not announce it again.
    if (bStillListed) {
        if (!sCapture.isEmpty())
            rig.pFake->Report({false, DeviceClass::Capture, capture.sDeviceName});
        rig.pFake->Report({false, DeviceClass::UsbDevice, inUse.sPath});
    } else {
        if (!sCapture.isEmpty())
            rig.pFake->UnplugCaptureDevice(capture.sDeviceName);
        rig.pFake->UnplugUsbDevice(inUse.sPath);
    }

    // The one still plugged in is announced when its driver is usable.
    QStringList expected{Title(false), Status(false, sName, eType)};
    if (bHandedOver)
        expected << Status(true, "VX310 Thermal Camera", PublicDefsData::VX310);
    QCOMPARE(rig.announced, expected);
    QCOMPARE(rig.detection.IsCameraInsert(), bHandedOver);
}

void TestCameraDetection::unusableCameraIsPassedOver_data()
{
    QTest::addColumn<QList<int>>("devices");  // types plugged in, in listing order: 1 VQ72, 7 VX320CDuo, 8 VX310Max
    QTest::addColumn<QList<int>>("unusable"); // types the live page cannot open
    QTest::addColumn<int>("nRemoved");        // the type pulled out after the start, 0: none
    QTest::addColumn<QStringList>("expected");

    const QString sDuo = "video=VX320CDuo Camera";
    const QString sVQ72 = Status(true, "", 1);
    const QString sMax = Status(true, "", 8);
    const QString sDuoIn = Status(true, sDuo, 7);
    QTest::newRow("at start, a USB camera") << QList<int>{1, 8} << QList<int>{1} << 0
                                            << QStringList{sVQ72, sMax, PassedOver(1)};
    QTest::newRow("at start, a capture camera") << QList<int>{7, 1} << QList<int>{7} << 0
                                                << QStringList{sDuoIn, sVQ72, PassedOver(7)};
    // The VX320CDuo is announced and fails, so the VQ72 is announced, and then the VX320CDuo is
    // told as passed over. The VQ72 fails in turn, which brings the VX310Max and after it
    // PassedOver(1). The replacement thus comes ahead of the word on the camera it replaces.
    QTest::newRow("two in a row") << QList<int>{7, 1, 8} << QList<int>{7, 1} << 0
                                  << QStringList{sDuoIn, sVQ72, PassedOver(7), sMax, PassedOver(1)};
    // The camera in use goes; the one beside it cannot be opened, the next one can.
    QTest::newRow("hand-over") << QList<int>{1, 7, 8} << QList<int>{7} << 1
                               << QStringList{sVQ72, Title(false), Status(false, "", 1), sDuoIn, sMax, PassedOver(7)};
    // Nothing else to use: the last one tried stays the camera whose removal is announced, and after it the one
    // passed over is tried again, so that the page says why it cannot be opened.
    QTest::newRow("none usable, then the current one goes")
        << QList<int>{7, 1} << QList<int>{7, 1} << 1
        << QStringList{sDuoIn, sVQ72, PassedOver(7), Title(false), Status(false, "", 1), sDuoIn};
}

// Plays a live page that cannot open certain cameras and checks that detection moves on to the
// next one listed, and stops when there is none left to try.
void TestCameraDetection::unusableCameraIsPassedOver()
{
    QFETCH(QList<int>, devices);
    QFETCH(QList<int>, unusable);
    QFETCH(int, nRemoved);
    QFETCH(QStringList, expected);

    Rig rig;
    rig.FailOpening(unusable);
    QMap<int, UsbDeviceRecord> usb;
    // The port number follows the place in the row, giving 1-1, 1-2 and 1-3. The records are kept
    // by type, which works because no row has a type twice.
    for (int i = 0; i < devices.size(); ++i) {
        const int* pIdentity = devices[i] == 1 ? kVQ72 : devices[i] == 7 ? kVX320CDuo : kVX310Max;
        usb[devices[i]] = UsbDevice(pIdentity[0], pIdentity[1], QString("libusbK"), QString("1-%1").arg(i + 1));
        rig.pFake->AddUsbDevice(usb[devices[i]]);
        if (devices[i] == 7)
            rig.pFake->AddCaptureDevice(CaptureDevice(kVX320CDuo[0], kVX320CDuo[1], "VX320CDuo Camera"));
    }
    rig.detection.RegisterDeviceNotify();
    if (nRemoved != 0) {
        // Once the start has settled, every report heard.
        QTRY_COMPARE_WITH_TIMEOUT(rig.announced, expected.mid(0, expected.indexOf(Title(false))), 30000);
        // In the last row the list is complete while the report on the VQ72 is still queued.
        // Delivering it here lets detection hear that this camera failed as well before it is
        // unplugged; otherwise the removal would come first.
        QCoreApplication::sendPostedEvents();
        rig.pFake->UnplugUsbDevice(usb[nRemoved].sPath);
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.announced, expected, 30000);
    // Every report has been heard: nothing more follows.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rig.announced, expected);
}

// A report counts only if name and type both match the camera announced last. The first one has
// the right name, which is empty, and the wrong type; the second has the right type and the wrong
// name. A usable VX310Max stands by, so a report wrongly accepted would show as its announcement.
void TestCameraDetection::reportOfAnEarlierCameraChangesNothing()
{
    Rig rig;
    rig.pFake->AddUsbDevice(Usb(kVQ72, QString("libusbK"), "1-1"));
    rig.pFake->AddUsbDevice(Usb(kVX310Max, QString("libusbK"), "1-2"));
    rig.detection.RegisterDeviceNotify();
    // The page tells of a camera that is not the one announced last (a report that crossed a change).
    rig.detection.slot_cameraNotOpened("", PublicDefsData::VX310Max, "why");
    rig.detection.slot_cameraNotOpened("video=VX340SE", PublicDefsData::VQ72, "why");
    QCOMPARE(rig.announced, QStringList{Status(true, "", PublicDefsData::VQ72)});
    QCOMPARE(rig.detection.CurrentDeviceType(), PublicDefsData::VQ72);
}

void TestCameraDetection::duoReplugBurstIsOneArrival()
{
    Rig rig;
    const CaptureDeviceRecord capture = CaptureDevice(kVX320CDuo[0], kVX320CDuo[1], "VX320CDuo Camera");
    rig.pFake->AddUsbDevice(Usb(kVX320CDuo, QString()));
    rig.pFake->AddCaptureDevice(capture);
    rig.detection.RegisterDeviceNotify();
    const QString sName = "video=VX320CDuo Camera";
    const QString sIn = Status(true, sName, PublicDefsData::VX320CDuo);
    QCOMPARE(rig.announced, QStringList{sIn});

    // Twenty re-plugs faster than its capture interface settles: the removal is told at once, the arrival once,
    // after the last re-plug has settled.
    for (int i = 0; i < 20; ++i) {
        rig.pFake->UnplugCaptureDevice(capture.sDeviceName);
        rig.pFake->PlugCaptureDevice(capture);
    }
    const QStringList expected{sIn, Title(false), Status(false, sName, PublicDefsData::VX320CDuo), sIn};
    QCOMPARE(rig.announced, expected.mid(0, 3));
    QTRY_COMPARE_WITH_TIMEOUT(rig.announced, expected, 30000);
    // The gate is entered once for twenty arrivals. The camera found at start does not pass
    // through it, or the count would be 2.
    QCOMPARE(CountLogText("SetCameraStatus in:" + capture.sDeviceName.toUpper()), 1);
}

// Once the program is closing, arrivals and removals are turned away alike. Even the removal of
// the camera in use changes nothing: it still counts as inserted, and nobody is told to close it.
void TestCameraDetection::eventsAfterQuitAreIgnored()
{
    Rig rig;
    const UsbDeviceRecord vq72 = Usb(kVQ72, QString("libusbK"), "1-1");
    rig.pFake->AddUsbDevice(vq72);
    rig.detection.RegisterDeviceNotify();
    const QStringList before = rig.announced;

    g_bAppClosing = true;
    const UsbDeviceRecord vx310Max = Usb(kVX310Max, QString("libusbK"), "1-2");
    const CaptureDeviceRecord capture = CaptureDevice(kVX340SE[0], kVX340SE[1], "VX340SE");
    rig.pFake->PlugUsbDevice(vx310Max);
    rig.pFake->PlugCaptureDevice(capture);
    rig.pFake->UnplugUsbDevice(vq72.sPath);

    QCOMPARE(rig.announced, before);
    QVERIFY(rig.detection.IsCameraInsert());
    // One path for each of the three events, the capture path in upper case as it is logged. The
    // path is given as the failure message, to show which event got through.
    for (const QString& sPath : {vx310Max.sPath, capture.sDeviceName.toUpper(), vq72.sPath})
        QVERIFY2(HasLog("CameraDetection::SetCameraStatus", "软件已关闭，不能启动设备:" + sPath), qPrintable(sPath));
    QVERIFY(!HasLog("CameraDetection::SetCameraStatus", "SetCameraStatus in:" + vx310Max.sPath));
}

// Four ports are present at start: two with the firmware identity, one without identifiers and one
// whose product id is off by one. Only the two matching ones are told of, through a signal
// separate from that of the cameras.
void TestCameraDetection::firmwareModeReachesOnlySettings()
{
    Rig rig;
    const auto port = [](const QString& sName, bool bIds, int nVendorId, int nProductId) {
        return SerialPortRecord{sName, bIds, quint16(nVendorId), quint16(nProductId)};
    };
    rig.pFake->AddSerialPort(port("ttyACM0", true, kFirmwareSerial[0], kFirmwareSerial[1]));
    rig.pFake->AddSerialPort(port("ttyS0", false, 0, 0));
    rig.pFake->AddSerialPort(port("ttyACM1", true, kFirmwareSerial[0], 0xA4A8));
    rig.pFake->AddSerialPort(port("ttyACM2", true, kFirmwareSerial[0], kFirmwareSerial[1]));
    rig.detection.RegisterDeviceNotify();
    // Once per matching port, and never as a camera.
    QCOMPARE(rig.announced, (QStringList{Firmware(true), Firmware(true)}));
    // The current type reads VX340SE although no camera is in, so the type alone does not say that
    // a camera is there; IsCameraInsert has to be asked as well.
    QCOMPARE(rig.detection.CurrentDeviceType(), PublicDefsData::VX340SE);
    QVERIFY(!rig.detection.IsCameraInsert());

    rig.announced.clear();
    // This leaves ttyACM0 as the one matching port. The arrival of a USB device with the firmware
    // identity is then told once, and its removal once.
    rig.pFake->RemoveSerialPort("ttyACM2");
    const UsbDeviceRecord firmware = Usb(kFirmwareSerial, QString("cdc_acm"));
    rig.pFake->PlugUsbDevice(firmware);
    rig.pFake->UnplugUsbDevice(firmware.sPath);
    QCOMPARE(rig.announced, (QStringList{Firmware(true), Firmware(false)}));
}

// The same port that is told of when no camera is found stays unmentioned here: the search at
// start turns to the serial ports only if it has no camera to announce.
void TestCameraDetection::firmwareModeNotLookedForBesideCamera()
{
    Rig rig;
    rig.pFake->AddUsbDevice(Usb(kVQ72));
    rig.pFake->AddSerialPort({"ttyACM0", true, quint16(kFirmwareSerial[0]), quint16(kFirmwareSerial[1])});
    rig.detection.RegisterDeviceNotify();
    QCOMPARE(rig.announced, QStringList{Status(true, "", PublicDefsData::VQ72)});
}

// If the USB devices cannot be listed, the start search goes on to the serial ports instead of
// stopping, so firmware mode is still found. An arriving VQ72 cannot be looked up either, and is
// treated like a device without a driver.
void TestCameraDetection::unlistableUsbDevices()
{
    Rig rig;
    rig.pFake->SetUsbListFails(true);
    rig.pFake->AddSerialPort({"ttyACM0", true, quint16(kFirmwareSerial[0]), quint16(kFirmwareSerial[1])});
    rig.detection.RegisterDeviceNotify();
    QVERIFY(HasDebug("无法获取设备信息集"));
    QCOMPARE(rig.announced, QStringList{Firmware(true)});

    const UsbDeviceRecord vq72 = Usb(kVQ72);
    rig.pFake->PlugUsbDevice(vq72);
    QVERIFY(HasLog("CameraDetection::CheckUsbDevice", "无法获取设备信息集"));
    QVERIFY(HasLogText("插入设备无效，可能没有安装驱动，USB摄像头插入:" + vq72.sPath));
    QCOMPARE(rig.announced, QStringList{Firmware(true)});
}

// The monitor reports plugging and unplugging, while the search at start reads the device list. A
// failure of the first, logged as 注册失败 (registration failed), must not keep a camera that is
// already plugged in from being announced.
void TestCameraDetection::monitorThatFailsToStart()
{
    Rig rig;
    rig.pFake->SetStartFails(true);
    rig.pFake->AddUsbDevice(Usb(kVQ72));
    rig.detection.RegisterDeviceNotify();
    QVERIFY(HasDebug("注册失败"));
    QCOMPARE(rig.announced, QStringList{Status(true, "", PublicDefsData::VQ72)});
}

// The maker and model markers are accepted all in upper case or all in lower case, but not in
// mixed case. The blank after the first vendor name does no harm to the match.
void TestCameraDetection::cameraDrive_data()
{
    QTest::addColumn<QString>("sVendor");
    QTest::addColumn<QString>("sModel");
    QTest::addColumn<bool>("bRecognised");
    QTest::newRow("BRELVIK_DRV") << "BRELVIK " << "DRV" << true;
    QTest::newRow("brelvik_dev") << "brelvik" << "dev" << true;
    QTest::newRow("markers are case-sensitive") << "Brelvik" << "Drv" << false;
    QTest::newRow("another maker") << "Generic" << "Flash Disk" << false;
}

// The arrival of a disk with the camera's markers starts a look through the removable volumes for
// a folder named VX340. Volume a has none, b and c have one, and the path ends up as c.
void TestCameraDetection::cameraDrive()
{
    QFETCH(QString, sVendor);
    QFETCH(QString, sModel);
    QFETCH(bool, bRecognised);

    QTemporaryDir volumes;
    const QStringList roots = {volumes.filePath("a"), volumes.filePath("b"), volumes.filePath("c")};
    QVERIFY(QDir().mkpath(roots[0]));
    QVERIFY(QDir().mkpath(roots[1] + "/VX340"));
    QVERIFY(QDir().mkpath(roots[2] + "/VX340"));
    Rig rig;
    rig.pFake->SetRemovableVolumeRoots(roots);
    rig.detection.RegisterDeviceNotify();
    const QString sDisk = DevicePaths::DiskPath(0x1234, 0x5678, sVendor, sModel, "/dev/sdb");
    rig.pFake->Report({true, DeviceClass::Disk, sDisk});

    // Every removable volume is looked at; the last with the camera's folder is kept, also after removal.
    QCOMPARE(rig.detection.CameraDrivePath(), bRecognised ? roots[2] : QString());
    // This message, that the volume is not the VX340's drive, comes from volume a. A disk without
    // the markers must not set off the look through the volumes, so the message is missing there.
    QCOMPARE(HasDebug("不是VX340的U盘"), bRecognised);
    rig.pFake->Report({false, DeviceClass::Disk, sDisk});
    QCOMPARE(rig.detection.CameraDrivePath(), bRecognised ? roots[2] : QString());
    QVERIFY(rig.announced.isEmpty());
}

void TestCameraDetection::defaultScenarioAnnouncesVX310()
{
    UseScenarioFile(QString(CORVALE_SOURCE_DIR) + "/sim/scenarios/default.json");
    std::unique_ptr<DeviceProvider> pProvider = DeviceProvider::CreateForProcess();
    // The type is checked before the move, since pProvider is empty afterwards. It shows that
    // naming a scenario is enough for the program's own factory to choose the simulator.
    QVERIFY(dynamic_cast<SimDeviceProvider*>(pProvider.get()));
    Rig rig(std::move(pProvider));
    rig.detection.RegisterDeviceNotify();
    QCOMPARE(rig.announced, QStringList{Status(true, "VX310 Thermal Camera", PublicDefsData::VX310)});
}

void TestCameraDetection::scenarioPlugsAndUnplugs()
{
    UseScenario(m_dir, R"({"devices": [{"model": "VX310Plus", "plugged": false}],
                           "events": [{"at_ms": 50, "plug": 0}, {"at_ms": 250, "unplug": 0}]})");
    Rig rig(std::make_unique<SimDeviceProvider>());
    rig.detection.RegisterDeviceNotify();
    // The scenario's events need the event loop, so nothing can have been announced yet. The wait
    // that follows runs the loop through both events, the plug at 50 ms and the unplug at 250 ms.
    QVERIFY(rig.announced.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(rig.announced.size(), 3, 30000);
    QCOMPARE(rig.announced, (QStringList{Status(true, "VX310Plus Thermal Camera", PublicDefsData::VX310Plus), Title(false),
                                         Status(false, "VX310Plus Thermal Camera", PublicDefsData::VX310Plus)}));
    QVERIFY(!sim::Hardware::Instance().Cameras()[0]->Plugged());
}

void TestCameraDetection::familyCameraChosenAmongSeveralIsLogged()
{
    // Two cameras of the family present at start: the probe of the first one found sees two listed devices that no
    // camera is known as yet, and takes the first, which the log tells as a choice; the second one is told apart only
    // from that one, so which is which is a choice all the same. A third, plugged in once both are gone, is told apart.
    UseScenario(m_dir, R"({"devices": [{"model": "VX310"}, {"model": "VX310Plus"}, {"model": "VR310", "plugged": false}],
                           "events": [{"at_ms": 50, "unplug": 0}, {"at_ms": 100, "unplug": 1}, {"at_ms": 150, "plug": 2}]})");
    auto* pProvider = new SimDeviceProvider;
    Rig rig((std::unique_ptr<DeviceProvider>(pProvider)));
    rig.detection.RegisterDeviceNotify();
    const QString sTaken = "is taken for the listed device of serial number";
    // This test follows the log alone. Each of the three cameras leaves one line with this phrase:
    // two that end by saying the choice cannot be told, and the last, for the VR310, without that
    // ending.
    QTRY_COMPARE_WITH_TIMEOUT(SimTestHost::LogTexts().filter(sTaken).size(), 3, 30000);
    const QStringList taken = SimTestHost::LogTexts().filter(sTaken);
    const QString sChoice = ": which one it is cannot be told";
    const QStringList expected{
        QString("the camera plugged in as %1 %2 P200012503150042, one of 2 listed devices not known yet%3")
            .arg(pProvider->DevicePath(0), sTaken, sChoice),
        QString("the camera plugged in as %1 %2 P200402503150043, told apart from cameras taken by a choice%3")
            .arg(pProvider->DevicePath(1), sTaken, sChoice),
        QString("the camera plugged in as %1 %2 P200312503150044").arg(pProvider->DevicePath(2), sTaken)};
    // Both sides are put in upper case, so a path logged in another case still matches. The rest
    // must agree in full, which is what proves that the third line carries no word of a choice.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(taken.at(i).toUpper(), expected.at(i).toUpper());
}

void TestCameraDetection::simulatedVX340SE()
{
    UseScenario(m_dir, R"({"devices": [{"model": "VX340SE", "name": "VX340SE Thermal Camera"}]})");
    auto* pProvider = new SimDeviceProvider;
    Rig rig((std::unique_ptr<DeviceProvider>(pProvider)));
    // The camera belongs to the provider, which the rig now holds, so the reference is good until
    // the rig goes.
    SimSerialCamera& camera = *pProvider->SerialCamera(0);
    QCOMPARE(camera.CurrentMode(), SimSerialCamera::Mode::Camera);
    // The simulator's port with the camera's USB identity, its capture pipe as the camera's capture device.
    const QVector<SerialPortRecord> ports = pProvider->SerialPorts();
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports[0].sPortName, camera.SerialPort());
    QVERIFY(ports[0].bHasIdentifiers);
    QCOMPARE(ports[0].nVendorId, quint16(kVX340SE[0]));
    QCOMPARE(ports[0].nProductId, quint16(kVX340SE[1]));
    const QVector<CaptureDeviceRecord> captures = pProvider->CaptureDevices();
    QCOMPARE(captures.size(), 1);
    QVERIFY(captures[0].sDeviceName.startsWith("video4linux#VID_1D6B&PID_0102&MI_00#"));
    QCOMPARE(captures[0].eInputKind, CaptureInputKind::RawYuyvPipe);
    QCOMPARE(captures[0].sInputPath, camera.CapturePipe());

    rig.detection.RegisterDeviceNotify();
    const QString sName = "video=VX340SE Thermal Camera";
    QCOMPARE(rig.announced, QStringList{Status(true, sName, PublicDefsData::VX340SE)});

    // The control command acts on the simulated camera, and the news reaches detection through the
    // event loop, hence the waits. Port and capture device must leave the provider's lists along
    // with the camera, and a later plug brings it back under the same name.
    camera.Control("unplug");
    QTRY_COMPARE(rig.announced.size(), 3);
    QCOMPARE(rig.announced.mid(1), (QStringList{Title(false), Status(false, sName, PublicDefsData::VX340SE)}));
    QVERIFY(pProvider->SerialPorts().isEmpty());
    QVERIFY(pProvider->CaptureDevices().isEmpty());
    camera.Control("plug");
    QTRY_COMPARE(rig.announced.size(), 4);
    QCOMPARE(rig.announced.last(), Status(true, sName, PublicDefsData::VX340SE));
}

// Takes a VX340SE into firmware-update mode and back, as an upgrade does. The counts waited for
// are running totals: 1 after the start, 4 once the camera has closed and firmware mode is told, 6
// after the reset.
void TestCameraDetection::simulatedVX340SEFirmwareMode()
{
    UseScenario(m_dir, R"({"devices": [{"model": "VX340SE"}]})");
    auto* pProvider = new SimDeviceProvider;
    Rig rig((std::unique_ptr<DeviceProvider>(pProvider)));
    rig.detection.RegisterDeviceNotify();
    QCOMPARE(rig.announced.size(), 1);
    SimSerialCamera& camera = *pProvider->SerialCamera(0);

    // The upgrade command restarts the camera as its firmware-update serial device.
    QSerialPort port(camera.SerialPort());
    QVERIFY(port.open(QIODevice::ReadWrite));
    port.write(QByteArray::fromHex("55AA20001F5A"));
    QVERIFY(port.waitForBytesWritten(1000));
    QTRY_COMPARE_WITH_TIMEOUT(rig.announced.size(), 4, 10000);
    QCOMPARE(rig.announced.mid(1), (QStringList{Title(false), Status(false, "video=VX340SE Thermal Camera", 0),
                                                Firmware(true)}));
    // The serial port keeps its name and changes its identity, so the port name alone does not
    // tell which mode the camera is in. There is no capture device in this mode.
    const QVector<SerialPortRecord> ports = pProvider->SerialPorts();
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports[0].sPortName, camera.SerialPort());
    QCOMPARE(ports[0].nVendorId, quint16(kFirmwareSerial[0]));
    QCOMPARE(ports[0].nProductId, quint16(kFirmwareSerial[1]));
    QVERIFY(pProvider->CaptureDevices().isEmpty());

    // The reset after an upload boots the camera again: the update port leaves, the camera comes back.
    UsbPkt link;
    QVERIFY(link.open(camera.SerialPort()));
    QCOMPARE(link.send_reset(), 0);
    // The end of firmware mode is told before the camera is announced again, so the settings are
    // done with the update device by the time the camera is back.
    QTRY_COMPARE_WITH_TIMEOUT(rig.announced.size(), 6, 10000);
    QCOMPARE(rig.announced.mid(4), (QStringList{Firmware(false), Status(true, "video=VX340SE Thermal Camera", 0)}));
    // value(0) gives a default record if the list is empty, so a missing port fails the comparison
    // instead of reading past the end.
    QCOMPARE(pProvider->SerialPorts().value(0).nProductId, quint16(kVX340SE[1]));
}

void TestCameraDetection::arrivingCaptureCameraIsAnnounced_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second"); // plugged in later
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    // In the first row the two cameras differ by model, in the second by name alone, which shows
    // that the arriving device itself is looked up and not just its model.
    QTest::newRow("a VX320CDuo beside a VX340SE")
        << R"({"model": "VX340SE"})" << R"({"model": "VX320CDuo", "plugged": false})"
        << "video=VX320CDuo Thermal Camera" << int(PublicDefsData::VX320CDuo);
    QTest::newRow("a second VX320CDuo")
        << R"({"model": "VX320CDuo", "name": "First Duo"})"
        << R"({"model": "VX320CDuo", "name": "Second Duo", "plugged": false})" << "video=Second Duo"
        << int(PublicDefsData::VX320CDuo);
}

void TestCameraDetection::arrivingCaptureCameraIsAnnounced()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, name);
    QFETCH(int, type);
    UseScenario(m_dir, QString(R"({"devices": [%1, %2]})").arg(first, second));
    auto* pProvider = new SimDeviceProvider;
    Rig rig((std::unique_ptr<DeviceProvider>(pProvider)));
    rig.detection.RegisterDeviceNotify();
    QCOMPARE(rig.announced.size(), 1);

    // The capture camera listed first is still there: the one plugged in is announced, not that one again.
    pProvider->SetPlugged(1, true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.announced.size(), 2, 30000);
    QCOMPARE(rig.announced.last(), Status(true, name, type));
    QCOMPARE(rig.detection.CameraName(), name);
}

// Supplies main with a Qt application object, which the queued calls and timed waits above depend
// on. The moc output is included below because the test class, with its Q_OBJECT, is defined in a
// source file and not in a header.
QTEST_MAIN(TestCameraDetection)
#include "tst_cameradetection.moc"
