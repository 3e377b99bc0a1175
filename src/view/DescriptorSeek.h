// The seek of an FFmpeg I/O context over a file descriptor, as avio_alloc_context wants it: AVSEEK_SIZE asks for the
// file's size, anything else moves the descriptor's offset. An FFmpeg error code on failure.
#pragma once

#include <cstdint>

namespace Ffmpeg {

int64_t SeekDescriptor(int nFile, int64_t nOffset, int nWhence);

} // namespace Ffmpeg
