// The fusion engine at the dual-light camera's sizes (visible 768 x 1024, thermal 192 x 256, output 768 x 1024):
// one whole frame per strategy as the camera calls it, then the two halves apart: the remaps with fixed-point
// tables beside OpenCV's remap with float tables, and each strategy's fuse beside what OpenCV offers for the
// same pixels (cv::addWeighted for the blend, cv::blur and whole-picture operations for the detail transfer).
// Everything runs once on one thread and once on all; the goal is a whole frame within 8 ms on one thread.
#include "sidebyside.h"

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <memory>

#include "FusionEngine.h"
#include "FusionFixtures.h"
#include "IROnly.h"
#include "LPYFusion.h"
#include "MeanFusion.h"
#include "RectifiedMap.h"
#include "VLOnly.h"

using namespace dual_align_fusion;
using namespace fusion_fixtures;

namespace {
constexpr Sizes kSizes = kCamera;
constexpr double kGoalMs = 8.0;
const std::string kFrameSize = std::to_string(kSizes.outCols) + "x" + std::to_string(kSizes.outRows);
using Call = std::function<void()>;

struct Threads {
    const char* pName;
    int nCount; // for cv::setNumThreads; -1: OpenCV's default, all cores
};
const Threads kThreads[] = {{"1thread", 1}, {"allthreads", -1}};

void Register(const std::string& op, const std::string& impl, const Threads& threads,
              const std::function<Call()>& make)
{
    const std::string name = op + "_" + threads.pName + "/" + impl + "/" + kFrameSize;
    benchmark::RegisterBenchmark(name.c_str(), [make, threads](benchmark::State& state) {
        cv::setNumThreads(threads.nCount);
        const Call call = make();
        for (auto _ : state) {
            call();
            benchmark::ClobberMemory();
        }
        state.counters["Mpix/s"] = benchmark::Counter(double(kSizes.outRows) * kSizes.outCols / 1e6,
                                                      benchmark::Counter::kIsIterationInvariantRate);
    });
}

// One camera frame's inputs and the engine's pieces, shared by all benchmarks.
struct Scene {
    Scene()
        : visible(VisiblePicture(kSizes)), thermal(ThermalPicture(kSizes)), temperature(TemperaturePlane(kSizes))
    {
        const std::array<double, 24> values = Calibration();
        rectification = *rectify(FusionCalibration(values.data()), kSizes.vlRows, kSizes.vlCols, kSizes.irRows,
                                 kSizes.irCols, kSizes.outRows, kSizes.outCols, kMinDistance, kMaxDistance,
                                 kTableCapacity);
        float table[kTableCapacity];
        Init(kSizes, values, table);
        const RectifyingRotations& rotations = rectification.rotations;
        visibleMap = std::make_unique<RectifiedMap>(kSizes.outRows, kSizes.outCols, kSizes.vlRows, kSizes.vlCols);
        visibleMap->build_enlarged_grid(rectification.visible, rotations.visible, rectification.camera,
                                        rectification.disparity.max);
        visibleMap->build_shift_domain(kIdentityAffine, rotations.horizontal, values[9] > 0);
        visibleMap->shift((rectification.disparity.min + rectification.disparity.max) / 2);
        thermalMap = std::make_unique<RectifiedMap>(kSizes.outRows, kSizes.outCols, kSizes.irRows, kSizes.irCols);
        thermalMap->build_rectified_grid(rectification.thermal, rotations.thermal, rectification.camera);

        // Remapped pictures for the strategies, with their masks.
        remappedVisible.Allocate(kSizes.outRows, kSizes.outCols);
        remappedThermal.Allocate(kSizes.outRows, kSizes.outCols);
        remappedTemperature.Allocate(kSizes.outRows, kSizes.outCols);
        cv::Mat visibleOut = Wrap(remappedVisible, CV_8UC3), thermalOut = Wrap(remappedThermal, CV_8UC1);
        visibleMap->remap(Source(visible.data(), CV_8UC3, kSizes.vlRows, kSizes.vlCols), visibleOut);
        thermalMap->remap(Source(thermal.data(), CV_8UC1, kSizes.irRows, kSizes.irCols), thermalOut);
        remappedVisible.mask = visibleMap->Mask();
        remappedThermal.mask = remappedTemperature.mask = thermalMap->Mask();
    }

    template <typename Picture>
    static cv::Mat Wrap(Picture& picture, int nType)
    {
        return cv::Mat(picture.rows, picture.cols, nType, picture.data);
    }
    static cv::Mat Source(const void* pData, int nType, int nRows, int nCols)
    {
        return cv::Mat(nRows, nCols, nType, const_cast<void*>(pData));
    }
    // The same table as float pairs, the form a user hands cv::remap without converting it first.
    static cv::Mat FloatMap(const Map& map) { return cv::Mat(map.rows, map.cols, CV_32FC2, map.data).clone(); }

    std::vector<uint8_t> visible, thermal;
    std::vector<uint16_t> temperature;
    Rectification rectification;
    std::unique_ptr<RectifiedMap> visibleMap, thermalMap;
    Image<3> remappedVisible;
    Image<1> remappedThermal;
    Temperature remappedTemperature;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

struct Mode {
    const char* pName;
    int nMode;
};
const Mode kModes[] = {{"VLOnly", kVLOnly}, {"IROnly", kIROnly}, {"MeanFusion", kMeanFusion},
                       {"LPYFusion", kLPYFusion}};

// A whole frame: as the camera asks for it, with the remapped temperatures, and the fused picture alone.
void RegisterFrames(const Threads& threads)
{
    for (const Mode& mode : kModes)
        for (const bool bTemperatures : {true, false})
            Register(std::string("frame_") + mode.pName + (bTemperatures ? "" : "_fusedonly"), sidebyside::kOurs,
                     threads, [mode, bTemperatures]() -> Call {
                         Scene& scene = TheScene();
                         fusion_set_mode(mode.nMode);
                         fusion_set_mean_weight(100);
                         fusion_set_lpy_gain(10);
                         const size_t nPixels = size_t(kSizes.outRows) * kSizes.outCols;
                         auto fused = std::make_shared<std::vector<uint32_t>>(nPixels);
                         auto tempOut = std::make_shared<std::vector<uint16_t>>(bTemperatures ? nPixels : 0);
                         return [&scene, fused, tempOut] {
                             fusion_process(scene.visible.data(), nullptr, scene.thermal.data(), nullptr,
                                            scene.temperature.data(), tempOut->empty() ? nullptr : tempOut->data(),
                                            fused->data());
                         };
                     });
}

void RegisterRemap(const std::string& op, const Threads& threads, int nType, bool bVisible)
{
    const auto source = [bVisible, nType] {
        Scene& scene = TheScene();
        return bVisible ? Scene::Source(scene.visible.data(), nType, kSizes.vlRows, kSizes.vlCols)
               : nType == CV_16UC1 ? Scene::Source(scene.temperature.data(), nType, kSizes.irRows, kSizes.irCols)
                                   : Scene::Source(scene.thermal.data(), nType, kSizes.irRows, kSizes.irCols);
    };
    Register(op, sidebyside::kOurs, threads, [=]() -> Call {
        const Map& map = bVisible ? *TheScene().visibleMap : *TheScene().thermalMap;
        auto dst = std::make_shared<cv::Mat>(kSizes.outRows, kSizes.outCols, nType);
        const cv::Mat src = source();
        return [&map, src, dst] { map.remap(src, *dst); };
    });
    Register(op, "cv::remap float maps", threads, [=]() -> Call {
        const Map& map = bVisible ? *TheScene().visibleMap : *TheScene().thermalMap;
        auto floatMap = std::make_shared<cv::Mat>(Scene::FloatMap(map));
        auto dst = std::make_shared<cv::Mat>(kSizes.outRows, kSizes.outCols, nType);
        const cv::Mat src = source();
        return [src, dst, floatMap] {
            cv::remap(src, *dst, *floatMap, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        };
    });
}

template <typename Strategy>
Call Fuse(std::shared_ptr<Strategy> strategy)
{
    Scene& scene = TheScene();
    auto out = std::make_shared<std::vector<uint32_t>>(size_t(kSizes.outRows) * kSizes.outCols);
    return [&scene, strategy, out] {
        strategy->fuse(scene.remappedVisible, scene.remappedThermal, scene.remappedTemperature, out->data());
    };
}

// The thermal grey coloured through a palette: the three-channel look-up a user would start from.
cv::Mat PaletteLut()
{
    cv::Mat lut(1, 256, CV_8UC3);
    for (int g = 0; g < 256; ++g)
        lut.at<cv::Vec3b>(0, g) = cv::Vec3b(uint8_t(g), uint8_t(255 - g), uint8_t(g / 2));
    return lut;
}

void RegisterFuse(const Threads& threads)
{
    Register("fuse_VLOnly", sidebyside::kOurs, threads, [] { return Fuse(std::make_shared<VLOnly>()); });
    Register("fuse_VLOnly", "cv::cvtColor RGB2RGBA", threads, []() -> Call {
        const cv::Mat src = Scene::Wrap(TheScene().remappedVisible, CV_8UC3);
        auto dst = std::make_shared<cv::Mat>();
        return [src, dst] { cv::cvtColor(src, *dst, cv::COLOR_RGB2RGBA); };
    });

    Register("fuse_IROnly", sidebyside::kOurs, threads, [] { return Fuse(std::make_shared<IROnly>()); });
    Register("fuse_IROnly", "cv::LUT 3 channels", threads, []() -> Call {
        const cv::Mat grey = Scene::Wrap(TheScene().remappedThermal, CV_8UC1);
        auto lut = std::make_shared<cv::Mat>(PaletteLut()), grey3 = std::make_shared<cv::Mat>();
        auto dst = std::make_shared<cv::Mat>();
        cv::cvtColor(grey, *grey3, cv::COLOR_GRAY2RGB);
        return [grey3, lut, dst] { cv::LUT(*grey3, *lut, *dst); };
    });

    Register("fuse_MeanFusion", sidebyside::kOurs, threads, [] {
        auto strategy = std::make_shared<MeanFusion>();
        strategy->set_parameter(Fusion::kMeanWeight, 100);
        return Fuse(strategy);
    });
    Register("fuse_MeanFusion", "cv::LUT+addWeighted", threads, []() -> Call {
        const cv::Mat visible = Scene::Wrap(TheScene().remappedVisible, CV_8UC3);
        const cv::Mat grey = Scene::Wrap(TheScene().remappedThermal, CV_8UC1);
        auto lut = std::make_shared<cv::Mat>(PaletteLut()), grey3 = std::make_shared<cv::Mat>();
        auto coloured = std::make_shared<cv::Mat>(), dst = std::make_shared<cv::Mat>();
        cv::cvtColor(grey, *grey3, cv::COLOR_GRAY2RGB);
        return [visible, grey3, lut, coloured, dst] {
            cv::LUT(*grey3, *lut, *coloured);
            cv::addWeighted(visible, 100 / 256.0, *coloured, 156 / 256.0, 0, *dst);
        };
    });

    Register("fuse_LPYFusion", sidebyside::kOurs, threads, [] {
        auto strategy = std::make_shared<LPYFusion>();
        strategy->set_parameter(Fusion::kLpyGain, 10);
        return Fuse(strategy);
    });
    Register("fuse_LPYFusion", "cv ops (grey, blur, scaleAdd)", threads, []() -> Call {
        const cv::Mat visible = Scene::Wrap(TheScene().remappedVisible, CV_8UC3);
        const cv::Mat grey = Scene::Wrap(TheScene().remappedThermal, CV_8UC1);
        auto lut = std::make_shared<cv::Mat>(PaletteLut()), grey3 = std::make_shared<cv::Mat>();
        cv::cvtColor(grey, *grey3, cv::COLOR_GRAY2RGB);
        auto work = std::make_shared<std::array<cv::Mat, 6>>();
        return [visible, grey3, lut, work] {
            auto& [g, b, detail, detail3, coloured, dst] = *work;
            cv::cvtColor(visible, g, cv::COLOR_RGB2GRAY);
            cv::blur(g, b, cv::Size(9, 9));
            cv::subtract(g, b, detail, cv::noArray(), CV_16S);
            cv::merge(std::vector<cv::Mat>{detail, detail, detail}, detail3);
            cv::LUT(*grey3, *lut, coloured);
            coloured.convertTo(dst, CV_16S);
            cv::scaleAdd(detail3, 10.0, dst, dst);
            dst.convertTo(dst, CV_8U);
        };
    });
    Register("fuse_LPYFusion", "cv::blur 9x9 alone", threads, []() -> Call {
        auto g = std::make_shared<cv::Mat>(), b = std::make_shared<cv::Mat>();
        cv::cvtColor(Scene::Wrap(TheScene().remappedVisible, CV_8UC3), *g, cv::COLOR_RGB2GRAY);
        return [g, b] { cv::blur(*g, *b, cv::Size(9, 9)); };
    });
}

// Collects the one-thread frame times for the closing verdict on the goal.
class Reporter : public sidebyside::Reporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred &&
                run.benchmark_name().rfind("frame_", 0) == 0 &&
                run.benchmark_name().find("_1thread/") != std::string::npos)
                m_frames[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
        sidebyside::Reporter::ReportRuns(runs);
    }

    void PrintGoal() const
    {
        std::printf("\nWhole frame on one thread (goal: within %.0f ms)\n", kGoalMs);
        for (const auto& [name, times] : m_frames) {
            const double dMs = *std::min_element(times.begin(), times.end()) / 1e6;
            std::printf("%-44s %6.2f ms %s\n", name.c_str(), dMs, dMs <= kGoalMs ? "met" : "NOT MET");
        }
    }

private:
    std::map<std::string, std::vector<double>> m_frames;
};
} // namespace

int main(int argc, char** argv)
{
    for (const Threads& threads : kThreads) {
        RegisterFrames(threads);
        RegisterRemap("remap_visible_rgb", threads, CV_8UC3, true);
        RegisterRemap("remap_thermal_grey", threads, CV_8UC1, false);
        RegisterRemap("remap_temperature", threads, CV_16UC1, false);
        RegisterFuse(threads);
    }
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    reporter.PrintGoal();
    benchmark::Shutdown();
    return 0;
}
