/*
 * Finds a text's line breaks with QTextLayout and returns each line as a string.
 */
#include "ReportWrappedText.h"

#include <QTextLayout>
#include <QTextOption>

namespace ReportWrappedText {

QStringList Lines(const QString& sText, const QFont& font, int nWidth)
{
    QTextLayout layout(sText, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first: it decides where this line ends, and so the range read below and
        // the start of the next line.
        line.setLineWidth(nWidth);
        QString sLine = sText.mid(line.textStart(), line.textLength());
        while (sLine.endsWith(QLatin1Char(' ')))
            sLine.chop(1);
        lines.append(sLine);
    }
    layout.endLayout();
    return lines;
}

} // namespace ReportWrappedText
