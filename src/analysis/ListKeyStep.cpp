/*
 * Target computes a key's aim from the state that Done recorded after the previous key.
 */
#include "ListKeyStep.h"

ListKeyStep::Aim ListKeyStep::Target(int nShownRow, int nRows, bool bForward) const
{
    Aim aim;
    aim.bPastUnloaded = m_nUnloadedRow >= 0 && nShownRow == m_nShownRow && nRows == m_nRows && bForward == m_bForward;
    // With row 4 shown and row 5 found unreadable, the next key down counts from 5 and aims at 6.
    const int nFrom = aim.bPastUnloaded ? m_nUnloadedRow : nShownRow;
    const int nRow = nFrom + (bForward ? 1 : -1);
    // With no row shown nFrom is -1, so even a forward key gets no aim.
    if (nFrom >= 0 && nRow >= 0 && nRow < nRows)
        aim.nRow = nRow;
    return aim;
}

void ListKeyStep::Done(int nTarget, Outcome eOutcome, int nShownRow, int nRows, bool bForward)
{
    switch (eOutcome) {
    case Outcome::Shown:
        m_nUnloadedRow = -1;
        break;
    case Outcome::Unreadable:
        m_nUnloadedRow = nTarget;
        break;
    case Outcome::Kept:
        // Aimed at again: the rows passed before it stay passed while nothing else changed.
        if (!(nShownRow == m_nShownRow && nRows == m_nRows && bForward == m_bForward))
            m_nUnloadedRow = -1;
        break;
    }
    m_nShownRow = nShownRow;
    m_nRows = nRows;
    m_bForward = bForward;
}
