#include "QVideoPlayer.h"

#include <QDebug>
#include <QDeadlineTimer>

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
    EndRecordings(kEndWaitMs);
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

bool QVideoPlayer::StartRecord(QString sPath, int nFile)
{
    StopRecord();
    auto* pRecorder = new RecorderThread(m_recordClock ? m_recordClock : RecorderThread::SteadyClock());
    // Called in the window's thread, where it only queues the picture for the recorder's thread.
    connect(this, &QVideoPlayer::signal_encodeFrame, pRecorder, &RecorderThread::slot_encodeFrame,
            Qt::DirectConnection);
    // Each recorder finishes on its own: its file travels with what it tells.
    connect(pRecorder, &RecorderThread::signal_recordFinished, this,
            [this, sPath](bool bIsSaved, qint64 nLost, bool bIsLeft) {
                emit signal_recordFinished(bIsSaved, nLost, bIsLeft ? sPath : QString());
            });
    connect(pRecorder, &RecorderThread::signal_keptWithoutLength, this, &QVideoPlayer::signal_recordKeptWithoutLength);
    // Done with its file: the recorder goes.
    connect(pRecorder, &QThread::finished, pRecorder, &QObject::deleteLater);
    m_vRecorders.removeAll(nullptr);
    m_vRecorders.append(pRecorder);
    m_pRecorder = pRecorder;
    const bool bIsReady = pRecorder->InitRecord(sPath, nFile);
    pRecorder->BeginRecord();
    return bIsReady;
}

void QVideoPlayer::StopRecord()
{
    if (m_pRecorder) {
        // No more pictures for it, whatever it still has to write.
        disconnect(this, &QVideoPlayer::signal_encodeFrame, m_pRecorder, nullptr);
        m_pRecorder->FinishRecord();
    }
}

bool QVideoPlayer::EndRecordings(QDeadlineTimer deadline)
{
    StopRecord();
    bool bAllDone = true;
    for (const QPointer<RecorderThread>& pRecorder : qAsConst(m_vRecorders)) {
        if (!pRecorder)
            continue;
        pRecorder->FinishRecord();
        // What it said before it ended is still delivered.
        if (pRecorder->wait(deadline)) {
            delete pRecorder.data();
            continue;
        }
        // Held by its disk beyond the wait: it stays, stopped short and silent, until the process ends. Kept
        // where the process can still reach it, as it is no leak.
        bAllDone = false;
        pRecorder->Abandon();
        pRecorder->disconnect(this);
        disconnect(pRecorder);
        static auto* pLeftToTheEnd = new QVector<RecorderThread*>;
        pLeftToTheEnd->append(pRecorder.data());
    }
    m_vRecorders.clear();
    return bAllDone;
}

void QVideoPlayer::SetRecordClock(std::function<qint64()> clock) { m_recordClock = std::move(clock); }

qint64 QVideoPlayer::RecordingMs() const
{
    return m_pRecorder && m_pRecorder->IsRecording() ? m_pRecorder->RecordingMs() : 0;
}

bool QVideoPlayer::IsRecordFailed() const { return m_pRecorder && m_pRecorder->IsRecording() && m_pRecorder->HasFailed(); }

int64_t QVideoPlayer::RecordedFrames() const { return m_pRecorder ? m_pRecorder->FramesEncoded() : 0; }

int64_t QVideoPlayer::RecordPicturesLost() const { return m_pRecorder ? m_pRecorder->PicturesLost() : 0; }

void QVideoPlayer::slot_encodeFrame(QImage image) { emit signal_encodeFrame(image); }
