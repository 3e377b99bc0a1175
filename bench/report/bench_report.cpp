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
// - report_open: the editor opening the heaviest reports it admits, as the report page opens them (shown, then the
//   file named): 50 pages of 40 elements of one kind at its largest (texts of 2,000 characters, tables of 64 rows,
//   line charts of 49,152 samples, photos of 384 x 288 with their planes and 15 areas), a mix of long texts and
//   tables, a mix of every kind, and 100 long texts on 3 pages that the overflow spreads over 100 pages. Printed:
//   the time until the editor is shown, until the report is read, the time per element and the longest turn of the
//   window's thread until the report is read and shown (goals: no turn over 100 ms, at most 10 ms an element, the
//   editor shown within one turn, the 50 x 40 mix of long texts and tables under 3 s). BENCH_OPEN_PAGES sets
//   fewer pages for a quick look. No peer: a plain editor of another program is no like for like.
// Apart from paste_title, the plain ways do other work than ours (named beside their times): plain timings.
#include "sidebyside.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "AppFonts.h"
#include "EventLoopWatch.h"
#include "AppSettings.h"
#include "PhotoFixtures.h"
#include "QEditorPhotoItem.h"
#include "QExportFileItemWidget.h"
#include "QExportReportWidget.h"
#include "QReportEditorDialog.h"
#include "QEditorTextItem.h"
#include "QReportGraphicsView.h"
#include "ReportControlType.h"
#include "ReportChartData.h"
#include "ReportFileCodec.h"
#include "ReportPageGeometry.h"
#include "ReportFiles.h"
#include "ReportTableRows.h"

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

// ---- Opening the heaviest reports the editor admits ----

constexpr int kOpenPages = 50;
constexpr int kOpenPerPage = ReportPageGeometry::kMaxPageControls;
constexpr int kLongText = ReportFileCodec::kMaxTextLength;
constexpr int kCascadeTexts = 100;
constexpr int kCascadeStoredPages = 3;
// A turn of the window's thread that the user feels, and the most an element may cost.
constexpr double kGoalOpenTurnMs = 100;
constexpr double kGoalElementMs = 10;
constexpr double kGoalMixMs = 3000;
// Long enough for the longest open on a loaded machine; only a hang ends a run.
constexpr int kOpenHangMs = 30 * 60 * 1000;
// After the report is read, turns that were scheduled by the reading (thumbnails) still count.
constexpr int kOpenSettleMs = 300;

int OpenPages()
{
    const int nPages = qEnvironmentVariableIntValue("BENCH_OPEN_PAGES");
    return nPages > 0 ? nPages : kOpenPages;
}

// Fifteen areas, the most the program draws (three of each kind), the rectangles and circles large.
QString LargestItemJson()
{
    QJsonArray shapes;
    for (int i = 0; i < 3; ++i) {
        shapes.append(QJsonObject{{"type", "P"}, {"id", i + 1}, {"x", 40 + 100 * i}, {"y", 60}});
        shapes.append(QJsonObject{{"type", "L"}, {"id", i + 1}, {"x1", 0}, {"y1", 10 + 100 * i}, {"x2", 639},
                                  {"y2", 470 - 100 * i}});
        shapes.append(QJsonObject{{"type", "R"}, {"id", i + 1}, {"x", 10 * i}, {"y", 10 * i}, {"w", 600},
                                  {"h", 440}});
        shapes.append(QJsonObject{{"type", "C"}, {"id", i + 1}, {"x", 320}, {"y", 240}, {"radius", 200 - 20 * i}});
        shapes.append(QJsonObject{{"type", "PO"}, {"id", i + 1},
                                  {"points", QJsonArray{QJsonObject{{"x", 5}, {"y", 5}}, QJsonObject{{"x", 630}, {"y", 20}},
                                                        QJsonObject{{"x", 600}, {"y", 470}},
                                                        QJsonObject{{"x", 20 + 10 * i}, {"y", 400}}}}});
    }
    return QString::fromUtf8(QJsonDocument(shapes).toJson());
}

QVector<float> ProfileSamples(int nCount)
{
    QVector<float> samples(nCount);
    for (int i = 0; i < nCount; ++i)
        samples[i] = 20.0f + 15.0f * std::sin(i * 0.01f) + 0.1f * (i % 7);
    return samples;
}

// One element of a control type at its largest, with the content a report of the editor's gives it.
ReportFileCodec::ControlRecord LargestElement(int nType, int nIndex)
{
    static const QImage picture = Gradient(QSize(384, 288));
    static const QByteArray plane = PhotoFixtures::Plane();
    static const QString sItemJson = LargestItemJson();
    static const QByteArray lineJson = [] {
        ReportChartData::LineChart chart;
        ReportChartData::SetLineSamples(ProfileSamples(ReportChartData::kMaxLineSamples), chart);
        chart.bHasData = true;
        return ReportChartData::LineChartToJson(chart);
    }();
    static const QByteArray barJson = [] {
        ReportChartData::BarChart chart;
        ReportChartData::ComputeBuckets(ProfileSamples(ReportChartData::kMaxLineSamples), chart);
        return ReportChartData::BarChartToJson(chart);
    }();
    ReportFileCodec::ControlRecord control;
    control.nIndex = nIndex;
    control.nType = nType;
    control.pos = QPointF(46, 40);
    control.size = QSizeF(250, 168);
    control.bHasContent = true;
    if (nType == IrPhotoControl) {
        control.ir.nPhotoIndex = nIndex;
        control.ir.sPhotoPath = QString("/photos/%1.png").arg(nIndex);
        control.ir.sPhotoName = QString("%1.png").arg(nIndex);
        control.ir.sItemJson = sItemJson;
        control.ir.sDataJson = "{\"device_type\": \"VX340 SE\", \"correct_ems\": 0.95}";
        control.ir.image = picture;
        control.ir.tempData = plane;
    } else if (nType == VlPhotoControl) {
        control.vl.sPhotoPath = QString("/photos/%1.jpg").arg(nIndex);
        control.vl.sPhotoName = QString("%1.jpg").arg(nIndex);
        control.vl.image = picture;
    } else if (ReportControlTypes::IsText(nType)) {
        control.size = QSizeF(kContentWidth, 35);
        control.text.sText = Prose(kLongText);
        control.text.nFontSize = nType == TitleControl ? 32 : nType == SubtitleControl ? 24 : 14;
        control.text.sFontFamily = "MiSans";
        control.text.nAlignment = Qt::AlignLeft;
    } else if (ReportControlTypes::IsChart(nType)) {
        control.chart.nChartType = nType == LineChartControl ? 1 : 0;
        control.chart.nPhotoIndex = -1;
        control.chart.sPhotoName = "Select";
        control.chart.sSelectArea = "Select";
        control.chart.chartJson = nType == LineChartControl ? lineJson : barJson;
    } else {
        const int nKind = nType - TemperatureTableControl;
        QVector<QStringList> rows;
        for (int i = 0; i < ReportTableRows::MaxRowsOf(nKind); ++i) {
            if (nKind == ReportTableRows::TemperatureTable)
                rows.append({QString("R%1").arg(i + 1), "31.5℃", "28.0℃", "24.3℃"});
            else if (nKind == ReportTableRows::AmbientTable)
                rows.append({"0.9", "25.0℃", "1.5m"});
            else
                rows.append({"VX340 SE", "256*192", "2024-05-01 10:00:00"});
        }
        control.size = QSizeF(kContentWidth, 70 + 35 * rows.size());
        control.table.sColumnVisible = QString(ReportTableRows::ColumnCountOf(nKind), QChar('1'));
        control.table.nPhotoIndex = -1;
        control.table.sPhotoName = "Select";
        control.table.tableJson = ReportTableRows::ToJson(true, rows);
    }
    return control;
}

// A report of nPages pages holding nPerPage elements each (the last page what is left of nTotal), their types in
// turn from vTypes.
QByteArray ReportOf(const QVector<int>& vTypes, int nPages, int nPerPage, int nTotal)
{
    ReportFileCodec::DocumentRecord document;
    int nIndex = 0;
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        ReportFileCodec::PageRecord page;
        page.nNumber = nPage;
        if (nPage == 1)
            page.header.sTitle = QString("Heaviest report");
        for (int i = 0; i < nPerPage && nIndex < nTotal; ++i) {
            page.controls.append(LargestElement(vTypes[nIndex % vTypes.size()], nIndex + 1));
            ++nIndex;
        }
        document.pages.append(page);
    }
    document.bShowTitle = true;
    document.bShowLogo = true;
    return ReportFileCodec::Write(document, ReportFileKind);
}

struct OpenCase {
    const char* pszName;
    QVector<int> vTypes;
    bool bCascade = false;
};

const std::vector<OpenCase>& OpenCases()
{
    static const std::vector<OpenCase> cases = {
        {"ir_photo", {IrPhotoControl}},
        {"visible_photo", {VlPhotoControl}},
        {"title", {TitleControl}},
        {"subtitle", {SubtitleControl}},
        {"body_text", {BodyTextControl}},
        {"bar_chart", {BarChartControl}},
        {"line_chart", {LineChartControl}},
        {"temperature_table", {TemperatureTableControl}},
        {"ambient_table", {AmbientTableControl}},
        {"device_table", {DeviceTableControl}},
        {"mix_texts_tables", {BodyTextControl, TemperatureTableControl, BodyTextControl, AmbientTableControl}},
        {"mix_every_kind",
         {IrPhotoControl, VlPhotoControl, TitleControl, SubtitleControl, BodyTextControl, BarChartControl,
          LineChartControl, TemperatureTableControl, AmbientTableControl, DeviceTableControl}},
        {"cascade_100_texts", {BodyTextControl}, true},
    };
    return cases;
}

struct OpenFigures {
    int nElements = 0;
    double dShownMs = 0;      // until the editor's window was first drawn
    double dReadMs = 0;       // until the report was read and shown
    double dLongestTurnMs = 0; // of the window's thread, until then and the turns it scheduled
    int nPages = 0;
};
std::map<std::string, std::vector<OpenFigures>> g_openFigures;

// The first time a widget of the window is drawn.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget* pWindow, const QElapsedTimer& clock) : m_pWindow(pWindow), m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    double Ms() const { return m_dMs; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (m_dMs < 0 && pEvent->type() == QEvent::Paint && pObject->isWidgetType()
            && static_cast<QWidget*>(pObject)->window() == m_pWindow)
            m_dMs = m_clock.nsecsElapsed() / 1e6;
        return false;
    }

private:
    QWidget* m_pWindow;
    const QElapsedTimer& m_clock;
    double m_dMs = -1;
};

OpenFigures OpenReportAsThePageDoes(const QString& sPath)
{
    OpenFigures figures;
    EventLoopWatch::StallWatch watch(kGoalOpenTurnMs);
    QElapsedTimer clock;
    watch.Start();
    clock.start();
    auto* pEditor = new QReportEditorDialog(nullptr);
    FirstPaint paint(pEditor, clock);
    pEditor->show();
    pEditor->InitDocument(ReportFileKind, 1, sPath, "heaviest", "heaviest.tpr");
    EventLoopWatch::SleepUntil([pEditor] { return !pEditor->IsReading(); }, kOpenHangMs);
    figures.dReadMs = clock.nsecsElapsed() / 1e6;
    EventLoopWatch::SleepUntil([] { return false; }, kOpenSettleMs);
    watch.Stop();
    figures.dShownMs = paint.Ms();
    figures.dLongestTurnMs = watch.LongestMs();
    figures.nPages = pEditor->GetPageMap().size();
    for (const QReportGraphicsView* pPage : pEditor->GetPageMap())
        figures.nElements += pPage->GetControls().size();
    delete pEditor;
    return figures;
}

void ReportOpenOurs(benchmark::State& state, const OpenCase* pCase)
{
    AppDir();
    const QString sPath = AppDir().filePath(QString("Export/Report/%1.tpr").arg(pCase->pszName));
    {
        const int nPages = pCase->bCascade ? kCascadeStoredPages : OpenPages();
        const int nPerPage = pCase->bCascade ? kCascadeTexts / kCascadeStoredPages + 1 : kOpenPerPage;
        const int nTotal = pCase->bCascade ? kCascadeTexts : nPages * nPerPage;
        const QByteArray bytes = ReportOf(pCase->vTypes, nPages, nPerPage, nTotal);
        QFile file(sPath);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    OpenFigures figures;
    for (auto _ : state) {
        figures = OpenReportAsThePageDoes(sPath);
        state.SetIterationTime(figures.dReadMs / 1e3);
    }
    QFile::remove(sPath);
    state.counters["elements"] = figures.nElements;
    state.counters["pages"] = figures.nPages;
    state.counters["shown_ms"] = figures.dShownMs;
    state.counters["per_element_ms"] = figures.nElements > 0 ? figures.dReadMs / figures.nElements : 0;
    state.counters["longest_turn_ms"] = figures.dLongestTurnMs;
    g_openFigures[pCase->pszName].push_back(figures);
}

void PrintOpenGoals()
{
    if (g_openFigures.empty())
        return;
    std::printf("\nThe editor opening the heaviest reports it admits (medians of the runs)\n");
    std::printf("%-20s %9s %6s %10s %10s %12s %12s\n", "report", "elements", "pages", "shown ms", "read ms",
                "ms/element", "longest turn");
    for (const OpenCase& openCase : OpenCases()) {
        const auto it = g_openFigures.find(openCase.pszName);
        if (it == g_openFigures.end())
            continue;
        std::vector<double> shown, read, perElement, turn;
        for (const OpenFigures& figures : it->second) {
            shown.push_back(figures.dShownMs);
            read.push_back(figures.dReadMs);
            perElement.push_back(figures.nElements > 0 ? figures.dReadMs / figures.nElements : 0);
            turn.push_back(figures.dLongestTurnMs);
        }
        std::printf("%-20s %9d %6d %10.1f %10.1f %12.2f %12.1f\n", openCase.pszName, it->second.back().nElements,
                    it->second.back().nPages, Median(shown), Median(read), Median(perElement), Median(turn));
        const std::string sName = std::string("report_open/") + openCase.pszName;
        sidebyside::printGoal(sName + ": longest turn", Median(turn), kGoalOpenTurnMs, "ms");
        sidebyside::printGoal(sName + ": shown after", Median(shown), kGoalOpenTurnMs, "ms");
        sidebyside::printGoal(sName + ": time an element", Median(perElement), kGoalElementMs, "ms");
        if (std::string(openCase.pszName) == "mix_texts_tables" && OpenPages() == kOpenPages)
            sidebyside::printGoal(sName + ": read", Median(read), kGoalMixMs, "ms");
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
    for (const OpenCase& openCase : OpenCases()) {
        const std::string sName = std::string("report_open/ours/") + openCase.pszName;
        // One open is minutes of work at worst: each run opens once.
        benchmark::RegisterBenchmark(sName.c_str(), ReportOpenOurs, &openCase)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("library_list/ours/1000files", LibraryListOurs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("library_list/all_tiles_at_once/1000files", LibraryListAllTiles)
        ->Unit(benchmark::kMillisecond);
    return sidebyside::run(argc, argv, [](const sidebyside::Reporter&) {
        PrintOpenGoals();
        if (g_longestTurnsMs.empty())
            return;
        std::printf("\nThe report library listing 1,000 reports (medians of the runs)\n");
        sidebyside::printGoal("library_list/ours: longest turn of the event loop", Median(g_longestTurnsMs),
                              kGoalTurnMs, "ms");
        std::printf("%-58s %9.2f ms\n", "library_list/ours: first 40 tiles shown", Median(g_firstTilesMs));
    });
}
