// The simulated devices of the CORVALE_SIM scenario, so the program runs with no hardware: the devices
// the scenario plugs in are present from the start, and its plug events are played from the monitor's
// start on. The simulated hardware (libcorvale_sim in the application directory) is told of every plug,
// so the driver stand-ins list the same cameras. A VX340SE is a simulator program of its own
// (SimSerialCamera): its serial port, capture device and USB device follow what that program reports,
// including its restart as the firmware-update serial device.
#pragma once

#include "FakeDeviceProvider.h"

#include <QLibrary>
#include <QVector>

class SimSerialCamera;

class SimDeviceProvider : public FakeDeviceProvider
{
    Q_OBJECT

public:
    static constexpr const char* kSimLibraryName = "libcorvale_sim.so";

    explicit SimDeviceProvider(QObject* parent = nullptr);
    ~SimDeviceProvider() override;

    bool Start() override;
    // The device path of simulated device nIndex, and of its capture interface when it has one.
    [[nodiscard]] QString DevicePath(int nIndex) const;
    [[nodiscard]] QString CapturePath(int nIndex) const;
    // Plugs simulated device nIndex in or pulls it out now, as a plug event of the scenario does.
    void SetPlugged(int nIndex, bool bPlugged) { Play({0, nIndex, bPlugged}); }
    // The simulator of device nIndex when it is a VX340SE that has been plugged in; null otherwise.
    [[nodiscard]] SimSerialCamera* SerialCamera(int nIndex) const;

private:
    struct SimDevice {
        int nVendorId = 0;
        int nProductId = 0;
        bool bPlugged = false;
        QString sModel;
        QString sName;
        QString sDriver;
        bool bCapture = false;
        SimSerialCamera* pSerialCamera = nullptr;
        // What the VX340SE simulator made present, to be taken away on its next report.
        QString sSerialPort;
        QString sCapturePath;
        QString sUsbPath;
    };
    struct SimEvent {
        int nAtMs = 0;
        int nDevice = 0;
        bool bPlug = false;
    };

    bool LoadScenario();
    [[nodiscard]] UsbDeviceRecord RecordOf(int nIndex) const;
    [[nodiscard]] CaptureDeviceRecord CaptureRecordOf(int nIndex) const;
    void Play(const SimEvent& event);
    void PlugSerialCamera(int nIndex);
    void FollowSerialCamera(int nIndex);

    QLibrary m_library;
    int (*m_pSetPlugged)(int, int) = nullptr;
    QVector<SimDevice> m_devices;
    QVector<SimEvent> m_events;
};
