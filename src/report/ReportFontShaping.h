// The fonts of the report pages draw one glyph per letter. A PDF reader takes a page's words from the letters
// behind its glyphs, and the PDF writer gives a glyph that stands for several letters (the ligatures of tt, tf,
// ff, fi ...) none, or one character that no search finds; so the pages leave such shaping out wherever their
// script does not need it. Widget-free.
#pragma once

#include <QFont>

namespace ReportFontShaping {

// The font with its other choices kept, shaped only where its script needs it.
[[nodiscard]] QFont OneGlyphPerLetter(QFont font);

} // namespace ReportFontShaping
