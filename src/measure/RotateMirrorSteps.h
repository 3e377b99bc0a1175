// The turn and mirror steps of a shown photo. Rotation codes 0-3 are 0, 90, 180 and 270 degrees; mirror codes
// 0 none, 1 horizontal, 2 vertical, 3 both. One mirroring reverses the direction of turning, so that a turn
// always moves the picture the same way on screen.
#pragma once

namespace RotateMirrorSteps {

struct Turned {
    int nRotate = 0;
    int nAngle = 0; // degrees
};

// One turn: clockwise (code + 1) under mirror 0 or 3, anticlockwise (code - 1) under mirror 1 or 2. A
// rotation code outside 0-3 stays as it is with angle 0.
[[nodiscard]] Turned Turn(int nRotate, int nMirror);
// The mirror code after a horizontal or a vertical mirroring; a code outside 0-3 stays as it is.
[[nodiscard]] int MirrorHorizontal(int nMirror);
[[nodiscard]] int MirrorVertical(int nMirror);
// The angle of a rotation code; 0 for a code outside 0-3.
[[nodiscard]] int AngleOf(int nRotate);
// A code read from a file: 0-3 as it is, anything else 0.
[[nodiscard]] int ValidCode(int nCode);

} // namespace RotateMirrorSteps
