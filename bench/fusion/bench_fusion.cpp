// The fusion engine at the dual-light camera's sizes (visible 768 x 1024, thermal 192 x 256, output 768 x 1024):
// one whole frame per strategy, with the remapped temperatures and without them (the VX310Max asks for the
// fused picture alone), then the parts apart: the remaps and each strategy's fuse. Beside them OpenCV doing the
// same: whole frames as OpenCV chains (the remaps with the same fixed-point tables, then the strategy's steps: the
// palette look-up, the colour conversion, the blend and the masks) for the strategies that OpenCV can copy exactly,
// the three remaps, and those strategies' fuse; each of these gives the same output as ours, checked once before
// timing. LPYFusion's OpenCV steps add the detail everywhere, alpha too: a plain timing.
// Everything runs once on one thread and once on all (timed in real time, as the workers' CPU time is not the
// caller's); the goal is a whole frame within 8 ms on one thread, temperatures included.
#include "sidebyside.h"

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <map>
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

struct Threads {
    const char* pName;
    int nCount; // for cv::setNumThreads; -1: OpenCV's default, all cores
};
const Threads kThreads[] = {{"1thread", 1}, {"allthreads", -1}};

using sidebyside::Job;

std::string Bytes(const void* pData, size_t nBytes)
{
    return std::string(static_cast<const char*>(pData), nBytes);
}

// The makers of ours by benchmark operation (with its thread count), for the peers' one comparison.
std::map<std::string, std::function<Job()>>& OursMakers()
{
    static std::map<std::string, std::function<Job()>> makers;
    return makers;
}

// A peer with a reason is a plain timing; one without is run once beside ours on the same input first, and
// gets a ratio only when its output is equal.
void Register(const std::string& op, const std::string& impl, const Threads& threads,
              const std::function<Job()>& make, const std::string& reason = {})
{
    const std::string opName = op + "_" + threads.pName;
    const std::string name = opName + "/" + impl + "/" + kFrameSize;
    if (impl == sidebyside::kOurs)
        OursMakers()[opName] = make;
    else if (!reason.empty())
        sidebyside::plain(opName, impl, reason);
    const bool bCheck = impl != sidebyside::kOurs && reason.empty();
    auto* pBenchmark = benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        cv::setNumThreads(threads.nCount);
        const auto ours = OursMakers().find(opName);
        if (bCheck && ours != OursMakers().end() && !sidebyside::Ledger::instance().wasCompared(opName, impl, kFrameSize)) {
            const Job mine = ours->second(), theirs = make();
            mine.call();
            theirs.call();
            sidebyside::compare(opName, impl, kFrameSize, mine.output(), theirs.output());
        }
        const Job job = make();
        job.call(); // the first touch of fresh buffers is not the work
        for (auto _ : state) {
            job.call();
            benchmark::ClobberMemory();
        }
        state.counters["Mpix/s"] = benchmark::Counter(double(kSizes.outRows) * kSizes.outCols / 1e6,
                                                      benchmark::Counter::kIsIterationInvariantRate);
    });
    if (threads.nCount != 1)
        pBenchmark->UseRealTime();
}

// One camera frame's inputs and the engine's pieces, shared by all benchmarks. The engine is set up with the
// same calibration and its visible picture shifted as the scene's maps are, so that both remap alike.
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
        const int nDisparity = (rectification.disparity.min + rectification.disparity.max) / 2;
        fusion_set_disparity(nDisparity);
        const RectifyingRotations& rotations = rectification.rotations;
        visibleMap = std::make_unique<RectifiedMap>(kSizes.outRows, kSizes.outCols, kSizes.vlRows, kSizes.vlCols);
        visibleMap->build_enlarged_grid(rectification.visible, rotations.visible, rectification.camera,
                                        rectification.disparity.max);
        visibleMap->build_shift_domain(kIdentityAffine, rotations.horizontal, values[9] > 0);
        visibleMap->shift(nDisparity);
        thermalMap = std::make_unique<RectifiedMap>(kSizes.outRows, kSizes.outCols, kSizes.irRows, kSizes.irCols);
        thermalMap->build_rectified_grid(rectification.thermal, rotations.thermal, rectification.camera);
        // The fixed-point tables as a user of OpenCV makes them once from the float ones.
        cv::convertMaps(FloatMap(*visibleMap), cv::noArray(), visibleXY, visibleFractions, CV_16SC2, false);
        cv::convertMaps(FloatMap(*thermalMap), cv::noArray(), thermalXY, thermalFractions, CV_16SC2, false);
        visibleMask = cv::Mat(kSizes.outRows, kSizes.outCols, CV_8UC1, const_cast<uint8_t*>(visibleMap->Mask()));
        thermalMask = cv::Mat(kSizes.outRows, kSizes.outCols, CV_8UC1, const_cast<uint8_t*>(thermalMap->Mask()));

        // Remapped pictures for the strategies, with their masks.
        remappedVisible.Allocate(kSizes.outRows, kSizes.outCols);
        remappedThermal.Allocate(kSizes.outRows, kSizes.outCols);
        remappedTemperature.Allocate(kSizes.outRows, kSizes.outCols);
        cv::Mat visibleOut = Wrap(remappedVisible, CV_8UC3), thermalOut = Wrap(remappedThermal, CV_8UC1);
        visibleMap->remap(Source(visible.data(), CV_8UC3, kSizes.vlRows, kSizes.vlCols), visibleOut);
        thermalMap->remap(Source(thermal.data(), CV_8UC1, kSizes.irRows, kSizes.irCols), thermalOut);
        remappedVisible.mask = visibleMap->Mask();
        remappedThermal.mask = remappedTemperature.mask = thermalMap->Mask();

        // The default palette as four-channel look-up table: what the palette strategies colour a ramp with.
        Image<3> none(1, kPaletteEntries);
        Image<1> ramp(1, kPaletteEntries);
        std::vector<uint8_t> everywhere(kPaletteEntries, 1);
        for (int n = 0; n < kPaletteEntries; ++n)
            ramp.data[n] = uint8_t(n);
        none.mask = ramp.mask = everywhere.data();
        Temperature noTemperature(1, kPaletteEntries);
        paletteLut.create(1, kPaletteEntries, CV_8UC4);
        IROnly().fuse(none, ramp, noTemperature, reinterpret_cast<uint32_t*>(paletteLut.data));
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
    cv::Mat visibleXY, visibleFractions, thermalXY, thermalFractions, visibleMask, thermalMask;
    cv::Mat paletteLut; // 1 x 256, four channels: the palette's output words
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

constexpr int kMeanWeight = 100;
constexpr int kLpyGain = 10;
const size_t kPixels = size_t(kSizes.outRows) * kSizes.outCols;

// ---- OpenCV doing what the strategies do, step by step ----

// Palette words where the thermal mask is set, black elsewhere.
struct CvColour {
    cv::Mat grey4, inverse;
    void operator()(const cv::Mat& grey, cv::Mat& words)
    {
        const Scene& scene = TheScene();
        cv::cvtColor(grey, grey4, cv::COLOR_GRAY2RGBA);
        cv::LUT(grey4, scene.paletteLut, words);
        cv::compare(scene.thermalMask, 0, inverse, cv::CMP_EQ);
        words.setTo(cv::Scalar(0, 0, 0, 255), inverse);
    }
};

// VLOnly: the visible picture's words where its mask is set, black elsewhere.
struct CvVisible {
    cv::Mat inverse;
    void operator()(const cv::Mat& rgb, cv::Mat& words)
    {
        cv::cvtColor(rgb, words, cv::COLOR_RGB2RGBA);
        cv::compare(TheScene().visibleMask, 0, inverse, cv::CMP_EQ);
        words.setTo(cv::Scalar(0, 0, 0, 255), inverse);
    }
};

// MeanFusion: each channel (visible * w + palette * (256 - w)) >> 8 where both pictures have the pixel, the
// visible word where only it has, the palette word (or black) elsewhere.
struct CvMean {
    CvColour colour;
    cv::Mat visible4, visible16, palette16, sum, blended, both, visibleOnly, noThermal;
    void operator()(const cv::Mat& rgb, const cv::Mat& grey, cv::Mat& words)
    {
        const Scene& scene = TheScene();
        colour(grey, words);
        cv::cvtColor(rgb, visible4, cv::COLOR_RGB2RGBA);
        visible4.convertTo(visible16, CV_16U);
        words.convertTo(palette16, CV_16U);
        cv::addWeighted(visible16, kMeanWeight, palette16, 256 - kMeanWeight, 0, sum, CV_16U);
        sum.convertTo(blended, CV_8U, 1.0 / 256, -0.4999); // rounded down, as the shift does
        cv::bitwise_and(scene.visibleMask, scene.thermalMask, both);
        cv::compare(scene.thermalMask, 0, noThermal, cv::CMP_EQ);
        cv::bitwise_and(scene.visibleMask, noThermal, visibleOnly);
        visible4.copyTo(words, visibleOnly);
        blended.copyTo(words, both);
    }
};

// The pictures of a frame remapped by OpenCV and the strategies' steps on them.
struct CvChain {
    cv::Mat rgb, grey, temperatures, words;
    CvVisible visible;
    CvColour colour;
    CvMean mean;
};

// A whole frame: as the camera asks for it (fused picture alone), with the remapped temperatures too.
void RegisterFrames(const Threads& threads)
{
    for (const Mode& mode : kModes)
        for (const bool bTemperatures : {true, false})
            Register(std::string("frame_") + mode.pName + (bTemperatures ? "" : "_fusedonly"), sidebyside::kOurs,
                     threads, [mode, bTemperatures]() -> Job {
                         Scene& scene = TheScene();
                         fusion_set_mode(mode.nMode);
                         fusion_set_mean_weight(kMeanWeight);
                         fusion_set_lpy_gain(kLpyGain);
                         auto fused = std::make_shared<std::vector<uint32_t>>(kPixels);
                         auto tempOut = std::make_shared<std::vector<uint16_t>>(bTemperatures ? kPixels : 0);
                         return {[&scene, fused, tempOut] {
                                     fusion_process(scene.visible.data(), nullptr, scene.thermal.data(), nullptr,
                                                    scene.temperature.data(),
                                                    tempOut->empty() ? nullptr : tempOut->data(), fused->data());
                                 },
                                 [fused, tempOut] {
                                     return Bytes(fused->data(), 4 * kPixels) +
                                            Bytes(tempOut->data(), 2 * tempOut->size());
                                 }};
                     });

    // The same frames as OpenCV chains, for the strategies whose steps OpenCV copies exactly: the remaps the
    // strategy reads (with the same fixed-point tables), the temperatures' when they are asked for, the steps.
    for (const Mode& mode : kModes) {
        const std::string sMode = mode.pName;
        const bool bVisible = sMode != "IROnly", bThermal = sMode != "VLOnly";
        if (sMode == "LPYFusion")
            continue;
        for (const bool bTemperatures : {true, false})
            Register("frame_" + sMode + (bTemperatures ? "" : "_fusedonly"), "cv chain (remaps, the fuse's steps)",
                     threads, [=]() -> Job {
                         auto chain = std::make_shared<CvChain>();
                         chain->words.create(kSizes.outRows, kSizes.outCols, CV_8UC4);
                         return {[=] {
                                     const Scene& scene = TheScene();
                                     const auto remap = [](const cv::Mat& src, cv::Mat& dst, const cv::Mat& xy,
                                                           const cv::Mat& fractions) {
                                         cv::remap(src, dst, xy, fractions, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
                                     };
                                     if (bVisible)
                                         remap(Scene::Source(scene.visible.data(), CV_8UC3, kSizes.vlRows, kSizes.vlCols),
                                               chain->rgb, scene.visibleXY, scene.visibleFractions);
                                     if (bThermal)
                                         remap(Scene::Source(scene.thermal.data(), CV_8UC1, kSizes.irRows, kSizes.irCols),
                                               chain->grey, scene.thermalXY, scene.thermalFractions);
                                     if (bTemperatures)
                                         remap(Scene::Source(scene.temperature.data(), CV_16UC1, kSizes.irRows,
                                                             kSizes.irCols),
                                               chain->temperatures, scene.thermalXY, scene.thermalFractions);
                                     if (sMode == "VLOnly")
                                         chain->visible(chain->rgb, chain->words);
                                     else if (sMode == "IROnly")
                                         chain->colour(chain->grey, chain->words);
                                     else
                                         chain->mean(chain->rgb, chain->grey, chain->words);
                                 },
                                 [=] {
                                     return Bytes(chain->words.data, 4 * kPixels)
                                            + (bTemperatures ? Bytes(chain->temperatures.data, 2 * kPixels)
                                                             : std::string());
                                 }};
                     });
    }
}

void RegisterRemap(const std::string& op, const Threads& threads, int nType, bool bVisible)
{
    const auto source = [bVisible, nType] {
        Scene& scene = TheScene();
        return bVisible ? Scene::Source(scene.visible.data(), nType, kSizes.vlRows, kSizes.vlCols)
               : nType == CV_16UC1 ? Scene::Source(scene.temperature.data(), nType, kSizes.irRows, kSizes.irCols)
                                   : Scene::Source(scene.thermal.data(), nType, kSizes.irRows, kSizes.irCols);
    };
    const auto output = [](std::shared_ptr<cv::Mat> dst) {
        return [dst] { return Bytes(dst->data, dst->total() * dst->elemSize()); };
    };
    Register(op, sidebyside::kOurs, threads, [=]() -> Job {
        const Map& map = bVisible ? *TheScene().visibleMap : *TheScene().thermalMap;
        auto dst = std::make_shared<cv::Mat>(kSizes.outRows, kSizes.outCols, nType);
        const cv::Mat src = source();
        return {[&map, src, dst] { map.remap(src, *dst); }, output(dst)};
    });
    Register(op, "cv::remap fixed-point tables", threads, [=]() -> Job {
        const Scene& scene = TheScene();
        const cv::Mat xy = bVisible ? scene.visibleXY : scene.thermalXY;
        const cv::Mat fractions = bVisible ? scene.visibleFractions : scene.thermalFractions;
        auto dst = std::make_shared<cv::Mat>(kSizes.outRows, kSizes.outCols, nType);
        const cv::Mat src = source();
        return {[src, dst, xy, fractions] {
                    cv::remap(src, *dst, xy, fractions, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
                },
                output(dst)};
    });
    Register(op, "cv::remap float maps", threads, [=]() -> Job {
        const Map& map = bVisible ? *TheScene().visibleMap : *TheScene().thermalMap;
        auto floatMap = std::make_shared<cv::Mat>(Scene::FloatMap(map));
        auto dst = std::make_shared<cv::Mat>(kSizes.outRows, kSizes.outCols, nType);
        const cv::Mat src = source();
        return {[src, dst, floatMap] {
                    cv::remap(src, *dst, *floatMap, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
                },
                output(dst)};
    });
}

template <typename Strategy>
Job Fuse(std::shared_ptr<Strategy> strategy)
{
    Scene& scene = TheScene();
    auto out = std::make_shared<std::vector<uint32_t>>(kPixels);
    return {[&scene, strategy, out] {
                strategy->fuse(scene.remappedVisible, scene.remappedThermal, scene.remappedTemperature, out->data());
            },
            [out] { return Bytes(out->data(), 4 * kPixels); }};
}

// OpenCV's words of a fuse step: the call fills words, the output is what it filled.
Job CvWords(const std::function<void(cv::Mat&)>& step)
{
    auto words = std::make_shared<cv::Mat>(kSizes.outRows, kSizes.outCols, CV_8UC4);
    return {[words, step] { step(*words); }, [words] { return Bytes(words->data, 4 * kPixels); }};
}

void RegisterFuse(const Threads& threads)
{
    Register("fuse_VLOnly", sidebyside::kOurs, threads, [] { return Fuse(std::make_shared<VLOnly>()); });
    Register("fuse_VLOnly", "cv::cvtColor RGB2RGBA+setTo", threads, []() -> Job {
        auto visible = std::make_shared<CvVisible>();
        return CvWords([visible](cv::Mat& words) { (*visible)(Scene::Wrap(TheScene().remappedVisible, CV_8UC3), words); });
    });

    Register("fuse_IROnly", sidebyside::kOurs, threads, [] { return Fuse(std::make_shared<IROnly>()); });
    Register("fuse_IROnly", "cv::cvtColor+LUT+setTo", threads, []() -> Job {
        auto colour = std::make_shared<CvColour>();
        return CvWords([colour](cv::Mat& words) { (*colour)(Scene::Wrap(TheScene().remappedThermal, CV_8UC1), words); });
    });

    Register("fuse_MeanFusion", sidebyside::kOurs, threads, [] {
        auto strategy = std::make_shared<MeanFusion>();
        strategy->set_parameter(Fusion::kMeanWeight, kMeanWeight);
        return Fuse(strategy);
    });
    Register("fuse_MeanFusion", "cv LUT, cvtColor, addWeighted, masks", threads, []() -> Job {
        auto mean = std::make_shared<CvMean>();
        return CvWords([mean](cv::Mat& words) {
            (*mean)(Scene::Wrap(TheScene().remappedVisible, CV_8UC3), Scene::Wrap(TheScene().remappedThermal, CV_8UC1),
                    words);
        });
    });

    Register("fuse_LPYFusion", sidebyside::kOurs, threads, [] {
        auto strategy = std::make_shared<LPYFusion>();
        strategy->set_parameter(Fusion::kLpyGain, kLpyGain);
        return Fuse(strategy);
    });
    Register("fuse_LPYFusion", "cv ops (grey, blur, scaleAdd)", threads, []() -> Job {
        const cv::Mat visible = Scene::Wrap(TheScene().remappedVisible, CV_8UC3);
        const cv::Mat grey = Scene::Wrap(TheScene().remappedThermal, CV_8UC1);
        auto lut = std::make_shared<cv::Mat>(TheScene().paletteLut), grey4 = std::make_shared<cv::Mat>();
        cv::cvtColor(grey, *grey4, cv::COLOR_GRAY2RGBA);
        auto work = std::make_shared<std::array<cv::Mat, 6>>();
        return {[visible, grey4, lut, work] {
                    auto& [g, b, detail, detail4, coloured, dst] = *work;
                    cv::cvtColor(visible, g, cv::COLOR_RGB2GRAY);
                    cv::blur(g, b, cv::Size(9, 9));
                    cv::subtract(g, b, detail, cv::noArray(), CV_16S);
                    cv::merge(std::vector<cv::Mat>{detail, detail, detail, detail}, detail4);
                    cv::LUT(*grey4, *lut, coloured);
                    coloured.convertTo(dst, CV_16S);
                    cv::scaleAdd(detail4, kLpyGain, dst, dst);
                    dst.convertTo(dst, CV_8U);
                },
                [] { return std::string(); }};
    }, "no masks: the detail is added everywhere, alpha too");
    Register("fuse_LPYFusion", "cv::blur 9x9 alone", threads, []() -> Job {
        auto g = std::make_shared<cv::Mat>(), b = std::make_shared<cv::Mat>();
        cv::cvtColor(Scene::Wrap(TheScene().remappedVisible, CV_8UC3), *g, cv::COLOR_RGB2GRAY);
        return {[g, b] { cv::blur(*g, *b, cv::Size(9, 9)); }, [] { return std::string(); }};
    }, "the blur alone: one step of the strategy");
}

// The closing verdict on the goal, from the same medians as the table (with or without single repetitions).
void PrintGoal(const sidebyside::Reporter& reporter)
{
    std::printf("\nWhole frame on one thread (goal: within %.0f ms; medians of CPU time)\n", kGoalMs);
    for (const auto& [name, ns] : reporter.medianTimes()) {
        if (name.rfind("frame_", 0) != 0 || name.find("_1thread/" + std::string(sidebyside::kOurs) + "/") == std::string::npos)
            continue;
        const double dMs = ns / 1e6;
        std::printf("%-44s %6.2f ms %s\n", name.c_str(), dMs, dMs <= kGoalMs ? "met" : "NOT MET");
    }
}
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
    sidebyside::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    PrintGoal(reporter);
    sidebyside::flushTables();
    benchmark::Shutdown();
    return 0;
}
