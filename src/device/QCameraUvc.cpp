#include "QCameraUvc.h"

#include "CameraUvcThread.h"
#include "FrameContract.h"
#include "IdleWorkerDeletion.h"
#include "StreamCloser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>

#include <exception>
#include <utility>

QCameraUvc::QCameraUvc(CameraUvcThread* pWorker)
    : m_pWorker(pWorker)
    // A close ends only once the frame loop has left the driver, however long it is held there: until then the
    // driver is this camera's, so no camera of the same model opens on it and none has it released under it.
    , m_pCloser(new StreamCloser([pWorker] { return pWorker->IsBusy(); }, 0, this))
{
    FrameContract::RegisterFrameTypes();
    m_pWorker->StartThread();
    m_pWorker->InitColorizeTable();
    m_startConnection = connect(this, &QCameraUvc::signal_startCameraStreaming, m_pWorker,
                                &CameraUvcThread::slot_startCameraStreaming);
    m_failedConnection = connect(m_pWorker, &CameraUvcThread::signal_cameraFailed, this,
                                 &QCameraUvc::slot_cameraFailed, Qt::QueuedConnection);
    connect(m_pWorker, &CameraUvcThread::signal_streamEnded, m_pCloser, &StreamCloser::slot_loopEnded,
            Qt::QueuedConnection);
    ConnectFrames();
}

QCameraUvc::~QCameraUvc()
{
    disconnect(m_startConnection);
    disconnect(m_frameConnection);
    disconnect(m_failedConnection);
    // The worker ends its thread and frees the planes that never reached this camera.
    DeleteWhenIdle(m_pWorker);
}

void QCameraUvc::ConnectFrames()
{
    if (!m_frameConnection)
        m_frameConnection = connect(m_pWorker, &CameraUvcThread::signal_cameraFrameReceived, this,
                                    &QCameraUvc::slot_cameraFrameReceived, Qt::QueuedConnection);
}

int QCameraUvc::OpenDevice()
{
    if (m_pWorker->IsBusy()) {
        qDebug().noquote() << QString("%1: the stream is still running").arg(m_pWorker->Model().pszModelWord);
        return -1;
    }
    ConnectFrames();
    if (!m_pWorker->LoadDeviceLibraries())
        return kDriverNotLoaded;
    m_pWorker->PrepareStart();
    emit signal_startCameraStreaming();
    return 0;
}

void QCameraUvc::SetDeviceName(QString sDeviceName) { m_pWorker->SetDeviceEntry(sDeviceName); }

void QCameraUvc::SetSerialNumber(QString sSerialNumber) { m_pWorker->SetSerialNumber(sSerialNumber); }

int QCameraUvc::CheckOpenable()
{
    // The libraries stay loaded for the open that follows, or go with the camera object.
    return m_pWorker->IsBusy() || m_pWorker->LoadDeviceLibraries() ? 0 : kDriverNotLoaded;
}

void QCameraUvc::CloseDevice()
{
    m_pCloser->Drop();
    StopFrames();
    m_pWorker->CloseCamera();
    DropStreamFrames();
}

void QCameraUvc::CloseDeviceThen(Closed fnClosed)
{
    StopFrames();
    m_pWorker->RequestStop();
    m_pCloser->Start([this] { FinishClose(); }, std::move(fnClosed));
}

bool QCameraUvc::FinishCloseWithin(int nWaitMs)
{
    if (m_pCloser->IsPending())
        m_pWorker->WaitUntilIdle(nWaitMs);
    return m_pCloser->FinishNow();
}

void QCameraUvc::StopFrames()
{
    disconnect(m_frameConnection);
    m_frameConnection = {};
}

void QCameraUvc::FinishClose()
{
    m_pWorker->FinishClose();
    DropStreamFrames();
}

void QCameraUvc::DropStreamFrames()
{
    // Drops the queued frame calls (and with them nothing else queued: the closer is an object of its own) and frees
    // their planes.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_pWorker->FreeFramesInFlight();
}

void QCameraUvc::SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId)
{
    m_pWorker->SetRulerLimits(FrameContract::RulerLimitToRaw(fLowerLimit, nUnitId),
                              FrameContract::RulerLimitToRaw(fUpperLimit, nUnitId));
}

void QCameraUvc::ClearTempValueFromRuler() { m_pWorker->ClearRulerLimits(); }

int QCameraUvc::PaletteValue(int nColorizeType) const { return nColorizeType; }

bool QCameraUvc::SetColorizeType(int nColorizeType, bool bDeferred)
{
    return m_pWorker->SetColorizeType(PaletteValue(nColorizeType), bDeferred);
}

bool QCameraUvc::OpenShutter() { return m_pWorker->OpenShutter(); }

bool QCameraUvc::SwitchTempRange(int nRange, bool bDeferred) { return m_pWorker->SwitchTempRange(nRange, bDeferred); }

void QCameraUvc::slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData)
{
    // Only a plane the worker still holds for us may be used; any other was freed with its stream.
    if (!m_pWorker->TakeFrame(pTempData))
        return;
    if (!m_frameMutex.tryLock(0)) {
        delete[] pTempData;
        return;
    }
    try {
        static const QMetaMethod frameSignal = QMetaMethod::fromSignal(&QCameraUvc::signal_cameraFrameReceived);
        if (isSignalConnected(frameSignal))
            emit signal_cameraFrameReceived(QImage(imageSrc), QImage(imageDest), pTempData);
        else
            delete[] pTempData; // nobody would receive it
    } catch (const std::exception& e) {
        qDebug() << e.what();
    }
    m_frameMutex.unlock();
}

void QCameraUvc::slot_cameraFailed() { emit signal_cameraFailed(); }
