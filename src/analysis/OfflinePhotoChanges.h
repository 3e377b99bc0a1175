// Whether the photo the offline page shows holds work that is not in its file: shapes drawn, moved or removed, a
// turn or a mirroring, an isotherm band set, moved or switched off. The page tells what it read from the file or
// wrote to it and when the user changes the band; shapes and turn are compared with what the file holds. What
// the page may do after asking the user is decided here too. Widget-free.
#pragma once

#include <QString>

#include <optional>

class OfflinePhotoChanges
{
public:
    // What a photo's file holds, or what the page shows of it now: the shapes as ItemJson text and the turn and
    // mirror codes.
    struct State {
        QString sShapes;
        int nRotate = 0;
        int nMirror = 0;

        bool operator==(const State& other) const
        {
            return sShapes == other.sShapes && nRotate == other.nRotate && nMirror == other.nMirror;
        }
    };

    // The answer to the question whether to save.
    enum class Answer { Save, Discard, Cancel };

    // What a click on a photo's entry does: read the photo, leave the shown one as it is, or show the shown one
    // again with its work (it never left the pane, only the screen).
    enum class PhotoClick { Load, KeepShown, ShowAgain };

    // What the page does before it asks about the shown photo, so that the question stands over the work it asks
    // about: bring the page forward, show the photo again.
    struct IntoView {
        bool bShowPage = false;
        bool bShowPhoto = false;
    };

    // A photo was read from its file, or the shown one written to it: what the page shows is what the file holds.
    void Loaded(const State& state);
    // No photo is shown any more (another kind of file took the pane, or the photo left the list).
    void Closed();
    // The user set, moved or switched off the isotherm band of the shown photo.
    void BandChanged();
    // The shown photo left the screen but not the pane (an empty list of videos took its place), or came back.
    void Hidden();
    void ShownAgain();

    [[nodiscard]] bool IsShown() const { return m_loaded.has_value(); }
    [[nodiscard]] bool IsOnScreen() const { return IsShown() && m_bOnScreen; }
    [[nodiscard]] bool IsChanged(const State& now) const;

    // bIsShownPhoto: the click is on the entry of the photo shown; bIsChanged: that photo holds work.
    [[nodiscard]] PhotoClick OnPhotoClicked(bool bIsShownPhoto, bool bIsChanged) const;
    [[nodiscard]] IntoView StepsIntoView(bool bIsPageActive) const;

    // Whether the page may go on after the answer: a photo is left only once its work is saved or given up.
    [[nodiscard]] static bool MayLeave(Answer eAnswer, bool bSaved);

private:
    std::optional<State> m_loaded;
    bool m_bBandChanged = false;
    bool m_bOnScreen = false;
};
