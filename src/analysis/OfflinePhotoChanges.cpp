#include "OfflinePhotoChanges.h"

void OfflinePhotoChanges::Loaded(const State& state)
{
    m_loaded = state;
    m_bBandChanged = false;
}

void OfflinePhotoChanges::Closed()
{
    m_loaded.reset();
    m_bBandChanged = false;
}

void OfflinePhotoChanges::BandChanged()
{
    if (m_loaded)
        m_bBandChanged = true;
}

bool OfflinePhotoChanges::IsChanged(const State& now) const
{
    return m_loaded && (m_bBandChanged || !(now == *m_loaded));
}

bool OfflinePhotoChanges::MayLeave(Answer eAnswer, bool bSaved)
{
    switch (eAnswer) {
    case Answer::Save:
        return bSaved;
    case Answer::Discard:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}
