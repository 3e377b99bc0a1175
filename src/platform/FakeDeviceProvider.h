// A scriptable stand-in for the device services: the caller sets which devices are present and plugs or
// unplugs them; plugging changes the lists and, once the monitor is started, reports the event. The serial ports
// are listed from other threads too (the serial command channel's, the firmware upgrade's), as the system's are.
#pragma once

#include "DeviceProvider.h"

#include <QMutex>

class FakeDeviceProvider : public DeviceMonitor,
                           public DeviceProvider,
                           public UsbDeviceSource,
                           public CaptureDeviceSource,
                           public SerialPortSource,
                           public RemovableDriveSource
{
    Q_OBJECT

public:
    using DeviceMonitor::DeviceMonitor;

    DeviceMonitor& Monitor() override { return *this; }
    UsbDeviceSource& UsbSource() override { return *this; }
    CaptureDeviceSource& CaptureSource() override { return *this; }
    SerialPortSource& SerialSource() override { return *this; }
    RemovableDriveSource& DriveSource() override { return *this; }

    bool Start() override;
    UsbDeviceList PresentUsbDevices() override;
    QVector<CaptureDeviceRecord> CaptureDevices() override { return m_captureDevices; }
    QVector<SerialPortRecord> SerialPorts() override;
    QStringList RemovableVolumeRoots() override { return m_removableRoots; }

    // ---- The scripted world ----
    void SetStartFails(bool bFails) { m_bStartFails = bFails; }
    bool IsStarted() const { return m_bStarted; }
    void SetUsbListFails(bool bFails) { m_bUsbListFails = bFails; }
    void SetRemovableVolumeRoots(const QStringList& roots) { m_removableRoots = roots; }

    // Presence without an event (devices there before the start).
    void AddUsbDevice(const UsbDeviceRecord& device);
    void AddCaptureDevice(const CaptureDeviceRecord& device);
    void AddSerialPort(const SerialPortRecord& port);
    void RemoveSerialPort(const QString& sPortName);
    void RemoveUsbDevice(const QString& sPath);
    void RemoveCaptureDevice(const QString& sDeviceName);

    // Hot-plug: presence and the event together.
    void PlugUsbDevice(const UsbDeviceRecord& device);
    void UnplugUsbDevice(const QString& sPath);
    void PlugCaptureDevice(const CaptureDeviceRecord& device);
    void UnplugCaptureDevice(const QString& sDeviceName);

    // Reports an event as it is, whatever is present; nothing before Start.
    void Report(const DeviceEvent& event);

private:
    bool m_bStarted = false;
    bool m_bStartFails = false;
    bool m_bUsbListFails = false;
    QVector<UsbDeviceRecord> m_usbDevices;
    QVector<CaptureDeviceRecord> m_captureDevices;
    mutable QMutex m_serialPortsMutex;
    QVector<SerialPortRecord> m_serialPorts;
    QStringList m_removableRoots;
};
