/*
 * Keeps one entry per device path, compared without regard to case, and works out whether a change
 * is worth a notice.
 */
#include "CameraWaits.h"

#include <algorithm>

namespace {

// Device paths reach the page upper-cased or as received.
bool IsSameDevice(const QString& sPath, const QString& sOtherPath)
{
    return sPath.compare(sOtherPath, Qt::CaseInsensitive) == 0;
}

} // namespace

bool CameraWaits::Set(const Wait& wait)
{
    const auto same = [&wait](const Wait& each) { return IsSameDevice(each.sPath, wait.sPath); };
    const auto told = [&wait](const Wait& each) {
        return !IsSameDevice(each.sPath, wait.sPath) && each.eWhy == wait.eWhy && each.sDetail == wait.sDetail;
    };
    const auto found = std::find_if(m_waits.begin(), m_waits.end(), same);
    // Must be worked out before the entry is overwritten below, since found points at the stored
    // wait.
    const bool bChanged = found == m_waits.end() || found->eWhy != wait.eWhy || found->sDetail != wait.sDetail;
    const bool bToldAlready = std::any_of(m_waits.begin(), m_waits.end(), told);
    if (found == m_waits.end())
        m_waits.append(wait);
    else
        *found = wait;
    // If camera A already waits for DriverMissing with a given file and B begins to wait for the
    // same file, B is stored but false is returned.
    return bChanged && !bToldAlready;
}

bool CameraWaits::Clear(const QString& sPath)
{
    const auto found = std::find_if(m_waits.begin(), m_waits.end(),
                                    [&sPath](const Wait& each) { return IsSameDevice(each.sPath, sPath); });
    if (found == m_waits.end())
        return false;
    m_waits.erase(found);
    return true;
}
