#include "cameratesthost.h"

#include "device/FrameContract.h"
#include "device/UvcPicture.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <SimScene.h>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <vector>

void FrameSink::slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData)
{
    frames.append({imageSrc, imageDest,
                   QByteArray(reinterpret_cast<const char*>(pTempData), FrameContract::kTempDataBytes)});
    delete[] pTempData;
}

namespace CameraTestHost {

namespace {

QMutex g_mutex;
QStringList g_debugLines;
QStringList g_logLines;

void CaptureMessage(QtMsgType, const QMessageLogContext&, const QString& sMessage)
{
    QMutexLocker lock(&g_mutex);
    g_debugLines.append(sMessage);
}

class CaptureSink : public spdlog::sinks::base_sink<std::mutex>
{
protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        const QString sLine = QString::fromUtf8(msg.source.funcname ? msg.source.funcname : "") + "|"
                              + QString::fromLocal8Bit(msg.payload.data(), static_cast<int>(msg.payload.size()));
        QMutexLocker lock(&g_mutex);
        g_logLines.append(sLine);
    }
    void flush_() override {}
};

} // namespace

void InstallCapture()
{
    qInstallMessageHandler(CaptureMessage);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", std::make_shared<CaptureSink>()));
}

void ClearCapture()
{
    QMutexLocker lock(&g_mutex);
    g_debugLines.clear();
    g_logLines.clear();
}

QStringList DebugLines()
{
    QMutexLocker lock(&g_mutex);
    return g_debugLines;
}

QStringList LogLines()
{
    QMutexLocker lock(&g_mutex);
    return g_logLines;
}

bool HasDebug(const QString& sText) { return DebugLines().contains(sText); }

bool HasLog(const QString& sFunction, const QString& sText) { return LogIndex(sFunction, sText) >= 0; }

int LogIndex(const QString& sFunction, const QString& sText, int nFrom)
{
    return LogLines().indexOf(sFunction + "|" + sText, nFrom);
}

void UseScenario(const QTemporaryDir& dir, const QString& sDevicesJson)
{
    const QString sPath = dir.filePath("scenario.json");
    QFile file(sPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QString("{\"devices\": [%1]}").arg(sDevicesJson).toUtf8());
    file.close();
    qputenv("CORVALE_SIM", sPath.toLocal8Bit());
    sim::Hardware::Instance().Reset();
}

std::shared_ptr<sim::SimCamera> Camera()
{
    const auto cameras = sim::Hardware::Instance().Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<sim::CallRecord> Calls(const char* pszCall) { return sim::Hardware::Instance().Calls(pszCall); }

long long ProducedIndex(const QByteArray& plane, long long nFrom)
{
    const auto camera = Camera();
    if (!camera)
        return -1;
    const uint64_t nHash = sim::PlaneHash(reinterpret_cast<const uint8_t*>(plane.constData()),
                                          static_cast<size_t>(plane.size()));
    for (long long k = std::max(nFrom, 0LL); k < camera->FramesProduced(); ++k)
        if (camera->PlaneHash(k) == nHash)
            return k;
    return -1;
}

ExpectedFrame Expected(long long nFrame, int nCameraColour, int nCameraRange, const ColorizeTable::Table* pTable,
                       float fLowerRaw, float fUpperRaw)
{
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::SceneState state;
    state.nRange = nCameraRange;
    sim::RenderScene(nFrame, state, kelvin.data());
    std::vector<uint8_t> raw(2 * FrameContract::kTempDataBytes);
    sim::EncodeYuyv(kelvin.data(), nCameraColour, raw.data());
    sim::EncodeKelvin64(kelvin.data(), raw.data() + FrameContract::kTempDataBytes);

    using FrameContract::kSensorHeight;
    using FrameContract::kSensorWidth;
    ExpectedFrame expected;
    QImage colour;
    const QImage isotherm = UvcPicture::CreateImageFromYuyvByRuler(raw.data(), kSensorWidth, kSensorHeight,
                                                                   fLowerRaw, fUpperRaw, colour, pTable);
    expected.colour = FrameContract::TurnPicture(colour, 90);
    expected.isotherm = FrameContract::TurnPicture(isotherm, 90);
    expected.plane = QByteArray(reinterpret_cast<const char*>(raw.data()) + FrameContract::kTempDataBytes,
                                FrameContract::kTempDataBytes);
    return expected;
}

} // namespace CameraTestHost
