/*
 * Adds PreferNoShaping to a font's style strategy, keeping the flags already set.
 */
#include "ReportFontShaping.h"

namespace ReportFontShaping {

QFont OneGlyphPerLetter(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

} // namespace ReportFontShaping
