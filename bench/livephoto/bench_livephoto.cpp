// Photos taken on the live page as the user takes them: the page of a simulated VX310, its clock stepped until the
// view shows its frames and then left waiting (the window's thread does nothing but the photos), a point, a line and a
// rectangle with their labels, and the camera toolbar's photo button pressed once a second (the page names a photo by
// its second). For each photo, from the press until the page tells that it is saved, as the user's process shows it:
// the window thread's CPU time (goal: no photo above 16 ms) and the CPU time of the other threads (the pictures made,
// encoded and written); in a second run of photos the longest turn of the window's event loop, marked by a timer whose
// ticks cost CPU time of their own. Beside it a plain timing of other work: the same photo made and written whole on
// the window's thread, as the page did before, all of it one turn (the disk's sync included).
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <SimHardware.h>

#include "AppSettings.h"
#include "EventLoopWatch.h"
#include "SteppedVX310.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QOnlineAnalysisWidget.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "ThermalPhotoFile.h"

namespace {

using EventLoopWatch::ProcessCpuMs;
using EventLoopWatch::StallWatch;
using EventLoopWatch::ThreadCpuNs;

constexpr int kPhotos = 20;
// No photo costs the window's thread more than a frame of a 60 Hz screen.
constexpr double kGoalMs = 16;
// A wait that takes this long has hung.
constexpr int kHangMs = 120000;

// What one photo cost.
struct PhotoCost {
    double dWindowCpuMs = 0;  // the window's thread
    double dLongestTurnMs = 0;
    double dCpuOfLongestTurnMs = 0; // the window thread's CPU time within it
    double dElsewhereCpuMs = 0;     // every other thread of the process
};

// The live page of a simulated VX310 with three shapes measured, in an application directory of its own that
// reaches the build's driver stand-ins, stream configuration and correction tables through links.
class LivePage {
public:
    LivePage()
    {
        const QDir build(QStringLiteral(CORVALE_APP_DIR));
        QDir().mkpath(m_appDir.filePath(QStringLiteral("config")));
        for (const char* pszEntry : {"dll", "cfg", "config/tpform"})
            QFile::link(build.filePath(QLatin1String(pszEntry)), m_appDir.filePath(QLatin1String(pszEntry)));
        AppSettings::SetApplicationDirectory(m_appDir.path());
        m_pPage = std::make_unique<QOnlineAnalysisWidget>();
        m_pPage->resize(1540, 953);
        m_pPage->show();
        m_pPage->SetPageActive(true);
    }
    ~LivePage()
    {
        SteppedVX310::RunClock();
        m_pPage.reset();
    }
    LivePage(const LivePage&) = delete;
    LivePage& operator=(const LivePage&) = delete;

    // The camera plugged, its frames stepped until the view shows them, and the shapes drawn and measured.
    bool Start()
    {
        QObject receiver; // of what is waited for here
        int nShown = 0;
        QObject::connect(m_pPage->GetVideoView(), &QVideoViewWidget::signal_setIsothermalRuler, &receiver,
                         [&nShown] { ++nShown; });
        m_pPage->slot_setCameraStatus(true, QLatin1String(SteppedVX310::kName), PublicDefsData::VX310);
        if (sim::Hardware::Instance().Cameras().empty() ||
            !SteppedVX310::StepUntil([&nShown] { return nShown > 0; }, kHangMs))
            return false;
        QCameraGraphicsView* pView = View();
        const QSizeF scene = pView->GetScene()->sceneRect().size();
        const auto at = [&scene](double x, double y) { return QPointF(x * scene.width(), y * scene.height()); };
        pView->AddRectItem(1, QRectF(at(0.3, 0.35), at(0.7, 0.55)), true);
        pView->AddLineItem(1, at(0.2, 0.6), at(0.8, 0.4), true);
        pView->AddPointItem(1, at(0.5, 0.5), true);
        int nMeasured = 0;
        QObject::connect(pView, &QCameraGraphicsView::signal_setTempValue, &receiver, [&nMeasured] { ++nMeasured; });
        return SteppedVX310::StepUntil([&nMeasured] { return nMeasured >= 3; }, kHangMs);
    }

    // A photo from the toolbar's button, in a second of its own, waited for until the page tells it is saved. With
    // bWatchTurns the turns of the event loop are marked, at the cost of the marks' own CPU time.
    bool TakePhoto(PhotoCost& cost, bool bWatchTurns)
    {
        if (!EventLoopWatch::SleepUntil([this] { return QDateTime::currentSecsSinceEpoch() != m_nLastSecond; },
                                        kHangMs))
            return false;
        m_nLastSecond = QDateTime::currentSecsSinceEpoch();
        // The button waits a moment in a loop of its own, in which the photo may be saved already.
        QEventLoop loop;
        bool bSaved = false;
        QObject::connect(m_pPage.get(), &QOnlineAnalysisWidget::signal_refreshDocument, &loop, [&] {
            bSaved = true;
            loop.quit();
        });
        QTimer::singleShot(kHangMs, &loop, [&loop] { loop.exit(1); });
        QPushButton* pButton =
            m_pPage->GetVideoView()->findChild<QVideoMenuDialog*>()->findChild<QPushButton*>(QStringLiteral("btnTakePhoto"));
        StallWatch watch(kGoalMs);
        const qint64 nThreadStartNs = ThreadCpuNs();
        const double dProcessStartMs = ProcessCpuMs();
        if (bWatchTurns)
            watch.Start();
        pButton->click();
        if (!bSaved && loop.exec() != 0)
            return false;
        const qint64 nThreadNs = ThreadCpuNs() - nThreadStartNs;
        cost.dWindowCpuMs = nThreadNs / 1e6;
        cost.dElsewhereCpuMs = ProcessCpuMs() - dProcessStartMs - nThreadNs / 1e6;
        if (bWatchTurns) {
            watch.Stop();
            cost.dLongestTurnMs = watch.LongestMs();
            cost.dCpuOfLongestTurnMs = watch.CpuOfLongestMs();
        }
        return true;
    }

    // The same photo made and written whole right here, as the page did before.
    bool WriteOnWindowThread(PhotoCost& cost)
    {
        QElapsedTimer wall;
        wall.start();
        const qint64 nThreadStartNs = ThreadCpuNs();
        QImage image;
        QImage imageSrc;
        QString sItemJson;
        QByteArray plane(ThermalPhotoFile::kTempDataSize, '\0');
        if (!View()->GetPhotoData(image, imageSrc, reinterpret_cast<uint8_t*>(plane.data()), sItemJson, false))
            return false;
        const QString sPath = m_photoDir.filePath(ThermalPhotoFile::PhotoFileName(QDateTime::currentDateTime(),
                                                                                  PublicDefsData::VX310));
        if (ThermalPhotoFile::SaveLivePhoto(sPath, image, imageSrc, sItemJson,
                                            reinterpret_cast<const uint8_t*>(plane.constData()), PhotoParamInfo(),
                                            PublicDefsData::VX310)
            != ThermalPhotoFile::SaveResult::Saved)
            return false;
        // All of it one turn.
        cost.dWindowCpuMs = (ThreadCpuNs() - nThreadStartNs) / 1e6;
        cost.dLongestTurnMs = wall.nsecsElapsed() / 1e6;
        cost.dCpuOfLongestTurnMs = cost.dWindowCpuMs;
        return true;
    }

private:
    QCameraGraphicsView* View() const { return m_pPage->GetVideoView()->GetCameraGraphicsView(); }

    QTemporaryDir m_appDir;
    QTemporaryDir m_photoDir;
    SteppedVX310 m_camera;
    std::unique_ptr<QOnlineAnalysisWidget> m_pPage;
    qint64 m_nLastSecond = 0;
};

LivePage* g_pPage = nullptr;

// The ways of taking the photos, each with its photos' costs.
enum class Way { Ours, OursTurns, Plain };
std::map<Way, std::vector<PhotoCost>> g_costs;

void Photos(benchmark::State& state, Way eWay)
{
    std::vector<PhotoCost>& costs = g_costs[eWay];
    for (auto _ : state) {
        PhotoCost cost;
        const bool bDone = eWay == Way::Plain ? g_pPage->WriteOnWindowThread(cost)
                                              : g_pPage->TakePhoto(cost, eWay == Way::OursTurns);
        if (!bDone) {
            state.SkipWithError("the photo was not written");
            return;
        }
        state.SetIterationTime(cost.dWindowCpuMs / 1e3);
        costs.push_back(cost);
    }
}

// Median and largest of one figure of the photos.
std::pair<double, double> Spread(const std::vector<PhotoCost>& costs, double PhotoCost::*pField)
{
    std::vector<double> values;
    for (const PhotoCost& cost : costs)
        values.push_back(cost.*pField);
    if (values.empty())
        return {0, 0};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

void PrintSummary()
{
    const std::vector<PhotoCost>& ours = g_costs[Way::Ours];
    const std::vector<PhotoCost>& turns = g_costs[Way::OursTurns];
    const std::vector<PhotoCost>& plain = g_costs[Way::Plain];
    std::printf("\n%d photos on the live page, one a second (ms; median and largest of the photos)\n", kPhotos);
    std::printf("%-40s %17s %17s %17s %17s\n", "", "window thread CPU", "other threads CPU", "longest turn",
                "CPU in that turn");
    const auto row = [](const char* pszName, const std::vector<PhotoCost>& costs, bool bCpu, bool bTurns) {
        if (costs.empty())
            return;
        std::printf("%-40s", pszName);
        for (double PhotoCost::*pField : {&PhotoCost::dWindowCpuMs, &PhotoCost::dElsewhereCpuMs,
                                          &PhotoCost::dLongestTurnMs, &PhotoCost::dCpuOfLongestTurnMs}) {
            const bool bShown = pField == &PhotoCost::dWindowCpuMs || pField == &PhotoCost::dElsewhereCpuMs ? bCpu
                                                                                                           : bTurns;
            const auto [dMedian, dLargest] = Spread(costs, pField);
            if (bShown)
                std::printf(" %8.1f %8.1f", dMedian, dLargest);
            else
                std::printf(" %17s", "-");
        }
        std::printf("\n");
    };
    row("ours: the window takes the moment", ours, true, false);
    row("ours, its event loop's turns marked", turns, false, true);
    row("plain: made and written on the window", plain, true, true);
    if (!ours.empty()) {
        // From the press until the notice shows: the photo's moment, the labels it brings, the notice.
        const double dLargest = Spread(ours, &PhotoCost::dWindowCpuMs).second;
        std::printf("the window thread's CPU time of a photo, at most %.1f ms (goal: at most %.0f ms) %s\n", dLargest,
                    kGoalMs, dLargest <= kGoalMs ? "met" : "NOT MET");
    }
    if (!turns.empty()) {
        // On a machine shared with other work a turn can last longer than the work in it.
        const auto [dMedian, dLargest] = Spread(turns, &PhotoCost::dLongestTurnMs);
        std::printf("the longest turn of the window's event loop in a photo: median %.1f ms, at most %.1f ms, of which "
                    "CPU at most %.1f ms\n",
                    dMedian, dLargest, Spread(turns, &PhotoCost::dCpuOfLongestTurnMs).second);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    LivePage page;
    if (!page.Start()) {
        std::fprintf(stderr, "the live page did not show its camera\n");
        return 1;
    }
    g_pPage = &page;
    // One photo an iteration, each counted by the window thread's CPU time.
    const std::pair<const char*, Way> ways[] = {{"live_photo/ours", Way::Ours},
                                                {"live_photo/ours_turns_marked", Way::OursTurns},
                                                {"live_photo/plain_on_window_thread", Way::Plain}};
    for (const auto& [pszName, eWay] : ways) {
        benchmark::RegisterBenchmark(pszName, [eWay = eWay](benchmark::State& state) { Photos(state, eWay); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kPhotos)
            ->UseManualTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary();
    // Written out now: a sanitizer's leak check at exit would end the process with the tables still buffered.
    std::fflush(stdout);
    benchmark::Shutdown();
    g_pPage = nullptr;
    return 0;
}
