// The platform layers: device paths, the udev monitor without a daemon, removable disks read from a sysfs
// tree, this machine's lists, the scenario's plug events and the simulated device provider.
#include "AppSettings.h"
#include "DetectionTestHost.h"
#include "DevicePaths.h"
#include "FolderEntryWatch.h"
#include "LinuxDeviceProvider.h"
#include "LinuxRemovableDrives.h"
#include "SimDeviceProvider.h"
#include "SimSerialCamera.h"
#include "UdevDeviceLists.h"
#include "UdevDeviceMonitor.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <SimHardware.h>
#include <SimScenario.h>

using namespace DetectionTestHost;

// Qt Test calls init() before each test function and again before each data row, so the tests
// share only m_dir and the process-wide settings and log capture. The _data slots fill the rows
// for the test named without that suffix.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void devicePaths_data();
    void devicePaths();
    void monitorWithoutUdevDaemon();
    void removableDisks_data();
    void removableDisks();
    void machineLists();
    void providerForProcess();
    void scenarioPlugKeys_data();
    void scenarioPlugKeys();
    void simulatedDevices();
    void simulatedEventsAfterStart();
    void serialCameraPluggedInReportsFromTheEventLoop();
    void simulationLibraryMissing();
    void folderWatchFollowsItsFolderWhereverItComesFrom_data();
    void folderWatchFollowsItsFolderWhereverItComesFrom();
    void folderWatchTellsFoldersMovedInAndOut();
    void folderWatchTellsEntriesOfFoldersWithin();

private:
    // Handed to UseScenario by the simulated tests. It also gives monitorWithoutUdevDaemon a path
    // at which nothing is ever made.
    QTemporaryDir m_dir;
};

void TestPlatform::initTestCase()
{
    // A check that fails in initTestCase keeps the test functions from running, so none works with
    // a directory that could not be made.
    QVERIFY(m_dir.isValid());
    InstallCapture();
}

void TestPlatform::init()
{
    // simulationLibraryMissing points the application directory at an empty folder. Setting it
    // again here keeps that from reaching the tests after it.
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    // monitorWithoutUdevDaemon and simulationLibraryMissing compare the whole log, so lines left
    // from an earlier test would fail them.
    ClearCapture();
}

// The paths are built while the rows are made, so the test function only compares texts. Each path
// has four parts divided by '#': the kind, the ids, the place or name, and the device node.
void TestPlatform::devicePaths_data()
{
    QTest::addColumn<QString>("sPath");
    QTest::addColumn<QString>("sExpected");
    // The ids are written as four upper-case hex digits with leading zeros: 0x0BDA becomes 0BDA.
    QTest::newRow("USB device") << DevicePaths::UsbDevicePath(0x0BDA, 0x5830, "1-1.4", "/dev/bus/usb/001/007")
                                << "usb#VID_0BDA&PID_5830#1-1.4#/dev/bus/usb/001/007";
    QTest::newRow("capture, first interface")
        << DevicePaths::CapturePath(0x1D6B, 0x0102, 0, 3, "2.1", 9, "/dev/video0")
        << "video4linux#VID_1D6B&PID_0102&MI_00#3&2.1&9&0000#/dev/video0";
    // The interface number appears twice in different bases: 10 is the hex 0A after MI_ and the
    // decimal 0010 at the end of the third part.
    QTest::newRow("capture, interface 10")
        << DevicePaths::CapturePath(0x2BDF, 0x0102, 10, 1, "1", 2, "/dev/video4")
        << "video4linux#VID_2BDF&PID_0102&MI_0A#1&1&2&0010#/dev/video4";
    // Spaces at the ends are dropped, a run of spaces inside becomes one underscore, and another
    // underscore joins the two names: "DRV  2 " gives DRV_2.
    QTest::newRow("disk marker") << DevicePaths::DiskPath(0x1234, 0xABCD, " BRELVIK ", "DRV  2 ", "/dev/sdb")
                                 << "disk#VID_1234&PID_ABCD#BRELVIK_DRV_2#/dev/sdb";
    // A '#' or '&' inside a part would read as a separator, so both become '_'. An empty node
    // still leaves its '#', which keeps the count of parts at four.
    QTest::newRow("separators in parts") << DevicePaths::UsbDevicePath(0x0525, 0xA4A7, "a#b&c", "")
                                         << "usb#VID_0525&PID_A4A7#a_b_c#";
}

void TestPlatform::devicePaths()
{
    QFETCH(QString, sPath);
    QFETCH(QString, sExpected);
    QCOMPARE(sPath, sExpected);
}

void TestPlatform::monitorWithoutUdevDaemon()
{
    UdevDeviceMonitor monitor(m_dir.filePath("no-udev"));
    QSignalSpy events(&monitor, &DeviceMonitor::signal_deviceChanged);
    // The second start must succeed as well and add nothing: the log below holds a single line
    // after both calls.
    QVERIFY(monitor.Start());
    QVERIFY(monitor.Start());
    const QString sLine = QString("no udev daemon (%1 is absent): device arrivals and removals are not reported")
                              .arg(m_dir.filePath("no-udev"));
    QCOMPARE(LogLines(), QStringList{"UdevDeviceMonitor::Start|" + sLine});
    // wait() runs the event loop and returns false only when the time passes without a signal.
    QVERIFY(!events.wait(200));
}

void TestPlatform::removableDisks_data()
{
    QTest::addColumn<QString>("sDevice");
    QTest::addColumn<bool>("bRemovable");
    // In the tree built below sdb1 has no removable file of its own, so its answer has to come
    // from the disk folder that holds it.
    QTest::newRow("partition of a removable disk") << "/dev/sdb1" << true;
    QTest::newRow("removable disk") << "/dev/sdb" << true;
    QTest::newRow("partition of a fixed disk") << "/dev/sda2" << false;
    // This device has no entry in the tree, and the two rows after it name no device at all. All
    // three must answer false.
    QTest::newRow("unknown device") << "/dev/nvme0n1p1" << false;
    QTest::newRow("not a device") << "tmpfs" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPlatform::removableDisks()
{
    QFETCH(QString, sDevice);
    QFETCH(bool, bRemovable);

    // A sysfs tree as the kernel lays it out: class entries link to the devices, partitions sit in their disk.
    QTemporaryDir sys;
    const QString sDevices = sys.filePath("devices/pci0000:00/usb1/host6/block");
    // Builds one disk with one partition and links both into class/block. It returns nothing
    // because QVERIFY leaves a function by a plain return.
    const auto disk = [&](const QString& sName, const char* pszRemovable, const QString& sPartition) {
        // One call makes the disk folder and the partition folder inside it, so the files opened
        // next have somewhere to go.
        QVERIFY(QDir().mkpath(sDevices + "/" + sName + "/" + sPartition));
        QFile flag(sDevices + "/" + sName + "/removable");
        QVERIFY(flag.open(QIODevice::WriteOnly));
        flag.write(pszRemovable);
        flag.close();
        QFile partition(sDevices + "/" + sName + "/" + sPartition + "/partition");
        QVERIFY(partition.open(QIODevice::WriteOnly));
        partition.close();
        QVERIFY(QFile::link(sDevices + "/" + sName, sys.filePath("class/block/" + sName)));
        // The link is flat but its target is nested: class/block/sdb1 leads to block/sdb/sdb1,
        // whose parent folder is the disk with the flag.
        QVERIFY(QFile::link(sDevices + "/" + sName + "/" + sPartition, sys.filePath("class/block/" + sPartition)));
    };
    // QFile::link makes no folders, so class/block has to stand before the first disk is added.
    QVERIFY(QDir().mkpath(sys.filePath("class/block")));
    disk("sdb", "1\n", "sdb1");
    disk("sda", "0\n", "sda2");

    // The tree takes the place of the machine's own class folder, which the default constructor in
    // machineLists leaves in use.
    QCOMPARE(LinuxRemovableDrives(sys.filePath("class/block")).IsRemovable(sDevice), bRemovable);
}

void TestPlatform::machineLists()
{
    // This machine may have no USB or video devices at all; whatever it has is listed in path form.
    UdevDeviceLists lists;
    const UsbDeviceList usb = lists.PresentUsbDevices();
    // An empty list passes, an absent one does not. The check has to come before the loop, which
    // dereferences the value.
    QVERIFY(usb.has_value());
    for (const UsbDeviceRecord& device : *usb)
        QVERIFY2(device.sPath.startsWith("usb#VID_") && device.sPath.split('#').size() == 4, qPrintable(device.sPath));
    for (const CaptureDeviceRecord& device : lists.CaptureDevices())
        QVERIFY2(device.sDeviceName.split('#').size() == 4, qPrintable(device.sDeviceName));
    LinuxRemovableDrives drives;
    // With no removable volume present the loop has no turns and the test passes.
    for (const QString& sRoot : drives.RemovableVolumeRoots())
        QVERIFY(QDir(sRoot).exists());
}

void TestPlatform::providerForProcess()
{
    qputenv("CORVALE_SIM", "");
    // The provider is a temporary that lives to the end of this statement, so the cast pointer is
    // only tested here and not kept.
    QVERIFY(dynamic_cast<LinuxDeviceProvider*>(DeviceProvider::CreateForProcess().get()));
    // The same call now yields the simulated provider, so the choice is made at each call and not
    // once for the process.
    UseScenarioFile(QString(CORVALE_SOURCE_DIR) + "/sim/scenarios/default.json");
    QVERIFY(dynamic_cast<SimDeviceProvider*>(DeviceProvider::CreateForProcess().get()));
}

void TestPlatform::scenarioPlugKeys_data()
{
    QTest::addColumn<QString>("sJson");
    QTest::addColumn<QString>("sError");
    // The list holds one device, so index 0 is the only valid one and index 1 in "no such device"
    // is the first past the end.
    const QString sDevice = R"({"model": "VX310"})";
    // Puts the events beside that one device. Both markers are replaced in a single arg() call, so
    // neither inserted text is searched for markers again.
    const auto scenario = [&](const QString& sEvents) {
        return QString(R"({"devices": [%1], "events": [%2]})").arg(sDevice, sEvents);
    };
    // The second event gives its device as the text "0", the first as the number 0; both forms
    // must be accepted.
    QTest::newRow("plug and unplug") << scenario(R"({"at_ms": 10, "unplug": 0}, {"at_ms": 20, "plug": "0"})")
                                     << "";
    QTest::newRow("no time") << scenario(R"({"plug": 0})") << "an event needs \"at_ms\" of 0 or more";
    QTest::newRow("negative time") << scenario(R"({"at_ms": -1, "plug": 0})")
                                   << "an event needs \"at_ms\" of 0 or more";
    QTest::newRow("no action") << scenario(R"({"at_ms": 5})") << "an event needs one of \"plug\" and \"unplug\"";
    QTest::newRow("two actions") << scenario(R"({"at_ms": 5, "plug": 0, "unplug": 0})")
                                 << "an event needs one of \"plug\" and \"unplug\"";
    QTest::newRow("no such device") << scenario(R"({"at_ms": 5, "plug": 1})")
                                    << "an event names no device of the list";
    QTest::newRow("unknown key") << scenario(R"({"at_ms": 5, "plug": 0, "when": 1})")
                                 << "unknown event key \"when\"";
    QTest::newRow("events not a list") << QString(R"({"devices": [%1], "events": {}})").arg(sDevice)
                                       << "\"events\" is not a list";
    // The number 1 does not pass for true: the flag has to be a JSON boolean.
    QTest::newRow("plugged not a flag") << R"({"devices": [{"model": "VX310", "plugged": 1}]})"
                                        << "\"plugged\" is not true or false";
    QTest::newRow("driver not a text") << R"({"devices": [{"model": "VX310", "driver": 1}]})"
                                       << "\"driver\" is not a text";
    QTest::newRow("unknown clock") << R"({"clock": "fast", "devices": [{"model": "VX310"}]})"
                                   << "\"clock\" is not \"real\" or \"stepped\"";
}

void TestPlatform::scenarioPlugKeys()
{
    QFETCH(QString, sJson);
    QFETCH(QString, sError);
    // The text is parsed directly, without a scenario file or a provider.
    const sim::Scenario scenario = sim::ParseScenario(sJson.toStdString());
    QCOMPARE(QString::fromStdString(scenario.sError), sError);
    // Only the first row has no error, so the values checked here are those of its two events:
    // unplug at 10, then plug of device 0.
    if (sError.isEmpty()) {
        QCOMPARE(scenario.events.size(), size_t(2));
        QCOMPARE(scenario.events[0].nAtMs, 10);
        QVERIFY(!scenario.events[0].bPlug);
        QVERIFY(scenario.events[1].bPlug);
        QCOMPARE(scenario.events[1].nDevice, 0);
    } else {
        // An error leaves nothing behind, not even the valid VX310 that most of these rows list
        // before the faulty key.
        QVERIFY(scenario.devices.empty() && scenario.events.empty());
    }
}

void TestPlatform::simulatedDevices()
{
    // The unplugged device stands in the middle, so that positions in the list of present devices
    // differ from the scenario's indexes.
    UseScenario(m_dir, R"({"devices": [{"model": "VX310"},
                                       {"model": "VR310", "plugged": false},
                                       {"model": "VX310Plus", "driver": "uvcvideo"}]})");
    SimDeviceProvider provider;
    const UsbDeviceList devices = provider.UsbSource().PresentUsbDevices();
    QVERIFY(devices.has_value());
    QCOMPARE(devices->size(), 2);
    QCOMPARE((*devices)[0].sPath, provider.DevicePath(0));
    QCOMPARE((*devices)[0].sPath, QString("usb#VID_0BDA&PID_5830#sim-1#VX310"));
    // A device without a "driver" key reports libusbK; the third one reports the name its scenario
    // gives.
    QCOMPARE((*devices)[0].driverService, std::optional<QString>("libusbK"));
    // DevicePath takes the scenario's index: the second device listed is device 2, because device
    // 1 is not plugged in.
    QCOMPARE((*devices)[1].sPath, provider.DevicePath(2));
    QCOMPARE((*devices)[1].driverService, std::optional<QString>("uvcvideo"));
    QVERIFY(provider.CaptureSource().CaptureDevices().isEmpty());
    QVERIFY(provider.SerialSource().SerialPorts().isEmpty());
    // The count covers the whole scenario, including the unplugged device.
    QVERIFY(HasLogText("simulated devices: 3, plug events: 0"));
}

void TestPlatform::simulatedEventsAfterStart()
{
    // The events are listed out of order. By time they are plug 1 at 30, plug 1 again at 60 and
    // unplug 0 at 120, so the middle one finds its device already plugged in.
    UseScenario(m_dir, R"({"devices": [{"model": "VX310"}, {"model": "VR310", "plugged": false}],
                           "events": [{"at_ms": 120, "unplug": 0}, {"at_ms": 30, "plug": 1},
                                      {"at_ms": 60, "plug": 1}]})");
    SimDeviceProvider provider;
    QSignalSpy events(&provider.Monitor(), &DeviceMonitor::signal_deviceChanged);
    // 80 ms is past the events at 30 and 60, so a clock that ran from construction would have
    // reported by now.
    QTest::qWait(80);
    QCOMPARE(events.count(), 0); // nothing plays before the start

    QVERIFY(provider.Monitor().Start());
    // In time order; plugging in a plugged device reports nothing.
    QTRY_COMPARE(events.count(), 2);
    // Gives a third report time to turn up before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(events.count(), 2);
    // Reads the DeviceEvent that is the first argument of the i-th signal caught.
    const auto event = [&](int i) { return events.at(i).at(0).value<DeviceEvent>(); };
    QVERIFY(event(0).bArrival && event(0).sPath == provider.DevicePath(1) && event(0).eClass == DeviceClass::UsbDevice);
    QVERIFY(!event(1).bArrival && event(1).sPath == provider.DevicePath(0));

    const UsbDeviceList devices = provider.UsbSource().PresentUsbDevices();
    QCOMPARE(devices->size(), 1);
    QCOMPARE(devices->at(0).sPath, provider.DevicePath(1));
    // The events must have reached the simulated hardware as well, not only the lists of the
    // provider.
    const auto cameras = sim::Hardware::Instance().Cameras();
    QVERIFY(!cameras[0]->Plugged() && cameras[1]->Plugged());
}

void TestPlatform::serialCameraPluggedInReportsFromTheEventLoop()
{
    UseScenario(m_dir, R"({"devices": [{"model": "VX340SE", "plugged": false}]})");
    SimDeviceProvider provider;
    QSignalSpy events(&provider.Monitor(), &DeviceMonitor::signal_deviceChanged);
    QVERIFY(provider.Monitor().Start());

    // The plug-in returns before the simulator program has started and reported: the thread that plays it never
    // waits for the program.
    provider.SetPlugged(0, true);
    // The camera object exists at once, but its mode stays Gone until its program reports.
    QVERIFY(provider.SerialCamera(0));
    QCOMPARE(provider.SerialCamera(0)->CurrentMode(), SimSerialCamera::Mode::Gone);
    QCOMPARE(events.count(), 0);
    QVERIFY(provider.SerialSource().SerialPorts().isEmpty());

    // Its report follows from the event loop: the camera's USB device and capture device arrive, and its port is
    // listed.
    QTRY_COMPARE_WITH_TIMEOUT(events.count(), 2, 60000);
    QCOMPARE(provider.SerialCamera(0)->CurrentMode(), SimSerialCamera::Mode::Camera);
    const auto event = [&](int i) { return events.at(i).at(0).value<DeviceEvent>(); };
    QVERIFY(event(0).bArrival && event(0).sPath == provider.DevicePath(0) && event(0).eClass == DeviceClass::UsbDevice);
    QVERIFY(event(1).bArrival && event(1).eClass == DeviceClass::Capture);
    QCOMPARE(provider.SerialSource().SerialPorts().size(), 1);
    QCOMPARE(provider.SerialSource().SerialPorts().at(0).sPortName, provider.SerialCamera(0)->SerialPort());
}

void TestPlatform::simulationLibraryMissing()
{
    QTemporaryDir appDir;
    // The folder is empty, so the simulation library cannot be found there. It is set before the
    // provider is built.
    AppSettings::SetApplicationDirectory(appDir.path());
    UseScenarioFile(QString(CORVALE_SOURCE_DIR) + "/sim/scenarios/default.json");
    SimDeviceProvider provider;
    // A missing library must look like a machine without devices: the start succeeds and the list
    // is present but empty. The only trace is one log line.
    QVERIFY(provider.Monitor().Start());
    QVERIFY(provider.UsbSource().PresentUsbDevices()->isEmpty());
    QCOMPARE(LogLines().size(), 1);
    QVERIFY(LogLines()[0].contains("simulated devices unavailable: "));
}

namespace {

// Deadline that only catches a hang: the system tells a change at once.
constexpr int kWatchWaitMs = 20000;

// Writes a small file, as a copy into the folder does.
bool WriteSmallFile(const QString& sPath)
{
    // The file is closed, and its bytes written out, when the object goes at the return. The
    // result is true only if all six bytes of "report" were taken.
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write("report") == 6;
}

// Whether any signal the spy caught named sName.
bool Named(const QSignalSpy& entries, const QString& sName)
{
    // One signal can carry several names, so every list caught is searched. A name must match in
    // full: "dll_x310p/libsentemp.so" does not count as "dll_x310p".
    return std::any_of(entries.begin(), entries.end(),
                       [&sName](const QList<QVariant>& signal) { return signal.at(0).toStringList().contains(sName); });
}

} // namespace

// sHow is matched as text by the conditions in the test, so a new value needs its own branches
// there.
void TestPlatform::folderWatchFollowsItsFolderWhereverItComesFrom_data()
{
    // How the folder stands when the watch begins, and how it comes to be there.
    QTest::addColumn<QString>("sFolder"); // below the test's own folder
    QTest::addColumn<QString>("sHow");
    QTest::newRow("made after the watch began") << "Export/Report" << "make";
    QTest::newRow("made with the folders above it") << "Export/Report" << "make all";
    QTest::newRow("there, removed, made again") << "Export/Report" << "remove and make";
    QTest::newRow("there, moved out and back") << "dll/dll_x310p" << "move out and back";
    QTest::newRow("a file in its place, then a folder") << "Export/Report" << "file, then folder";
    QTest::newRow("its folder above removed and made again") << "Export/Report" << "remove above and make";
}

void TestPlatform::folderWatchFollowsItsFolderWhereverItComesFrom()
{
    QFETCH(QString, sFolder);
    QFETCH(QString, sHow);
    QTemporaryDir base;
    const QString sPath = base.filePath(sFolder);
    const QString sAbove = QFileInfo(sPath).path();
    // Lies in the same temporary folder, so moving there and back is a plain rename.
    const QString sAway = base.filePath("away");
    // These conditions set the scene before the watch: only the folder above, the full folder, or
    // a file under its name. "make all" matches none and starts with nothing.
    if (sHow == "make")
        QVERIFY(QDir().mkpath(sAbove));
    if (sHow == "remove and make" || sHow == "move out and back" || sHow == "remove above and make")
        QVERIFY(QDir().mkpath(sPath) && WriteSmallFile(sPath + "/before.tpr"));
    if (sHow == "file, then folder")
        QVERIFY(QDir().mkpath(sAbove) && WriteSmallFile(sPath));

    FolderEntryWatch watch;
    // The spies are connected before Watch(), so a signal sent during that call is counted too.
    QSignalSpy entries(&watch, &FolderEntryWatch::signal_entriesChanged);
    QSignalSpy lost(&watch, &FolderEntryWatch::signal_trackLost);
    // In some rows there is no folder yet, so only the path is checked now; IsWatching() is
    // checked at the end, when the folder stands in every row.
    watch.Watch(sPath);
    QCOMPARE(watch.Folder(), sPath);

    // The folder goes (where it was there), and comes.
    const auto wentAway = [&lost](bool bGone) {
        QVERIFY(bGone);
        QTRY_VERIFY_WITH_TIMEOUT(lost.count() > 0, kWatchWaitMs);
    };
    if (sHow == "remove and make")
        wentAway(QDir(sPath).removeRecursively());
    if (sHow == "move out and back")
        wentAway(QDir().rename(sPath, sAway));
    if (sHow == "remove above and make")
        wentAway(QDir(sAbove).removeRecursively());
    // Taken after the folder has gone, so the wait below needs a further signal that comes from
    // its return.
    const int nLostBefore = lost.count();
    if (sHow == "make")
        QVERIFY(QDir().mkdir(sPath));
    // mkpath is needed where the folder above is missing too; the mkdir branches rely on it being
    // there.
    if (sHow == "make all" || sHow == "remove above and make")
        QVERIFY(QDir().mkpath(sPath));
    if (sHow == "remove and make")
        QVERIFY(QDir().mkdir(sPath));
    if (sHow == "move out and back")
        QVERIFY(QDir().rename(sAway, sPath));
    // The file holds the name, so it must be removed before the folder can be made.
    if (sHow == "file, then folder")
        QVERIFY(QFile::remove(sPath) && QDir().mkdir(sPath));
    // Its coming says that what it holds is to be looked at anew; what is copied in afterwards is told by name.
    QTRY_VERIFY_WITH_TIMEOUT(lost.count() > nLostBefore, kWatchWaitMs);
    // Written only after the loss is told, since until then the file could be covered by that
    // signal instead of being named.
    QVERIFY(WriteSmallFile(sPath + "/copied.tpr"));
    QTRY_VERIFY_WITH_TIMEOUT(Named(entries, "copied.tpr"), kWatchWaitMs);
    QVERIFY(watch.IsWatching());
}

void TestPlatform::folderWatchTellsFoldersMovedInAndOut()
{
    // Folders are entries too: one moved in, made, moved out or removed is told by name like a file.
    QTemporaryDir base;
    const QString sDrivers = base.filePath("dll");
    QVERIFY(QDir().mkpath(sDrivers) && QDir().mkpath(base.filePath("moved/dll_x310p")));
    FolderEntryWatch watch;
    QSignalSpy entries(&watch, &FolderEntryWatch::signal_entriesChanged);
    QVERIFY(watch.Watch(sDrivers));
    QVERIFY(QDir().rename(base.filePath("moved/dll_x310p"), sDrivers + "/dll_x310p"));
    QTRY_VERIFY_WITH_TIMEOUT(Named(entries, "dll_x310p"), kWatchWaitMs);
    // The name was caught when the folder moved in. Left in the spy, it would satisfy the check
    // for moving out at once.
    entries.clear();
    QVERIFY(QDir().mkdir(sDrivers + "/dll_r310"));
    QTRY_VERIFY_WITH_TIMEOUT(Named(entries, "dll_r310"), kWatchWaitMs);
    entries.clear();
    QVERIFY(QDir().rename(sDrivers + "/dll_x310p", base.filePath("moved/dll_x310p")));
    QVERIFY(QDir().rmdir(sDrivers + "/dll_r310"));
    QTRY_VERIFY_WITH_TIMEOUT(Named(entries, "dll_x310p") && Named(entries, "dll_r310"), kWatchWaitMs);
}

void TestPlatform::folderWatchTellsEntriesOfFoldersWithin()
{
    // Asked to, the watch tells the entries of the folders within too, those there at first and those that come.
    QTemporaryDir base;
    const QString sDrivers = base.filePath("dll");
    QVERIFY(QDir().mkpath(sDrivers + "/dll_x310") && QDir().mkpath(base.filePath("moved/dll_x310p")));
    FolderEntryWatch watch;
    QSignalSpy entries(&watch, &FolderEntryWatch::signal_entriesChanged);
    QVERIFY(watch.Watch(sDrivers, FolderEntryWatch::Reach::EntriesOfFoldersWithin));
    QVERIFY(WriteSmallFile(sDrivers + "/dll_x310/libsenuvc.so"));
    // Entries of an inner folder are named by their path from the watched folder.
    QTRY_VERIFY_WITH_TIMEOUT(Named(entries, "dll_x310/libsenuvc.so"), kWatchWaitMs);

    // A folder moved in is followed from then on; one moved out no longer.
    QVERIFY(QDir().rename(base.filePath("moved/dll_x310p"), sDrivers + "/dll_x310p"));
    // The file is written only after the folder itself was told, so that its own name has to be
    // reported.
    QTRY_VERIFY_WITH_TIMEOUT(Named(entries, "dll_x310p"), kWatchWaitMs);
    QVERIFY(WriteSmallFile(sDrivers + "/dll_x310p/libsentemp.so"));
    QTRY_VERIFY_WITH_TIMEOUT(Named(entries, "dll_x310p/libsentemp.so"), kWatchWaitMs);
    QVERIFY(QDir().rename(sDrivers + "/dll_x310", base.filePath("moved/dll_x310")));
    QTRY_VERIFY_WITH_TIMEOUT(Named(entries, "dll_x310"), kWatchWaitMs);
    entries.clear();
    // The file that must not be told is written first and the one that must be told second. The
    // arrival of the second ends the wait, and no fixed delay is needed before checking that the
    // first is absent.
    QVERIFY(WriteSmallFile(base.filePath("moved/dll_x310/libfrmconv.so")));
    QVERIFY(WriteSmallFile(sDrivers + "/dll_x310p/libfrmconv.so"));
    QTRY_VERIFY_WITH_TIMEOUT(Named(entries, "dll_x310p/libfrmconv.so"), kWatchWaitMs);
    QVERIFY(!Named(entries, "dll_x310/libfrmconv.so"));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
