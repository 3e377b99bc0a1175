// FFmpeg input over a descriptor the program opened itself: only a plain file is opened (through PlainFileReader,
// never in a way that waits), and the demuxer reads and seeks through that descriptor. A pipe, a device or a
// folder at a video's name is refused at once instead of holding the library's open or its reads.
#pragma once

#include <QString>

#include "FfmpegPointers.h"

namespace Ffmpeg {

// The file at sPath opened for pFormat (probed when null) with pOptions (may be null; what the demuxer did not
// take is left in it); null, with the library's error code in *pnError when given, when it is refused or cannot
// be opened. Freed by Input's closer like any input.
[[nodiscard]] Input OpenFileInput(const QString& sPath, const AVInputFormat* pFormat, AVDictionary** pOptions,
                                  int* pnError = nullptr);

// What Input's closer does with the reading context of an input opened above.
void FreeFileInput(AVIOContext* pContext);

} // namespace Ffmpeg
