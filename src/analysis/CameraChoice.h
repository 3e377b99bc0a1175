// What becomes of a value the user chooses for the live camera (its temperature range, its palette): it is sent when
// the camera can take it and is in force once the camera has said it took it. While the camera changes (it opens, is
// reset or reopened) a choice is refused, and so is one that comes too soon after the last (where a guard keeps
// them apart): the control then shows again what the camera has, and the user is told. A control shows the value sent
// and not yet answered, else the value in force, so it never names a value the camera neither has nor is getting.
// No widget here: the page asks and shows.
#pragma once

#include "CommandGuard.h"

#include <QtGlobal>

#include <optional>

class CameraChoice
{
public:
    // Where the camera stands when the user chooses.
    enum class Camera {
        None,     // no camera is plugged in
        Changing, // one is plugged in but opens, is reset or reopened: it cannot be commanded now
        Ready,    // it can be commanded
    };
    enum class Verdict {
        Send,        // send the value to the camera now; Answered follows when it has answered
        NoCamera,    // nothing to send it to: the next camera opens with it
        Changing,    // refused while the camera changes: the control shows Shown again, the user is told
        TooFrequent, // refused as too soon after the last one sent: the same
    };

    // nInForce: the value the camera opens with. bGuarded: choices are kept apart by a CommandGuard.
    CameraChoice(int nInForce, bool bGuarded);

    [[nodiscard]] Verdict Choose(int nValue, Camera eCamera, qint64 nNowMs);
    // The camera answered nValue, sent by a Send: taken, it is in force.
    void Answered(int nValue, bool bTaken);
    // The camera has nValue by itself (it reports it, or opens with it).
    void SetInForce(int nValue);
    // The camera goes or is made afresh: an answer still to come is not waited for (the camera that opens gets the
    // value in force).
    void ForgetSent();

    [[nodiscard]] int InForce() const { return m_nInForce; }
    // What the control shows.
    [[nodiscard]] int Shown() const { return m_nSent.value_or(m_nInForce); }

private:
    int m_nInForce;
    std::optional<int> m_nSent;
    std::optional<CommandGuard> m_guard;
};
