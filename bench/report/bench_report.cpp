// The report editor's hot paths, each beside a plain way of doing the same in the same run:
// - paste_title: 2,000 characters pasted into a title element that may grow to a page's content height; the
//   element cuts the text back to what fits. Beside it the plain loop that removes one character per layout.
#include "sidebyside.h"

#include <QApplication>
#include <QFont>
#include <QTextDocument>
#include <QTextEdit>

#include "AppFonts.h"
#include "QEditorTextItem.h"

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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFonts::Load();

    benchmark::RegisterBenchmark("paste_title/ours/2000chars", PasteTitleOurs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("paste_title/per_character/2000chars", PasteTitlePerCharacter)
        ->Unit(benchmark::kMillisecond);
    return sidebyside::run(argc, argv);
}
