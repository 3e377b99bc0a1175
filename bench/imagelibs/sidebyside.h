// Side-by-side benchmark registration and a closing table of ratios.
//
// Benchmarks are named "<operation>/<implementation>/<W>x<H>"; the implementation "ours" is the
// library under test. After the run, every other implementation of the same operation and size
// is listed with its time divided by ours (above 1: ours is faster). With repetitions (a shared
// machine is noisy: --benchmark_repetitions=N) the table uses the median of each benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sidebyside {

struct Size {
    int w, h;
};
inline const std::vector<Size> kSizes = { { 256, 192 }, { 256, 384 }, { 1024, 768 } };
inline const char* const kOurs = "ours";

// Registers one implementation of an operation for every size. make(size) prepares buffers and
// returns the call to time; it runs once before timing, outside the loop.
inline void add(const std::string& op, const std::string& impl,
                const std::function<std::function<void()>(Size)>& make)
{
    for (const Size s : kSizes) {
        const std::string name = op + "/" + impl + "/" + std::to_string(s.w) + "x" + std::to_string(s.h);
        benchmark::RegisterBenchmark(name.c_str(), [make, s](benchmark::State& state) {
            const std::function<void()> call = make(s);
            for (auto _ : state) {
                call();
                benchmark::ClobberMemory();
            }
            state.counters["Mpix/s"] = benchmark::Counter(double(s.w) * s.h / 1e6,
                                                          benchmark::Counter::kIsIterationInvariantRate);
        });
    }
}

class Reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.error_occurred == false)
                times_[r.benchmark_name()].push_back(r.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        struct Entry {
            double ours = 0;
            std::map<std::string, double> peers;
        };
        std::map<std::string, Entry> table; // key: operation + size
        for (const auto& [name, runs] : times_) {
            const double t = median(runs);
            const size_t a = name.find('/'), b = name.rfind('/');
            const std::string key = name.substr(0, a) + " " + name.substr(b + 1);
            const std::string impl = name.substr(a + 1, b - a - 1);
            if (impl == kOurs)
                table[key].ours = t;
            else
                table[key].peers[impl] = t;
        }
        std::printf("\nRatio = peer time / our time (above 1: ours is faster)\n");
        for (const auto& [key, e] : table) {
            std::printf("%-34s ours %9.1f us", key.c_str(), e.ours / 1e3);
            for (const auto& [impl, t] : e.peers)
                std::printf(" | %s %.2f", impl.c_str(), e.ours > 0 ? t / e.ours : 0.0);
            std::printf("\n");
        }
    }

private:
    static double median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> times_;
};

inline int run(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

} // namespace sidebyside
