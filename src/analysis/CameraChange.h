// What a change of the camera in use means for what the user does on the live page, apart from any widget.
#pragma once

#include "CameraOwner.h"

namespace CameraChange {

// The camera in use goes away: pulled out, replaced by another, or lost for good. The page then takes leave of
// it: the recording is stopped and kept, and nothing that shows its pictures stays open. A reset or a reopening
// brings the same camera back: the recording, the full-screen view, popups and menus stay, and its new frames go
// on where the old ones went.
[[nodiscard]] bool EndsUse(CameraOwner::Leave eWhy);

} // namespace CameraChange
