/*
 * Runs a simulated camera behind the current device provider while a Device lives, and makes the
 * image bytes tests send it. The constructor puts the options into a scenario before it creates
 * the provider. The camera writes whole partitions to a folder that Received() reads back, and
 * Report() filters the lines it printed.
 */
#include "FirmwareTestHost.h"

#include "SimTestHost.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace FirmwareTestHost {

QByteArray Image(int nBytes, int nSeed)
{
    QByteArray image(nBytes, '\0');
    quint32 nState = 2166136261u ^ static_cast<quint32>(nSeed);
    for (int i = 0; i < nBytes; ++i) {
        nState = nState * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // cycles.
        image[i] = static_cast<char>(nState >> 24);
    }
    return image;
}

Device::Device(const QTemporaryDir& dir, const QString& sFirmwareOptions, const QString& sSerialOptions)
    : m_sReceived(dir.filePath("received"))
{
    // Images left by an earlier Device on the same directory would otherwise pass for newly
    // received ones.
    QDir(m_sReceived).removeRecursively();
    QDir().mkpath(m_sReceived);
    QJsonObject firmware = QJsonDocument::fromJson(sFirmwareOptions.toUtf8()).object();
    firmware.insert("received_dir", m_sReceived);
    if (!firmware.contains("start"))
        firmware.insert("start", true);
    const QString sFirmware = QString::fromUtf8(QJsonDocument(firmware).toJson(QJsonDocument::Compact));
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(
                                      QString(R"({"model": "VX340SE", "serial": %1, "firmware": %2})")
                                          .arg(sSerialOptions, sFirmware)));
    m_pProvider = std::make_unique<SimDeviceProvider>();
    DeviceProvider::SetCurrent(m_pProvider.get());
}

Device::~Device()
{
    // Cleared first, so that the current provider is never a destroyed one.
    DeviceProvider::SetCurrent(nullptr);
    m_pProvider.reset();
}

QByteArray Device::Received(const QString& sPartition) const
{
    QFile file(QDir(m_sReceived).filePath(sPartition));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Device::Report() const
{
    QStringList lines;
    for (const QString& sLine : m_pProvider->SerialCamera(0)->Lines())
        if (sLine.startsWith("packet ") || sLine.startsWith("partition ") || sLine == "reset"
            || sLine.startsWith("error "))
            lines.append(sLine);
    return lines;
}

} // namespace FirmwareTestHost
