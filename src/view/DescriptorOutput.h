// FFmpeg output over a file descriptor the program owns: the muxer writes and seeks through it, so a file opened
// safely by the program (made new, never through a link, never a pipe or device) is the file that gets written,
// whatever comes to hold its name meanwhile.
#pragma once

extern "C" {
#include <libavformat/avio.h>
}

class DescriptorOutput {
public:
    // Writes through nFile, which stays the caller's to close.
    explicit DescriptorOutput(int nFile);
    ~DescriptorOutput();
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // The context to set as the format context's pb; null when none could be made (no memory).
    [[nodiscard]] AVIOContext* Context() const { return m_pContext; }
    // Writes out what the context still buffers and frees it: 0, or the first error the writes met (an FFmpeg
    // error code).
    int Close();

private:
    static int Write(void* pOpaque, uint8_t* pBuffer, int nSize);
    static int64_t Seek(void* pOpaque, int64_t nOffset, int nWhence);

    int m_nFile;
    AVIOContext* m_pContext = nullptr;
};
