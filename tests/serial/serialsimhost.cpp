/*
 * Starts simulated VX340SE cameras from a JSON scenario and reads back the lines they report.
 * Device builds the JSON for one camera; Cameras joins such pieces, makes their provider the
 * current one and keeps it until its destructor. CameraReportSink stands at the receiving end: its
 * slots copy frames and write reports into one log.
 */
#include "serialsimhost.h"

#include "FrameContract.h"
#include "QCameraVX340SE.h"
#include "QSerialUser.h"
#include "SimTestHost.h"

#include <QtTest>

namespace SerialSimHost {

namespace {
constexpr int kFrameWaitMs = 10000;
}

QString Device(const QString& sSerialOptions, const QString& sFirmwareOptions, const QString& sName)
{
    // One arg call fills the three places in a single pass, so a %1 inside an option text is left
    // alone. The texts go in unescaped: a name must not contain a quote.
    return QString(R"({"model": "VX340SE", "name": "%1", "serial": %2, "firmware": %3})")
        .arg(sName, sSerialOptions, sFirmwareOptions);
}

Cameras::Cameras(const QTemporaryDir& dir, const QStringList& devices)
{
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(devices.join(", ")));
    m_pProvider = std::make_unique<SimDeviceProvider>();
    DeviceProvider::SetCurrent(m_pProvider.get());
}

Cameras::~Cameras()
{
    // SetCurrent was given a raw pointer, so it is taken back before the provider dies.
    DeviceProvider::SetCurrent(nullptr);
    m_pProvider.reset();
}

QStringList Cameras::Frames(int nIndex)
{
    QStringList frames;
    // Junk and partial lines count too, so stray or broken-off bytes make an exact comparison
    // fail.
    for (const QString& sLine : Camera(nIndex).Lines())
        if (sLine.startsWith("frame ") || sLine.startsWith("junk ") || sLine.startsWith("partial "))
            frames.append(sLine);
    return frames;
}

QStringList Cameras::WaitForFrames(int nCount, int nIndex)
{
    // A timeout is not reported here: the caller gets the frames that did arrive, and its
    // comparison shows what is missing.
    static_cast<void>(QTest::qWaitFor([&] { return Frames(nIndex).size() >= nCount; }, kFrameWaitMs));
    return Frames(nIndex);
}

void ResetSerialChannel() { QSerialUser::instance().reset(); }

} // namespace SerialSimHost

CameraReportSink::~CameraReportSink() { QCoreApplication::sendPostedEvents(this, QEvent::MetaCall); }

void CameraReportSink::Attach(QObject* pCamera)
{
    auto* pVX340SE = qobject_cast<QCameraVX340SE*>(pCamera);
    QVERIFY(pVX340SE);
    connect(pVX340SE, &QCameraVX340SE::signal_cameraFrameReceived, this, &CameraReportSink::slot_frame,
            Qt::QueuedConnection);
    // These use the default connection, so one emitted in the sink's own thread is logged at once
    // and can come before a frame emitted earlier.
    connect(pVX340SE, &QCameraVX340SE::signal_setColorizeType, this, &CameraReportSink::slot_colorize);
    connect(pVX340SE, &QCameraVX340SE::signal_setTempRange, this, &CameraReportSink::slot_range);
    connect(pVX340SE, &QCameraVX340SE::signal_setDistance, this, &CameraReportSink::slot_distance);
    connect(pVX340SE, &QCameraVX340SE::signal_setEmissivity, this, &CameraReportSink::slot_emissivity);
    connect(pVX340SE, &QCameraVX340SE::signal_setAtmosphericTemp, this, &CameraReportSink::slot_ambient);
    connect(pVX340SE, &QCameraVX340SE::signal_cameraFailed, this, &CameraReportSink::slot_failed,
            Qt::QueuedConnection);
}

void CameraReportSink::slot_frame(QImage imageSrc, QImage imageDest, uint8_t* pTempData)
{
    // Copies the plane before it is freed: the sink owns pTempData, which must come from new[] and
    // hold at least kTempDataBytes.
    frames.append({imageSrc, imageDest,
                   QByteArray(reinterpret_cast<const char*>(pTempData), FrameContract::kTempDataBytes)});
    delete[] pTempData;
    reports.append("frame");
}

void CameraReportSink::slot_colorize(PublicDefsData::ColorizeType eType)
{
    reports.append(QString("colorize %1").arg(static_cast<int>(eType)));
}

void CameraReportSink::slot_range(int nRange) { reports.append(QString("range %1").arg(nRange)); }

void CameraReportSink::slot_distance(float fDistance) { reports.append(QString("distance %1").arg(fDistance)); }

void CameraReportSink::slot_emissivity(float fEmissivity)
{
    reports.append(QString("emissivity %1").arg(fEmissivity));
}

void CameraReportSink::slot_ambient(float fAmbient) { reports.append(QString("ambient %1").arg(fAmbient)); }

void CameraReportSink::slot_failed()
{
    ++nFailures;
    reports.append("failed");
}
