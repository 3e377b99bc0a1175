/*
 * Joins USB ids, bus positions and node names into device paths with '#' between the parts. Text
 * from callers goes through PathPart on its way in, so it cannot add separators; the '&' signs of
 * the identity and of a capture location are put in by the code itself.
 */
#include "DevicePaths.h"

#include <QRegularExpression>

namespace DevicePaths {

namespace {
constexpr int kIdDigits = 4;
constexpr int kInterfaceDigits = 2;
constexpr int kInterfaceNumberDigits = 4;

// The width is a minimum: 0xBDA becomes "0BDA", while a value too large for it keeps its extra
// digits.
QString Hex(int nValue, int nDigits) { return QString("%1").arg(nValue, nDigits, 16, QChar('0')).toUpper(); }
} // namespace

QString PathPart(const QString& sText)
{
    QString sPart = sText;
    sPart.replace(QChar('#'), QChar('_')).replace(QChar('&'), QChar('_'));
    return sPart;
}

QString UsbIdentity(int nVendorId, int nProductId)
{
    return QString("VID_%1&PID_%2").arg(Hex(nVendorId, kIdDigits), Hex(nProductId, kIdDigits));
}

QString UsbDevicePath(int nVendorId, int nProductId, const QString& sLocation, const QString& sNode)
{
    return QString("usb#%1#%2#%3").arg(UsbIdentity(nVendorId, nProductId), PathPart(sLocation), PathPart(sNode));
}

QString CapturePath(int nVendorId, int nProductId, int nInterface, int nBus, const QString& sPort, int nDevice,
                    const QString& sNode)
{
    // Not passed through PathPart as a whole, which would turn its four '&' parts into one.
    // Interface 10 reads "0010" here, in decimal, but "MI_0A" below, in hex.
    const QString sLocation = QString("%1&%2&%3&%4")
                                  .arg(nBus)
                                  .arg(PathPart(sPort))
                                  .arg(nDevice)
                                  .arg(nInterface, kInterfaceNumberDigits, 10, QChar('0'));
    return QString("video4linux#%1&MI_%2#%3#%4")
        .arg(UsbIdentity(nVendorId, nProductId), Hex(nInterface, kInterfaceDigits), sLocation, PathPart(sNode));
}

QString DiskPath(int nVendorId, int nProductId, const QString& sVendor, const QString& sModel, const QString& sNode)
{
    static const QRegularExpression blanks("\\s+");
    // Each text is trimmed before the join, so "ACME " and "Flash Disk" give "ACME_Flash_Disk"
    // without a doubled '_'.
    const QString sMarker = QString("%1_%2").arg(sVendor.trimmed(), sModel.trimmed()).replace(blanks, "_");
    return QString("disk#%1#%2#%3").arg(UsbIdentity(nVendorId, nProductId), PathPart(sMarker), PathPart(sNode));
}

QString OtherPath(const QString& sKind, const QString& sName)
{
    return QString("%1#%2").arg(PathPart(sKind), PathPart(sName));
}

} // namespace DevicePaths
