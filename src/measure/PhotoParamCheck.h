// The parameters a photo file brings are outside input: a value the view or the correction cannot use
// meaningfully is replaced before anything uses it, and the caller learns which were, to tell the user.
// Widget-free.
#pragma once

#include <QFlags>

struct PhotoParamInfo;

namespace PhotoParamCheck {

enum Replaced : unsigned {
    None = 0,
    Rotate = 1 << 0,      // a rotation code outside 0-3: 0, as the picture is shown unturned for it
    Mirror = 1 << 1,      // a mirror code outside 0-3: 0, as the picture is shown unmirrored for it
    Distance = 1 << 2,    // outside 0.3-5 m: the default
    Emissivity = 1 << 3,  // not above 0 and up to 1: the default
    AmbientTemp = 1 << 4, // outside -10 to 50 degrees Celsius: the default
    Multiple = 1 << 5,    // a zoom outside 1 to kMaxMultiple: 1, the whole plane
    Model = 1 << 6,       // "device_type" missing or in no row of the table: read as the stand-in model
};
Q_DECLARE_FLAGS(ReplacedValues, Replaced)

// The correction values.
inline constexpr ReplacedValues kCorrection = ReplacedValues(Distance | Emissivity | AmbientTemp);

// The largest zoom a photo can hold: the central eighth of the plane, 32 x 24 cells. A larger one leaves a few
// cells (one from 192 on) to stand for the whole picture, and every shape reads them.
inline constexpr int kMaxMultiple = 8;

// Replaces in info what cannot be used and says what was replaced. The model is looked at by the photo reader,
// which knows the table.
ReplacedValues Check(PhotoParamInfo& info);

} // namespace PhotoParamCheck

Q_DECLARE_OPERATORS_FOR_FLAGS(PhotoParamCheck::ReplacedValues)
