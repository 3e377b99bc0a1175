// The settings file reader (the bytes of config.ini to its keys and values) on two files of the same size: a
// plain one of keys with values in sections, and one whose every line opens a section and never closes it
// ("[x"). Each at two sizes: a reader that is linear in the file's size reads both at the same bytes per
// second at either size. The file is read from memory, so the disk is not measured.
//
// Then the start-up's work on a valid file of 800,000 junk keys (12.5 MB) beside the user's values: the file read,
// kept aside and written anew with the values in force, the missing defaults added and a value read, as a start
// does; with the time of the whole and the growth of the process's peak resident memory over it.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "AppSettings.h"
#include "CheckedSettings.h"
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

// The process's peak resident memory in KB (VmHWM), 0 when it cannot be read.
double PeakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string sLine;
    while (std::getline(status, sLine)) {
        if (sLine.rfind("VmHWM:", 0) == 0)
            return std::stod(sLine.substr(6));
    }
    return 0;
}

QByteArray JunkKeysFile(int nKeys)
{
    QByteArray bytes = "[documentpath]\n1\\dir=/home/a\nsize=1\n[junk]\n";
    bytes.reserve(nKeys * 17 + 128);
    for (int n = 0; n < nKeys; ++n)
        bytes += "key" + QByteArray::number(n) + "=value\n";
    bytes += "[software]\nlanguage=3\ntempunit=2\n";
    return bytes;
}

void StartOnJunkKeys(benchmark::State& state)
{
    const QByteArray bytes = JunkKeysFile(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/config");
    AppSettings::SetApplicationDirectory(dir.path());
    const double dBaseKb = PeakResidentKb();
    int nTempUnit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& sName : QDir(dir.path() + "/config").entryList(QDir::Files))
            QFile::remove(dir.path() + "/config/" + sName);
        QFile file(AppSettings::SettingsFilePath());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        state.ResumeTiming();
        AppSettings::KeepUnreadableFile(QDateTime::currentDateTime());
        AppSettings::AddMissingDefaults();
        nTempUnit = CheckedSettings::ReadInt("software/tempunit");
    }
    AppSettings::SetApplicationDirectory(QString());
    state.counters["file_MB"] = bytes.size() / 1e6;
    state.counters["peak_growth_MB"] = (PeakResidentKb() - dBaseKb) / 1024.0;
    state.counters["tempunit_read"] = nTempUnit;
}

} // namespace

BENCHMARK(StartOnJunkKeys)->Arg(800000)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Read, plain, &PlainFile)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, unclosed_sections, &UnclosedSections)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
