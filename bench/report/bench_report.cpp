// The report editor's hot paths, each beside a plain way of doing the same in the same run:
// - paste_title: 2,000 characters pasted into a title element that may grow to a page's content height; the
//   element cuts the text back to what fits. Beside it the plain loop that removes one character per layout.
// - page_change: one change on a full page (six photos with pictures and a body text): the flow layout and the
//   page's thumbnail rendering. Beside it the rendering of the same scene alone.
#include "sidebyside.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdio>
#include <memory>

#include "AppFonts.h"
#include "QEditorPhotoItem.h"
#include "QEditorTextItem.h"
#include "QReportGraphicsView.h"

namespace {

constexpr int kContentWidth = 516;
constexpr int kContentHeight = 685;
constexpr int kPastedLength = 2000;
constexpr int kMaxRemovals = 1000;

QString Prose(int n)
{
    QString sText;
    while (sText.size() < n)
        sText += (sText.size() % 6 == 5) ? QChar(' ') : QChar('a' + sText.size() % 26);
    return sText;
}

void PasteTitleOurs(benchmark::State& state)
{
    const QString sPasted = Prose(kPastedLength);
    QEditorTextItem title(TitleTextKind, "Double-click to Edit H1", kContentWidth, 40);
    title.SetSizeLimits(kContentWidth, kContentWidth, 35, kContentHeight);
    for (auto _ : state) {
        title.SetText(QString());
        title.GetEditor()->insertPlainText(sPasted);
        benchmark::DoNotOptimize(title.GetText().size());
    }
    state.counters["kept"] = title.GetText().size();
}

// One character off the end and one layout per step, as long as the text is too tall.
void PasteTitlePerCharacter(benchmark::State& state)
{
    const QString sPasted = Prose(kPastedLength);
    QTextEdit editor;
    QFont font("MiSans");
    font.setPixelSize(32);
    font.setWeight(QFont::DemiBold);
    editor.setFont(font);
    editor.setWordWrapMode(QTextOption::WrapAnywhere);
    QTextDocument* pDocument = editor.document();
    int nKept = 0;
    for (auto _ : state) {
        editor.setPlainText(sPasted);
        QString sText = sPasted;
        for (int i = 0; i < kMaxRemovals && !sText.isEmpty(); ++i) {
            sText.chop(1);
            editor.setPlainText(sText);
            pDocument->setTextWidth(kContentWidth);
            if (pDocument->size().height() <= kContentHeight)
                break;
        }
        nKept = sText.size();
    }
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

    benchmark::RegisterBenchmark("paste_title/ours/2000chars", PasteTitleOurs);
    benchmark::RegisterBenchmark("paste_title/per_character/2000chars", PasteTitlePerCharacter);
    benchmark::RegisterBenchmark("page_change/ours/full_page", PageChangeOurs);
    benchmark::RegisterBenchmark("page_change/render_only/full_page", PageChangeRenderOnly);
    return sidebyside::run(argc, argv);
}
