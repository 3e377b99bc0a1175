// The video engine of a view pane: plays a recorded video frame by frame on its playback thread, and records
// the pane's pictures into an H.264 MP4 file.
#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <cstdint>

class RecorderThread;
class VideoPlayerThread;

class QVideoPlayer : public QObject {
    Q_OBJECT
public:
    // bIsPlayer: the pane plays videos (the recorder exists either way).
    explicit QVideoPlayer(int bIsPlayer);
    ~QVideoPlayer() override;

    // The playback operations do nothing (and report false) without a playback thread.
    bool OpenVideo(QString sPath);
    // Sets the speed and prepares the decoder; a speed below 1 is refused (false).
    bool PrepareVideo(int nSpeed);
    void StartVideo();
    void PauseVideo();
    void ResumeVideo();
    // While playing, the seek is carried out by the playback loop at its next packet.
    void SeekVideo(int nSeconds);
    // A speed below 1 is refused.
    void SetVideoSpeed(int nSpeed);
    // Ends playback; the decoder and the file are freed once the playback thread has ended.
    void StopVideo();

    // Finishes a previous recording and starts one into sPath; false when the encoder could not be set up (the
    // recorder then records nothing and finishing it reports false).
    bool StartRecord(QString sPath);
    // True when the file was finished without error, or when nothing was recording. Its rewrite as a standard MP4
    // follows on a thread of its own; signal_recordKeptWithoutLength when that fails.
    bool StopRecord();
    // The running recording can no longer be finished whole (a write failed). The recorder's thread finds
    // that out while it writes, so it shows a little after the picture whose write failed was handed over.
    bool IsRecordFailed() const;
    // Pictures of the last recording that have gone through the encoder (the others still wait for it).
    int64_t RecordedFrames() const;

signals:
    void signal_sendVideoTime(int64_t nTimeStamp);
    void signal_sendVideoFrameData(QPixmap pixMap, int nCurrentTime);
    void signal_sendPlayFinish();
    void signal_encodeFrame(QImage image);
    // The finished recording sPath stays fragmented: it plays, but its header has no duration.
    void signal_recordKeptWithoutLength(QString sPath);

public slots:
    void slot_encodeFrame(QImage image);

private slots:
    void slot_sendVideoTime(int64_t nTimeStamp);
    void slot_sendVideoFrameData(QPixmap pixMap, int nCurrentTime);
    void slot_sendPlayFinish();

private:
    void DeleteRecorder();

    int m_bIsPlayer;
    VideoPlayerThread* m_pPlayer = nullptr;
    QString m_sPath;
    QMutex m_mutex;
    RecorderThread* m_pRecorder = nullptr;
};
