// The media library page and the photo picker with folders of thousands of photos, as the user's process shows
// them.
//
// Listing 10,000 thermal photos on the page: the time from the folder click to the first cell, to the first screen
// of cells with their thumbnails and to the end of the listing, and the longest time the GUI thread did not get
// back to its event loop meanwhile, sorted by name and sorted by time of change (the sort the user chose is stored).
// Beside it the plain way a Qt program would list the folder: the listing and every grid row made in the GUI thread
// at once, with the first screen's thumbnails decoded there too. The photos are hard links to one photo of the live
// page's size, so that a folder is large in names and small on disk; they share one time of change, so sorted by
// time they come in the order of their names, but each comparison of the sort is one by time all the same. The
// goals: the GUI thread is never held longer than 50 ms while the listing fills, and the first screen sorted by time
// shows as soon as sorted by name (at most a quarter later).
//
// Then scrolling, for the page and for the picker, each in a process of its own (a fresh heap, nothing freed by
// earlier runs to reuse): the folder opened and listed, then scrolled a page at a time from the first screen to the
// last photo (every photo gets its row on the way) and back, each step waited for until the screen shows every
// thumbnail, as a user who looks. Printed: the longest turn of the event loop during the scroll (goal: 50 ms),
// the resident memory per photo once back at the top, with the heap as the program left it, untrimmed (goal:
// 20 KB), and the CPU time of the whole process for 40 wheel clicks at the grid's end near its top and deep in the
// folder (goal: at most twice as much deep). Then a photo taken beside a hidden page of 10,000 photos, as the
// program takes it: the window's page host with the library listing the photo folder, then the live page shown
// with a simulated VX310 and its toolbar's photo button pressed; the page takes the file the live page names into
// its listing; the longest turn meanwhile (goal: 50 ms) and the cells made (goal: none). Then what the user does
// with the page of 10,000 photos: Select all, a sort change and Delete of every photo (the question answered),
// each the longest turn of the window's thread from the press until its work is done (goal: 50 ms). Last, 20
// photos taken so
// one after another (the live page names a photo by its second, so one a second) beside that hidden page, against
// the same photos with a library page that lists no folder: the window thread's CPU time and the resident memory
// each photo costs. The camera runs on a clock the benchmark steps: once the live view shows its first frames it
// waits, so that the window thread does nothing but what the photos cost.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadialGradient>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include <SimCamera.h>
#include <SimHardware.h>
#include <SimPacer.h>

#include "AppSettings.h"
#include "EventLoopWatch.h"
#include "SteppedVX310.h"
#include "LibraryGrid.h"
#include "MainWindow.h"
#include "ProcessMemory.h"
#include "PublicDefsData.h"
#include "QDocumentItemWidget.h"
#include "QDocumentWidget.h"
#include "QFilelistDialog.h"
#include "QOnlineAnalysisWidget.h"
#include "QPhotoFileItemByER.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "ThermalPhotoFile.h"

namespace {

using EventLoopWatch::ProcessCpuMs;
using EventLoopWatch::StallWatch;
using EventLoopWatch::ThreadCpuNs;

constexpr int kPhotoCount = 10000;
// Photos taken one after another beside a folder of kPhotoCount (one a second, as the live page names them).
constexpr int kAddedPhotos = 20;
// The folder sizes of the scrolling runs.
constexpr int kScrollCounts[] = {3000, 10000};
// The page answers the user: no turn of its event loop takes longer.
constexpr double kGoalTurnMs = 50;
// Resident memory a photo may cost once its folder has been scrolled through, whatever the folder's size.
constexpr double kGoalKbPerPhoto = 20;
// A burst of wheel clicks deep in a folder costs at most this many times one near its top.
constexpr double kGoalBurstRatio = 2;
constexpr int kBurstClicks = 40;
// The deep burst starts once the grid holds all but this many photos.
constexpr int kDeepBurstLeft = 1000;
// A scroll step or a listing that takes this long has hung.
constexpr int kHangMs = 600000;
// The child process runs the scenario this environment variable names ("library 3000", "picker 10000", "hidden
// 10000") and prints its figures.
const char* const kScenarioVariable = "BENCH_LIBRARY_SCENARIO";

// One photo as the live page writes it: a 288 x 384 picture, a shape, the parameters and a plane.
QByteArray LivePhoto()
{
    QImage picture(288, 384, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient background(0, 0, 288, 384);
    background.setColorAt(0, QColor(30, 20, 90));
    background.setColorAt(1, QColor(230, 120, 20));
    painter.fillRect(picture.rect(), background);
    QRadialGradient spot(QPointF(150, 140), 40);
    spot.setColorAt(0, Qt::white);
    spot.setColorAt(1, Qt::transparent);
    painter.fillRect(picture.rect(), spot);
    painter.end();
    const QByteArray png = ThermalPhotoFile::EncodePicture(picture, "PNG");
    QByteArray plane(ThermalPhotoFile::kTempDataSize, '\0');
    for (int n = 0; n < plane.size() / 2; ++n) {
        const int nRaw = 18600 + (n / 256) * 7 + (n % 256) * 3;
        plane[2 * n] = static_cast<char>(nRaw & 0xFF);
        plane[2 * n + 1] = static_cast<char>(nRaw >> 8);
    }
    PhotoParamInfo info;
    info.device_type = QStringLiteral("VX310");
    return ThermalPhotoFile::BuildPhotoBytes(
        png, png, QStringLiteral(R"([{"id": 1, "type": "R", "x": 100, "y": 100, "w": 90, "h": 80}])"),
        ThermalPhotoFile::DataJsonText(info, false), plane);
}

// An application directory with its photo folder of nCount photos; it reaches the build's driver stand-ins, stream
// configuration and correction tables through links, for the live page's camera.
class PhotoFolder {
public:
    explicit PhotoFolder(int nCount)
    {
        const QDir build(QStringLiteral(CORVALE_APP_DIR));
        QDir().mkpath(m_dir.filePath(QStringLiteral("config")));
        for (const char* pszEntry : {"dll", "cfg", "config/tpform"})
            QFile::link(build.filePath(QLatin1String(pszEntry)), m_dir.filePath(QLatin1String(pszEntry)));
        AppSettings::SetApplicationDirectory(m_dir.path());
        const QDir photos(m_dir.path() + QStringLiteral("/Photo"));
        photos.mkpath(QStringLiteral("."));
        const QString sFirst = photos.filePath(QStringLiteral("20260101000000.png"));
        QFile file(sFirst);
        file.open(QIODevice::WriteOnly);
        file.write(LivePhoto());
        file.close();
        for (int i = 1; i < nCount; ++i)
            AddPhoto(photos.filePath(QStringLiteral("20260102%1.png").arg(i, 6, 10, QLatin1Char('0'))));
        m_sPath = photos.path();
    }
    QString Path() const { return m_sPath; }

private:
    // Another photo: a link to the first.
    void AddPhoto(const QString& sName) const
    {
        const QString sFirst = QDir(m_dir.path() + QStringLiteral("/Photo")).filePath(QStringLiteral("20260101000000.png"));
        if (::link(QFile::encodeName(sFirst).constData(), QFile::encodeName(sName).constData()) != 0)
            std::fprintf(stderr, "cannot link %s\n", qPrintable(sName));
    }

    QTemporaryDir m_dir;
    QString m_sPath;
};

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

// A library grid as the user sees it: its rows, and the cells over them of the view's kind.
struct GridView {
    QListWidget* pGrid = nullptr;
    // The record a widget of the viewport shows as a cell; -1 for a widget that is no cell.
    std::function<int(QObject*)> fnRecord;
    std::function<bool(QObject*)> fnHasPicture;

    // The cells made, shown or put aside.
    int CellCount() const
    {
        const QObjectList children = pGrid->viewport()->children();
        return int(std::count_if(children.begin(), children.end(), [this](QObject* p) { return fnRecord(p) >= 0; }));
    }
    int ShownCellCount() const
    {
        const QObjectList children = pGrid->viewport()->children();
        return int(std::count_if(children.begin(), children.end(), [this](QObject* p) {
            return fnRecord(p) >= 0 && !static_cast<QWidget*>(p)->isHidden();
        }));
    }
    // Every row the view shows has its cell over it, with its picture.
    bool ScreenShown() const
    {
        QHash<int, QObject*> shown;
        for (QObject* pChild : pGrid->viewport()->children()) {
            const int nRecord = fnRecord(pChild);
            if (nRecord >= 0 && !static_cast<QWidget*>(pChild)->isHidden())
                shown.insert(nRecord, pChild);
        }
        const QRect view = pGrid->viewport()->rect();
        const auto [nFirst, nEnd] = GridCellPool::RowsWithin(pGrid, view.top(), view.bottom());
        for (int nRow = nFirst; nRow < nEnd; ++nRow) {
            QObject* pCell = shown.value(LibraryGrid::RecordOf(pGrid->item(nRow)));
            if (!pCell || !fnHasPicture(pCell))
                return false;
        }
        return true;
    }
};

template <class Cell>
GridView ViewOf(QListWidget* pGrid, const char* pPictureLabel)
{
    return {pGrid,
            [](QObject* pObject) {
                const auto* pCell = qobject_cast<Cell*>(pObject);
                return pCell ? pCell->GetIndex() : -1;
            },
            [pPictureLabel](QObject* pObject) {
                const auto* pLabel = pObject->findChild<QLabel*>(QLatin1String(pPictureLabel));
                return pLabel && !pLabel->pixmap(Qt::ReturnByValue).isNull();
            }};
}

// Lets the event loop run until fnDone says so; false on a hang.
bool RunUntil(const std::function<bool()>& fnDone)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!fnDone()) {
        if (elapsed.hasExpired(kHangMs))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// The listing has taken every scanned entry: no scan or batch check of the view is under way any more.
bool ListingEnded(const QObject& view)
{
    const QList<QFutureWatcherBase*> watchers = view.findChildren<QFutureWatcherBase*>();
    return std::all_of(watchers.begin(), watchers.end(),
                       [](const QFutureWatcherBase* pWatcher) { return pWatcher->isFinished(); });
}

// Sleeps through the event loop until fnDone says so; false on a hang.
bool SleepUntil(const std::function<bool()>& fnDone)
{
    return EventLoopWatch::SleepUntil(fnDone, kHangMs);
}

// ---- Listing the folder on the page --------------------------------------------------------------------------

struct ListingTimes {
    double dFirstCellMs = 0;
    double dFirstScreenMs = 0;
    double dListedMs = 0;
    double dLongestStallMs = 0;
    double dLongestStallCpuMs = 0;
};

void Report(benchmark::State& state, const ListingTimes& times)
{
    state.counters["first_cell_ms"] = times.dFirstCellMs;
    state.counters["first_screen_ms"] = times.dFirstScreenMs;
    state.counters["listed_ms"] = times.dListedMs;
    state.counters["longest_stall_ms"] = times.dLongestStallMs;
    state.counters["longest_stall_cpu_ms"] = times.dLongestStallCpuMs;
}

// Every iteration of every repetition.
std::vector<ListingTimes> g_oursByName;
std::vector<ListingTimes> g_oursByTime;
std::vector<ListingTimes> g_plain;

// Each figure's median over the iterations, as the closing table shows it.
ListingTimes Median(std::vector<ListingTimes> runs)
{
    const auto median = [&runs](double ListingTimes::*pField) {
        std::vector<double> values;
        for (const ListingTimes& run : runs)
            values.push_back(run.*pField);
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    };
    ListingTimes result;
    result.dFirstCellMs = median(&ListingTimes::dFirstCellMs);
    result.dFirstScreenMs = median(&ListingTimes::dFirstScreenMs);
    result.dListedMs = median(&ListingTimes::dListedMs);
    result.dLongestStallMs = median(&ListingTimes::dLongestStallMs);
    result.dLongestStallCpuMs = median(&ListingTimes::dLongestStallCpuMs);
    return result;
}

// The page at its form's size, shown, with the widgets the runs look at.
struct ShownPage {
    QDocumentWidget page;
    QListWidget* pGrid = nullptr;
    QLabel* pCount = nullptr;
    GridView view;
    ShownPage()
    {
        page.resize(1540, 953);
        page.show();
        QCoreApplication::processEvents();
        pGrid = page.findChild<QListWidget*>(QStringLiteral("listWidgetDocument"));
        pCount = page.findChild<QLabel*>(QStringLiteral("labelDocumentCount"));
        view = ViewOf<QDocumentItemWidget>(pGrid, "labelDocumentImage");
    }
    // Opens the photo folder as a click on its row does.
    void OpenFolder()
    {
        auto* pFolders = page.findChild<QListWidget*>(QStringLiteral("listWidgetDirectory"));
        emit pFolders->itemClicked(pFolders->item(0));
    }
    // The count line says that every photo is listed.
    bool IsListed(int nCount) const { return pCount->text() == QStringLiteral("%1个项目").arg(nCount); }
};

PhotoFolder* g_pFolder = nullptr;

// The listing sorted by a PublicDefsData::FileSortType (ascending), as the page reads it from the settings.
void ListingOurs(benchmark::State& state, int nSortType)
{
    std::vector<ListingTimes>& runs = nSortType == PublicDefsData::SortByTime ? g_oursByTime : g_oursByName;
    g_nFileSortType = nSortType;
    g_nFileSortOrder = PublicDefsData::SortAscending;
    for (auto _ : state) {
        ShownPage shown;
        StallWatch watch(kGoalTurnMs);
        ListingTimes times;
        watch.Start();
        shown.OpenFolder();
        while (!shown.IsListed(kPhotoCount) || times.dFirstScreenMs == 0) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (times.dFirstCellMs == 0 && shown.view.ShownCellCount() > 0)
                times.dFirstCellMs = watch.ElapsedMs();
            if (times.dFirstScreenMs == 0 && shown.pGrid->count() > 0 && shown.view.ScreenShown())
                times.dFirstScreenMs = watch.ElapsedMs();
        }
        watch.Stop();
        times.dListedMs = watch.ElapsedMs();
        times.dLongestStallMs = watch.LongestMs();
        times.dLongestStallCpuMs = watch.LongestCpuMs();
        runs.push_back(times);
    }
    Report(state, Median(runs));
}

// Everything in the GUI thread at once: the folder listed, a row for every photo, the first screen's
// thumbnails decoded at cell size.
void ListingPlain(benchmark::State& state)
{
    std::vector<ListingTimes>& runs = g_plain;
    for (auto _ : state) {
        ListingTimes times;
        QListWidget grid;
        grid.setViewMode(QListView::IconMode);
        grid.setIconSize(QSize(160, 212));
        grid.resize(1200, 900);
        grid.show();
        QCoreApplication::processEvents();
        StallWatch watch(kGoalTurnMs);
        watch.Start();
        const QFileInfoList entries =
            QDir(g_pFolder->Path()).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::LocaleAware);
        for (int i = 0; i < entries.size(); ++i) {
            auto* pItem = new QListWidgetItem(entries.at(i).fileName(), &grid);
            if (i < 42) {
                QImageReader reader(entries.at(i).filePath());
                reader.setScaledSize(reader.size().scaled(QSize(160, 212), Qt::KeepAspectRatio));
                pItem->setIcon(QIcon(QPixmap::fromImage(reader.read())));
            }
        }
        times.dFirstCellMs = times.dFirstScreenMs = times.dListedMs = watch.ElapsedMs();
        watch.Stop();
        times.dLongestStallMs = watch.LongestMs();
        times.dLongestStallCpuMs = watch.LongestCpuMs();
        runs.push_back(times);
    }
    Report(state, Median(runs));
}

// The first screen sorted by time may come this many times as late as sorted by name.
constexpr double kGoalTimeSortRatio = 1.25;

void PrintListing(const ListingTimes& byName, const ListingTimes& byTime, const ListingTimes& plain)
{
    std::printf("\nlisting 10,000 photos on the page (medians of all iterations)\n");
    std::printf("                        ours by name  ours by time      plain   plain/ours by name\n");
    const auto row = [](const char* pName, double dByName, double dByTime, double dPlain) {
        std::printf("%-22s %9.1f ms %10.1f ms %7.1f ms %8.2f\n", pName, dByName, dByTime, dPlain,
                    dByName > 0 ? dPlain / dByName : 0.0);
    };
    row("first cell", byName.dFirstCellMs, byTime.dFirstCellMs, plain.dFirstCellMs);
    row("first screen", byName.dFirstScreenMs, byTime.dFirstScreenMs, plain.dFirstScreenMs);
    row("whole listing", byName.dListedMs, byTime.dListedMs, plain.dListedMs);
    row("longest stall", byName.dLongestStallMs, byTime.dLongestStallMs, plain.dLongestStallMs);
    row("  its GUI-thread CPU", byName.dLongestStallCpuMs, byTime.dLongestStallCpuMs, plain.dLongestStallCpuMs);
    const double dLongest = std::max(byName.dLongestStallMs, byTime.dLongestStallMs);
    std::printf("longest stall of ours: %.1f ms (goal: at most %.0f ms) %s\n", dLongest, kGoalTurnMs,
                dLongest <= kGoalTurnMs ? "met" : "NOT MET");
    const double dRatio = byName.dFirstScreenMs > 0 ? byTime.dFirstScreenMs / byName.dFirstScreenMs : 0.0;
    std::printf("first screen sorted by time / by name: %.2f (goal: at most %.2f) %s\n", dRatio, kGoalTimeSortRatio,
                dRatio <= kGoalTimeSortRatio ? "met" : "NOT MET");
}

// ---- Scrolling, in a process of its own ----------------------------------------------------------------------

using Figures = std::map<std::string, double>;

// The turns a watch saw over one stretch, as the figures "<stretch>_...".
void RecordTurns(Figures& figures, const std::string& sStretch, const StallWatch& watch)
{
    figures[sStretch + "_longest_turn_ms"] = watch.LongestMs();
    figures[sStretch + "_longest_turn_cpu_ms"] = watch.LongestCpuMs();
    figures[sStretch + "_cpu_of_longest_ms"] = watch.CpuOfLongestMs();
    figures[sStretch + "_turns"] = watch.Turns();
    figures[sStretch + "_long_turns"] = watch.LongTurns();
}

// The user's wheel, one click down over the grid.
void WheelClick(QListWidget* pGrid)
{
    const QPointF pos(pGrid->viewport()->rect().center());
    QWheelEvent wheel(pos, pGrid->viewport()->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pGrid->viewport(), &wheel);
}

// The CPU time of kBurstClicks wheel clicks, each waited for until the screen shows its thumbnails.
bool Burst(const GridView& view, double* pCpuMs)
{
    const double dStart = ProcessCpuMs();
    for (int i = 0; i < kBurstClicks; ++i) {
        WheelClick(view.pGrid);
        if (!RunUntil([&view] { return view.ScreenShown(); }))
            return false;
    }
    *pCpuMs = ProcessCpuMs() - dStart;
    return true;
}

// A page at a time from the first screen to the last photo (rows come as the end is reached) and back; a burst of
// wheel clicks near the top and one deep in the folder on the way down.
bool ScrollThrough(const GridView& view, int nPhotos, Figures& figures)
{
    QScrollBar* pBar = view.pGrid->verticalScrollBar();
    StallWatch watch(kGoalTurnMs);
    int nMostCells = 0;
    const auto step = [&](int nValue) {
        pBar->setValue(nValue);
        // At the end with rows still to come, the user's next wheel click asks for them.
        if (pBar->value() == pBar->maximum() && view.pGrid->count() < nPhotos)
            emit pBar->valueChanged(pBar->maximum());
        const bool bShown = RunUntil([&view] { return view.ScreenShown(); });
        nMostCells = std::max(nMostCells, view.CellCount());
        return bShown;
    };
    const double dStartCpu = ProcessCpuMs();
    watch.Start();
    double dTopCpu = 0;
    double dDeepCpu = 0;
    if (!Burst(view, &dTopCpu))
        return false;
    while (pBar->value() < pBar->maximum() || view.pGrid->count() < nPhotos) {
        if (dDeepCpu == 0 && view.pGrid->count() >= nPhotos - kDeepBurstLeft) {
            if (!Burst(view, &dDeepCpu))
                return false;
            continue;
        }
        if (!step(std::min(pBar->value() + pBar->pageStep(), pBar->maximum())))
            return false;
    }
    while (pBar->value() > 0) {
        if (!step(std::max(pBar->value() - pBar->pageStep(), 0)))
            return false;
    }
    watch.Stop();
    RecordTurns(figures, "scroll", watch);
    figures["scroll_cpu_ms"] = ProcessCpuMs() - dStartCpu;
    figures["burst_top_cpu_ms"] = dTopCpu;
    figures["burst_deep_cpu_ms"] = dDeepCpu;
    figures["most_cells"] = nMostCells;
    return true;
}

// The photo picker at its size, shown, its photo folder opened as a click on its row does.
struct ShownPicker {
    QFilelistDialog dialog;
    GridView view;
    ShownPicker()
    {
        dialog.show();
        QCoreApplication::processEvents();
        view = ViewOf<QPhotoFileItemByER>(dialog.findChild<QListWidget*>(QStringLiteral("listWidgetFileByFilelistDialog")),
                                          "labelDocumentImageByER");
    }
    void OpenFolder()
    {
        auto* pFolders = dialog.findChild<QListWidget*>(QStringLiteral("listWidgetDirByFilelistDialog"));
        emit pFolders->itemClicked(pFolders->item(0));
    }
};

// Opens the folder in the view, lists it and scrolls it through; the figures of listing, scrolling and memory.
template <class Shown>
bool ListAndScroll(Shown& shown, QObject& owner, int nPhotos, Figures& figures)
{
    const double dBeforeKb = ResidentKb();
    StallWatch watch(kGoalTurnMs);
    watch.Start();
    shown.OpenFolder();
    if (!RunUntil([&] { return shown.view.pGrid->count() > 0 && shown.view.ScreenShown(); }))
        return false;
    figures["first_screen_ms"] = watch.ElapsedMs();
    if (!RunUntil([&owner] { return ListingEnded(owner); }))
        return false;
    watch.Stop();
    RecordTurns(figures, "listing", watch);
    if (!ScrollThrough(shown.view, nPhotos, figures))
        return false;
    figures["before_kb"] = dBeforeKb;
    figures["after_kb"] = ResidentKb();
    figures["kb_per_photo"] = (figures["after_kb"] - dBeforeKb) / nPhotos;
    return true;
}

// The program's page host as the user takes photos on its live page: its library lists the photo folder (then
// hidden, as the live page is shown) or lists none; a simulated VX310 on the live page, its clock stepped until
// the live view has shown its first frames and then left waiting.
class LiveHost {
public:
    explicit LiveHost(bool bWithLibrary)
    {
        m_pWindow = std::make_unique<MainWindow>();
        m_pWindow->resize(1540, 953);
        m_pWindow->show();
        QCoreApplication::processEvents();
        QDocumentWidget* pLibrary = m_pWindow->GetDocumentWidget();
        pGrid = pLibrary->findChild<QListWidget*>(QStringLiteral("listWidgetDocument"));
        m_pCount = pLibrary->findChild<QLabel*>(QStringLiteral("labelDocumentCount"));
        view = ViewOf<QDocumentItemWidget>(pGrid, "labelDocumentImage");
        if (bWithLibrary) {
            auto* pFolders = pLibrary->findChild<QListWidget*>(QStringLiteral("listWidgetDirectory"));
            emit pFolders->itemClicked(pFolders->item(0));
        }
    }
    ~LiveHost()
    {
        SteppedVX310::RunClock();
        m_pWindow.reset();
    }
    LiveHost(const LiveHost&) = delete;
    LiveHost& operator=(const LiveHost&) = delete;

    bool IsListed(int nCount) const { return m_pCount->text() == QStringLiteral("%1个项目").arg(nCount); }
    // The live page shown (by its button), its camera plugged, and its frames stepped until the view shows them.
    bool ShowLivePage()
    {
        m_pWindow->findChild<QPushButton*>(QStringLiteral("btnOnlineAnalysis"))->click();
        QOnlineAnalysisWidget* pLive = m_pWindow->GetOnlineAnalysisWidget();
        bool bShown = false;
        QObject::connect(pLive->GetVideoView(), &QVideoViewWidget::signal_setIsothermalRuler, pLive,
                         [&bShown] { bShown = true; });
        pLive->slot_setCameraStatus(true, QLatin1String(SteppedVX310::kName), PublicDefsData::VX310);
        if (sim::Hardware::Instance().Cameras().empty())
            return false;
        return SteppedVX310::StepUntil([&bShown] { return bShown; }, kHangMs);
    }
    // The toolbar's photo button, pressed in a second of its own.
    bool TakePhoto()
    {
        if (!SleepUntil([this] { return QDateTime::currentSecsSinceEpoch() != m_nLastSecond; }))
            return false;
        m_nLastSecond = QDateTime::currentSecsSinceEpoch();
        m_pWindow->GetOnlineAnalysisWidget()
            ->GetVideoView()
            ->findChild<QVideoMenuDialog*>()
            ->findChild<QPushButton*>(QStringLiteral("btnTakePhoto"))
            ->click();
        return true;
    }

    QListWidget* pGrid = nullptr;
    GridView view;

private:
    SteppedVX310 m_camera;
    std::unique_ptr<MainWindow> m_pWindow;
    QLabel* m_pCount = nullptr;
    qint64 m_nLastSecond = 0;
};

// A photo taken on the live page beside the hidden library page of nPhotos photos that had shown its first
// screen: the page takes it into its listing.
bool HiddenRefresh(int nPhotos, Figures& figures)
{
    LiveHost host(true);
    if (!RunUntil([&] { return host.IsListed(nPhotos) && host.view.ScreenShown(); }))
        return false;
    const int nCellsBefore = host.view.CellCount();
    const int nShownBefore = host.view.ShownCellCount();
    if (!host.ShowLivePage())
        return false;
    StallWatch watch(kGoalTurnMs);
    watch.Start();
    if (!host.TakePhoto() || !SleepUntil([&] { return host.IsListed(nPhotos + 1); }))
        return false;
    watch.Stop();
    RecordTurns(figures, "hidden", watch);
    figures["hidden_listing_ms"] = watch.ElapsedMs();
    figures["cells_made"] = host.view.CellCount() - nCellsBefore;
    figures["cells_shown"] = host.view.ShownCellCount();
    figures["cells_shown_before"] = nShownBefore;
    return true;
}

// Photos taken one after another on the live page beside the photo folder of nPhotos: with the library page, which
// listed the folder and was then hidden (the live page shown), each waited for until the page counts it; or with a
// library page that lists no folder. The window thread's CPU time and the resident memory (untrimmed) that each of
// the first kAddedPhotos costs, the waits for the next second included (the camera waits meanwhile); then the
// resident memory each of kAddedPhotos more costs, once what the first photos made for good (heaps, threads, the
// growth of the listing's tables) is made.
bool PhotosBeside(int nPhotos, bool bWithLibrary, Figures& figures)
{
    LiveHost host(bWithLibrary);
    if (bWithLibrary && !RunUntil([&] { return host.IsListed(nPhotos) && host.view.ScreenShown(); }))
        return false;
    if (!host.ShowLivePage())
        return false;
    QCoreApplication::processEvents();
    const double dBeforeKb = ResidentKb();
    const qint64 nCpuStartNs = ThreadCpuNs();
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < kAddedPhotos; ++i) {
        if (!host.TakePhoto())
            return false;
        if (bWithLibrary && !SleepUntil([&] { return host.IsListed(nPhotos + i + 1); }))
            return false;
    }
    figures["photos_ms"] = elapsed.nsecsElapsed() / 1e6;
    figures["gui_cpu_ms_per_photo"] = (ThreadCpuNs() - nCpuStartNs) / 1e6 / kAddedPhotos;
    figures["before_kb"] = dBeforeKb;
    figures["after_kb"] = ResidentKb();
    figures["kb_per_photo"] = (figures["after_kb"] - dBeforeKb) / kAddedPhotos;
    for (int i = kAddedPhotos; i < 2 * kAddedPhotos; ++i) {
        if (!host.TakePhoto())
            return false;
        if (bWithLibrary && !SleepUntil([&] { return host.IsListed(nPhotos + i + 1); }))
            return false;
    }
    figures["later_kb_per_photo"] = (ResidentKb() - figures["after_kb"]) / kAddedPhotos;
    return true;
}

// Select all, a sort change (name, descending) and Delete of every photo on the page listing nPhotos photos, as the
// user presses them: the turns of the window's thread from each press until its work is done.
bool PageActions(const QString& sFolder, int nPhotos, Figures& figures)
{
    ShownPage shown;
    shown.OpenFolder();
    if (!RunUntil([&] { return shown.IsListed(nPhotos) && ListingEnded(shown.page) && shown.view.ScreenShown(); }))
        return false;
    auto* pAll = shown.page.findChild<QPushButton*>(QStringLiteral("btnSeleteAll"));
    const QString sAllSelected = QStringLiteral("%1个项目 选中%1个项目").arg(nPhotos);
    const auto selectAll = [&](const char* pStretch) {
        if (!RunUntil([pAll] { return pAll->isEnabled(); }))
            return false;
        StallWatch watch(kGoalTurnMs);
        watch.Start();
        pAll->click();
        if (!RunUntil([&] { return shown.pCount->text() == sAllSelected && shown.view.ScreenShown(); }))
            return false;
        watch.Stop();
        if (pStretch)
            RecordTurns(figures, pStretch, watch);
        return true;
    };
    if (!selectAll("select_all"))
        return false;

    StallWatch sortWatch(kGoalTurnMs);
    sortWatch.Start();
    shown.page.slot_setFileSortOrder(PublicDefsData::SortDescending);
    shown.page.slot_resetFileSort();
    if (!RunUntil([&] { return shown.IsListed(nPhotos) && ListingEnded(shown.page) && shown.view.ScreenShown(); }))
        return false;
    sortWatch.Stop();
    RecordTurns(figures, "sort", sortWatch);
    figures["sort_ms"] = sortWatch.ElapsedMs();

    if (!selectAll(nullptr))
        return false;
    // The question answered as soon as it is asked.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* pBox = QApplication::activeModalWidget()) {
            if (auto* pYes = pBox->findChild<QPushButton*>(QStringLiteral("btnYesDeleteFile")))
                pYes->click();
        }
    });
    answer.start(1);
    StallWatch deleteWatch(kGoalTurnMs);
    deleteWatch.Start();
    shown.page.findChild<QPushButton*>(QStringLiteral("btnDeleteFile"))->click();
    answer.stop();
    if (!RunUntil([&] { return shown.IsListed(0) && ListingEnded(shown.page); }))
        return false;
    deleteWatch.Stop();
    RecordTurns(figures, "delete", deleteWatch);
    figures["delete_ms"] = deleteWatch.ElapsedMs();
    figures["files_left"] = QDir(sFolder).entryList(QDir::Files).size();
    return true;
}

// The child's side: runs one scenario and prints its figures on one line.
int RunScenario(const QString& sScenario)
{
    const QStringList parts = sScenario.split(QLatin1Char(' '));
    const int nPhotos = parts.value(1).toInt();
    if (parts.size() != 2 || nPhotos < 1)
        return 2;
    const PhotoFolder folder(nPhotos);
    Figures figures;
    bool bDone = false;
    if (parts.first() == QLatin1String("library")) {
        ShownPage shown;
        bDone = ListAndScroll(shown, shown.page, nPhotos, figures);
    } else if (parts.first() == QLatin1String("picker")) {
        ShownPicker shown;
        bDone = ListAndScroll(shown, shown.dialog, nPhotos, figures);
    } else if (parts.first() == QLatin1String("hidden")) {
        bDone = HiddenRefresh(nPhotos, figures);
    } else if (parts.first() == QLatin1String("actions")) {
        bDone = PageActions(folder.Path(), nPhotos, figures);
    } else if (parts.first() == QLatin1String("beside")) {
        bDone = PhotosBeside(nPhotos, true, figures);
    } else if (parts.first() == QLatin1String("without")) {
        bDone = PhotosBeside(nPhotos, false, figures);
    }
    if (!bDone)
        return 1;
    std::printf("figures");
    for (const auto& [sKey, dValue] : figures)
        std::printf(" %s=%.3f", sKey.c_str(), dValue);
    std::printf("\n");
    return 0;
}

// The parent's side: the scenario run in a child process; empty when it failed.
Figures RunChild(const QString& sScenario)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kScenarioVariable), sScenario);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    Figures figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("figures "))
            continue;
        for (const QByteArray& pair : line.mid(8).split(' ')) {
            const int nEqual = pair.indexOf('=');
            figures[pair.left(nEqual).toStdString()] = pair.mid(nEqual + 1).toDouble();
        }
    }
    return figures;
}

// One child run: the view and the folder's size.
struct ScenarioRun {
    // "library", "picker", "hidden" (the page, hidden when a photo is taken on the live page), "actions" (Select
    // all, a sort change and Delete on the page), "beside" (photos
    // taken one after another beside the hidden page) or "without" (the same photos, the library listing nothing)
    QString sView;
    int nPhotos = 0;
    QString Variable() const { return QStringLiteral("%1 %2").arg(sView).arg(nPhotos); }
    bool IsPhotoRun() const { return sView == QLatin1String("beside") || sView == QLatin1String("without"); }
    bool IsActionRun() const { return sView == QLatin1String("actions"); }
    QString Name() const
    {
        if (sView == QLatin1String("hidden"))
            return QStringLiteral("photo_beside_hidden_library/%1").arg(nPhotos);
        if (IsActionRun())
            return QStringLiteral("select_all_sort_delete/%1").arg(nPhotos);
        if (sView == QLatin1String("beside"))
            return QStringLiteral("%1_photos_beside_hidden_library/%2").arg(kAddedPhotos).arg(nPhotos);
        if (sView == QLatin1String("without"))
            return QStringLiteral("%1_photos_without_library/%2").arg(kAddedPhotos).arg(nPhotos);
        return QStringLiteral("scroll_%1/%2").arg(sView).arg(nPhotos);
    }
};

// Each run's figures, in the order run.
std::vector<std::pair<ScenarioRun, Figures>> g_runs;

void Scenario(benchmark::State& state, const ScenarioRun& run)
{
    Figures figures;
    for (auto _ : state)
        figures = RunChild(run.Variable());
    if (figures.empty()) {
        state.SkipWithError("the scenario did not finish");
        return;
    }
    for (const auto& [sKey, dValue] : figures)
        state.counters[sKey] = dValue;
    g_runs.emplace_back(run, figures);
}

const char* Verdict(bool bMet) { return bMet ? "met" : "NOT MET"; }

// "70.4 ms (2.1 ms CPU)": a turn's wall time and the GUI thread's CPU time in it.
std::string TurnText(double dWallMs, double dCpuMs)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.1f ms CPU)", dWallMs, dCpuMs);
    return text;
}

// The verdict on the turns of one stretch: the longest by wall time with its CPU, the longest by CPU, and how many
// turns took longer than the goal.
void PrintTurns(const char* pWhat, const char* pStretch, const char* pKey, Figures& f)
{
    const std::string sKey = pKey;
    const double dLongest = f[sKey + "_longest_turn_ms"];
    std::printf("%s: %s: longest turn %s, longest by CPU %.1f ms; %.0f of %.0f turns over %.0f ms (goal: none) %s\n",
                pWhat, pStretch, TurnText(dLongest, f[sKey + "_cpu_of_longest_ms"]).c_str(),
                f[sKey + "_longest_turn_cpu_ms"], f[sKey + "_long_turns"], f[sKey + "_turns"], kGoalTurnMs,
                Verdict(dLongest <= kGoalTurnMs));
}

// The photos taken beside the hidden page against the same photos with a library listing nothing.
void PrintPhotosBeside()
{
    const auto find = [](const char* pView) -> Figures* {
        for (auto& [run, f] : g_runs) {
            if (run.sView == QLatin1String(pView))
                return &f;
        }
        return nullptr;
    };
    Figures* pBeside = find("beside");
    Figures* pWithout = find("without");
    if (!pBeside && !pWithout)
        return;
    std::printf("\n%d photos taken one a second on the live page beside a photo folder of %d photos (each waited for "
                "until the page counts it), then %d more\n",
                kAddedPhotos, kPhotoCount, kAddedPhotos);
    std::printf("%-32s %28s %28s %12s %28s\n", "", "window thread CPU a photo", "resident memory a photo",
                "all photos", "a photo of the next ones");
    const auto row = [](const char* pName, Figures* pFigures) {
        if (!pFigures)
            return;
        Figures& f = *pFigures;
        std::printf("%-32s %25.2f ms %25.1f KB %9.0f ms %25.1f KB\n", pName, f["gui_cpu_ms_per_photo"],
                    f["kb_per_photo"], f["photos_ms"], f["later_kb_per_photo"]);
    };
    row("beside the hidden library page", pBeside);
    row("the library listing nothing", pWithout);
    if (pBeside && pWithout) {
        std::printf("the hidden library page's listing costs the window thread %.2f ms and %.1f KB a photo more\n",
                    (*pBeside)["gui_cpu_ms_per_photo"] - (*pWithout)["gui_cpu_ms_per_photo"],
                    (*pBeside)["kb_per_photo"] - (*pWithout)["kb_per_photo"]);
        for (const auto& [pKey, pWhich] : {std::pair{"kb_per_photo", "the first"}, {"later_kb_per_photo", "the next"}}) {
            std::printf("resident memory a photo of %s %d beside the hidden library page of %d photos: %.1f KB, with "
                        "the library listing nothing: %.1f KB (goal: no more) %s\n",
                        pWhich, kAddedPhotos, kPhotoCount, (*pBeside)[pKey], (*pWithout)[pKey],
                        Verdict((*pBeside)[pKey] <= (*pWithout)[pKey]));
        }
    }
}

void PrintScrolling()
{
    std::printf("\nopening a folder, then scrolling a page at a time from the first screen to the last photo and "
                "back (one run each, a process of its own)\n");
    if (std::any_of(g_runs.begin(), g_runs.end(),
                    [](const auto& run) {
                        return run.first.sView != "hidden" && !run.first.IsPhotoRun() && !run.first.IsActionRun();
                    }))
        std::printf("%-16s %13s %26s %26s %12s %13s %15s\n", "", "first screen", "listing: longest turn",
                    "scroll: longest turn", "cells alive", "memory/photo", "wheel deep/top");
    for (auto& [run, f] : g_runs) {
        if (run.sView == QLatin1String("hidden") || run.IsPhotoRun() || run.IsActionRun())
            continue;
        const double dRatio = f["burst_top_cpu_ms"] > 0 ? f["burst_deep_cpu_ms"] / f["burst_top_cpu_ms"] : 0;
        std::printf("%-16s %10.1f ms %26s %26s %12.0f %10.1f KB %15.2f\n", qPrintable(run.Variable()),
                    f["first_screen_ms"],
                    TurnText(f["listing_longest_turn_ms"], f["listing_cpu_of_longest_ms"]).c_str(),
                    TurnText(f["scroll_longest_turn_ms"], f["scroll_cpu_of_longest_ms"]).c_str(), f["most_cells"],
                    f["kb_per_photo"], dRatio);
    }
    PrintPhotosBeside();
    for (auto& [run, f] : g_runs) {
        const QByteArray what = run.Variable().toUtf8();
        if (run.IsPhotoRun())
            continue;
        if (run.IsActionRun()) {
            PrintTurns(what.constData(), "Select all", "select_all", f);
            PrintTurns(what.constData(), "a sort change, until listed again", "sort", f);
            PrintTurns(what.constData(), "Delete of every photo, the question answered, until removed", "delete", f);
            std::printf("%s: the sort change listed again in %.0f ms; Delete removed every photo in %.0f ms, %.0f "
                        "files left (goal: none) %s\n",
                        what.constData(), f["sort_ms"], f["delete_ms"], f["files_left"], Verdict(f["files_left"] == 0));
            continue;
        }
        if (run.sView == QLatin1String("hidden")) {
            std::printf("a photo taken beside the hidden page of %d photos: counted in %.0f ms; cells made %.0f, "
                        "shown %.0f, as before the photo %.0f (goal: none made, none more shown) %s\n",
                        run.nPhotos, f["hidden_listing_ms"], f["cells_made"], f["cells_shown"],
                        f["cells_shown_before"],
                        Verdict(f["cells_made"] == 0 && f["cells_shown"] <= f["cells_shown_before"]));
            PrintTurns(what.constData(), "taking the photo", "hidden", f);
            continue;
        }
        PrintTurns(what.constData(), "opening and listing", "listing", f);
        PrintTurns(what.constData(), "scroll to the last photo and back", "scroll", f);
        std::printf("%s: resident memory, untrimmed, %.1f KB a photo, %.0f MB before the folder was opened, %.0f MB "
                    "after the scroll (goal: at most %.0f KB) %s\n",
                    what.constData(), f["kb_per_photo"], f["before_kb"] / 1024, f["after_kb"] / 1024,
                    kGoalKbPerPhoto, Verdict(f["kb_per_photo"] <= kGoalKbPerPhoto));
        const double dRatio = f["burst_top_cpu_ms"] > 0 ? f["burst_deep_cpu_ms"] / f["burst_top_cpu_ms"] : 0;
        std::printf("%s: %d wheel clicks at the grid's end deep in the folder took %.0f ms of CPU, near its top %.0f "
                    "ms: %.2f times (goal: at most %.0f) %s\n",
                    what.constData(), kBurstClicks, f["burst_deep_cpu_ms"], f["burst_top_cpu_ms"], dRatio,
                    kGoalBurstRatio, Verdict(dRatio <= kGoalBurstRatio));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Memory is read as the program holds it: its allocator set as main sets it.
    ProcessMemory::KeepFreedMemoryForReuse();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (qEnvironmentVariableIsSet(kScenarioVariable))
        return RunScenario(qEnvironmentVariable(kScenarioVariable));

    PhotoFolder folder(kPhotoCount);
    g_pFolder = &folder;
    // The listing scans on worker threads: real time, for both sides alike.
    for (const auto& [pName, nSortType] : {std::pair{"listing_10000_photos/ours_by_name", 0},
                                           std::pair{"listing_10000_photos/ours_by_time", 3}}) {
        benchmark::RegisterBenchmark(pName, [nSortType = nSortType](benchmark::State& state) {
            ListingOurs(state, nSortType);
        })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("listing_10000_photos/plain", ListingPlain)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    // Once each, whatever the repetitions asked for: each run lists a folder and scrolls through all of it.
    std::vector<ScenarioRun> runs;
    for (const char* pView : {"library", "picker"}) {
        for (int nPhotos : kScrollCounts)
            runs.push_back({QLatin1String(pView), nPhotos});
    }
    runs.push_back({QStringLiteral("hidden"), kPhotoCount});
    runs.push_back({QStringLiteral("actions"), kPhotoCount});
    runs.push_back({QStringLiteral("beside"), kPhotoCount});
    runs.push_back({QStringLiteral("without"), kPhotoCount});
    for (const ScenarioRun& run : runs) {
        benchmark::RegisterBenchmark(qPrintable(run.Name()), [run](benchmark::State& state) { Scenario(state, run); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(1)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (!g_oursByName.empty() || !g_oursByTime.empty() || !g_plain.empty())
        PrintListing(Median(g_oursByName), Median(g_oursByTime), Median(g_plain));
    if (!g_runs.empty())
        PrintScrolling();
    // Written out now: a sanitizer's leak check at exit would end the process with the tables still buffered.
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
