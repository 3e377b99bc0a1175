#include "ReportElidedText.h"

#include "PlainText.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

namespace ReportElidedText {

QString Show(QLabel* pLabel, const QString& sText, int nPixelSize, Qt::TextElideMode eMode)
{
    QFont font = pLabel->font();
    font.setPixelSize(nPixelSize);
    font.setFamily("MiSans");
    pLabel->setFont(font);
    // The label takes the width just given to it before the text is measured against it.
    QCoreApplication::processEvents();
    const QString sShown = QFontMetrics(font).elidedText(PlainText::AsWritten(sText), eMode, pLabel->width());
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setText(sShown);
    PlainText::SetToolTip(pLabel, sText);
    return sShown;
}

} // namespace ReportElidedText
