/*
 * Keeps one current context behind one mutex and forwards the public calls to it. fusion_init
 * checks its arguments, computes the geometry and builds a complete new context before it takes
 * the lock, then swaps it in, so a failure returns before anything shared has changed. The setters
 * act on the context or strategy that is current at the time of the call; nothing they set is
 * carried over to the next context.
 */
#include "FusionEngine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "FusionContext.h"
#include "FusionPaletteRegistry.h"
#include "IROnly.h"
#include "LPYFusion.h"
#include "MeanFusion.h"
#include "VLOnly.h"

namespace dual_align_fusion {

namespace {
constexpr int kAffineCount = 6;

// Guards the context, the entry counts and the palette registry, which has no lock of its own.
std::mutex g_engineLock;
std::unique_ptr<FusionContext> g_context;
// The number of entries the last set-up wrote to each table it was given.
std::map<const float*, int> g_filledEntries;

std::unique_ptr<Fusion> CreateStrategy(int nMode)
{
    switch (nMode) {
    case kVLOnly:
        return std::make_unique<VLOnly>();
    case kIROnly:
        return std::make_unique<IROnly>();
    case kMeanFusion:
        return std::make_unique<MeanFusion>();
    case kLPYFusion:
        return std::make_unique<LPYFusion>();
    default:
        // fusion_set_mode takes null as an unknown mode and keeps the current strategy.
        return nullptr;
    }
}

bool ArgumentsUsable(int vlRows, int vlCols, int irRows, int irCols, int outRows, int outCols, const double* calib,
                     const float* affine, float minDistance, float maxDistance, const float* distanceTable,
                     int tableCapacity)
{
    if (std::min({vlRows, vlCols, irRows, irCols, outRows, outCols, tableCapacity}) <= 0)
        return false;
    if (!calib || !affine || !distanceTable)
        return false;
    if (!std::all_of(affine, affine + kAffineCount, [](float a) { return std::isfinite(a); }))
        return false;
    // A NaN minimum fails the comparisons, and a finite maximum above the minimum rules out an
    // infinite one.
    return std::isfinite(maxDistance) && minDistance > 0 && maxDistance > minDistance;
}
} // namespace

int fusion_init(int vlRows, int vlCols, int irRows, int irCols, int outRows, int outCols, const double calib[24],
                const float affine[6], float minDistance, float maxDistance, float* distanceTable,
                int tableCapacity)
{
    if (!ArgumentsUsable(vlRows, vlCols, irRows, irCols, outRows, outCols, calib, affine, minDistance, maxDistance,
                         distanceTable, tableCapacity))
        return -1;
    const FusionCalibration calibration(calib);
    if (!calibration.IsUsable())
        return -1;
    const std::optional<Rectification> rectification = rectify(
        calibration, vlRows, vlCols, irRows, irCols, outRows, outCols, minDistance, maxDistance, tableCapacity);
    if (!rectification)
        return -1;

    // The tables are built outside the lock: frames of the previous set-up go on meanwhile.
    auto context = std::make_unique<FusionContext>(vlRows, vlCols, irRows, irCols, outRows, outCols,
                                                   *rectification, calibration.T, affine);
    const std::vector<float> distances = distance_table(rectification->disparity, maxDistance);
    std::unique_ptr<FusionContext> previous;
    {
        std::lock_guard<std::mutex> lock(g_engineLock);
        // Created under the lock because strategies take their palettes from the shared registry.
        context->strategy = CreateStrategy(kLPYFusion);
        // The entries and their count change under one lock, so fusion_copy_distance_table never
        // sees new entries with an old count.
        std::copy(distances.begin(), distances.end(), distanceTable);
        g_filledEntries[distanceTable] = context->stepCount;
        // Keeps the old context alive until the lock is released, so that freeing its tables does
        // not hold up other calls.
        previous = std::move(g_context);
        g_context = std::move(context);
    }
    return rectification->disparity.count;
}

void fusion_add_palette(const char* code, const uint8_t* rgb)
{
    if (!code || !rgb)
        return;
    std::lock_guard<std::mutex> lock(g_engineLock);
    FusionPaletteRegistry::add(code, rgb);
}

int fusion_get_min_disparity()
{
    std::lock_guard<std::mutex> lock(g_engineLock);
    return g_context ? g_context->disparity.min : 0;
}

int fusion_get_max_disparity()
{
    std::lock_guard<std::mutex> lock(g_engineLock);
    return g_context ? g_context->disparity.max : 0;
}

void fusion_process(const uint8_t* vlRgb, uint8_t* vlOut, const uint8_t* irGray, uint8_t* irOut,
                    const uint16_t* temp, uint16_t* tempOut, uint32_t* fusedOut)
{
    // temp is required even when tempOut is null.
    if (!vlRgb || !irGray || !temp || !fusedOut)
        return;
    std::lock_guard<std::mutex> lock(g_engineLock);
    if (g_context)
        g_context->process(vlRgb, vlOut, irGray, irOut, temp, tempOut, fusedOut);
}

// The gain reaches the current strategy only: a later fusion_set_mode or fusion_init creates one
// with defaults, so it has to be set again after them.
void fusion_set_lpy_gain(int gain)
{
    std::lock_guard<std::mutex> lock(g_engineLock);
    if (g_context)
        g_context->strategy->set_parameter(Fusion::kLpyGain, gain);
}

void fusion_set_mean_weight(int weight)
{
    std::lock_guard<std::mutex> lock(g_engineLock);
    if (g_context)
        g_context->strategy->set_parameter(Fusion::kMeanWeight, weight);
}

void fusion_set_palette(const char* code)
{
    if (!code)
        return;
    std::lock_guard<std::mutex> lock(g_engineLock);
    if (g_context)
        g_context->strategy->set_palette(code);
}

double fusion_set_disparity(int disparity)
{
    std::lock_guard<std::mutex> lock(g_engineLock);
    return g_context ? g_context->set_disparity(disparity) : 0.0;
}

void fusion_set_mode(int mode)
{
    // Declared before the lock and therefore destroyed after it: the old strategy is freed once
    // the mutex is released.
    std::unique_ptr<Fusion> previous;
    std::lock_guard<std::mutex> lock(g_engineLock);
    if (!g_context)
        return;
    std::unique_ptr<Fusion> strategy = CreateStrategy(mode);
    if (!strategy)
        return;
    previous = std::exchange(g_context->strategy, std::move(strategy));
}

int fusion_copy_distance_table(const float* table, float* out, int capacity)
{
    if (!table || !out)
        return 0;
    std::lock_guard<std::mutex> lock(g_engineLock);
    const auto filled = g_filledEntries.find(table);
    // With 80 entries written, capacity 50 gives 50; a negative capacity gives a negative count,
    // which the max below turns into 0.
    const int nCount = filled == g_filledEntries.end() ? 0 : std::min(filled->second, capacity);
    std::copy(table, table + std::max(nCount, 0), out);
    return std::max(nCount, 0);
}

} // namespace dual_align_fusion
