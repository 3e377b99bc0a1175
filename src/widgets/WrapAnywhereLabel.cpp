/*
 * Breaks plain text into lines with QTextLayout, one routine serving measuring, listing and
 * painting alike. LayOut stacks the lines of the paragraphs downwards from 0 and hands each to a
 * callback: heightForWidth uses only the returned height, ShownLines the strings and paintEvent
 * the layouts. Text, font and alignment are read from the label on each run, so no stored layout
 * can fall out of date.
 */
#include "WrapAnywhereLabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

WrapAnywhereLabel::WrapAnywhereLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Also sets height-for-width in the label's size policy, by which layouts come to ask
    // heightForWidth.
    setWordWrap(true);
}

QSize WrapAnywhereLabel::Border() const
{
    const QMargins margins = contentsMargins();
    const int nFrame = frameWidth() + margin();
    return QSize(margins.left() + margins.right() + 2 * nFrame, margins.top() + margins.bottom() + 2 * nFrame);
}

template <typename LineFunction>
int WrapAnywhereLabel::LayOut(int nTextWidth, LineFunction fnLine) const
{
    // The vertical part of the alignment is left to paintEvent, which shifts the whole block.
    QTextOption option(Qt::Alignment(int(alignment()) & Qt::AlignHorizontal_Mask));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    // A label narrower than its border would otherwise give a width of zero or less.
    const qreal fWidth = std::max(1, nTextWidth);
    qreal fHeight = 0;
    // An empty paragraph still gets one line, so a blank line keeps its height.
    for (const QString& sParagraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(sParagraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(fWidth);
            // The height runs on across paragraphs, so paintEvent can draw each layout at the same
            // origin.
            line.setPosition(QPointF(0, fHeight));
            fHeight += line.height();
        }
        layout.endLayout();
        // Only after endLayout, as the callback may draw the layout.
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            fnLine(sParagraph.mid(line.textStart(), line.textLength()), i, layout);
        }
    }
    return int(std::ceil(fHeight));
}

int WrapAnywhereLabel::heightForWidth(int nWidth) const
{
    const QSize border = Border();
    return LayOut(nWidth - border.width(), [](const QString&, int, const QTextLayout&) {})
           + border.height();
}

QSize WrapAnywhereLabel::sizeHint() const
{
    // Only the width is QLabel's; the height must follow this class's own line breaks.
    const int nWidth = QLabel::sizeHint().width();
    return QSize(nWidth, heightForWidth(nWidth));
}

QSize WrapAnywhereLabel::minimumSizeHint() const
{
    const QSize border = Border();
    return QSize(border.width() + fontMetrics().maxWidth(), border.height() + fontMetrics().lineSpacing());
}

QStringList WrapAnywhereLabel::ShownLines() const
{
    QStringList lines;
    LayOut(contentsRect().width() - 2 * margin(),
           [&lines](const QString& sLine, int, const QTextLayout&) { lines << sLine; });
    return lines;
}

void WrapAnywhereLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int nHeight = LayOut(area.width(), [](const QString&, int, const QTextLayout&) {});
    int nTop = area.top();
    // bottom() is the last row inside: an area of rows 0 to 99 and a text 40 high give 60.
    if (alignment() & Qt::AlignBottom)
        nTop = area.bottom() + 1 - nHeight;
    else if (alignment() & Qt::AlignVCenter)
        nTop = area.top() + (area.height() - nHeight) / 2;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // Each paragraph's layout draws all its lines, at its first.
    LayOut(area.width(), [&](const QString&, int nLine, const QTextLayout& layout) {
        if (nLine == 0)
            layout.draw(&painter, QPointF(area.left(), nTop));
    });
}
