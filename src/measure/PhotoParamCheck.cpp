/*
 * Tests the parameters one by one, puts a replacement where a test fails and sets that parameter's
 * flag, so values that pass stay untouched and unflagged.
 */
#include "PhotoParamCheck.h"

#include "MeasureParamLimits.h"
#include "RotateMirrorSteps.h"
#include "ThermalPhotoFile.h"

namespace PhotoParamCheck {

namespace {
template <typename T, typename IsValid>
void Replace(T& value, IsValid&& fnIsValid, T replacement, Replaced eWhat, ReplacedValues& replaced)
{
    if (fnIsValid(value))
        return;
    value = replacement;
    replaced |= eWhat;
}
} // namespace

ReplacedValues Check(PhotoParamInfo& info)
{
    // Replacements come from a fresh PhotoParamInfo, so changing a default there changes them here
    // too.
    const PhotoParamInfo defaults;
    // A code is valid when ValidCode hands it back unchanged.
    const auto isCode = [](int nCode) { return RotateMirrorSteps::ValidCode(nCode) == nCode; };
    ReplacedValues replaced;
    Replace(info.photo_rotate, isCode, 0, Rotate, replaced);
    Replace(info.photo_mirror, isCode, 0, Mirror, replaced);
    // Both ends count: 1 and 8 stay, 0 and 9 are replaced.
    const auto isMultiple = [](int nMultiple) { return nMultiple >= 1 && nMultiple <= kMaxMultiple; };
    Replace(info.multiple, isMultiple, defaults.multiple, Multiple, replaced);
    Replace(info.correct_dist, MeasureParamLimits::IsDistance, defaults.correct_dist, Distance, replaced);
    Replace(info.correct_ems, MeasureParamLimits::IsEmissivity, defaults.correct_ems, Emissivity, replaced);
    Replace(info.correct_ta, MeasureParamLimits::IsAtmosphericTemp, defaults.correct_ta, AmbientTemp, replaced);
    return replaced;
}

} // namespace PhotoParamCheck
