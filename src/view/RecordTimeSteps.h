// What the camera toolbar's recording time shows at each tick of the pane's recording timer, from the recording's
// own time (the clock that stamps its pictures), however late the ticks come: the time box 360 ms in, the whole
// seconds recorded whenever they change, and the stop allowed from two seconds on.
#pragma once

#include <QtGlobal>

class RecordTimeSteps {
public:
    static constexpr qint64 kShowTimeMs = 360;
    static constexpr int kStopAllowedSeconds = 2;

    struct Step {
        bool bShowTime = false;   // show the time box (once)
        int nSeconds = -1;        // the seconds to show; -1 when the shown seconds stay as they are
        bool bAllowStop = false;  // enable the record button again, so that it stops the recording
    };

    // The step at a tick nRecordedMs into the recording.
    [[nodiscard]] Step At(qint64 nRecordedMs);

private:
    bool m_bTimeShown = false;
    int m_nShownSeconds = 0;
    bool m_bStopAllowed = false;
};
