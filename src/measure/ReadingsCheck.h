// Whether the readings of a plane can be measurements at all: the one rule of every place a photo's readings are
// taken (the offline page's panes, a photo placed into a report and what is bound to it). No reading may lie below
// absolute zero by the rule and correction it is read with, and none above what the photo's model measures, judged by
// the raw value as the camera gave it (before correction, which takes a true reading of a low emissivity far beyond
// the range). A plane that breaks either was damaged, or is read as another model than the one that took it.
// Widget-free.
#pragma once

#include <QFlags>

#include <cstdint>

class CorrectTempSnapshot;

namespace ReadingsCheck {

enum Fault : unsigned {
    None = 0,
    BelowAbsoluteZero = 1 << 0,
    AboveModelRange = 1 << 1,
};
Q_DECLARE_FLAGS(Faults, Fault)

// The top of what a model measures, in Celsius, before correction.
[[nodiscard]] float MaxMeasurableCelsius(int nDeviceType);

// The faults of a plane (TempPlane::kBytes bytes) read as nDeviceType with the correction pCorrect (none: the values of
// a model that needs one read 0 Celsius, as the workers read them).
[[nodiscard]] Faults Check(const uint8_t* pTempData, int nDeviceType, const CorrectTempSnapshot* pCorrect);

} // namespace ReadingsCheck

Q_DECLARE_OPERATORS_FOR_FLAGS(ReadingsCheck::Faults)
