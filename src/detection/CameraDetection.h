// Camera detection of the page host: finds out which camera is plugged in, from the device events, the
// present USB devices, the capture devices and the serial ports, and announces it. It opens no camera for
// streaming; the live page does that when it hears the announcement.
#pragma once

#include "CameraWait.h"
#include "DeviceProvider.h"
#include "PluggedCameras.h"
#include "PublicDefsData.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class FolderEntryWatch;
class QTimer;

class CameraDetection : public QObject
{
    Q_OBJECT

public:
    explicit CameraDetection(std::unique_ptr<DeviceProvider> pProvider, QObject* parent = nullptr);
    ~CameraDetection() override;

    // Listens to device events, then announces a camera already present (or the VX340SE's firmware-mode
    // serial device when there is none).
    void RegisterDeviceNotify();
    // Start-up scan: announces the first camera present that can be announced; true when a camera was found.
    bool ScanUsbDevice();
    // The same scan as a driver check on the arrival of sDevicePath: announces nothing; true when that device
    // is a known camera with a usable driver (another camera's driver says nothing about it).
    bool CheckUsbDevice(const QString& sDevicePath);
    // Decides the camera from a device path (or from the capture devices) and announces it.
    void FindCamera(QString sDevicePath);
    // Tells whether the live page holds a camera that uses the drivers of a camera of a stored type: the SKU probe
    // loads a copy of its driver that no camera of the page holds, since loading and releasing one would break that
    // camera's stream; while every copy is held, a camera that needs the probe waits until the page lets one go.
    void SetDriversHeld(std::function<bool(int eStoredType)> fnHeld) { m_fnDriversHeld = std::move(fnHeld); }
    // Tells whether the camera plugged in as a device path is the live page's camera in use: announced again, it goes
    // on whatever else is plugged in.
    void SetCameraInUse(std::function<bool(const QString& sDevicePath)> fnInUse) { m_fnInUse = std::move(fnInUse); }
    // The serial number of the camera plugged in as sDevicePath, once its probe read it; "" else.
    [[nodiscard]] QString SerialNumberOf(const QString& sDevicePath) const;
    // Whether the camera plugged in as sDevicePath was found before it came to the live page's notice last: while it
    // waits, its model was read before; else, it was announced (or kept behind the camera announced after it) before
    // its latest announcement. A camera just plugged in was not.
    [[nodiscard]] bool IsFoundBefore(const QString& sDevicePath) const;
    // Gate and entry of arrivals and removals of cameras.
    void SetCameraStatus(bool bIsInsert, const QString& sDevicePath);

    // The serial number of a product information text ("" when it has none) and the SKU within it.
    [[nodiscard]] static QString ParseSerialNumber(const QString& sProductInfo);
    [[nodiscard]] static QString SkuOfSerialNumber(const QString& sSerialNumber);
    // The type of a VX310-family camera by its SKU: 9 when there is none or it is in no list.
    [[nodiscard]] static PublicDefsData::DeviceType DeviceTypeOfSku(const QString& sSku);

    // What the SKU probe is given (the driver copy, the camera that arrived) and finds.
    struct Probe {
        QString sFolder = kUvcLibraryFolder;
        QString sPath;
        PublicDefsData::DeviceType eType = PublicDefsData::VX310Unknown;
        QString sEntryName;            // the name the driver lists the camera under
        QString sSerialNumber;         // the serial number its device gave
        bool bDriverNotLoaded = false; // its driver library did not load
        bool bNotToldApart = false;    // a listed device gives the serial number of another camera plugged in
        QString sIncompleteDriver;     // the driver library that loaded but lacks a call the probe makes
        bool bListed = false;            // the driver listed the family's devices
        QStringList listedSerialNumbers; // the serial numbers of the listed devices that opened
        int nNew = 0;                    // how many of them give a serial number no other camera plugged in has
        int nNotRead = 0;                // how many listed devices did not open (held by the live page, or failing)
    };

    // The camera state read by the settings menu.
    [[nodiscard]] bool IsCameraInsert() const { return m_bIsCameraInsert; }
    [[nodiscard]] QString CameraName() const { return m_sCameraName; }
    [[nodiscard]] PublicDefsData::DeviceType CurrentDeviceType() const { return m_eDeviceType; }
    // Root of the last removable volume recognised as the camera's USB drive.
    [[nodiscard]] QString CameraDrivePath() const { return m_sCameraDrivePath; }

    // Folder and file of the UVC driver that reads the serial number.
    static constexpr const char* kUvcLibraryFolder = "/dll/dll_x310";
    static constexpr const char* kUvcLibraryName = "libsenuvc.dll";
    static constexpr const char* kDriverFolder = "/dll";
    // How long a VX320CDuo's capture interface is given before the capture devices are listed; arrivals within
    // that time are one arrival.
    static constexpr int kVX320CDuoSettleMs = 1000;
    // A failed SKU probe is tried again after this pause, this many times; later only when the devices change.
    static constexpr int kProbeRetryMs = 1000;
    static constexpr int kProbeRetries = 3;

signals:
    // A camera was found (true) or one announced before was pulled out (false, with its own name and type); the device
    // path names which camera it is.
    void signal_setCameraStatus(bool bIsInsert, QString sCameraName, PublicDefsData::DeviceType eDeviceType,
                                QString sDevicePath);
    void signal_setCameraStatusByVX340SE(bool bIsInsert);
    void signal_setOnlineTitleStatus(bool bIsEnabeld);
    // The camera of eDeviceType could not be opened (sWhy) and another one plugged in was announced in its place.
    void signal_cameraPassedOver(PublicDefsData::DeviceType eDeviceType, QString sWhy);
    // The camera plugged in as sDevicePath waits before it can be announced, for the reason eWhy (sDetail: the driver
    // file missing); eDeviceType is its model when known, else -1. Told when the wait begins or its reason changes.
    void signal_cameraWaiting(QString sDevicePath, CameraWait eWhy, int eDeviceType, QString sDetail);
    // The camera plugged in as sDevicePath waits no more: it is announced, kept behind the camera in use, or gone.
    void signal_cameraWaitOver(QString sDevicePath);
    // The cameras announced as sDevicePath and sOtherPath are each other's (which device was which could not be told
    // when they came): each is plugged in as the other path, and is named by it from now on.
    void signal_camerasExchanged(QString sDevicePath, QString sOtherPath);

public slots:
    // The live page could not open the camera announced as sCameraName and eDeviceType, for the reason sWhy: it is
    // passed over while it stays plugged in, and another camera plugged in is announced in its place. One that may
    // not be opened again (it refused its login) is never announced again until it is plugged in again.
    void slot_cameraNotOpened(QString sCameraName, PublicDefsData::DeviceType eDeviceType, QString sWhy,
                              bool bMayOpenAgain = true);
    // The live page lost the camera plugged in as sDevicePath (its stream failed for good): while it stays plugged in,
    // it is announced again once the cameras plugged in or the driver folders change and nothing else is announced,
    // where it can be told apart from every other camera plugged in. It only notes the camera, and may be called from
    // within the page's own handling.
    void slot_cameraLost(QString sDevicePath);
    // The live page let go of a camera's drivers: a camera whose SKU probe waited for them is probed now.
    void slot_driversFreed();

private slots:
    // A camera whose model probe failed is probed again.
    void slot_retryProbes();
    // A driver folder was put back or taken away: the cameras that wait are looked at again.
    void slot_driversChanged();

    // Device arrivals and removals.
    void slot_deviceChanged(DeviceEvent event);
    // A VX320CDuo's capture interface has settled: the camera is looked for.
    void slot_duoSettled();

private:
    // Which present devices a scan looks at, by device path.
    using PathFilter = std::function<bool(const QString& sPath)>;
    // What a scan does with a camera it finds: nothing, or go on past every camera that announces nothing until one
    // is announced.
    enum class ScanAnnounce { None, UntilAnnounced };
    // The USB scan over the devices fnConsidered admits; hands its findings for the log to pFindings. True when it
    // found a camera.
    bool ScanUsb(ScanAnnounce eAnnounce, QStringList* pFindings, const PathFilter& fnConsidered);
    // The SKU probe of the camera that arrived (probe.sPath): true when it read its model (or, listing only, found
    // its name again).
    bool CheckDeviceType(Probe& probe);
    // How many cameras of the VX310 family plugged in but sPath have been identified (their model read).
    [[nodiscard]] int FamilyCamerasIdentifiedBut(const QString& sPath) const;
    // A camera of the VX310 family: probed through a copy of the driver that is there and free, and announced, or held
    // back; false when its probe failed.
    bool FindFamilyCamera(const QString& sDevicePath);
    // The model folder of a driver copy that is there, may be loaded and no camera of the live page holds; empty when
    // there is none, and then eWhy says whether a copy is there at all, or only copies that may not be loaded
    // (sMissing: the file the camera waits for, for the user).
    [[nodiscard]] QString FreeProbeFolder(CameraWait& eWhy, QString& sMissing) const;
    // Files the serial number the probe read under the camera it probed, and logs it.
    // Keeps a camera back until it can be looked at, and says so when the reason is new.
    void HoldBack(const QString& sDevicePath, CameraWait eWhy, const QString& sDetail = QString());
    // A failed model probe: the camera is probed again after a pause, a few times; it waits meanwhile.
    void ProbeFailed(const QString& sDevicePath, const QString& sIncompleteDriver = QString());
    // Ends the wait of a camera, and says so.
    void EndWait(const QString& sDevicePath);
    // Announces a camera found, unless it waited and the camera announced last was plugged in after it.
    void AnnounceOrKeep(const QString& sDevicePath, PublicDefsData::DeviceType eType, const QString& sName);
    // Looks again at the cameras held back, but for sExcept.
    void RetryWaiting(const QString& sExcept = QString());
    // Where no camera announced is in use: announces the first camera lost, or else passed over, while plugged in that
    // can be told apart now; true when one was.
    bool AnnounceLost();
    // A camera plugged in is known as itself: one of the VX310 family by a serial number no other camera plugged in
    // gives, while no camera waits as not told apart from another.
    [[nodiscard]] bool IsToldApart(const PluggedCameras::Camera& camera) const;
    // A camera known already may be announced: it is the page's camera in use, or opening it finds no other in its
    // place.
    [[nodiscard]] bool MayAnnounceAgain(const PluggedCameras::Camera& camera) const;
    // Keeps the serial number the probe read for the camera plugged in as probe.sPath.
    void NoteSerialNumber(const Probe& probe);
    // The camera of the family whose device went when sPulled was pulled out: sPulled's own, unless which device is
    // which was not told when they came and the serial number taken for sPulled's is still listed, where it is the
    // other camera of that kind no longer listed.
    [[nodiscard]] QString FamilyCameraThatLeft(const QString& sPulled);
    // sPulled was pulled out, and the camera that went is the one taken for sLeft: the two take each other's places.
    void SettlePlaces(const QString& sPulled, const QString& sLeft);
    // The current camera went away: another usable camera still present takes its place.
    void FindCameraInstead(const QString& sRemovedPath);
    // Announces the first camera present that none of the excluded device paths names; true when one was. A search
    // that announces nothing leaves the camera state as it found it.
    bool AnnounceAnother(const QStringList& excluded);
    // Takes down every camera present at start: detection knows each one, announced or not.
    void RecordPresentCameras();
    // Reads the model and serial number of each camera of the family present at start that the start-up scan did not
    // announce.
    void IdentifyPresentFamily();
    void FindFirmwareSerialDevice();
    void OnCaptureArrival(const QString& sPath);
    void OnCaptureRemoval(const QString& sPath);
    void OnUsbArrival(const QString& sPath);
    void OnUsbRemoval(const QString& sPath);
    void OnDiskArrival(const QString& sPath);
    void Announce(const QString& sCameraPath, PublicDefsData::DeviceType eType, const QString& sCameraName);

    // The camera announced latest before the current one that is still plugged in and not passed over, and its
    // announcement again (false: there is none).
    [[nodiscard]] std::optional<PluggedCameras::Camera> FoundBefore() const;
    bool AnnounceFoundBefore();

    std::unique_ptr<DeviceProvider> m_pProvider;
    bool m_bIsCameraInsert = false;
    QString m_sCameraName;
    PublicDefsData::DeviceType m_eDeviceType = PublicDefsData::VX340SE;
    QString m_sCameraDrivePath;
    // Device path of the camera announced last.
    QString m_sCameraPath;
    // Every camera plugged in, announced or not. The removal of one announced is announced with its own path, name
    // and type, and one announced again keeps the type found before (its SKU is not probed again).
    PluggedCameras m_plugged;
    std::function<bool(int eStoredType)> m_fnDriversHeld;
    std::function<bool(const QString& sDevicePath)> m_fnInUse;
    // Announcements made so far: a search tells by it whether it announced a camera.
    int m_nAnnounced = 0;
    // Device paths of the cameras the live page could not open, while they stay plugged in.
    QStringList m_passedOver;
    // Those of them that refused their login: not even taken when no other camera is there.
    QStringList m_loginRefused;
    // Device paths of the cameras the live page lost, while they stay plugged in.
    QStringList m_lost;
    // While another camera is looked for: the device paths passed over (a camera that went or one that cannot be
    // opened), whose capture interfaces may still be listed.
    QStringList m_excluded;
    // The VX320CDuo capture interface that arrived last, announced once it has settled.
    QTimer* m_pDuoSettle = nullptr;
    QString m_sSettlingPath;
    // Probes again the cameras whose model probe failed.
    QTimer* m_pProbeRetry = nullptr;
    // The folder of the driver copies.
    FolderEntryWatch* m_pDriverFolders = nullptr;
};
