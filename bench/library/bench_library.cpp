// Listing a folder of 10,000 thermal photos on the media library page: the time from the folder click to the
// first cell, to the first screen of cells and to the end of the listing, and the longest time the GUI thread
// did not get back to its event loop meanwhile. Beside it the plain way a Qt program would list the folder:
// the listing and every grid row made in the GUI thread at once, with the first screen's thumbnails decoded
// there too. The photos are hard links to one photo of the live page's size, so that the folder is large in
// names and small on disk. The goal: the GUI thread is never held longer than 50 ms while the listing fills.
//
// Then the memory the page holds for such a folder: the process's resident memory before the folder is opened,
// once it is listed, and once the grid has been scrolled to its end step by step as a user would (every photo
// has had its cell by then), per photo. The goal: a photo costs at most 20 KB of resident memory after the
// scroll, however large the folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QTimer>

#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#include <malloc.h>
#include <unistd.h>

#include "AppSettings.h"
#include "QDocumentWidget.h"
#include "ThermalPhotoFile.h"

namespace {

constexpr int kPhotoCount = 10000;
constexpr int kFirstScreen = 42;
// The page answers the user while it fills: the GUI thread is never held longer.
constexpr double kGoalStallMs = 50;
// Resident memory a photo may cost once the grid has been scrolled through, whatever the folder's size.
constexpr double kGoalKbPerPhoto = 20;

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

// The application directory with its photo folder of kPhotoCount photos, made once.
class PhotoFolder {
public:
    PhotoFolder()
    {
        AppSettings::SetApplicationDirectory(m_dir.path());
        const QDir photos(m_dir.path() + QStringLiteral("/Photo"));
        photos.mkpath(QStringLiteral("."));
        const QString sFirst = photos.filePath(QStringLiteral("20260101000000.png"));
        QFile file(sFirst);
        file.open(QIODevice::WriteOnly);
        file.write(LivePhoto());
        file.close();
        for (int i = 1; i < kPhotoCount; ++i) {
            const QString sName = photos.filePath(QStringLiteral("20260102%1.png").arg(i, 6, 10, QLatin1Char('0')));
            if (::link(QFile::encodeName(sFirst).constData(), QFile::encodeName(sName).constData()) != 0)
                std::fprintf(stderr, "cannot link %s\n", qPrintable(sName));
        }
        m_sPath = photos.path();
    }
    QString Path() const { return m_sPath; }

private:
    QTemporaryDir m_dir;
    QString m_sPath;
};

PhotoFolder& Folder()
{
    static PhotoFolder folder;
    return folder;
}

// Records the longest gap between two turns of the event loop while it runs.
class StallWatch : public QObject {
public:
    StallWatch()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_nLongestNs = std::max(m_nLongestNs, m_elapsed.nsecsElapsed() - m_nLastNs);
            m_nLastNs = m_elapsed.nsecsElapsed();
        });
    }
    void Start()
    {
        m_elapsed.start();
        m_nLastNs = 0;
        m_nLongestNs = 0;
        m_timer.start();
    }
    // Counts the work just done in the GUI thread as a stall too.
    void Stop()
    {
        m_nLongestNs = std::max(m_nLongestNs, m_elapsed.nsecsElapsed() - m_nLastNs);
        m_timer.stop();
    }
    double LongestMs() const { return m_nLongestNs / 1e6; }
    double ElapsedMs() const { return m_elapsed.nsecsElapsed() / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    qint64 m_nLastNs = 0;
    qint64 m_nLongestNs = 0;
};

struct ListingTimes {
    double dFirstCellMs = 0;
    double dFirstScreenMs = 0;
    double dListedMs = 0;
    double dLongestStallMs = 0;
};

void Report(benchmark::State& state, const ListingTimes& times)
{
    state.counters["first_cell_ms"] = times.dFirstCellMs;
    state.counters["first_screen_ms"] = times.dFirstScreenMs;
    state.counters["listed_ms"] = times.dListedMs;
    state.counters["longest_stall_ms"] = times.dLongestStallMs;
}

// Every iteration of every repetition.
std::vector<ListingTimes> g_ours;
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
    return result;
}

// The page at its form's size, shown, with the widgets the runs look at.
struct ShownPage {
    QDocumentWidget page;
    QListWidget* pGrid = nullptr;
    QLabel* pCount = nullptr;
    const QString sListed = QStringLiteral("%1个项目").arg(kPhotoCount);
    ShownPage()
    {
        page.resize(1540, 953);
        page.show();
        QCoreApplication::processEvents();
        pGrid = page.findChild<QListWidget*>(QStringLiteral("listWidgetDocument"));
        pCount = page.findChild<QLabel*>(QStringLiteral("labelDocumentCount"));
    }
    // Opens the photo folder as a click on its row does.
    void OpenFolder()
    {
        auto* pFolders = page.findChild<QListWidget*>(QStringLiteral("listWidgetDirectory"));
        emit pFolders->itemClicked(pFolders->item(0));
    }
    // The count line says that every photo is listed.
    bool IsListed() const { return pCount->text() == sListed; }
};

void ListingOurs(benchmark::State& state)
{
    std::vector<ListingTimes>& runs = g_ours;
    for (auto _ : state) {
        ShownPage shown;
        StallWatch watch;
        ListingTimes times;
        watch.Start();
        shown.OpenFolder();
        while (!shown.IsListed()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (times.dFirstCellMs == 0 && shown.pGrid->count() > 0)
                times.dFirstCellMs = watch.ElapsedMs();
            if (times.dFirstScreenMs == 0 && shown.pGrid->count() >= kFirstScreen)
                times.dFirstScreenMs = watch.ElapsedMs();
        }
        watch.Stop();
        times.dListedMs = watch.ElapsedMs();
        times.dLongestStallMs = watch.LongestMs();
        runs.push_back(times);
    }
    Report(state, Median(runs));
}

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

struct ListingMemory {
    double dBeforeKb = 0;
    double dListedKb = 0;
    double dScrolledKb = 0;
    double PerPhotoListedKb() const { return (dListedKb - dBeforeKb) / kPhotoCount; }
    double PerPhotoScrolledKb() const { return (dScrolledKb - dBeforeKb) / kPhotoCount; }
};
ListingMemory g_memory;

// The user's way to the end of the grid: the scroll bar dragged to its end, and again each time the new cells
// have made the grid longer, until every photo has its cell.
bool ScrollToEnd(QListWidget* pGrid)
{
    QScrollBar* pBar = pGrid->verticalScrollBar();
    QElapsedTimer elapsed;
    elapsed.start();
    while (pGrid->count() < kPhotoCount) {
        if (elapsed.hasExpired(600000))
            return false;
        QCoreApplication::processEvents();
        if (pBar->value() != pBar->maximum())
            pBar->setValue(pBar->maximum());
    }
    QCoreApplication::processEvents();
    return true;
}

// Listing the folder and scrolling through it once, with the resident memory at each stage.
void MemoryOurs(benchmark::State& state)
{
    for (auto _ : state) {
        ShownPage shown;
        ListingMemory memory;
        // Memory that earlier runs freed goes back to the system first: reused, it would hide what the page
        // takes.
        malloc_trim(0);
        memory.dBeforeKb = ResidentKb();
        shown.OpenFolder();
        while (!shown.IsListed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        memory.dListedKb = ResidentKb();
        if (!ScrollToEnd(shown.pGrid)) {
            state.SkipWithError("the grid did not reach its end");
            return;
        }
        memory.dScrolledKb = ResidentKb();
        g_memory = memory;
    }
    state.counters["listed_kb_per_photo"] = g_memory.PerPhotoListedKb();
    state.counters["scrolled_kb_per_photo"] = g_memory.PerPhotoScrolledKb();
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
        StallWatch watch;
        watch.Start();
        const QFileInfoList entries =
            QDir(Folder().Path()).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::LocaleAware);
        for (int i = 0; i < entries.size(); ++i) {
            auto* pItem = new QListWidgetItem(entries.at(i).fileName(), &grid);
            if (i < kFirstScreen) {
                QImageReader reader(entries.at(i).filePath());
                reader.setScaledSize(reader.size().scaled(QSize(160, 212), Qt::KeepAspectRatio));
                pItem->setIcon(QIcon(QPixmap::fromImage(reader.read())));
            }
        }
        times.dFirstCellMs = times.dFirstScreenMs = times.dListedMs = watch.ElapsedMs();
        watch.Stop();
        times.dLongestStallMs = watch.LongestMs();
        runs.push_back(times);
    }
    Report(state, Median(runs));
}

void PrintListing(const ListingTimes& ours, const ListingTimes& plain)
{
    std::printf("\nlisting 10,000 photos (medians of all iterations)\n");
    std::printf("                             ours      plain   plain/ours\n");
    const auto row = [](const char* pName, double dOurs, double dPlain) {
        std::printf("%-22s %9.1f ms %7.1f ms %8.2f\n", pName, dOurs, dPlain, dOurs > 0 ? dPlain / dOurs : 0.0);
    };
    row("first cell", ours.dFirstCellMs, plain.dFirstCellMs);
    row("first screen", ours.dFirstScreenMs, plain.dFirstScreenMs);
    row("whole listing", ours.dListedMs, plain.dListedMs);
    row("longest stall", ours.dLongestStallMs, plain.dLongestStallMs);
    std::printf("longest stall of ours: %.1f ms (goal: at most %.0f ms) %s\n", ours.dLongestStallMs, kGoalStallMs,
                ours.dLongestStallMs <= kGoalStallMs ? "met" : "NOT MET");
}

void PrintMemory(const ListingMemory& memory)
{
    std::printf("\nresident memory of the page, 10,000 photos (from %.0f MB before the folder was opened)\n",
                memory.dBeforeKb / 1024);
    std::printf("after the listing:           %7.0f MB, %6.1f KB per photo\n", memory.dListedKb / 1024,
                memory.PerPhotoListedKb());
    std::printf("after a scroll to the end:   %7.0f MB, %6.1f KB per photo\n", memory.dScrolledKb / 1024,
                memory.PerPhotoScrolledKb());
    std::printf("memory per photo after the scroll: %.1f KB (goal: at most %.0f KB) %s\n",
                memory.PerPhotoScrolledKb(), kGoalKbPerPhoto,
                memory.PerPhotoScrolledKb() <= kGoalKbPerPhoto ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Folder();
    // The listing scans on worker threads: real time, for both sides alike.
    benchmark::RegisterBenchmark("listing_10000_photos/ours", ListingOurs)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("listing_10000_photos/plain", ListingPlain)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    // Once, whatever the repetitions asked for: the scroll makes a cell for every photo.
    benchmark::RegisterBenchmark("memory_10000_photos/ours", MemoryOurs)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const ListingTimes ours = Median(g_ours), plain = Median(g_plain);
    if (!g_ours.empty() || !g_plain.empty())
        PrintListing(ours, plain);
    if (g_memory.dScrolledKb > 0)
        PrintMemory(g_memory);
    benchmark::Shutdown();
    return 0;
}

