// The wizard's arithmetic of an upload, apart from its widgets: the overall percentage of the partitions sent
// so far, and the stall rule that gives an upload up when its percentage stands still too long.
#pragma once

#include <QMap>
#include <QString>

namespace UpgradeProgress {

// The overall percentage once nSent bytes of partition sName went out: those bytes and the sizes of the
// partitions before it (in upload order), of nTotal, truncated. A total of 0 is all sent (100). -1 for a name
// that is no partition (the percentage stays).
[[nodiscard]] int Percent(const QMap<QString, qint64>& sizes, quint64 nTotal, const QString& sName, quint64 nSent);

} // namespace UpgradeProgress

// Counts the timer ticks during which the percentage did not move.
class UpgradeStallWatch
{
public:
    static constexpr int kMaxStillTicks = 10;

    // One tick with the percentage now; true when the upload is to be given up (more than kMaxStillTicks
    // ticks in a row without a change).
    bool Tick(int nPercent);
    // The upload shows life another way (the device erases): the count starts again.
    void Reset() { m_nStillTicks = 0; }
    void Start() { m_nStillTicks = 0, m_nLastPercent = 0; }

    [[nodiscard]] int StillTicks() const { return m_nStillTicks; }
    [[nodiscard]] int LastPercent() const { return m_nLastPercent; }

private:
    int m_nStillTicks = 0;
    int m_nLastPercent = 0;
};
