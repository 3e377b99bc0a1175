#include "NameLines.h"

#include <QFontMetrics>

namespace NameLines {

namespace {

bool IsWordSeparator(QChar c)
{
    return c.isSpace() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

} // namespace

int FirstLineLength(const QString& sName, const QFontMetrics& metrics, int nFirstWidth, int nSecondWidth)
{
    if (metrics.horizontalAdvance(sName) <= nFirstWidth)
        return sName.size();
    int nFits = 0;
    while (nFits < sName.size() && metrics.horizontalAdvance(sName.left(nFits + 1)) <= nFirstWidth)
        ++nFits;
    // The extension goes to the second line whole, with at least one character of the name before it.
    const int nDot = sName.lastIndexOf(QLatin1Char('.'));
    const int nMost = nDot > 1 ? qMin(nFits, nDot - 1) : nFits;
    for (int n = nMost; n > 0; --n) {
        if (n - 1 != nDot && IsWordSeparator(sName.at(n - 1)) &&
            (2 * n >= nFits || metrics.horizontalAdvance(sName.mid(n)) <= nSecondWidth))
            return n;
    }
    // No word ends well on the first line: a break inside a word, a surrogate pair kept whole.
    int n = qMax(nMost, 1);
    if (n < sName.size() && sName.at(n).isLowSurrogate() && n > 1)
        --n;
    return n;
}

} // namespace NameLines
