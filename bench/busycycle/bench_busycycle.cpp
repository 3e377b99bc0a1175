// A user's busy day with the program, repeated as a user repeats it for half an hour: the program started as main
// starts it (settings, fonts, translation, the window with its title bar and tool bars, the camera found by the
// camera detection), on a desktop with a window manager (a private virtual X display with openbox, as the desktop
// tests have it), with a library of 1,000 photos. Each cycle: a photo, a recording of 5 to 30 s, the live view full
// screen and back, a second photo, the library listed and its newest photo opened on the offline page; every second
// cycle the language switched in the settings menu, every third a report made from a template and exported as PDF;
// then back to the live page. The cycle runs with a simulated VX310 and with a VX310Max, each in a process of its
// own (--model=VX310 or --model=VX310Max runs one; --offscreen runs on Qt's offscreen platform instead of the
// desktop; --leave_out=<a step's name>, repeated, runs the cycle without those steps).
//
// After each cycle the resident memory of the process as the user's process shows it (untrimmed) is read, with its
// floor between the steps, the heap in live allocations, the widgets and the threads. Goal: over the last
// kLastCycles cycles the resident memory grows at most kGoalKbPerCycle a cycle (the slope of the floors); what the
// cycles before them add is printed step by step, with what it is, and bounded by kGoalFirstCyclesMb. In a sanitizer
// build run it with ASAN_OPTIONS=quarantine_size_mb=0, or the quarantine keeps what is freed resident.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SimHardware.h>

#include "AppLog.h"
#include "AppSettings.h"
#include "AppWidget.h"
#include "DesktopTestDisplay.h"
#include "EventLoopWatch.h"
#include "MainWindow.h"
#include "ProcessMemory.h"
#include "PublicDefsData.h"
#include "QDocumentItemWidget.h"
#include "QDocumentWidget.h"
#include "QExportFileItemWidget.h"
#include "QFullScreenShow.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QReportEditorDialog.h"
#include "QReportPdfFileDialog.h"
#include "QSettingDialog.h"
#include "QSettingGeneralDialog.h"
#include "QSettingMenuItemWidget.h"
#include "QTemplateSelectDialog.h"
#include "QTipMessageBoxByER.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "StartUp.h"

extern char** environ;

namespace {

using EventLoopWatch::SleepUntil;

// The models the cycle runs with, each in a process of its own.
constexpr const char* kModels[] = {"VX310", "VX310Max"};
// The cycles the levelling off is judged on, and the cycles before them, which make what the program keeps for
// good: the allocator's heaps of the threads, Qt's caches, the offline list's tiles about its screen (the list gains
// a tile a cycle until it is longer than the tiles kept about its screen, some fourteen).
constexpr int kLastCycles = 20;
constexpr int kFirstCycles = 14;
constexpr int kCycles = kFirstCycles + kLastCycles;
// The recordings' lengths, one a cycle in turn: a user's 5 to 30 s.
constexpr int kRecordingSeconds[] = {5, 15, 30, 10};
// Every second cycle the language is switched, every third a report exported.
constexpr int kLanguageEvery = 2;
constexpr int kReportEvery = 3;
// The photos the library holds before the first cycle.
constexpr int kLibraryPhotos = 1000;
// The last cycles leave at most this much more resident memory each.
constexpr double kGoalKbPerCycle = 300;
// What the first cycles add at most: the window thread's heap keeps up to 64 MiB it freed (ProcessMemory), the
// recordings' kept thread an encoder's pictures (some 20 MB), the pages their lists and caches (some 15 MB).
constexpr double kGoalFirstCyclesMb = 100;
// A wait that takes this long has hung.
constexpr int kHangMs = 120000;
// The two languages the settings menu switches between.
constexpr int kLanguages[] = {13, 0};

// A value of the process's status in KB or as a count, 0 when it cannot be read.
double StatusValue(const char* pszKey)
{
    std::ifstream status("/proc/self/status");
    std::string sLine;
    while (std::getline(status, sLine)) {
        if (sLine.rfind(pszKey, 0) == 0)
            return std::stod(sLine.substr(std::strlen(pszKey)));
    }
    return 0;
}

// The process's resident memory in KB.
double ResidentKb() { return StatusValue("VmRSS:"); }

// The heap the program holds in live allocations, in KB: what the resident memory is made of, less the freed memory
// the allocator keeps and the pages of code, fonts and driver buffers.
double HeapInUseKb() { return mallinfo2().uordblks / 1024.0; }

// The widgets alive: a step that keeps widgets shows here before in the memory.
int WidgetsAlive() { return QApplication::allWidgets().size(); }

// The process's threads: a thread left behind keeps its stack and its share of the allocator.
int ThreadsAlive() { return int(StatusValue("Threads:")); }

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
    return pParent ? pParent->findChild<T*>(QLatin1String(pszName)) : nullptr;
}

// The top-level window of type T that is shown, null when there is none.
template <typename T> T* ShownWindow()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pWindow = qobject_cast<T*>(pWidget); pWindow && pWindow->isVisible())
            return pWindow;
    }
    return nullptr;
}

// Answers the modal windows that open while it lives: fnAnswer gets each active modal window and says whether it
// answered it. Set up before the click that opens them, whose nested event loops then run it.
class ModalAnswers {
public:
    explicit ModalAnswers(std::function<bool(QWidget*)> fnAnswer) : m_fnAnswer(std::move(fnAnswer))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* pModal = QApplication::activeModalWidget(); pModal && pModal != m_pAnswered
                                                                      && m_fnAnswer(pModal))
                m_pAnswered = pModal;
        });
        m_timer.start();
    }

private:
    std::function<bool(QWidget*)> m_fnAnswer;
    QTimer m_timer;
    QPointer<QWidget> m_pAnswered;
};

QString g_sModel = QString::fromLatin1(kModels[0]);

// The program as main starts it, with a simulated camera of the model plugged in, in an application directory of its
// own that reaches the build's driver stand-ins, stream configuration and correction tables through links, and with
// a library of kLibraryPhotos photos.
class BusyHost {
public:
    BusyHost()
    {
        const QDir build(QStringLiteral(CORVALE_APP_DIR));
        QDir().mkpath(m_appDir.filePath(QStringLiteral("config")));
        for (const char* pszEntry : {"dll", "cfg", "config/tpform", "libcorvale_sim.so"})
            QFile::link(build.filePath(QLatin1String(pszEntry)), m_appDir.filePath(QLatin1String(pszEntry)));
        // The template that ships with the program, a copy of the program's own to write beside.
        QDir().mkpath(m_appDir.filePath(QStringLiteral("Export/Template")));
        QDir().mkpath(m_appDir.filePath(QStringLiteral("Export/Report")));
        for (const char* pszFile : {"DefaultTemplate.tpt", "DefaultTemplate.jpg"})
            QFile::copy(build.filePath(QStringLiteral("Export/Template/") + pszFile),
                        m_appDir.filePath(QStringLiteral("Export/Template/") + pszFile));
        QDir().mkpath(m_appDir.filePath(QStringLiteral("Photo")));
        AppSettings::SetApplicationDirectory(m_appDir.path());
        QFile scenario(m_scenarioDir.filePath(QStringLiteral("scenario.json")));
        scenario.open(QIODevice::WriteOnly);
        scenario.write(QStringLiteral(R"({"devices": [{"model": "%1", "fps": 25}]})").arg(g_sModel).toUtf8());
        scenario.close();
        qputenv("CORVALE_SIM", QFile::encodeName(scenario.fileName()));
        sim::Hardware::Instance().Reset();

        // main's start.
        QApplication::setDoubleClickInterval(StartUp::kDoubleClickIntervalMs);
        AppLog::StartLog();
        StartUp::PrepareSettingsFile();
        StartUp::LoadFonts();
        StartUp::ReadFileSort();
        StartUp::LoadTranslation(*qApp, {QStringLiteral("zh-CN")});
        StartUp::ReadDisplayValues();
        StartUp::ReadServerAddress();
        StartUp::ReadMeasureValues();
        StartUp::CheckCameraSettings();
        m_pWindow = std::make_unique<AppWidget>();
        QObject::connect(Live()->GetVideoView(), &QVideoViewWidget::signal_setIsothermalRuler, &m_cameraShown,
                         [this] { m_bCameraShown = true; });
        m_pWindow->show();
    }
    ~BusyHost()
    {
        m_pWindow.reset();
        qputenv("CORVALE_SIM", QByteArray());
        sim::Hardware::Instance().Reset();
    }
    BusyHost(const BusyHost&) = delete;
    BusyHost& operator=(const BusyHost&) = delete;

    // The live page shown, the camera detection found the camera and the page shows it; then the library gets its
    // photos, as many as a user's, listed newest first.
    bool Prepare()
    {
        if (!QFile::exists(m_appDir.filePath(QStringLiteral("Export/Template/DefaultTemplate.tpt")))) {
            std::fprintf(stderr, "the report template that ships with the program is missing from the build\n");
            return false;
        }
        ShowPage("btnOnlineAnalysis");
        if (!Wait([this] { return m_bCameraShown; })) {
            std::fprintf(stderr, "the live page did not show the %s\n", qPrintable(g_sModel));
            return false;
        }
        return TakePhoto() && FillLibrary();
    }

    void ShowPage(const char* pszButton) { QTest::mouseClick(Child<QPushButton>(Main(), pszButton), Qt::LeftButton); }

    // The toolbar's photo button, in a second of its own, waited for until the page tells the photo is saved.
    bool TakePhoto()
    {
        if (!Wait([this] { return QDateTime::currentSecsSinceEpoch() != m_nLastSecond; }))
            return false;
        m_nLastSecond = QDateTime::currentSecsSinceEpoch();
        int nSaved = 0;
        QObject receiver;
        QObject::connect(Live(), &QOnlineAnalysisWidget::signal_refreshDocument, &receiver, [&nSaved] { ++nSaved; });
        QTest::mouseClick(ToolbarButton("btnTakePhoto"), Qt::LeftButton);
        return Wait([&nSaved] { return nSaved > 0; });
    }

    // A recording from the toolbar's record button, its length the cycle's, waited for until its file is finished.
    bool Record(int nCycle)
    {
        bool bFinished = false;
        QObject receiver;
        QObject::connect(Live()->GetVideoView(), &QVideoViewWidget::signal_recordFinish, &receiver,
                         [&bFinished] { bFinished = true; });
        QPushButton* pRecord = ToolbarButton("btnRecord");
        QTest::mouseClick(pRecord, Qt::LeftButton);
        RunFor(1000 * kRecordingSeconds[nCycle % std::size(kRecordingSeconds)]);
        if (!Wait([pRecord] { return pRecord->isEnabled(); }))
            return false;
        QTest::mouseClick(pRecord, Qt::LeftButton);
        return Wait([&bFinished] { return bFinished; });
    }

    // The live view full screen for half a second, and back as its close button takes it back.
    bool FullScreen()
    {
        bool bShown = false;
        // The full-screen view runs modal: it is answered from inside the click.
        ModalAnswers answer([&bShown](QWidget* pModal) {
            auto* pView = qobject_cast<QFullScreenShow*>(pModal);
            if (!pView)
                return false;
            bShown = pView->isVisible();
            QTimer::singleShot(500, pView, [pView] { pView->reject(); });
            return true;
        });
        QTest::mouseClick(Child<QPushButton>(Live()->GetVideoView(), "btnFullScreen"), Qt::LeftButton);
        return bShown;
    }

    // The library's photo folder listed, waited for until its newest photo's cell shows.
    bool ListLibrary()
    {
        ShowPage("btnDocument");
        auto* pFolders = Child<QListWidget>(Library(), "listWidgetDirectory");
        QTest::mouseClick(pFolders->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pFolders->visualItemRect(pFolders->item(0)).center());
        if (Wait([this] { return FirstPhotoCell() != nullptr; }))
            return true;
        std::fprintf(stderr, "the library lists no photo\n");
        return false;
    }

    // The library's first photo opened for analysis (a double click on its cell), waited for until the offline
    // page shows it.
    bool AnalyseNewestPhoto()
    {
        QDocumentItemWidget* pFirst = FirstPhotoCell();
        if (!pFirst) {
            std::fprintf(stderr, "the library shows no photo\n");
            return false;
        }
        const QString sNewest = NewestPhotoName();
        emit pFirst->singal_documentItemDoubleClicked(pFirst->GetIndex());
        QOfflineAnalysisWidget* pOffline = Main()->GetOfflineAnalysisWidget();
        if (Wait([&] { return pOffline->isVisible() && pOffline->CurrentPhotoFile().name == sNewest; }))
            return true;
        std::fprintf(stderr, "the offline page shows \"%s\" (%s), not the newest photo \"%s\"\n",
                     qPrintable(pOffline->CurrentPhotoFile().name), pOffline->isVisible() ? "shown" : "hidden",
                     qPrintable(sNewest));
        return false;
    }

    // The settings menu, its language row and the other of the two languages, as the user clicks them.
    bool SwitchLanguage()
    {
        m_nLanguage = 1 - m_nLanguage;
        QTest::mouseClick(Child<QPushButton>(Main(), "btnSetting"), Qt::LeftButton);
        QSettingDialog* pMenu = nullptr;
        if (!Wait([&pMenu] { return (pMenu = ShownWindow<QSettingDialog>()) != nullptr; }))
            return false;
        auto* pMenuList = Child<QListWidget>(pMenu, "listWidgetSettingMenu");
        QListWidgetItem* pLanguageRow = nullptr;
        for (int nRow = 0; nRow < pMenuList->count(); ++nRow) {
            auto* pRow = qobject_cast<QSettingMenuItemWidget*>(pMenuList->itemWidget(pMenuList->item(nRow)));
            if (pRow && pRow->GetItemId() == QSettingDialog::ItemLanguage)
                pLanguageRow = pMenuList->item(nRow);
        }
        if (!pLanguageRow)
            return false;
        const QPoint rowCentre = pMenuList->visualItemRect(pLanguageRow).center();
        QTest::mousePress(pMenuList->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre);
        QTest::mouseRelease(pMenuList->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre);
        QSettingGeneralDialog* pChooser = nullptr;
        if (!Wait([&pChooser] { return (pChooser = ShownWindow<QSettingGeneralDialog>()) != nullptr; }))
            return false;
        auto* pChoices = Child<QListWidget>(pChooser, "listSettingMenuItemByDialog");
        // The rows stand in the order of the languages' ids.
        QListWidgetItem* pChoice = pChoices->item(kLanguages[m_nLanguage]);
        if (!pChoice)
            return false;
        QTest::mouseClick(pChoices->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pChoices->visualItemRect(pChoice).center());
        if (!Wait([] { return g_nLanguageId == kLanguages[0] || g_nLanguageId == kLanguages[1]; })
            || g_nLanguageId != kLanguages[m_nLanguage])
            return false;
        // As a press outside the menu closes it.
        pMenu->closeAllDialog();
        return Wait([] { return !ShownWindow<QSettingDialog>() && !ShownWindow<QSettingGeneralDialog>(); });
    }

    // From the offline page's tool bar a report on the shipped template, exported as PDF into the report folder and
    // closed without saving.
    bool ExportReport(int nCycle)
    {
        // The template chooser: the template's tile once listed.
        ModalAnswers chooser([](QWidget* pModal) {
            auto* pChooser = qobject_cast<QTemplateSelectDialog*>(pModal);
            auto* pList = Child<QListWidget>(pChooser, "listWidgetTemplateSelect");
            QListWidgetItem* pFirst = pList ? pList->item(0) : nullptr;
            if (!pFirst || !qobject_cast<QExportFileItemWidget*>(pList->itemWidget(pFirst)))
                return false;
            QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier,
                              pList->visualItemRect(pFirst).center());
            return true;
        });
        QTest::mousePress(Child<QLabel>(m_pWindow.get(), "labeOfflineExportReport"), Qt::LeftButton);
        QReportEditorDialog* pEditor = nullptr;
        if (!Wait([&pEditor] { return (pEditor = ShownWindow<QReportEditorDialog>()) != nullptr; })) {
            std::fprintf(stderr, "no report editor opened\n");
            return false;
        }
        RunFor(300);
        const QString sPdf = m_appDir.filePath(QStringLiteral("Export/Report/cycle %1.pdf").arg(nCycle));
        {
            ModalAnswers fileDialog([&sPdf](QWidget* pModal) {
                auto* pDialog = qobject_cast<QReportPdfFileDialog*>(pModal);
                auto* pName = Child<QLineEdit>(pDialog, "fileNameEdit");
                if (!pName)
                    return false;
                pName->setText(sPdf);
                pDialog->accept();
                return true;
            });
            QTest::mouseClick(Child<QPushButton>(pEditor, "btnExportFileByEditor"), Qt::LeftButton);
        }
        if (!QFile::exists(sPdf)) {
            std::fprintf(stderr, "the report was not exported to %s\n", qPrintable(sPdf));
            return false;
        }
        QPointer<QReportEditorDialog> pClosing(pEditor);
        ModalAnswers question([](QWidget* pModal) {
            auto* pButton = Child<QPushButton>(qobject_cast<QTipMessageBoxByER*>(pModal), "btnNoSaveCloseSaveTipByER");
            if (!pButton)
                return false;
            QTest::mouseClick(pButton, Qt::LeftButton);
            return true;
        });
        pEditor->close();
        return Wait([&pClosing] { return pClosing.isNull(); });
    }

private:
    MainWindow* Main() const { return m_pWindow->findChild<MainWindow*>(); }
    QOnlineAnalysisWidget* Live() const { return Main()->GetOnlineAnalysisWidget(); }
    QDocumentWidget* Library() const { return Main()->GetDocumentWidget(); }
    QPushButton* ToolbarButton(const char* pszName) const
    {
        return Child<QPushButton>(Live()->GetVideoView()->findChild<QVideoMenuDialog*>(), pszName);
    }

    // The library's photos: the photo just taken under kLibraryPhotos older names, each a file of its own name
    // (links of the same content, so that a library of a user's size costs no disk).
    bool FillLibrary()
    {
        const QDir photos(m_appDir.filePath(QStringLiteral("Photo")));
        const QString sFirst = NewestPhotoName();
        const QDateTime oldest(QDate(2024, 1, 1), QTime(8, 0));
        for (int n = 0; n < kLibraryPhotos; ++n) {
            const QString sName = oldest.addSecs(60 * n).toString(QStringLiteral("yyyyMMddhhmmss")) + ".png";
            if (::link(QFile::encodeName(photos.filePath(sFirst)).constData(),
                       QFile::encodeName(photos.filePath(sName)).constData())
                != 0) {
                std::fprintf(stderr, "the library's photo %s could not be made\n", qPrintable(sName));
                return false;
            }
        }
        QDocumentWidget* pLibrary = Library();
        pLibrary->slot_setFileSortType(PublicDefsData::SortByTime);
        pLibrary->slot_setFileSortOrder(PublicDefsData::SortDescending);
        return true;
    }

    // The first photo's cell on the library's screen (the recording, newer, comes before it), once the listing has
    // ended; null before.
    QDocumentItemWidget* FirstPhotoCell() const
    {
        QDocumentWidget* pLibrary = Library();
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
    QString NewestPhotoName() const
    {
        const QStringList listPhotos = QDir(m_appDir.filePath(QStringLiteral("Photo")))
                                           .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Time);
        return listPhotos.value(0);
    }

    QTemporaryDir m_appDir;
    QTemporaryDir m_scenarioDir;
    std::unique_ptr<AppWidget> m_pWindow;
    QObject m_cameraShown;
    bool m_bCameraShown = false;
    qint64 m_nLastSecond = 0;
    int m_nLanguage = 0;
};

// The steps of a cycle, in order; a step runs in the cycles its fnRuns picks. pszKept names what the step makes in
// the first cycles and keeps for good.
struct Step {
    const char* pszName;
    const char* pszKept;
    std::function<bool(BusyHost&, int nCycle)> fnRun;
    std::function<bool(int nCycle)> fnRuns = [](int) { return true; };
};

const std::vector<Step>& Steps()
{
    static const std::vector<Step> steps = {
        {"a photo", "the photo writer's heap: a picture's encoding",
         [](BusyHost& host, int) { return host.TakePhoto(); }},
        {"a recording",
         "the recordings' kept thread's heap: an encoder's pictures, for the next recording; the window thread's "
         "heap: the pictures waiting for the recorder",
         [](BusyHost& host, int nCycle) { return host.Record(nCycle); }},
        {"full screen in and out", "the full-screen window's backing store",
         [](BusyHost& host, int) { return host.FullScreen(); }},
        {"a second photo", "as a photo", [](BusyHost& host, int) { return host.TakePhoto(); }},
        {"library listed",
         "the records and rows of 1,000 photos and more; the cells and thumbnails about the grid's screen; the "
         "listing threads' heaps: a thumbnail's decoding",
         [](BusyHost& host, int) { return host.ListLibrary(); }},
        {"newest photo opened offline",
         "the offline list's tiles about its screen, one more a cycle until the list is longer than the tiles kept",
         [](BusyHost& host, int) { return host.AnalyseNewestPhoto(); }},
        {"report exported", "the PDF writer's fonts; the template chooser's covers",
         [](BusyHost& host, int nCycle) { return host.ExportReport(nCycle); },
         [](int nCycle) { return nCycle % kReportEvery == kReportEvery - 1; }},
        {"language switched", "the second language's translations and its characters' glyphs",
         [](BusyHost& host, int) { return host.SwitchLanguage(); },
         [](int nCycle) { return nCycle % kLanguageEvery == kLanguageEvery - 1; }},
        {"back to the live page", "", [](BusyHost& host, int) {
             host.ShowPage("btnOnlineAnalysis");
             RunFor(300);
             return true;
         }},
    };
    return steps;
}

BusyHost* g_pHost = nullptr;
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

std::vector<Holding> g_vCycles; // after each cycle
// A step of a cycle failed: the run ends with an error.
bool g_bStepFailed = false;
// Per cycle, what each step left: resident memory and heap in use.
std::vector<std::vector<std::pair<double, double>>> g_vStepGrowth;

void Cycles(benchmark::State& state)
{
    for (auto _ : state) {
        const int nCycle = int(g_vCycles.size());
        QElapsedTimer elapsed;
        elapsed.start();
        std::vector<std::pair<double, double>> vGrowth;
        double dFloorKb = ResidentKb();
        for (const Step& step : Steps()) {
            const double dBeforeKb = ResidentKb();
            dFloorKb = std::min(dFloorKb, dBeforeKb);
            const double dHeapBeforeKb = HeapInUseKb();
            if (!IsLeftOut(step) && step.fnRuns(nCycle) && !step.fnRun(*g_pHost, nCycle)) {
                state.SkipWithError(step.pszName);
                g_bStepFailed = true;
                return;
            }
            vGrowth.emplace_back(ResidentKb() - dBeforeKb, HeapInUseKb() - dHeapBeforeKb);
        }
        state.SetIterationTime(elapsed.nsecsElapsed() / 1e9);
        Holding after = Now();
        after.dFloorKb = std::min(dFloorKb, after.dResidentKb);
        g_vCycles.push_back(after);
        g_vStepGrowth.push_back(vGrowth);
        // A run lasts many minutes: the cycles are told as they end.
        std::fprintf(stderr, "%s cycle %d: resident %.0f KB, heap in use %.0f KB\n", qPrintable(g_sModel), nCycle + 1,
                     after.dResidentKb, after.dHeapKb);
    }
}

void PrintSummary(const Holding& start)
{
    if (g_vCycles.empty())
        return;
    std::printf("\n%s on %s\n", qPrintable(g_sModel), qPrintable(QGuiApplication::platformName()));
    for (const std::string& sStep : g_vLeftOut)
        std::printf("left out: %s\n", sStep.c_str());
    std::printf("\neach cycle: resident memory after it (KB) and what the cycle left; its floor (KB); the heap in use "
                "after it (KB) and what the cycle left; the widgets and threads alive\n");
    std::printf("start:    %9.0f           %9.0f  %9.0f           %6d %4d\n", start.dResidentKb, start.dFloorKb,
                start.dHeapKb, start.nWidgets, start.nThreads);
    Holding previous = start;
    for (size_t i = 0; i < g_vCycles.size(); ++i) {
        const Holding& now = g_vCycles[i];
        std::printf("cycle %2zu: %9.0f %+8.0f  %9.0f  %9.0f %+8.0f  %6d %4d\n", i + 1, now.dResidentKb,
                    now.dResidentKb - previous.dResidentKb, now.dFloorKb, now.dHeapKb, now.dHeapKb - previous.dHeapKb,
                    now.nWidgets, now.nThreads);
        previous = now;
    }
    const size_t nFirst = std::min<size_t>(kFirstCycles, g_vCycles.size());
    const size_t nLater = g_vCycles.size() - nFirst;
    // What each step left: in all over the first cycles, and in a cycle of the later ones on average.
    std::vector<std::pair<double, double>> vFirst(Steps().size());
    std::vector<std::pair<double, double>> vLater(Steps().size());
    for (size_t i = 0; i < g_vStepGrowth.size(); ++i) {
        for (size_t s = 0; s < Steps().size(); ++s) {
            auto& sum = i < nFirst ? vFirst[s] : vLater[s];
            sum.first += g_vStepGrowth[i][s].first / (i < nFirst ? 1.0 : double(nLater));
            sum.second += g_vStepGrowth[i][s].second / (i < nFirst ? 1.0 : double(nLater));
        }
    }
    std::printf("\nwhat the first %zu cycles made, step by step (resident KB, heap in use KB), and what it is; what a "
                "step frees late shows in a later step\n",
                nFirst);
    for (size_t s = 0; s < Steps().size(); ++s)
        std::printf("%-28s %8.0f %8.0f  %s\n", Steps()[s].pszName, vFirst[s].first, vFirst[s].second,
                    Steps()[s].pszKept);
    const double dFirstMb = (g_vCycles[nFirst - 1].dFloorKb - start.dResidentKb) / 1024;
    std::printf("the first %zu cycles in all (resident floor): %+.1f MB (goal: at most %.0f MB) %s\n", nFirst, dFirstMb,
                kGoalFirstCyclesMb, dFirstMb <= kGoalFirstCyclesMb ? "met" : "NOT MET");
    std::printf("the allocator keeps what a thread frees in that thread's heap for the thread's next use (at most "
                "%d MiB free at a heap's top, ProcessMemory): the resident memory holds the most each heap needed\n",
                ProcessMemory::kKeptAtTopBytes / (1024 * 1024));
    std::printf("\nwhat each step left in a cycle of the last %zu, KB: resident, heap in use\n", nLater);
    for (size_t s = 0; s < Steps().size(); ++s)
        std::printf("%-28s %8.0f %8.0f\n", Steps()[s].pszName, vLater[s].first, vLater[s].second);
    if (nLater > 1) {
        std::vector<double> vResident;
        std::vector<double> vFloor;
        std::vector<double> vHeap;
        std::vector<double> vWidgets;
        for (size_t i = nFirst; i < g_vCycles.size(); ++i) {
            vResident.push_back(g_vCycles[i].dResidentKb);
            vFloor.push_back(g_vCycles[i].dFloorKb);
            vHeap.push_back(g_vCycles[i].dHeapKb);
            vWidgets.push_back(g_vCycles[i].nWidgets);
        }
        std::printf("a cycle of the last %zu: resident %+.0f KB (after it, %+.0f KB from the first to the last), heap "
                    "in use %+.0f KB, widgets %+.1f\n",
                    nLater, Slope(vResident), (vResident.back() - vResident.front()) / (nLater - 1), Slope(vHeap),
                    Slope(vWidgets));
        const double dPerCycle = Slope(vFloor);
        std::printf("growth a cycle over the last %zu cycles (resident floor): %.0f KB (goal: at most %.0f KB) %s\n",
                    nLater, dPerCycle, kGoalKbPerCycle, dPerCycle <= kGoalKbPerCycle ? "met" : "NOT MET");
    }
}

// Takes the benchmark's own arguments out of argv: --leave_out=<step>, --model=<model>, --offscreen.
struct Arguments {
    std::string sModel;
    bool bOffscreen = false;
};

Arguments TakeArguments(int& argc, char** argv)
{
    Arguments arguments;
    const auto value = [](const char* pszArgument, const char* pszFlag) -> const char* {
        return std::strncmp(pszArgument, pszFlag, std::strlen(pszFlag)) == 0 ? pszArgument + std::strlen(pszFlag)
                                                                           : nullptr;
    };
    int nKept = 1;
    for (int i = 1; i < argc; ++i) {
        if (const char* pszStep = value(argv[i], "--leave_out="))
            g_vLeftOut.emplace_back(pszStep);
        else if (const char* pszModel = value(argv[i], "--model="))
            arguments.sModel = pszModel;
        else if (std::strcmp(argv[i], "--offscreen") == 0)
            arguments.bOffscreen = true;
        else
            argv[nKept++] = argv[i];
    }
    argc = nKept;
    return arguments;
}

// Runs this program once for each model, one after the other, with the arguments given; 0 when each run ended well.
int RunEachModel(int argc, char** argv)
{
    int nFailed = 0;
    for (const char* pszModel : kModels) {
        std::vector<std::string> arguments(argv, argv + argc);
        arguments.push_back(std::string("--model=") + pszModel);
        std::vector<char*> raw;
        for (std::string& sArgument : arguments)
            raw.push_back(sArgument.data());
        raw.push_back(nullptr);
        std::fflush(stdout);
        pid_t pid = -1;
        int nStatus = 0;
        if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, raw.data(), environ) != 0
            || waitpid(pid, &nStatus, 0) != pid || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0) {
            std::fprintf(stderr, "the run with the %s failed\n", pszModel);
            ++nFailed;
        }
    }
    return nFailed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Memory is read as the program holds it: its allocator set as main sets it.
    ProcessMemory::KeepFreedMemoryForReuse();
    const std::vector<std::string> vGiven(argv, argv + argc);
    const Arguments arguments = TakeArguments(argc, argv);
    if (arguments.sModel.empty()) {
        std::vector<char*> given;
        for (const std::string& sArgument : vGiven)
            given.push_back(const_cast<char*>(sArgument.c_str()));
        return RunEachModel(int(given.size()), given.data());
    }
    g_sModel = QString::fromStdString(arguments.sModel);
    if (arguments.bOffscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        // The desktop of the desktop tests, with OpenGL as the user's X session has it.
        qputenv("CORVALE_TEST_DESKTOP", "1");
        qputenv("CORVALE_TEST_DESKTOP_OPENGL", "1");
        DesktopTestDisplay::Choose();
        if (!DesktopTestDisplay::IsReady()) {
            std::fprintf(stderr, "no desktop with a window manager: Xvfb and openbox are needed\n");
            return 1;
        }
    }
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    BusyHost host;
    if (!host.Prepare())
        return 1;
    g_pHost = &host;
    const Holding start = Now();
    benchmark::RegisterBenchmark(("busy_cycle/" + arguments.sModel).c_str(), Cycles)
        ->Unit(benchmark::kSecond)
        ->Iterations(kCycles)
        ->UseManualTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary(start);
    benchmark::Shutdown();
    g_pHost = nullptr;
    return g_bStepFailed ? 1 : 0;
}
