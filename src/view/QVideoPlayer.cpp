#include "QVideoPlayer.h"

#include <QDebug>

#include "RecorderThread.h"
#include "VideoPlayerThread.h"

QVideoPlayer::QVideoPlayer(int bIsPlayer) : m_bIsPlayer(bIsPlayer)
{
    if (!m_bIsPlayer)
        return;
    m_pPlayer = new VideoPlayerThread();
    connect(m_pPlayer, &VideoPlayerThread::signal_sendVideoTime, this, &QVideoPlayer::slot_sendVideoTime);
    connect(m_pPlayer, &VideoPlayerThread::signal_sendVideoFrameData, this, &QVideoPlayer::slot_sendVideoFrameData,
            Qt::QueuedConnection);
    connect(m_pPlayer, &VideoPlayerThread::signal_sendPlayFinish, this, &QVideoPlayer::slot_sendPlayFinish);
}

QVideoPlayer::~QVideoPlayer()
{
    if (m_pPlayer) {
        m_pPlayer->StopVideo();
        m_pPlayer->disconnect(this);
        // Its destructor waits for the playback loop before it frees anything.
        delete m_pPlayer;
        m_pPlayer = nullptr;
    }
    DeleteRecorder();
}

bool QVideoPlayer::OpenVideo(QString sPath)
{
    m_sPath = sPath;
    return m_pPlayer && m_pPlayer->OpenVideo(sPath);
}

bool QVideoPlayer::PrepareVideo(int nSpeed)
{
    return m_pPlayer && m_pPlayer->SetVideoSpeed(nSpeed) && m_pPlayer->InitDecoder();
}

void QVideoPlayer::StartVideo()
{
    if (m_pPlayer)
        m_pPlayer->StartVideo();
}

void QVideoPlayer::PauseVideo()
{
    if (m_pPlayer)
        m_pPlayer->PauseVideo();
}

void QVideoPlayer::ResumeVideo()
{
    if (m_pPlayer)
        m_pPlayer->ResumeVideo();
}

void QVideoPlayer::SeekVideo(int nSeconds)
{
    if (m_pPlayer)
        m_pPlayer->SeekVideo(nSeconds);
}

void QVideoPlayer::SetVideoSpeed(int nSpeed)
{
    if (m_pPlayer)
        m_pPlayer->SetVideoSpeed(nSpeed);
}

void QVideoPlayer::StopVideo()
{
    if (m_pPlayer)
        m_pPlayer->StopVideo();
}

void QVideoPlayer::slot_sendVideoTime(int64_t nTimeStamp) { emit signal_sendVideoTime(nTimeStamp); }

void QVideoPlayer::slot_sendVideoFrameData(QPixmap pixMap, int nCurrentTime)
{
    // A frame that arrives while the last one is still being handed on is dropped.
    if (!m_mutex.tryLock())
        return;
    emit signal_sendVideoFrameData(pixMap.copy(), nCurrentTime);
    m_mutex.unlock();
}

void QVideoPlayer::slot_sendPlayFinish() { emit signal_sendPlayFinish(); }

bool QVideoPlayer::StartRecord(QString sPath)
{
    DeleteRecorder();
    m_pRecorder = new RecorderThread();
    // Called in the window's thread, where it only queues the picture for the recorder's thread.
    connect(this, &QVideoPlayer::signal_encodeFrame, m_pRecorder, &RecorderThread::slot_encodeFrame,
            Qt::DirectConnection);
    connect(m_pRecorder, &RecorderThread::signal_keptWithoutLength, this, &QVideoPlayer::signal_recordKeptWithoutLength);
    const bool bIsReady = m_pRecorder->InitRecord(sPath);
    m_pRecorder->BeginRecord();
    return bIsReady;
}

bool QVideoPlayer::StopRecord() { return !m_pRecorder || m_pRecorder->FinishRecord(); }

bool QVideoPlayer::IsRecordFailed() const { return m_pRecorder && m_pRecorder->IsRecording() && m_pRecorder->HasFailed(); }

int64_t QVideoPlayer::RecordedFrames() const { return m_pRecorder ? m_pRecorder->FramesEncoded() : 0; }

void QVideoPlayer::slot_encodeFrame(QImage image) { emit signal_encodeFrame(image); }

void QVideoPlayer::DeleteRecorder()
{
    if (!m_pRecorder)
        return;
    m_pRecorder->FinishRecord();
    // What the rewrite of the file has to say still arrives.
    m_pRecorder->WaitForFile();
    m_pRecorder->disconnect();
    disconnect(m_pRecorder);
    delete m_pRecorder;
    m_pRecorder = nullptr;
}
