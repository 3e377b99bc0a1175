/*
 * Turns bytes sent into an overall percentage and counts how long that percentage stands still.
 */
#include "UpgradeProgress.h"

#include "FirmwarePackage.h"

#include <QDebug>

namespace UpgradeProgress {

constexpr int kAllSent = 100;

int Percent(const QMap<QString, qint64>& sizes, quint64 nTotal, const QString& sName, quint64 nSent)
{
    quint64 nBefore = 0;
    bool bKnown = false;
    for (const FirmwarePackage::Partition& partition : FirmwarePackage::kPartitions) {
        if (sName == QLatin1String(partition.pszName)) {
            bKnown = true;
            break;
        }
        nBefore += static_cast<quint64>(sizes.value(partition.pszName, 0));
    }
    // Tested before the total, so an unknown name gives -1 even when nTotal is 0.
    if (!bKnown)
        return -1;
    if (nTotal == 0)
        return kAllSent;
    // With 100 bytes in the partitions before, 50 sent of this one and a total of 400, 150 / 400
    // gives 37.5, returned as 37.
    return static_cast<int>(static_cast<double>(nBefore + nSent) / static_cast<double>(nTotal) * 100.0);
}

} // namespace UpgradeProgress

bool UpgradeStallWatch::Tick(int nPercent)
{
    if (nPercent != m_nLastPercent) {
        m_nLastPercent = nPercent;
        m_nStillTicks = 0;
        return false;
    }
    ++m_nStillTicks;
    qDebug() << nPercent << m_nLastPercent << m_nStillTicks;
    // The eleventh still tick in a row is the first to return true. After Start the last
    // percentage is 0, so a first tick at 0 already counts as still.
    return m_nStillTicks > kMaxStillTicks;
}
