// The firmware package: a zip file whose top level holds the camera's partition images. Only those images are
// unpacked, into a folder of the package's own made fresh beside the zip and removed with the package object.
// A package with an entry that could land outside that folder (a ".." part, an absolute path, a link), with
// too many entries, with an image too large, or whose directory claims more than the file holds, is refused whole.
#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class FirmwarePackage
{
public:
    struct Partition {
        const char* pszFile;
        const char* pszName; // as the camera knows it
    };
    // In upload order; only "ota" is required.
    static constexpr Partition kPartitions[] = {
        {"zero_kernel.bin", "rtos"},
        {"xImage", "kernel"},
        {"rootfs.squashfs", "rootfs"},
        {"ota", "ota"},
    };
    static constexpr const char* kRequiredFile = "ota";
    static constexpr int kMaxEntries = 64;
    static constexpr qint64 kMaxImageBytes = qint64(512) << 20;

    FirmwarePackage();
    ~FirmwarePackage();

    // Unpacks the images of the zip, each at most nMaxImageBytes; false when it cannot (nothing is left behind
    // then). A zip with entries but no image gives an empty folder.
    bool Unpack(const QString& sZipPath, qint64 nMaxImageBytes = kMaxImageBytes);
    // The folder of the unpacked images; empty before Unpack succeeded and after Remove.
    [[nodiscard]] QString Folder() const;
    // Removes the folder and what was unpacked into it.
    void Remove();

    // The sizes of the partition images in a folder, by partition name, and their sum.
    [[nodiscard]] static QMap<QString, qint64> PartitionSizes(const QString& sFolder, quint64* pTotal);
    // Whether a folder holds the required image.
    [[nodiscard]] static bool HasRequiredImage(const QString& sFolder);
    // Whether a zip entry's name stays inside the folder it is unpacked into.
    [[nodiscard]] static bool IsSafeEntryName(const QString& sName);

private:
    std::unique_ptr<QTemporaryDir> m_pFolder;
};
