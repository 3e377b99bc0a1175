/*
 * Opens a media file for FFmpeg through a descriptor from PlainFileReader. OpenFileInput puts the
 * descriptor in a Source, makes a reading context over it and hands that to the demuxer; a step
 * that fails frees what the earlier ones made. On success the returned Input owns it all, and its
 * closer calls FreeFileInput to close the descriptor.
 */
#include "FileInput.h"

#include <cerrno>

#include <unistd.h>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include "DescriptorSeek.h"
#include "PlainFileReader.h"

namespace Ffmpeg {

namespace {

constexpr int kBufferBytes = 64 * 1024;

// Lives on the heap as the callbacks' opaque pointer, since reads go on after OpenFileInput has
// returned.
struct Source {
    int nFile = -1;
};

int Read(void* pOpaque, uint8_t* pBuffer, int nSize)
{
    const int nFile = static_cast<Source*>(pOpaque)->nFile;
    for (;;) {
        const ssize_t nRead = ::read(nFile, pBuffer, size_t(nSize));
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0)
            return AVERROR(errno);
        // A read of 0 bytes is the end of the file, which FFmpeg expects as AVERROR_EOF. A short
        // read is passed on as it is.
        return nRead == 0 ? AVERROR_EOF : int(nRead);
    }
}

int64_t Seek(void* pOpaque, int64_t nOffset, int nWhence)
{
    return SeekDescriptor(static_cast<Source*>(pOpaque)->nFile, nOffset, nWhence);
}

int ErrorOf(PlainFileReader::Refusal eRefusal)
{
    switch (eRefusal) {
    case PlainFileReader::Refusal::Missing: return AVERROR(ENOENT);
    case PlainFileReader::Refusal::Link: return AVERROR(ELOOP);
    case PlainFileReader::Refusal::NotPlainFile: return AVERROR(EINVAL);
    case PlainFileReader::Refusal::TooLarge: return AVERROR(EFBIG);
    case PlainFileReader::Refusal::Unreadable:
    case PlainFileReader::Refusal::None: break;
    }
    // Unreadable and None end here, so a failed open still reports an error code.
    return AVERROR(EACCES);
}

} // namespace

void FreeFileInput(AVIOContext* pContext)
{
    if (!pContext)
        return;
    // The Source is reachable only through the context, so it is taken out before the context is
    // freed.
    auto* pSource = static_cast<Source*>(pContext->opaque);
    if (pSource) {
        ::close(pSource->nFile);
        delete pSource;
    }
    av_freep(&pContext->buffer);
    avio_context_free(&pContext);
}

Input OpenFileInput(const QString& sPath, const AVInputFormat* pFormat, AVDictionary** pOptions, int* pnError)
{
    const auto fail = [pnError](int nError) {
        if (pnError)
            *pnError = nError;
        return Input();
    };
    PlainFileReader::Refusal eRefusal = PlainFileReader::Refusal::None;
    const int nFile = PlainFileReader::OpenDescriptor(sPath, PlainFileReader::Links::Follow, &eRefusal);
    if (nFile < 0)
        return fail(ErrorOf(eRefusal));
    auto* pSource = new Source{nFile};
    auto* pBuffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    AVIOContext* pIo = pBuffer ? avio_alloc_context(pBuffer, kBufferBytes, 0, pSource, &Read, nullptr, &Seek) : nullptr;
    if (!pIo) {
        // The buffer may be null here, which av_free accepts. No context owns the descriptor or
        // the Source yet, so each is released by hand.
        av_free(pBuffer);
        ::close(nFile);
        delete pSource;
        return fail(AVERROR(ENOMEM));
    }
    AVFormatContext* pContext = avformat_alloc_context();
    if (!pContext) {
        FreeFileInput(pIo);
        return fail(AVERROR(ENOMEM));
    }
    pContext->pb = pIo;
    // The flag makes avformat_close_input leave pb alone, and it is what InputCloser checks before
    // it frees the reading context.
    pContext->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure the library frees the format context but leaves the reading context, which is the caller's.
    const int nOpened = avformat_open_input(&pContext, sPath.toUtf8().constData(), pFormat, pOptions);
    if (nOpened < 0) {
        FreeFileInput(pIo);
        return fail(nOpened);
    }
    if (pnError)
        *pnError = 0;
    return Input(pContext);
}

} // namespace Ffmpeg
