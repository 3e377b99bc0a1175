// A user's busy cycle on the program's page host, repeated as a user repeats it for half an hour: on the live page
// of a simulated VX310 two photos, a recording of five seconds and the live view full screen and back; the library
// sorted newest first and its newest photo analysed on the offline page; the report page; the language switched.
// After each cycle the resident memory of the process as the user's process shows it (untrimmed) is read, and the
// growth each cycle left is printed, with what each step left as a guide (memory a step frees late shows in a later
// step). Goal: the growth levels off after the first few cycles (the heaps, caches and threads the first cycles make
// for good), to at most kGoalKbPerCycle a cycle on average over the later cycles. The offline list gains an entry a
// cycle, as it does for the user: a few hundred bytes, its tile let go once far from the screen. In a sanitizer
// build run it with ASAN_OPTIONS=quarantine_size_mb=0, or the quarantine keeps what is freed resident.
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

#include <algorithm>
#include <cstdio>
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

constexpr int kCycles = 24;
// The cycles after which what the program makes for good is made; the growth is judged on the cycles after them.
constexpr int kWarmCycles = 8;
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

    // The library sorted newest first, its photo folder listed, and its first photo opened for analysis (as a
    // double click on its cell does), waited for until the offline page shows it.
    bool AnalyseNewestPhoto()
    {
        ShowPage("btnDocument");
        QDocumentWidget* pLibrary = m_pWindow->GetDocumentWidget();
        pLibrary->slot_setFileSortType(PublicDefsData::SortByTime);
        pLibrary->slot_setFileSortOrder(PublicDefsData::SortDescending);
        auto* pFolders = Child<QListWidget>(pLibrary, "listWidgetDirectory");
        emit pFolders->itemClicked(pFolders->item(0));
        auto* pGrid = Child<QListWidget>(pLibrary, "listWidgetDocument");
        const QString sNewest = NewestPhotoName();
        // The first photo's cell on the screen (the recording, newer, comes before it), once the listing has ended.
        QDocumentItemWidget* pFirst = nullptr;
        const auto listed = [&] {
            const QList<QFutureWatcherBase*> watchers = pLibrary->findChildren<QFutureWatcherBase*>();
            if (!std::all_of(watchers.begin(), watchers.end(), [](auto* pWatcher) { return pWatcher->isFinished(); }))
                return false;
            pFirst = nullptr;
            for (QDocumentItemWidget* pCell : pGrid->viewport()->findChildren<QDocumentItemWidget*>()) {
                const QPoint at = pCell->pos();
                const auto* pBadge = Child<QLabel>(pCell, "labelTempIcon");
                if (pCell->isVisible() && pBadge && pBadge->isVisibleTo(pCell)
                    && (!pFirst || at.y() < pFirst->y() || (at.y() == pFirst->y() && at.x() < pFirst->x())))
                    pFirst = pCell;
            }
            return pFirst != nullptr;
        };
        if (!Wait(listed)) {
            std::fprintf(stderr, "the library lists no photo\n");
            return false;
        }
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
std::vector<double> g_vCycleKb;                 // resident memory after each cycle
std::vector<std::vector<double>> g_vStepGrowth; // per cycle, what each step left

void Cycles(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        std::vector<double> vGrowth;
        for (const Step& step : Steps()) {
            const double dBeforeKb = ResidentKb();
            if (!step.fnRun(*g_pHost)) {
                state.SkipWithError(step.pszName);
                return;
            }
            vGrowth.push_back(ResidentKb() - dBeforeKb);
        }
        state.SetIterationTime(elapsed.nsecsElapsed() / 1e9);
        g_vCycleKb.push_back(ResidentKb());
        g_vStepGrowth.push_back(vGrowth);
    }
}

void PrintSummary(double dStartKb)
{
    if (g_vCycleKb.empty())
        return;
    std::printf("\nresident memory after each cycle (KB) and what the cycle left\n");
    double dPreviousKb = dStartKb;
    for (size_t i = 0; i < g_vCycleKb.size(); ++i) {
        std::printf("cycle %2zu: %9.0f  %+8.0f\n", i + 1, g_vCycleKb[i], g_vCycleKb[i] - dPreviousKb);
        dPreviousKb = g_vCycleKb[i];
    }
    const size_t nWarm = std::min<size_t>(kWarmCycles, g_vCycleKb.size() - 1);
    const size_t nLater = g_vCycleKb.size() - 1 - nWarm;
    std::printf("\nwhat each step left, KB a cycle (first %zu cycles; the %zu after them)\n", nWarm, nLater);
    for (size_t s = 0; s < Steps().size(); ++s) {
        double dFirst = 0;
        double dLater = 0;
        for (size_t i = 0; i < g_vStepGrowth.size(); ++i)
            (i < nWarm ? dFirst : dLater) += g_vStepGrowth[i][s];
        std::printf("%-26s %8.0f %8.0f\n", Steps()[s].pszName, nWarm ? dFirst / nWarm : 0.0,
                    nLater ? dLater / nLater : 0.0);
    }
    if (nLater > 0) {
        const double dPerCycle = (g_vCycleKb.back() - g_vCycleKb[nWarm]) / nLater;
        std::printf("growth a cycle after the first %zu: %.0f KB (goal: at most %.0f KB) %s\n", nWarm + 1, dPerCycle,
                    kGoalKbPerCycle, dPerCycle <= kGoalKbPerCycle ? "met" : "NOT MET");
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    BusyHost host;
    if (!host.PlugCamera()) {
        std::fprintf(stderr, "the live page did not show its camera\n");
        return 1;
    }
    g_pHost = &host;
    const double dStartKb = ResidentKb();
    benchmark::RegisterBenchmark("busy_cycle", Cycles)->Unit(benchmark::kSecond)->Iterations(kCycles)->UseManualTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary(dStartKb);
    benchmark::Shutdown();
    g_pHost = nullptr;
    return 0;
}
