#include "PlainText.h"

#include <QLabel>
#include <QTextDocument>
#include <QWidget>

namespace PlainText {

void ForLabelsOf(QWidget* pRoot)
{
    for (QLabel* pLabel : pRoot->findChildren<QLabel*>()) {
        if (pLabel->textFormat() == Qt::AutoText)
            pLabel->setTextFormat(Qt::PlainText);
    }
}

QString AsWritten(QString sText)
{
    for (QChar& c : sText) {
        const ushort u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            c = QChar::ReplacementCharacter;
    }
    return sText;
}

QString ToolTip(const QString& sRawText)
{
    const QString sText = AsWritten(sRawText);
    // A text Qt would not take for markup shows as it stands; any other is written as rich text that shows it.
    if (!Qt::mightBeRichText(sText))
        return sText;
    return Qt::convertFromPlainText(sText, Qt::WhiteSpaceNormal);
}

void SetToolTip(QWidget* pWidget, const QString& sText)
{
    pWidget->setToolTip(ToolTip(sText));
}

} // namespace PlainText
