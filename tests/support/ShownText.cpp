#include "ShownText.h"

#include <QTextDocument>

namespace ShownText {

namespace {

QString OfRichText(const QString& sText)
{
    QTextDocument document;
    document.setHtml(sText);
    return document.toPlainText();
}

} // namespace

bool IsRichText(const QLabel* pLabel)
{
    return pLabel->textFormat() == Qt::RichText
           || (pLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(pLabel->text()));
}

QString OfLabel(const QLabel* pLabel)
{
    return IsRichText(pLabel) ? OfRichText(pLabel->text()) : pLabel->text();
}

QString OfToolTip(const QString& sToolTip)
{
    // A tool tip is taken for rich text whenever it looks like it.
    return Qt::mightBeRichText(sToolTip) ? OfRichText(sToolTip) : sToolTip;
}

} // namespace ShownText
