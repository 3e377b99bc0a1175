/*
 * Keeps two lists in step: the cameras plugged in, and the device paths of those announced, latest
 * at the end. Both are searched by path without regard to case. Methods that store something about
 * a camera mostly call Plugged first, so a path not heard of before gets a record with arrival 0,
 * while the others leave an unknown path alone. A path enters the announced list only once it has
 * a record, and Pulled takes it out of both, so each announced path can be looked up.
 */
#include "PluggedCameras.h"

#include <algorithm>

namespace {

// Device paths reach detection upper-cased or as received.
bool IsSameDevice(const QString& sPath, const QString& sOtherPath)
{
    return sPath.compare(sOtherPath, Qt::CaseInsensitive) == 0;
}

} // namespace

int PluggedCameras::IndexOf(const QString& sPath) const
{
    const auto found = std::find_if(m_cameras.begin(), m_cameras.end(),
                                    [&sPath](const Camera& camera) { return IsSameDevice(camera.sPath, sPath); });
    // The index holds only until a camera is added or removed, so it is looked up again on each
    // call and never stored.
    return found == m_cameras.end() ? -1 : static_cast<int>(found - m_cameras.begin());
}

void PluggedCameras::Plugged(const QString& sPath, bool bAtStart)
{
    if (IndexOf(sPath) >= 0)
        return;
    Camera camera;
    camera.sPath = sPath;
    // Arrivals count from 1 and a number is not used again after a removal, so 0 stays below that
    // of every camera heard plugged in.
    camera.nArrival = bAtStart ? 0 : ++m_nArrivals;
    m_cameras.append(camera);
}

void PluggedCameras::Pulled(const QString& sPath)
{
    const int nIndex = IndexOf(sPath);
    if (nIndex >= 0)
        m_cameras.removeAt(nIndex);
    m_announced.erase(std::remove_if(m_announced.begin(), m_announced.end(),
                                     [&sPath](const QString& sAnnounced) { return IsSameDevice(sAnnounced, sPath); }),
                      m_announced.end());
    // The one camera left of those whose places were not told can only be in its own.
    const auto untold = [](const Camera& camera) { return camera.bPlaceUntold; };
    // Counted after the removal: of three cameras marked, the first pull leaves two, both still
    // marked; the second leaves one, whose mark is cleared.
    if (std::count_if(m_cameras.begin(), m_cameras.end(), untold) == 1)
        std::find_if(m_cameras.begin(), m_cameras.end(), untold)->bPlaceUntold = false;
}

void PluggedCameras::PlaceUntold(const QString& sPath)
{
    const int nIndex = IndexOf(sPath);
    if (nIndex >= 0)
        m_cameras[nIndex].bPlaceUntold = true;
}

bool PluggedCameras::AnyPlaceUntold(const QString& sBut) const
{
    return std::any_of(m_cameras.begin(), m_cameras.end(), [&sBut](const Camera& camera) {
        return camera.bPlaceUntold && (sBut.isEmpty() || !IsSameDevice(camera.sPath, sBut));
    });
}

void PluggedCameras::ExchangePlaces(const QString& sPath, const QString& sOther)
{
    const int nIndex = IndexOf(sPath);
    const int nOther = IndexOf(sOther);
    // Both must be on record, and one path given twice, even in different case, changes nothing.
    if (nIndex < 0 || nOther < 0 || nIndex == nOther)
        return;
    Camera& camera = m_cameras[nIndex];
    Camera& other = m_cameras[nOther];
    std::swap(camera.eType, other.eType);
    std::swap(camera.sName, other.sName);
    std::swap(camera.sSerialNumber, other.sSerialNumber);
    std::swap(camera.wait, other.wait);
    std::swap(camera.sWaitDetail, other.sWaitDetail);
    std::swap(camera.nProbeFailures, other.nProbeFailures);
    std::swap(camera.sAnnouncedAs, other.sAnnouncedAs);
    std::swap(camera.nTimesFound, other.nTimesFound);
    // The live page takes them as each other's too: each one it was told of is known by its own path from now on.
    for (Camera* pCamera : {&camera, &other}) {
        // The swap above brought over the other's path. If only the first had been told of, the
        // second now holds the first's path, which is replaced by its own, and the first holds
        // none.
        if (!pCamera->sAnnouncedAs.isEmpty())
            pCamera->sAnnouncedAs = pCamera->sPath;
    }
    // One pass with else-if, so an entry just renamed is not renamed back: first, second becomes
    // second, first.
    for (QString& sAnnounced : m_announced) {
        if (IsSameDevice(sAnnounced, sPath))
            sAnnounced = other.sPath;
        else if (IsSameDevice(sAnnounced, sOther))
            sAnnounced = camera.sPath;
    }
}

std::optional<PluggedCameras::Camera> PluggedCameras::At(const QString& sPath) const
{
    const int nIndex = IndexOf(sPath);
    if (nIndex < 0)
        return std::nullopt;
    return m_cameras.at(nIndex);
}

void PluggedCameras::Identified(const QString& sPath, PublicDefsData::DeviceType eType, const QString& sName)
{
    // Makes sure there is a record, so the index on the next line cannot be -1.
    Plugged(sPath, true);
    Camera& camera = m_cameras[IndexOf(sPath)];
    camera.eType = eType;
    camera.sName = sName;
    // A model read ends the run of failures.
    camera.nProbeFailures = 0;
}

void PluggedCameras::SerialNumberRead(const QString& sPath, const QString& sSerialNumber)
{
    Plugged(sPath, true);
    m_cameras[IndexOf(sPath)].sSerialNumber = sSerialNumber;
}

QStringList PluggedCameras::SerialNumbersBut(const QString& sPath) const
{
    QStringList serialNumbers;
    for (const Camera& camera : m_cameras) {
        if (!IsSameDevice(camera.sPath, sPath) && !camera.sSerialNumber.isEmpty())
            serialNumbers.append(camera.sSerialNumber);
    }
    return serialNumbers;
}

QVector<PluggedCameras::Camera> PluggedCameras::Others(const QString& sPath) const
{
    QVector<Camera> others;
    std::copy_if(m_cameras.begin(), m_cameras.end(), std::back_inserter(others),
                 [&sPath](const Camera& camera) { return !IsSameDevice(camera.sPath, sPath); });
    return others;
}

bool PluggedCameras::SetWait(const QString& sPath, CameraWait eWhy, const QString& sDetail)
{
    Plugged(sPath, true);
    Camera& camera = m_cameras[IndexOf(sPath)];
    // Compared before the new values are stored. A first wait counts as new, and so does the same
    // reason with another detail.
    const bool bNew = camera.wait != eWhy || camera.sWaitDetail != sDetail;
    camera.wait.emplace(eWhy);
    camera.sWaitDetail = sDetail;
    return bNew;
}

bool PluggedCameras::ClearWait(const QString& sPath)
{
    const int nIndex = IndexOf(sPath);
    if (nIndex < 0 || !m_cameras[nIndex].wait)
        return false;
    m_cameras[nIndex].wait.reset();
    m_cameras[nIndex].sWaitDetail.clear();
    return true;
}

int PluggedCameras::ProbeFailed(const QString& sPath)
{
    Plugged(sPath, true);
    return ++m_cameras[IndexOf(sPath)].nProbeFailures;
}

void PluggedCameras::ProbeRetriesRenewed(const QString& sPath)
{
    const int nIndex = IndexOf(sPath);
    if (nIndex >= 0)
        m_cameras[nIndex].nProbeFailures = 0;
}

QStringList PluggedCameras::Waiting() const
{
    QVector<Camera> waiting;
    std::copy_if(m_cameras.begin(), m_cameras.end(), std::back_inserter(waiting),
                 [](const Camera& camera) { return camera.wait.has_value(); });
    // Records can be added late with arrival 0, so their order in the list is not enough. Arrivals
    // 0, 3, 0, 1 come out as 0, 0, 1, 3, the two zeros in the order they were recorded.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const Camera& a, const Camera& b) { return a.nArrival < b.nArrival; });
    QStringList paths;
    for (const Camera& camera : qAsConst(waiting))
        paths.append(camera.sPath);
    return paths;
}

void PluggedCameras::Announced(const QString& sPath)
{
    Plugged(sPath, true);
    // Taking the old entry out first keeps each path in the list once: announcing the first of two
    // again moves it to the end.
    m_announced.erase(std::remove_if(m_announced.begin(), m_announced.end(),
                                     [&sPath](const QString& sAnnounced) { return IsSameDevice(sAnnounced, sPath); }),
                      m_announced.end());
    m_announced.append(sPath);
    ++m_cameras[IndexOf(sPath)].nTimesFound;
}

void PluggedCameras::ToldAs(const QString& sPath)
{
    Plugged(sPath, true);
    m_cameras[IndexOf(sPath)].sAnnouncedAs = sPath;
}

void PluggedCameras::KeptBehindLast(const QString& sPath)
{
    Announced(sPath);
    // Announced has just put the path last; swapping the last two gives the end back to the camera
    // that held it. With A, B announced, keeping C gives A, B, C and then A, C, B. With nothing
    // else announced, it stays as the only entry.
    if (m_announced.size() > 1)
        m_announced.swapItemsAt(m_announced.size() - 1, m_announced.size() - 2);
}

bool PluggedCameras::IsAnnounced(const QString& sPath) const
{
    return std::any_of(m_announced.begin(), m_announced.end(),
                       [&sPath](const QString& sAnnounced) { return IsSameDevice(sAnnounced, sPath); });
}

std::optional<PluggedCameras::Camera> PluggedCameras::AnnouncedBefore(
    const QString& sCurrent, const std::function<bool(const Camera&)>& fnTaken) const
{
    // Walks from the latest announcement back, so the first camera admitted is the most recent
    // one.
    for (auto announced = m_announced.rbegin(); announced != m_announced.rend(); ++announced) {
        if (IsSameDevice(*announced, sCurrent))
            continue;
        const std::optional<Camera> camera = At(*announced);
        if (camera && fnTaken(*camera))
            return camera;
    }
    return std::nullopt;
}
