/*
 * Turns a model folder and a library's Windows name into this platform's path, and hands a file to
 * the system's loader only after DriverFile::Examine has found it usable. When a required library
 * does not load, its path and whether the file was there are kept in two globals under one mutex,
 * for the getters to read later.
 */
#include "DriverLibrary.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "DriverFile.h"

#include <QMutex>

namespace DriverLibrary {

namespace {
constexpr const char* kWindowsSuffix = ".dll";
constexpr const char* kPlatformSuffix = ".so";

QMutex g_lastNotLoadedMutex;
QString g_sLastNotLoaded;
bool g_bLastNotLoadedPresent = false;
} // namespace

QString PlatformFileName(const QString& sLibraryName)
{
    // The suffix is matched in any case, so "A.DLL" becomes "A.so"; a name without it is returned
    // unchanged.
    if (sLibraryName.endsWith(kWindowsSuffix, Qt::CaseInsensitive))
        return sLibraryName.left(sLibraryName.size() - int(qstrlen(kWindowsSuffix))) + kPlatformSuffix;
    return sLibraryName;
}

QString ModelLibraryPath(const QString& sModelFolder, const QString& sLibraryName)
{
    return AppSettings::ApplicationDirectory() + sModelFolder + "/" + PlatformFileName(sLibraryName);
}

bool Load(QLibrary& library, Need eNeed)
{
    const QString sFile = library.fileName();
    const DriverFile::Finding finding = DriverFile::Examine(sFile);
    // The order matters: load() runs only once the examination has passed.
    if (finding.IsUsable() && library.load())
        return true;
    const bool bPresent = finding.eVerdict != DriverFile::Verdict::Missing;
    if (!bPresent && eNeed == Need::Optional)
        return false;
    // A usable finding at this point means the loader itself refused the file, so the reason comes
    // from QLibrary rather than from the examination.
    const QString sWhy = finding.IsUsable() ? library.errorString() : finding.sReason;
    const QString sLine = bPresent ? QString("driver library not loaded: %1 (%2)").arg(sFile, sWhy)
                                   : QString("driver library missing: %1").arg(sFile);
    qDebug().noquote() << sLine;
    LOG_INFO(sLine);
    if (eNeed == Need::Optional)
        return false;
    // Both values change under one lock, so they describe the same failure. A later successful
    // load does not clear them.
    QMutexLocker lock(&g_lastNotLoadedMutex);
    g_sLastNotLoaded = sFile;
    g_bLastNotLoadedPresent = bPresent;
    return false;
}

QString LastNotLoaded()
{
    QMutexLocker lock(&g_lastNotLoadedMutex);
    return g_sLastNotLoaded;
}

bool LastNotLoadedIsPresent()
{
    QMutexLocker lock(&g_lastNotLoadedMutex);
    return g_bLastNotLoadedPresent;
}

void ReportMissing(const char* pszName) { qDebug().noquote() << QString("%1 not found!").arg(pszName); }

} // namespace DriverLibrary
