/*
 * Gives FFmpeg an output context whose callbacks write to and seek in the caller's descriptor. The
 * constructor leaves the context null when an allocation fails. Close flushes and frees it, and
 * the destructor calls Close for a context that is still open.
 */
#include "DescriptorOutput.h"

#include "DescriptorSeek.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace {
constexpr int kBufferBytes = 64 * 1024;
} // namespace

DescriptorOutput::DescriptorOutput(int nFile) : m_nFile(nFile)
{
    auto* pBuffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    if (!pBuffer)
        return;
    m_pContext = avio_alloc_context(pBuffer, kBufferBytes, 1, this, nullptr, &DescriptorOutput::Write,
                                    &DescriptorOutput::Seek);
    if (!m_pContext) {
        // The context takes over the buffer only when it is made, so here it is still ours to
        // free.
        av_free(pBuffer);
        return;
    }
    // A pipe or device cannot go back: the muxer then writes only forward, as it does for a stream.
    struct stat info {};
    if (::fstat(nFile, &info) != 0 || !S_ISREG(info.st_mode))
        m_pContext->seekable = 0;
}

DescriptorOutput::~DescriptorOutput()
{
    Close();
}

int DescriptorOutput::Close()
{
    int nError = 0;
    if (m_pContext) {
        // Flushing comes before the error is read, because the last buffered bytes may be the ones
        // that fail.
        avio_flush(m_pContext);
        nError = m_pContext->error;
        // FFmpeg may have replaced the buffer since, so the context's current pointer is freed;
        // freeing the context does not free it.
        av_freep(&m_pContext->buffer);
        avio_context_free(&m_pContext);
    }
    return nError;
}

int DescriptorOutput::Write(void* pOpaque, uint8_t* pBuffer, int nSize)
{
    const int nFile = static_cast<DescriptorOutput*>(pOpaque)->m_nFile;
    int nDone = 0;
    while (nDone < nSize) {
        const ssize_t nWritten = ::write(nFile, pBuffer + nDone, size_t(nSize - nDone));
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten < 0)
            return AVERROR(errno);
        // Without this a write that takes nothing would loop forever.
        if (nWritten == 0)
            return AVERROR(EIO);
        nDone += int(nWritten);
    }
    return nDone;
}

int64_t DescriptorOutput::Seek(void* pOpaque, int64_t nOffset, int nWhence)
{
    return Ffmpeg::SeekDescriptor(static_cast<DescriptorOutput*>(pOpaque)->m_nFile, nOffset, nWhence);
}
