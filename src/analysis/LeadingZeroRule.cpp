/*
 * Parses the rest as a decimal int and clamps it to the bounds.
 */
#include "LeadingZeroRule.h"

namespace LeadingZeroRule {

Correction Correct(const QString& sRest, double fBottom, double fTop)
{
    bool bOk = false;
    const int n = sRest.toInt(&bOk, 10);
    // On failure toInt gives 0, so an empty rest becomes "0".
    if (!bOk)
        return {QString::number(n), false};
    if (n < fBottom)
        return {QStringLiteral("%1").arg(fBottom), true};
    if (n > fTop)
        return {QStringLiteral("%1").arg(fTop), true};
    return {QString::number(n), false};
}

} // namespace LeadingZeroRule
