// What the VX320C Duo said when it last refused a login for its password: the wrong passwords it still takes
// before it locks its user, and how long that user stays locked. The camera object of a failed open is gone by the
// time the live page tells the user why, so the last refusal is kept for the process (one camera opens at a time).
#pragma once

#include <cstdint>

namespace DuoLoginRefusal {

struct Refusal {
    int nAttemptsLeft = 0;
    uint32_t nLockSeconds = 0;
};

void Record(const Refusal& refusal);
[[nodiscard]] Refusal Last();

} // namespace DuoLoginRefusal
