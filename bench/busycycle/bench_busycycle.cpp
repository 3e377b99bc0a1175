// A user's busy cycle on the program's page host, repeated as a user repeats it for half an hour: on the live page
// of a simulated VX310 two photos, a recording of five seconds and the live view full screen and back; the library
// sorted newest first and its newest photo analysed on the offline page; the report page; the language switched.
// After each cycle the resident memory of the process as the user's process shows it (untrimmed) is read, and the
// growth each cycle left is printed, with what each step left as a guide (memory a step frees late shows in a later
// step); beside it the heap in live allocations, the widgets and the threads, which tell what is kept from what the
// allocator holds on to. Goal: the growth levels off after the first cycles (the heaps, caches and threads the first
// cycles make for good), to at most kGoalKbPerCycle a cycle over the later cycles, judged on the slope of the cycles'
// floors (Holding). The offline list gains an entry a cycle, as it does for the user: a few hundred bytes, its tile let
// go once far from the screen. --leave_out=<a step's name> runs the cycle without that step. In a sanitizer build run
// it with ASAN_OPTIONS=quarantine_size_mb=0, or the quarantine keeps what is freed resident.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SimHardware.h>

#include "AppSettings.h"
#include "EventLoopWatch.h"
#include "MainWindow.h"
#include "ProcessMemory.h"
#include "PublicDefsData.h"
#include "QDocumentItemWidget.h"
#include "QDocumentWidget.h"
#include "QFullScreenShow.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QSettingDialog.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"

namespace {

using EventLoopWatch::SleepUntil;

constexpr int kCycles = 34;
// The cycles after which what the program makes for good is made; the growth is judged on the cycles after them. The
// offline list keeps the tiles of the rows about its screen, fourteen or so, and gains one each cycle until then.
constexpr int kWarmCycles = 14;
// A recording of the cycle.
constexpr int kRecordingMs = 5000;
// A cycle leaves at most this much more resident memory, once the first cycles are done.
constexpr double kGoalKbPerCycle = 300;
// A wait that takes this long has hung.
constexpr int kHangMs = 120000;
// The two languages the cycle switches between.
constexpr int kLanguages[] = {0, 13};

// The process's resident memory in KB (VmRSS), 0 when it cannot be read.
double ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string sLine;
    while (std::getline(status, sLine)) {
        if (sLine.rfind("VmRSS:", 0) == 0)
            return std::stod(sLine.substr(6));
    }
    return 0;
}

// The heap the program holds in live allocations, in KB: what the resident memory is made of, less the freed memory
// the allocator keeps and the pages of code, fonts and driver buffers.
double HeapInUseKb() { return mallinfo2().uordblks / 1024.0; }

// The widgets alive: a step that keeps widgets shows here before in the memory.
int WidgetsAlive() { return QApplication::allWidgets().size(); }

// The process's threads: a thread left behind keeps its stack and its share of the allocator.
int ThreadsAlive()
{
    std::ifstream status("/proc/self/status");
    std::string sLine;
    while (std::getline(status, sLine)) {
        if (sLine.rfind("Threads:", 0) == 0)
            return std::stoi(sLine.substr(8));
    }
    return 0;
}

bool Wait(const std::function<bool()>& fnDone) { return SleepUntil(fnDone, kHangMs); }

// Lets the event loop run for nMs.
void RunFor(int nMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    SleepUntil([&elapsed, nMs] { return elapsed.hasExpired(nMs); }, nMs + kHangMs);
}

template <typename T> T* Child(QObject* pParent, const char* pszName)
{
    return pParent->findChild<T*>(QLatin1String(pszName));
}

// The page host with a simulated VX310 plugged on its live page, in an application directory of its own that
// reaches the build's driver stand-ins, stream configuration and correction tables through links.
class BusyHost {
public:
    BusyHost()
    {
        const QDir build(QStringLiteral(CORVALE_APP_DIR));
        QDir().mkpath(m_appDir.filePath(QStringLiteral("config")));
        for (const char* pszEntry : {"dll", "cfg", "config/tpform"})
            QFile::link(build.filePath(QLatin1String(pszEntry)), m_appDir.filePath(QLatin1String(pszEntry)));
        AppSettings::SetApplicationDirectory(m_appDir.path());
        QDir().mkpath(m_appDir.filePath(QStringLiteral("Photo")));
        QFile scenario(m_scenarioDir.filePath(QStringLiteral("scenario.json")));
        scenario.open(QIODevice::WriteOnly);
        scenario.write(R"({"devices": [{"model": "VX310", "name": "VX310 Thermal Camera", "fps": 25}]})");
        scenario.close();
        qputenv("CORVALE_SIM", QFile::encodeName(scenario.fileName()));
        sim::Hardware::Instance().Reset();
        m_pWindow = std::make_unique<MainWindow>();
        m_pWindow->resize(1540, 953);
        m_pWindow->show();
        QCoreApplication::processEvents();
    }
    ~BusyHost()
    {
        m_pWindow.reset();
        qputenv("CORVALE_SIM", QByteArray());
        sim::Hardware::Instance().Reset();
    }
    BusyHost(const BusyHost&) = delete;
    BusyHost& operator=(const BusyHost&) = delete;

    bool PlugCamera()
    {
        ShowPage("btnOnlineAnalysis");
        QOnlineAnalysisWidget* pLive = m_pWindow->GetOnlineAnalysisWidget();
        bool bShown = false;
        QObject receiver;
        QObject::connect(pLive->GetVideoView(), &QVideoViewWidget::signal_setIsothermalRuler, &receiver,
                         [&bShown] { bShown = true; });
        pLive->slot_setCameraStatus(true, QStringLiteral("VX310 Thermal Camera"), PublicDefsData::VX310);
        return Wait([&bShown] { return bShown; });
    }

    void ShowPage(const char* pszButton) { Child<QPushButton>(m_pWindow.get(), pszButton)->click(); }

    // The toolbar's photo button, in a second of its own, waited for until the page tells the photo is saved.
    bool TakePhoto()
    {
        if (!Wait([this] { return QDateTime::currentSecsSinceEpoch() != m_nLastSecond; }))
            return false;
        m_nLastSecond = QDateTime::currentSecsSinceEpoch();
        int nSaved = 0;
        QObject receiver;
        QObject::connect(Live(), &QOnlineAnalysisWidget::signal_refreshDocument, &receiver, [&nSaved] { ++nSaved; });
        ToolbarButton("btnTakePhoto")->click();
        return Wait([&nSaved] { return nSaved > 0; });
    }

    // A recording of kRecordingMs from the toolbar's record button, waited for until its file is finished.
    bool Record()
    {
        bool bFinished = false;
        QObject receiver;
        QObject::connect(Live()->GetVideoView(), &QVideoViewWidget::signal_recordFinish, &receiver,
                         [&bFinished] { bFinished = true; });
        QPushButton* pRecord = ToolbarButton("btnRecord");
        pRecord->click();
        RunFor(kRecordingMs);
        if (!Wait([pRecord] { return pRecord->isEnabled(); }))
            return false;
        pRecord->click();
        return Wait([&bFinished] { return bFinished; });
    }

    // The live view full screen, and back by its own close.
    bool FullScreen()
    {
        bool bShown = false;
        QTimer::singleShot(500, Live(), [this, &bShown] {
            if (auto* pView = Live()->findChild<QFullScreenShow*>()) {
                bShown = pView->isVisible();
                pView->reject();
            }
        });
        Child<QPushButton>(Live()->GetVideoView(), "btnFullScreen")->click();
        return bShown;
    }

    // The library sorted newest first and its photo folder listed, waited for until its newest photo's cell shows.
    bool ListLibrary()
    {
        ShowPage("btnDocument");
        QDocumentWidget* pLibrary = m_pWindow->GetDocumentWidget();
        pLibrary->slot_setFileSortType(PublicDefsData::SortByTime);
        pLibrary->slot_setFileSortOrder(PublicDefsData::SortDescending);
        auto* pFolders = Child<QListWidget>(pLibrary, "listWidgetDirectory");
        emit pFolders->itemClicked(pFolders->item(0));
        if (Wait([this] { return FirstPhotoCell() != nullptr; }))
            return true;
        std::fprintf(stderr, "the library lists no photo\n");
        return false;
    }

    // The library's first photo opened for analysis (as a double click on its cell does), waited for until the
    // offline page shows it.
    bool AnalyseNewestPhoto()
    {
        QDocumentItemWidget* pFirst = FirstPhotoCell();
        if (!pFirst) {
            std::fprintf(stderr, "the library shows no photo\n");
            return false;
        }
        const QString sNewest = NewestPhotoName();
        emit pFirst->singal_documentItemDoubleClicked(pFirst->GetIndex());
        QOfflineAnalysisWidget* pOffline = m_pWindow->GetOfflineAnalysisWidget();
        if (Wait([&] { return pOffline->isVisible() && pOffline->CurrentPhotoFile().name == sNewest; }))
            return true;
        std::fprintf(stderr, "the offline page shows \"%s\" (%s), not the newest photo \"%s\"\n",
                     qPrintable(pOffline->CurrentPhotoFile().name), pOffline->isVisible() ? "shown" : "hidden",
                     qPrintable(sNewest));
        return false;
    }

    // The settings menu's language choice, to the other of the two languages.
    void SwitchLanguage()
    {
        m_nLanguage = 1 - m_nLanguage;
        emit m_pWindow->findChild<QSettingDialog*>()->signal_resetLanguage(kLanguages[m_nLanguage]);
        QCoreApplication::processEvents();
    }

private:
    // The first photo's cell on the library's screen (the recording, newer, comes before it), once the listing has
    // ended; null before.
    QDocumentItemWidget* FirstPhotoCell() const
    {
        QDocumentWidget* pLibrary = m_pWindow->GetDocumentWidget();
        const QList<QFutureWatcherBase*> watchers = pLibrary->findChildren<QFutureWatcherBase*>();
        if (!std::all_of(watchers.begin(), watchers.end(), [](auto* pWatcher) { return pWatcher->isFinished(); }))
            return nullptr;
        auto* pGrid = Child<QListWidget>(pLibrary, "listWidgetDocument");
        QDocumentItemWidget* pFirst = nullptr;
        for (QDocumentItemWidget* pCell : pGrid->viewport()->findChildren<QDocumentItemWidget*>()) {
            const QPoint at = pCell->pos();
            const auto* pBadge = Child<QLabel>(pCell, "labelTempIcon");
            if (pCell->isVisible() && pBadge && pBadge->isVisibleTo(pCell)
                && (!pFirst || at.y() < pFirst->y() || (at.y() == pFirst->y() && at.x() < pFirst->x())))
                pFirst = pCell;
        }
        return pFirst;
    }
    QOnlineAnalysisWidget* Live() const { return m_pWindow->GetOnlineAnalysisWidget(); }
    QPushButton* ToolbarButton(const char* pszName) const
    {
        return Child<QPushButton>(Live()->GetVideoView()->findChild<QVideoMenuDialog*>(), pszName);
    }
    QString NewestPhotoName() const
    {
        const QStringList listPhotos = QDir(m_appDir.filePath(QStringLiteral("Photo")))
                                           .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Time);
        return listPhotos.value(0);
    }

    QTemporaryDir m_appDir;
    QTemporaryDir m_scenarioDir;
    std::unique_ptr<MainWindow> m_pWindow;
    qint64 m_nLastSecond = 0;
    int m_nLanguage = 0;
};

// The steps of a cycle, in order, each with what it leaves.
struct Step {
    const char* pszName;
    std::function<bool(BusyHost&)> fnRun;
};

const std::vector<Step>& Steps()
{
    static const std::vector<Step> steps = {
        {"two photos", [](BusyHost& host) { return host.TakePhoto() && host.TakePhoto(); }},
        {"a recording", [](BusyHost& host) { return host.Record(); }},
        {"full screen in and out", [](BusyHost& host) { return host.FullScreen(); }},
        {"library listed", [](BusyHost& host) { return host.ListLibrary(); }},
        {"newest photo analysed", [](BusyHost& host) { return host.AnalyseNewestPhoto(); }},
        {"report page", [](BusyHost& host) {
             host.ShowPage("btnExportReport");
             RunFor(300);
             return true;
         }},
        {"language switched", [](BusyHost& host) {
             host.SwitchLanguage();
             return true;
         }},
        {"back to the live page", [](BusyHost& host) {
             host.ShowPage("btnOnlineAnalysis");
             RunFor(300);
             return true;
         }},
    };
    return steps;
}

BusyHost* g_pHost = nullptr;
// Steps left out of the cycle (--leave_out=<a step's name>, repeated): what a step keeps shows as the growth that
// goes with it.
std::vector<std::string> g_vLeftOut;

bool IsLeftOut(const Step& step)
{
    return std::find(g_vLeftOut.begin(), g_vLeftOut.end(), step.pszName) != g_vLeftOut.end();
}

// What the process holds after a cycle. The floor is the lowest resident memory between its steps: what the cycle
// keeps raises it, while what a step holds for a moment and frees (a recording's encoder, a page's pictures) does
// not, where it can make the memory after a cycle jump by a recording's worth one cycle and drop the next.
struct Holding {
    double dResidentKb = 0;
    double dFloorKb = 0;
    double dHeapKb = 0;
    int nWidgets = 0;
    int nThreads = 0;
};

Holding Now() { return {ResidentKb(), ResidentKb(), HeapInUseKb(), WidgetsAlive(), ThreadsAlive()}; }

// The least-squares slope of the values against their place: the growth from one to the next, where one value that
// jumps and comes back moves it little.
double Slope(const std::vector<double>& vValues)
{
    const double dCount = double(vValues.size());
    if (dCount < 2)
        return 0;
    const double dMeanX = (dCount - 1) / 2;
    double dMeanY = 0;
    for (double dValue : vValues)
        dMeanY += dValue / dCount;
    double dCovariance = 0;
    double dVariance = 0;
    for (size_t i = 0; i < vValues.size(); ++i) {
        dCovariance += (double(i) - dMeanX) * (vValues[i] - dMeanY);
        dVariance += (double(i) - dMeanX) * (double(i) - dMeanX);
    }
    return dCovariance / dVariance;
}

std::vector<Holding> g_vCycles;                 // after each cycle
// Per cycle, what each step left: resident memory and heap in use.
std::vector<std::vector<std::pair<double, double>>> g_vStepGrowth;

void Cycles(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        std::vector<std::pair<double, double>> vGrowth;
        double dFloorKb = ResidentKb();
        for (const Step& step : Steps()) {
            const double dBeforeKb = ResidentKb();
            dFloorKb = std::min(dFloorKb, dBeforeKb);
            const double dHeapBeforeKb = HeapInUseKb();
            if (!IsLeftOut(step) && !step.fnRun(*g_pHost)) {
                state.SkipWithError(step.pszName);
                return;
            }
            vGrowth.emplace_back(ResidentKb() - dBeforeKb, HeapInUseKb() - dHeapBeforeKb);
        }
        state.SetIterationTime(elapsed.nsecsElapsed() / 1e9);
        Holding after = Now();
        after.dFloorKb = std::min(dFloorKb, after.dResidentKb);
        g_vCycles.push_back(after);
        g_vStepGrowth.push_back(vGrowth);
    }
}

void PrintSummary(const Holding& start)
{
    if (g_vCycles.empty())
        return;
    for (const std::string& sStep : g_vLeftOut)
        std::printf("left out: %s\n", sStep.c_str());
    std::printf("\neach cycle: resident memory after it (KB) and what the cycle left; its floor (KB); the heap in use "
                "after it (KB) and what the cycle left; the widgets and threads alive\n");
    Holding previous = start;
    for (size_t i = 0; i < g_vCycles.size(); ++i) {
        const Holding& now = g_vCycles[i];
        std::printf("cycle %2zu: %9.0f %+8.0f  %9.0f  %9.0f %+8.0f  %6d %4d\n", i + 1, now.dResidentKb,
                    now.dResidentKb - previous.dResidentKb, now.dFloorKb, now.dHeapKb, now.dHeapKb - previous.dHeapKb,
                    now.nWidgets, now.nThreads);
        previous = now;
    }
    const size_t nWarm = std::min<size_t>(kWarmCycles, g_vCycles.size() - 1);
    const size_t nLater = g_vCycles.size() - 1 - nWarm;
    std::printf("\nwhat each step left, KB a cycle (first %zu cycles; the %zu after them): resident, heap in use\n",
                nWarm, nLater);
    for (size_t s = 0; s < Steps().size(); ++s) {
        std::pair<double, double> first;
        std::pair<double, double> later;
        for (size_t i = 0; i < g_vStepGrowth.size(); ++i) {
            auto& sum = i < nWarm ? first : later;
            sum.first += g_vStepGrowth[i][s].first;
            sum.second += g_vStepGrowth[i][s].second;
        }
        const double dFirst = nWarm ? 1.0 / nWarm : 0.0;
        const double dLater = nLater ? 1.0 / nLater : 0.0;
        std::printf("%-26s %8.0f %8.0f   %8.0f %8.0f\n", Steps()[s].pszName, first.first * dFirst,
                    later.first * dLater, first.second * dFirst, later.second * dLater);
    }
    if (nLater > 0) {
        // The cycles from the last warm one on.
        std::vector<double> vResident;
        std::vector<double> vFloor;
        std::vector<double> vHeap;
        std::vector<double> vWidgets;
        for (size_t i = nWarm; i < g_vCycles.size(); ++i) {
            vResident.push_back(g_vCycles[i].dResidentKb);
            vFloor.push_back(g_vCycles[i].dFloorKb);
            vHeap.push_back(g_vCycles[i].dHeapKb);
            vWidgets.push_back(g_vCycles[i].nWidgets);
        }
        std::printf("\na cycle after the first %zu: resident %+.0f KB (after it, %+.0f KB from the first to the last), "
                    "heap in use %+.0f KB, widgets %+.1f\n",
                    nWarm, Slope(vResident), (vResident.back() - vResident.front()) / nLater, Slope(vHeap),
                    Slope(vWidgets));
        const double dPerCycle = Slope(vFloor);
        std::printf("growth a cycle after the first %zu (resident floor): %.0f KB (goal: at most %.0f KB) %s\n", nWarm,
                    dPerCycle, kGoalKbPerCycle, dPerCycle <= kGoalKbPerCycle ? "met" : "NOT MET");
    }
}

// Takes the --leave_out=<step> arguments out of argv.
void TakeLeftOutSteps(int& argc, char** argv)
{
    constexpr const char* kFlag = "--leave_out=";
    int nKept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0)
            g_vLeftOut.emplace_back(argv[i] + std::strlen(kFlag));
        else
            argv[nKept++] = argv[i];
    }
    argc = nKept;
}

} // namespace

int main(int argc, char** argv)
{
    // Memory is read as the program holds it: its allocator set as main sets it.
    ProcessMemory::KeepFreedMemoryForReuse();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TakeLeftOutSteps(argc, argv);
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    BusyHost host;
    if (!host.PlugCamera()) {
        std::fprintf(stderr, "the live page did not show its camera\n");
        return 1;
    }
    g_pHost = &host;
    const Holding start = Now();
    benchmark::RegisterBenchmark("busy_cycle", Cycles)->Unit(benchmark::kSecond)->Iterations(kCycles)->UseManualTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary(start);
    benchmark::Shutdown();
    g_pHost = nullptr;
    return 0;
}
