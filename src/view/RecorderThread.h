// The recorder of the video player: encodes the pictures the view pane renders into an H.264 MP4 file of
// 288 x 384 pixels at 25 frames per second. Its slot runs in the GUI thread, called directly for each picture,
// and only hands the picture over; its own thread scales, encodes and writes them, and at the end drains the
// encoder and writes the file's end, so that a slow or stalled disk never holds the window. Between pictures
// the thread sleeps until the next one arrives.
#pragma once

#include <QImage>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <memory>

#include "FfmpegPointers.h"
#include "PictureQueue.h"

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
    // Pictures that may wait for a recorder held up by its disk (8 s, about 90 MB at the recorder's size); later
    // ones are dropped until it catches up.
    static constexpr int kMaxWaitingPictures = 8 * kFrameRate;

    RecorderThread();
    ~RecorderThread() override;

    // Sets up muxer, encoder, scaler and frame for sPath and writes the file's header. False, with the failing
    // step on the debug stream, when any step fails: the recorder then encodes nothing and its file is removed.
    bool InitRecord(const QString& sPath);
    // Frame counter 0, recording on, the encoding thread started.
    void BeginRecord();
    // Lets the recorder's thread encode the pictures still waiting, drain the encoder, write the trailer and close
    // the file, and waits for it. True when not recording; false when the set-up or any write failed. A whole
    // file with pictures is then rewritten as a standard MP4 on a thread of
    // its own (RecordingFile::MakeStandard), which the destructor waits for; when that fails,
    // signal_keptWithoutLength. The recording's note is cleared once the recorder is done with the file.
    bool FinishRecord();
    // Waits until the rewrite of the finished file, if any, is done.
    void WaitForFile();

    bool IsRecording() const { return m_bRecording; }
    // A set-up or a packet write failed: the file cannot become whole any more.
    bool HasFailed() const { return m_bFailed; }
    // Pictures the recorder's thread is done with: encoded, and what the encoder gave for them written.
    int64_t FramesEncoded() const { return m_nPicturesDone; }

signals:
    // The finished recording could not be rewritten: it stays as written (it plays, without its duration in the
    // header). Emitted from the rewrite's thread.
    void signal_keptWithoutLength(QString sPath);

public slots:
    // One picture, RGB32, queued for the recorder's thread; another size is scaled into the recorder's there,
    // keeping its proportions.
    void slot_encodeFrame(QImage image);

protected:
    // Encodes the queued pictures until the recording is finished, then writes the file's end.
    void run() override;

private:
    bool OpenEncoder();
    bool OpenOutput(const QByteArray& path);
    void EncodePicture(QImage image);
    // Drains the encoder, writes the trailer and closes the file; true when all of it succeeded.
    bool WriteEnd();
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
    std::atomic<int64_t> m_nPicturesDone{0};
    bool m_bReady = false;
    std::atomic<bool> m_bFailed{false};
    std::atomic<bool> m_bRecording{false};
    PictureQueue m_queue{kMaxWaitingPictures};
    // Pictures are being dropped since the last one taken (so that a run of drops is told once).
    bool m_bDropping = false;
    // The outcome of WriteEnd, read once the thread has ended.
    bool m_bEndWritten = false;
    std::unique_ptr<QThread> m_pFinisher;
};
