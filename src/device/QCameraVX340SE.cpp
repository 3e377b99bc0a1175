/*
 * Runs one camera over two separate paths: a worker thread delivers frames and a shared serial
 * queue carries commands. InitDevice comes first, as it registers the capture formats and queues
 * the port search; OpenDevice then makes a worker and starts it from the result of an empty job
 * queued behind the earlier commands. Frames reach the slot as queued calls with raw pointers,
 * which it claims from the worker before use, and parameter changes are signalled ahead of the
 * picture. StopWorker is the one way a stream ends, whether by closing, uninitialising or
 * destruction.
 */
#include "QCameraVX340SE.h"

#include "AppLog.h"
#include "CameraVX340SEThread.h"
#include "CaptureInputs.h"
#include "DeviceProvider.h"
#include "FrameContract.h"
#include "QSerialUser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>
#include <QPointer>

extern "C" {
#include <libavdevice/avdevice.h>
}

#include <charconv>
#include <exception>
#include <utility>
#include <vector>

namespace {

// The camera's capture function; preferred among capture devices of the same name.
constexpr const char* kCaptureIdentity = "VID_1D6B&PID_0102";
// Palettes asked for while an earlier one waits replace it.
constexpr int kPaletteMergeKey = 1;

// The shortest text that reads back as the same float.
QString ShortestText(float f)
{
    char text[32];
    // to_chars writes no terminating zero, so the length comes from the returned end pointer:
    // 36.6f gives "36.6" and a length of 4.
    const std::to_chars_result result = std::to_chars(text, text + sizeof(text), f);
    return QString::fromLatin1(text, static_cast<int>(result.ptr - text));
}

} // namespace

QCameraVX340SE::QCameraVX340SE()
{
    // Queued connections copy their arguments by registered meta type, so the frame types must be
    // known before OpenDevice connects the worker.
    FrameContract::RegisterFrameTypes();
    qRegisterMetaType<BasicParameter*>("BasicParameter*");
    m_nColorizeInForce = g_eColorizeType;
    ReportAgainstProgramValues();
}

void QCameraVX340SE::ReportAgainstProgramValues()
{
    m_last.nColorizeType = g_eColorizeType;
    m_last.nTempRange = g_nGain;
    m_last.fDistance = g_fDistance;
    m_last.fEmissivity = g_fEmissivity;
    m_last.fAtmosphericTemp = g_fAtmosphericTemp;
}

QCameraVX340SE::~QCameraVX340SE()
{
    // The thread has to be finished before its object is deleted; Qt aborts the program when a
    // running QThread is destroyed.
    m_bOpened = false;
    StopWorker();
    delete m_pWorker;
}

int QCameraVX340SE::InitDevice()
{
    avdevice_register_all();
    // The search waits up to a second for each port: it runs on the channel's thread, whatever it finds.
    QSerialUser::instance()->Post({this}, [pFound = m_pSerialFound](QSerialUser& serial) {
        *pFound = serial.OpenSerial();
        // No completion callback is passed, so this result goes nowhere; the outcome of the search
        // travels in *pFound.
        return true;
    });
    return 0;
}

void QCameraVX340SE::UninitDevice()
{
    m_bOpened = false;
    StopWorker();
    delete m_pWorker;
    // A null pointer makes a later StopWorker return early and lets the frame slot refuse anything
    // that still arrives.
    m_pWorker = nullptr;
}

int QCameraVX340SE::OpenDevice()
{
    if (m_bOpened)
        return 0;
    m_nFramesTaken = 0;
    // CloseDevice stops the worker but keeps the object, so the one from the previous stream is
    // freed here.
    delete m_pWorker;
    m_pWorker = new CameraVX340SEThread;
    // Queued, so the slot runs on this object's thread and frames wait as posted events, which
    // StopWorker can remove.
    connect(m_pWorker, &CameraVX340SEThread::signal_cameraFrameReceived, this,
            &QCameraVX340SE::slot_cameraFrameReceived, Qt::QueuedConnection);
    connect(m_pWorker, &CameraVX340SEThread::signal_cameraFailed, this, &QCameraVX340SE::slot_cameraFailed,
            Qt::DirectConnection);
    const auto input = CaptureInputs::Find(CurrentCaptureDevices(), m_sDeviceName, kCaptureIdentity, m_sDevicePath);
    if (input)
        m_pWorker->SetInput(*input);
    else
        LOG_INFO(QString("VX340SE: no capture device is named %1").arg(m_sDeviceName));
    m_pWorker->SetRunning(true);
    m_bOpened = true;
    // The capture starts once the commands asked for before it (the port search, the program's palette and
    // range) have gone out, so that its first frames carry the program's settings.
    QSerialUser::instance()->Post({this, m_pWorker}, [](QSerialUser&) { return true; },
                                  [this, pWorker = QPointer<CameraVX340SEThread>(m_pWorker)](bool) {
                                      // The camera may have been closed or reopened while the job
                                      // waited. After open, close, open, the first callback finds
                                      // its QPointer null, because the second open deleted that
                                      // worker, and only the second callback starts a thread.
                                      if (m_bOpened && pWorker && pWorker == m_pWorker && !pWorker->isRunning())
                                          pWorker->start(QThread::InheritPriority);
                                  });
    return 0;
}

void QCameraVX340SE::CloseDevice()
{
    if (!m_bOpened)
        return;
    StopWorker();
    m_bOpened = false;
}

void QCameraVX340SE::StopWorker()
{
    if (!m_pWorker)
        return;
    // Disconnecting first keeps new frames out of the event queue while the thread winds down.
    // Only after wait() returns can the worker no longer add frames, so the queue is emptied and
    // the frames in flight are freed after that.
    disconnect(m_pWorker, nullptr, this, nullptr);
    m_pWorker->SetRunning(false);
    m_pWorker->quit();
    m_pWorker->wait();
    // Frames still queued for this camera belong to the stream just ended: drop them and free what they carry.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_pWorker->FreeFramesInFlight();
}

void QCameraVX340SE::SetDeviceName(QString sDeviceName) { m_sDeviceName = sDeviceName; }

void QCameraVX340SE::SetDevicePath(QString sDevicePath) { m_sDevicePath = sDevicePath; }

void QCameraVX340SE::SetTempValueFromRuler(float fUpperLimit, float fLowerLimit, int nUnitId)
{
    LOG_INFO(QString("VX340SE SetTempValueFromRuler minTemp = [%1], maxTemp = [%2]")
                 .arg(ShortestText(fLowerLimit), ShortestText(fUpperLimit)));
    // The worker takes the lower limit first, the reverse of this method's own order. Without a
    // worker the limits are only logged.
    if (m_pWorker)
        m_pWorker->SetRulerLimits(FrameContract::RulerLimitToRaw(fLowerLimit, nUnitId),
                                  FrameContract::RulerLimitToRaw(fUpperLimit, nUnitId));
}

void QCameraVX340SE::ClearTempValueFromRuler()
{
    if (m_pWorker)
        m_pWorker->ClearRulerLimits();
}

void QCameraVX340SE::SendCommand(std::function<bool(QSerialUser&)> fnCommand, const std::vector<QObject*>& askers,
                                 CommandDone fnDone, int nMergeKey)
{
    QSerialUser::instance()->Post(
        askers,
        [pFound = m_pSerialFound, fnCommand = std::move(fnCommand)](QSerialUser& serial) {
            // A search that failed earlier is repeated before each command, so a camera plugged in
            // later is still found. If it fails again the command is not run and the result is
            // false.
            if (!*pFound)
                *pFound = serial.OpenSerial();
            return *pFound && fnCommand(serial);
        },
        std::move(fnDone), nMergeKey);
}

bool QCameraVX340SE::SetColorizeType(int nColorizeType, bool)
{
    // Known ids are 0 to 9; id 10 has no frame, so false is returned and nothing is queued. True
    // means queued, not sent.
    if (QSerialUser::instance()->PaletteFrame(nColorizeType).isEmpty())
        return false;
    SendColorize(nColorizeType, {});
    return true;
}

void QCameraVX340SE::SetColorizeTypeThen(int nColorizeType, CommandDone fnDone)
{
    if (QSerialUser::instance()->PaletteFrame(nColorizeType).isEmpty()) {
        fnDone(false);
        return;
    }
    SendColorize(nColorizeType, [this, nColorizeType, fnDone = std::move(fnDone)](bool bSent) {
        if (!bSent) {
            LOG_INFO(QString("VX340SE: the palette %1 could not be sent").arg(nColorizeType));
            // SendColorize leaves m_nColorizeInForce alone on failure: with palette 3 in force and
            // 7 requested, a failed send reports 3, so the display can go back to it.
            emit signal_colorizeTypeNotSent(static_cast<PublicDefsData::ColorizeType>(m_nColorizeInForce));
        }
        if (fnDone)
            fnDone(bSent);
    });
}

void QCameraVX340SE::SendColorize(int nColorizeType, CommandDone fnDone)
{
    SendCommand([nColorizeType](QSerialUser& serial) { return serial.ChangeColorizeType(nColorizeType); }, {this},
                [this, nColorizeType, fnDone = std::move(fnDone)](bool bSent) {
                    // Updated before fnDone runs, so the callback already sees the new palette in
                    // force.
                    if (bSent)
                        m_nColorizeInForce = nColorizeType;
                    if (fnDone)
                        fnDone(bSent);
                },
                kPaletteMergeKey);
}

bool QCameraVX340SE::OpenShutter()
{
    OpenShutterThen({});
    return true;
}

void QCameraVX340SE::OpenShutterThen(CommandDone fnDone)
{
    SendCommand([](QSerialUser& serial) { return serial.OpenShutter(); }, {this}, std::move(fnDone));
}

bool QCameraVX340SE::SwitchTempRange(int nRange, bool)
{
    SwitchTempRangeThen(nRange, {});
    return true;
}

void QCameraVX340SE::SwitchTempRangeThen(int nRange, CommandDone fnDone)
{
    // Range 0 selects the high-range frame; any other value selects the low-range one.
    SendCommand([nRange](QSerialUser& serial) { return serial.SwitchTempRange(nRange); }, {this},
                std::move(fnDone));
}

void QCameraVX340SE::UpgradeByFirmware(QObject* pAsker, CommandDone fnDone)
{
    // Both objects are askers, so the loss of either one before the job starts drops the command.
    SendCommand([](QSerialUser& serial) { return serial.Upgrade(); }, {this, pAsker},
                [fnDone = std::move(fnDone)](bool bSent) {
                    if (!bSent)
                        LOG_INFO("Upgrade send fail");
                    if (fnDone)
                        fnDone(bSent);
                });
}

// Once TakeFrame succeeds, this slot owns pTempData and pParam and has to free them or pass them
// on.
void QCameraVX340SE::slot_cameraFrameReceived(QImage imageSrc, QImage imageDest, uint8_t* pTempData,
                                              BasicParameter* pParam)
{
    // Only a frame the worker still holds for this camera may be used; any other was freed with its stream.
    if (!m_pWorker || !m_pWorker->TakeFrame(pTempData, pParam))
        return;
    // Never waits: the lock is held while signals are emitted, so a receiver that runs a nested
    // event loop could re-enter here, and blocking would deadlock. That frame is dropped and its
    // memory freed.
    if (!m_mutex.tryLock(0)) {
        delete[] pTempData;
        delete pParam;
        return;
    }
    try {
        ++m_nFramesTaken;
        m_pWorker->SetConsumed(m_nFramesTaken);
        EmitParameterChanges(*pParam);
        delete pParam;
        // Cleared so that the delete in the handler does nothing if a receiver of the frame signal
        // throws.
        pParam = nullptr;
        static const QMetaMethod frameSignal = QMetaMethod::fromSignal(&QCameraVX340SE::signal_cameraFrameReceived);
        // The temperature block leaves with the signal and is not freed here afterwards.
        if (isSignalConnected(frameSignal))
            emit signal_cameraFrameReceived(QImage(imageSrc), QImage(imageDest), pTempData);
        else
            delete[] pTempData; // nobody would receive it
    } catch (const std::exception& e) {
        qDebug() << e.what();
        delete pParam;
    }
    m_mutex.unlock();
}

void QCameraVX340SE::EmitParameterChanges(const BasicParameter& block)
{
    // m_last supplies the values sent below: if it held distance 1.0 and the block says 2.5,
    // signal_setDistance carries 2.5. Unchanged parameters emit nothing.
    for (const DeviceParameterKind eKind : TakeParameterChanges(block, m_last)) {
        switch (eKind) {
        case DeviceParameterKind::ColorizeType:
            // A palette changed on the camera itself also becomes the one to fall back to when a
            // later send fails.
            m_nColorizeInForce = m_last.nColorizeType;
            emit signal_setColorizeType(static_cast<PublicDefsData::ColorizeType>(m_last.nColorizeType));
            break;
        case DeviceParameterKind::Distance:
            emit signal_setDistance(m_last.fDistance);
            break;
        case DeviceParameterKind::Emissivity:
            emit signal_setEmissivity(m_last.fEmissivity);
            break;
        case DeviceParameterKind::AtmosphericTemp:
            emit signal_setAtmosphericTemp(m_last.fAtmosphericTemp);
            break;
        case DeviceParameterKind::TempRange:
            emit signal_setTempRange(m_last.nTempRange);
            break;
        }
    }
}

// Connected directly, so this runs on the thread that emits the failure and should not touch
// members without locking.
void QCameraVX340SE::slot_cameraFailed() { emit signal_cameraFailed(); }
