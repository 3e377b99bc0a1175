/*
 * Plays a scenario from the simulation library into the device lists of the base class. The
 * constructor loads devices and events and lists the devices plugged in at the beginning; Start
 * sets a timer for each event, and Play applies it to the library and the lists. Ordinary devices
 * are listed straight from their scenario record. A serial camera takes another path: its
 * simulator is started or sent a line, and FollowSerialCamera changes the lists when the simulator
 * reports. The index in m_devices identifies a device throughout, in the library's calls as well.
 */
#include "SimDeviceProvider.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "DevicePaths.h"
#include "SimSerialCamera.h"

#include <QTimer>

#include <cstdint>
#include <cstring>

namespace {

// The records of the simulated hardware's device calls.
struct SimDeviceRecord {
    int32_t nVendorId;
    int32_t nProductId;
    int32_t nPlugged;
    char szModel[32];
    char szName[128];
    char szDriver[64];
    int32_t nCapture;
};
// The library writes through a plain pointer to this struct, so both sides must agree on the
// layout: three integers (12), the texts (32 + 128 + 64 = 224) and one more integer (4) make 240
// bytes.
static_assert(sizeof(SimDeviceRecord) == 240);

struct SimEventRecord {
    int32_t nAtMs;
    int32_t nDevice;
    int32_t nPlug;
};
static_assert(sizeof(SimEventRecord) == 12);

using CountFn = int();
using DeviceGetFn = int(int, SimDeviceRecord*);
using EventGetFn = int(int, SimEventRecord*);
using SetPluggedFn = int(int, int);

constexpr const char* kSerialCameraModel = "VX340SE";
constexpr quint16 kCameraVendorId = 0x1D6B;
constexpr quint16 kCameraProductId = 0x0102;
constexpr quint16 kFirmwareVendorId = 0x0525;
constexpr quint16 kFirmwareProductId = 0xA4A7;
constexpr const char* kFirmwareDriver = "usbser";

// Reads up to the first zero byte or the end of the array, so a text that fills its field without
// a terminator is still cut at N bytes.
template <size_t N>
QString Text(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, N)));
}

} // namespace

SimDeviceProvider::SimDeviceProvider(QObject* parent)
    : FakeDeviceProvider(parent)
{
    if (!LoadScenario())
        return;
    for (int i = 0; i < m_devices.size(); ++i) {
        // A device that is not plugged in stays in m_devices, where a later event finds it by its
        // index.
        if (!m_devices[i].bPlugged)
            continue;
        // Not added to the lists here: its entries depend on the port and pipe the simulator
        // reports, and FollowSerialCamera adds them.
        if (m_devices[i].sModel == kSerialCameraModel) {
            PlugSerialCamera(i);
            continue;
        }
        AddUsbDevice(RecordOf(i));
        if (m_devices[i].bCapture)
            AddCaptureDevice(CaptureRecordOf(i));
    }
}

SimDeviceProvider::~SimDeviceProvider()
{
    // The simulators end before the lists they report into.
    for (SimDevice& device : m_devices)
        delete device.pSerialCamera;
}

// Returns false when the library or one of its five calls is not there. Both lists are then still
// empty, so nothing is listed and Start has no events to play.
bool SimDeviceProvider::LoadScenario()
{
    m_library.setFileName(AppSettings::ApplicationDirectory() + "/" + kSimLibraryName);
    if (!m_library.load()) {
        LOG_INFO(QString("simulated devices unavailable: %1").arg(m_library.errorString()));
        return false;
    }
    const auto pDeviceCount = reinterpret_cast<CountFn*>(m_library.resolve("corvale_sim_device_count"));
    const auto pDeviceGet = reinterpret_cast<DeviceGetFn*>(m_library.resolve("corvale_sim_device_get"));
    const auto pEventCount = reinterpret_cast<CountFn*>(m_library.resolve("corvale_sim_event_count"));
    const auto pEventGet = reinterpret_cast<EventGetFn*>(m_library.resolve("corvale_sim_event_get"));
    m_pSetPlugged = reinterpret_cast<SetPluggedFn*>(m_library.resolve("corvale_sim_set_plugged"));
    if (!pDeviceCount || !pDeviceGet || !pEventCount || !pEventGet || !m_pSetPlugged) {
        LOG_INFO(QString("simulated devices unavailable: %1 lacks its device calls").arg(m_library.fileName()));
        m_pSetPlugged = nullptr;
        return false;
    }

    const int nDevices = pDeviceCount();
    for (int i = 0; i < nDevices; ++i) {
        SimDeviceRecord record{};
        // Ends the list instead of skipping the entry, which keeps the position in m_devices equal
        // to the library's own device number. Events and m_pSetPlugged rely on that.
        if (pDeviceGet(i, &record) < 0)
            break;
        m_devices.append({record.nVendorId, record.nProductId, record.nPlugged != 0, Text(record.szModel),
                          Text(record.szName), Text(record.szDriver), record.nCapture != 0});
    }
    const int nEvents = pEventCount();
    for (int i = 0; i < nEvents; ++i) {
        SimEventRecord record{};
        // An event that cannot be read or names no known device is dropped, so Play can use the
        // index of a scenario event directly. With 3 devices, 0 to 2 pass and 3 does not.
        if (pEventGet(i, &record) < 0 || record.nDevice < 0 || record.nDevice >= m_devices.size())
            continue;
        m_events.append({record.nAtMs, record.nDevice, record.nPlug != 0});
    }
    LOG_INFO(QString("simulated devices: %1, plug events: %2").arg(m_devices.size()).arg(m_events.size()));
    return true;
}

// The index goes into the path as a serial text, device 0 as sim-1, which tells two devices of the
// same model and ids apart. The path depends on nothing that changes while running, so unplugging
// rebuilds the same text that plugging used.
QString SimDeviceProvider::DevicePath(int nIndex) const
{
    const SimDevice& device = m_devices.at(nIndex);
    return DevicePaths::UsbDevicePath(device.nVendorId, device.nProductId, QString("sim-%1").arg(nIndex + 1),
                                      device.sModel);
}

QString SimDeviceProvider::CapturePath(int nIndex) const
{
    const SimDevice& device = m_devices.at(nIndex);
    return DevicePaths::CapturePath(device.nVendorId, device.nProductId, 0, 1, QString("sim-%1").arg(nIndex + 1),
                                    nIndex + 1, device.sModel);
}

SimSerialCamera* SimDeviceProvider::SerialCamera(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_devices.size() ? m_devices[nIndex].pSerialCamera : nullptr;
}

UsbDeviceRecord SimDeviceProvider::RecordOf(int nIndex) const
{
    return {DevicePath(nIndex), m_devices.at(nIndex).sDriver};
}

CaptureDeviceRecord SimDeviceProvider::CaptureRecordOf(int nIndex) const
{
    return {CapturePath(nIndex), m_devices.at(nIndex).sName};
}

bool SimDeviceProvider::Start()
{
    // A repeated call must not set the timers again, or the events would be played twice.
    if (IsStarted())
        return true;
    if (!FakeDeviceProvider::Start())
        return false;
    // The time the events are played from, for whoever reads the log (the soak runs).
    if (!m_events.isEmpty())
        LOG_INFO(QString("simulated plug events start"));
    // Times count from this call, not from the event before. Each timer holds its own copy of the
    // event, and having this object as context cancels it when the provider is destroyed.
    for (const SimEvent& event : qAsConst(m_events))
        QTimer::singleShot(event.nAtMs, Qt::PreciseTimer, this, [this, event] { Play(event); });
    return true;
}

void SimDeviceProvider::Play(const SimEvent& event)
{
    SimDevice& device = m_devices[event.nDevice];
    // An event that asks for the state the device already has does nothing. Two plug events in a
    // row thus list the device once.
    if (device.bPlugged == event.bPlug)
        return;
    device.bPlugged = event.bPlug;
    // The hardware first, so a driver asked about the event already sees it.
    m_pSetPlugged(event.nDevice, event.bPlug ? 1 : 0);
    // Only the simulator is told here. The lists change later, when it reports its new state and
    // FollowSerialCamera runs.
    if (device.sModel == kSerialCameraModel) {
        if (event.bPlug)
            PlugSerialCamera(event.nDevice);
        else if (device.pSerialCamera)
            device.pSerialCamera->Control("unplug");
        return;
    }
    if (event.bPlug) {
        PlugUsbDevice(RecordOf(event.nDevice));
        if (device.bCapture)
            PlugCaptureDevice(CaptureRecordOf(event.nDevice));
    } else {
        // The reverse of the plugging order: the capture device goes while its USB device is still
        // listed.
        if (device.bCapture)
            UnplugCaptureDevice(CapturePath(event.nDevice));
        UnplugUsbDevice(DevicePath(event.nDevice));
    }
}

// The simulator is made on the first plug-in and kept when the camera is unplugged, so a later
// plug-in is just a control line to it.
void SimDeviceProvider::PlugSerialCamera(int nIndex)
{
    SimDevice& device = m_devices[nIndex];
    if (device.pSerialCamera) {
        device.pSerialCamera->Control("plug");
        return;
    }
    device.pSerialCamera = new SimSerialCamera(nIndex);
    // Connected before the start, because the first report can arrive while Start is still waiting
    // and must already reach the lists.
    connect(device.pSerialCamera, &SimSerialCamera::signal_stateChanged, this,
            [this, nIndex] { FollowSerialCamera(nIndex); });
    // Present from the start: listed before anyone looks. Plugged in later: the plug-in returns at once, and what the
    // simulator reports follows from the event loop, so the thread that plays the event never waits for a program.
    if (IsStarted())
        device.pSerialCamera->StartInBackground();
    else if (!device.pSerialCamera->Start())
        LOG_INFO(QString("simulated %1 %2 did not report").arg(kSerialCameraModel).arg(nIndex));
}

// Runs on each report of the simulator. It first takes away what the previous report had listed,
// then lists what is present now, so a change from camera to firmware mode shows as an unplug
// followed by a plug. The old names must come from the SimDevice, as the simulator object already
// holds the new ones.
void SimDeviceProvider::FollowSerialCamera(int nIndex)
{
    SimDevice& device = m_devices[nIndex];
    // Before the monitor starts, presence changes without events.
    const bool bReport = IsStarted();
    if (!device.sSerialPort.isEmpty())
        RemoveSerialPort(device.sSerialPort);
    if (!device.sCapturePath.isEmpty()) {
        if (bReport)
            UnplugCaptureDevice(device.sCapturePath);
        else
            RemoveCaptureDevice(device.sCapturePath);
    }
    if (!device.sUsbPath.isEmpty()) {
        if (bReport)
            UnplugUsbDevice(device.sUsbPath);
        else
            RemoveUsbDevice(device.sUsbPath);
    }
    // Cleared before the mode is looked at: when nothing is present the function returns early,
    // and the next report must not remove these entries again.
    device.sSerialPort.clear();
    device.sCapturePath.clear();
    device.sUsbPath.clear();

    const SimSerialCamera& camera = *device.pSerialCamera;
    UsbDeviceRecord usb;
    switch (camera.CurrentMode()) {
    case SimSerialCamera::Mode::Gone:
        return;
    case SimSerialCamera::Mode::Camera: {
        device.sSerialPort = camera.SerialPort();
        AddSerialPort({device.sSerialPort, true, kCameraVendorId, kCameraProductId});
        usb = RecordOf(nIndex);
        CaptureDeviceRecord capture = CaptureRecordOf(nIndex);
        // Built with the pipe's path where CapturePath puts the model, so the name is kept in
        // sCapturePath for the removal and not worked out again.
        capture.sDeviceName = DevicePaths::CapturePath(kCameraVendorId, kCameraProductId, 0, 1,
                                                       QString("sim-%1").arg(nIndex + 1), nIndex + 1,
                                                       camera.CapturePipe());
        capture.eInputKind = CaptureInputKind::RawYuyvPipe;
        capture.sInputPath = camera.CapturePipe();
        device.sCapturePath = capture.sDeviceName;
        if (bReport) {
            PlugUsbDevice(usb);
            PlugCaptureDevice(capture);
        } else {
            AddUsbDevice(usb);
            AddCaptureDevice(capture);
        }
        break;
    }
    case SimSerialCamera::Mode::Firmware:
        device.sSerialPort = camera.SerialPort();
        AddSerialPort({device.sSerialPort, true, kFirmwareVendorId, kFirmwareProductId});
        // In this mode the device appears under other ids and another driver than its scenario
        // record has, and without a capture device.
        usb = {DevicePaths::UsbDevicePath(kFirmwareVendorId, kFirmwareProductId, QString("sim-%1").arg(nIndex + 1),
                                          "firmware"),
               QString(kFirmwareDriver)};
        if (bReport)
            PlugUsbDevice(usb);
        else
            AddUsbDevice(usb);
        break;
    }
    // Reached by both modes that list a USB device; the next report removes it by this path.
    device.sUsbPath = usb.sPath;
}
