// How each camera model lays out its frames: the rotation code of its raw plane. It belongs to the camera a frame
// came from, so it is read from that camera's device type wherever a plane is measured.
#pragma once

namespace FrameRotation {

// Codes: 1 for the portrait cameras (VX340SE, VQ72), 0 for the VX340 and VX350, 3 for the others (the VX310 family,
// an unlisted SKU of it, the VX320CDuo and the VX310Max).
[[nodiscard]] int OfDeviceType(int eDeviceType);

} // namespace FrameRotation
