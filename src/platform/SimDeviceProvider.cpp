#include "SimDeviceProvider.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "DevicePaths.h"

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
        if (!m_devices[i].bPlugged)
            continue;
        AddUsbDevice(RecordOf(i));
        if (m_devices[i].bCapture)
            AddCaptureDevice(CaptureRecordOf(i));
    }
}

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
        if (pDeviceGet(i, &record) < 0)
            break;
        m_devices.append({record.nVendorId, record.nProductId, record.nPlugged != 0, Text(record.szModel),
                          Text(record.szName), Text(record.szDriver), record.nCapture != 0});
    }
    const int nEvents = pEventCount();
    for (int i = 0; i < nEvents; ++i) {
        SimEventRecord record{};
        if (pEventGet(i, &record) < 0 || record.nDevice < 0 || record.nDevice >= m_devices.size())
            continue;
        m_events.append({record.nAtMs, record.nDevice, record.nPlug != 0});
    }
    LOG_INFO(QString("simulated devices: %1, plug events: %2").arg(m_devices.size()).arg(m_events.size()));
    return true;
}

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
    if (IsStarted())
        return true;
    if (!FakeDeviceProvider::Start())
        return false;
    for (const SimEvent& event : qAsConst(m_events))
        QTimer::singleShot(event.nAtMs, Qt::PreciseTimer, this, [this, event] { Play(event); });
    return true;
}

void SimDeviceProvider::Play(const SimEvent& event)
{
    SimDevice& device = m_devices[event.nDevice];
    if (device.bPlugged == event.bPlug)
        return;
    device.bPlugged = event.bPlug;
    // The hardware first, so a driver asked about the event already sees it.
    m_pSetPlugged(event.nDevice, event.bPlug ? 1 : 0);
    if (event.bPlug) {
        PlugUsbDevice(RecordOf(event.nDevice));
        if (device.bCapture)
            PlugCaptureDevice(CaptureRecordOf(event.nDevice));
    } else {
        if (device.bCapture)
            UnplugCaptureDevice(CapturePath(event.nDevice));
        UnplugUsbDevice(DevicePath(event.nDevice));
    }
}
