// How often a live frame's plane goes to the temperature calculations. The landscape models send one frame a
// second to the shape worker and the frame after it to the whole-plane worker and the cursor reading; every
// other frame only shows its picture. The portrait models offer every frame to both workers, which skip it
// while busy.
#pragma once

#include <QtGlobal>

class LiveFramePacer {
public:
    static constexpr qint64 kShapeIntervalMs = 1000;

    // What to do with one frame's plane.
    struct Step {
        bool bRequestWholePlane = false;
        bool bReadCursor = false; // refresh the cursor reading (the shown reading is redrawn on every frame)
        bool bSubmitShapes = false;
    };

    // nStartMs: the clock at construction; the first submission comes at least one interval later.
    explicit LiveFramePacer(qint64 nStartMs = 0) : m_nLastSubmitMs(nStartMs) {}

    [[nodiscard]] Step Next(int eDeviceType, qint64 nNowMs);
    [[nodiscard]] bool IsRequestDue() const { return m_bRequest; }

private:
    qint64 m_nLastSubmitMs;
    // Set for the frame after a submission (and for the very first frame).
    bool m_bRequest = true;
};
