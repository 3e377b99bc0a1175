/*
 * Works out the text a label or tool tip presents, using Qt's own guess at what is rich text, and
 * measures a real tip's background by showing it and reading a pixel.
 */
#include "ShownText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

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
    // AutoText leaves the choice to the content, so the same label can change from plain to rich
    // with its text.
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

int ToolTipBackgroundAlpha(QWidget* pWidget)
{
    const QPoint at(2, 2);
    QHelpEvent help(QEvent::ToolTip, at, pWidget->mapToGlobal(at));
    QApplication::sendEvent(pWidget, &help);
    QWidget* pTip = nullptr;
    // The tip's class is private to Qt, so it is found by its class name.
    for (QWidget* pShown : QApplication::topLevelWidgets()) {
        if (pShown->inherits("QTipLabel") && pShown->isVisible())
            pTip = pShown;
    }
    if (!pTip)
        return -1;
    // Grabbed before the tip is hidden.
    const QImage shown = pTip->grab().toImage();
    QToolTip::hideText();
    return shown.isNull() ? -1 : qAlpha(shown.pixel(1, 1));
}

} // namespace ShownText
