#include "PendingNotices.h"

#include <algorithm>

void PendingNotices::Tell(const Notice& notice)
{
    if (std::find(m_waiting.begin(), m_waiting.end(), notice) == m_waiting.end())
        m_waiting.push_back(notice);
}

std::optional<PendingNotices::Notice> PendingNotices::TakeNext()
{
    if (!m_bSeen || m_bShowing || m_waiting.empty())
        return std::nullopt;
    Notice notice = m_waiting.front();
    m_waiting.pop_front();
    m_bShowing = true;
    return notice;
}
