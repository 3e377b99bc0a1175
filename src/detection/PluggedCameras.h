// What camera detection knows of each camera plugged in, announced or not: its device path, the order it came in,
// its model and the name it is announced under once they are known, why it waits while it does, and where it stands
// among the cameras announced. Everything is handed out by value: a camera looked up stays as it was when the record
// changes under it (an announcement reorders the record, a removal drops a camera).
#pragma once

#include "CameraWait.h"
#include "PublicDefsData.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class PluggedCameras
{
public:
    struct Camera {
        QString sPath;
        // The order it was plugged in, 0 for a camera present at start.
        quint64 nArrival = 0;
        // Its model and the name it is announced under, once known (the VX310 family's once probed).
        std::optional<PublicDefsData::DeviceType> eType;
        QString sName;
        // The serial number it gave when it was probed (the VX310 family's): who it is, whatever name it shares.
        QString sSerialNumber;
        // Why it waits, while it does.
        std::optional<CameraWait> wait;
        QString sWaitDetail;
        // Failed model probes in a row.
        int nProbeFailures = 0;
        // Which of the devices plugged in about together is its own was not told: its model, name and number were
        // taken for another's (the VX310 family lists devices without saying where they are plugged in).
        bool bPlaceUntold = false;
        // The device path it was last announced under, which the live page knows it by.
        QString sAnnouncedAs;
        // How many times it was announced, or kept behind the camera announced after it, while plugged in.
        int nTimesFound = 0;
    };

    // A camera heard plugged in (bAtStart: found present at start). One known already stays as it is.
    void Plugged(const QString& sPath, bool bAtStart = false);
    // A camera heard pulled out: everything known of it goes.
    void Pulled(const QString& sPath);
    [[nodiscard]] std::optional<Camera> At(const QString& sPath) const;

    // Its model and the name it is announced under.
    void Identified(const QString& sPath, PublicDefsData::DeviceType eType, const QString& sName);
    // The serial number its device gave.
    void SerialNumberRead(const QString& sPath, const QString& sSerialNumber);
    // The serial numbers of the cameras plugged in but sPath that gave one.
    [[nodiscard]] QStringList SerialNumbersBut(const QString& sPath) const;
    // The cameras plugged in but sPath.
    [[nodiscard]] QVector<Camera> Others(const QString& sPath) const;
    // Which device is the camera plugged in as sPath was not told (see Camera::bPlaceUntold).
    void PlaceUntold(const QString& sPath);
    // Whether a camera plugged in but sBut is one of those.
    [[nodiscard]] bool AnyPlaceUntold(const QString& sBut = QString()) const;
    // The cameras plugged in as sPath and sOther are each other's: their models, names, numbers and waits, and where
    // they stand among the cameras announced, are exchanged; each keeps its path and the order it came in. One the
    // live page was told of is known to it by its own path (the page exchanges them too).
    void ExchangePlaces(const QString& sPath, const QString& sOther);
    // Why it waits; false when it waited for that already.
    bool SetWait(const QString& sPath, CameraWait eWhy, const QString& sDetail);
    // It waits no more; false when it did not wait.
    bool ClearWait(const QString& sPath);
    // Counts a failed model probe; the failures in a row.
    int ProbeFailed(const QString& sPath);
    // Its probe is given its tries anew.
    void ProbeRetriesRenewed(const QString& sPath);
    // The cameras that wait, in the order they came.
    [[nodiscard]] QStringList Waiting() const;

    // It was announced as the camera announced last.
    void Announced(const QString& sPath);
    // The live page was told of it under its own path.
    void ToldAs(const QString& sPath);
    // It counts as announced, just before the camera announced last (which stays the last).
    void KeptBehindLast(const QString& sPath);
    [[nodiscard]] bool IsAnnounced(const QString& sPath) const;
    // The camera announced latest other than sCurrent that fnTaken admits; none when there is none.
    [[nodiscard]] std::optional<Camera> AnnouncedBefore(const QString& sCurrent,
                                                        const std::function<bool(const Camera&)>& fnTaken) const;

private:
    [[nodiscard]] int IndexOf(const QString& sPath) const;

    QVector<Camera> m_cameras;
    quint64 m_nArrivals = 0;
    // The cameras announced and still plugged in, the one announced last at the end.
    QStringList m_announced;
};
