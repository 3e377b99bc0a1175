// The playback thread of the video player: opens an MP4 file, decodes its first video stream and hands every
// picture to the GUI thread as a pixmap with its time in whole seconds, paced by the playback speed.
//
// The playback loop holds the mutex for each packet, including the pacing wait; a pause holds it from the GUI
// thread, so the loop blocks at its next packet. The decoder and the file are only touched by the GUI thread
// while the loop is held by a pause or has ended; a seek asked for during play is handed to the loop.
#pragma once

#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <optional>

#include "FfmpegPointers.h"

class VideoPlayerThread : public QThread {
    Q_OBJECT
public:
    // The bound of the local wait of StopVideo for the loop's end; the decoder is freed only after the end.
    static constexpr int kStopWaitMs = 200;

    VideoPlayerThread();
    ~VideoPlayerThread() override;

    // Opens the file with the MP4 demuxer through the file protocol alone; emits signal_sendVideoTime with the
    // duration in microseconds. Ends a running playback first.
    bool OpenVideo(const QString& sPath);
    // Decoder and scaler for the first video stream of the open file.
    bool InitDecoder();
    // Speeds below 1 are refused (false); the speed then stays as it was.
    bool SetVideoSpeed(int nSpeed);
    int GetVideoSpeed() const { return m_nSpeed; }

    void StartVideo();
    void PauseVideo();
    void ResumeVideo();
    void SeekVideo(int nSeconds);
    void StopVideo();

    bool IsPaused() const { return m_bPaused; }

signals:
    void signal_sendVideoTime(int64_t nTimeStamp);
    void signal_sendVideoFrameData(QPixmap pixMap, int nCurrentTime);
    void signal_sendPlayFinish();

protected:
    void run() override;

private:
    // Releases a pause and, when the loop runs, stops it and waits for its end (without bound).
    void EndLoop();
    void FreeDecoder();
    void Seek(int64_t nTarget);
    void ApplyPendingSeek();
    // Receives one picture from the decoder and hands it on, timed by the packet's stamp (AV_NOPTS_VALUE: none)
    // or, without one, by the picture's own; false when the decoder had no picture or it was skipped.
    bool ShowDecodedFrame(AVFrame* pFrame, std::optional<int64_t> packetStamp);
    void Pace() const;
    // After the file's last packet: the pictures the decoder still holds.
    void DrainDecoder(AVFrame* pFrame);

    QString m_sPath;
    Ffmpeg::Input m_pInput;
    Ffmpeg::Codec m_pDecoder;
    Ffmpeg::Scaler m_pScaler;
    int m_nScaleWidth = 0;
    int m_nScaleHeight = 0;
    int m_nScaleFormat = -1;
    int m_nStreamIndex = -1;
    int m_nCurrentTime = 0;

    QMutex m_mutex;
    std::atomic<int> m_nSpeed{1};
    std::atomic<bool> m_bStopped{false};
    std::atomic<bool> m_bPaused{false};
    // A pause waits for the lock: the loop leaves it to the pause before taking it again.
    std::atomic<bool> m_bPauseAsked{false};
    std::atomic<bool> m_bSeeked{false};
    // A seek target in the stream's time base, taken by the loop at its next packet; kNoSeek when none.
    static constexpr int64_t kNoSeek = INT64_MIN;
    std::atomic<int64_t> m_nPendingSeek{kNoSeek};
};
