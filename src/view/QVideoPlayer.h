// The video engine of a view pane: plays a recorded video frame by frame, and records the pane's pictures into
// an H.264 MP4 file.
#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <cstdint>

class QVideoPlayer : public QObject {
    Q_OBJECT
public:
    // bIsPlayer: the pane plays videos (the recorder exists either way).
    explicit QVideoPlayer(int bIsPlayer);

    bool OpenVideo(QString sPath);
    bool PrepareVideo(int nSpeed);
    void StartVideo();
    void PauseVideo();
    void ResumeVideo();
    void SeekVideo(int nSeconds);
    void SetVideoSpeed(int nSpeed);
    void StopVideo();

    void StartRecord(QString sPath);
    // True when the file was finished without error, or when nothing was recording.
    bool StopRecord();

signals:
    void signal_sendVideoTime(int64_t nTimeStamp);
    void signal_sendVideoFrameData(QPixmap pixMap, int nCurrentTime);
    void signal_sendPlayFinish();
    void signal_encodeFrame(QImage image);

public slots:
    void slot_encodeFrame(QImage image);
};
