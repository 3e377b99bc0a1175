/*
 * Runs the engine from two threads and counts results that no single-threaded run could have
 * produced. Both scenarios first collect the valid results one call at a time, then start a second
 * thread that compares what it gets with that collection while the calling thread keeps changing
 * or re-initialising the engine. The engine's state is process-wide, so the collecting phase must
 * end before the thread starts. An atomic counter tells the calling thread when enough results
 * have been checked, and an atomic flag tells the other thread to stop.
 */
#include "FusionStress.h"

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FusionEngine.h"
#include "FusionFixtures.h"

using namespace dual_align_fusion;

namespace fusion_fixtures {

namespace {
constexpr Sizes kSizes = kTiny;

// The cast wraps modulo 256, so the seed alone makes two tables differ: at n = 100, seed 7 gives
// 733, stored as 221, and seed 13 gives 1333, stored as 53.
std::vector<uint8_t> Palette(int nSeed)
{
    std::vector<uint8_t> table(768);
    for (int n = 0; n < 768; ++n)
        table[n] = static_cast<uint8_t>(n * nSeed + n / 3);
    return table;
}

// Each step is one call of the kind the camera makes from its worker or the GUI thread.
std::vector<std::function<void()>> Cycle()
{
    // Static, because the captureless lambdas below name these tables and run after Cycle() has
    // returned.
    static const std::vector<uint8_t> first = Palette(7), second = Palette(13);
    // Order matters: XK9000 is added, selected and then added again with other colours while it is
    // the selected palette. Disparity limits are asked for when a step runs, not when the list is
    // built.
    return {
        [] { fusion_set_mode(kIROnly); },
        [] { fusion_set_palette("XK0300"); },
        [] { fusion_set_disparity(fusion_get_max_disparity()); },
        [] { fusion_add_palette("XK9000", first.data()); },
        [] { fusion_set_palette("XK9000"); },
        [] { fusion_add_palette("XK9000", second.data()); },
        [] { fusion_set_mode(kMeanFusion); },
        [] { fusion_set_mean_weight(40); },
        [] { fusion_set_palette("XK0500"); },
        [] { fusion_set_disparity(fusion_get_min_disparity()); },
        [] { fusion_set_mode(kLPYFusion); },
        [] { fusion_set_lpy_gain(20); },
        [] { fusion_set_palette("XK0200"); },
        [] { fusion_set_disparity((fusion_get_min_disparity() + fusion_get_max_disparity()) / 2); },
        [] { fusion_set_mode(kVLOnly); },
        [] { fusion_set_disparity(fusion_get_max_disparity()); },
    };
}

// Owns one thread's input and output buffers, so that two threads fusing at once share nothing but
// the engine.
class Frame {
public:
    Frame()
        : m_visible(VisiblePicture(kSizes)),
          m_thermal(ThermalPicture(kSizes)),
          m_temperature(TemperaturePlane(kSizes)),
          m_fused(static_cast<size_t>(kSizes.outRows) * kSizes.outCols),
          m_visibleOut(m_fused.size() * 3),
          m_thermalOut(m_fused.size()),
          m_temperatureOut(m_fused.size())
    {
    }

    // The fused words and the remapped visible picture of one fusion_process.
    std::string Fuse()
    {
        fusion_process(m_visible.data(), m_visibleOut.data(), m_thermal.data(), m_thermalOut.data(),
                       m_temperature.data(), m_temperatureOut.data(), m_fused.data());
        // Built with an explicit length, so zero bytes count too; the whole result becomes one key
        // for the set of states.
        return std::string(reinterpret_cast<const char*>(m_fused.data()), m_fused.size() * sizeof(uint32_t)) +
               std::string(m_visibleOut.begin(), m_visibleOut.end());
    }

private:
    std::vector<uint8_t> m_visible, m_thermal;
    std::vector<uint16_t> m_temperature;
    // Must stay declared before the three output buffers, whose sizes the constructor takes from
    // this one.
    std::vector<uint32_t> m_fused;
    std::vector<uint8_t> m_visibleOut, m_thermalOut;
    std::vector<uint16_t> m_temperatureOut;
};

void SetUp()
{
    float table[kTableCapacity];
    Init(kSizes, Calibration(), table);
}
} // namespace

StressResult FuseWhileChanging(int nPasses, int nMinFrames)
{
    const std::vector<std::function<void()>> cycle = Cycle();

    // Every state the changes pass through, taken one call at a time. From the second pass on the cycle
    // repeats itself: the first pass starts from the set-up's own state.
    std::set<std::string> states;
    Frame reference;
    SetUp();
    states.insert(reference.Fuse());
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& step : cycle) {
            step();
            states.insert(reference.Fuse());
        }

    // Back to the state of the first recorded frame, so that what the worker sees before the first
    // change is in the set. From here on the set is only read, which needs no lock.
    SetUp();
    std::atomic<int> nFrames{0}, nTorn{0};
    std::atomic<bool> bChanging{true};
    std::thread worker([&] {
        Frame frame;
        // Tests the flag after fusing, so at least one frame is checked even if the changes finish
        // first.
        do {
            nTorn += states.count(frame.Fuse()) ? 0 : 1;
            ++nFrames;
        } while (bChanging.load());
    });
    for (int pass = 0; pass < nPasses || nFrames.load() < nMinFrames; ++pass)
        for (const auto& step : cycle)
            step();
    // Must come before join(), since the worker loops until it sees this.
    bChanging.store(false);
    worker.join();
    return {nFrames.load(), nTorn.load()};
}

StressResult ReadTableWhileSettingUp(int nPasses, int nMinReads)
{
    struct Range {
        float minDistance, maxDistance;
    };
    const Range ranges[2] = {{kMinDistance, kMaxDistance}, {0.5f, 3.0f}};
    static float table[kTableCapacity];

    // The table each set-up writes, from a fresh table.
    std::vector<float> expected[2];
    for (int n = 0; n < 2; ++n) {
        float fresh[kTableCapacity] = {};
        const int nCount = Init(kSizes, Calibration(), fresh, ranges[n].minDistance, ranges[n].maxDistance);
        expected[n].assign(fresh, fresh + nCount);
    }

    // The shared table has to be filled before the reader starts, or its first copy would match
    // neither expected table and count as torn.
    Init(kSizes, Calibration(), table, ranges[0].minDistance, ranges[0].maxDistance);
    std::atomic<int> nReads{0}, nTorn{0};
    std::atomic<bool> bSettingUp{true};
    std::thread reader([&] {
        do {
            float copy[kTableCapacity];
            const int nCount = fusion_copy_distance_table(table, copy, kTableCapacity);
            const std::vector<float> read(copy, copy + nCount);
            // Vector equality compares lengths as well, so one set-up's entries with the other's
            // count are also torn.
            nTorn += (read == expected[0] || read == expected[1]) ? 0 : 1;
            ++nReads;
        } while (bSettingUp.load());
    });
    for (int pass = 0; pass < nPasses || nReads.load() < nMinReads; ++pass)
        for (const Range& range : ranges)
            Init(kSizes, Calibration(), table, range.minDistance, range.maxDistance);
    bSettingUp.store(false);
    reader.join();
    return {nReads.load(), nTorn.load()};
}

} // namespace fusion_fixtures
