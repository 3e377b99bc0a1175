// When a photo of the live picture is made. Its labels and markers are the shape worker's results for the plane
// of the picture it shows, so the photo keeps that picture and hands its plane to the worker, and is made with the
// worker's answer to that hand-off. The worker answers every hand-off it accepts once, in the order accepted; while
// the photo waits, every hand-off carries the kept plane, so the first answer to a hand-off accepted after the
// photo began is the photo's.
#pragma once

#include <QtGlobal>

class PhotoMoment {
public:
    // A photo is asked for; false when one is under way already (the request is then that photo).
    bool Begin();
    [[nodiscard]] bool IsUnderWay() const { return m_bUnderWay; }
    // The worker accepted a hand-off.
    void HandedOff();
    // The worker answered one hand-off: true when the answer is the photo's, which then has its results and
    // is no longer under way.
    [[nodiscard]] bool Answered();

private:
    quint64 m_nHandOffs = 0;
    quint64 m_nAnswers = 0;
    // The number of the photo's hand-off; 0 until the worker has accepted one since the photo began.
    quint64 m_nPhotoHandOff = 0;
    bool m_bUnderWay = false;
};
