// The recorder of the video player: encodes the pictures the view pane renders into an H.264 MP4 file of
// 288 x 384 pixels at 25 frames per second. Its slot runs in the GUI thread, called directly for each picture;
// its own thread waits in its event loop, never woken, until the recording ends.
#pragma once

#include <QImage>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <memory>

#include "FfmpegPointers.h"

class RecorderThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kWidth = 288;
    static constexpr int kHeight = 384;
    static constexpr int kFrameRate = 25;
    static constexpr int64_t kBitRate = 1200000;
    static constexpr int kGopSize = 12;
    static constexpr int kMaxBFrames = 1;
    // The encoder's speed against compression; chosen with the recording benchmark.
    static constexpr char kPreset[] = "veryfast";

    RecorderThread();
    ~RecorderThread() override;

    // Sets up muxer, encoder, scaler and frame for sPath and writes the file's header. False, with the failing
    // step on the debug stream, when any step fails: the recorder then encodes nothing and its file is removed.
    bool InitRecord(const QString& sPath);
    // Frame counter 0, recording on, the waiting thread started.
    void BeginRecord();
    // Drains the encoder, writes the trailer and closes the file. True when not recording; false when the
    // set-up or any write failed. A whole file with pictures is then rewritten as a standard MP4 on a thread of
    // its own (RecordingFile::MakeStandard), which the destructor waits for; when that fails,
    // signal_keptWithoutLength. The recording's note is cleared once the recorder is done with the file.
    bool FinishRecord();
    // Waits until the rewrite of the finished file, if any, is done.
    void WaitForFile();

    bool IsRecording() const { return m_bRecording; }
    // A set-up or a packet write failed: the file cannot become whole any more.
    bool HasFailed() const { return m_bFailed; }
    int64_t FramesEncoded() const { return m_nFrameCounter; }

signals:
    // The finished recording could not be rewritten: it stays as written (it plays, without its duration in the
    // header). Emitted from the rewrite's thread.
    void signal_keptWithoutLength(QString sPath);

public slots:
    // One picture, RGB32; another size is scaled into the recorder's, keeping its proportions.
    void slot_encodeFrame(QImage image);

protected:
    void run() override;

private:
    bool OpenEncoder();
    bool OpenOutput(const QByteArray& path);
    // Writes every packet the encoder has ready; false when a write failed.
    bool WritePackets();
    void FreeAll();

    QString m_sPath;
    Ffmpeg::Codec m_pEncoder;
    AVFormatContext* m_pOutput = nullptr;
    AVStream* m_pStream = nullptr;
    Ffmpeg::Scaler m_pScaler;
    Ffmpeg::Frame m_pFrame;
    Ffmpeg::Packet m_pPacket;
    int64_t m_nFrameCounter = 0;
    bool m_bReady = false;
    bool m_bFailed = false;
    std::atomic<bool> m_bRecording{false};
    std::unique_ptr<QThread> m_pFinisher;
};
