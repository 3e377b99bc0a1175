// Names shown in labels of a fixed width on the report screens: the label takes the MiSans font at a pixel
// size, lets its width settle, and shows the name elided to that width with the whole name as its tooltip.
#pragma once

#include <Qt>

class QLabel;
class QString;

namespace ReportElidedText {

// Returns the text shown.
QString Show(QLabel* pLabel, const QString& sText, int nPixelSize, Qt::TextElideMode eMode);

} // namespace ReportElidedText
