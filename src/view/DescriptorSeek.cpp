/*
 * Answers FFmpeg's seek requests with fstat or lseek and turns errno into a negative FFmpeg code.
 */
#include "DescriptorSeek.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

namespace Ffmpeg {

int64_t SeekDescriptor(int nFile, int64_t nOffset, int nWhence)
{
    if (nWhence & AVSEEK_SIZE) {
        struct stat info {};
        return ::fstat(nFile, &info) == 0 ? int64_t(info.st_size) : AVERROR(errno);
    }
    // AVSEEK_FORCE is FFmpeg's own flag and no valid whence for lseek, so it is masked out.
    const off_t nAt = ::lseek(nFile, off_t(nOffset), nWhence & ~AVSEEK_FORCE);
    return nAt < 0 ? AVERROR(errno) : int64_t(nAt);
}

} // namespace Ffmpeg
