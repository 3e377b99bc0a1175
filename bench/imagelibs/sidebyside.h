// Side-by-side benchmark registration and the closing tables.
//
// Benchmarks are named "<operation>/<implementation>/<size>"; the implementation "ours" is the code
// under test. A ratio means something only when both sides do the same work, so every other
// implementation is one of two kinds:
// - a like-for-like peer: run once on the same input as ours before timing, its output compared with
//   ours byte for byte. Only a peer whose output was equal gets a ratio row: our time, the fastest such
//   peer and ours / peer (at most 1: ours is as fast or faster), then the ratios to the other equal peers;
// - a plain timing: a peer that does other work (declared with the reason, or found to write other
//   bytes, or never compared). It is listed apart with its time and the reason, without a ratio.
// Times are medians: CPU time of the calling thread, or real time for the benchmarks registered with
// it (every multi-threaded one), as the name's suffix says. Each row is printed in the unit its benchmark is
// registered with (microseconds for the default, nanoseconds). On a shared machine run with repetitions,
// e.g. --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true; the tables are the same
// whether the single repetitions or only their aggregates are reported.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sidebyside {

struct Size {
    int w, h;
};
inline const std::vector<Size> kSizes = { { 256, 192 }, { 256, 384 }, { 1024, 768 } };
inline const char* const kOurs = "ours";

inline std::string sizeName(Size s)
{
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// What each implementation is in the tables: the comparisons made and the declared plain timings.
class Ledger
{
public:
    static Ledger& instance()
    {
        static Ledger ledger;
        return ledger;
    }

    // impl does other work than ours for op at every size (or at the one size given): a plain timing with
    // this reason.
    void plain(const std::string& op, const std::string& impl, const std::string& reason, const std::string& size = {})
    {
        plain_[op + "/" + impl + (size.empty() ? "" : "/" + size)] = reason;
    }

    // The outcome of running impl and ours once on the same input at one size.
    void compared(const std::string& op, const std::string& impl, const std::string& size, bool equal)
    {
        equal_[op + "/" + impl + "/" + size] = equal;
    }
    bool wasCompared(const std::string& op, const std::string& impl, const std::string& size) const
    {
        return equal_.count(op + "/" + impl + "/" + size) != 0;
    }

    // Why impl gets no ratio at this size; empty when its output equalled ours.
    std::string plainReason(const std::string& op, const std::string& impl, const std::string& size) const
    {
        for (const std::string& key : { op + "/" + impl + "/" + size, op + "/" + impl }) {
            const auto declared = plain_.find(key);
            if (declared != plain_.end())
                return declared->second;
        }
        const auto verdict = equal_.find(op + "/" + impl + "/" + size);
        if (verdict == equal_.end())
            return "output not compared with ours";
        return verdict->second ? std::string() : "output differs from ours on the same input";
    }

private:
    std::map<std::string, std::string> plain_;
    std::map<std::string, bool> equal_;
};

inline void plain(const std::string& op, const std::string& impl, const std::string& reason,
                  const std::string& size = {})
{
    Ledger::instance().plain(op, impl, reason, size);
}

// Records whether two outputs of the same input are equal (and says so on stderr when not).
inline bool compare(const std::string& op, const std::string& impl, const std::string& size,
                    const std::string& ours, const std::string& theirs)
{
    const bool equal = ours == theirs;
    Ledger::instance().compared(op, impl, size, equal);
    if (!equal)
        std::fprintf(stderr, "%s/%s/%s: output differs from ours (%zu and %zu bytes)\n", op.c_str(), impl.c_str(),
                     size.c_str(), theirs.size(), ours.size());
    return equal;
}

// One implementation at one size: the call to time, and the bytes the call leaves in its output.
struct Job {
    std::function<void()> call;
    std::function<std::string()> output;
};
using Maker = std::function<Job(Size)>;

inline std::map<std::string, Maker>& oursMakers()
{
    static std::map<std::string, Maker> makers;
    return makers;
}

// A peer's first run at a size: ours and the peer each made afresh (make builds its input the same
// way on both sides), run once and their outputs compared.
inline void checkOnce(const std::string& op, const std::string& impl, Size s, const Maker& make)
{
    const std::string size = sizeName(s);
    const auto ours = oursMakers().find(op);
    if (ours == oursMakers().end() || Ledger::instance().wasCompared(op, impl, size))
        return;
    const Job mine = ours->second(s), theirs = make(s);
    mine.call();
    theirs.call();
    compare(op, impl, size, mine.output(), theirs.output());
}

// Registers one implementation of an operation for every size. make(size) prepares buffers and
// returns the job; it runs once before timing, outside the loop. A peer without a reason is checked
// against ours; one with a reason is a plain timing.
inline void add(const std::string& op, const std::string& impl, const Maker& make, const std::string& reason = {})
{
    if (impl == kOurs)
        oursMakers()[op] = make;
    else if (!reason.empty())
        plain(op, impl, reason);
    const bool check = impl != kOurs && reason.empty();
    for (const Size s : kSizes) {
        const std::string name = op + "/" + impl + "/" + sizeName(s);
        benchmark::RegisterBenchmark(name.c_str(), [op, impl, make, s, check](benchmark::State& state) {
            if (check)
                checkOnce(op, impl, s, make);
            const Job job = make(s);
            job.call(); // the first touch of fresh buffers is not the work
            for (auto _ : state) {
                job.call();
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
            const std::string name = r.run_name.function_name;
            const bool real = r.run_name.time_type.find("real_time") != std::string::npos;
            if (real)
                realTime_.insert(name);
            units_[name] = r.time_unit;
            // In nanoseconds, whatever the unit the run reports in.
            const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
            const double t = (real ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime()) * toNs;
            const double cpu = r.GetAdjustedCPUTime() * toNs;
            if (r.run_type == Run::RT_Iteration) {
                times_[name].push_back(t);
                cpuTimes_[name].push_back(cpu);
            } else if (r.aggregate_name == "median") {
                medians_[name] = t;
                cpuMedians_[name] = cpu;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Per benchmark (name without its time suffix): the median of its repetitions, or the median the
    // library aggregated when the repetitions themselves were not reported.
    std::map<std::string, double> medianTimes() const { return medianOf(medians_, times_); }
    // The same of the CPU column (the process's CPU for the rows that measure it), whatever the row's clock.
    std::map<std::string, double> medianCpuTimes() const { return medianOf(cpuMedians_, cpuTimes_); }

    void printRatios() const
    {
        struct Entry {
            double ours = 0;
            bool real = false;
            benchmark::TimeUnit unit = benchmark::kNanosecond;
            std::map<std::string, double> peers;
            std::map<std::string, std::pair<double, std::string>> plain; // time, reason
        };
        std::map<std::string, Entry> table; // key: operation + size
        for (const auto& [name, t] : medianTimes()) {
            const size_t a = name.find('/'), b = name.find('/', a + 1);
            if (a == std::string::npos || b == std::string::npos)
                continue;
            const std::string op = name.substr(0, a), impl = name.substr(a + 1, b - a - 1);
            const std::string size = name.substr(b + 1);
            Entry& e = table[op + " " + size];
            if (impl == kOurs) {
                e.ours = t;
                e.real = realTime_.count(name) != 0;
                e.unit = units_.at(name);
                continue;
            }
            const std::string reason = Ledger::instance().plainReason(op, impl, size);
            if (reason.empty())
                e.peers[impl] = t;
            else
                e.plain[impl] = { t, reason };
        }
        std::printf("\nSide by side: medians; ratio = ours / peer (at most 1: ours is as fast or faster). Peers here\n"
                    "gave the same output as ours on the same input, checked once before timing.\n");
        std::printf("%-40s %-4s %13s  %-38s %13s %7s | other equal peers: ratio\n", "operation size", "time",
                    "ours", "fastest equal peer", "peer", "ratio");
        for (const auto& [key, e] : table) {
            if (e.ours <= 0 || e.peers.empty())
                continue;
            const auto fastest = std::min_element(e.peers.begin(), e.peers.end(),
                                                  [](const auto& x, const auto& y) { return x.second < y.second; });
            std::printf("%-40s %-4s %13s  %-38s %13s %7.2f |", key.c_str(), e.real ? "real" : "cpu",
                        inUnit(e.ours, e.unit).c_str(), fastest->first.c_str(),
                        inUnit(fastest->second, e.unit).c_str(), e.ours / fastest->second);
            for (const auto& [impl, t] : e.peers)
                if (impl != fastest->first)
                    std::printf(" %s %.2f;", impl.c_str(), e.ours / t);
            std::printf("\n");
        }
        std::printf("\nPlain timings: other work than ours, so no ratio (medians)\n");
        std::printf("%-40s %-4s %13s  %-38s %13s  %s\n", "operation size", "time", "ours", "other", "other",
                    "why no ratio");
        for (const auto& [key, e] : table) {
            const char* time = e.real ? "real" : "cpu";
            if (e.ours > 0 && e.peers.empty() && e.plain.empty())
                std::printf("%-40s %-4s %13s  %-38s %13s  %s\n", key.c_str(), time, inUnit(e.ours, e.unit).c_str(),
                            "-", "-", "no peer");
            for (const auto& [impl, p] : e.plain)
                std::printf("%-40s %-4s %13s  %-38s %13s  %s\n", key.c_str(), time, inUnit(e.ours, e.unit).c_str(),
                            impl.c_str(), inUnit(p.first, e.unit).c_str(), p.second.c_str());
        }
    }

    // A time in nanoseconds in the unit a row is registered with: microseconds for the default, nanoseconds.
    static std::string inUnit(double ns, benchmark::TimeUnit unit)
    {
        if (unit == benchmark::kNanosecond)
            unit = benchmark::kMicrosecond;
        char text[32];
        std::snprintf(text, sizeof text, "%.2f %s", ns / 1e9 * benchmark::GetTimeUnitMultiplier(unit),
                      benchmark::GetTimeUnitString(unit));
        return text;
    }

private:
    static std::map<std::string, double> medianOf(const std::map<std::string, double>& aggregated,
                                                  const std::map<std::string, std::vector<double>>& runs)
    {
        std::map<std::string, double> result = aggregated;
        for (const auto& [name, values] : runs)
            if (!result.count(name))
                result[name] = median(values);
        return result;
    }

    static double median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> times_, cpuTimes_;
    std::map<std::string, double> medians_, cpuMedians_;
    std::set<std::string> realTime_;
    std::map<std::string, benchmark::TimeUnit> units_;
};

// Hands the tables printed so far to the terminal or file. A sanitizer's leak check at exit ends the process
// before the C library would write out what stdout still buffers (a pipe or file is fully buffered), so the
// tables are written before anything is torn down, whatever the check says then.
inline void flushTables()
{
    std::fflush(stdout);
}

// closing, when given, prints what the program checks beyond the ratios (its goals) from the same medians.
inline int run(int argc, char** argv, const std::function<void(const Reporter&)>& closing = {})
{
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    if (closing)
        closing(reporter);
    flushTables();
    benchmark::Shutdown();
    return 0;
}

// One line of a goal's verdict.
inline void printGoal(const std::string& what, double value, double goal, const char* unit)
{
    std::printf("%-58s %9.2f %-3s (goal: at most %g %s) %s\n", what.c_str(), value, unit, goal, unit,
                value <= goal ? "met" : "NOT MET");
}

} // namespace sidebyside
