// The settings file reader (the bytes of config.ini to its keys and values) on two files of the same size: a
// plain one of keys with values in sections, and one whose every line opens a section and never closes it
// ("[x"). Each at two sizes: a reader that is linear in the file's size reads both at the same bytes per
// second at either size. The file is read from memory, so the disk is not measured.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "SettingsFileText.h"

namespace {

constexpr int kSmall = 150 * 1024;
constexpr int kLarge = 600 * 1024;

QByteArray PlainFile(int nSize)
{
    QByteArray bytes;
    bytes.reserve(nSize + 64);
    for (int n = 0; bytes.size() < nSize; ++n) {
        if (n % 16 == 0)
            bytes += "[group" + QByteArray::number(n / 16) + "]\n";
        bytes += "key" + QByteArray::number(n) + "=value " + QByteArray::number(n * 7) + "\n";
    }
    bytes.truncate(nSize);
    return bytes;
}

QByteArray UnclosedSections(int nSize)
{
    QByteArray bytes;
    bytes.reserve(nSize + 3);
    while (bytes.size() < nSize)
        bytes += "[x\n";
    bytes.truncate(nSize);
    return bytes;
}

void Read(benchmark::State& state, QByteArray (*makeFile)(int))
{
    const QByteArray bytes = makeFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const SettingsFileText text = SettingsFileText::Parse(bytes);
        benchmark::DoNotOptimize(text.Entries().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

} // namespace

BENCHMARK_CAPTURE(Read, plain, &PlainFile)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, unclosed_sections, &UnclosedSections)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
