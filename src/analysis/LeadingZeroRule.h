// What the parameter validators do with an entry that begins with a superfluous zero ("05", "00", "07"): the
// rest is read as a whole number and, clamped into the range, becomes the text that replaces the entry.
#pragma once

#include <QString>

namespace LeadingZeroRule {

struct Correction {
    QString sText;    // the text that should replace the entry
    bool bCue = false; // the entry lay outside the range and was clamped
};

// sRest is the entry without its first character. A rest that is no whole number gives "0" without a cue.
[[nodiscard]] Correction Correct(const QString& sRest, double fBottom, double fTop);

} // namespace LeadingZeroRule
