// The whole live frame path of a UVC camera, offscreen: a raw simulated frame (256 x 192 YUYV picture and its
// temperature plane) made into the turned pictures and the plane copy that the camera's worker emits, handed on
// by a queued call as the frame signals are, and shown by the view's SetImage, which updates its picture item.
// Beside it a plain memcpy of the same raw frame, so that the table's ratio says how many memory copies of the
// frame the whole path costs (goal: at most 25).
#include "sidebyside.h"

#include "ColorizeTable.h"
#include "FrameContract.h"
#include "QCameraGraphicsView.h"
#include "UvcFramePainter.h"

#include <SimScene.h>

#include <QApplication>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using FrameContract::kSensorHeight;
using FrameContract::kSensorWidth;
constexpr int kPalette = 7;
constexpr int kTurn = 90;
constexpr size_t kRawFrameBytes = 2 * FrameContract::kTempDataBytes;
// The goal: the whole path costs at most this many copies of the raw frame.
constexpr double kGoalCopies = 25;

std::vector<uint8_t> RawFrame()
{
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::RenderScene(120, sim::SceneState{}, kelvin.data());
    std::vector<uint8_t> raw(kRawFrameBytes);
    sim::EncodeYuyv(kelvin.data(), sim::kCameraColourGrey, raw.data());
    sim::EncodeKelvin64(kelvin.data(), raw.data() + FrameContract::kTempDataBytes);
    return raw;
}

void Register(const std::string& sOperation, const std::string& sImplementation,
              const std::function<void(benchmark::State&)>& run)
{
    const std::string sName = sOperation + "/" + sImplementation + "/" + std::to_string(kSensorWidth) + "x"
                              + std::to_string(kSensorHeight);
    benchmark::RegisterBenchmark(sName.c_str(), run);
}

// One frame through the path; with a band, the isotherm picture too.
void LiveFrame(benchmark::State& state, bool bIsotherm)
{
    const std::vector<uint8_t> raw = RawFrame();
    QCameraGraphicsView view;
    UvcFramePainter painter;
    const ColorizeTable::Table* pTable = &ColorizeTable::Shared()[kPalette];
    const UvcFramePainter::IsothermBand band{FrameContract::RulerLimitToRaw(22.0f, 0),
                                             FrameContract::RulerLimitToRaw(33.0f, 0)};
    for (auto _ : state) {
        // The worker: pictures and the plane it hands over.
        const UvcFramePainter::Pictures pictures =
            painter.Paint(raw.data(), kSensorWidth, kSensorHeight, pTable, bIsotherm ? &band : nullptr, kTurn);
        auto* pTempData = new uint8_t[FrameContract::kTempDataBytes];
        std::memcpy(pTempData, raw.data() + FrameContract::kTempDataBytes, FrameContract::kTempDataBytes);
        // The GUI thread: the frame arrives by a queued call and is shown; the plane ends with its last holder.
        QMetaObject::invokeMethod(
            &view,
            [&view, pictures, pTempData] {
                view.SetImage(pictures.imageDest, pictures.imageSrc);
                delete[] pTempData;
            },
            Qt::QueuedConnection);
        QCoreApplication::sendPostedEvents();
    }
}

void Memcpy(benchmark::State& state)
{
    const std::vector<uint8_t> raw = RawFrame();
    std::vector<uint8_t> copy(raw.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), raw.data(), raw.size());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Register("live frame: palette", sidebyside::kOurs, [](benchmark::State& state) { LiveFrame(state, false); });
    Register("live frame: palette", "memcpy of the raw frame", Memcpy);
    Register("live frame: isotherm", sidebyside::kOurs, [](benchmark::State& state) { LiveFrame(state, true); });
    Register("live frame: isotherm", "memcpy of the raw frame", Memcpy);
    for (const char* pszOperation : {"live frame: palette", "live frame: isotherm"})
        sidebyside::plain(pszOperation, "memcpy of the raw frame",
                          "a yardstick: ours / memcpy is the frame's cost in copies of the raw frame");
    return sidebyside::run(argc, argv, [](const sidebyside::Reporter& reporter) {
        std::printf("\nThe whole path in copies of the raw frame (medians)\n");
        const std::map<std::string, double> times = reporter.medianTimes();
        const std::string sSize = "/" + std::to_string(kSensorWidth) + "x" + std::to_string(kSensorHeight);
        for (const char* pszOperation : {"live frame: palette", "live frame: isotherm"}) {
            const auto ours = times.find(pszOperation + std::string("/ours") + sSize);
            const auto copy = times.find(pszOperation + std::string("/memcpy of the raw frame") + sSize);
            if (ours != times.end() && copy != times.end())
                sidebyside::printGoal(pszOperation, ours->second / copy->second, kGoalCopies, "x");
        }
    });
}
