// Closing the program's top-level windows at the end, as the quit handler does.
#pragma once

namespace TopLevelWindows {

// Closes the open modal dialogs, the top one first, as their own close buttons would: each hides and its loop
// ends with its result. Stops at a dialog that refuses (a firmware upload that runs), whose loop the quit then
// ends. Left open instead, a dialog would outlive its loop shown, and be deleted so: its line edits then report to
// a half-destroyed dialog, and the window it blocked stays marked blocked.
void CloseModalDialogs();

// Sends each visible top-level window its close event once, the modal ones first; a window that refuses, or shows
// itself again, is left as it is. QApplication::closeAllWindows instead starts over for as long as any window is
// visible, and a window that a modal dialog still marks as blocked (the dialog was deleted while shown, as a quit
// during its loop leaves it) is never closed by it: it would start over for ever.
void CloseEachOnce();

} // namespace TopLevelWindows
