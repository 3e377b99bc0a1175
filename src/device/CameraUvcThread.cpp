/*
 * Runs one UVC camera through driver functions resolved at run time, from opening the device to
 * releasing it. The start slot occupies the worker thread for the whole stream: it opens the
 * matching device, creates the frame buffer, starts the stream and loops over frames until a stop
 * or repeated read failures. Other threads steer the loop through atomic flags and values, while
 * m_bBusy tells a close when the driver is no longer in use. Libraries must be loaded before the
 * start, and PrepareStart must precede the start slot. Emitted temperature planes stay registered
 * in m_framesInFlight until taken or freed.
 */
#include "CameraUvcThread.h"

#include "AppLog.h"
#include "DriverLibrary.h"
#include "FrameContract.h"
#include "UvcPicture.h"
#include "ProcessPriority.h"

#include <QDebug>
#include <QLibrary>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr const char* kLibsenuvc = "libsenuvc.dll";
constexpr const char* kLibsentemp = "libsentemp.dll";
constexpr const char* kLibfrmconv = "libfrmconv.dll";

void Debug(const QString& sText) { qDebug().noquote() << sText; }

} // namespace

CameraUvcThread::CameraUvcThread(const UvcModel& model)
    : QObject(nullptr),
      m_model(model)
{
    FrameContract::RegisterFrameTypes();
}

CameraUvcThread::~CameraUvcThread()
{
    // A camera deleted while streaming still ends its loop first: the thread cannot be joined otherwise.
    m_bStopRequested = true;
    m_bRunning = false;
    // quit takes effect only when the start slot has returned to the event loop, and wait has no
    // time limit. Once it returns, no loop is inside the driver, so the release below also covers
    // what FinishClose had to keep.
    if (m_pThread) {
        m_pThread->quit();
        m_pThread->wait();
        delete m_pThread;
    }
    ReleaseDevice();
    FreeFramesInFlight();
}

// The constructor gives the object no parent, which moveToThread requires. Slots reached through
// queued signals then run on the new thread, whereas methods called directly still run on the
// caller's.
void CameraUvcThread::StartThread()
{
    m_pThread = new QThread();
    moveToThread(m_pThread);
    m_pThread->start(QThread::InheritPriority);
}

void CameraUvcThread::InitColorizeTable() { m_pColorizeTable = &ColorizeTable::Shared(); }

void CameraUvcThread::Log(const char* pszFunction, const QString& sText, const char* pszFile, int nLine) const
{
    // A frame loop left running at the program's end may log while the log shuts down: Write allows for it.
    AppLog::Write(spdlog::source_loc{pszFile, nLine, AppLog::QualifiedName(m_model.pszWorkerClass, pszFunction)},
                  spdlog::level::info, sText);
}

bool CameraUvcThread::LoadDeviceLibraries()
{
    using DriverLibrary::Resolve;
    // A repeated load starts from nothing: old handles, entry points and the frame buffer go
    // before new ones are stored.
    UnloadLibraries();
    m_bStreamClosed = false;

    const QString sLibsenuvcPath = DriverLibrary::ModelLibraryPath(m_model.pszFolder, kLibsenuvc);
    Debug("sLibsenuvcPath: " + sLibsenuvcPath);
    m_pLibUvc = new QLibrary(sLibsenuvcPath);
    if (!DriverLibrary::Load(*m_pLibUvc)) {
        delete m_pLibUvc;
        m_pLibUvc = nullptr;
        return false;
    }
    QLibrary& uvc = *m_pLibUvc;
    Resolve(uvc, "vdcmd_init", m_vdcmd_init);
    Resolve(uvc, "vdcmd_set_polling_wait_time", m_vdcmd_set_polling_wait_time);
    Resolve(uvc, "uvc_camera_init", m_uvc_camera_init);
    Resolve(uvc, "uvc_camera_list", m_uvc_camera_list);
    Resolve(uvc, "uvc_camera_info_get", m_uvc_camera_info_get);
    Resolve(uvc, "uvc_camera_open", m_uvc_camera_open);
    Resolve(uvc, "uvc_camera_stream_start", m_uvc_camera_stream_start);
    Resolve(uvc, "uvc_camera_stream_close", m_uvc_camera_stream_close);
    Resolve(uvc, "uvc_camera_close", m_uvc_camera_close);
    Resolve(uvc, "uvc_camera_release", m_uvc_camera_release);
    Resolve(uvc, "uvc_frame_buf_create", m_uvc_frame_buf_create);
    Resolve(uvc, "uvc_frame_buf_release", m_uvc_frame_buf_release);
    Resolve(uvc, "uvc_frame_get", m_uvc_frame_get);
    Resolve(uvc, "pseudo_color_set", m_pseudo_color_set);
    Resolve(uvc, "shutter_sta_set", m_shutter_sta_set);
    Resolve(uvc, "ooc_b_update", m_ooc_b_update);
    Resolve(uvc, "set_prop_tpd_params", m_set_prop_tpd_params);
    Resolve(uvc, "tpd_get_point_temp_info", m_tpd_get_point_temp_info);
    Resolve(uvc, "oem_read", m_oem_read);

    // Loaded for the calls their libraries offer; a missing one is not an error.
    const auto loadOptional = [this](const char* pszLibrary, const char* pszFunction, void*& pTarget) {
        auto* pLibrary = new QLibrary(DriverLibrary::ModelLibraryPath(m_model.pszFolder, pszLibrary));
        if (!DriverLibrary::Load(*pLibrary, DriverLibrary::Need::Optional)) {
            delete pLibrary;
            return static_cast<QLibrary*>(nullptr);
        }
        // The library stays loaded even when the function is not found; only the pointer is left
        // null and the gap reported.
        pTarget = reinterpret_cast<void*>(pLibrary->resolve(pszFunction));
        if (!pTarget)
            DriverLibrary::ReportMissing(pszFunction);
        return pLibrary;
    };
    m_pLibTemp = loadOptional(kLibsentemp, "get_point_temp", m_get_point_temp);
    m_pLibFrmconv = loadOptional(kLibfrmconv, "raw_data_cut", m_raw_data_cut);
    return true;
}

void CameraUvcThread::UnloadLibraries()
{
    // The driver's frame buffer cannot outlive the driver.
    if (m_pFrameBuffer && m_uvc_frame_buf_release)
        m_uvc_frame_buf_release(m_pFrameBuffer);
    m_pFrameBuffer = nullptr;

    // Each handle is nulled after deletion, so a second unload skips it.
    for (QLibrary** ppLibrary : {&m_pLibUvc, &m_pLibFrmconv, &m_pLibTemp}) {
        if (!*ppLibrary)
            continue;
        (*ppLibrary)->unload();
        delete *ppLibrary;
        *ppLibrary = nullptr;
    }
    // These addresses point into the library just unloaded. Nulling them lets the null tests at
    // the call sites skip the call or return -1 instead of jumping into unmapped code.
    m_vdcmd_init = nullptr;
    m_vdcmd_set_polling_wait_time = nullptr;
    m_uvc_camera_init = nullptr;
    m_uvc_camera_list = nullptr;
    m_uvc_camera_info_get = nullptr;
    m_uvc_camera_open = nullptr;
    m_uvc_camera_stream_start = nullptr;
    m_uvc_camera_stream_close = nullptr;
    m_uvc_camera_close = nullptr;
    m_uvc_camera_release = nullptr;
    m_uvc_frame_buf_create = nullptr;
    m_uvc_frame_buf_release = nullptr;
    m_uvc_frame_get = nullptr;
    m_pseudo_color_set = nullptr;
    m_shutter_sta_set = nullptr;
    m_ooc_b_update = nullptr;
    m_set_prop_tpd_params = nullptr;
    m_tpd_get_point_temp_info = nullptr;
    m_oem_read = nullptr;
    m_get_point_temp = nullptr;
    m_raw_data_cut = nullptr;
}

// The stop flag is cleared here and not in the start slot, so a close that arrives while the slot
// is still queued is kept: PrepareStart, RequestStop, then the slot sees the flag and returns.
// Busy is set here too, so that such a close waits for the queued slot.
void CameraUvcThread::PrepareStart()
{
    m_bStopRequested = false;
    m_bBusy = true;
}

void CameraUvcThread::slot_startCameraStreaming()
{
    // A guard object, so that each return path below, early or late, clears the busy flag and
    // wakes a waiting close.
    struct BusyEnd {
        CameraUvcThread* p;
        ~BusyEnd() { p->EndBusy(); }
    } busyEnd{this};
    if (m_bStopRequested)
        return; // closed before the stream could start

    ProcessPriority::RaiseToHigh();

    int nRet = IrCameraOpen();
    if (nRet < 0) {
        Debug("ir camera open failed!");
        Log("slot_startCameraStreaming", QString("ir camera open failed:%1").arg(nRet));
        ReportFailure();
        return;
    }
    if (m_vdcmd_set_polling_wait_time)
        m_vdcmd_set_polling_wait_time(UvcDriver::kPollingWaitMs);
    if (m_vdcmd_init)
        m_vdcmd_init();
    // Needs the stream record that OpenIfOwn filled, and must come before the stream start, which
    // refuses to run without a buffer.
    CreateDataDemo();
    nRet = IrCameraStreamOn();
    if (nRet < 0) {
        Debug("ir camera stream on failed!");
        Log("slot_startCameraStreaming", QString("ir camera stream on failed:%1").arg(nRet));
        // m_bOpened is still false here, so a later ReleaseDevice will not try to stop a stream
        // that never started; the open device is closed at once.
        CloseOpenedDevice();
        ReportFailure();
        return;
    }
    // From here on a stream stop is owed, and ReleaseDevice reads this flag to know it.
    m_bOpened = true;
    // Blocks until the stream ends. The worker's event loop handles nothing meanwhile, so settings
    // reach the stream through atomics and not through queued slots.
    if (!StreamFunction())
        ReportFailure();
}

void CameraUvcThread::ReportFailure()
{
    // A close that is under way stopped the stream on purpose.
    if (!m_bStopRequested)
        emit signal_cameraFailed();
}

// Returns 0 with the device open and m_streamParam filled, or a negative value with no device left
// open by this call.
int CameraUvcThread::IrCameraOpen()
{
    const char* pszFunction = "IrCameraOpen";
    Log(pszFunction, "IrCameraOpen in");
    if (!m_uvc_camera_init || !m_uvc_camera_list || !m_uvc_camera_info_get || !m_uvc_camera_open)
        return -1;

    int nRet = m_uvc_camera_init();
    Log(pszFunction, QString("uvc_camera_init:%1").arg(nRet));
    if (nRet < 0)
        return nRet;

    UvcDeviceEntry devices[UvcDriver::kMaxDevices];
    // The whole array is scanned below, so entries the driver leaves unfilled must read as zeros
    // and not as stack contents.
    std::memset(devices, 0, sizeof(devices));
    nRet = m_uvc_camera_list(devices);
    Log(pszFunction, QString("uvc_camera_list:%1").arg(nRet));
    if (nRet < 0)
        return nRet;

    // The device this camera object was made for, by the name the driver gives it: never another camera of the
    // family, which may be in use by another copy of the driver. Once its serial number is known, the device of that
    // name that gives it (a twin of the same name, or a device another copy holds, does not); before, the one device
    // of that name: without a name, or with one that the driver gives another device too, which device is this
    // camera's cannot be told, and none is opened.
    const QString sEntryName = m_sEntryName;
    const auto isOwnName = [&sEntryName](const UvcDeviceEntry& entry) {
        return entry.nVendorId == UvcDriver::kVendorId && entry.nProductId == UvcDriver::kProductId
               && !sEntryName.isEmpty() && UvcDriver::DeviceName(entry) == sEntryName;
    };
    const UvcDeviceEntry* pEnd = devices + UvcDriver::kMaxDevices;
    const auto nOfName = std::count_if(static_cast<const UvcDeviceEntry*>(devices), pEnd, isOwnName);
    // Two entries with the same name and no serial number give -1 here; with a serial number
    // known, both are tried in turn below.
    if (nOfName > 1 && m_sSerialNumber.isEmpty()) {
        Log(pszFunction, "more than one device of this name: " + sEntryName);
        return -1;
    }
    if (nOfName == 0) {
        Log(pszFunction, "can not get this device!");
        return -1;
    }
    nRet = -1;
    // A candidate that turns out to be another camera is closed again inside OpenIfOwn before the
    // next is tried. If none fits, nRet holds the result of the last attempt.
    for (const UvcDeviceEntry* pDevice = devices; pDevice != pEnd; ++pDevice) {
        if (!isOwnName(*pDevice))
            continue;
        Debug("name: " + UvcDriver::DeviceName(*pDevice));
        Log(pszFunction, QString("can get this device! dev_index:%1").arg(pDevice - devices));
        nRet = OpenIfOwn(*pDevice);
        if (nRet == 0)
            break;
    }
    if (nRet < 0)
        return nRet;
    Log(pszFunction, "IrCameraOpen out");
    return 0;
}

int CameraUvcThread::OpenIfOwn(const UvcDeviceEntry& device)
{
    const char* pszFunction = "IrCameraOpen";
    UvcDeviceInfo info;
    std::memset(&info, 0, sizeof(info));
    int nRet = m_uvc_camera_info_get(device, &info);
    Log(pszFunction, QString("uvc_camera_info_get:%1").arg(nRet));
    if (nRet < 0)
        return nRet;

    // The frame loop reads a whole raw frame from the driver's buffer, whatever the stream says: a stream size
    // that cannot hold one (or no size at all) is refused before the device is opened.
    const int nStreamWidth = info.IntAt(UvcDeviceInfo::kStreamWidthOffset);
    const int nStreamHeight = info.IntAt(UvcDeviceInfo::kStreamHeightOffset);
    const int nFrameBytes = UvcDriver::StreamFrameBytes(nStreamWidth, nStreamHeight);
    if (nFrameBytes < 0) {
        Debug(QString("stream %1 x %2 cannot hold a raw frame").arg(nStreamWidth).arg(nStreamHeight));
        return -1;
    }

    nRet = m_uvc_camera_open(device);
    Log(pszFunction, QString("uvc_camera_open:%1").arg(nRet));
    if (nRet < 0)
        return nRet;
    // Set straight after the open, so that CloseOpenedDevice does its work if the serial check
    // below rejects the device.
    m_bDeviceOpened = true;

    // The number can be read only through the opened device, hence open first and compare
    // afterwards. Without the read function the number stays empty, differs from the known one,
    // and the device is refused.
    if (!m_sSerialNumber.isEmpty()) {
        if (m_vdcmd_set_polling_wait_time)
            m_vdcmd_set_polling_wait_time(UvcDriver::kPollingWaitMs);
        if (m_vdcmd_init)
            m_vdcmd_init();
        const QString sSerialNumber = m_oem_read ? UvcDriver::SerialNumberOf(UvcDriver::ReadProductInfo(m_oem_read))
                                                 : QString();
        if (sSerialNumber != m_sSerialNumber) {
            Log(pszFunction, QString("another camera of this name (SN %1), not %2").arg(sSerialNumber, m_sSerialNumber));
            CloseOpenedDevice();
            return -1;
        }
    }

    // Walks the mode records for debug output only. The bound keeps both 4-byte integers, at
    // nOffset and nOffset + 4, inside the info block; a zero width or height ends the list early.
    for (size_t nOffset = UvcDeviceInfo::kModeListOffset; nOffset + 8 <= UvcDeviceInfo::kSize;
         nOffset += UvcDeviceInfo::kModeStride) {
        const int nWidth = info.IntAt(nOffset), nHeight = info.IntAt(nOffset + 4);
        if (nWidth == 0 || nHeight == 0)
            break;
        Debug(QString("width: %1 height: %2").arg(nWidth).arg(nHeight));
    }

    // Reached only for an accepted device, so a rejected candidate leaves no trace in the record
    // used by the buffer and the stream start.
    m_streamParam = UvcStreamParam{};
    m_streamParam.device = device;
    std::memcpy(m_streamParam.format, info.bytes + UvcDeviceInfo::kFormatOffset, UvcDeviceInfo::kFormatBytes);
    m_streamParam.nWidth = nStreamWidth;
    m_streamParam.nHeight = nStreamHeight;
    m_streamParam.nFrameBytes = nFrameBytes;
    m_streamParam.nFrameRate = info.IntAt(UvcDeviceInfo::kFrameRateOffset);
    m_streamParam.nTimeout = UvcDriver::kStreamTimeout;
    return 0;
}

void CameraUvcThread::CreateDataDemo()
{
    Log("CreateDataDemo", "CreateDataDemo in");
    // An existing buffer is kept. A failed creation is not reported here but shows up as a null
    // buffer in IrCameraStreamOn.
    if (!m_pFrameBuffer && m_uvc_frame_buf_create)
        m_pFrameBuffer = static_cast<uint8_t*>(m_uvc_frame_buf_create(m_streamParam));
    Log("CreateDataDemo", "CreateDataDemo out");
}

void CameraUvcThread::DestroyDataDemo()
{
    Log("DestroyDataDemo", "DestroyDataDemo in");
    if (m_pFrameBuffer && m_uvc_frame_buf_release)
        m_uvc_frame_buf_release(m_pFrameBuffer);
    m_pFrameBuffer = nullptr;
    Log("DestroyDataDemo", "DestroyDataDemo out");
}

int CameraUvcThread::IrCameraStreamOn()
{
    Log("IrCameraStreamOn", "IrCameraStreamOn in");
    // Without a frame buffer there is nothing to stream into.
    const int nRet = m_uvc_camera_stream_start && m_pFrameBuffer ? m_uvc_camera_stream_start(m_streamParam, 0) : -1;
    if (nRet < 0) {
        Log("IrCameraStreamOn", QString("uvc_camera_stream_start:%1").arg(nRet));
        return nRet;
    }
    // A stop requested during the open cleared this flag before it is set here. That is why the
    // loop tests m_bStopRequested as well: otherwise such a stop would be lost.
    m_bRunning = true;
    Log("IrCameraStreamOn", "IrCameraStreamOn out");
    return nRet;
}

int CameraUvcThread::IrCameraStreamOff()
{
    Log("IrCameraStreamOff", "IrCameraStreamOff in");
    m_bRunning = false;
    // The stream is closed before its buffer is released, since the driver may still write into
    // it. If the close fails, the buffer stays and m_bStreamClosed remains false; UnloadLibraries
    // releases the buffer later.
    const int nRet = m_uvc_camera_stream_close ? m_uvc_camera_stream_close(0) : -1;
    if (nRet < 0) {
        Log("IrCameraStreamOff", QString("IrCameraStreamOff:%1").arg(nRet));
        return nRet;
    }
    DestroyDataDemo();
    // Keeps ReleaseDevice from closing the stream again after the loop has already done so on read
    // failures.
    m_bStreamClosed = true;
    Log("IrCameraStreamOff", "IrCameraStreamOff out");
    return nRet;
}

// Returns false only when reads failed kReadFailureLimit times in a row, and true when it was
// asked to stop. The iteration number n counts failed reads too, so the deferred steps come at
// fixed iterations and not after a fixed number of good frames.
bool CameraUvcThread::StreamFunction()
{
    const char* pszFunction = "StreamFunction";
    Log(pszFunction, "StreamFunction in");
    m_nFrameRate = m_streamParam.nFrameRate;
    Debug(QString("fps: %1").arg(m_nFrameRate));

    int nFailures = 0;
    for (long long n = 0; m_bRunning && !m_bStopRequested; ++n) {
        const int nRet = m_uvc_frame_get ? m_uvc_frame_get(m_pFrameBuffer) : -1;
        if (nRet < 0) {
            ++nFailures;
            Log(pszFunction, QString("overtime_cnt:%1").arg(nFailures));
            if (nFailures >= kReadFailureLimit) {
                IrCameraStreamOff();
                Log(pszFunction, QString("uvc_frame_get failed:%1").arg(nRet));
                return false;
            }
        } else {
            // Only consecutive failures count: fail, fail, good, fail leaves the counter at 1,
            // while three failures in a row end the stream.
            nFailures = 0;
        }

        // A failed read left no new frame in the buffer: nothing is emitted for it.
        if (nRet >= 0 && n > kPaletteIteration)
            EmitFrame(m_pFrameBuffer);

        if (m_bDeferredPalette && n == kPaletteIteration)
            ApplyDeferredPalette();
        // The range is read when it is applied, so of several deferred switches before iteration
        // 50 the last one wins.
        if (m_bDeferredRange && n == kRangeIteration) {
            m_bDeferredRange = false;
            const int nRangeRet = m_set_prop_tpd_params
                                      ? m_set_prop_tpd_params(UvcDriver::kTempRangeProperty,
                                                              static_cast<uint16_t>(m_nRange.load()))
                                      : -1;
            Debug(QString("SwitchTempRange nRet:%1").arg(nRangeRet));
        }
    }
    Log(pszFunction, "StreamFunction out");
    return true;
}

void CameraUvcThread::EmitFrame(const uint8_t* pFrame)
{
    // With two planes still untaken the third frame is skipped before any painting or allocation,
    // which bounds the memory a slow receiver can tie up.
    if (m_framesInFlight.Count() >= static_cast<size_t>(kFramesInFlight))
        return; // the receiver is behind: drop this frame rather than queue it
    using FrameContract::kSensorHeight;
    using FrameContract::kSensorWidth;
    try {
        // Both pictures in one pass, turned as they are emitted, into pictures the painter reuses once the
        // receivers have let them go.
        const bool bIsotherm = m_bIsotherm;
        const UvcFramePainter::IsothermBand band{m_fLowerLimit, m_fUpperLimit};
        const UvcFramePainter::Pictures pictures = m_painter.Paint(pFrame, kSensorWidth, kSensorHeight, PixelTable(),
                                                                   bIsotherm ? &band : nullptr, kPictureTurn);
        // Thrown to reach the handler below: the frame is dropped and the stream goes on with the
        // next one.
        if (pictures.imageSrc.isNull() || pictures.imageDest.isNull())
            throw std::bad_alloc();

        std::unique_ptr<uint8_t[]> pTempData(new uint8_t[FrameContract::kTempDataBytes]);
        // The temperature plane follows the first kTempDataBytes bytes of the raw frame. It is
        // copied because the next read reuses the driver's buffer.
        std::memcpy(pTempData.get(), pFrame + FrameContract::kTempDataBytes, FrameContract::kTempDataBytes);
        // Registered before the signal, since the receiver may run on another thread and call
        // TakeFrame before emit returns. Once release has run, the plane is freed through this
        // register or by whoever took it.
        m_framesInFlight.Add({pTempData.get()});
        emit signal_cameraFrameReceived(pictures.imageSrc, pictures.imageDest, pTempData.release());
    } catch (...) {
        Debug("pCTemp or pCTemp1 is null");
    }
}

QImage CameraUvcThread::CreateImageFromYuyv(const uint8_t* pFrame, int nWidth, int nHeight) const
{
    return UvcPicture::CreateImageFromYuyv(pFrame, nWidth, nHeight, PixelTable());
}

QImage CameraUvcThread::CreateImageFromYuyvByRuler(const uint8_t* pFrame, int nWidth, int nHeight, float fLower,
                                                   float fUpper, QImage& colourImage) const
{
    return UvcPicture::CreateImageFromYuyvByRuler(pFrame, nWidth, nHeight, fLower, fUpper, colourImage,
                                                  PixelTable());
}

// Index 0, an index out of range or a missing table set gives null, which selects the formula. It
// is looked up for each painted frame, so a palette change shows on the next one without a
// restart.
const ColorizeTable::Table* CameraUvcThread::PixelTable() const
{
    const int nIndex = m_nPaletteIndex;
    if (!m_pColorizeTable || nIndex < 1 || nIndex >= ColorizeTable::kPaletteCount)
        return nullptr;
    return &(*m_pColorizeTable)[nIndex];
}

// Sends grey whatever palette was chosen: the choice itself is already in m_nPaletteIndex and is
// applied by the tables on the program's side.
void CameraUvcThread::ApplyDeferredPalette()
{
    SetCameraColour(UvcDriver::kGreyColour);
    m_bDeferredPalette = false;
}

int CameraUvcThread::SetCameraColour(int nColour)
{
    const int nRet = m_pseudo_color_set ? m_pseudo_color_set(0, nColour) : -1;
    Debug(QString("SetColorizeType:%1 nRet:%2").arg(nColour).arg(nRet));
    return nRet;
}

bool CameraUvcThread::SetColorizeType(int nValue, bool bDeferred)
{
    // Stored even when deferred, so the table is in place before the first frame is emitted.
    // Palette 3 set at once sends nothing to the camera; palette 0 sends the grey colour and
    // reports its result.
    m_nPaletteIndex = nValue;
    if (bDeferred) {
        m_bDeferredPalette = true;
        return true;
    }
    // Palette 0 is drawn by the formula from the camera's grey output; the others only change the tables.
    if (nValue == 0)
        return SetCameraColour(UvcDriver::kGreyColour) == 0;
    return true;
}

bool CameraUvcThread::SwitchTempRange(int nRange, bool bDeferred)
{
    if (bDeferred) {
        // The value goes in before the flag, so the loop that sees the flag finds the new range.
        m_nRange = nRange;
        m_bDeferredRange = true;
        return true;
    }
    const int nRet = m_set_prop_tpd_params
                         ? m_set_prop_tpd_params(UvcDriver::kTempRangeProperty, static_cast<uint16_t>(nRange))
                         : -1;
    Debug(QString("SwitchTempRange nRet:%1").arg(nRet));
    return nRet == 0;
}

// Two driver calls in order; the second is made only if the first returned 0. Any nonzero result
// counts as failure here, unlike the open and stream calls, where only negative ones do.
bool CameraUvcThread::OpenShutter()
{
    int nRet = m_shutter_sta_set ? m_shutter_sta_set(1) : -1;
    if (nRet != 0) {
        Debug(QString("m_shutter_sta_set failed nRet:%1").arg(nRet));
        return false;
    }
    nRet = m_ooc_b_update ? m_ooc_b_update(0) : -1;
    if (nRet != 0) {
        Debug(QString("m_ooc_b_update failed nRet:%1").arg(nRet));
        return false;
    }
    return true;
}

void CameraUvcThread::SetRulerLimits(float fLowerRaw, float fUpperRaw)
{
    m_fLowerLimit = fLowerRaw;
    m_fUpperLimit = fUpperRaw;
    // Switched on last, so that a loop which sees the band enabled finds limits already stored.
    m_bIsotherm = true;
}

void CameraUvcThread::ClearRulerLimits() { m_bIsotherm = false; }

void CameraUvcThread::EndBusy()
{
    {
        // The flag changes under the mutex so that a waiter cannot test it, miss the notification
        // and then sleep until its timeout. The signal follows afterwards, when IsBusy is already
        // false for its receivers.
        std::lock_guard lock(m_idleMutex);
        m_bBusy = false;
    }
    m_idle.notify_all();
    emit signal_streamEnded();
}

bool CameraUvcThread::WaitUntilIdle(int nMs)
{
    std::unique_lock lock(m_idleMutex);
    // The predicate is tested before sleeping and after each wake, so an idle worker returns true
    // at once and a spurious wake does not end the wait.
    return m_idle.wait_for(lock, std::chrono::milliseconds(nMs), [this] { return !m_bBusy; });
}

// Touches only atomics and neither waits nor releases anything, so any thread may call it.
void CameraUvcThread::StopLoop()
{
    m_bStopRequested = true;
    m_bRunning = false;
}

void CameraUvcThread::RequestStop()
{
    const QString sWord = m_model.pszModelWord;
    Log("CloseCamera", sWord + " CloseCamera in");
    m_bStopRequested = true;
    const bool bWasRunning = m_bRunning.exchange(false);
    // Busy counts as well as running, because the start slot may still be queued or opening the
    // device, before the loop has begun.
    m_bCloseWaited = bWasRunning || m_bBusy;
    if (m_bCloseWaited)
        Log("CloseCamera", sWord + " CloseCamera closing 01");
}

void CameraUvcThread::FinishClose()
{
    const QString sWord = m_model.pszModelWord;
    // The exchange resets the mark, so the second message appears once for each close that had to
    // wait.
    if (std::exchange(m_bCloseWaited, false))
        Log("CloseCamera", sWord + " CloseCamera closing 02");
    if (m_bBusy) {
        // The loop is still inside the driver: stopping or releasing now would pull the buffer and the
        // library from under it. The destructor releases them once the thread has ended.
        Debug(sWord + " CloseCamera: the stream did not end in time");
    } else {
        ReleaseDevice();
    }
    Log("CloseCamera", sWord + " CloseCamera out");
}

void CameraUvcThread::CloseCamera()
{
    RequestStop();
    // The result of the wait is not needed: FinishClose looks at the busy flag again and keeps the
    // driver if the 30 seconds ran out.
    if (m_bBusy)
        WaitUntilIdle(kCloseWaitMs);
    FinishClose();
}

void CameraUvcThread::CloseOpenedDevice()
{
    // The exchange makes the close happen once per open, even when a failed start has closed the
    // device and ReleaseDevice calls here again.
    if (!m_bDeviceOpened.exchange(false))
        return;
    if (m_uvc_camera_close)
        m_uvc_camera_close();
    Log("CloseCamera", QString(m_model.pszModelWord) + " CloseCamera closing,uvc_camera_close");
}

// The order matters: stream, device, driver, then libraries, since each earlier step calls into
// the library that the last one unloads. A second run, as from the destructor after a normal
// close, finds cleared flags and null pointers and does nothing.
void CameraUvcThread::ReleaseDevice()
{
    if (m_bOpened.exchange(false) && !m_bStreamClosed)
        IrCameraStreamOff();
    CloseOpenedDevice();
    if (m_uvc_camera_release)
        m_uvc_camera_release();
    UnloadLibraries();
}

bool CameraUvcThread::TakeFrame(uint8_t* pTempData) { return m_framesInFlight.Take(pTempData); }

// The destructor calls this after joining the thread, when the loop can no longer add a plane.
void CameraUvcThread::FreeFramesInFlight() { m_framesInFlight.FreeAll(); }
