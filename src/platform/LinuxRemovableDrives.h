// The mounted volumes of this machine that lie on removable disks.
#pragma once

#include "DeviceProvider.h"

class LinuxRemovableDrives : public RemovableDriveSource
{
public:
    // sSysBlockDir: where the kernel lists block devices (tests point it elsewhere).
    explicit LinuxRemovableDrives(const QString& sSysBlockDir = "/sys/class/block");

    QStringList RemovableVolumeRoots() override;

    // Whether the block device (e.g. "/dev/sdb1") lies on a disk the kernel marks removable.
    [[nodiscard]] bool IsRemovable(const QString& sDevice) const;

private:
    QString m_sSysBlockDir;
};
