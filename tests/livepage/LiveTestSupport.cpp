#include "LiveTestSupport.h"

#include <QMutex>
#include <QMutexLocker>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace LiveTest {

namespace {

QMutex g_mutex;
QStringList g_logLines;
QStringList g_debugLines;
QtMessageHandler g_previousHandler = nullptr;

void CaptureMessage(QtMsgType eType, const QMessageLogContext& context, const QString& sMessage)
{
    {
        QMutexLocker lock(&g_mutex);
        g_debugLines.append(sMessage);
    }
    // Warnings still reach the test output, but for the offscreen platform's note on every popup.
    if (sMessage.contains(QLatin1String("propagateSizeHints")))
        return;
    if (eType != QtDebugMsg && eType != QtInfoMsg && g_previousHandler)
        g_previousHandler(eType, context, sMessage);
}

class CaptureSink : public spdlog::sinks::base_sink<std::mutex>
{
protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        const QString sLine = QString::fromLocal8Bit(msg.payload.data(), static_cast<int>(msg.payload.size()));
        QMutexLocker lock(&g_mutex);
        g_logLines.append(sLine);
    }
    void flush_() override {}
};

} // namespace

void InstallCapture()
{
    QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
    if (previous != CaptureMessage)
        g_previousHandler = previous;
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", std::make_shared<CaptureSink>()));
}

void ClearCapture()
{
    QMutexLocker lock(&g_mutex);
    g_logLines.clear();
    g_debugLines.clear();
}

QStringList LogLines()
{
    QMutexLocker lock(&g_mutex);
    return g_logLines;
}

QStringList DebugLines()
{
    QMutexLocker lock(&g_mutex);
    return g_debugLines;
}

} // namespace LiveTest

namespace {

int TakeCode(QList<int>& codes)
{
    return codes.isEmpty() ? 0 : codes.takeFirst();
}

QString When(bool bDeferred)
{
    return bDeferred ? QStringLiteral("deferred") : QStringLiteral("now");
}

} // namespace

int RecordingCamera::InitDevice()
{
    calls << "InitDevice";
    return TakeCode(initCodes);
}

void RecordingCamera::UninitDevice()
{
    calls << "UninitDevice";
}

int RecordingCamera::OpenDevice()
{
    calls << "OpenDevice";
    return TakeCode(openCodes);
}

void RecordingCamera::CloseDevice()
{
    calls << "CloseDevice";
}

void RecordingCamera::SetDeviceName(QString sDeviceName)
{
    calls << "SetDeviceName " + sDeviceName;
}

bool RecordingCamera::SetColorizeType(int nColorizeType, bool bDeferred)
{
    calls << QString("SetColorizeType %1 %2").arg(nColorizeType).arg(When(bDeferred));
    return true;
}

bool RecordingCamera::SwitchTempRange(int nRange, bool bDeferred)
{
    calls << QString("SwitchTempRange %1 %2").arg(nRange).arg(When(bDeferred));
    return true;
}

void SlotRecorder::slot_showCameraStream(QImage, QImage, uint8_t* pTempData)
{
    received << "frame";
    delete[] pTempData;
}

void SlotRecorder::slot_setColorizeTypeByDevice(PublicDefsData::ColorizeType eTypeId)
{
    received << QString("colorize %1").arg(eTypeId);
}

void SlotRecorder::slot_setTempRange(int nGain)
{
    received << QString("range %1").arg(nGain);
}

void SlotRecorder::slot_setDistance(float fDistance)
{
    received << QString("distance %1").arg(fDistance);
}

void SlotRecorder::slot_setAtmosphericTemp(float fAtmosphericTemp)
{
    received << QString("ambient %1").arg(fAtmosphericTemp);
}

void SlotRecorder::slot_setEmissivity(float fEmissivity)
{
    received << QString("emissivity %1").arg(fEmissivity);
}

void SlotRecorder::slot_resetCamera()
{
    received << "reset";
}
