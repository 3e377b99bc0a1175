/*
 * Runs one upgrade on a worker thread and reports it by signals. The thread's body, Upload, waits
 * out the mode switch, looks for the port, opens the link and hands it to SendPartitions, whose
 * outcome goes out as signal_finished. The give-up flag and the pointer to the open link are
 * shared between the threads under one mutex, so GiveUp can cut short both a pause and an
 * exchange.
 */
#include "FirmwareUploader.h"

#include "CameraClock.h"
#include "DeviceProvider.h"
#include "FirmwarePackage.h"
#include "UsbPkt.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>

FirmwareUploader::FirmwareUploader(CameraClock& clock, QObject* parent)
    : QObject(parent), m_clock(clock)
{
}

FirmwareUploader::~FirmwareUploader()
{
    // Without this the wait below would last for the whole run, port retries and transfers
    // included.
    GiveUp();
    if (m_pThread) {
        m_pThread->wait();
        delete m_pThread;
    }
}

void FirmwareUploader::Start(const QString& sFolder)
{
    // m_pThread stays set after the run has ended, so a second Start does nothing.
    if (m_pThread)
        return;
    m_pThread = QThread::create([this, sFolder] { emit signal_finished(Upload(sFolder)); });
    m_pThread->setObjectName(QStringLiteral("firmware upgrade"));
    m_pThread->start();
}

void FirmwareUploader::GiveUp()
{
    const std::lock_guard lock(m_mutex);
    m_bGivenUp = true;
    if (m_pLink)
        m_pLink->quit_wait();
}

bool FirmwareUploader::IsGivenUp() const
{
    const std::lock_guard lock(m_mutex);
    return m_bGivenUp;
}

void FirmwareUploader::AttachLink(UsbPkt* pLink)
{
    const std::lock_guard lock(m_mutex);
    m_pLink = pLink;
    if (m_pLink && m_bGivenUp)
        m_pLink->quit_wait();
}

bool FirmwareUploader::Pause(int nMs)
{
    for (int nLeftMs = nMs; nLeftMs > 0; nLeftMs -= kPauseSliceMs) {
        if (IsGivenUp())
            return false;
        // The last slice is the remainder: a pause of 250 ms waits 100, 100 and 50.
        m_clock.Wait(std::min(nLeftMs, kPauseSliceMs));
    }
    return !IsGivenUp();
}

bool FirmwareUploader::FindUpgradePort(QString* sPortName)
{
    for (const SerialPortRecord& port : CurrentSerialPorts()) {
        if (port.bHasIdentifiers && port.nVendorId == kUpgradeVendorId && port.nProductId == kUpgradeProductId) {
            *sPortName = port.sPortName;
            return true;
        }
    }
    return false;
}

FirmwareUploader::Outcome FirmwareUploader::Upload(const QString& sFolder)
{
    if (!Pause(kModeSwitchWaitMs))
        return NoUpdatePort;
    QString sPortName;
    for (int nTry = 1; !FindUpgradePort(&sPortName); ++nTry) {
        // The fifteenth failed look returns without a pause: 15 looks take 14 pauses of 2000 ms,
        // 28 seconds.
        if (nTry >= kPortTries || !Pause(kPortRetryMs))
            return NoUpdatePort;
    }
    emit signal_transferStarted();

    UsbPkt link(m_clock);
    connect(&link, &UsbPkt::signal_send_package_len, this, &FirmwareUploader::signal_send_package_len,
            Qt::DirectConnection);
    connect(&link, &UsbPkt::signal_erase_progress, this, &FirmwareUploader::signal_erase_progress,
            Qt::DirectConnection);
    AttachLink(&link);
    // Declared after link, the guard runs before link's destructor on each return below, so GiveUp
    // cannot reach a link that is gone.
    const auto detach = qScopeGuard([this] { AttachLink(nullptr); });
    if (!link.open(sPortName))
        return LinkNotOpened;
    const Outcome eOutcome = SendPartitions(link, sFolder);
    link.close();
    return eOutcome;
}

FirmwareUploader::Outcome FirmwareUploader::SendPartitions(UsbPkt& link, const QString& sFolder)
{
    const QDir folder(sFolder);
    for (const FirmwarePackage::Partition& partition : FirmwarePackage::kPartitions) {
        if (QLatin1String(partition.pszFile) == QLatin1String(FirmwarePackage::kRequiredFile))
            qDebug() << "恢复正常模式";
        else
            qDebug().noquote() << QString("升级%1").arg(partition.pszName);
        const QString sPath = folder.filePath(partition.pszFile);
        // An image the package lacks is skipped; only the required one is asked for, after the
        // loop.
        if (!QFileInfo(sPath).isFile())
            continue;
        // The last partition sent has its pause too, and a give-up during it still prevents the
        // reset.
        if (link.send_partition(partition.pszName, sPath.toUtf8().constData()) != 0 || !Pause(kPartitionPauseMs))
            return PartitionFailed;
    }
    if (!QFileInfo(folder.filePath(FirmwarePackage::kRequiredFile)).isFile())
        return RequiredImageMissing;
    emit signal_partitionsSent();
    qDebug() << "reset";
    // The camera's answer to the reset is not looked at; a reset that never reached it leaves the camera in its
    // firmware-update mode, which is no successful upgrade.
    link.send_reset();
    return link.reset_written() ? Succeeded : ResetNotSent;
}
