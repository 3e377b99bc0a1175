// What the VX340SE tests share: scenarios of simulated VX340SE cameras (sim/vx340se) started through the
// simulated device provider, which is made the process's current provider so the serial channel and the
// capture input see the same devices; a receiver of the camera's frames and parameter reports.
#pragma once

#include "BasicParameter.h"
#include "PublicDefsData.h"
#include "SimDeviceProvider.h"
#include "SimSerialCamera.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

namespace SerialSimHost {

// One VX340SE device of a scenario with these "serial" and "firmware" options (JSON objects) and name.
QString Device(const QString& sSerialOptions = "{}", const QString& sFirmwareOptions = "{}",
               const QString& sName = "VX340SE Thermal Camera");

// The simulated VX340SE cameras of a scenario, running while the object lives; the provider is current.
class Cameras
{
public:
    Cameras(const QTemporaryDir& dir, const QStringList& devices);
    ~Cameras();

    SimDeviceProvider& Provider() { return *m_pProvider; }
    SimSerialCamera& Camera(int nIndex = 0) { return *m_pProvider->SerialCamera(nIndex); }
    // The "frame" lines camera nIndex has reported: what arrived on its command channel, in hexadecimal.
    QStringList Frames(int nIndex = 0);
    // Waits until camera nIndex has reported nCount frames (or a while has passed).
    QStringList WaitForFrames(int nCount, int nIndex = 0);

private:
    std::unique_ptr<SimDeviceProvider> m_pProvider;
};

// The serial channel of the process made afresh: nothing remembered.
void ResetSerialChannel();

} // namespace SerialSimHost

// Receives a camera's frames and parameter reports as the live page does, in one ordered log.
class CameraReportSink : public QObject
{
    Q_OBJECT

public:
    // Takes the reports still queued for it, so the planes they carry are freed too.
    ~CameraReportSink() override;

    struct Frame {
        QImage imageSrc;
        QImage imageDest;
        QByteArray plane;
    };
    QVector<Frame> frames;
    // "frame", "colorize 3", "distance 2.5", ... in arrival order.
    QStringList reports;
    int nFailures = 0;

    // Connects every report of the camera (frames queued, as the page does).
    void Attach(QObject* pCamera);

public slots:
    void slot_frame(QImage imageSrc, QImage imageDest, uint8_t* pTempData);
    void slot_colorize(PublicDefsData::ColorizeType eType);
    void slot_range(int nRange);
    void slot_distance(float fDistance);
    void slot_emissivity(float fEmissivity);
    void slot_ambient(float fAmbient);
    void slot_failed();
};
