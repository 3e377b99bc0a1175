/*
 * Remembers what the photo's file holds and compares it with what the page shows now. Loaded
 * begins a photo and Closed ends it; in between, Hidden and ShownAgain change just the on-screen
 * flag, so unsaved work outlasts an absence from the screen.
 */
#include "OfflinePhotoChanges.h"

void OfflinePhotoChanges::Loaded(const State& state)
{
    m_loaded = state;
    m_bBandChanged = false;
    m_bOnScreen = true;
}

void OfflinePhotoChanges::Closed()
{
    m_loaded.reset();
    m_bBandChanged = false;
    m_bOnScreen = false;
}

void OfflinePhotoChanges::Hidden() { m_bOnScreen = false; }

void OfflinePhotoChanges::ShownAgain()
{
    if (m_loaded)
        m_bOnScreen = true;
}

void OfflinePhotoChanges::BandChanged()
{
    if (m_loaded)
        m_bBandChanged = true;
}

bool OfflinePhotoChanges::IsChanged(const State& now) const
{
    // State carries no band, so a band change counts until the next Loaded or Closed, even if the
    // band is set back.
    return m_loaded && (m_bBandChanged || !(now == *m_loaded));
}

bool OfflinePhotoChanges::MayLeave(Answer eAnswer, bool bSaved)
{
    switch (eAnswer) {
    case Answer::Save:
        // A failed save keeps the page on the photo.
        return bSaved;
    case Answer::Discard:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

OfflinePhotoChanges::PhotoClick OfflinePhotoChanges::OnPhotoClicked(bool bIsShownPhoto, bool bIsChanged) const
{
    // Read again, the shown photo would lose its work; without work it may as well be read again.
    if (!bIsShownPhoto || !bIsChanged || !IsShown())
        return PhotoClick::Load;
    return m_bOnScreen ? PhotoClick::KeepShown : PhotoClick::ShowAgain;
}

OfflinePhotoChanges::IntoView OfflinePhotoChanges::StepsIntoView(bool bIsPageActive) const
{
    IntoView steps;
    if (!IsShown())
        return steps;
    steps.bShowPage = !bIsPageActive;
    steps.bShowPhoto = !m_bOnScreen;
    return steps;
}
