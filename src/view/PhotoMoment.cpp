/*
 * Counts hand-offs and answers to pick out the photo's own answer.
 */
#include "PhotoMoment.h"

bool PhotoMoment::Begin()
{
    if (m_bUnderWay)
        return false;
    m_bUnderWay = true;
    m_nPhotoHandOff = 0;
    return true;
}

void PhotoMoment::HandedOff()
{
    ++m_nHandOffs;
    if (m_bUnderWay && m_nPhotoHandOff == 0)
        m_nPhotoHandOff = m_nHandOffs;
}

bool PhotoMoment::Answered()
{
    ++m_nAnswers;
    // Begun after hand-off 5, the photo gets number 6, so answer 5 is passed over.
    if (!m_bUnderWay || m_nPhotoHandOff == 0 || m_nAnswers < m_nPhotoHandOff)
        return false;
    m_bUnderWay = false;
    m_nPhotoHandOff = 0;
    return true;
}
