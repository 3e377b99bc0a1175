/*
 * Drives the dual-light camera from the GUI thread and turns its worker's frames into what the
 * program shows. A frame arrives as a queued call with two or three buffers; both slots lead to
 * one path that claims it, builds the plain and isotherm pictures for the mode it was made in,
 * turns them and emits them with a copy of the temperature plane. Photo mode, fusion distance,
 * palette and range are passed on to the worker, while the isotherm limits stay here and are
 * applied to each frame. A close cuts both frame connections before it stops the worker, and
 * clears the queued frames after.
 */
#include "QCameraVX310Max.h"

#include "AppSettings.h"
#include "CameraVX310MaxThread.h"
#include "CheckedSettings.h"
#include "FrameContract.h"
#include "IdleWorkerDeletion.h"
#include "PublicDefsData.h"
#include "StreamCloser.h"
#include "UvcPicture.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>

#include <cstring>
#include <exception>
#include <memory>
#include <utility>

namespace {

constexpr int kTurnDegrees = 90;

} // namespace

// The closer's lambda copies the worker pointer, so the worker must be initialised first; the
// header keeps that order by declaring m_pWorker before m_pCloser.
QCameraVX310Max::QCameraVX310Max()
    : m_pWorker(new CameraVX310MaxThread)
    // As for the UVC family: a close ends only once the frame loop has left the driver.
    , m_pCloser(new StreamCloser([pWorker = m_pWorker] { return pWorker->IsBusy(); }, 0, this))
{
    FrameContract::RegisterFrameTypes();
    m_pWorker->StartThread();
    m_startConnection = connect(this, &QCameraVX310Max::signal_startCameraStreaming, m_pWorker,
                                &CameraVX310MaxThread::slot_startCameraStreaming);
    m_failedConnection = connect(m_pWorker, &CameraVX310MaxThread::signal_cameraFailed, this,
                                 &QCameraVX310Max::slot_cameraFailed, Qt::QueuedConnection);
    connect(m_pWorker, &CameraVX310MaxThread::signal_streamEnded, m_pCloser, &StreamCloser::slot_loopEnded,
            Qt::QueuedConnection);
    ConnectFrames();
}

QCameraVX310Max::~QCameraVX310Max()
{
    // DeleteWhenIdle may leave the worker alive after this object, until its frame loop has ended,
    // so the connections between the two are cut first.
    disconnect(m_startConnection);
    disconnect(m_frameConnection);
    disconnect(m_frameExConnection);
    disconnect(m_failedConnection);
    // The worker ends its thread, releases what it still holds and frees the frames that never arrived.
    DeleteWhenIdle(m_pWorker);
}

void QCameraVX310Max::ConnectFrames()
{
    if (!m_frameConnection)
        m_frameConnection = connect(m_pWorker, &CameraVX310MaxThread::signal_cameraFrameReceived, this,
                                    &QCameraVX310Max::slot_cameraFrameReceived, Qt::QueuedConnection);
    if (!m_frameExConnection)
        m_frameExConnection = connect(m_pWorker, &CameraVX310MaxThread::signal_cameraFrameReceivedEx, this,
                                      &QCameraVX310Max::slot_cameraFrameReceivedEx, Qt::QueuedConnection);
}

int QCameraVX310Max::InitDevice()
{
    // Saved values reach the worker before the stream starts only if this runs before OpenDevice.
    m_nPhotoMode = CheckedSettings::ReadInt(AppSettings::kPhotoModeKey);
    m_nFusionDistance = CheckedSettings::ReadInt(AppSettings::kFusionDistanceKey);
    m_pWorker->SetPhotoMode(m_nPhotoMode);
    m_pWorker->SetFusionDistance(m_nFusionDistance);
    return 0;
}

// The worker stays until the destructor, which is why the other methods use m_pWorker without a
// null check.
void QCameraVX310Max::UninitDevice() {}

int QCameraVX310Max::OpenDevice()
{
    if (m_pWorker->IsBusy()) {
        qDebug() << "VX310Max: the stream is still running";
        return 1;
    }
    ConnectFrames();
    // A failed load has two results: kDriverNotLoaded when the driver itself is missing, and 1
    // when the driver is there but the load failed all the same.
    if (!m_pWorker->LoadDeviceLibraries())
        return m_pWorker->IsDriverLoaded() ? 1 : kDriverNotLoaded;
    m_pWorker->PrepareStart();
    emit signal_startCameraStreaming();
    return 0;
}

// A running stream counts as openable here and no load is tried; OpenDevice itself still refuses
// with 1 until the loop has ended.
int QCameraVX310Max::CheckOpenable()
{
    // The libraries stay loaded for the open that follows, or go with the camera object.
    if (m_pWorker->IsBusy() || m_pWorker->LoadDeviceLibraries())
        return 0;
    return m_pWorker->IsDriverLoaded() ? 1 : kDriverNotLoaded;
}

void QCameraVX310Max::CloseDevice()
{
    // A close begun by CloseDeviceThen may still be pending; it is dropped because this method
    // does the whole close itself.
    m_pCloser->Drop();
    StopFrames();
    m_pWorker->CloseCamera();
    DropStreamFrames();
}

// Does not wait for the frame loop: the closer runs FinishClose and then the callback once the
// loop has ended, or earlier if FinishCloseWithin forces it.
void QCameraVX310Max::CloseDeviceThen(Closed fnClosed)
{
    StopFrames();
    m_pWorker->RequestStop();
    m_pCloser->Start([this] { FinishClose(); }, std::move(fnClosed));
}

bool QCameraVX310Max::FinishCloseWithin(int nWaitMs)
{
    if (m_pCloser->IsPending())
        m_pWorker->WaitUntilIdle(nWaitMs);
    return m_pCloser->FinishNow();
}

void QCameraVX310Max::StopFrames()
{
    // Both connections have to go, since frames with and without a fused picture come through
    // different signals. Calls already queued survive this and are left to DropStreamFrames.
    disconnect(m_frameConnection);
    disconnect(m_frameExConnection);
    m_frameConnection = {};
    m_frameExConnection = {};
}

void QCameraVX310Max::FinishClose()
{
    // The worker finishes first, so that no new frame can be queued behind the cleanup.
    m_pWorker->FinishClose();
    DropStreamFrames();
}

void QCameraVX310Max::DropStreamFrames()
{
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_pWorker->FreeFramesInFlight();
}

void QCameraVX310Max::SetDeviceName(QString sDeviceName) { m_sDeviceName = sDeviceName; }

void QCameraVX310Max::SetSerialNumber(QString sSerialNumber) { m_pWorker->SerialNumbers().SetOwn(sSerialNumber); }

void QCameraVX310Max::SetSerialNumbersTaken(QStringList serialNumbers)
{
    m_pWorker->SerialNumbers().SetTaken(std::move(serialNumbers));
}

QString QCameraVX310Max::OpenedSerialNumber() const { return m_pWorker->SerialNumbers().Own(); }

void QCameraVX310Max::SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId)
{
    // The limits are kept in the plane's raw units, so drawing a frame compares cells directly
    // without converting each to the ruler's unit.
    m_fLowerLimit = FrameContract::RulerLimitToRaw(fLowerLimit, nUnitId);
    m_fUpperLimit = FrameContract::RulerLimitToRaw(fUpperLimit, nUnitId);
    m_bIsotherm = true;
}

void QCameraVX310Max::ClearTempValueFromRuler() { m_bIsotherm = false; }

bool QCameraVX310Max::SetColorizeType(int nColorizeType, bool bDeferred)
{
    if (bDeferred) {
        m_pWorker->SetDeferredPalette(nColorizeType);
        return true;
    }
    return m_pWorker->SetColorizeType(nColorizeType);
}

bool QCameraVX310Max::OpenShutter() { return m_pWorker->OpenShutter(); }

bool QCameraVX310Max::SwitchTempRange(int nRange, bool bDeferred)
{
    if (bDeferred) {
        m_pWorker->SetDeferredRange(nRange);
        return true;
    }
    return m_pWorker->SwitchTempRange(nRange);
}

void QCameraVX310Max::GetFusionParams(int* photoModeType, int* minDisparity, int* maxDisparity,
                                      int* fusionDistance) const
{
    // Callers pass null for what they do not need. The values come from the worker, not from the
    // copies kept in this class.
    if (photoModeType)
        *photoModeType = m_pWorker->PhotoMode();
    if (minDisparity)
        *minDisparity = m_pWorker->MinDisparity();
    if (maxDisparity)
        *maxDisparity = m_pWorker->MaxDisparity();
    if (fusionDistance)
        *fusionDistance = m_pWorker->FusionDistance();
}

bool QCameraVX310Max::FusedModesAvailable() const { return m_pWorker->FusedModesAvailable(); }

double QCameraVX310Max::SetFusionDistance(int nDistance)
{
    m_nFusionDistance = nDistance;
    return m_pWorker->ApplyFusionDistance(nDistance);
}

bool QCameraVX310Max::SetPhotoModeType(int eType)
{
    m_nPhotoMode = eType;
    // The mode is set before the palette is sent again, so that the palette is applied under the
    // new mode. The result is that of the palette command alone: on false the mode has still
    // changed.
    m_pWorker->SetPhotoMode(eType);
    return m_pWorker->SetColorizeType(m_pWorker->CurrentPalette());
}

// The mode is the one TakeFrame gave for this frame, not m_nPhotoMode, so a frame still queued
// when the user switches modes is drawn as it was made.
QImage QCameraVX310Max::Picture(int nPhotoMode, const uint8_t* pDataByFusion, const uint8_t* pIrAndTemp,
                                QImage& isotherm) const
{
    using FrameContract::kSensorHeight;
    using FrameContract::kSensorWidth;
    // The buffer holds the YUYV picture and then the plane, both of the same size: 256 x 192
    // pixels at two bytes each put the plane 98304 bytes in.
    const uint8_t* pPlane = pIrAndTemp + FrameContract::kTempDataBytes;
    if (nPhotoMode == PublicDefsData::ThermalOnly) {
        // The camera's own colours, read by the formula.
        QImage colour;
        if (m_bIsotherm) {
            isotherm = UvcPicture::CreateImageFromYuyvByRuler(pIrAndTemp, kSensorWidth, kSensorHeight, m_fLowerLimit,
                                                              m_fUpperLimit, colour, nullptr);
            return colour;
        }
        colour = UvcPicture::CreateImageFromYuyv(pIrAndTemp, kSensorWidth, kSensorHeight, nullptr);
        isotherm = colour;
        return colour;
    }
    // The fused and visible modes show the engine's picture, with the plane under it in place of the sensor's.
    if (!pDataByFusion)
        return QImage();
    // This image wraps the engine's buffer without copying it, so it must not outlive the call;
    // the scaled picture has pixels of its own.
    const QImage large(pDataByFusion, CameraVX310MaxThread::kVisibleWidth, CameraVX310MaxThread::kVisibleHeight,
                       QImage::Format_ARGB32);
    // The picture has to come out at exactly the sensor's size, whatever its proportions, because
    // IsothermPicture pairs its pixels with the cells of the plane.
    const QImage picture = large.scaled(kSensorWidth, kSensorHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    isotherm = m_bIsotherm ? FrameContract::IsothermPicture(picture, pPlane, m_fLowerLimit, m_fUpperLimit) : picture;
    return picture;
}

void QCameraVX310Max::EmitFrame(const QImage& picture, const QImage& isotherm, const uint8_t* pIrAndTemp)
{
    const QImage imageSrc = FrameContract::TurnPicture(picture, kTurnDegrees);
    // Without an isotherm both pictures are the same, so one turn is enough and the two images
    // share their pixels.
    const QImage imageDest = m_bIsotherm ? FrameContract::TurnPicture(isotherm, kTurnDegrees) : imageSrc;
    // The receiver needs an array it can delete[] by itself, while the plane is only the second
    // half of a buffer that the slot frees; hence the copy.
    std::unique_ptr<uint8_t[]> pTempData(new uint8_t[FrameContract::kTempDataBytes]);
    std::memcpy(pTempData.get(), pIrAndTemp + FrameContract::kTempDataBytes, FrameContract::kTempDataBytes);
    static const QMetaMethod frameSignal = QMetaMethod::fromSignal(&QCameraVX310Max::signal_cameraFrameReceived);
    // The release happens only if there is a receiver; otherwise the copy is freed on return.
    if (isSignalConnected(frameSignal))
        emit signal_cameraFrameReceived(imageSrc, imageDest, pTempData.release());
}

void QCameraVX310Max::slot_cameraFrameReceived(uint8_t* pYuvDataByIrAndTemp, uint8_t* pYuvDataByVl)
{
    // A null fused buffer marks a frame without an engine picture, and the thermal buffer then
    // identifies it.
    slot_cameraFrameReceivedEx(nullptr, pYuvDataByIrAndTemp, pYuvDataByVl);
}

void QCameraVX310Max::slot_cameraFrameReceivedEx(uint8_t* pDataByFusion, uint8_t* pYuvDataByIrAndTemp,
                                                 uint8_t* pYuvDataByVl)
{
    // Only a frame the worker still holds for us may be used; any other was freed with its stream.
    int nPhotoMode = 0;
    // The worker knows a frame by its first buffer, the fused one if present. When it refuses,
    // none of the three may be read or freed here.
    if (!m_pWorker->TakeFrame(pDataByFusion ? pDataByFusion : pYuvDataByIrAndTemp, &nPhotoMode))
        return;
    // From here on all three buffers are freed on every way out, including the visible one, which
    // is not read here, and a null fused one, which is harmless.
    const std::unique_ptr<uint8_t[]> fusion(pDataByFusion), irAndTemp(pYuvDataByIrAndTemp), visible(pYuvDataByVl);
    // A frame that arrives while another is being handed over, as from an event loop run by a
    // receiver, is dropped instead of blocking the GUI thread.
    if (!m_frameMutex.tryLock(0))
        return;
    try {
        QImage isotherm;
        // Null comes back for a fused or visible mode frame that has no engine picture; such a
        // frame is skipped.
        const QImage picture = Picture(nPhotoMode, pDataByFusion, pYuvDataByIrAndTemp, isotherm);
        if (!picture.isNull())
            EmitFrame(picture, isotherm, pYuvDataByIrAndTemp);
    } catch (const std::exception& e) {
        qDebug() << e.what();
    }
    m_frameMutex.unlock();
}

void QCameraVX310Max::slot_cameraFailed() { emit signal_cameraFailed(); }
