/*
 * Hands out notices one at a time: TakeNext marks the one it returns as showing and gives no other
 * until Ended or CutShort clears it.
 */
#include "PendingNotices.h"

#include <algorithm>

void PendingNotices::Tell(const Notice& notice)
{
    if (std::find(m_waiting.begin(), m_waiting.end(), notice) == m_waiting.end())
        m_waiting.push_back(notice);
}

std::optional<PendingNotices::Notice> PendingNotices::TakeNext()
{
    if (!m_bSeen || m_showing || m_waiting.empty())
        return std::nullopt;
    m_showing = m_waiting.front();
    m_waiting.pop_front();
    return m_showing;
}

void PendingNotices::CutShort()
{
    if (!m_showing)
        return;
    // Tell does not compare with the notice showing, so an equal one may already wait.
    if (std::find(m_waiting.begin(), m_waiting.end(), *m_showing) == m_waiting.end())
        m_waiting.push_front(*m_showing);
    m_showing.reset();
}
