/*
 * Puts a text editor into a movable page element and keeps text and element height in step. Every
 * change of the text arrives in slot_onTextChanged, which first enforces the maximum length, then
 * either lets the element follow the text's height or trims the text, and last reports it. Cutting
 * and trimming set the text again and so run the same slot a second time inside the first. A flag
 * marks changes made through ReplaceText, which are neither trimmed nor reported. Font, alignment
 * and limits therefore have to be in place before a text is set.
 */
#include "QEditorTextItem.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// The trim loop of an over-tall text gives up after this many removed characters.
constexpr int kMaxTrimRemovals = 1000;
// Added to the height of one line to give the element's nominal height.
constexpr qreal kLinePadding = 10.0;
const char kFontFamily[] = "MiSans";

struct TextLook {
    int nWeight;
    int nPixelSize;
};

// Indexed by TextItemKind, so the order here must stay that of the enum.
const TextLook kTextLooks[] = {
    {600, 32}, // title
    {600, 24}, // subtitle
    {400, 14}, // body text
};

QString EditorStyle(int nWeight)
{
    const QString sRule =
        QString("{background: transparent; color: #000000; border: none; font-weight: %1;}").arg(nWeight);
    // The rule is given for the focused state too, so the editor looks the same while it is being
    // edited.
    return "QTextEdit" + sRule + "\nQTextEdit:focus" + sRule;
}

} // namespace

QEditorTextItem::QEditorTextItem(TextItemKind eKind, const QString& sText, int nWidth, int nHeight,
                                 QGraphicsItem* parent)
    : QWKGraphicsProxyWidget(parent)
    , m_eKind(eKind)
    , m_pEditor(new QTextEdit)
{
    SetElementKind(TextElementKind);
    m_pEditor->setPlainText(sText);
    m_pEditor->setFrameShape(QFrame::NoFrame);
    m_pEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pEditor->setWordWrapMode(QTextOption::WrapAnywhere);
    SetBody(m_pEditor, QSize(nWidth, nHeight));
    m_pEditor->setReadOnly(true);
    m_pEditor->setAttribute(Qt::WA_InputMethodEnabled);

    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setZValue(0);
    // Connected after the first text is set, so that text does not run the slot before the element
    // has its style and limits.
    connect(m_pEditor, &QTextEdit::textChanged, this, &QEditorTextItem::slot_onTextChanged);

    ApplyStyle();
    // Measured after ApplyStyle, because the height depends on the font's size. It becomes the
    // least height and the starting height, while the other three limits stay as they were.
    const int nLineHeight = OneLineHeight();
    const ReportElementGeometry::SizeLimits limits = GetSizeLimits();
    SetSizeLimits(limits.nMinWidth, limits.nMaxWidth, nLineHeight, limits.nMaxHeight);
    ApplyElementSize(QSize(nWidth, nLineHeight));
}

void QEditorTextItem::ApplyStyle()
{
    // A kind outside the table would read past its end; such an element keeps the editor's default
    // look.
    if (m_eKind < TitleTextKind || m_eKind > BodyTextKind)
        return;
    const TextLook& look = kTextLooks[m_eKind];
    m_pEditor->setStyleSheet(EditorStyle(look.nWeight));
    // Applies the style sheet at once, so that the font read next already reflects it and is not
    // changed again later.
    m_pEditor->ensurePolished();
    QFont font = m_pEditor->font();
    font.setPixelSize(look.nPixelSize);
    font.setFamily(kFontFamily);
    m_pEditor->setFont(font);
}

// Takes the mean height of all laid-out lines, wrapped ones included, so a long starting text
// still gives the height of one line: 3 lines adding up to 57 give 19, plus the padding 29.
// Without any line the font's own height is used.
int QEditorTextItem::OneLineHeight() const
{
    QTextDocument* pDocument = m_pEditor->document();
    pDocument->setTextWidth(CurrentSize().width());
    pDocument->documentLayout(); // lays the document out
    // Asking for the size makes the layout finish, so that the line counts read below are
    // complete.
    pDocument->size();
    qreal sum = 0;
    int nLines = 0;
    for (QTextBlock block = pDocument->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* pLayout = block.layout();
        for (int i = 0; pLayout && i < pLayout->lineCount(); ++i) {
            sum += pLayout->lineAt(i).height();
            ++nLines;
        }
    }
    const qreal lineHeight = nLines > 0 ? sum / nLines : QFontMetricsF(m_pEditor->font()).height();
    return static_cast<int>(lineHeight + kLinePadding);
}

void QEditorTextItem::copyFrom(QWKGraphicsProxyWidget* other)
{
    // The base part is copied from any element; the rest needs a text element as the source.
    CopyBaseFrom(other);
    auto* pSource = qobject_cast<QEditorTextItem*>(other);
    if (!pSource)
        return;
    CopySizesFrom(pSource);
    m_nMaxLength = pSource->m_nMaxLength;
    QFont font = m_pEditor->font();
    font.setFamily(pSource->GetFontFamily());
    font.setPixelSize(pSource->GetFontSize());
    m_pEditor->setFont(font);
    SetAlignment(pSource->GetAlignment());
    update();
    // The text comes last, because setting it runs the slot, which checks it against the length,
    // font and size limits copied above.
    SetText(pSource->GetText());
}

void QEditorTextItem::SetText(const QString& sText)
{
    ReplaceText(sText);
}

QString QEditorTextItem::GetText() const
{
    return m_pEditor->toPlainText();
}

void QEditorTextItem::SetFontFamily(const QString& sFamily)
{
    QFont font = m_pEditor->font();
    font.setFamily(sFamily);
    m_pEditor->setFont(font);
    update();
}

void QEditorTextItem::SetFontSize(int nPixelSize)
{
    QFont font = m_pEditor->font();
    font.setPixelSize(nPixelSize);
    m_pEditor->setFont(font);
    update();
}

void QEditorTextItem::SetAlignment(Qt::Alignment eAlignment)
{
    // Kept in the document's default option, so that it holds for every paragraph and survives a new text.
    QTextDocument* pDocument = m_pEditor->document();
    QTextOption option = pDocument->defaultTextOption();
    // A new option lays the whole text out again, however long.
    if (option.alignment() == eAlignment)
        return;
    option.setAlignment(eAlignment);
    pDocument->setDefaultTextOption(option);
    update();
}

QString QEditorTextItem::GetFontFamily() const
{
    return m_pEditor->font().family();
}

int QEditorTextItem::GetFontSize() const
{
    // QFont answers -1 for a font sized in points; the setters here all use pixels.
    return m_pEditor->font().pixelSize();
}

Qt::Alignment QEditorTextItem::GetAlignment() const
{
    return m_pEditor->document()->defaultTextOption().alignment();
}

void QEditorTextItem::SetMaxLength(int nMaxLength)
{
    m_nMaxLength = nMaxLength;
}

int QEditorTextItem::GetMaxLength() const
{
    return m_nMaxLength;
}

int QEditorTextItem::GetTextKind() const
{
    return m_eKind;
}

QTextEdit* QEditorTextItem::GetEditor() const
{
    return m_pEditor;
}

void QEditorTextItem::ReplaceText(const QString& sText)
{
    // The editor emits textChanged while setPlainText is still running, so the slot sees the flag.
    // The rollback restores the former value rather than false, which keeps nested calls right.
    const QScopedValueRollback<bool> programmatic(m_bProgrammaticChange, true);
    m_pEditor->setPlainText(sText);
}

int QEditorTextItem::DocumentHeight() const
{
    QTextDocument* pDocument = m_pEditor->document();
    pDocument->setTextWidth(CurrentSize().width());
    return static_cast<int>(pDocument->size().height());
}

int QEditorTextItem::MeasureHeight(QTextDocument& measure, const QString& sText) const
{
    measure.setPlainText(sText);
    return static_cast<int>(measure.size().height());
}

void QEditorTextItem::slot_onTextChanged()
{
    if (!m_pEditor)
        return;

    const QString sText = m_pEditor->toPlainText();
    // Length goes first: the cut sets a new text, the slot runs again for it, and this outer run
    // must stop so that the long text is not measured or reported.
    if (sText.length() > m_nMaxLength) {
        CutToMaxLength(sText);
        return;
    }

    const int nHeight = DocumentHeight();
    const int nMaxHeight = GetSizeLimits().nMaxHeight;
    if (nHeight > NominalSize().height() && nHeight < nMaxHeight && nHeight != CurrentSize().height()) {
        FollowTextHeight(nHeight);
    } else if (nHeight > nMaxHeight) {
        // TrimToHeightLimit sets its result through ReplaceText and so comes back here with the
        // flag set. Returning keeps a text that is still too tall from starting another trim.
        if (m_bProgrammaticChange)
            return;
        qDebug() << "Text height exceeds max limit:" << nHeight << ">" << nMaxHeight;
        TrimToHeightLimit();
    }

    update();
    // Reads the editor again instead of using sText, because a trim may have shortened the text in
    // between. The inner run is silent, so the trimmed text is reported once.
    if (!m_bProgrammaticChange)
        emit signal_textChanged(m_pEditor->toPlainText());
}

// Takes the excess out just before the cursor. With a limit of 10, a text of 13 and the cursor at
// 8, the excess is 3: characters 0 to 4 and 8 to 12 stay, and the cursor goes to 5. With the
// cursor at 2 there are not 3 characters before it, so the first 10 are kept.
void QEditorTextItem::CutToMaxLength(const QString& sText)
{
    const int nExcess = sText.length() - m_nMaxLength;
    const int nCursor = m_pEditor->textCursor().position();
    // The characters just typed or pasted end at the cursor; a text set by the program keeps its start.
    const bool bCutAtCursor = nCursor >= nExcess;
    const QString sShortened =
        bCutAtCursor ? sText.left(nCursor - nExcess) + sText.mid(nCursor) : sText.left(m_nMaxLength);
    // Re-enters the slot with the shortened text, which applies the height rules and reports it.
    m_pEditor->setPlainText(sShortened);
    // setPlainText moves the cursor to the start, so it is put back where the removed characters
    // began.
    if (bCutAtCursor) {
        QTextCursor cursor = m_pEditor->textCursor();
        cursor.setPosition(qMin(nCursor - nExcess, sShortened.length()));
        m_pEditor->setTextCursor(cursor);
    }
}

void QEditorTextItem::FollowTextHeight(int nHeight)
{
    // The size is applied before the signals go out, so listeners find the new height.
    ApplyCurrentSize(QSize(CurrentSize().width(), nHeight));
    setPos(GetItemPos());
    emit signal_sizeChanged();
    emit signal_sizeChangedByTitleProxy();
}

void QEditorTextItem::TrimToHeightLimit()
{
    const int nCursor = m_pEditor->textCursor().position();
    const QString sText = m_pEditor->toPlainText();
    if (sText.isEmpty())
        return;

    // Characters come off the end of the text until it fits, at most kMaxTrimRemovals of them. A shorter prefix
    // never needs more lines, so the longest prefix that fits is found by halving instead of one layout per
    // removed character.
    QTextDocument measure;
    // The scratch document must have the editor's font, wrapping, margin and width, or its lines
    // would break elsewhere and the heights would not compare.
    measure.setDefaultFont(m_pEditor->document()->defaultFont());
    measure.setDefaultTextOption(m_pEditor->document()->defaultTextOption());
    measure.setDocumentMargin(m_pEditor->document()->documentMargin());
    measure.setTextWidth(CurrentSize().width());
    const int nMaxHeight = GetSizeLimits().nMaxHeight;

    // For 5000 characters the search runs from 4000 to 4999. The full length is left out because
    // it is already known to be too tall.
    int nLow = qMax(0, sText.length() - kMaxTrimRemovals);
    int nHigh = sText.length() - 1;
    // If even the shortest allowed prefix is too tall the search is skipped, and the text is cut
    // to that prefix all the same.
    if (MeasureHeight(measure, sText.left(nLow)) <= nMaxHeight) {
        while (nLow < nHigh) {
            // Rounded up on purpose: with 7 and 8 left, rounding down would test 7 again and again
            // and never end when it fits.
            const int nMiddle = (nLow + nHigh + 1) / 2;
            if (MeasureHeight(measure, sText.left(nMiddle)) <= nMaxHeight)
                nLow = nMiddle;
            else
                nHigh = nMiddle - 1;
        }
    }
    ReplaceText(sText.left(nLow));

    QTextCursor cursor = m_pEditor->textCursor();
    cursor.setPosition(qMin(nCursor, nLow));
    m_pEditor->setTextCursor(cursor);
}

void QEditorTextItem::BeforeBodyResize(const QSize& size)
{
    // Wraps the text at the width passed in, which need not be the current one.
    m_pEditor->document()->setTextWidth(size.width());
}

void QEditorTextItem::focusOutEvent(QFocusEvent* pEvent)
{
    m_pEditor->setReadOnly(true);
    // Making the editor read-only switches this attribute off, so it is set again afterwards; the
    // order matters.
    m_pEditor->setAttribute(Qt::WA_InputMethodEnabled);
    QTextCursor cursor = m_pEditor->textCursor();
    cursor.clearSelection();
    m_pEditor->setTextCursor(cursor);
    QWKGraphicsProxyWidget::focusOutEvent(pEvent);
}

void QEditorTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent)
{
    // A double-click while already editing skips this, so it does not throw the cursor to the end
    // of the text.
    if (!IsEditing()) {
        m_pEditor->setReadOnly(false);
        EnterEditing();
        m_pEditor->moveCursor(QTextCursor::End);
    }
    // Calls QGraphicsProxyWidget directly, past the immediate base class, to hand the event to the
    // embedded editor.
    QGraphicsProxyWidget::mouseDoubleClickEvent(pEvent);
}

void QEditorTextItem::inputMethodEvent(QInputMethodEvent* pEvent)
{
    // While editing, composed input such as Chinese goes straight to the editor; inputMethodQuery
    // answers from the editor under the same condition, so that both sides speak of the same text.
    if (IsEditing())
        QCoreApplication::sendEvent(m_pEditor, pEvent);
    else
        QWKGraphicsProxyWidget::inputMethodEvent(pEvent);
}

QVariant QEditorTextItem::inputMethodQuery(Qt::InputMethodQuery eQuery) const
{
    if (IsEditing())
        return m_pEditor->inputMethodQuery(eQuery);
    return QWKGraphicsProxyWidget::inputMethodQuery(eQuery);
}
