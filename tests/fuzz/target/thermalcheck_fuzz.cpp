// libFuzzer target for the media library's thermal photo check on files: any bytes under the names the
// library meets. The file check must agree with the check of the same bytes in memory, and a file it accepts
// must be able to hold a plane.
#include "LibraryFiles.h"
#include "ThermalPhotoFile.h"
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

using FuzzSupport::Require;

namespace {

QDir g_dir;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    FuzzSupport::StartQt(pArgc, pArgv);
    const QString sDir = QDir::temp().filePath(
        QStringLiteral("corvale-thermalcheck-fuzz-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(sDir);
    g_dir = QDir(sDir);
    std::atexit([] { g_dir.removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 4 * 1024 * 1024)
        return 0;
    const QByteArray content(reinterpret_cast<const char*>(pData), static_cast<int>(nSize));
    for (const char* pName : {"photo.png", "PHOTO.PNG", "photo-IR.jpg", "photo.bmp"}) {
        const QString sPath = g_dir.filePath(QLatin1String(pName));
        {
            QFile file(sPath);
            Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size());
        }
        bool bIsThermal = false;
        int nOldLayout = -1;
        LibraryFiles::IsThermalPhoto(sPath, &bIsThermal, &nOldLayout);
        const ThermalPhotoFile::LibraryPhotoCheck check = ThermalPhotoFile::CheckLibraryPhoto(content, sPath);
        Require(bIsThermal == check.bIsThermal && nOldLayout == check.nOldLayout);
        Require(nOldLayout == 0 || nOldLayout == 1);
        Require(!bIsThermal || content.size() > ThermalPhotoFile::kTempDataSize);
        Require(nOldLayout == 0 || bIsThermal);
        // A JPEG, or any file without the old layouts' PNG end, is a photo only with its shapes section.
        if (bIsThermal && nOldLayout == 1)
            Require(QString::fromLatin1(pName).endsWith(QLatin1String(".png"), Qt::CaseInsensitive));
        if (bIsThermal && nOldLayout == 0)
            Require(content.indexOf(ThermalPhotoFile::kItemJsonMarker) !=
                    content.lastIndexOf(ThermalPhotoFile::kItemJsonMarker));
    }
    return 0;
}
