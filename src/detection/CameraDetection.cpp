#include "CameraDetection.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "DriverFile.h"
#include "DriverLibrary.h"
#include "FolderEntryWatch.h"
#include "UvcDriver.h"

#include <QDebug>
#include <QDir>
#include <QLibrary>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

using PublicDefsData::DeviceType;

namespace {

// A USB identity matches a text that holds both markers (upper case, compared as written).
struct UsbMarkers {
    const char* pszVendor;
    const char* pszProduct;
};
constexpr UsbMarkers kVQ72{"VID_3474", "PID_4321"};
constexpr UsbMarkers kVX310Max{"VID_3474", "PID_4962"};
constexpr UsbMarkers kUvcFamily{"VID_0BDA", "PID_5830"}; // VX310, VX310Plus and VR310, told apart by SKU
constexpr UsbMarkers kVX340SE{"VID_1D6B", "PID_0102"};
constexpr UsbMarkers kVX320CDuo{"VID_2BDF", "PID_0102"};
constexpr UsbMarkers kVX340SEFirmware{"VID_0525", "PID_A4A7"};

// The VX340SE in firmware mode, as a serial port.
constexpr quint16 kFirmwareSerialVendorId = 0x0525;
constexpr quint16 kFirmwareSerialProductId = 0xA4A7;

// Driver services that a camera used from user space may be bound to.
constexpr const char* kLibusbKService = "libusbK";
constexpr const char* kWinUsbService = "WinUSB";

constexpr const char* kCaptureNamePrefix = "video=";
constexpr const char* kCaptureFirstInterface = "0000";
constexpr int kCapturePathParts = 4;
constexpr int kCaptureLocationParts = 4;

// The camera's USB drive: the maker's markers in its disk's path and this folder in its root.
constexpr const char* kDriveMarkers[] = {"brelvik_dev", "BRELVIK_DRV"};
constexpr const char* kDriveFolder = "%1/VX340";

// libsenuvc's device information item 6.
constexpr int kDeviceInfoItem = 6;
constexpr size_t kDeviceInfoBytes = 48;
constexpr int kSkuStart = 2;
constexpr int kSkuLength = 4;

bool Is(const QString& sText, const UsbMarkers& markers)
{
    return sText.contains(markers.pszVendor) && sText.contains(markers.pszProduct);
}

// The cameras found as USB devices, which need a user-space driver.
bool IsUsbDriverCamera(const QString& sPath)
{
    return Is(sPath, kVQ72) || Is(sPath, kUvcFamily) || Is(sPath, kVX310Max);
}

bool IsCaptureCamera(const QString& sPath) { return Is(sPath, kVX340SE) || Is(sPath, kVX320CDuo); }

// Two paths of capture cameras of one USB identity.
bool IsSameIdentity(const QString& sPath, const QString& sOtherPath)
{
    for (const UsbMarkers& markers : {kVX340SE, kVX320CDuo}) {
        if (Is(sPath, markers))
            return Is(sOtherPath, markers);
    }
    return false;
}

// Device paths reach detection upper-cased or as received.
bool IsSameDevice(const QString& sPath, const QString& sOtherPath)
{
    return sPath.compare(sOtherPath, Qt::CaseInsensitive) == 0;
}

bool HasDevice(const QStringList& paths, const QString& sPath) { return paths.contains(sPath, Qt::CaseInsensitive); }

void RemoveDevice(QStringList& paths, const QString& sPath)
{
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [&sPath](const QString& sListed) { return IsSameDevice(sListed, sPath); }),
                paths.end());
}

bool IsDriverAccepted(const QString& sService, const QString& sUpperPath)
{
    return sService.contains(kLibusbKService) || (sService.contains(kWinUsbService) && Is(sUpperPath, kVX310Max));
}

bool HasUsableDriver(const UsbDeviceRecord& device, const QString& sUpperPath)
{
    return device.driverService && IsDriverAccepted(*device.driverService, sUpperPath);
}

enum class CaptureShape { FirstInterface, OtherInterface, Wrong };

// A capture interface path has four '#' parts, its third has four '&' parts, the last the interface.
CaptureShape ShapeOfCapturePath(const QString& sPath)
{
    const QStringList parts = sPath.split('#', Qt::KeepEmptyParts);
    if (parts.size() != kCapturePathParts)
        return CaptureShape::Wrong;
    const QStringList location = parts[2].split('&', Qt::KeepEmptyParts);
    if (location.size() != kCaptureLocationParts)
        return CaptureShape::Wrong;
    return location[3] == kCaptureFirstInterface ? CaptureShape::FirstInterface : CaptureShape::OtherInterface;
}

// The calls of the UVC driver that the SKU probe makes.
struct ProbeCalls {
    UvcDriver::InitFn* uvc_camera_init = nullptr;
    UvcDriver::ListFn* uvc_camera_list = nullptr;
    UvcDriver::InfoGetFn* uvc_camera_info_get = nullptr;
    UvcDriver::OpenFn* uvc_camera_open = nullptr;
    UvcDriver::InitFn* uvc_camera_close = nullptr;
    UvcDriver::InitFn* uvc_camera_release = nullptr;
    UvcDriver::InitFn* vdcmd_init = nullptr;
    UvcDriver::SetIntFn* vdcmd_set_polling_wait_time = nullptr;
    UvcDriver::OemReadFn* oem_read = nullptr;
    UvcDriver::DeviceInfoGetFn* get_device_info = nullptr;
};

// Resolves the calls in order and stops at the first missing one; returns its name, null when none is.
const char* ResolveProbeCalls(QLibrary& library, ProbeCalls& calls)
{
    const char* pszMissing = nullptr;
    const auto resolve = [&](const char* pszName, auto*& pFunction) {
        if (!pszMissing && !DriverLibrary::Resolve(library, pszName, pFunction))
            pszMissing = pszName;
    };
    resolve("uvc_camera_init", calls.uvc_camera_init);
    resolve("uvc_camera_list", calls.uvc_camera_list);
    resolve("uvc_camera_info_get", calls.uvc_camera_info_get);
    resolve("uvc_camera_open", calls.uvc_camera_open);
    resolve("uvc_camera_close", calls.uvc_camera_close);
    resolve("uvc_camera_release", calls.uvc_camera_release);
    resolve("vdcmd_init", calls.vdcmd_init);
    resolve("vdcmd_set_polling_wait_time", calls.vdcmd_set_polling_wait_time);
    resolve("oem_read", calls.oem_read);
    resolve("get_device_info", calls.get_device_info);
    return pszMissing;
}

// What one listed device of the family gave when the probe opened it.
struct ProbedDevice {
    QString sEntryName;
    QString sProductInfo;
    QString sSerialNumber;
    QString sDeviceInfo;
};

// Opens the listed device, reads its product and device information and closes it again; returns what failed, empty
// when it was read. A device that another copy of the driver holds open (a camera in use) does not open.
QString ReadProbeDevice(const ProbeCalls& calls, const UvcDeviceEntry& device, ProbedDevice& read)
{
    // Zeroed, and the whole record the driver may fill.
    const auto pInfo = std::make_unique<UvcDeviceInfo>();
    int nResult = calls.uvc_camera_info_get(device, pInfo.get());
    if (nResult < 0)
        return QString("uvc_camera_info_get:%1").arg(nResult);
    nResult = calls.uvc_camera_open(device);
    if (nResult < 0)
        return QString("uvc_camera_open:%1").arg(nResult);
    calls.vdcmd_set_polling_wait_time(UvcDriver::kPollingWaitMs);
    calls.vdcmd_init();
    read.sEntryName = UvcDriver::DeviceName(device);
    read.sProductInfo = UvcDriver::ReadProductInfo(calls.oem_read);
    read.sSerialNumber = UvcDriver::SerialNumberOf(read.sProductInfo);
    char deviceInfo[kDeviceInfoBytes] = {};
    calls.get_device_info(kDeviceInfoItem, deviceInfo);
    read.sDeviceInfo = UvcDriver::BoundedLatin1(deviceInfo, sizeof(deviceInfo));
    calls.uvc_camera_close();
    return QString();
}

// The camera that arrived among the family's listed devices: the first that opens and gives a serial number no other
// camera plugged in has (knownSerialNumbers); a device that gives one of those is a camera known already, or, where
// two give the same number, one that cannot be told apart from it (probe.bNotToldApart when nothing else is found).
// A device that does not open is one of the nOtherKnown cameras known already (in use), or may be the one that
// arrived: while more do not open than known cameras are not seen, none is taken. Returns what failed, empty when the
// camera is found.
QString FindProbeCamera(const ProbeCalls& calls, const QStringList& knownSerialNumbers, int nOtherKnown,
                        CameraDetection::Probe& probe, ProbedDevice& found)
{
    UvcDeviceEntry devices[UvcDriver::kMaxDevices] = {};
    const int nResult = calls.uvc_camera_list(devices);
    if (nResult < 0)
        return QString("uvc_camera_list:%1").arg(nResult);
    probe.bListed = true;
    QString sFailure = "can not get this device!";
    std::optional<ProbedDevice> arrived;
    int nNotRead = 0;
    QStringList seen;
    for (int i = 0; i < UvcDriver::kMaxDevices; ++i) {
        if (devices[i].nVendorId != UvcDriver::kVendorId || devices[i].nProductId != UvcDriver::kProductId)
            continue;
        qDebug().noquote() << "name: " + UvcDriver::DeviceName(devices[i]);
        ProbedDevice read;
        const QString sNotRead = ReadProbeDevice(calls, devices[i], read);
        if (!sNotRead.isEmpty()) {
            qDebug().noquote() << QString("listed device %1 not read: %2").arg(i).arg(sNotRead);
            sFailure = sNotRead;
            ++nNotRead;
            continue;
        }
        probe.listedSerialNumbers.append(read.sSerialNumber);
        if (!read.sSerialNumber.isEmpty() && knownSerialNumbers.contains(read.sSerialNumber)) {
            if (seen.contains(read.sSerialNumber))
                probe.bNotToldApart = true;
            seen.append(read.sSerialNumber);
            continue;
        }
        ++probe.nNew;
        if (!arrived) {
            qDebug() << "cur_index: " << i;
            arrived = read;
        }
    }
    probe.nNotRead = nNotRead;
    QStringList knownSeen = seen;
    knownSeen.removeDuplicates();
    if (arrived && nNotRead <= nOtherKnown - knownSeen.size()) {
        probe.bNotToldApart = false;
        found = *arrived;
        return QString();
    }
    // No device gives a number of its own, one gives the number of a camera known already, and the devices that do
    // not open are no more than the cameras known already (in use): the newcomer cannot be told apart from one of them.
    if (!arrived && !seen.isEmpty() && nNotRead <= nOtherKnown)
        probe.bNotToldApart = true;
    if (probe.bNotToldApart)
        sFailure = "no listed device gives a serial number of its own";
    qDebug().noquote() << sFailure;
    return sFailure;
}

// The words of the log for why a camera waits.
const char* WaitWords(CameraWait eWhy)
{
    switch (eWhy) {
    case CameraWait::DriverHeld:
        return "its driver is held";
    case CameraWait::DriverMissing:
        return "its driver is missing";
    case CameraWait::DriverNotLoadable:
        return "its driver does not load";
    case CameraWait::NotIdentified:
        return "not told which listed device it is";
    case CameraWait::NotToldApart:
        return "not told apart from another camera of its name";
    case CameraWait::ProbeFailed:
        return "its model could not be read";
    case CameraWait::ForClose:
    case CameraWait::ForRestart:
        break;
    }
    return "";
}

} // namespace

CameraDetection::CameraDetection(std::unique_ptr<DeviceProvider> pProvider, QObject* parent)
    : QObject(parent)
    , m_pProvider(std::move(pProvider))
    , m_pDuoSettle(new QTimer(this))
    , m_pProbeRetry(new QTimer(this))
    , m_pDriverFolders(new FolderEntryWatch(this))
{
    qRegisterMetaType<DeviceEvent>();
    qRegisterMetaType<CameraWait>();
    // A timer, not a wait: arrivals within the settling time restart it, and nothing runs inside a wait.
    m_pDuoSettle->setSingleShot(true);
    m_pDuoSettle->setInterval(kVX320CDuoSettleMs);
    connect(m_pDuoSettle, &QTimer::timeout, this, &CameraDetection::slot_duoSettled);
    m_pProbeRetry->setSingleShot(true);
    m_pProbeRetry->setInterval(kProbeRetryMs);
    connect(m_pProbeRetry, &QTimer::timeout, this, &CameraDetection::slot_retryProbes);
    // Driver copies put back (or taken away) change what a camera that waits for them can do.
    connect(m_pDriverFolders, &FolderEntryWatch::signal_entriesChanged, this, &CameraDetection::slot_driversChanged);
    connect(m_pDriverFolders, &FolderEntryWatch::signal_trackLost, this, &CameraDetection::slot_driversChanged);
}

CameraDetection::~CameraDetection() = default;

void CameraDetection::RegisterDeviceNotify()
{
    connect(&m_pProvider->Monitor(), &DeviceMonitor::signal_deviceChanged, this,
            &CameraDetection::slot_deviceChanged, Qt::UniqueConnection);
    if (!m_pProvider->Monitor().Start())
        qDebug() << "注册失败";
    // The model folders and the driver files in them: a folder or a file put back is noticed alike.
    m_pDriverFolders->Watch(AppSettings::ApplicationDirectory() + kDriverFolder,
                            FolderEntryWatch::Reach::EntriesOfFoldersWithin);
    RecordPresentCameras();
    if (!ScanUsbDevice())
        FindFirmwareSerialDevice();
    IdentifyPresentFamily();
}

void CameraDetection::IdentifyPresentFamily()
{
    // Only the first camera found is announced; the others of the family present at start are probed all the same,
    // so that each is known by its serial number and a camera plugged in later is not taken for one of them.
    const UsbDeviceList devices = m_pProvider->UsbSource().PresentUsbDevices();
    if (!devices)
        return;
    for (const UsbDeviceRecord& device : *devices) {
        const QString sUpperPath = device.sPath.toUpper();
        const std::optional<PluggedCameras::Camera> camera = m_plugged.At(sUpperPath);
        if (!Is(sUpperPath, kUvcFamily) || !camera || camera->eType || camera->wait)
            continue;
        CameraWait eNoCopy = CameraWait::DriverHeld;
        QString sMissing;
        Probe probe;
        probe.sPath = sUpperPath;
        probe.sFolder = FreeProbeFolder(eNoCopy, sMissing);
        if (!probe.sFolder.isEmpty() && CheckDeviceType(probe)) {
            m_plugged.Identified(sUpperPath, probe.eType, probe.sEntryName);
            NoteSerialNumber(probe);
        }
    }
}

void CameraDetection::RecordPresentCameras()
{
    const UsbDeviceList devices = m_pProvider->UsbSource().PresentUsbDevices();
    if (!devices)
        return;
    // The cameras of the family plugged in together: which of the listed devices each one is, only later arrivals
    // and removals can tell.
    for (const UsbDeviceRecord& device : *devices) {
        const QString sUpperPath = device.sPath.toUpper();
        if (!Is(sUpperPath, kUvcFamily) || !HasUsableDriver(device, sUpperPath))
            continue;
        m_plugged.Plugged(sUpperPath, true);
    }
}

void CameraDetection::FindFirmwareSerialDevice()
{
    for (const SerialPortRecord& port : m_pProvider->SerialSource().SerialPorts()) {
        if (port.bHasIdentifiers && port.nVendorId == kFirmwareSerialVendorId
            && port.nProductId == kFirmwareSerialProductId) {
            m_eDeviceType = PublicDefsData::VX340SE;
            emit signal_setCameraStatusByVX340SE(true);
        }
    }
}

bool CameraDetection::ScanUsbDevice()
{
    // A camera that waits (its model cannot be read yet) does not keep the next one from being announced.
    return ScanUsb(ScanAnnounce::UntilAnnounced, nullptr, [](const QString&) { return true; });
}

bool CameraDetection::CheckUsbDevice(const QString& sDevicePath)
{
    // The arrival check also keeps its findings in the log.
    QStringList findings;
    const bool bFound = ScanUsb(ScanAnnounce::None, &findings, [&sDevicePath](const QString& sPath) {
        return IsSameDevice(sPath, sDevicePath);
    });
    for (const QString& sFinding : qAsConst(findings))
        LOG_INFO(sFinding);
    return bFound;
}

void CameraDetection::FindCameraInstead(const QString& sRemovedPath)
{
    // A camera the live page could not open is taken only when no other is there, so that the page says why; one
    // that refused its login never, since every login with the same password uses up one more of its attempts.
    if (!AnnounceAnother(m_passedOver + QStringList{sRemovedPath}))
        AnnounceAnother(m_loginRefused + QStringList{sRemovedPath});
}

bool CameraDetection::AnnounceAnother(const QStringList& excluded)
{
    // A camera still listed while it is excluded is not taken, under any of its names: its own device path is
    // passed over, and a capture camera's USB device leads to the capture interfaces, where it is passed over too.
    // A camera found that announces nothing does not end the search.
    const bool bWasInsert = m_bIsCameraInsert;
    const QString sWasName = m_sCameraName;
    const int nAnnouncedBefore = m_nAnnounced;
    m_excluded = excluded;
    ScanUsb(ScanAnnounce::UntilAnnounced, nullptr,
            [&excluded](const QString& sPath) { return !HasDevice(excluded, sPath); });
    m_excluded.clear();
    if (m_nAnnounced != nAnnouncedBefore)
        return true;
    // The camera found before, if any, is still the one whose removal is announced.
    m_bIsCameraInsert = bWasInsert;
    m_sCameraName = sWasName;
    return false;
}

void CameraDetection::slot_cameraNotOpened(QString sCameraName, DeviceType eDeviceType, QString sWhy,
                                           bool bMayOpenAgain)
{
    // Only about the camera announced last: a report of one replaced meanwhile says nothing about the current one.
    if (g_bAppClosing || !m_bIsCameraInsert || sCameraName != m_sCameraName || eDeviceType != m_eDeviceType)
        return;
    LOG_INFO(QString("the live page could not open the camera (%1), another one is looked for: %2")
                 .arg(sWhy, m_sCameraPath));
    if (!HasDevice(m_passedOver, m_sCameraPath))
        m_passedOver.append(m_sCameraPath);
    if (!bMayOpenAgain && !HasDevice(m_loginRefused, m_sCameraPath))
        m_loginRefused.append(m_sCameraPath);
    // The camera in use beside it, if any, is the one announced before it.
    if (AnnounceFoundBefore() || AnnounceAnother(m_passedOver))
        emit signal_cameraPassedOver(eDeviceType, sWhy);
}

void CameraDetection::slot_cameraLost(QString sDevicePath)
{
    // Named by its device path, whichever camera was announced last: a camera announced under the same name is
    // another. One pulled out meanwhile is not looked at again.
    const std::optional<PluggedCameras::Camera> camera = m_plugged.At(sDevicePath);
    if (g_bAppClosing || !camera)
        return;
    LOG_INFO("the live page lost the camera, it is looked at again once the devices change: " + camera->sPath);
    if (!HasDevice(m_lost, camera->sPath))
        m_lost.append(camera->sPath);
}

bool CameraDetection::AnnounceLost()
{
    // Never in the place of a camera announced since, which the live page may use.
    if (m_bIsCameraInsert && !HasDevice(m_lost, m_sCameraPath) && !HasDevice(m_passedOver, m_sCameraPath))
        return false;
    // Then one the page could not open (its drivers may be back), but one that refused its login.
    QStringList outOfUse = m_lost;
    for (const QString& sPath : qAsConst(m_passedOver)) {
        if (!HasDevice(outOfUse, sPath) && !HasDevice(m_loginRefused, sPath))
            outOfUse.append(sPath);
    }
    for (const QString& sPath : qAsConst(outOfUse)) {
        const std::optional<PluggedCameras::Camera> camera = m_plugged.At(sPath);
        if (!camera || !camera->eType || !MayAnnounceAgain(*camera))
            continue;
        LOG_INFO("a camera out of use while plugged in is announced again: " + sPath);
        RemoveDevice(m_passedOver, sPath);
        Announce(sPath, *camera->eType, camera->sName);
        return true;
    }
    return false;
}

bool CameraDetection::IsToldApart(const PluggedCameras::Camera& camera) const
{
    // Another camera of the family opens by path no more than by name: only its serial number says which it is. A
    // camera that waits as not told apart gives a number it does not keep; one without a number is told apart only
    // while no other camera plugged in may be listed under its name.
    if (!Is(camera.sPath.toUpper(), kUvcFamily))
        return true;
    const QVector<PluggedCameras::Camera> others = m_plugged.Others(camera.sPath);
    return std::none_of(others.begin(), others.end(), [&camera](const PluggedCameras::Camera& other) {
        if (!Is(other.sPath.toUpper(), kUvcFamily))
            return false;
        if (camera.sSerialNumber.isEmpty())
            return other.sName.isEmpty() || other.sName == camera.sName;
        return other.sSerialNumber == camera.sSerialNumber || other.wait == CameraWait::NotToldApart;
    });
}

bool CameraDetection::MayAnnounceAgain(const PluggedCameras::Camera& camera) const
{
    return IsToldApart(camera) || (m_fnInUse && m_fnInUse(camera.sPath));
}

bool CameraDetection::ScanUsb(ScanAnnounce eAnnounce, QStringList* pFindings, const PathFilter& fnConsidered)
{
    const auto report = [pFindings](const QString& sText) {
        qDebug().noquote() << sText;
        if (pFindings)
            pFindings->append(sText);
    };

    const UsbDeviceList devices = m_pProvider->UsbSource().PresentUsbDevices();
    if (!devices) {
        report("无法获取设备信息集");
        return false;
    }
    bool bFound = false;
    for (const UsbDeviceRecord& device : *devices) {
        if (!fnConsidered(device.sPath))
            continue;
        qDebug().noquote() << "有设备:" << device.sPath;
        const QString sUpperPath = device.sPath.toUpper();
        if (IsUsbDriverCamera(sUpperPath)) {
            if (!device.driverService) {
                qDebug() << "Error getting device type";
                continue;
            }
            qDebug().noquote() << "Device type: " + *device.driverService;
            if (!HasUsableDriver(device, sUpperPath)) {
                report("没有安装驱动");
                continue;
            }
        } else if (!IsCaptureCamera(sUpperPath)) {
            continue;
        }
        report("找到设备:" + device.sPath);
        if (eAnnounce == ScanAnnounce::None)
            return true;
        bFound = true;
        const int nAnnouncedBefore = m_nAnnounced;
        FindCamera(sUpperPath);
        if (m_nAnnounced != nAnnouncedBefore)
            return true;
    }
    return bFound;
}

void CameraDetection::Announce(const QString& sCameraPath, DeviceType eType, const QString& sCameraName)
{
    m_sCameraName = sCameraName;
    m_bIsCameraInsert = true;
    m_eDeviceType = eType;
    m_sCameraPath = sCameraPath;
    ++m_nAnnounced;
    m_plugged.Identified(sCameraPath, eType, sCameraName);
    m_plugged.Announced(sCameraPath);
    m_plugged.ToldAs(sCameraPath);
    RemoveDevice(m_lost, sCameraPath);
    EndWait(sCameraPath);
    emit signal_setCameraStatus(true, m_sCameraName, m_eDeviceType, sCameraPath);
}

void CameraDetection::FindCamera(QString sDevicePath)
{
    if (Is(sDevicePath, kVQ72)) {
        Announce(sDevicePath, PublicDefsData::VQ72, QString());
        return;
    }
    if (Is(sDevicePath, kVX310Max)) {
        Announce(sDevicePath, PublicDefsData::VX310Max, QString());
        return;
    }
    if (Is(sDevicePath, kUvcFamily)) {
        LOG_INFO("VX310Plus/VX310 插入");
        if (!FindFamilyCamera(sDevicePath)) {
            const std::optional<PluggedCameras::Camera> camera = m_plugged.At(sDevicePath);
            LOG_INFO(QString("VX310Plus/VX310/VR310 插入失败, 第%1次重试").arg(camera ? camera->nProbeFailures - 1 : 0));
        }
        return;
    }

    const QVector<CaptureDeviceRecord> cameras = m_pProvider->CaptureSource().CaptureDevices();
    if (cameras.isEmpty()) {
        qDebug() << "没有找到摄像头设备";
        return;
    }
    // The camera that arrived is the one announced: a capture interface names itself; a camera's USB device (from a
    // scan) leads to a capture interface of its own identity. The camera state changes only when one is announced.
    const bool bCaptureInterface = ShapeOfCapturePath(sDevicePath) == CaptureShape::FirstInterface;
    for (const CaptureDeviceRecord& camera : cameras) {
        const QString sUpperName = camera.sDeviceName.toUpper();
        if (HasDevice(m_excluded, sUpperName))
            continue;
        if (bCaptureInterface ? !IsSameDevice(sUpperName, sDevicePath) : !IsSameIdentity(sUpperName, sDevicePath))
            continue;
        if (Is(sUpperName, kVX340SE)) {
            Announce(sUpperName, PublicDefsData::VX340SE, kCaptureNamePrefix + camera.sDescription);
            return;
        }
        if (Is(sUpperName, kVX320CDuo)) {
            LOG_INFO("VX320CDUO 插入");
            Announce(sUpperName, PublicDefsData::VX320CDuo, kCaptureNamePrefix + camera.sDescription);
            return;
        }
    }
}

bool CameraDetection::FindFamilyCamera(const QString& sDevicePath)
{
    // Probed before and still plugged in: it is known by its serial number, whatever else is plugged in.
    const std::optional<PluggedCameras::Camera> known = m_plugged.At(sDevicePath);
    if (known && known->eType && !known->sName.isEmpty()) {
        // Unless another plugged in gives its serial number: opened by name, the page could take either.
        if (MayAnnounceAgain(*known))
            AnnounceOrKeep(sDevicePath, *known->eType, known->sName);
        else
            HoldBack(sDevicePath, CameraWait::NotToldApart);
        return true;
    }
    Probe probe;
    probe.sPath = sDevicePath;
    CameraWait eNoCopy = CameraWait::DriverHeld;
    QString sMissing;
    probe.sFolder = FreeProbeFolder(eNoCopy, sMissing);
    if (probe.sFolder.isEmpty()) {
        HoldBack(sDevicePath, eNoCopy, eNoCopy == CameraWait::DriverHeld ? QString() : sMissing);
        return true;
    }
    // The camera state changes only when the camera is announced.
    if (CheckDeviceType(probe)) {
        NoteSerialNumber(probe);
        AnnounceOrKeep(sDevicePath, probe.eType, probe.sEntryName);
    } else if (probe.bNotToldApart) {
        HoldBack(sDevicePath, CameraWait::NotToldApart);
    } else if (probe.bDriverNotLoaded) {
        HoldBack(sDevicePath,
                 DriverLibrary::LastNotLoadedIsPresent() ? CameraWait::DriverNotLoadable : CameraWait::DriverMissing,
                 DriverLibrary::LastNotLoaded());
    } else {
        ProbeFailed(sDevicePath, probe.sIncompleteDriver);
        return false;
    }
    return true;
}

void CameraDetection::NoteSerialNumber(const Probe& probe)
{
    // Several listed devices that no camera plugged in is known as could each be the one that arrived: the first is
    // taken, and the log says that this was a choice. So is one told apart only from cameras taken by a choice. Which
    // of them is the one plugged in here is looked at again when one of them is pulled out.
    QString sKnownAs = QString("the camera plugged in as %1 is taken for the listed device of serial number %2")
                           .arg(probe.sPath, probe.sSerialNumber);
    const bool bOneOfSeveral = probe.nNew > 1;
    const bool bAfterChoice = !bOneOfSeveral && m_plugged.AnyPlaceUntold(probe.sPath);
    if (bOneOfSeveral)
        sKnownAs += QString(", one of %1 listed devices not known yet").arg(probe.nNew);
    else if (bAfterChoice)
        sKnownAs += ", told apart from cameras taken by a choice";
    if (bOneOfSeveral || bAfterChoice)
        sKnownAs += ": which one it is cannot be told";
    LOG_INFO(sKnownAs);
    m_plugged.SerialNumberRead(probe.sPath, probe.sSerialNumber);
    if (bOneOfSeveral || bAfterChoice)
        m_plugged.PlaceUntold(probe.sPath);
}

QString CameraDetection::FamilyCameraThatLeft(const QString& sPulled)
{
    const std::optional<PluggedCameras::Camera> pulled = m_plugged.At(sPulled);
    if (!pulled || !pulled->bPlaceUntold || pulled->sSerialNumber.isEmpty())
        return sPulled;
    CameraWait eNoCopy = CameraWait::DriverHeld;
    QString sMissing;
    Probe probe;
    probe.sPath = sPulled;
    probe.sFolder = FreeProbeFolder(eNoCopy, sMissing);
    if (probe.sFolder.isEmpty())
        return sPulled;
    CheckDeviceType(probe);
    // Still there: its number is listed, or it is the page's camera in use, which does not open for the listing, and a
    // listed device did not open.
    const auto isThere = [this, &probe](const PluggedCameras::Camera& camera) {
        return probe.listedSerialNumbers.contains(camera.sSerialNumber)
               || (probe.nNotRead > 0 && m_fnInUse && m_fnInUse(camera.sPath));
    };
    if (!probe.bListed || !isThere(*pulled))
        return sPulled;
    // The camera that went is the other one whose place was not told and that is there no more.
    QStringList gone;
    for (const PluggedCameras::Camera& other : m_plugged.Others(sPulled)) {
        if (other.bPlaceUntold && !other.sSerialNumber.isEmpty() && !isThere(other))
            gone.append(other.sPath);
    }
    return gone.size() == 1 ? gone.first() : sPulled;
}

void CameraDetection::SettlePlaces(const QString& sPulled, const QString& sLeft)
{
    if (IsSameDevice(sPulled, sLeft))
        return;
    LOG_INFO(QString("the camera pulled out was the one taken for %1, which is the one taken for %2")
                 .arg(sLeft, sPulled));
    // Their rows go and come back under their own paths; what was noted of each goes with it.
    const std::optional<PluggedCameras::Camera> pulled = m_plugged.At(sPulled);
    const std::optional<PluggedCameras::Camera> left = m_plugged.At(sLeft);
    EndWait(sPulled);
    EndWait(sLeft);
    const auto told = [](const std::optional<PluggedCameras::Camera>& camera) {
        return camera && !camera->sAnnouncedAs.isEmpty();
    };
    m_plugged.ExchangePlaces(sPulled, sLeft);
    // The live page knows a camera by the path it was announced under: it takes the two as each other's too, so that
    // a camera plugged in later under either path is not taken for one of them, and a removal names the right one.
    if (told(pulled) || told(left))
        emit signal_camerasExchanged(sPulled, sLeft);
    for (QStringList* pPaths : {&m_passedOver, &m_loginRefused, &m_lost}) {
        const bool bPulled = HasDevice(*pPaths, sPulled);
        const bool bLeft = HasDevice(*pPaths, sLeft);
        RemoveDevice(*pPaths, sPulled);
        RemoveDevice(*pPaths, sLeft);
        if (bPulled)
            pPaths->append(sLeft);
        if (bLeft)
            pPaths->append(sPulled);
    }
    if (IsSameDevice(m_sCameraPath, sLeft))
        m_sCameraPath = sPulled;
    else if (IsSameDevice(m_sCameraPath, sPulled))
        m_sCameraPath = sLeft;
    if (pulled && pulled->wait)
        HoldBack(sLeft, *pulled->wait, pulled->sWaitDetail);
    if (left && left->wait)
        HoldBack(sPulled, *left->wait, left->sWaitDetail);
}

QString CameraDetection::FreeProbeFolder(CameraWait& eWhy, QString& sMissing) const
{
    // Each model folder holds a copy of the driver; a copy that a camera of the live page holds is not loaded and
    // released under it, and one that is not there is not loaded at all.
    struct Copy {
        DeviceType eType;
        const char* pszFolder;
    };
    static constexpr Copy kCopies[] = {{PublicDefsData::VX310, kUvcLibraryFolder},
                                       {PublicDefsData::VX310Plus, "/dll/dll_x310p"},
                                       {PublicDefsData::VR310, "/dll/dll_r310"}};
    // A copy there that may not be loaded (a pipe, a file cut short) is passed over like one that is missing.
    eWhy = CameraWait::DriverMissing;
    QString sUnusable;
    for (const Copy& copy : kCopies) {
        const QString sFolder = QString::fromLatin1(copy.pszFolder);
        const QString sFile = DriverLibrary::ModelLibraryPath(sFolder, kUvcLibraryName);
        const DriverFile::Finding finding = DriverFile::Examine(sFile);
        if (!finding.IsUsable()) {
            QString& sFirst = finding.eVerdict == DriverFile::Verdict::Missing ? sMissing : sUnusable;
            if (sFirst.isEmpty())
                sFirst = sFile;
            if (finding.eVerdict != DriverFile::Verdict::Missing)
                LOG_INFO(QString("driver copy passed over: %1 (%2)").arg(sFile, finding.sReason));
            continue;
        }
        if (m_fnDriversHeld && m_fnDriversHeld(copy.eType)) {
            eWhy = CameraWait::DriverHeld;
            continue;
        }
        return sFolder;
    }
    // Every copy there is held, and others are missing or cannot be loaded: those are what the camera waits for, a
    // damaged one first.
    if (!sUnusable.isEmpty()) {
        eWhy = CameraWait::DriverNotLoadable;
        sMissing = sUnusable;
    } else if (!sMissing.isEmpty()) {
        eWhy = CameraWait::DriverMissing;
    }
    return QString();
}

void CameraDetection::HoldBack(const QString& sDevicePath, CameraWait eWhy, const QString& sDetail)
{
    // Told when it begins or its reason changes: a camera looked at again for the same reason waits on unchanged.
    if (!m_plugged.SetWait(sDevicePath, eWhy, sDetail))
        return;
    LOG_INFO(QString("the camera waits (%1%2): %3")
                 .arg(WaitWords(eWhy), sDetail.isEmpty() ? QString() : " " + sDetail, sDevicePath));
    const std::optional<PluggedCameras::Camera> camera = m_plugged.At(sDevicePath);
    const int eType = camera && camera->eType ? static_cast<int>(*camera->eType) : -1;
    emit signal_cameraWaiting(sDevicePath, eWhy, eType, sDetail);
}

void CameraDetection::ProbeFailed(const QString& sDevicePath, const QString& sIncompleteDriver)
{
    const int nFailures = m_plugged.ProbeFailed(sDevicePath);
    // Tried again after a pause a few times; then only once the devices plugged in or the driver folders change. A
    // driver that lacks its calls is what the camera waits for once the tries are used up.
    if (nFailures <= kProbeRetries) {
        HoldBack(sDevicePath, CameraWait::ProbeFailed);
        m_pProbeRetry->start();
    } else if (!sIncompleteDriver.isEmpty()) {
        HoldBack(sDevicePath, CameraWait::DriverNotLoadable, sIncompleteDriver);
    } else {
        HoldBack(sDevicePath, CameraWait::ProbeFailed);
    }
}

void CameraDetection::slot_retryProbes() { RetryWaiting(); }

void CameraDetection::slot_driversChanged()
{
    LOG_INFO("the driver folders changed, the cameras that wait are looked at again");
    // A camera whose probe gave up is probed again, as after a plug-in; a camera lost or passed over while plugged in
    // is announced again when none of them is.
    for (const QString& sPath : m_plugged.Waiting())
        m_plugged.ProbeRetriesRenewed(sPath);
    const int nAnnouncedBefore = m_nAnnounced;
    RetryWaiting();
    if (m_nAnnounced == nAnnouncedBefore)
        AnnounceLost();
}

void CameraDetection::EndWait(const QString& sDevicePath)
{
    if (m_plugged.ClearWait(sDevicePath))
        emit signal_cameraWaitOver(sDevicePath);
}

void CameraDetection::AnnounceOrKeep(const QString& sDevicePath, DeviceType eType, const QString& sName)
{
    // A camera that waited never displaces one plugged in after it: it is kept to take that one's place once it goes.
    const std::optional<PluggedCameras::Camera> camera = m_plugged.At(sDevicePath);
    const std::optional<PluggedCameras::Camera> current = m_plugged.At(m_sCameraPath);
    const bool bWaited = camera && camera->wait;
    const quint64 nArrival = camera ? camera->nArrival : 0;
    const quint64 nCurrentArrival = current ? current->nArrival : 0;
    if (bWaited && m_bIsCameraInsert && nCurrentArrival > nArrival) {
        LOG_INFO("a camera that waited stays behind the one plugged in after it: " + sDevicePath);
        m_plugged.Identified(sDevicePath, eType, sName);
        m_plugged.KeptBehindLast(sDevicePath);
        EndWait(sDevicePath);
        return;
    }
    Announce(sDevicePath, eType, sName);
}

void CameraDetection::slot_driversFreed() { RetryWaiting(); }

void CameraDetection::RetryWaiting(const QString& sExcept)
{
    if (g_bAppClosing)
        return;
    // Each waiting camera still plugged in, as it arrived; one announced or pulled out meanwhile is not looked at
    // again, and one that cannot be looked at yet waits on.
    for (const QString& sPath : m_plugged.Waiting()) {
        const std::optional<PluggedCameras::Camera> camera = m_plugged.At(sPath);
        if (!camera || !camera->wait || IsSameDevice(sPath, sExcept))
            continue;
        LOG_INFO("SetCameraStatus in:" + sPath);
        FindCamera(sPath);
        LOG_INFO("SetCameraStatus out:" + sPath);
    }
}

void CameraDetection::SetCameraStatus(bool bIsInsert, const QString& sDevicePath)
{
    if (g_bAppClosing) {
        LOG_INFO("软件已关闭，不能启动设备:" + sDevicePath);
        return;
    }
    const bool bFamily = Is(sDevicePath.toUpper(), kUvcFamily);
    if (bFamily && !bIsInsert)
        SettlePlaces(sDevicePath, FamilyCameraThatLeft(sDevicePath));
    // A camera plugged in again may open now; one that went is not passed over any more.
    RemoveDevice(m_passedOver, sDevicePath);
    RemoveDevice(m_loginRefused, sDevicePath);
    RemoveDevice(m_lost, sDevicePath);
    // The listing changed: a camera lost while plugged in is announced again where nothing else is.
    const int nAnnouncedBefore = m_nAnnounced;
    if (bIsInsert) {
        m_plugged.Plugged(sDevicePath);
        LOG_INFO("SetCameraStatus in:" + sDevicePath);
        FindCamera(sDevicePath);
        LOG_INFO("SetCameraStatus out:" + sDevicePath);
        // The family's listing changed: a camera that could not be told apart before may be now.
        if (bFamily)
            RetryWaiting(sDevicePath);
        if (m_nAnnounced == nAnnouncedBefore)
            AnnounceLost();
        return;
    }
    LOG_INFO("捕捉设备拔出:" + sDevicePath);
    const std::optional<PluggedCameras::Camera> gone = m_plugged.At(sDevicePath);
    const bool bAnnounced = m_plugged.IsAnnounced(sDevicePath);
    EndWait(sDevicePath);
    m_plugged.Pulled(sDevicePath);
    if (!bAnnounced || !gone || !gone->eType) {
        LOG_INFO("not the current camera, nothing to close: " + sDevicePath);
        if (bFamily)
            RetryWaiting();
        if (m_nAnnounced == nAnnouncedBefore)
            AnnounceLost();
        return;
    }
    // The removal names the camera that went, whether the live page uses it, opens it beside another or has let it
    // go; the page closes exactly that one, by the path it knows it under. A camera kept behind the one announced
    // after it was never told of.
    const bool bWasLast = m_bIsCameraInsert && IsSameDevice(m_sCameraPath, sDevicePath);
    // The camera announced before it, still plugged in, takes the place of the one announced last (the page goes on
    // with it if it still uses it, and its tools stay).
    if (bWasLast && !FoundBefore())
        emit signal_setOnlineTitleStatus(false);
    if (bWasLast)
        m_bIsCameraInsert = false;
    if (!gone->sAnnouncedAs.isEmpty())
        emit signal_setCameraStatus(false, gone->sName, *gone->eType, gone->sAnnouncedAs);
    // A camera that could not be told apart from the one that went can be now; it arrived after those found before.
    RetryWaiting();
    if (m_nAnnounced != nAnnouncedBefore)
        return;
    if (bWasLast && !AnnounceFoundBefore())
        FindCameraInstead(sDevicePath);
    if (m_nAnnounced == nAnnouncedBefore)
        AnnounceLost();
}

std::optional<PluggedCameras::Camera> CameraDetection::FoundBefore() const
{
    return m_plugged.AnnouncedBefore(m_sCameraPath, [this](const PluggedCameras::Camera& camera) {
        return !HasDevice(m_passedOver, camera.sPath) && MayAnnounceAgain(camera);
    });
}

QString CameraDetection::SerialNumberOf(const QString& sDevicePath) const
{
    const std::optional<PluggedCameras::Camera> camera = m_plugged.At(sDevicePath);
    return camera ? camera->sSerialNumber : QString();
}

bool CameraDetection::IsFoundBefore(const QString& sDevicePath) const
{
    const std::optional<PluggedCameras::Camera> camera = m_plugged.At(sDevicePath);
    if (!camera)
        return false;
    return camera->wait ? camera->eType.has_value() : camera->nTimesFound > 1;
}

bool CameraDetection::AnnounceFoundBefore()
{
    const std::optional<PluggedCameras::Camera> before = FoundBefore();
    if (!before || !before->eType)
        return false;
    Announce(before->sPath, *before->eType, before->sName);
    return true;
}

QString CameraDetection::ParseSerialNumber(const QString& sProductInfo)
{
    return UvcDriver::SerialNumberOf(sProductInfo);
}

QString CameraDetection::SkuOfSerialNumber(const QString& sSerialNumber)
{
    return sSerialNumber.mid(kSkuStart, kSkuLength);
}

DeviceType CameraDetection::DeviceTypeOfSku(const QString& sSku)
{
    return sSku.isEmpty() ? PublicDefsData::VX310Unknown : DeviceTypeFromSku(sSku);
}

bool CameraDetection::CheckDeviceType(Probe& probe)
{
    LOG_INFO("CheckDeviceType in");
    const QString sLibraryPath = DriverLibrary::ModelLibraryPath(probe.sFolder, kUvcLibraryName);
    qDebug().noquote() << sLibraryPath;
    QLibrary library(sLibraryPath);
    if (!DriverLibrary::Load(library)) {
        probe.bDriverNotLoaded = true;
        return false;
    }
    ProbeCalls calls;
    if (const char* pszMissing = ResolveProbeCalls(library, calls)) {
        LOG_INFO(QString("%1 not found!").arg(pszMissing));
        probe.sIncompleteDriver = sLibraryPath;
        library.unload();
        return false;
    }

    const int nResult = calls.uvc_camera_init();
    if (nResult < 0) {
        qDebug() << "uvc_camera_init:" << nResult;
        LOG_INFO(QString("uvc_camera_init:%1").arg(nResult));
        library.unload();
        return false;
    }
    // The camera that arrived is the listed device whose serial number no other camera plugged in has.
    ProbedDevice found;
    const QString sFailure = FindProbeCamera(calls, m_plugged.SerialNumbersBut(probe.sPath),
                                             FamilyCamerasIdentifiedBut(probe.sPath), probe, found);
    calls.uvc_camera_release();
    library.unload();
    if (!sFailure.isEmpty()) {
        LOG_INFO(sFailure);
        return false;
    }
    probe.sEntryName = found.sEntryName;
    probe.sSerialNumber = found.sSerialNumber;
    const QString sSerialNumber = found.sSerialNumber;
    const QString sSku = SkuOfSerialNumber(sSerialNumber);
    const QString sDeviceInfo = found.sDeviceInfo;
    if (sSerialNumber.isEmpty()) {
        qWarning() << "SN未找到";
    } else {
        qDebug().noquote() << "SN值：" + sSerialNumber;
        qDebug().noquote() << "目标子串：" + sSku;
    }

    probe.eType = DeviceTypeOfSku(sSku);
    const QString sResult = QString("CheckDeviceType out, sProductInfo: %1, SN: %2, sku: %3, eDeviceType: %4")
                                .arg(sDeviceInfo, sSerialNumber, sSku)
                                .arg(static_cast<int>(probe.eType));
    LOG_INFO(sResult);
    qDebug().noquote() << sResult;
    return true;
}

int CameraDetection::FamilyCamerasIdentifiedBut(const QString& sPath) const
{
    // Only cameras of the family stand among its listed devices: a VQ72 or a VX310Max in use is no device of the
    // listing that fails to open.
    const QVector<PluggedCameras::Camera> others = m_plugged.Others(sPath);
    return static_cast<int>(std::count_if(others.begin(), others.end(), [](const PluggedCameras::Camera& camera) {
        return camera.eType.has_value() && Is(camera.sPath.toUpper(), kUvcFamily);
    }));
}

void CameraDetection::slot_deviceChanged(DeviceEvent event)
{
    if (event.bArrival) {
        LOG_INFO("有固件设备插入");
        switch (event.eClass) {
        case DeviceClass::Capture:
            OnCaptureArrival(event.sPath);
            break;
        case DeviceClass::UsbDevice:
            OnUsbArrival(event.sPath);
            break;
        case DeviceClass::Disk:
            OnDiskArrival(event.sPath);
            break;
        case DeviceClass::Hid:
        case DeviceClass::Net:
            break;
        }
        return;
    }
    if (event.eClass == DeviceClass::Capture)
        OnCaptureRemoval(event.sPath);
    else if (event.eClass == DeviceClass::UsbDevice)
        OnUsbRemoval(event.sPath);
}

void CameraDetection::OnCaptureArrival(const QString& sPath)
{
    LOG_INFO("摄像头插入01:" + sPath);
    switch (ShapeOfCapturePath(sPath)) {
    case CaptureShape::Wrong:
        qDebug() << "camera logic error";
        LOG_INFO("camera logic error");
        return;
    case CaptureShape::OtherInterface:
        LOG_INFO("0000 != usbPortPartList[3]");
        return;
    case CaptureShape::FirstInterface:
        break;
    }
    if (Is(sPath, kVX320CDuo)) {
        // Its capture interface is announced before the camera can be listed: it is looked for once the interface
        // has settled, and a re-plug within that time restarts the wait, so a burst of arrivals is one arrival.
        m_sSettlingPath = sPath;
        m_pDuoSettle->start();
        return;
    }
    if (!Is(sPath, kVX340SE))
        return;
    qDebug() << "USB摄像头插入";
    SetCameraStatus(true, sPath.toUpper());
}

void CameraDetection::slot_duoSettled()
{
    qDebug() << "USB摄像头插入";
    SetCameraStatus(true, m_sSettlingPath.toUpper());
}

void CameraDetection::OnCaptureRemoval(const QString& sPath)
{
    switch (ShapeOfCapturePath(sPath)) {
    case CaptureShape::Wrong:
        qDebug() << "camera logic error";
        return;
    case CaptureShape::OtherInterface:
        return;
    case CaptureShape::FirstInterface:
        break;
    }
    if (IsCaptureCamera(sPath)) {
        // Gone before it settled: there is nothing to look for.
        if (m_pDuoSettle->isActive() && IsSameDevice(sPath, m_sSettlingPath))
            m_pDuoSettle->stop();
        qDebug() << "USB摄像头拔出";
        SetCameraStatus(false, sPath.toUpper());
    }
}

void CameraDetection::OnUsbArrival(const QString& sPath)
{
    LOG_INFO("USB摄像头插入02:" + sPath);
    if (IsUsbDriverCamera(sPath)) {
        if (CheckUsbDevice(sPath)) {
            SetCameraStatus(true, sPath);
            return;
        }
        SetCameraStatus(false, sPath);
        qDebug() << "插入设备无效";
        LOG_INFO("插入设备无效，可能没有安装驱动，USB摄像头插入:" + sPath);
    } else if (Is(sPath, kVX340SEFirmware)) {
        FindFirmwareSerialDevice();
    }
}

void CameraDetection::OnUsbRemoval(const QString& sPath)
{
    if (IsUsbDriverCamera(sPath))
        SetCameraStatus(false, sPath);
    else if (Is(sPath, kVX340SEFirmware))
        emit signal_setCameraStatusByVX340SE(false);
}

void CameraDetection::OnDiskArrival(const QString& sPath)
{
    if (!sPath.contains(kDriveMarkers[0]) && !sPath.contains(kDriveMarkers[1]))
        return;
    qDebug() << "U盘插入";
    // Every removable volume is examined; the last with the camera's folder wins.
    for (const QString& sRoot : m_pProvider->DriveSource().RemovableVolumeRoots()) {
        if (QDir(QString(kDriveFolder).arg(sRoot)).exists()) {
            m_sCameraDrivePath = sRoot;
            qDebug().noquote() << "U盘存在，路径：" + sRoot;
        } else {
            qDebug() << "不是VX340的U盘";
        }
    }
}
