#include "cameratesthost.h"

#include "FrameContract.h"
#include "UvcPicture.h"

#include <SimScene.h>

#include <cstdlib>
#include <vector>

void FrameSink::slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData)
{
    frames.append({imageSrc, imageDest,
                   QByteArray(reinterpret_cast<const char*>(pTempData), FrameContract::kTempDataBytes)});
    delete[] pTempData;
}

namespace CameraTestHost {

void UseScenario(const QTemporaryDir& dir, const QString& sDevicesJson)
{
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(sDevicesJson));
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
