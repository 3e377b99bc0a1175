// A text laid out in lines of a width, as a label that must show all of it does: broken between words where it
// can, and inside a word (a long file name) that is wider than a line. Widget-free.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace ReportWrappedText {

// The lines, without the blanks at which they were broken.
[[nodiscard]] QStringList Lines(const QString& sText, const QFont& font, int nWidth);

} // namespace ReportWrappedText
