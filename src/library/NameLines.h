// Where a file name shown on two lines (the library's cells, the picker's tiles) breaks: between words where it
// can, else inside a word, and never inside the extension or just before it, so that ".png" is not split and never
// stands alone on the second line: "20261217070703_1.png" breaks as "20261217070703_" / "1.png".
#pragma once

#include <QString>

class QFontMetrics;

namespace NameLines {

// The number of leading characters of sName that the first line shows: all of them when the name fits nFirstWidth
// whole. Otherwise the first line ends after the last word separator that fits (a space, "_", "-", or a dot before
// the extension's) when the first line is then at least half as full as it can be or the rest fits nSecondWidth;
// failing that, after as many characters as fit. Either way at least one character before the extension's dot
// goes to the second line with the extension (when the name has more than one before it).
[[nodiscard]] int FirstLineLength(const QString& sName, const QFontMetrics& metrics, int nFirstWidth,
                                  int nSecondWidth);

} // namespace NameLines
