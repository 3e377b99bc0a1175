/*
 * Answers the provider's queries from lists that the caller edits. The plug and unplug methods
 * edit a list through the plain add and remove methods, then hand an event to Report, which emits
 * it only after a successful Start. Serial ports change without an event, and their list alone is
 * guarded by a mutex.
 */
#include "FakeDeviceProvider.h"

#include <algorithm>

bool FakeDeviceProvider::Start()
{
    // Starting again after SetStartFails(true) also ends reporting that was on.
    m_bStarted = !m_bStartFails;
    return m_bStarted;
}

UsbDeviceList FakeDeviceProvider::PresentUsbDevices()
{
    if (m_bUsbListFails)
        return std::nullopt;
    return m_usbDevices;
}

void FakeDeviceProvider::AddUsbDevice(const UsbDeviceRecord& device) { m_usbDevices.append(device); }

void FakeDeviceProvider::AddCaptureDevice(const CaptureDeviceRecord& device) { m_captureDevices.append(device); }

QVector<SerialPortRecord> FakeDeviceProvider::SerialPorts()
{
    // Held until the copy is made; later adds and removes do not touch the caller's list.
    const QMutexLocker lock(&m_serialPortsMutex);
    return m_serialPorts;
}

void FakeDeviceProvider::AddSerialPort(const SerialPortRecord& port)
{
    const QMutexLocker lock(&m_serialPortsMutex);
    m_serialPorts.append(port);
}

void FakeDeviceProvider::RemoveSerialPort(const QString& sPortName)
{
    const QMutexLocker lock(&m_serialPortsMutex);
    // Adding does not check for duplicates, so every port of that name goes; an unknown name
    // removes nothing.
    m_serialPorts.erase(std::remove_if(m_serialPorts.begin(), m_serialPorts.end(),
                                       [&](const SerialPortRecord& port) { return port.sPortName == sPortName; }),
                        m_serialPorts.end());
}

void FakeDeviceProvider::PlugUsbDevice(const UsbDeviceRecord& device)
{
    // The list changes before the event, so a directly connected slot that lists the devices
    // already finds this one.
    AddUsbDevice(device);
    Report({true, DeviceClass::UsbDevice, device.sPath});
}

void FakeDeviceProvider::RemoveUsbDevice(const QString& sPath)
{
    m_usbDevices.erase(std::remove_if(m_usbDevices.begin(), m_usbDevices.end(),
                                      [&](const UsbDeviceRecord& device) { return device.sPath == sPath; }),
                       m_usbDevices.end());
}

void FakeDeviceProvider::UnplugUsbDevice(const QString& sPath)
{
    RemoveUsbDevice(sPath);
    // Reported even when no device in the list had this path.
    Report({false, DeviceClass::UsbDevice, sPath});
}

void FakeDeviceProvider::PlugCaptureDevice(const CaptureDeviceRecord& device)
{
    AddCaptureDevice(device);
    Report({true, DeviceClass::Capture, device.sDeviceName});
}

void FakeDeviceProvider::RemoveCaptureDevice(const QString& sDeviceName)
{
    m_captureDevices.erase(std::remove_if(m_captureDevices.begin(), m_captureDevices.end(),
                                          [&](const CaptureDeviceRecord& device) {
                                              return device.sDeviceName == sDeviceName;
                                          }),
                           m_captureDevices.end());
}

void FakeDeviceProvider::UnplugCaptureDevice(const QString& sDeviceName)
{
    RemoveCaptureDevice(sDeviceName);
    Report({false, DeviceClass::Capture, sDeviceName});
}

void FakeDeviceProvider::Report(const DeviceEvent& event)
{
    // Events before the start are dropped, not kept for later.
    if (m_bStarted)
        emit signal_deviceChanged(event);
}
