// The recorder of the video player: encodes the pictures the view pane renders into an H.264 MP4 file of
// 288 x 384 pixels at 25 frames per second. Its slot runs in the GUI thread, called directly for each picture,
// and only stamps the picture with the time it was taken and hands it over; its own thread has a thread kept for
// recordings (which the next recording's encoder takes over with the memory of this one) scale, encode and write
// them, and once the recording is stopped drain the encoder, write the file's end and rewrite the file as a
// standard MP4, so that a slow or stalled disk never holds the window, not even at the stop. Between pictures the
// thread sleeps until the next one arrives.
#pragma once

#include <QImage>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include <sys/stat.h>

#include "DescriptorOutput.h"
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
    // The bytes of pictures that may wait for a recorder held up by its disk (about 6 s of pictures of the
    // recorder's size); later ones are dropped, and counted, until it catches up.
    static constexpr qint64 kMaxWaitingBytes = 64 * 1024 * 1024;

    // Milliseconds on a steady clock; a picture's place in the file is the time it was handed over.
    using Clock = std::function<qint64()>;
    // The steady clock of the system.
    [[nodiscard]] static Clock SteadyClock();

    explicit RecorderThread(Clock clock = SteadyClock());
    // Waits for the recorder's thread: only for a recorder whose thread has ended or never ran, or once its
    // recording is stopped and a wait is acceptable.
    ~RecorderThread() override;

    // Sets up muxer, encoder, scaler and frame for sPath and writes the file's header, through nFile, the
    // descriptor that made the file (the recorder's from then on, which closes it), or else through a file it
    // makes new at sPath itself (FileWriter::CreateInPlace; anything already there fails the set-up). False, with
    // the failing step on the debug stream, when any step fails (a path that no longer leads to the file made gets
    // no note, and fails too): the recorder then encodes nothing and its file, when still under its name, is
    // removed.
    bool InitRecord(const QString& sPath, int nFile = -1);
    // Frame counter 0, recording on, the encoding thread started.
    void BeginRecord();
    // Ends the recording and returns at once. The recorder's thread goes on with the pictures still waiting,
    // drains the encoder, writes the trailer and closes the file, then signal_recordFinished; a whole file with
    // pictures is then rewritten as a standard MP4 (RecordingFile::MakeStandard; when that fails,
    // signal_keptWithoutLength), a file without any is removed. The recording's note is cleared once the
    // recorder is done with the file, and the thread ends.
    void FinishRecord();
    // The recorder's owner goes and cannot wait for it any more: what is still being written is left as it is,
    // with its note, for the next start to finish; nothing more is said. Only after FinishRecord.
    void Abandon();

    bool IsRecording() const { return m_bRecording; }
    // A set-up or a packet write failed: the file cannot become whole any more.
    bool HasFailed() const { return m_bFailed; }
    // Pictures the recorder's thread is done with: encoded, and what the encoder gave for them written.
    int64_t FramesEncoded() const { return m_nPicturesDone; }
    // Pictures refused because too many waited for the disk.
    int64_t PicturesLost() const { return m_nPicturesLost; }
    // The recording's time at the last picture handed over (kept or dropped), on the clock that stamps them: 0
    // up to its first picture. GUI thread, where the pictures are handed over.
    qint64 RecordingMs() const { return m_nStartMs < 0 ? 0 : m_nLastMs - m_nStartMs; }

signals:
    // The file is finished: bIsSaved when it holds the recording whole (its trailer and close succeeded); false
    // when the set-up or a write failed, or nothing was recorded. nPicturesLost pictures were dropped while the
    // disk held the recorder up: the file keeps their time, showing the picture before them meanwhile. bIsLeft when
    // the file stays under its name with pictures: saved, or cut short where a write failed (logged with its
    // cause). Emitted from the recorder's thread.
    void signal_recordFinished(bool bIsSaved, qint64 nPicturesLost, bool bIsLeft);
    // The finished recording could not be rewritten: it stays as written (it plays, without its duration in the
    // header). Emitted from the recorder's thread, after signal_recordFinished.
    void signal_keptWithoutLength(QString sPath);
    // A picture is done (FramesEncoded() has grown to nPicturesDone), or writing failed (HasFailed()): emitted from
    // the recorder's thread, for whoever waits for the recorder to catch up.
    void signal_picturesDone(qint64 nPicturesDone);

public slots:
    // One picture, RGB32, stamped with the clock's time and queued for the recorder's thread; another size is
    // scaled into the recorder's there, keeping its proportions.
    void slot_encodeFrame(QImage image);

protected:
    // Has a kept thread record (Record) and waits for it.
    void run() override;

private:
    // Encodes the queued pictures until the recording is finished, then finishes the file.
    void Record();
    bool OpenEncoder();
    bool OpenOutput();
    // The recording's name still leads to the file made for it.
    [[nodiscard]] bool IsNamedFileOurs() const;
    void EncodePicture(PictureQueue::Entry entry);
    // Drains the encoder, writes the trailer and closes the file; true when all of it succeeded.
    bool WriteEnd();
    // Writes every packet the encoder has ready; false when a write failed.
    bool WritePackets();
    // Tells how the file ended and makes it standard, or removes it when it holds no picture.
    void FinishFile(bool bIsWhole);
    // The presentation time of a picture taken now, after the last one queued.
    int64_t NextPts();
    void FreeAll();

    Clock m_clock;
    QString m_sPath;
    // What failed first, for the log.
    QString m_sFailure;
    Ffmpeg::Codec m_pEncoder;
    int m_nFile = -1;
    struct stat m_made {};
    std::unique_ptr<DescriptorOutput> m_pFileOutput;
    AVFormatContext* m_pOutput = nullptr;
    AVStream* m_pStream = nullptr;
    Ffmpeg::Scaler m_pScaler;
    Ffmpeg::Frame m_pFrame;
    Ffmpeg::Packet m_pPacket;
    // The clock's time of the recording's first picture, and the time of the next one at the earliest.
    qint64 m_nStartMs = -1;
    qint64 m_nLastMs = -1;
    int64_t m_nNextPts = 0;
    std::atomic<int64_t> m_nPicturesDone{0};
    std::atomic<int64_t> m_nPicturesLost{0};
    bool m_bReady = false;
    std::atomic<bool> m_bFailed{false};
    std::atomic<bool> m_bRecording{false};
    std::atomic<bool> m_bAbandoned{false};
    PictureQueue m_queue{kMaxWaitingBytes};
    // Pictures are being dropped since the last one taken (so that a run of drops is told once).
    bool m_bDropping = false;
    // The frame of the stop when pictures were being dropped up to it, and the last picture encoded with its frame:
    // the file lasts until the stop all the same.
    std::atomic<int64_t> m_nStopPts{-1};
    QImage m_lastPicture;
    int64_t m_nLastPts = -1;
};
