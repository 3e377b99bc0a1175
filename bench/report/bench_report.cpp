// The report editor's hot paths, each beside a plain way of doing the same in the same run:
// - paste_title: 1,100 to 2,000 characters pasted into a title element that may grow to a page's content height;
//   the element cuts the text back to what fits, at most 1,000 characters. Beside it the plain loop that removes
//   one character per layout, up to 1,000 removals, on a document set up as the element's: a ratio where both
//   kept the same number of characters (checked once).
// - page_change: one change on a full page (six photos with pictures and a body text): the flow layout and the
//   page's thumbnail rendering. Beside it the rendering of the same scene alone.
// - pdf_export: the PDF of a 50-page report with two photos on each page. Beside it a plain QPdfWriter drawing
//   one 1024 x 768 picture on each of 50 A4 pages.
// - report_save, report_load: a 50-page report with 100 thermal photos (picture, shapes, parameters, plane)
//   written and opened again, on worker threads (real time). Beside them the same 100 pictures and planes written
//   and read as plain files.
// - report_read: a page reading 100, 1,000 and 3,000 body texts from a report record, the time per element (a file
//   holds at most 40 on a page; the page's own reading is measured here, so that its cost per element shows). Beside
//   it the same texts as plain text items added to a scene, drawn once.
// - library_list: the report library page listing 1,000 reports with covers: the time until the first 40 tiles
//   show and the longest turn of the event loop until then, batches and tiles (goal: at most 50 ms, so that the
//   page answers the user while it fills). Beside it a list that makes every tile with its decoded cover at once.
// Apart from paste_title, the plain ways do other work than ours (named beside their times): plain timings.
#include "sidebyside.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "AppFonts.h"
#include "AppSettings.h"
#include "PhotoFixtures.h"
#include "QEditorPhotoItem.h"
#include "QExportFileItemWidget.h"
#include "QExportReportWidget.h"
#include "QReportEditorDialog.h"
#include "QEditorTextItem.h"
#include "QReportGraphicsView.h"
#include "ReportControlType.h"
#include "ReportFileCodec.h"
#include "ReportFiles.h"

namespace {

constexpr int kContentWidth = 516;
constexpr int kContentHeight = 685;
constexpr int kPastedLengths[] = {1100, 1300, 1500, 2000};
constexpr int kMaxRemovals = 1000;

QString Prose(int n)
{
    QString sText;
    while (sText.size() < n)
        sText += (sText.size() % 6 == 5) ? QChar(' ') : QChar('a' + sText.size() % 26);
    return sText;
}

// Pastes sPasted into an empty title element: the number of characters it kept.
int PasteTitle(QEditorTextItem& title, const QString& sPasted)
{
    title.SetText(QString());
    title.GetEditor()->insertPlainText(sPasted);
    return title.GetText().size();
}

std::unique_ptr<QEditorTextItem> TitleItem()
{
    auto pTitle = std::make_unique<QEditorTextItem>(TitleTextKind, "Double-click to Edit H1", kContentWidth, 40);
    pTitle->SetSizeLimits(kContentWidth, kContentWidth, 35, kContentHeight);
    return pTitle;
}

void PasteTitleOurs(benchmark::State& state, int nLength)
{
    const QString sPasted = Prose(nLength);
    const auto pTitle = TitleItem();
    int nKept = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nKept = PasteTitle(*pTitle, sPasted));
    state.counters["kept"] = nKept;
}

// The trim as the element's rule words it: while the text is too tall, one character off the end and one layout,
// at most 1,000 times. On a plain document set up as the title element's own (font, margin, wrapping, width),
// with the height taken in whole pixels as the element takes it.
struct PerCharacter {
    QTextDocument document;
    explicit PerCharacter(const QEditorTextItem& title)
    {
        const QTextDocument* pOwn = title.GetEditor()->document();
        document.setDefaultFont(pOwn->defaultFont());
        document.setDefaultTextOption(pOwn->defaultTextOption());
        document.setDocumentMargin(pOwn->documentMargin());
        document.setTextWidth(pOwn->textWidth());
    }
    int Height(const QString& sText)
    {
        document.setPlainText(sText);
        return static_cast<int>(document.size().height());
    }
    int Paste(const QString& sPasted)
    {
        QString sText = sPasted;
        if (Height(sText) <= kContentHeight)
            return sText.size();
        for (int i = 0; i < kMaxRemovals && !sText.isEmpty(); ++i) {
            sText.chop(1);
            if (Height(sText) <= kContentHeight)
                break;
        }
        return sText.size();
    }
};

void PasteTitlePerCharacter(benchmark::State& state, int nLength)
{
    const QString sPasted = Prose(nLength);
    // The element's document as a paste leaves it: laid out at the element's width.
    const auto pTitle = TitleItem();
    const int nKeptByTitle = PasteTitle(*pTitle, sPasted);
    PerCharacter plain(*pTitle);
    const std::string sSize = std::to_string(nLength) + "chars";
    if (!sidebyside::Ledger::instance().wasCompared("paste_title", "per_character", sSize))
        sidebyside::compare("paste_title", "per_character", sSize, std::to_string(nKeptByTitle),
                            std::to_string(plain.Paste(sPasted)));
    int nKept = 0;
    for (auto _ : state)
        nKept = plain.Paste(sPasted);
    state.counters["kept"] = nKept;
}

// Page 2 filled: a body text and five photos showing 640 x 480 pictures.
std::unique_ptr<QReportGraphicsView> FullPage()
{
    auto pPage = std::make_unique<QReportGraphicsView>(nullptr, 2, true);
    QImage picture(640, 480, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 640, 480);
    gradient.setColorAt(0, QColor(20, 0, 120));
    gradient.setColorAt(1, QColor(255, 200, 0));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    pPage->AddBodyText(1);
    for (int i = 2; i <= 6; ++i) {
        pPage->AddIrPhoto(i);
        qobject_cast<QEditorPhotoItem*>(pPage->GetControls().last().pElement)->SetImage(picture);
    }
    qobject_cast<QEditorTextItem*>(pPage->GetControls().first().pElement)->SetText(Prose(600));
    pPage->LayoutControls();
    return pPage;
}

void PageChangeOurs(benchmark::State& state)
{
    const auto pPage = FullPage();
    for (auto _ : state)
        pPage->slot_controlSizeChanged();
}

void PageChangeRenderOnly(benchmark::State& state)
{
    const auto pPage = FullPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(pPage->RenderToImage());
}

constexpr int kReportPages = 50;

// A page of nTexts body texts as a report file gives them, one under the other.
ReportFileCodec::PageRecord TextsPage(int nTexts)
{
    ReportFileCodec::PageRecord page;
    page.nNumber = 2;
    for (int i = 0; i < nTexts; ++i) {
        ReportFileCodec::ControlRecord text;
        text.nIndex = i;
        text.nType = BodyTextControl;
        text.pos = QPointF(46, 40);
        text.size = QSizeF(kContentWidth, 35);
        text.bHasContent = true;
        text.text.sText = Prose(80);
        page.controls.append(text);
    }
    return page;
}

void SetPerElement(benchmark::State& state, int nElements)
{
    state.counters["per_element"] = benchmark::Counter(
        nElements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ReportReadOurs(benchmark::State& state, int nTexts)
{
    const ReportFileCodec::PageRecord record = TextsPage(nTexts);
    for (auto _ : state) {
        QReportGraphicsView page(nullptr, 2, false);
        page.ReadReportControls(record);
        benchmark::DoNotOptimize(page.GetControls().size());
    }
    SetPerElement(state, nTexts);
}

void ReportReadSceneOnly(benchmark::State& state, int nTexts)
{
    const QString sText = Prose(80);
    for (auto _ : state) {
        QGraphicsScene scene(0, 0, 608, 855);
        for (int i = 0; i < nTexts; ++i) {
            auto* pItem = scene.addText(sText);
            pItem->setTextWidth(kContentWidth);
            pItem->setPos(46, 40);
        }
        QImage image(608, 855, QImage::Format_ARGB32);
        QPainter painter(&image);
        scene.render(&painter);
        benchmark::DoNotOptimize(image.bits());
    }
    SetPerElement(state, nTexts);
}

QImage Gradient(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(20, 0, 120));
    gradient.setColorAt(0.6, QColor(230, 60, 20));
    gradient.setColorAt(1, QColor(255, 230, 120));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

// A temporary application directory for the report folders.
QTemporaryDir& AppDir()
{
    static QTemporaryDir dir;
    static const bool bSet = [] {
        AppSettings::SetApplicationDirectory(dir.path());
        return QDir().mkpath(dir.path() + "/Export/Report");
    }();
    Q_UNUSED(bSet);
    return dir;
}

// 50 pages, each with two thermal photos bound to records holding picture, shapes, parameters and plane.
std::unique_ptr<QReportEditorDialog> FiftyPageReport()
{
    AppDir();
    auto pEditor = std::make_unique<QReportEditorDialog>(nullptr);
    pEditor->InitDocument(ReportFileKind, 1, QString(), "bench", "bench");
    const int nPages = qEnvironmentVariableIntValue("BENCH_PAGES") > 0 ? qEnvironmentVariableIntValue("BENCH_PAGES")
                                                                       : kReportPages;
    for (int i = 1; i < nPages; ++i)
        pEditor->on_btnAddNewBytToolBar_clicked();
    const QImage picture = Gradient(QSize(384, 288));
    const QByteArray plane = PhotoFixtures::Plane();
    QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> photos;
    int nPhoto = 0;
    for (QReportGraphicsView* pPage : pEditor->GetPageMap()) {
        for (int k = 0; k < 2; ++k) {
            pPage->AddIrPhoto(++nPhoto);
            auto* pPhoto = qobject_cast<QEditorPhotoItem*>(pPage->GetControls().last().pElement);
            ReportPhotoInfo info;
            info.nPhotoIndex = nPhoto;
            info.sPath = QString("/photos/%1.png").arg(nPhoto);
            info.sName = QString("%1.png").arg(nPhoto);
            info.sItemJson = PhotoFixtures::ItemJson();
            info.sDataJson = "{\"device_type\": \"VX340 SE\", \"correct_ems\": 0.95}";
            info.image = picture;
            info.tempData = plane;
            info.pElement = pPhoto;
            pPhoto->SetImage(picture);
            photos.insert(pPhoto, info);
        }
    }
    pEditor->SetPhotoInfoMap(photos);
    return pEditor;
}

void PdfExportOurs(benchmark::State& state)
{
    const auto pEditor = FiftyPageReport();
    const QString sPath = AppDir().filePath("bench.pdf");
    for (auto _ : state)
        pEditor->ExportPdf(sPath);
}

void PdfExportPlain(benchmark::State& state)
{
    QImage picture = Gradient(QSize(1024, 768));
    const QString sPath = AppDir().filePath("plain.pdf");
    for (auto _ : state) {
        QPdfWriter writer(sPath);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(1200);
        QPainter painter(&writer);
        for (int i = 0; i < kReportPages; ++i) {
            if (i > 0)
                writer.newPage();
            // A picture of its own on every page, as the report's photos are.
            picture.setPixel(i, 0, qRgb(i, i, i));
            painter.drawImage(QRect(QPoint(0, 0), picture.size() * 8), picture);
        }
        painter.end();
    }
}

void ReportSaveOurs(benchmark::State& state)
{
    const auto pEditor = FiftyPageReport();
    const QString sPath = AppDir().filePath("Export/Report/bench.tpr");
    for (auto _ : state)
        pEditor->SaveReportFile(sPath, "bench");
    state.counters["MB"] = QFileInfo(sPath).size() / 1e6;
}

void ReportLoadOurs(benchmark::State& state)
{
    const QString sPath = AppDir().filePath("Export/Report/bench.tpr");
    FiftyPageReport()->SaveReportFile(sPath, "bench");
    for (auto _ : state) {
        QReportEditorDialog editor(nullptr);
        editor.InitDocument(ReportFileKind, 1, sPath, "bench", "bench");
        benchmark::DoNotOptimize(editor.GetPhotoInfoMap().size());
    }
}

// The pictures as PNG files and the planes as raw files, 100 of each.
void PlainFilesSave(benchmark::State& state)
{
    const QImage picture = Gradient(QSize(384, 288));
    const QByteArray plane = PhotoFixtures::Plane();
    QDir().mkpath(AppDir().filePath("plain"));
    for (auto _ : state) {
        for (int i = 0; i < 2 * kReportPages; ++i) {
            picture.save(AppDir().filePath(QString("plain/%1.png").arg(i)), "PNG");
            QFile file(AppDir().filePath(QString("plain/%1.raw").arg(i)));
            file.open(QIODevice::WriteOnly);
            file.write(plane);
        }
    }
}

void PlainFilesLoad(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < 2 * kReportPages; ++i) {
            benchmark::DoNotOptimize(QImage(AppDir().filePath(QString("plain/%1.png").arg(i))).size());
            QFile file(AppDir().filePath(QString("plain/%1.raw").arg(i)));
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll().size());
        }
    }
}

// ---- The report library ----

constexpr int kListedFiles = 1000;

// 1,000 reports with their covers, in a folder of their own.
QString ListingFolder()
{
    static const QString sFolder = [] {
        const QString sDir = AppDir().filePath("Export/Report");
        QImage cover(608, 855, QImage::Format_RGB32);
        cover.fill(Qt::white);
        QPainter(&cover).fillRect(40, 130, 250, 168, QColor(230, 120, 40));
        for (int i = 0; i < kListedFiles; ++i) {
            const QString sBase = QString("%1/Site %2").arg(sDir).arg(i, 4, 10, QChar('0'));
            QFile file(sBase + ".tpr");
            file.open(QIODevice::WriteOnly);
            file.write(R"({"graphicsViewData": [{"controls": [], "graphicsViewIndex": 1}]})");
            cover.save(sBase + ".jpg", "JPG");
        }
        return sDir;
    }();
    return sFolder;
}

QListWidget* ReportList(QWidget& page)
{
    return page.findChild<QListWidget*>("listWidgetERByReport");
}

// Every run's figures, for the closing medians.
std::vector<double> g_longestTurnsMs;
std::vector<double> g_firstTilesMs;
// The page answers the user while it fills.
constexpr double kGoalTurnMs = 50;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The page made and its list filled: time to the first 40 tiles, and the longest turn of the event loop
// while the batches and then the first tiles come in.
void LibraryListOurs(benchmark::State& state)
{
    ListingFolder();
    double fFirstTilesMs = 0;
    double fLongestTurnMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QExportReportWidget page;
        QListWidget* pList = ReportList(page);
        while (pList->count() < kListedFiles || !pList->itemWidget(pList->item(39))) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            fLongestTurnMs = qMax(fLongestTurnMs, turn.nsecsElapsed() / 1e6);
        }
        fFirstTilesMs = qMax(fFirstTilesMs, clock.nsecsElapsed() / 1e6);
    }
    state.counters["first40_ms"] = fFirstTilesMs;
    state.counters["longest_turn_ms"] = fLongestTurnMs;
    g_longestTurnsMs.push_back(fLongestTurnMs);
    g_firstTilesMs.push_back(fFirstTilesMs);
}

// What a list without batches or lazy tiles does: every item with its tile and decoded cover at once.
void LibraryListAllTiles(benchmark::State& state)
{
    ListingFolder();
    for (auto _ : state) {
        QListWidget list;
        const QFileInfoList files =
            QDir(ListingFolder()).entryInfoList({"*.tpr"}, QDir::Files, QDir::Time | QDir::LocaleAware);
        for (const QFileInfo& info : files) {
            auto* pItem = new QListWidgetItem(&list);
            pItem->setSizeHint(QSize(270, 317));
            auto* pTile = new QExportFileItemWidget(&list);
            pTile->SetFilePhoto(QImage(ReportFiles::CoverPath(info.filePath())));
            pTile->SetFileInfo(info.baseName(), info.lastModified(), false);
            list.setItemWidget(pItem, pTile);
        }
        benchmark::DoNotOptimize(list.count());
    }
}

// The element traces and the offscreen platform's note on every embedded widget would drown the table.
void QuietMessage(QtMsgType eType, const QMessageLogContext&, const QString& sMessage)
{
    if (eType != QtDebugMsg && !sMessage.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(sMessage));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(QuietMessage);
    AppFonts::Load();

    for (const int nLength : kPastedLengths) {
        const std::string sSize = "/" + std::to_string(nLength) + "chars";
        benchmark::RegisterBenchmark(("paste_title/ours" + sSize).c_str(), PasteTitleOurs, nLength);
        benchmark::RegisterBenchmark(("paste_title/per_character" + sSize).c_str(), PasteTitlePerCharacter, nLength);
    }
    sidebyside::plain("page_change", "render_only", "the page's rendering alone: a part of ours");
    sidebyside::plain("pdf_export", "plain_pdfwriter",
                      "50 JPEG pictures of 1024 x 768; ours draws 100 photos of 384 x 288 losslessly with their pages");
    sidebyside::plain("report_save", "plain_files", "loose picture and plane files; ours writes one report file");
    sidebyside::plain("report_load", "plain_files", "reads the files only; ours builds the 50-page editor");
    sidebyside::plain("library_list", "all_tiles_at_once", "every tile at once; ours fills batches");
    sidebyside::plain("report_read", "scene_only", "plain text items drawn once; ours makes the page's elements");
    benchmark::RegisterBenchmark("page_change/ours/full_page", PageChangeOurs);
    benchmark::RegisterBenchmark("page_change/render_only/full_page", PageChangeRenderOnly);
    benchmark::RegisterBenchmark("pdf_export/ours/50pages", PdfExportOurs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("pdf_export/plain_pdfwriter/50pages", PdfExportPlain)->Unit(benchmark::kMillisecond);
    // The report file's photos are written and read on worker threads: real time, for both sides alike.
    for (const auto& [pszName, pRun] : {std::pair{"report_save/ours/100photos", ReportSaveOurs},
                                        std::pair{"report_save/plain_files/100photos", PlainFilesSave},
                                        std::pair{"report_load/ours/100photos", ReportLoadOurs},
                                        std::pair{"report_load/plain_files/100photos", PlainFilesLoad}})
        benchmark::RegisterBenchmark(pszName, pRun)->UseRealTime()->Unit(benchmark::kMillisecond);
    for (const int nTexts : {100, 1000, 3000}) {
        const std::string sSize = "/" + std::to_string(nTexts) + "elements";
        benchmark::RegisterBenchmark(("report_read/ours" + sSize).c_str(), ReportReadOurs, nTexts)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("report_read/scene_only" + sSize).c_str(), ReportReadSceneOnly, nTexts)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("library_list/ours/1000files", LibraryListOurs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("library_list/all_tiles_at_once/1000files", LibraryListAllTiles)
        ->Unit(benchmark::kMillisecond);
    return sidebyside::run(argc, argv, [](const sidebyside::Reporter&) {
        if (g_longestTurnsMs.empty())
            return;
        std::printf("\nThe report library listing 1,000 reports (medians of the runs)\n");
        sidebyside::printGoal("library_list/ours: longest turn of the event loop", Median(g_longestTurnsMs),
                              kGoalTurnMs, "ms");
        std::printf("%-58s %9.2f ms\n", "library_list/ours: first 40 tiles shown", Median(g_firstTilesMs));
    });
}
