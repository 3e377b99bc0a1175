// The notices the live page tells the user once (a camera that failed, missing correction tables, an unusable
// calibration). They come when a camera opens or fails, often while the user is elsewhere (at start-up, before
// the window shows, or on another page): each waits until the user sees the live page and is then shown for its
// full time, one after the other. The page says when it is seen and when a notice has gone, and shows what this
// hands it.
#pragma once

#include <QString>

#include <deque>
#include <optional>

class PendingNotices
{
public:
    struct Notice {
        QString sText;
        int nKind = 0; // how the notice looks (the notice widget's kinds)

        bool operator==(const Notice& other) const { return sText == other.sText && nKind == other.nKind; }
    };

    // A notice to tell; one of the same text still waiting is told once.
    void Tell(const Notice& notice);
    // Whether the user sees the live page (the page current, its window shown and not minimised).
    void SetSeen(bool bSeen) { m_bSeen = bSeen; }
    // The notice handed out last has gone from the screen.
    void Ended() { m_showing.reset(); }
    // The notice shown now goes before its time (the user left the page): it waits again, first of all.
    void CutShort();
    // The notices of a camera that went: none of them is told any more.
    void Forget() { m_waiting.clear(); }

    // The notice to show now: the oldest waiting one, while the page is seen and no other is shown.
    [[nodiscard]] std::optional<Notice> TakeNext();

    [[nodiscard]] int WaitingCount() const { return static_cast<int>(m_waiting.size()); }
    [[nodiscard]] bool IsShowing() const { return m_showing.has_value(); }

private:
    std::deque<Notice> m_waiting;
    bool m_bSeen = false;
    std::optional<Notice> m_showing;
};
