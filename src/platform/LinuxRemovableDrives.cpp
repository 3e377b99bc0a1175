/*
 * Keeps those of Qt's mounted volumes whose disk has the sysfs removable flag set to 1. Each
 * volume's device name is looked up in the block device folder, and a partition is traced to its
 * disk. A lookup that fails counts as not removable.
 */
#include "LinuxRemovableDrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

LinuxRemovableDrives::LinuxRemovableDrives(const QString& sSysBlockDir)
    : m_sSysBlockDir(sSysBlockDir)
{
}

bool LinuxRemovableDrives::IsRemovable(const QString& sDevice) const
{
    const QString sName = QFileInfo(sDevice).fileName();
    if (sName.isEmpty())
        return false;
    // Resolving the link matters: the real folder of sdb1 lies inside that of sdb, so cdUp below
    // lands on the disk.
    const QString sBlockPath = QFileInfo(m_sSysBlockDir + "/" + sName).canonicalFilePath();
    if (sBlockPath.isEmpty())
        return false;
    QDir block(sBlockPath);
    // A partition sits in its disk's folder; the disk carries the flag.
    if (QFileInfo::exists(block.filePath("partition")))
        block.cdUp();
    QFile flag(block.filePath("removable"));
    if (!flag.open(QIODevice::ReadOnly))
        return false;
    return flag.readAll().trimmed() == "1";
}

QStringList LinuxRemovableDrives::RemovableVolumeRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && IsRemovable(QString::fromLocal8Bit(volume.device())))
            roots.append(volume.rootPath());
    }
    return roots;
}
