/*
 * Runs the VQ72 stream from the GUI thread: opening emits a start signal to the worker, whose raw
 * frames come back as queued calls. Each one is claimed with TakeFrame, drawn as a plain and an
 * isotherm picture, turned, and emitted with a fresh copy of its temperature plane. A close first
 * cuts the frame connection, then stops the worker, and last removes the calls still queued and
 * frees their frames; StreamCloser runs that last step later for a caller that does not wait. Once
 * UninitDevice has deleted the worker, commands fail and an open is refused.
 */
#include "QCameraVQ72.h"

#include "CameraVQ72Thread.h"
#include "DevicePalette.h"
#include "FrameContract.h"
#include "StreamCloser.h"
#include "YuyvPicture.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>

#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <utility>

namespace {

constexpr int kTurnDegrees = 270;

} // namespace

// The closer's lambda reads m_pWorker at each call and takes null as not busy, because
// UninitDevice clears the pointer while the closer lives on.
QCameraVQ72::QCameraVQ72()
    : m_pWorker(new CameraVQ72Thread)
    , m_pCloser(new StreamCloser([this] { return m_pWorker && m_pWorker->IsBusy(); },
                                 CameraVQ72Thread::kClosePauseMs, this))
{
    // Queued connections carry only argument types known to Qt's meta-type system, so this comes
    // before the connects.
    FrameContract::RegisterFrameTypes();
    m_pWorker->StartThread();
    m_startConnection = connect(this, &QCameraVQ72::signal_startCameraStreaming, m_pWorker,
                                &CameraVQ72Thread::slot_startCameraStreaming);
    m_failedConnection = connect(m_pWorker, &CameraVQ72Thread::signal_cameraFailed, this,
                                 &QCameraVQ72::slot_cameraFailed, Qt::QueuedConnection);
    connect(m_pWorker, &CameraVQ72Thread::signal_streamEnded, m_pCloser, &StreamCloser::slot_loopEnded,
            Qt::QueuedConnection);
    ConnectFrames();
}

QCameraVQ72::~QCameraVQ72()
{
    disconnect(m_startConnection);
    disconnect(m_frameConnection);
    disconnect(m_failedConnection);
    // The worker ends its thread and frees the frames that never reached this camera.
    delete m_pWorker;
}

void QCameraVQ72::ConnectFrames()
{
    // An open after a close has to connect again, while the first open finds the constructor's
    // connection still there; a second one would queue each frame twice.
    if (m_pWorker && !m_frameConnection)
        m_frameConnection = connect(m_pWorker, &CameraVQ72Thread::signal_cameraFrameReceived, this,
                                    &QCameraVQ72::slot_cameraFrameReceived, Qt::QueuedConnection);
}

int QCameraVQ72::InitDevice()
{
    // Until this has run the map is empty, and SetColorizeType falls back to index 0 whatever the
    // id.
    m_paletteMap.clear();
    for (int nId = 0; nId < kDevicePaletteCount; ++nId)
        m_paletteMap.insert(nId, DevicePaletteIndex(nId));
    return 0;
}

void QCameraVQ72::UninitDevice()
{
    // FinishClose uses the worker unchecked, so a pending close must be dropped before the worker
    // goes.
    m_pCloser->Drop();
    disconnect(m_startConnection);
    disconnect(m_frameConnection);
    disconnect(m_failedConnection);
    m_frameConnection = {};
    delete m_pWorker;
    m_pWorker = nullptr;
}

int QCameraVQ72::OpenDevice()
{
    if (!m_pWorker || m_pWorker->IsBusy()) {
        qDebug() << "VQ72: no idle worker to open the camera";
        return 1;
    }
    m_pWorker->ResetConsumed();
    ConnectFrames();
    if (!m_pWorker->LoadCameraConfig())
        return 1;
    m_pWorker->PrepareStart();
    // The 0 below says only that the start was requested; a failure in the worker arrives later
    // through signal_cameraFailed.
    emit signal_startCameraStreaming();
    return 0;
}

void QCameraVQ72::CloseDevice()
{
    m_pCloser->Drop();
    if (!m_pWorker)
        return;
    StopFrames();
    m_pWorker->CloseCamera();
    DropStreamFrames();
}

void QCameraVQ72::CloseDeviceThen(Closed fnClosed)
{
    if (!m_pWorker) {
        // With no worker there is nothing to wait for: the callback runs before this method
        // returns.
        fnClosed();
        return;
    }
    StopFrames();
    m_pWorker->RequestStop();
    m_pCloser->Start([this] { FinishClose(); }, std::move(fnClosed));
}

bool QCameraVQ72::FinishCloseWithin(int nWaitMs)
{
    if (m_pCloser->IsPending() && m_pWorker)
        m_pWorker->WaitUntilIdle(nWaitMs);
    return m_pCloser->FinishNow();
}

void QCameraVQ72::StopFrames()
{
    disconnect(m_frameConnection);
    m_frameConnection = {};
}

void QCameraVQ72::FinishClose()
{
    m_pWorker->FinishClose();
    DropStreamFrames();
}

void QCameraVQ72::DropStreamFrames()
{
    // Disconnecting does not take back calls already queued, so they are removed here before their
    // frames are freed. This also removes a queued slot_cameraFailed, but not the closer's calls,
    // as the closer is a separate receiver.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_pWorker->FreeFramesInFlight();
}

void QCameraVQ72::SetDeviceName(QString sDeviceName) { m_sDeviceName = sDeviceName; }

void QCameraVQ72::SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId)
{
    m_fLowerLimit = FrameContract::RulerLimitToRaw(fLowerLimit, nUnitId);
    m_fUpperLimit = FrameContract::RulerLimitToRaw(fUpperLimit, nUnitId);
    m_bIsotherm = true;
}

void QCameraVQ72::ClearTempValueFromRuler() { m_bIsotherm = false; }

bool QCameraVQ72::SetColorizeType(int nColorizeType, bool bDeferred)
{
    const int nIndex = m_paletteMap.value(nColorizeType, 0);
    if (!m_pWorker)
        return false;
    if (bDeferred) {
        m_pWorker->SetDeferredPalette(nIndex);
        // True here means stored for later, not that the camera took the palette.
        return true;
    }
    return m_pWorker->SendPalette(nIndex) == 0;
}

bool QCameraVQ72::OpenShutter() { return m_pWorker && m_pWorker->SendShutter() == 0; }

bool QCameraVQ72::SwitchTempRange(int nRange, bool bDeferred)
{
    if (!m_pWorker)
        return false;
    if (bDeferred) {
        m_pWorker->SetDeferredRange(nRange);
        return true;
    }
    return m_pWorker->SendRange(nRange) == 0;
}

void QCameraVQ72::slot_cameraFrameReceived(uint8_t* pYuvData)
{
    // Only a frame the worker still holds for us may be used; any other was freed with its stream.
    if (!m_pWorker || !m_pWorker->TakeFrame(pYuvData))
        return;
    const std::unique_ptr<uint8_t[]> frame(pYuvData);
    // If a receiver runs an event loop inside the signal, the next frame can arrive here with the
    // lock still held; it is dropped, where a blocking lock would hang the thread.
    if (!m_frameMutex.tryLock(0))
        return;
    try {
        HandOver(frame.get());
    } catch (const std::exception& e) {
        qDebug() << e.what();
    }
    m_frameMutex.unlock();
}

void QCameraVQ72::HandOver(const uint8_t* pYuvData)
{
    using FrameContract::kSensorHeight;
    using FrameContract::kSensorWidth;
    QImage imageSrc(kSensorWidth, kSensorHeight, QImage::Format_RGB32);
    QImage imageDest;
    if (m_bIsotherm) {
        // Returns the isotherm picture and fills imageSrc with the plain one, hence the image made
        // beforehand.
        imageDest = CreateImageFromYuyvByRuler(pYuvData, kSensorWidth, kSensorHeight, m_fLowerLimit, m_fUpperLimit,
                                               imageSrc);
    } else {
        imageDest = CreateImageFromYuyv(pYuvData, kSensorWidth, kSensorHeight);
        imageSrc = imageDest;
    }
    // A null image means its memory could not be had; the throw makes the slot log it and skip the
    // frame.
    if (imageSrc.isNull() || imageDest.isNull())
        throw std::bad_alloc();
    const QImage turnedSrc = FrameContract::TurnPicture(imageSrc, kTurnDegrees);
    const QImage turnedDest = m_bIsotherm ? FrameContract::TurnPicture(imageDest, kTurnDegrees) : turnedSrc;

    std::unique_ptr<uint8_t[]> pTempData(new uint8_t[FrameContract::kTempDataBytes]);
    std::memcpy(pTempData.get(), pYuvData + kYuyvFramePlaneOffset, FrameContract::kTempDataBytes);
    static const QMetaMethod frameSignal = QMetaMethod::fromSignal(&QCameraVQ72::signal_cameraFrameReceived);
    // Ownership leaves only when someone is connected, otherwise the unique_ptr frees the plane.
    // Every receiver gets the same pointer, so exactly one may delete[] it.
    if (isSignalConnected(frameSignal))
        emit signal_cameraFrameReceived(turnedSrc, turnedDest, pTempData.release());
}

void QCameraVQ72::slot_cameraFailed() { emit signal_cameraFailed(); }
