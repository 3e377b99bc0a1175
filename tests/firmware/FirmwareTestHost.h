// What the firmware tests share: zip packages written by the test, the simulated VX340SE (sim/vx340se) in its
// firmware-update mode behind the simulated device provider, camera clocks that stretch their waits or keep the
// timers in step with the upload's own thread, and the partition images the simulated device received.
#pragma once

#include "SimDeviceProvider.h"
#include "SimSerialCamera.h"
#include "SteppedClock.h"
#include "TestZip.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaType>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace FirmwareTestHost {

using ZipEntry = TestZip::Entry;

// Writes a zip of the entries; false when it could not be written.
inline bool WriteZip(const QString& sPath, const QList<ZipEntry>& entries) { return TestZip::Write(sPath, entries); }
// A partition image of nBytes whose content depends on nSeed.
QByteArray Image(int nBytes, int nSeed = 1);

// One simulated VX340SE with these "firmware" (and "serial") options, running while the object lives; its
// provider is current. Unless the options say otherwise it starts in its firmware-update mode.
class Device
{
public:
    Device(const QTemporaryDir& dir, const QString& sFirmwareOptions, const QString& sSerialOptions = "{}");
    ~Device();

    SimDeviceProvider& Provider() { return *m_pProvider; }
    SimSerialCamera& Simulator() { return *m_pProvider->SerialCamera(0); }
    // Where the device writes each partition it received whole.
    QString ReceivedDir() const { return m_sReceived; }
    QByteArray Received(const QString& sPartition) const;
    // The "packet", "partition", "reset" and "error" lines the device reported.
    QStringList Report() const;

private:
    QString m_sReceived;
    std::unique_ptr<SimDeviceProvider> m_pProvider;
};

} // namespace FirmwareTestHost

Q_DECLARE_METATYPE(TestZip::Entry)

// A stepped clock whose waits pass nStretch times as much time as asked, so deadlines of minutes pass in a
// few polls.
class StretchedClock : public SteppedClock
{
public:
    explicit StretchedClock(int nStretch) : m_nStretch(nStretch) {}
    void Wait(int nMs) override { SteppedClock::Wait(nMs * m_nStretch); }

private:
    int m_nStretch;
};

// A stepped clock whose timers also come due as the waits of other threads move it on: the wizard's timer keeps
// pace with the waits of an upload on its own thread. Such a wait goes on once the timers that came due have run
// on the GUI thread, so that thread must not wait for the other meanwhile.
class PacedClock : public SteppedClock
{
public:
    void Wait(int nMs) override
    {
        SteppedClock::Wait(nMs);
        if (!IsGuiThread())
            QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { Step(0); }, Qt::BlockingQueuedConnection);
    }
};
