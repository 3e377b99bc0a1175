// Whether a camera driver file may be loaded: the one rule that every load of a driver or correction library goes
// by (DriverLibrary::Load), and that the model probe goes by to tell a copy that is there from one that is missing.
//
// The system's loader opens the file by its name and maps what the file's headers say it holds. A pipe at the name
// holds that open until something writes into it; a file cut short (a copy or an update that stopped half-way, a
// full disk) is mapped past its end, and the first touch there kills the process. So a file is loaded only when it
// is a plain file, looked at without waiting, whose size covers every part its headers name.
#pragma once

#include <QString>

namespace DriverFile {

enum class Verdict {
    Usable,
    Missing,      // nothing at the name
    NotPlainFile, // a folder, a pipe, a device or a socket
    Unreadable,   // the system refused to open or read it
    NotALibrary,  // not a shared library of this machine
    Truncated,    // shorter than its headers say
};

struct Finding {
    Verdict eVerdict = Verdict::Usable;
    QString sReason; // words for the log; empty when usable
    [[nodiscard]] bool IsUsable() const { return eVerdict == Verdict::Usable; }
};

// Looks at the file at sPath (links followed) without waiting on whatever stands there.
[[nodiscard]] Finding Examine(const QString& sPath);

} // namespace DriverFile
