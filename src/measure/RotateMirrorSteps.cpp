/*
 * Steps rotation and mirror codes without keeping any state; each result is itself a code that can
 * be passed in for the next step.
 */
#include "RotateMirrorSteps.h"

namespace RotateMirrorSteps {

namespace {
constexpr int kCodes = 4;
constexpr int kQuarterTurn = 90;

bool IsCode(int nCode) { return nCode >= 0 && nCode < kCodes; }
} // namespace

Turned Turn(int nRotate, int nMirror)
{
    if (!IsCode(nRotate))
        return {nRotate, 0};
    const bool bReversed = nMirror == 1 || nMirror == 2;
    // Adding 3 instead of subtracting 1 keeps the remainder from going negative: code 0 under
    // mirror 1 gives (0 + 3) % 4 = 3, that is 270 degrees.
    const int nNext = (nRotate + (bReversed ? kCodes - 1 : 1)) % kCodes;
    return {nNext, nNext * kQuarterTurn};
}

int MirrorHorizontal(int nMirror)
{
    // The horizontal bit flips: 0 <-> 1, 2 <-> 3.
    return IsCode(nMirror) ? nMirror ^ 1 : nMirror;
}

int MirrorVertical(int nMirror)
{
    // The vertical half flips: 0 <-> 2, 1 <-> 3.
    static constexpr int kNext[kCodes] = {2, 3, 0, 1};
    return IsCode(nMirror) ? kNext[nMirror] : nMirror;
}

int AngleOf(int nRotate) { return IsCode(nRotate) ? nRotate * kQuarterTurn : 0; }

int ValidCode(int nCode) { return IsCode(nCode) ? nCode : 0; }

} // namespace RotateMirrorSteps
