// Where an arrow key takes a file list of the offline page. The list's mark stays on the row shown; a row that a
// key found unreadable is remembered, so that the next key in the same direction goes on past it instead of aiming
// at it again (and no row beyond one that cannot be loaded is out of the keys' reach). A row the page kept from
// loading (the user chose to stay with the photo shown) is aimed at again by the next key.
#pragma once

class ListKeyStep
{
public:
    struct Aim {
        int nRow = -1;              // the row to load; -1 for none
        bool bPastUnloaded = false; // counted on from a row a previous key could not load
    };

    // What became of the row a key aimed at.
    enum class Outcome {
        Shown,      // it is the row shown now
        Unreadable, // its file could not be read; the user was told
        Kept,       // the row shown stayed, by the user's answer or a load already running
    };

    // The row a key in its direction (bForward: down or right) aims at: the row after the one shown
    // (nShownRow, -1 for none), or after the last row the previous keys in this direction found unreadable while
    // the same row was shown in a list of as many rows.
    [[nodiscard]] Aim Target(int nShownRow, int nRows, bool bForward) const;
    // The outcome of the key's load, and the row shown afterwards.
    void Done(int nTarget, Outcome eOutcome, int nShownRow, int nRows, bool bForward);

private:
    int m_nUnloadedRow = -1;
    int m_nShownRow = -1;
    int m_nRows = 0;
    bool m_bForward = false;
};
