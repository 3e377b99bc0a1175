/*
 * Drives a QEditorTextItem through its inner QTextEdit and compares the item's text, cursor, size
 * and signals afterwards. The small helpers carry the pattern: MakeBodyText builds an item with
 * limits, TypeAt edits it as a user would, and LaidOutHeight asks the document itself how high its
 * text is, so no font-dependent pixel heights are written down. Edits made through the editor are
 * expected to be trimmed and reported, while SetText and copyFrom are expected to stay silent. An
 * item that needs clicks, focus or painting is put in a QGraphicsScene, which then owns it.
 */
#include "TextElementTest.h"

#include "QEditorTextItem.h"
#include "ReportTestSupport.h"

#include <QFocusEvent>
#include <QGraphicsScene>
#include <QPainter>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

using namespace ReportTestSupport;

namespace {

// An item of this width placed at x 46 on a page 608 wide leaves 46 on its right as well: 46 + 516
// + 46 = 608.
constexpr int kContentWidth = 516;

// A body text element with the page's limits: content width, 35 to maxHeight high.
std::unique_ptr<QEditorTextItem> MakeBodyText(const QString& sText, int nMaxHeight = 685)
{
    auto pItem = std::make_unique<QEditorTextItem>(BodyTextKind, sText, kContentWidth, 40);
    // Equal least and greatest widths fix the width, so only the height can follow the text.
    pItem->SetSizeLimits(kContentWidth, kContentWidth, 35, nMaxHeight);
    return pItem;
}

// Types (or pastes) sText at position nPos, as the user would.
void TypeAt(QEditorTextItem& item, int nPos, const QString& sText)
{
    // textCursor() returns a copy, so the moved cursor has to be set back before the insertion.
    // insertPlainText works on a read-only editor too, which is why no double click is needed
    // first.
    QTextCursor cursor = item.GetEditor()->textCursor();
    cursor.setPosition(nPos);
    item.GetEditor()->setTextCursor(cursor);
    item.GetEditor()->insertPlainText(sText);
}

int CursorPos(const QEditorTextItem& item)
{
    return item.GetEditor()->textCursor().position();
}

int LaidOutHeight(const QEditorTextItem& item)
{
    QTextDocument* pDocument = item.GetEditor()->document();
    // The text has to wrap at the item's current width, or the height would belong to another line
    // count. The fraction of the height is cut off.
    pDocument->setTextWidth(item.CurrentSize().width());
    return static_cast<int>(pDocument->size().height());
}

} // namespace

void TextElementTest::initTestCase()
{
    InitTestCase();
}

void TextElementTest::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::newRow("title") << 0 << 32 << 600;
    QTest::newRow("subtitle") << 1 << 24 << 600;
    QTest::newRow("body text") << 2 << 14 << 400;
}

void TextElementTest::kinds()
{
    QFETCH(int, kind);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QEditorTextItem item(TextItemKind(kind), "Double-click to Edit", kContentWidth, 40);

    // The three text kinds share one element kind; they differ only in the looks checked below.
    QCOMPARE(item.GetElementKind(), int(TextElementKind));
    QCOMPARE(item.GetFontSize(), pixelSize);
    QCOMPARE(item.GetFontFamily(), QString("MiSans"));
    // The weight is searched for as plain text, so the spacing after the colon in the style sheet
    // matters here.
    QVERIFY(item.GetEditor()->styleSheet().contains(QString("font-weight: %1").arg(weight)));
    QVERIFY(item.GetEditor()->isReadOnly());
    QVERIFY(item.GetEditor()->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(item.GetEditor()->wordWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(item.GetMaxLength(), 2000);

    // One line's height plus 10 becomes the nominal, current and minimum height.
    const QTextLayout* pLayout = item.GetEditor()->document()->begin().layout();
    // lineAt(0) below needs a laid-out line, and the expected height holds for a single line only.
    QVERIFY(pLayout->lineCount() == 1);
    const int nExpected = static_cast<int>(pLayout->lineAt(0).height() + 10.0);
    QCOMPARE(item.NominalSize(), QSize(kContentWidth, nExpected));
    QCOMPARE(item.CurrentSize(), QSize(kContentWidth, nExpected));
    QCOMPARE(item.GetSizeLimits().nMinHeight, nExpected);
    QCOMPARE(item.GetEditor()->size(), QSize(kContentWidth, nExpected));
    // The document's height includes its own margins, which the extra 10 has to cover.
    QVERIFY(LaidOutHeight(item) <= nExpected);
}

void TextElementTest::typingPastTheLimit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("the 2001st character") << 2000 << 1000 << "X" << "";
    // The letters show which end of the paste survives: 1980 characters leave room for 20, so the
    // P's stay and the Q's go.
    QTest::newRow("50 pasted into 1980") << 1980 << 100 << QString(20, 'P') + QString(30, 'Q') << QString(20, 'P');
    // 1990 + 10 reaches the limit without passing it, so nothing is cut.
    QTest::newRow("exactly 2000") << 1990 << 5 << QString(10, 'Z') << QString(10, 'Z');
}

void TextElementTest::typingPastTheLimit()
{
    QFETCH(int, length);
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    const QString sBefore(length, 'a');
    // The very large height limit keeps trimming by height out of this test.
    auto pItem = MakeBodyText(sBefore, 100000);
    QSignalSpy changed(pItem.get(), &QEditorTextItem::signal_textChanged);
    TypeAt(*pItem, at, typed);

    // The excess comes off the inserted text and not off the end of the old text, unlike trimming
    // by height.
    const QString sExpected = sBefore.left(at) + kept + sBefore.mid(at);
    QCOMPARE(pItem->GetText(), sExpected);
    QCOMPARE(pItem->GetText().length(), qMin(2000, length + typed.length()));
    // The cursor stands behind what was kept: 100 + 20 = 120 for the paste into 1980.
    QCOMPARE(CursorPos(*pItem), at + kept.length());
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toString(), sExpected);
}

void TextElementTest::setTextKeepsTheFirstCharacters()
{
    // The page's header title: at most 500 characters; a stored title of 600 keeps its first 500.
    QEditorTextItem title(TitleTextKind, "Temperature Report", 400, 40);
    title.SetSizeLimits(400, 400, 35, 100000);
    title.SetMaxLength(500);
    // Two letters tell the first 500 characters from the rest, so a cut at the wrong end would
    // show.
    const QString sStored = QString(500, 'k') + QString(100, 'x');
    title.SetText(sStored);
    QCOMPARE(title.GetText(), QString(500, 'k'));
}

void TextElementTest::setTextDoesNotReport()
{
    auto pItem = MakeBodyText("one");
    QSignalSpy changed(pItem.get(), &QEditorTextItem::signal_textChanged);
    pItem->SetText("two\nlines");
    // 2100 is over the default limit of 2000, so the setter's own trimming has to be silent too.
    pItem->SetText(QString(2100, 'c'));
    QCOMPARE(changed.count(), 0);
    // An edit through the editor is reported once, which also proves that the spy was connected.
    TypeAt(*pItem, 0, "d");
    QCOMPARE(changed.count(), 1);
}

void TextElementTest::heightFollowsTheText()
{
    auto pItem = MakeBodyText("one");
    QSignalSpy sizeChanged(pItem.get(), &QWKGraphicsProxyWidget::signal_sizeChanged);
    QSignalSpy titleSize(pItem.get(), &QEditorTextItem::signal_sizeChangedByTitleProxy);
    const int nOneLine = pItem->CurrentSize().height();
    // A place other than the origin lets the check of pos() notice a resize that shifts the item.
    pItem->SetItemPos(QPointF(46, 130));

    TypeAt(*pItem, 3, "\ntwo");
    const int nTwoLines = pItem->CurrentSize().height();
    QVERIFY(nTwoLines > nOneLine);
    // From two lines on, the height is exactly the document's, without the extra 10 of the first
    // size.
    QCOMPARE(nTwoLines, LaidOutHeight(*pItem));
    // Position 7 is the end of "one\ntwo": 3 + 1 + 3.
    TypeAt(*pItem, 7, "\nthree");
    const int nThreeLines = pItem->CurrentSize().height();
    QVERIFY(nThreeLines > nTwoLines);
    QCOMPARE(sizeChanged.count(), 2);
    QCOMPARE(titleSize.count(), 2);
    QCOMPARE(pItem->GetEditor()->height(), nThreeLines);
    QCOMPARE(pItem->size().height(), qreal(nThreeLines));
    QCOMPARE(pItem->pos(), QPointF(46, 130));
    QCOMPARE(pItem->NominalSize().height(), nOneLine);

    // Back to two lines lowers it; back to one leaves the two-line height.
    pItem->GetEditor()->setPlainText("one\ntwo");
    QCOMPARE(pItem->CurrentSize().height(), nTwoLines);
    pItem->GetEditor()->setPlainText("one");
    QCOMPARE(pItem->CurrentSize().height(), nTwoLines);
    // Two growths and one lowering; the last edit left the height alone and so sent nothing.
    QCOMPARE(sizeChanged.count(), 3);
}

void TextElementTest::tooTallTextLosesItsEnd()
{
    const int nMaxHeight = 100;
    auto pItem = MakeBodyText("line 1\nline 2\nline 3", nMaxHeight);
    QSignalSpy changed(pItem.get(), &QEditorTextItem::signal_textChanged);

    // Typed at the start; the characters come off the end of the whole text.
    const QString sTyped = "new A\nnew B\nnew C\nnew D\n";
    TypeAt(*pItem, 0, sTyped);

    const QString sText = pItem->GetText();
    QVERIFY(sText.startsWith(sTyped));
    // 20 is the length of the old text, so anything below 24 + 20 = 44 means that something was
    // cut.
    QVERIFY(sText.length() < sTyped.length() + 20);
    QVERIFY(LaidOutHeight(*pItem) <= nMaxHeight);
    // One more character would not fit.
    const QString sFull = sTyped + "line 1\nline 2\nline 3";
    // A separate document with the same font, wrapping and width measures one character more
    // without the item trimming it.
    QTextDocument measure;
    measure.setDefaultFont(pItem->GetEditor()->document()->defaultFont());
    measure.setDefaultTextOption(pItem->GetEditor()->document()->defaultTextOption());
    measure.setTextWidth(kContentWidth);
    measure.setPlainText(sFull.left(sText.length() + 1));
    QVERIFY(measure.size().height() > nMaxHeight);
    QCOMPARE(pItem->CurrentSize().height(), LaidOutHeight(*pItem));
    QCOMPARE(changed.last().at(0).toString(), sText);
    // The text still starts with all 24 typed characters, so the cursor belongs at 24.
    QCOMPARE(CursorPos(*pItem), qMin(sTyped.length(), sText.length()));
}

void TextElementTest::doubleClickEditsAndFocusLossEnds()
{
    QGraphicsScene scene;
    scene.setSceneRect(0, 0, 608, 855);
    auto* pItem = new QEditorTextItem(SubtitleTextKind, "Double-click to Edit H2", kContentWidth, 40);
    scene.addItem(pItem);
    pItem->SetItemPos(QPointF(46, 130));

    DoubleClick(scene, QPointF(300, 140));
    QVERIFY(pItem->IsEditing());
    QVERIFY(!pItem->GetEditor()->isReadOnly());

    // The event is sent directly, so the test does not depend on which window is active.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    scene.sendEvent(pItem, &focusOut);
    QVERIFY(!pItem->IsEditing());
    QVERIFY(pItem->GetEditor()->isReadOnly());
    // QTextEdit ties this attribute to its read-only state, so it has to be set again once editing
    // ends.
    QVERIFY(pItem->GetEditor()->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(!pItem->GetEditor()->textCursor().hasSelection());
}

void TextElementTest::copyShowsEveryLine()
{
    auto pSource = MakeBodyText("first line");
    TypeAt(*pSource, 10, "\nsecond line");
    pSource->SetFontFamily("MiSans");
    pSource->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pSource->SetMaxLength(1500);
    const QSize sourceSize = pSource->CurrentSize();

    QGraphicsScene scene;
    auto* pCopy = new QEditorTextItem(BodyTextKind, "Double-click to Edit Body", kContentWidth, 40);
    scene.addItem(pCopy);
    QSignalSpy changed(pCopy, &QEditorTextItem::signal_textChanged);
    // The target starts with other text, one line's height and the default limit, so these can
    // only match if they are copied.
    pCopy->copyFrom(pSource.get());

    QCOMPARE(pCopy->GetText(), QString("first line\nsecond line"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(pCopy->CurrentSize(), sourceSize);
    QCOMPARE(pCopy->NominalSize(), pSource->NominalSize());
    QCOMPARE(pCopy->GetEditor()->size(), sourceSize);
    QCOMPARE(pCopy->size(), QSizeF(sourceSize));
    QVERIFY(LaidOutHeight(*pCopy) <= pCopy->GetEditor()->height());
    QCOMPARE(pCopy->GetMaxLength(), 1500);
    QCOMPARE(pCopy->GetAlignment(), Qt::AlignHCenter | Qt::AlignVCenter);

    // The second line is drawn: ink in the lower half of the element.
    QImage image(sourceSize, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The source rectangle leaves out 12 on each side, so nothing painted there can count as ink.
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(sourceSize)), pCopy->sceneBoundingRect().adjusted(12, 12, -12, -12));
    painter.end();
    bool bInkBelow = false;
    for (int y = sourceSize.height() / 2; y < sourceSize.height() && !bInkBelow; ++y)
        for (int x = 0; x < sourceSize.width() && !bInkBelow; ++x)
            bInkBelow = qGray(image.pixel(x, y)) < 128;
    QVERIFY(bInkBelow);
}

void TextElementTest::fontAndAlignment()
{
    auto pItem = MakeBodyText("aligned");
    pItem->SetFontSize(20);
    QCOMPARE(pItem->GetFontSize(), 20);
    for (Qt::Alignment eAlignment : {Qt::Alignment(Qt::AlignLeft), Qt::Alignment(Qt::AlignRight),
                                     Qt::AlignHCenter | Qt::AlignVCenter}) {
        pItem->SetAlignment(eAlignment);
        QCOMPARE(pItem->GetAlignment(), eAlignment);
    }
    // The alignment holds for every paragraph and for a new text.
    pItem->SetText("a\nb");
    // 132 is AlignHCenter (4) plus AlignVCenter (128), the last alignment set in the loop.
    QCOMPARE(int(pItem->GetAlignment()), 132);
}

void TextElementTest::hasNoDisplayName()
{
    auto pItem = MakeBodyText("named?");
    // text() stays empty although the element has content; the content is read with GetText().
    QCOMPARE(pItem->text(), QString());
}
