#include "DriverLibrary.h"

#include "AppSettings.h"

namespace DriverLibrary {

namespace {
constexpr const char* kWindowsSuffix = ".dll";
constexpr const char* kPlatformSuffix = ".so";
} // namespace

QString PlatformFileName(const QString& sLibraryName)
{
    if (sLibraryName.endsWith(kWindowsSuffix, Qt::CaseInsensitive))
        return sLibraryName.left(sLibraryName.size() - int(qstrlen(kWindowsSuffix))) + kPlatformSuffix;
    return sLibraryName;
}

QString ModelLibraryPath(const QString& sModelFolder, const QString& sLibraryName)
{
    return AppSettings::ApplicationDirectory() + sModelFolder + "/" + PlatformFileName(sLibraryName);
}

void ReportMissing(const char* pszName) { qDebug().noquote() << QString("%1 not found!").arg(pszName); }

} // namespace DriverLibrary
