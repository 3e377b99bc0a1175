/*
 * Chooses the device provider and keeps a plain pointer to the current one, which the two list
 * functions ask first. The pointer owns nothing, so the destructor has to clear it.
 */
#include "DeviceProvider.h"

#include "LinuxDeviceProvider.h"
#include "QtSerialPortSource.h"
#include "SimDeviceProvider.h"
#include "UdevDeviceLists.h"

namespace {
DeviceProvider* s_pCurrent = nullptr;
} // namespace

DeviceProvider::~DeviceProvider()
{
    // A provider that was replaced as current can be destroyed later without unsetting its
    // successor.
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
}

std::unique_ptr<DeviceProvider> DeviceProvider::CreateForProcess()
{
    std::unique_ptr<DeviceProvider> pProvider;
    // A variable set to an empty text counts as unset.
    if (!qEnvironmentVariable("CORVALE_SIM").isEmpty())
        pProvider = std::make_unique<SimDeviceProvider>();
    else
        pProvider = std::make_unique<LinuxDeviceProvider>();
    s_pCurrent = pProvider.get();
    return pProvider;
}

DeviceProvider* DeviceProvider::Current() { return s_pCurrent; }

void DeviceProvider::SetCurrent(DeviceProvider* pProvider) { s_pCurrent = pProvider; }

QVector<SerialPortRecord> CurrentSerialPorts()
{
    if (DeviceProvider* pProvider = DeviceProvider::Current())
        return pProvider->SerialSource().SerialPorts();
    // The list is returned by value, so it outlives the temporary source.
    return QtSerialPortSource().SerialPorts();
}

QVector<CaptureDeviceRecord> CurrentCaptureDevices()
{
    if (DeviceProvider* pProvider = DeviceProvider::Current())
        return pProvider->CaptureSource().CaptureDevices();
    return UdevDeviceLists().CaptureDevices();
}
