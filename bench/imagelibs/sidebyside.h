// Side-by-side benchmark registration and a closing table of ratios.
//
// Benchmarks are named "<operation>/<implementation>/<W>x<H>"; the implementation "ours" is the
// code under test. After the run, each operation and size is listed with our time, the fastest
// other implementation and the ratio ours / peer (at most 1: ours is as fast or faster), then the
// ratios to the other peers. Times are medians of CPU time: on a shared machine run with
// repetitions, e.g. --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true; the
// table is printed whether the individual repetitions or only their aggregates are reported.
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
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Iteration)
                times_[name].push_back(r.GetAdjustedCPUTime());
            else if (r.aggregate_name == "median")
                medians_[name] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        struct Entry {
            double ours = 0;
            std::map<std::string, double> peers;
        };
        std::map<std::string, Entry> table; // key: operation + size
        for (const auto& [name, t] : medianTimes()) {
            const size_t a = name.find('/'), b = name.rfind('/');
            if (a == std::string::npos || a == b)
                continue;
            const std::string key = name.substr(0, a) + " " + name.substr(b + 1);
            const std::string impl = name.substr(a + 1, b - a - 1);
            if (impl == kOurs)
                table[key].ours = t;
            else
                table[key].peers[impl] = t;
        }
        std::printf("\nSide by side: medians of CPU time; ratio = ours / peer (at most 1: ours is as fast or faster)\n");
        std::printf("%-36s %10s  %-38s %10s %7s | other peers: ratio\n", "operation size", "ours us", "fastest peer",
                    "peer us", "ratio");
        for (const auto& [key, e] : table) {
            if (e.ours <= 0 || e.peers.empty())
                continue;
            const auto fastest = std::min_element(e.peers.begin(), e.peers.end(),
                                                  [](const auto& x, const auto& y) { return x.second < y.second; });
            std::printf("%-36s %10.2f  %-38s %10.2f %7.2f |", key.c_str(), e.ours / 1e3, fastest->first.c_str(),
                        fastest->second / 1e3, e.ours / fastest->second);
            for (const auto& [impl, t] : e.peers)
                if (impl != fastest->first)
                    std::printf(" %s %.2f;", impl.c_str(), e.ours / t);
            std::printf("\n");
        }
    }

private:
    // Per benchmark: the median of its repetitions, or the median the library aggregated when the
    // repetitions themselves were not reported.
    std::map<std::string, double> medianTimes() const
    {
        std::map<std::string, double> result = medians_;
        for (const auto& [name, runs] : times_)
            if (!result.count(name))
                result[name] = median(runs);
        return result;
    }

    static double median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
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
