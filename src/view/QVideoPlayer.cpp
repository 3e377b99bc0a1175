#include "QVideoPlayer.h"

// Decoding and encoding come with video playback and recording; until then nothing opens and nothing records.
QVideoPlayer::QVideoPlayer(int bIsPlayer) { Q_UNUSED(bIsPlayer) }

bool QVideoPlayer::OpenVideo(QString sPath)
{
    Q_UNUSED(sPath)
    return false;
}

bool QVideoPlayer::PrepareVideo(int nSpeed)
{
    Q_UNUSED(nSpeed)
    return false;
}

void QVideoPlayer::StartVideo() {}

void QVideoPlayer::PauseVideo() {}

void QVideoPlayer::ResumeVideo() {}

void QVideoPlayer::SeekVideo(int nSeconds) { Q_UNUSED(nSeconds) }

void QVideoPlayer::SetVideoSpeed(int nSpeed) { Q_UNUSED(nSpeed) }

void QVideoPlayer::StopVideo() {}

void QVideoPlayer::StartRecord(QString sPath) { Q_UNUSED(sPath) }

bool QVideoPlayer::StopRecord() { return true; }

void QVideoPlayer::slot_encodeFrame(QImage image) { Q_UNUSED(image) }
