/*
 * Limits repeats; a gap of exactly 3000 ms is still refused.
 */
#include "CommandGuard.h"

bool CommandGuard::Pass(qint64 nNowMs)
{
    if (m_nLastMs && nNowMs - *m_nLastMs <= kSpacingMs)
        return false;
    m_nLastMs = nNowMs;
    return true;
}
