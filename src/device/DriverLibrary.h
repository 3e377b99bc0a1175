// Binding of the camera driver libraries that are loaded at run time from the model folders under the
// application directory's "/dll/".
#pragma once

#include <QDebug>
#include <QLibrary>
#include <QString>

namespace DriverLibrary {

// This platform's file for a driver library named by its Windows file name ("libsenuvc.dll" -> "libsenuvc.so").
[[nodiscard]] QString PlatformFileName(const QString& sLibraryName);

// Application directory + sModelFolder (e.g. "/dll/dll_x310") + "/" + the platform file of sLibraryName.
[[nodiscard]] QString ModelLibraryPath(const QString& sModelFolder, const QString& sLibraryName);

// Whether a library is one the camera cannot do without (whose absence the user is told through LastNotLoaded), or
// one loaded only for what it offers besides.
enum class Need { Required, Optional };

// Loads a driver library, once its file passed DriverFile::Examine: a file that did not (a pipe, a file cut short,
// no library) is never handed to the system's loader. When it does not load, one line names its file in the log and
// on the debug stream: the file is missing, or it is there and was refused (with the reason). An optional library
// that is missing is passed over without a word, and leaves LastNotLoaded as it was.
bool Load(QLibrary& library, Need eNeed = Need::Required);
// The file of the last driver library that did not load, for the user: a camera whose OpenDevice returned
// DeviceBase::kDriverNotLoaded has just failed on it. Empty while every library loaded.
[[nodiscard]] QString LastNotLoaded();
// Whether that file was there (and the loader refused it) rather than missing.
[[nodiscard]] bool LastNotLoadedIsPresent();

// Writes "<name> not found!" to the debug stream.
void ReportMissing(const char* pszName);

// Resolves one exported function by name into pTarget. A missing one is reported and leaves pTarget null.
template <typename Function>
bool Resolve(QLibrary& library, const char* pszName, Function*& pTarget)
{
    pTarget = reinterpret_cast<Function*>(library.resolve(pszName));
    if (!pTarget)
        ReportMissing(pszName);
    return pTarget != nullptr;
}

} // namespace DriverLibrary
