// The video engine of a view pane: plays a recorded video frame by frame on its playback thread, and records
// the pane's pictures into an H.264 MP4 file.
#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

class RecorderThread;
class VideoPlayerThread;

class QVideoPlayer : public QObject {
    Q_OBJECT
public:
    // How long the end of the player, or of the program, waits for the recordings still finishing: a quit waits
    // no longer on a disk.
    static constexpr int kEndWaitMs = 2000;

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

    // Stops a previous recording (which finishes on its own) and starts one into sPath, written through nFile, the
    // descriptor that made it (the recorder's from then on), or through a file made new at sPath; false when the
    // encoder could not be set up (the recorder then records nothing and its finish reports false).
    bool StartRecord(QString sPath, int nFile = -1);
    // Stops the recording, if one runs, and returns at once: its recorder finishes the file on its own thread,
    // however long the disk takes, then signal_recordFinished. Its rewrite as a standard MP4 follows there;
    // signal_recordKeptWithoutLength when that fails.
    void StopRecord();
    // Stops the recording and waits, until deadline (or at most nWaitMs in all), for every recorder still finishing
    // its file. One that has not finished by then is left to itself with its note, so that the next start finishes
    // its recording. True when all were done. For the end of the program (and tests), where such a wait is due.
    bool EndRecordings(QDeadlineTimer deadline);
    bool EndRecordings(int nWaitMs) { return EndRecordings(QDeadlineTimer(nWaitMs)); }
    // The running recording can no longer be finished whole (a write failed). The recorder's thread finds
    // that out while it writes, so it shows a little after the picture whose write failed was handed over.
    bool IsRecordFailed() const;
    // Pictures of the last recording that have gone through the encoder (the others still wait for it).
    int64_t RecordedFrames() const;
    // Pictures of the last recording dropped because too many waited for its disk.
    int64_t RecordPicturesLost() const;
    // The running recording's time at its last picture, by the clock that stamps them (0 without one).
    qint64 RecordingMs() const;

signals:
    void signal_sendVideoTime(int64_t nTimeStamp);
    void signal_sendVideoFrameData(QPixmap pixMap, int nCurrentTime);
    void signal_sendPlayFinish();
    void signal_encodeFrame(QImage image);
    // A recording's file is finished: bIsSaved when it holds the recording whole; nPicturesLost pictures were
    // dropped while the disk held the recorder up (the file keeps their time). sPath names the file the recording
    // left with its pictures: the one saved, or one cut short by a failed write; empty when it left none.
    void signal_recordFinished(bool bIsSaved, qint64 nPicturesLost, QString sPath = QString());
    // The finished recording sPath stays fragmented: it plays, but its header has no duration.
    void signal_recordKeptWithoutLength(QString sPath);

public slots:
    void slot_encodeFrame(QImage image);

private slots:
    void slot_sendVideoTime(int64_t nTimeStamp);
    void slot_sendVideoFrameData(QPixmap pixMap, int nCurrentTime);
    void slot_sendPlayFinish();

public:
    // The clock that stamps the pictures of the recordings started from now on (tests step their own).
    void SetRecordClock(std::function<qint64()> clock);

private:

    int m_bIsPlayer;
    VideoPlayerThread* m_pPlayer = nullptr;
    QString m_sPath;
    QMutex m_mutex;
    // The running recording's recorder, or the last one until it has finished.
    QPointer<RecorderThread> m_pRecorder;
    // Every recorder not yet deleted: the running one and those still finishing their files.
    QVector<QPointer<RecorderThread>> m_vRecorders;
    std::function<qint64()> m_recordClock;
};
