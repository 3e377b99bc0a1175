#include "FirmwareWizardTest.h"

#include "AppSettings.h"
#include "CameraPeer.h"
#include "FakeDeviceProvider.h"
#include "FirmwarePeer.h"
#include "FirmwareTestHost.h"
#include "FirmwareUploader.h"
#include "LiveCamera.h"
#include "PublicDefsData.h"
#include "QFirmwareUpdateDialog.h"
#include "QOnlineAnalysisWidget.h"
#include "QSerialUser.h"
#include "QUpgradeProgressBar.h"
#include "QUpgradeTip.h"
#include "SerialChannelCall.h"
#include "SimDeviceProvider.h"
#include "SimSerialCamera.h"
#include "SimTestHost.h"
#include "UsbPkt.h"
#include "stdoutcapture.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

using FirmwareTestHost::Device;
using FirmwareTestHost::Image;
using FirmwareTestHost::WriteZip;
using FirmwareTestHost::ZipEntry;

namespace {

constexpr int kWaitMs = 20000;
constexpr int kPollMs = 20;
// Only catches a hang: a whole upload on a loaded machine.
constexpr int kRunDeadlineMs = 180000;

template <typename T>
T* Child(const QObject& parent, const char* pszName)
{
    T* pChild = parent.findChild<T*>(QString::fromLatin1(pszName));
    if (!pChild)
        qWarning("no child %s", pszName);
    return pChild;
}

QString CurrentPage(const QFirmwareUpdateDialog& wizard)
{
    return Child<QStackedWidget>(wizard, "stackedWidgetFirmwareUpdate")->currentWidget()->objectName();
}

// Calls fnAct on the first visible top-level widget of type T, from the event loop, as soon as one shows.
template <typename T>
void WhenShown(std::function<void(T&)> fnAct)
{
    auto* pTimer = new QTimer;
    QObject::connect(pTimer, &QTimer::timeout, pTimer, [pTimer, fnAct] {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (auto* pFound = qobject_cast<T*>(pWidget); pFound && pFound->isVisible()) {
                pTimer->stop();
                pTimer->deleteLater();
                fnAct(*pFound);
                return;
            }
        }
    });
    pTimer->start(kPollMs);
}

// Chooses sPath in the wizard's file chooser; an empty path cancels it. The path is typed into the file name
// field, as a user does, with the chooser active and the field in focus as the window system leaves them some
// time after the chooser shows (selectFile would leave a field in focus alone).
void ChooseFile(const QString& sPath)
{
    WhenShown<QFileDialog>([sPath](QFileDialog& chooser) {
        if (sPath.isEmpty()) {
            chooser.reject();
            return;
        }
        if (auto* pName = chooser.findChild<QLineEdit*>("fileNameEdit")) {
            QApplication::setActiveWindow(&chooser);
            pName->setFocus();
            pName->setText(sPath);
            QMetaObject::invokeMethod(&chooser, "accept"); // as the chooser's own button does
        }
        if (chooser.isVisible()) { // a chooser that stays would wait for ever
            chooser.reject();
            QFAIL(qPrintable("the chooser did not take " + sPath));
        }
    });
}

// What the result dialog told: its page and its two texts, and the wizard's state meanwhile; it is then closed
// with its button.
struct Result {
    QString sPage;
    QString sTitle;
    QString sText;
    int eStateShown = -1;
};
void ReadResult(const std::shared_ptr<Result>& pResult)
{
    WhenShown<QUpgradeTip>([pResult](QUpgradeTip& tip) {
        if (const auto* pWizard = qobject_cast<QFirmwareUpdateDialog*>(tip.parentWidget()))
            pResult->eStateShown = pWizard->CurrentState();
        const bool bFailed = Child<QStackedWidget>(tip, "stackedWidgetUpgrade")->currentWidget()->objectName()
                             == "pageUpgradeFail";
        pResult->sPage = bFailed ? "fail" : "success";
        pResult->sTitle = Child<QLabel>(tip, bFailed ? "labelUpgradeFailInfo1" : "labelUpgradeSuccessInfo1")->text();
        pResult->sText = Child<QLabel>(tip, bFailed ? "labelUpgradeFailInfo2" : "labelUpgradeSuccessInfo2")->text();
        QTest::mouseClick(Child<QPushButton>(tip, bFailed ? "btnUpgradeFailKnow" : "btnUpgradeSuccessKnow"),
                          Qt::LeftButton);
    });
}

// A wizard shown on step 3 with a camera connected.
std::unique_ptr<QFirmwareUpdateDialog> WizardOnStep3()
{
    auto pWizard = std::make_unique<QFirmwareUpdateDialog>();
    pWizard->show();
    pWizard->setDeviceState(true, 0);
    QTest::mouseClick(Child<QPushButton>(*pWizard, "btnNextByFUStep1"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(*pWizard, "btnNextByFUStep2"), Qt::LeftButton);
    return pWizard;
}

// One run with the package: chosen, uploaded, its result read. The upload runs on a thread of its own: the
// result is told once it has ended.
Result Run(QFirmwareUpdateDialog& wizard, const QString& sZip)
{
    const auto pResult = std::make_shared<Result>();
    ChooseFile(sZip);
    ReadResult(pResult);
    QTest::mouseClick(Child<QPushButton>(wizard, "btnNextByFUStep3"), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !pResult->sPage.isEmpty(); }, kRunDeadlineMs))
        qWarning("the run told no result");
    return *pResult;
}

// Runs fnCall on the GUI thread inside the first wait of the clock at which fnWhen holds.
void DuringFirstWaitWhen(SteppedClock& clock, const std::function<bool()>& fnWhen, const std::function<void()>& fnCall)
{
    clock.DuringNextWait([&clock, fnWhen, fnCall] {
        if (fnWhen())
            fnCall();
        else
            DuringFirstWaitWhen(clock, fnWhen, fnCall);
    });
}

// The camera in its firmware-update mode on a line of the test's own, found among the serial ports from now on.
void ListUpdatePort(FakeDeviceProvider& ports, const FirmwarePeer& peer)
{
    ports.AddSerialPort({peer.PortPath(), true, QFirmwareUpdateDialog::kUpgradeVendorId,
                         QFirmwareUpdateDialog::kUpgradeProductId});
}

// Records the pages the wizard asked the system's browser to open.
class LinkRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

} // namespace

void FirmwareWizardTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SimTestHost::InstallCapture(SimTestHost::Warnings::Shown);
}

void FirmwareWizardTest::init()
{
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    QSerialUser::instance().reset();
    SimTestHost::ClearCapture();
}

void FirmwareWizardTest::cleanup() { QSerialUser::instance().reset(); }

void FirmwareWizardTest::stepsAndDeviceState()
{
    QFirmwareUpdateDialog wizard;
    wizard.show();
    QVERIFY(wizard.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(CurrentPage(wizard), QString("pageFirmwareUpdateStep1"));
    QCOMPARE(wizard.focusWidget(), Child<QPushButton>(wizard, "btnNextByFUStep1"));
    QVERIFY(!Child<QUpgradeProgressBar>(wizard, "widgetUpgradeProgressBar")->isVisible());
    QCOMPARE(Child<QLabel>(wizard, "labelStep1InfoPart1URL")->text(), QString(QFirmwareUpdateDialog::kDownloadPage));

    QTest::mouseClick(Child<QPushButton>(wizard, "btnNextByFUStep1"), Qt::LeftButton);
    QCOMPARE(CurrentPage(wizard), QString("pageFirmwareUpdateStep2"));
    auto* pNext2 = Child<QPushButton>(wizard, "btnNextByFUStep2");
    QVERIFY(!pNext2->isEnabled());
    QCOMPARE(pNext2->text(), QString::fromUtf8("请连接设备"));
    wizard.setDeviceState(true, 0);
    QVERIFY(pNext2->isEnabled());
    QCOMPARE(pNext2->text(), QString::fromUtf8("下一步"));

    QTest::mouseClick(pNext2, Qt::LeftButton);
    QCOMPARE(CurrentPage(wizard), QString("pageFirmwareUpdateStep3"));
    QCOMPARE(Child<QPushButton>(wizard, "btnNextByFUStep3")->text(), QString::fromUtf8("上传固件包"));
    QCOMPARE(wizard.CurrentState(), QFirmwareUpdateDialog::StateIdle);
    // The camera leaves while step 3 waits: back to step 2.
    wizard.setDeviceState(false, 0);
    QCOMPARE(CurrentPage(wizard), QString("pageFirmwareUpdateStep2"));
    QVERIFY(!pNext2->isEnabled());
    QTest::mouseClick(Child<QPushButton>(wizard, "btnLastByFUStep2"), Qt::LeftButton);
    QCOMPARE(CurrentPage(wizard), QString("pageFirmwareUpdateStep1"));
    QTest::mouseClick(Child<QPushButton>(wizard, "btnCancelByFUStep1"), Qt::LeftButton);
    QVERIFY(!wizard.isVisible());
}

void FirmwareWizardTest::downloadLink()
{
    LinkRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "Open");
    QFirmwareUpdateDialog wizard;
    wizard.show();
    QTest::mousePress(Child<QLabel>(wizard, "labelStep1InfoPart1URL"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QFirmwareUpdateDialog::kDownloadPage)});
}

void FirmwareWizardTest::chooserCancelled()
{
    const auto pWizard = WizardOnStep3();
    ChooseFile(QString());
    QTest::mouseClick(Child<QPushButton>(*pWizard, "btnNextByFUStep3"), Qt::LeftButton);
    QCOMPARE(CurrentPage(*pWizard), QString("pageFirmwareUpdateStep3"));
    QCOMPARE(pWizard->CurrentState(), QFirmwareUpdateDialog::StateIdle);
    auto* pNext3 = Child<QPushButton>(*pWizard, "btnNextByFUStep3");
    QVERIFY(pNext3->isEnabled());
    QVERIFY(Child<QPushButton>(*pWizard, "btnLastByFUStep3")->isEnabled());
    QVERIFY(Child<QPushButton>(*pWizard, "btnFirmwareUpdateClose")->isEnabled());
    QCOMPARE(pNext3->text(), QString::fromUtf8("上传固件包"));
    QVERIFY(pNext3->isVisible());
    QVERIFY(pWizard->isVisible());
}

void FirmwareWizardTest::removalClosesTheChooser()
{
    const auto pWizard = WizardOnStep3();
    WhenShown<QFileDialog>([&](QFileDialog&) { pWizard->setDeviceState(false, 0); });
    QTest::mouseClick(Child<QPushButton>(*pWizard, "btnNextByFUStep3"), Qt::LeftButton);
    QVERIFY(!pWizard->findChild<QFileDialog*>());
    QCOMPARE(CurrentPage(*pWizard), QString("pageFirmwareUpdateStep2"));
    QCOMPARE(pWizard->CurrentState(), QFirmwareUpdateDialog::StateIdle);
}

void FirmwareWizardTest::uploadOfOtaOnly()
{
    Device device(m_dir, "{}");
    PacedClock clock;
    const QByteArray image = Image(300000, 3);
    const QString sZip = m_dir.filePath("firmware.zip");
    QVERIFY(WriteZip(sZip, {{"ota", image}}));
    const auto pWizard = WizardOnStep3();
    int nStarts = 0;
    QString sPreparing;
    QString sPageAfterRemoval;
    connect(pWizard.get(), &QFirmwareUpdateDialog::signal_startUpgrade, this, [&] {
        ++nStarts;
        clock.DuringNextWait([&] {
            // The camera leaves its normal mode: the run keeps its page.
            pWizard->setDeviceState(false, 0);
            sPageAfterRemoval = CurrentPage(*pWizard);
            // The text the button shows after the first tick of the preparation.
            DuringFirstWaitWhen(
                clock, [&] { return clock.NowMs() >= QFirmwareUpdateDialog::kTickMs; },
                [&] { sPreparing = Child<QPushButton>(*pWizard, "btnNextByFUStep3")->text(); });
        });
    });
    QList<int> percentages;
    auto* pBar = Child<QUpgradeProgressBar>(*pWizard, "widgetUpgradeProgressBar");
    const Result result = Run(*pWizard, sZip);

    QCOMPARE(result.sPage, QString("success"));
    QCOMPARE(result.sTitle, QString::fromUtf8("固件更新成功"));
    QCOMPARE(nStarts, 1);
    QCOMPARE(sPageAfterRemoval, QString("pageFirmwareUpdateStep3"));
    QVERIFY(QStringList({"固件更新中.", "固件更新中..", "固件更新中..."}).contains(sPreparing));
    QCOMPARE(pWizard->UpgradeProgress(), 100);
    QCOMPARE(pBar->ProgressValue(), 100);
    QVERIFY(!pWizard->isVisible());
    QCOMPARE(pWizard->CurrentState(), QFirmwareUpdateDialog::StateIdle);
    // Only ota went up, byte for byte, and the camera was told to boot it.
    QVERIFY(!device.Simulator().WaitForLine("reset", kWaitMs).isEmpty());
    QCOMPARE(device.Received("ota"), image);
    QCOMPARE(device.Report().filter("partition ").size(), 1);
    QVERIFY(device.Report().filter("error").isEmpty());
    // What was unpacked is gone again.
    QCOMPARE(QDir(m_dir.path()).entryList({"firmware*"}, QDir::AllEntries), QStringList{"firmware.zip"});
}

void FirmwareWizardTest::failures_data()
{
    QTest::addColumn<QList<ZipEntry>>("entries");
    // "sim:<firmware options>", "none", "dead port" or "hangs up" (after the last partition, before the reset)
    QTest::addColumn<QString>("sDevice");
    QTest::addColumn<bool>("bStarted");
    QTest::addColumn<QString>("sText");
    const QList<ZipEntry> otaOnly{{"ota", Image(20000)}};
    QTest::newRow("a package without ota") << QList<ZipEntry>{{"xImage", Image(2000)}} << "sim:{}" << false
                                           << "固件包校验失败！";
    QTest::newRow("a package of a note only") << QList<ZipEntry>{{"readme.txt", "hello"}} << "sim:{}" << false
                                              << "固件包校验失败！";
    QTest::newRow("a package with ota in a folder") << QList<ZipEntry>{{"sub/ota", Image(2000)}} << "sim:{}"
                                                    << false << "固件包校验失败！";
    QTest::newRow("a package reaching out of its folder") << QList<ZipEntry>{{"ota", Image(20)}, {"../x", "x"}}
                                                          << "sim:{}" << false << "固件包解压失败！";
    QTest::newRow("a chunk size of 0") << otaOnly << R"(sim:{"chunk_size": 0})" << true
                                       << "升级数据异常，请重新插拔设备再升级！";
    QTest::newRow("no update port") << otaOnly << "none" << true << "设备未连接！";
    QTest::newRow("an update port that does not open") << otaOnly << "dead port" << true << "设备连接异常！";
    QTest::newRow("a device that hangs up after the last partition")
        << QList<ZipEntry>{{"zero_kernel.bin", Image(3000, 2)}, {"ota", Image(5000)}} << "hangs up" << true
        << "设备连接异常！";
}

void FirmwareWizardTest::failures()
{
    QFETCH(QList<ZipEntry>, entries);
    QFETCH(QString, sDevice);
    QFETCH(bool, bStarted);
    QFETCH(QString, sText);
    std::unique_ptr<Device> pDevice;
    FakeDeviceProvider ports;
    SteppedClock clock;
    FirmwarePeer peer;
    if (sDevice.startsWith("sim:")) {
        pDevice = std::make_unique<Device>(m_dir, sDevice.mid(4));
    } else {
        QString sPort = m_dir.filePath("no-such-port");
        if (sDevice == "hangs up") {
            QVERIFY(peer.Open());
            sPort = peer.PortPath();
            // The device goes once it took "ota", the last partition, before the host could send the reset.
            connect(&peer, &FirmwarePeer::signal_partitionReceived, this, [&](const QString& sName) {
                if (sName == "ota")
                    clock.DuringNextWait([&] { peer.Close(); });
            });
        }
        if (sDevice != "none")
            ports.AddSerialPort({sPort, true, QFirmwareUpdateDialog::kUpgradeVendorId,
                                 QFirmwareUpdateDialog::kUpgradeProductId});
        DeviceProvider::SetCurrent(&ports);
    }
    const QString sZip = m_dir.filePath("firmware.zip");
    QFile::remove(sZip);
    QVERIFY(WriteZip(sZip, entries));
    const auto pWizard = WizardOnStep3();
    QSignalSpy starts(pWizard.get(), &QFirmwareUpdateDialog::signal_startUpgrade);
    const Result result = Run(*pWizard, sZip);

    QCOMPARE(result.sPage, QString("fail"));
    QCOMPARE(result.sTitle, QString::fromUtf8("固件更新失败"));
    QCOMPARE(result.sText, sText);
    // The transfer is over while its result is shown: no time-out can follow it.
    QVERIFY(result.eStateShown >= 0);
    QVERIFY(result.eStateShown != QFirmwareUpdateDialog::StateTransferring);
    QCOMPARE(starts.count(), bStarted ? 1 : 0);
    QVERIFY(!pWizard->isVisible());
    if (pDevice && !bStarted) // nothing went to the camera
        QVERIFY(pDevice->Report().isEmpty());
    QCOMPARE(QDir(m_dir.path()).entryList({"firmware*"}, QDir::AllEntries), QStringList{"firmware.zip"});
    if (sDevice == "hangs up") { // every partition went up, the reset did not
        QCOMPARE(peer.partitions.keys(), (QStringList{"ota", "rtos"}));
        QVERIFY(!peer.bReset);
    }
    if (!pDevice)
        DeviceProvider::SetCurrent(nullptr);
}

void FirmwareWizardTest::otaGoneBeforeItsTurn()
{
    Device device(m_dir, "{}");
    SteppedClock clock;
    const QString sZip = m_dir.filePath("firmware.zip");
    QFile::remove(sZip);
    QVERIFY(WriteZip(sZip, {{"zero_kernel.bin", Image(30000, 4)}, {"ota", Image(20000)}}));
    const auto pWizard = WizardOnStep3();
    // Unpacked and checked, "ota" is gone from the unpacked folder while the camera switches its mode.
    connect(pWizard.get(), &QFirmwareUpdateDialog::signal_startUpgrade, this, [&] {
        const QStringList folders = QDir(m_dir.path()).entryList({"firmware-*"}, QDir::Dirs);
        QCOMPARE(folders.size(), 1);
        QVERIFY(QFile::remove(QDir(m_dir.filePath(folders.first())).filePath("ota")));
    });
    const Result result = Run(*pWizard, sZip);
    QCOMPARE(result.sPage, QString("fail"));
    QCOMPARE(result.sText, QString::fromUtf8("固件升级文件缺失！"));
    QCOMPARE(pWizard->CurrentState(), QFirmwareUpdateDialog::StateIdle);
    QVERIFY(!device.Simulator().WaitForLine("partition rtos", kWaitMs).isEmpty());
    QCOMPARE(device.Received("rtos"), Image(30000, 4));
    // The camera is left in its firmware-update mode, not reset.
    QVERIFY(!device.Report().contains("reset"));
    QCOMPARE(QDir(m_dir.path()).entryList({"firmware*"}, QDir::AllEntries), QStringList{"firmware.zip"});
}

void FirmwareWizardTest::stallEndsTheUpload_data()
{
    QTest::addColumn<QString>("sDevice");
    QTest::addColumn<QString>("sDeadlineText"); // what the device's own deadline would have ended the run with
    QTest::addColumn<QStringList>("printed");   // the erase progress printed, each value once
    QTest::newRow("a device never ready") << R"({"never_ready": true})" << "the device did not get ready"
                                          << QStringList();
    // The erase stops one short of its total: every poll after is answered with the same progress.
    QTest::newRow("an erase that stands still")
        << R"({"endless_erase": true})" << "the device did not finish erasing"
        << QStringList{"16 / 64", "32 / 64", "48 / 64", "63 / 64"};
    // The erase stops one short of its total and then answers 62 and 63 in turn: no new highest after 63.
    QTest::newRow("an erase that goes back and forth")
        << R"({"erase_back_and_forth": true})" << "the device did not finish erasing"
        << QStringList{"16 / 64", "32 / 64", "48 / 64", "63 / 64"};
}

void FirmwareWizardTest::stallEndsTheUpload()
{
    QFETCH(QString, sDevice);
    QFETCH(QString, sDeadlineText);
    QFETCH(QStringList, printed);
    // The percentage stands still while the clock runs on.
    Device device(m_dir, sDevice);
    PacedClock clock;
    const QString sZip = m_dir.filePath("firmware.zip");
    QFile::remove(sZip);
    QVERIFY(WriteZip(sZip, {{"ota", Image(1000)}}));
    const auto pWizard = WizardOnStep3();
    // Escape while the device is polled does not close the wizard, as its disabled close button does not.
    bool bShownAfterEscape = false;
    DuringFirstWaitWhen(
        clock, [&] { return pWizard->CurrentState() == QFirmwareUpdateDialog::StateTransferring; },
        [&] {
            QTest::keyClick(pWizard.get(), Qt::Key_Escape);
            bShownAfterEscape = pWizard->isVisible();
        });
    Result result;
    const QByteArray output = captureStdout([&] { result = Run(*pWizard, sZip); });
    std::fwrite(output.constData(), 1, static_cast<size_t>(output.size()), stdout);
    QVERIFY(bShownAfterEscape);
    QCOMPARE(result.sText, QString::fromUtf8("升级数据异常，请重新插拔设备再升级！"));
    QVERIFY(SimTestHost::HasDebug("升级超时，请重新升级！"));
    // Eleven ticks of a second after the run began, well before the device's own deadline.
    constexpr qint64 kGivenUpBeforeMs = 20000;
    QVERIFY(clock.NowMs() > 11000);
    QVERIFY2(clock.NowMs() < kGivenUpBeforeMs, qPrintable(QString::number(clock.NowMs())));
    QVERIFY(!SimTestHost::HasDebug(sDeadlineText));
    // The polls are printed as the progress moves, not on every pass.
    static const QRegularExpression rePoll(QStringLiteral("waiting flash erase partition\\. : +(\\d+) / +(\\d+)"));
    QStringList polls;
    for (auto match = rePoll.globalMatch(QString::fromUtf8(output)); match.hasNext();) {
        const QRegularExpressionMatch poll = match.next();
        polls << poll.captured(1) + " / " + poll.captured(2);
    }
    QCOMPARE(polls, printed);
}

// A device that answers nothing is waited for as long as the upload may stand still: the wizard's stall check
// gives it up, the clock running on a tick at a time while the upload waits.
void FirmwareWizardTest::silentDeviceGivenUpByTheStallCheck()
{
    Device device(m_dir, R"({"silent_after": 0})");
    SteppedClock clock;
    const QString sZip = m_dir.filePath("firmware.zip");
    QFile::remove(sZip);
    QVERIFY(WriteZip(sZip, {{"ota", Image(20000)}}));
    const auto pWizard = WizardOnStep3();
    QSignalSpy starts(pWizard.get(), &QFirmwareUpdateDialog::signal_startUpgrade);
    QTimer timePasses;
    connect(&timePasses, &QTimer::timeout, this, [&] {
        if (pWizard->CurrentState() == QFirmwareUpdateDialog::StateTransferring)
            clock.Step(QFirmwareUpdateDialog::kTickMs);
    });
    timePasses.start(kPollMs);
    const Result result = Run(*pWizard, sZip);
    timePasses.stop();

    QCOMPARE(result.sPage, QString("fail"));
    QCOMPARE(result.sText, QString::fromUtf8("升级数据异常，请重新插拔设备再升级！"));
    QVERIFY(SimTestHost::HasDebug("升级超时，请重新升级！"));
    QVERIFY(SimTestHost::HasDebug("pkt_send_cmd pkt_start failed 1"));
    // Eleven ticks in which the percentage stood still.
    QVERIFY2(clock.NowMs() >= 11 * QFirmwareUpdateDialog::kTickMs, qPrintable(QString::number(clock.NowMs())));
    QVERIFY(result.eStateShown != QFirmwareUpdateDialog::StateTransferring);
    QCOMPARE(starts.count(), 1);
    QVERIFY(!pWizard->isVisible());
    QVERIFY(device.Received("ota").isEmpty());
    QCOMPARE(QDir(m_dir.path()).entryList({"firmware*"}, QDir::AllEntries), QStringList{"firmware.zip"});
}

void FirmwareWizardTest::erasingKeepsTheUploadAlive()
{
    // Erasing takes 500 polls, 15 s on the clock, with no byte of the image sent meanwhile.
    Device device(m_dir, R"({"erase_total": 500, "erase_step": 1})");
    PacedClock clock;
    const QByteArray image = Image(3000);
    const QString sZip = m_dir.filePath("firmware.zip");
    QVERIFY(WriteZip(sZip, {{"ota", image}}));
    const auto pWizard = WizardOnStep3();
    const Result result = Run(*pWizard, sZip);
    QCOMPARE(result.sPage, QString("success"));
    QVERIFY(clock.NowMs() > 15000);
    QVERIFY(!SimTestHost::HasDebug("升级超时，请重新升级！"));
    QCOMPARE(device.Received("ota"), image);
}

void FirmwareWizardTest::throughTheCameraSwitch()
{
    // The camera starts in its normal mode; the wizard's request reaches it through the serial channel, it
    // restarts as the update port and, after the upload, comes back as the camera.
    Device device(m_dir, R"({"start": false})");
    QCOMPARE(device.Simulator().CurrentMode(), SimSerialCamera::Mode::Camera);
    const QByteArray image = Image(50000, 9);
    const QString sZip = m_dir.filePath("firmware.zip");
    QVERIFY(WriteZip(sZip, {{"zero_kernel.bin", Image(40000, 8)}, {"ota", image}}));
    const auto pWizard = WizardOnStep3();
    connect(pWizard.get(), &QFirmwareUpdateDialog::signal_startUpgrade, this, [] {
        QVERIFY(SerialChannelCall::Run([](QSerialUser& serial) { return serial.OpenSerial() && serial.Upgrade(); }));
    });
    const Result result = Run(*pWizard, sZip);
    QCOMPARE(result.sPage, QString("success"));
    QCOMPARE(device.Received("ota"), image);
    QCOMPARE(device.Received("rtos"), Image(40000, 8));
    QVERIFY(QTest::qWaitFor([&] { return device.Simulator().CurrentMode() == SimSerialCamera::Mode::Camera; },
                            kWaitMs));
}

void FirmwareWizardTest::outsideDevices()
{
    // The scenario's VX340SE takes its commands on a line of the test's own, and its firmware-update device
    // appears under a name the scenario gives once the camera took the upgrade command; the simulator only
    // gives the picture.
    CameraPeer camera;
    QVERIFY(camera.Open());
    FirmwarePeer firmware;
    const QString sFirmwarePort = m_dir.filePath("ttyFirmware");
    QFile::remove(sFirmwarePort);
    connect(&camera, &CameraPeer::signal_upgrade, this, [&] {
        QVERIFY(firmware.Open());
        QVERIFY(QFile::link(firmware.PortPath(), sFirmwarePort));
    });
    Device device(m_dir, QString(R"({"start": false, "port": "%1"})").arg(sFirmwarePort),
                  QString(R"({"port": "%1"})").arg(camera.PortPath()));
    SimSerialCamera& simulator = device.Simulator();
    QCOMPARE(simulator.CurrentMode(), SimSerialCamera::Mode::Camera);
    QCOMPARE(simulator.SerialPort(), camera.PortPath());
    QVERIFY(!simulator.CapturePipe().isEmpty());

    // The camera channel finds the camera among the ports and sends it its commands.
    // The camera peer answers from this test's event loop: the channel's work runs on its own thread.
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QVERIFY(SerialChannelCall::Run([](QSerialUser& serial) { return serial.OpenSerial(); }));
    QCOMPARE(pSerial->PortName(), camera.PortPath());
    QVERIFY(SerialChannelCall::Run([](QSerialUser& serial) {
        return serial.ChangeColorizeType(5) && serial.OpenShutter() && serial.SwitchTempRange(0);
    }));
    QTRY_COMPARE_WITH_TIMEOUT(camera.frames,
                              (QStringList{"55AA1600155A", "55AA310105365A", "55AA0300025A", "55AA020100025A"}),
                              kWaitMs);

    // A whole upgrade through it.
    const QByteArray image = Image(150000, 5);
    const QString sZip = m_dir.filePath("firmware.zip");
    QFile::remove(sZip);
    QVERIFY(WriteZip(sZip, {{"zero_kernel.bin", Image(30000, 6)}, {"ota", image}}));
    const auto pWizard = WizardOnStep3();
    connect(pWizard.get(), &QFirmwareUpdateDialog::signal_startUpgrade, this,
            [] { QVERIFY(SerialChannelCall::Run([](QSerialUser& serial) { return serial.Upgrade(); })); });
    const Result result = Run(*pWizard, sZip);
    QCOMPARE(result.sPage, QString("success"));
    QTRY_COMPARE_WITH_TIMEOUT(camera.frames.mid(4), (QStringList{"55AA1600155A", "55AA20001F5A"}), kWaitMs);
    QVERIFY2(firmware.errors.isEmpty(), qPrintable(firmware.errors.join("; ")));
    QCOMPARE(firmware.partitions.keys(), (QStringList{"ota", "rtos"}));
    QCOMPARE(firmware.partitions["ota"], image);
    QCOMPARE(firmware.partitions["rtos"], Image(30000, 6));
    QVERIFY(firmware.bReset);

    // The device boots the camera: its firmware-update device goes, the camera comes back.
    firmware.Close();
    QVERIFY(QFile::remove(sFirmwarePort));
    QVERIFY(QTest::qWaitFor([&] { return simulator.CurrentMode() == SimSerialCamera::Mode::Camera; }, kWaitMs));
    QCOMPARE(simulator.SerialPort(), camera.PortPath());
}

void FirmwareWizardTest::openedDuringACameraOpen()
{
    // The wizard is opened while the page opens the camera (its port search, palette and range wait on the serial
    // channel), and its run gives up on the update port (its waits pass on a stepped clock) while the channel is
    // still held by work of the test's own, until the run has ended.
    g_bIsVX340SEInit = false;
    SimTestHost::UseScenario(m_dir, SimTestHost::DevicesScenario(
                                        R"({"model": "VX340SE", "name": "VX340SE Thermal Camera", "serial": {}})"));
    SimDeviceProvider devices;
    DeviceProvider::SetCurrent(&devices);
    SimSerialCamera& camera = *devices.SerialCamera(0);
    SteppedClock clock;
    const QString sZip = m_dir.filePath("firmware.zip");
    QFile::remove(sZip);
    QVERIFY(WriteZip(sZip, {{"ota", Image(3000)}}));
    const QString sOpened = QStringLiteral("OpenCamera out, camera name is video=VX340SE Thermal Camera");

    auto pPage = std::make_unique<QOnlineAnalysisWidget>();
    pPage->show();
    pPage->SetPageActive(true);
    std::unique_ptr<QFirmwareUpdateDialog> pWizard;
    bool bOpenedWithTheWizardOpen = false;
    std::atomic_bool bRunEnded{false};
    Result result;
    QTimer::singleShot(0, pPage.get(), [&] {
        pWizard = WizardOnStep3();
        connect(pWizard.get(), &QFirmwareUpdateDialog::signal_startUpgrade, pPage.get(),
                [&] { pPage->slot_upgradeByFirmware(PublicDefsData::VX340SE); });
        connect(pWizard.get(), &QFirmwareUpdateDialog::signal_endUpgrade, pPage.get(),
                &QOnlineAnalysisWidget::slot_endUpgrade);
        connect(pWizard.get(), &QFirmwareUpdateDialog::signal_endUpgrade, pPage.get(), [&] { bRunEnded = true; });
        bOpenedWithTheWizardOpen = QTest::qWaitFor([&] { return SimTestHost::HasLogText(sOpened); }, kWaitMs);
        result = Run(*pWizard, sZip);
    });
    pPage->slot_setCameraStatus(true, QStringLiteral("video=VX340SE Thermal Camera"), PublicDefsData::VX340SE);
    QObject holder;
    QSerialUser::instance()->Post({&holder}, [&bRunEnded](QSerialUser&) {
        const QDeadlineTimer deadline(kWaitMs);
        while (!bRunEnded && !deadline.hasExpired())
            QThread::msleep(5);
        return true;
    });

    QTRY_VERIFY_WITH_TIMEOUT(!result.sPage.isEmpty(), kWaitMs);
    QVERIFY(bOpenedWithTheWizardOpen);
    QCOMPARE(result.sText, QString::fromUtf8("设备未连接！"));
    // Once the channel is free, the request of the run that ended is not sent.
    QTRY_COMPARE_WITH_TIMEOUT(QSerialUser::instance()->PendingJobs(), 0, kWaitMs);
    QCoreApplication::processEvents();
    QVERIFY2(!camera.Lines().contains("frame 55AA20001F5A"), qPrintable(camera.Lines().join(" | ")));
    QVERIFY(camera.Lines().contains("frame 55AA1600155A"));
    QCOMPARE(camera.CurrentMode(), SimSerialCamera::Mode::Camera);

    pPage->slot_setCameraStatus(false, QString(), PublicDefsData::VX340SE);
    QCoreApplication::sendPostedEvents(pPage.get(), QEvent::MetaCall);
    pWizard.reset();
    pPage.reset();
    DeviceProvider::SetCurrent(nullptr);
}

void FirmwareWizardTest::uploadWaitsNeverOnTheWindowThread()
{
    // The update port shows up only while its search waits to try again; the camera is on a line of the test's
    // own, answered from the window's thread.
    FirmwarePeer peer;
    QVERIFY(peer.Open());
    FakeDeviceProvider ports;
    DeviceProvider::SetCurrent(&ports);
    SteppedClock clock;
    const QByteArray image = Image(150000, 7);
    const QString sZip = m_dir.filePath("firmware.zip");
    QFile::remove(sZip);
    QVERIFY(WriteZip(sZip, {{"zero_kernel.bin", Image(20000, 8)}, {"ota", image}}));
    const auto pWizard = WizardOnStep3();
    connect(pWizard.get(), &QFirmwareUpdateDialog::signal_startUpgrade, this, [&] {
        DuringFirstWaitWhen(
            clock, [&] { return clock.WaitedMs() > FirmwareUploader::kModeSwitchWaitMs; },
            [&] { ListUpdatePort(ports, peer); });
    });
    // How deep the window's thread is in event loops, and whether it is inside a wait of the clock, while the run
    // is busy.
    const int nBaseLevel = QThread::currentThread()->loopLevel();
    int nDeepest = nBaseLevel;
    int nSamples = 0;
    bool bInsideAWait = false;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        if (pWizard->CurrentState() == QFirmwareUpdateDialog::StateIdle)
            return;
        ++nSamples;
        nDeepest = std::max(nDeepest, QThread::currentThread()->loopLevel());
        bInsideAWait = bInsideAWait || clock.IsWaitingOnGui();
    });
    sampler.start(0);
    const Result result = Run(*pWizard, sZip);
    sampler.stop();
    DeviceProvider::SetCurrent(nullptr);

    QCOMPARE(result.sPage, QString("success"));
    QVERIFY2(peer.errors.isEmpty(), qPrintable(peer.errors.join("; ")));
    QCOMPARE(peer.partitions.value("ota"), image);
    QCOMPARE(peer.partitions.value("rtos"), Image(20000, 8));
    QVERIFY(peer.bReset);
    // The camera's pause, a second try at the port and the pauses after the partitions all passed on the clock,
    // none of them on the window's thread.
    QVERIFY(clock.WaitedMs() >= FirmwareUploader::kModeSwitchWaitMs + FirmwareUploader::kPortRetryMs
                                    + 2 * FirmwareUploader::kPartitionPauseMs);
    QCOMPARE(clock.GuiWaits(), 0);
    QVERIFY(nSamples > 0);
    QCOMPARE(nDeepest, nBaseLevel);
    QVERIFY(!bInsideAWait);
}

void FirmwareWizardTest::closingDuringTheTransferSendsNothingMore()
{
    FirmwarePeer peer;
    QVERIFY(peer.Open());
    FakeDeviceProvider ports;
    ListUpdatePort(ports, peer);
    DeviceProvider::SetCurrent(&ports);
    SteppedClock clock;
    const QString sZip = m_dir.filePath("firmware.zip");
    QFile::remove(sZip);
    QVERIFY(WriteZip(sZip, {{"ota", Image(2 << 20, 4)}}));
    auto pWizard = WizardOnStep3();
    auto* pUpload = Child<QPushButton>(*pWizard, "btnNextByFUStep3");
    // The wizard goes once the transfer shows progress, as the settings menu deletes it when the program quits;
    // what the camera took by then is all it gets.
    bool bClosed = false;
    int nPacketsAtClose = -1;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (bClosed || pWizard->UpgradeProgress() == 0)
            return;
        pWizard.reset();
        bClosed = true;
        peer.Read();
        nPacketsAtClose = peer.nPackets;
    });
    closer.start(kPollMs);
    ChooseFile(sZip);
    QTest::mouseClick(pUpload, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(bClosed, kRunDeadlineMs);
    closer.stop();
    QCoreApplication::processEvents();
    peer.Read();
    DeviceProvider::SetCurrent(nullptr);

    QVERIFY(nPacketsAtClose > 0);
    QCOMPARE(peer.nPackets, nPacketsAtClose);
    QVERIFY(!peer.partitions.contains("ota"));
    QVERIFY(!peer.bReset);
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QUpgradeTip*>(pWidget));
    // What was unpacked went with the wizard.
    QCOMPARE(QDir(m_dir.path()).entryList({"firmware*"}, QDir::AllEntries), QStringList{"firmware.zip"});
}

#include "FirmwareWizardTest.moc"
