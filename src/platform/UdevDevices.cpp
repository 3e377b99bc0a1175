#include "UdevDevices.h"

#include "DevicePaths.h"

#include <QFile>
#include <QFileInfo>

#include <libudev.h>
#include <unistd.h>

namespace UdevDevices {

const WatchedSubsystem kWatchedSubsystems[5] = {
    {"video4linux", nullptr, DeviceClass::Capture}, {"usb", "usb_device", DeviceClass::UsbDevice},
    {"block", "disk", DeviceClass::Disk},           {"hidraw", nullptr, DeviceClass::Hid},
    {"net", nullptr, DeviceClass::Net},
};

namespace {

// The camera libraries reach their USB devices from user space. On Linux that is usbfs, usable when this
// process may open the device node for reading and writing, which is what the camera's udev rule grants.
// Such a device is reported with the service name the detection accepts for a user-space driver.
constexpr const char* kUserSpaceDriverService = "libusbK";
constexpr int kHexBase = 16;

QString Text(const char* psz) { return psz ? QString::fromUtf8(psz).trimmed() : QString(); }

QString Attribute(udev_device* pDevice, const char* pszName)
{
    return pDevice ? Text(udev_device_get_sysattr_value(pDevice, pszName)) : QString();
}

QString Property(udev_device* pDevice, const char* pszName)
{
    return pDevice ? Text(udev_device_get_property_value(pDevice, pszName)) : QString();
}

QString Node(udev_device* pDevice) { return Text(udev_device_get_devnode(pDevice)); }

struct UsbFacts {
    int nVendorId = 0;
    int nProductId = 0;
    int nBus = 0;
    int nDevice = 0;
    QString sPort; // the device's port path below its bus, e.g. "1.4"
};

// What a USB device tells about itself. A device that has just left has no attributes any more; its event
// still carries the identity as the property PRODUCT ("bda/5830/100").
UsbFacts UsbFactsOf(udev_device* pUsbDevice)
{
    UsbFacts facts;
    if (!pUsbDevice)
        return facts;
    facts.nVendorId = Attribute(pUsbDevice, "idVendor").toInt(nullptr, kHexBase);
    facts.nProductId = Attribute(pUsbDevice, "idProduct").toInt(nullptr, kHexBase);
    facts.nBus = Attribute(pUsbDevice, "busnum").toInt();
    facts.nDevice = Attribute(pUsbDevice, "devnum").toInt();
    facts.sPort = Attribute(pUsbDevice, "devpath");
    if (facts.nVendorId == 0 && facts.nProductId == 0) {
        const QStringList product = Property(pUsbDevice, "PRODUCT").split('/');
        if (product.size() >= 2) {
            facts.nVendorId = product[0].toInt(nullptr, kHexBase);
            facts.nProductId = product[1].toInt(nullptr, kHexBase);
        }
        facts.nBus = Property(pUsbDevice, "BUSNUM").toInt();
        facts.nDevice = Property(pUsbDevice, "DEVNUM").toInt();
    }
    return facts;
}

udev_device* UsbParent(udev_device* pDevice)
{
    return udev_device_get_parent_with_subsystem_devtype(pDevice, "usb", "usb_device");
}

// The kernel driver bound to the device's first interface, e.g. "uvcvideo"; empty when none is.
QString FirstInterfaceDriver(udev_device* pUsbDevice)
{
    const QString sSysPath = Text(udev_device_get_syspath(pUsbDevice));
    const QString sSysName = Text(udev_device_get_sysname(pUsbDevice));
    const QFileInfo driver(QString("%1/%2:1.0/driver").arg(sSysPath, sSysName));
    return driver.exists() ? QFileInfo(driver.symLinkTarget()).fileName() : QString();
}

} // namespace

std::optional<DeviceClass> ClassOf(udev_device* pDevice)
{
    const QString sSubsystem = Text(udev_device_get_subsystem(pDevice));
    const QString sDevType = Text(udev_device_get_devtype(pDevice));
    for (const WatchedSubsystem& watched : kWatchedSubsystems) {
        if (sSubsystem == watched.pszSubsystem && (!watched.pszDevType || sDevType == watched.pszDevType))
            return watched.eClass;
    }
    return std::nullopt;
}

QString PathOf(udev_device* pDevice, DeviceClass eClass)
{
    const QString sSysName = Text(udev_device_get_sysname(pDevice));
    switch (eClass) {
    case DeviceClass::UsbDevice: {
        const UsbFacts usb = UsbFactsOf(pDevice);
        return DevicePaths::UsbDevicePath(usb.nVendorId, usb.nProductId, sSysName, Node(pDevice));
    }
    case DeviceClass::Capture: {
        const UsbFacts usb = UsbFactsOf(UsbParent(pDevice));
        udev_device* pInterface = udev_device_get_parent_with_subsystem_devtype(pDevice, "usb", "usb_interface");
        const int nInterface = Attribute(pInterface, "bInterfaceNumber").toInt(nullptr, kHexBase);
        return DevicePaths::CapturePath(usb.nVendorId, usb.nProductId, nInterface, usb.nBus, usb.sPort,
                                        usb.nDevice, Node(pDevice));
    }
    case DeviceClass::Disk: {
        const UsbFacts usb = UsbFactsOf(UsbParent(pDevice));
        udev_device* pScsi = udev_device_get_parent_with_subsystem_devtype(pDevice, "scsi", "scsi_device");
        return DevicePaths::DiskPath(usb.nVendorId, usb.nProductId, Attribute(pScsi, "vendor"),
                                     Attribute(pScsi, "model"), Node(pDevice));
    }
    case DeviceClass::Hid:
        return DevicePaths::OtherPath("hidraw", sSysName);
    case DeviceClass::Net:
        return DevicePaths::OtherPath("net", sSysName);
    }
    return QString();
}

UsbDeviceRecord UsbRecordOf(udev_device* pDevice)
{
    UsbDeviceRecord record;
    record.sPath = PathOf(pDevice, DeviceClass::UsbDevice);
    const QString sNode = Node(pDevice);
    if (sNode.isEmpty())
        return record; // no device node: the driver cannot be told
    const QByteArray node = QFile::encodeName(sNode);
    record.driverService = access(node.constData(), R_OK | W_OK) == 0 ? QString(kUserSpaceDriverService)
                                                                       : FirstInterfaceDriver(pDevice);
    return record;
}

std::optional<CaptureDeviceRecord> CaptureRecordOf(udev_device* pDevice)
{
    // An interface may have several nodes; the first (index 0) is the one that captures.
    const QString sIndex = Attribute(pDevice, "index");
    if (!sIndex.isEmpty() && sIndex != "0")
        return std::nullopt;
    return CaptureDeviceRecord{PathOf(pDevice, DeviceClass::Capture), Attribute(pDevice, "name"),
                               CaptureInputKind::V4l2Device, Node(pDevice)};
}

void ForEachDevice(udev* pUdev, const char* pszSubsystem, const char* pszDevType,
                   const std::function<void(udev_device*)>& fn)
{
    udev_enumerate* pEnumerate = udev_enumerate_new(pUdev);
    if (!pEnumerate)
        return;
    udev_enumerate_add_match_subsystem(pEnumerate, pszSubsystem);
    if (pszDevType)
        udev_enumerate_add_match_property(pEnumerate, "DEVTYPE", pszDevType);
    udev_enumerate_scan_devices(pEnumerate);
    udev_list_entry* pEntry = nullptr;
    udev_list_entry_foreach(pEntry, udev_enumerate_get_list_entry(pEnumerate))
    {
        udev_device* pDevice = udev_device_new_from_syspath(pUdev, udev_list_entry_get_name(pEntry));
        if (!pDevice)
            continue;
        fn(pDevice);
        udev_device_unref(pDevice);
    }
    udev_enumerate_unref(pEnumerate);
}

} // namespace UdevDevices
