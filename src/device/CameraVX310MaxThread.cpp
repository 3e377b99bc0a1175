/*
 * Streams a camera that delivers a thermal and a visible picture in one raw frame, through driver
 * libraries loaded at run time into m_entries, and joins the pictures with the fusion engine.
 * StartStream finds the right device by serial number, opens the handles and reads the
 * calibration; StreamFunction sets up the engine, then splits, fuses and hands on frames. Photo
 * mode, palette and distance are shared members that the loop picks up while running. Without a
 * usable calibration the modes that need it show the thermal picture. The libraries must outlive
 * the handles, so they are unloaded after ReleaseStream.
 */
#include "CameraVX310MaxThread.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "ColorizeTable.h"
#include "DevicePalette.h"
#include "DriverLibrary.h"
#include "FrameContract.h"
#include "FusionDistanceTable.h"
#include "FusedPlane.h"
#include "FusionEngine.h"
#include "PublicDefsData.h"
#include "StereoRectification.h"
#include "UvcDriver.h"
#include "frmconv.h"

#include <QDebug>
#include <QLibrary>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

namespace {

constexpr const char* kModelFolder = "/dll/dll_x310max";
constexpr const char* kConfigFile = "/cfg/stream_win_OMNI.conf";
constexpr const char* kCalibrationFile = "default_data/dual_fusion.bin";
constexpr int kAuxiliaryBytes = 101;

// The engine's set-up: visible, thermal and output sizes (rows, columns), the distances of the slider's ends.
constexpr int kThermalRows = 192, kThermalCols = 256;
constexpr float kMinDistance = 0.2f;
constexpr float kMaxDistance = 4.0f;
constexpr float kIdentityAffine[6] = {1, 0, 0, 0, 1, 0};
constexpr int kMeanWeight = 100;
constexpr int kLpyGain = 10;

void Debug(const QString& sText) { qDebug().noquote() << sText; }

// Every disparity range the engine accepts at the camera's picture size (its largest disparity is bounded by the
// size of its shift tables) has a distance table entry for each of its disparities.
static_assert(dual_align_fusion::shift_table_bytes(CameraVX310MaxThread::kVisibleHeight,
                                                   CameraVX310MaxThread::kVisibleWidth, true,
                                                   FusionDistanceTable::kCapacity - 1)
                      > dual_align_fusion::kMaxShiftTableBytes
                  && dual_align_fusion::shift_table_bytes(CameraVX310MaxThread::kVisibleHeight,
                                                          CameraVX310MaxThread::kVisibleWidth, false,
                                                          FusionDistanceTable::kCapacity - 1)
                         > dual_align_fusion::kMaxShiftTableBytes,
              "the fusion distance table must cover the largest disparity range");

// The start type by the product's picture height.
int StartType(int nHeight)
{
    // An unknown height is reported but does not stop the start: it is given type 0, the same as
    // 386 rows.
    switch (nHeight) {
    case 386:
        return 0;
    case 384:
        return 1;
    case 192:
        return 2;
    case 1080:
        return 3;
    case 2304:
        return 4;
    default:
        std::printf("||  UNKNOW TYPE  %d \n", nHeight);
        return 0;
    }
}

const char* FormatText(int nFormat)
{
    // NV12 with temperatures is requested as NV12, but NV12 without them as MJPEG. The results are
    // literals, so the pointer kept in the start parameters stays valid.
    switch (nFormat) {
    case kYuyvImage:
    case kYuyvAndTemp:
    case kUyvyImage:
        return "YUYV";
    case kNv12Image:
        return "MJPEG";
    case kNv12AndTemp:
        return "NV12";
    default:
        return "";
    }
}

// Type 3, for example, gives "XK9003". SetUpFusion registers the palettes under these codes and
// fusion_set_palette selects them by the same codes, so both sides must build them here.
QByteArray PaletteCode(int nType) { return QString("XK900%1").arg(nType).toLatin1(); }

template <typename Function>
void Resolve(QLibrary* pLibrary, const char* pszName, Function*& pTarget)
{
    // Cleared first, so that a library that did not load leaves a null entry instead of an old
    // address. The callers test for null.
    pTarget = nullptr;
    if (pLibrary)
        DriverLibrary::Resolve(*pLibrary, pszName, pTarget);
}

} // namespace

CameraVX310MaxThread::CameraVX310MaxThread() = default;

CameraVX310MaxThread::~CameraVX310MaxThread()
{
    // The order matters: the loop uses the handles, and ReleaseStream calls the libraries through
    // m_entries. So the thread ends first, then the stream is released, and the code is unloaded
    // last.
    JoinThread();
    ReleaseStream();
    UnloadLibraries();
}

// ---- Libraries and configuration (GUI thread) -------------------------------------------------------------------

bool CameraVX310MaxThread::LoadDeviceLibraries()
{
    UnloadLibraries();
    // Gives null instead of a QLibrary that failed to load. A loaded one belongs to the member it
    // is stored in until UnloadLibraries deletes it.
    const auto load = [](const char* pszName) {
        auto* pLibrary = new QLibrary(DriverLibrary::ModelLibraryPath(kModelFolder, pszName));
        if (DriverLibrary::Load(*pLibrary))
            return pLibrary;
        delete pLibrary;
        return static_cast<QLibrary*>(nullptr);
    };
    Debug("sLibsencamPath: " + DriverLibrary::ModelLibraryPath(kModelFolder, "libsencam.dll"));
    m_pLibSencam = load("libsencam.dll");
    // Only this library is required at this point. If another one is missing its entries stay
    // null: HasStartEntries then refuses the start for the handle functions, while a missing
    // palette, gain, shutter, device information or file function costs only its own feature.
    if (!m_pLibSencam)
        return false;
    Entries& e = m_entries;
    Resolve(m_pLibSencam, "ir_control_handle_create", e.ir_control_handle_create);
    Resolve(m_pLibSencam, "ir_control_handle_delete", e.ir_control_handle_delete);
    Resolve(m_pLibSencam, "ir_video_handle_create", e.ir_video_handle_create);
    Resolve(m_pLibSencam, "ir_video_handle_delete", e.ir_video_handle_delete);

    m_pLibSendvs = load("libsendvs.dll");
    Resolve(m_pLibSendvs, "sendvs_usb_handle_create", e.sendvs_usb_handle_create);
    Resolve(m_pLibSendvs, "sendvs_usb_handle_delete", e.sendvs_usb_handle_delete);
    Resolve(m_pLibSendvs, "sendvs_camera_handle_create_with_exist_instance",
            e.sendvs_camera_handle_create_with_exist_instance);
    Resolve(m_pLibSendvs, "sendvs_camera_handle_delete", e.sendvs_camera_handle_delete);
    m_pLibSencmd = load("libsencmd.dll");
    Resolve(m_pLibSencmd, "sencmd_create_handle", e.sencmd_create_handle);
    Resolve(m_pLibSencmd, "sencmd_delete_handle", e.sencmd_delete_handle);
    Resolve(m_pLibSencmd, "basic_device_info_get", e.basic_device_info_get);
    Resolve(m_pLibSencmd, "basic_ffc_update", e.basic_ffc_update);
    Resolve(m_pLibSencmd, "basic_gain_set", e.basic_gain_set);
    Resolve(m_pLibSencmd, "basic_palette_idx_set", e.basic_palette_idx_set);
    m_pLibSenupgrade = load("libsenupgrade.dll");
    Resolve(m_pLibSenupgrade, "single_file_read", e.single_file_read);

    m_bStreamStarted = false;
    return LoadProduct(kConfigFile, kProductNumber, CheckFrameLayout, m_product);
}

bool CameraVX310MaxThread::CheckFrameLayout(const StreamConfig&, const StreamFrameInfo& sizes)
{
    // The part called temp carries the visible picture for this camera, and the image part holds
    // the thermal picture followed by its temperature plane. Fuse reads both at fixed sizes
    // without checking again, so a product with smaller parts has to be refused here.
    if (sizes.image.nByteSize < static_cast<uint32_t>(kImagePartBytes)
        || sizes.temp.nByteSize < static_cast<uint32_t>(kVisibleBytes)) {
        std::printf("image part of %u bytes or temperature part of %u bytes smaller than %d and %d bytes\n",
                    sizes.image.nByteSize, sizes.temp.nByteSize, kImagePartBytes, kVisibleBytes);
        return false;
    }
    return true;
}

void CameraVX310MaxThread::UnloadLibraries()
{
    if (IsBusy())
        return; // the stream still calls them; the destructor unloads them
    // Cleared before the libraries go, so that no entry points into unloaded code.
    m_entries = Entries{};
    for (QLibrary** ppLibrary : {&m_pLibSencam, &m_pLibSendvs, &m_pLibSencmd, &m_pLibSenupgrade}) {
        if (!*ppLibrary)
            continue;
        (*ppLibrary)->unload();
        // Deleting a QLibrary does not unload it, hence the explicit unload before.
        delete *ppLibrary;
        *ppLibrary = nullptr;
    }
}

// ---- Stream start (worker thread) -----------------------------------------------------------------------------

bool CameraVX310MaxThread::HasStartEntries() const
{
    const Entries& e = m_entries;
    // The delete functions are required along with the create functions, so that a stream does not
    // start that could not be taken down again. Optional functions are left out here and tested
    // where they are called.
    return e.ir_control_handle_create && e.ir_control_handle_delete && e.ir_video_handle_create
           && e.ir_video_handle_delete && e.sendvs_usb_handle_create && e.sendvs_usb_handle_delete
           && e.sendvs_camera_handle_create_with_exist_instance && e.sendvs_camera_handle_delete
           && e.sencmd_create_handle && e.sencmd_delete_handle;
}

bool CameraVX310MaxThread::StartStream()
{
    if (!HasStartEntries()) {
        std::printf("driver functions missing, the stream cannot start\n");
        return false;
    }
    const Entries& e = m_entries;
    const StreamDeviceId& id = m_product.uvcStream.deviceId;
    // Has to come before the handles below are created, because the search opens and closes the
    // candidate devices itself.
    const int nSameId = ChooseOwnDevice(id);
    if (nSameId < 0)
        return false;
    m_openParam = {id.nPid, id.nVid, nSameId};
    DestroyStreamFrameInfo(&m_frameInfo);
    m_frameInfo = StreamFrameInfo{};
    // The rest of the start and the loop read this copy, not m_product, which LoadDeviceLibraries
    // fills.
    m_streamProduct = m_product;

    // From here on a failure just returns false. The handles made so far stay in the members for
    // ReleaseStream, which tests each one.
    if (e.ir_control_handle_create(&m_pControlHandle) != SENCAM_OK || !m_pControlHandle)
        return false;
    m_pUsbHandle = e.sendvs_usb_handle_create(m_pControlHandle);
    if (!m_pUsbHandle)
        return false;
    const int nOpen = m_pControlHandle->ops.open(m_pUsbHandle, &m_openParam);
    std::printf("init stream handle\n");
    if (nOpen != SENCAM_OK || e.ir_video_handle_create(&m_pVideoHandle) != SENCAM_OK || !m_pVideoHandle)
        return false;
    if (e.sendvs_camera_handle_create_with_exist_instance(m_pVideoHandle, m_pUsbHandle) != SENCAM_OK)
        return false;
    // Set before init, so that a failed init is undone as well: ReleaseStream stops, closes and
    // releases through the video handle only when this flag is set.
    m_bVideoBound = true;
    const int nInit = m_pVideoHandle->ops.init(m_pUsbHandle, &m_openParam);
    std::printf("init video : %d\n", nInit);
    if (nInit != SENCAM_OK)
        return false;

    std::printf("init control handle\n");
    sencmd_handle* pCommand = e.sencmd_create_handle(m_pControlHandle);
    if (!pCommand)
        return false;
    // Must come before ReadCalibration, which reads the file through RunCommand.
    SetCommandHandle(pCommand);
    // What an earlier stream sent says nothing about the camera just opened. With the palette
    // unknown, the next UseGreyThermal sends its command.
    m_nDevicePalette = kUnknownDevicePalette;
    ReadCalibration();
    m_startParam = ir_start_param{};
    m_startParam.type = StartType(m_streamProduct.nHeight);
    // The sizes are worked out first, since the buffers are allocated from them; a failure of
    // either step fails the start.
    return FillStreamFrameSizes(m_frameInfo, m_streamProduct, false, true)
           && AllocateStreamFrameBuffers(m_frameInfo) == 0;
}

int CameraVX310MaxThread::ChooseOwnDevice(const StreamDeviceId& id)
{
    const Entries& e = m_entries;
    // A driver that cannot ask a device for its number leaves only the configured device, where no other camera of
    // the program holds one it could be.
    if (!e.basic_device_info_get) {
        if (m_serialNumbers.Fits(QString()))
            return id.nSameId;
        std::printf("the devices cannot be told apart: no device opened\n");
        return -1;
    }
    // Devices with the same ids are tried by number from 0. Each is opened, asked for its serial
    // number and closed again before the decision, so the chosen one is free for StartStream to
    // open. SENCAM_E_NO_DEVICE ends the search early; another open error only moves on to the next
    // number.
    for (int nSameId = 0; nSameId < kMaxDevices; ++nSameId) {
        ir_control_handle* pControl = nullptr;
        if (e.ir_control_handle_create(&pControl) != SENCAM_OK || !pControl)
            break;
        sendvs_usb* pUsb = e.sendvs_usb_handle_create(pControl);
        ir_open_param param{id.nPid, id.nVid, nSameId};
        // Without a USB handle this counts as an argument error, not as a missing device, so the
        // search goes on with the next number.
        const int nOpen = pUsb ? pControl->ops.open(pUsb, &param) : SENCAM_E_ARGUMENT;
        const QString sSerialNumber = nOpen == SENCAM_OK ? AskSerialNumber(pControl) : QString();
        if (pUsb)
            e.sendvs_usb_handle_delete(pUsb);
        e.ir_control_handle_delete(&pControl);
        // Tested only after both handles are deleted, so neither the break nor the return below
        // leaves one behind.
        if (nOpen == SENCAM_E_NO_DEVICE)
            break;
        if (nOpen == SENCAM_OK && m_serialNumbers.Fits(sSerialNumber)) {
            m_serialNumbers.Chosen(sSerialNumber);
            LOG_INFO(QString("VX310Max: its device is number %1 of %2:%3, SN %4")
                         .arg(nSameId)
                         .arg(id.nVid, 4, 16, QChar('0'))
                         .arg(id.nPid, 4, 16, QChar('0'))
                         .arg(sSerialNumber));
            return nSameId;
        }
        std::printf("device %d (SN %s, open %d) is not this camera's\n", nSameId, qPrintable(sSerialNumber), nOpen);
    }
    LOG_INFO(QString("VX310Max: no device of its own (SN %1) among those plugged in")
                 .arg(m_serialNumbers.Own().isEmpty() ? QString("not known yet") : m_serialNumbers.Own()));
    return -1;
}

QString CameraVX310MaxThread::AskSerialNumber(ir_control_handle* pControl) const
{
    const Entries& e = m_entries;
    // Uses a command handle of its own on the candidate's control handle, because the stream's is
    // not set until a device is chosen. Every failure ends in an empty string, which the caller
    // passes to Fits like any other answer.
    sencmd_handle* pCommand = e.sencmd_create_handle(pControl);
    if (!pCommand)
        return QString();
    char info[SENCMD_DEVICE_INFO_BYTES] = {};
    const int nRet = e.basic_device_info_get(pCommand, SENCMD_DEVICE_INFO_TEXT, info);
    e.sencmd_delete_handle(pCommand);
    return nRet == SENCMD_OK ? UvcDriver::SerialNumberOf(UvcDriver::BoundedLatin1(info, sizeof(info))) : QString();
}

void CameraVX310MaxThread::ReadCalibration()
{
    uint8_t buffer[kCalibrationBufferBytes] = {};
    char auxiliary[kAuxiliaryBytes] = {};
    // Goes in as the room in the buffer and is read afterwards as the number of bytes delivered.
    int nSize = kCalibrationBufferBytes;
    // Stays -1 when the library has no file function. This matters because nSize then still holds
    // the full buffer size and would pass for a whole calibration.
    int nRet = -1;
    if (const auto read = m_entries.single_file_read)
        nRet = RunCommand([&](sencmd_handle* pCommand) {
            return read(pCommand, kCalibrationFile, buffer, &nSize, 0, auxiliary);
        });
    // Only a whole calibration may reach the engine.
    m_bCalibrationRead = nRet == 0 && nSize >= kCalibrationBytes;
    // A failed read does not fail the start: the thermal picture needs no calibration, and
    // SetUpFusion skips the engine while this is false.
    if (m_bCalibrationRead) {
        std::memcpy(m_calibration.data(), buffer, kCalibrationBytes);
        return;
    }
    std::printf("read %s failed : %d, %d bytes\n", kCalibrationFile, nRet, nSize);
    LOG_INFO(QString("dual_fusion.bin unreadable (%1, %2 bytes): the fused and visible photo modes show the thermal "
                     "picture")
                 .arg(nRet)
                 .arg(nSize));
}

// ---- Frame loop (worker thread) -------------------------------------------------------------------------------

bool CameraVX310MaxThread::StreamFunction()
{
    std::printf("stream_function start\n");
    const StreamUvc& uvc = m_streamProduct.uvcStream;
    ir_start_param& start = m_startParam;
    start.format = FormatText(m_streamProduct.nFormat);
    start.width = uvc.nWidth;
    start.height = uvc.nHeight;
    start.frame_size = static_cast<int32_t>(UvcStartFrameSize(uvc));
    start.fps = uvc.nFps;
    start.timeout_ms = kReadTimeoutMs;
    const int nRet = m_pVideoHandle->ops.start(m_pUsbHandle, &start);
    std::printf("width=%d, height=%d, frame_size=%d, fps=%d, type=%d format=%s\n", start.width, start.height,
                start.frame_size, start.fps, start.type, start.format);
    std::printf("start stream : %d\n", nRet);
    std::printf("stream_frame_info->raw_byte_size = %d\n", m_frameInfo.nRawByteSize);
    if (nRet != SENCAM_OK)
        return false;

    // Done after the start succeeded and before the first frame. It needs the result of
    // ReadCalibration, which StartStream has stored by then.
    if (!m_bFusionSetUp)
        SetUpFusion();

    m_bRunning = true;
    int i = 0;
    while (m_bRunning && !StopRequested()) {
        if (m_pVideoHandle->ops.read_frame(m_pUsbHandle, 0, m_frameInfo.pRawBuffer, m_frameInfo.nRawByteSize)
            != SENCAM_OK) {
            WaitFor(kReadRetryMs); // no frame: nothing is handed on and nothing counted
            continue;
        }
        // While a shutter command runs, frames are still read but neither shown nor counted, so
        // the frame counts for the deferred palette and range stand still as well.
        if (m_bShutterBusy)
            continue;
        const uint8_t* pRaw = m_frameInfo.pRawBuffer;
        // The parts lie one behind the other in the raw frame in just this order. pRaw moves on by
        // each part's size, so an information line of 0 bytes shifts nothing.
        for (StreamFramePart* pPart : {&m_frameInfo.image, &m_frameInfo.informationLine, &m_frameInfo.temp}) {
            if (pPart->nByteSize > 0)
                std::memcpy(pPart->pBuffer, pRaw, pPart->nByteSize);
            pRaw += pPart->nByteSize;
        }
        if (m_bRunning && !StopRequested()) {
            // One mode for the whole frame, whatever the window's thread sets meanwhile.
            const int nPhotoMode = m_nPhotoMode;
            // Before HandOn, so that the engine and the camera's palette are set for this mode
            // when Fuse runs.
            ApplyPhotoMode(nPhotoMode);
            // Earlier frames are counted but not shown. ApplyDeferred below compares the raised
            // count with the same constant, so a deferred palette is sent just before the first
            // shown frame is read.
            if (i >= kFirstShownFrame)
                HandOn(nPhotoMode);
            ++i;
        }
        ApplyDeferred(i);
    }
    return true;
}

void CameraVX310MaxThread::SetUpFusion()
{
    using namespace dual_align_fusion;
    // Set before the outcome is known: while the flag stands, a failed set-up is not tried again.
    m_bFusionSetUp = true;
    if (m_bCalibrationRead) {
        // The output size equals the visible size, which is why Fuse allocates one word per
        // visible pixel. A positive result counts as success; zero or less leaves m_bFusionReady
        // false.
        const int nSteps = fusion_init(kVisibleHeight, kVisibleWidth, kThermalRows, kThermalCols, kVisibleHeight,
                                       kVisibleWidth, m_calibration.data(), kIdentityAffine, kMinDistance,
                                       kMaxDistance, FusionDistanceTable::Data(), FusionDistanceTable::kCapacity);
        m_bFusionReady = nSteps > 0;
        if (!m_bFusionReady) {
            std::printf("fusion_init failed : %d\n", nSteps);
            LOG_INFO(QString("the camera's calibration sets up no fusion (%1): the fused and visible photo modes "
                             "show the thermal picture")
                         .arg(nSteps));
        }
    }
    const ColorizeTable& tables = ColorizeTable::Shared();
    // The engine's palettes are packed as blue, green, red: entry j takes bytes 3j to 3j + 2, so
    // entry 2 lands in bytes 6, 7 and 8.
    for (int nId = 0; nId < ColorizeTable::kPaletteCount; ++nId) {
        for (int j = 0; j < ColorizeTable::kEntryCount; ++j) {
            const QRgb entry = tables[nId][static_cast<size_t>(j)];
            m_fusionPalettes[nId][3 * j] = static_cast<uint8_t>(qBlue(entry));
            m_fusionPalettes[nId][3 * j + 1] = static_cast<uint8_t>(qGreen(entry));
            m_fusionPalettes[nId][3 * j + 2] = static_cast<uint8_t>(qRed(entry));
        }
    }
    // Until this is set, SetColorizeType sends index 0 for every palette type in the thermal mode.
    // It does not depend on the engine being ready.
    m_bPaletteMapBuilt = true;
    if (m_bFusionReady) {
        for (int nId = 0; nId < ColorizeTable::kPaletteCount; ++nId)
            fusion_add_palette(PaletteCode(nId).constData(), m_fusionPalettes[nId].data());
        // Both ends must be known before the stored slider position can be checked against them.
        m_nMinDisparity = fusion_get_min_disparity();
        m_nMaxDisparity = fusion_get_max_disparity();
        KeepFusionDistanceInRange();
    }
    // Makes the next fused or visible frame look like a mode change to ApplyPhotoMode, which then
    // sends mode, palette and disparity to the engine.
    m_nEngineMode = kNoEngineMode;
}

void CameraVX310MaxThread::KeepFusionDistanceInRange()
{
    // The stored slider position was taken without knowing this calibration's range: a position of another
    // camera's wider range is brought to this range's nearest end.
    const int nStored = m_nFusionDistance;
    // With a range of 10 to 60, for example, a stored 75 becomes 60, a stored 4 becomes 10 and 30
    // stays. std::clamp requires the lower end not to exceed the upper one.
    const int nUsed = std::clamp(nStored, m_nMinDisparity.load(), m_nMaxDisparity.load());
    if (nUsed == nStored)
        return;
    m_nFusionDistance = nUsed;
    LOG_INFO(QString("setting %1 = %2 lies outside the calibration's range %3 to %4, %5 is used")
                 .arg(AppSettings::kFusionDistanceKey)
                 .arg(nStored)
                 .arg(m_nMinDisparity.load())
                 .arg(m_nMaxDisparity.load())
                 .arg(nUsed));
}

void CameraVX310MaxThread::ApplyPhotoMode(int nMode)
{
    using namespace dual_align_fusion;
    // Without a ready engine there is nothing to set, and the camera keeps the palette it has.
    if (!m_bFusionReady)
        return;
    int nEngineMode = kNoEngineMode;
    switch (nMode) {
    case PublicDefsData::DetailFusion:
        nEngineMode = kLPYFusion;
        break;
    case PublicDefsData::MeanFusion:
        nEngineMode = kMeanFusion;
        break;
    case PublicDefsData::VisibleOnly:
        // The visible picture too is shown as the engine brings it over the thermal one, so that the plane the
        // engine brings along lies under it.
        nEngineMode = kVLOnly;
        break;
    default:
        return;
    }
    // The engine is set only when the mode changes, not for each frame. Palette and disparity are
    // sent along with the new mode, besides the weight or gain that belongs to it.
    if (nEngineMode != m_nEngineMode) {
        m_nEngineMode = nEngineMode;
        fusion_set_mode(nEngineMode);
        fusion_set_palette(PaletteCode(m_nCurrentPalette).constData());
        if (nEngineMode == kMeanFusion)
            fusion_set_mean_weight(kMeanWeight);
        else if (nEngineMode == kLPYFusion)
            fusion_set_lpy_gain(kLpyGain);
        // The slider runs against the disparity, so the value is mirrored within the range: with
        // 10 to 60, position 10 gives disparity 60, position 60 gives 10 and position 25 gives 45.
        // ApplyFusionDistance mirrors in the same way, and the two must stay alike.
        fusion_set_disparity(m_nMinDisparity + m_nMaxDisparity - m_nFusionDistance);
    }
    // Asked for on every frame, so a grey palette command that failed is tried again with the next
    // one. The visible picture does not use the thermal brightness and leaves the camera's palette
    // alone.
    if (nEngineMode != kVLOnly)
        UseGreyThermal();
}

void CameraVX310MaxThread::HandOn(int nPhotoMode)
{
    if (m_framesInFlight.Count() >= static_cast<size_t>(kFramesInFlight))
        return; // the camera is behind: drop this frame rather than queue it
    // The mode is settled once here and stored with the frame, so a frame in flight keeps the mode
    // it was made for.
    const int nMode = ShownMode(nPhotoMode);
    const StreamFramePart& visible = m_frameInfo.temp;
    const bool bNeedsVisible = nMode != PublicDefsData::ThermalOnly;
    if (bNeedsVisible && visible.nByteSize == 0)
        return; // nothing to show

    // The loop overwrites the part buffers with the next frame, so the receiver gets copies. The
    // unique_ptrs hold them until the frame is entered, and an early return frees them.
    std::unique_ptr<uint8_t[]> pIrAndTemp(new (std::nothrow) uint8_t[m_frameInfo.image.nByteSize]);
    std::unique_ptr<uint8_t[]> pVl(visible.nByteSize > 0 ? new (std::nothrow) uint8_t[visible.nByteSize] : nullptr);
    // A null pVl is a failure only when there is a visible part to copy.
    if (!pIrAndTemp || (visible.nByteSize > 0 && !pVl))
        return;
    std::memcpy(pIrAndTemp.get(), m_frameInfo.image.pBuffer, m_frameInfo.image.nByteSize);
    if (pVl)
        std::memcpy(pVl.get(), visible.pBuffer, visible.nByteSize);

    if (nMode == PublicDefsData::ThermalOnly) {
        // Entered before ownership is given up and the signal goes out, so that the receiver finds
        // the frame in flight. The visible pointer may be null in this mode.
        m_framesInFlight.Add({pIrAndTemp.get(), pVl.get()}, nMode);
        uint8_t* pVlData = pVl.release();
        emit signal_cameraFrameReceived(pIrAndTemp.release(), pVlData);
        return;
    }
    std::unique_ptr<uint8_t[]> pFusion = Fuse(nMode, pVl.get(), pIrAndTemp.get());
    // The frame is dropped, and the two copies are freed on return.
    if (!pFusion)
        return;
    // The fused picture and both sources are entered as one frame, again before the signal.
    m_framesInFlight.Add({pFusion.get(), pIrAndTemp.get(), pVl.get()}, nMode);
    uint8_t* pFusionData = pFusion.release();
    uint8_t* pIrData = pIrAndTemp.release();
    emit signal_cameraFrameReceivedEx(pFusionData, pIrData, pVl.release());
}

std::unique_ptr<uint8_t[]> CameraVX310MaxThread::Fuse(int nMode, const uint8_t* pVl, uint8_t* pIrAndTemp)
{
    constexpr int kVisiblePixels = kVisibleWidth * kVisibleHeight;
    // These buffers are members and keep their size from frame to frame, so only the first fused
    // frame allocates them.
    m_visibleRgb.resize(static_cast<size_t>(kVisiblePixels) * 3);
    m_thermalGrey.resize(kThermalBytes / 2);
    m_temperatures.resize(kThermalBytes / 2);
    m_remappedPlane.resize(static_cast<size_t>(kVisiblePixels));
    // Reads a whole visible picture from pVl; CheckFrameLayout has made sure that the part is
    // large enough.
    if (yuv422_to_rgb(pVl, kVisiblePixels, m_visibleRgb.data()) != FRMCONV_OK)
        return nullptr;
    if (nMode == PublicDefsData::VisibleOnly) {
        // The visible picture passes through unchanged into words read as 0xAARRGGBB: blue goes first.
        for (size_t n = 0; n < m_visibleRgb.size(); n += 3)
            std::swap(m_visibleRgb[n], m_visibleRgb[n + 2]);
    }
    // In YUYV the even bytes are the brightness: pixel 0 takes byte 0, pixel 1 byte 2, pixel 2
    // byte 4. The colour bytes are skipped, so a coloured thermal picture would lose its meaning
    // here.
    for (size_t n = 0; n < m_thermalGrey.size(); ++n)
        m_thermalGrey[n] = pIrAndTemp[2 * n];
    // The temperature plane starts right behind the thermal picture and is just as long. Its place
    // in pIrAndTemp is overwritten further down with the engine's plane.
    std::memcpy(m_temperatures.data(), pIrAndTemp + kThermalBytes, kThermalBytes);
    // Four bytes per pixel, written as one uint32_t each. The block from new is aligned strictly
    // enough for that.
    std::unique_ptr<uint8_t[]> pFusion(new (std::nothrow) uint8_t[static_cast<size_t>(kVisiblePixels) * 4]);
    if (!pFusion)
        return nullptr;
    // Works with the mode, palette and disparity set before. It fills the fused picture and also
    // m_remappedPlane, the temperatures at the visible size, which the next step brings back to
    // 192 x 256.
    dual_align_fusion::fusion_process(m_visibleRgb.data(), nullptr, m_thermalGrey.data(), nullptr,
                                      m_temperatures.data(), m_remappedPlane.data(),
                                      reinterpret_cast<uint32_t*>(pFusion.get()));
    // The sensor's plane lies under the thermal picture only; the fused and visible pictures have the engine's.
    if (!FusedPlane::ScaleToPicture(m_remappedPlane.data(), kVisibleHeight, kVisibleWidth, kThermalRows,
                                    kThermalCols, pIrAndTemp + kThermalBytes))
        return nullptr;
    return pFusion;
}

void CameraVX310MaxThread::ApplyDeferred(int nFrames)
{
    // Compared for equality, so a palette deferred later in a stream waits for the next one. The
    // flag is dropped before sending, and a failed command is not repeated.
    if (m_bDeferredPalette && nFrames == kFirstShownFrame) {
        m_bDeferredPalette = false;
        // Goes by the current photo mode: in a fused mode the palette reaches the engine, in the
        // thermal mode the camera.
        SetColorizeType(m_nDeferredPalette);
    }
    if (m_bDeferredRange && nFrames == kRangeFrame) {
        m_bDeferredRange = false;
        SwitchTempRange(m_nDeferredRange);
    }
}

// ---- Close (GUI thread) ---------------------------------------------------------------------------------------

void CameraVX310MaxThread::CloseCamera()
{
    RequestStop();
    // This wait is limited, so the loop may still be inside a driver call afterwards; that is why
    // FinishClose asks IsBusy once more.
    WaitUntilIdle(kStopWaitMs);
    FinishClose();
}

void CameraVX310MaxThread::FinishClose()
{
    if (IsBusy()) {
        // The loop is still inside a driver call: what it uses is released once it has ended (destructor).
        Debug("VX310Max CloseCamera: the stream did not end in time");
        return;
    }
    ReleaseStream();
}

void CameraVX310MaxThread::ReleaseStream()
{
    const Entries& e = m_entries;
    // The flag is cleared at once and its old value kept for this call, so a second call does not
    // stop and close the video again.
    const bool bVideoBound = m_bVideoBound;
    m_bVideoBound = false;
    if (bVideoBound && m_pVideoHandle) {
        uint8_t stopRecord[IR_STOP_RECORD_BYTES] = {};
        m_pVideoHandle->ops.stop(m_pUsbHandle, stopRecord);
        m_pVideoHandle->ops.close(m_pUsbHandle, &m_openParam);
        m_pVideoHandle->ops.release(m_pUsbHandle);
    }
    // Handle and function are both tested, since a start can fail halfway and the entries are null
    // when their library did not load.
    if (m_pVideoHandle && e.ir_video_handle_delete)
        e.ir_video_handle_delete(&m_pVideoHandle);
    // The command handle was made from the control handle, so it is deleted before it.
    if (sencmd_handle* pCommand = TakeCommandHandle(); pCommand && e.sencmd_delete_handle)
        e.sencmd_delete_handle(pCommand);
    if (m_pUsbHandle && e.sendvs_usb_handle_delete)
        e.sendvs_usb_handle_delete(m_pUsbHandle);
    if (m_pControlHandle && e.ir_control_handle_delete)
        e.ir_control_handle_delete(&m_pControlHandle);
    if (bVideoBound && e.sendvs_camera_handle_delete)
        e.sendvs_camera_handle_delete(m_pUsbHandle);
    DestroyStreamFrameInfo(&m_frameInfo);
    // With the pointers null, a further call skips the steps that need a handle.
    m_pVideoHandle = nullptr;
    m_pUsbHandle = nullptr;
    m_pControlHandle = nullptr;
    m_bStreamStarted = false;
}

// ---- Commands ---------------------------------------------------------------------------------------------------

bool CameraVX310MaxThread::SetColorizeType(int nType)
{
    // Remembered in every mode, even when nothing is sent now, because ApplyPhotoMode gives it to
    // the engine at the next mode change.
    m_nCurrentPalette = nType;
    // Goes by the mode really shown: without a calibration a fused mode counts as thermal, and the
    // palette goes to the camera.
    switch (ShownMode(m_nPhotoMode)) {
    case PublicDefsData::DetailFusion:
    case PublicDefsData::MeanFusion:
        // While the engine is not ready the type is only remembered, and the call still reports
        // success.
        if (m_bFusionReady) {
            dual_align_fusion::fusion_set_palette(PaletteCode(nType).constData());
            UseGreyThermal();
        }
        return true;
    case PublicDefsData::ThermalOnly: {
        const int nIndex = m_bPaletteMapBuilt ? DevicePaletteIndex(nType) : 0;
        const int nRet = SetDevicePalette(nIndex);
        Debug(QString("SetColorizeType:%1 nRet:%2").arg(nType).arg(nRet));
        return nRet == 0;
    }
    // The visible picture has no palette, so remembering the type is enough.
    default:
        return true;
    }
}

int CameraVX310MaxThread::ShownMode(int nPhotoMode) const
{
    // Once the stream found no calibration, the modes that need it show the thermal picture in the camera's colours.
    const bool bNeedsCalibration = nPhotoMode == PublicDefsData::DetailFusion
                                   || nPhotoMode == PublicDefsData::MeanFusion
                                   || nPhotoMode == PublicDefsData::VisibleOnly;
    return bNeedsCalibration && !FusedModesAvailable() ? int(PublicDefsData::ThermalOnly) : nPhotoMode;
}

int CameraVX310MaxThread::SetDevicePalette(int nIndex)
{
    const auto palette = m_entries.basic_palette_idx_set;
    // A missing library function gives -1 and is then treated like a failed command.
    const int nRet = palette ? RunCommand([&](sencmd_handle* pCommand) { return palette(pCommand, nIndex); }) : -1;
    // Holds only what the camera has accepted. After a failure the palette counts as unknown, so
    // UseGreyThermal sends it again.
    m_nDevicePalette = nRet == 0 ? nIndex : kUnknownDevicePalette;
    return nRet;
}

void CameraVX310MaxThread::UseGreyThermal()
{
    // The fusion reads the brightness of the camera's thermal picture as its grey level, which only the camera's
    // white hot keeps in the order of the temperatures; a palette left from the thermal mode would turn heat into
    // cold colours.
    const int nGrey = DevicePaletteIndex(PublicDefsData::WhiteHot);
    // ApplyPhotoMode calls this for each fused frame; the comparison keeps that from becoming a
    // command per frame.
    if (m_nDevicePalette != nGrey)
        SetDevicePalette(nGrey);
}

bool CameraVX310MaxThread::SwitchTempRange(int nRange)
{
    const auto gain = m_entries.basic_gain_set;
    const int nRet = gain ? RunCommand([&](sencmd_handle* pCommand) { return gain(pCommand, nRange); }) : -1;
    Debug(QString("SwitchTempRange nRet:%1").arg(nRet));
    return nRet == 0;
}

bool CameraVX310MaxThread::OpenShutter()
{
    // Raised before the command, so that the loop drops the frames it reads while the command
    // runs.
    m_bShutterBusy = true;
    const auto ffc = m_entries.basic_ffc_update;
    const int nRet = ffc ? RunCommand(ffc) : -1;
    Debug(QString("OpenShutter nRet:%1").arg(nRet));
    // Lowered after a failure too, or the loop would go on dropping every frame.
    m_bShutterBusy = false;
    return nRet == 0;
}

void CameraVX310MaxThread::SetDeferredPalette(int nType)
{
    // The value goes in before the flag, since the loop tests the flag and then reads the value.
    m_nDeferredPalette = nType;
    m_bDeferredPalette = true;
}

void CameraVX310MaxThread::SetDeferredRange(int nRange)
{
    m_nDeferredRange = nRange;
    m_bDeferredRange = true;
}

double CameraVX310MaxThread::ApplyFusionDistance(int nDistance)
{
    // Kept even when the engine is not ready: SetUpFusion brings it into range later, and
    // ApplyPhotoMode sends it with the next mode change. Until then the result is 0.0.
    m_nFusionDistance = nDistance;
    if (!m_bFusionReady)
        return 0.0;
    return dual_align_fusion::fusion_set_disparity(m_nMinDisparity + m_nMaxDisparity - nDistance);
}

