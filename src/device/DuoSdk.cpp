/*
 * Binds the SDK's exported functions into a Calls table and works out where the SDK and its
 * companion libraries lie. It also computes how long the application folder's path may be before a
 * companion's path no longer fits the record that MakeLocalConfig fills.
 */
#include "DuoSdk.h"

#include "DriverLibrary.h"
#include "DuoRecords.h"

#include <QDir>
#include <QLibrary>

#include <algorithm>

namespace DuoSdk {

bool Resolve(QLibrary& library, Calls& calls)
{
    bool bFound = true;
    const auto resolve = [&](const char* pszName, auto*& pFunction) {
        // The && stops the lookups after the first failure: later names are neither resolved nor
        // reported, and their pointers keep the values they had. The table is therefore complete
        // only when the result is true.
        bFound = bFound && DriverLibrary::Resolve(library, pszName, pFunction);
    };
    resolve("USB_Init", calls.USB_Init);
    resolve("USB_Cleanup", calls.USB_Cleanup);
    resolve("USB_GetSDKVersion", calls.USB_GetSDKVersion);
    resolve("USB_GetDeviceCount", calls.USB_GetDeviceCount);
    resolve("USB_GetDeviceCountEx", calls.USB_GetDeviceCountEx);
    resolve("USB_EnumDevices", calls.USB_EnumDevices);
    resolve("USB_GetLastError", calls.USB_GetLastError);
    resolve("USB_GetErrorMsg", calls.USB_GetErrorMsg);
    resolve("USB_GetCommandState", calls.USB_GetCommandState);
    resolve("USB_SetLogToFile", calls.USB_SetLogToFile);
    resolve("USB_Login", calls.USB_Login);
    resolve("USB_Logout", calls.USB_Logout);
    resolve("USB_GetDeviceConfig", calls.USB_GetDeviceConfig);
    resolve("USB_SetDeviceConfig", calls.USB_SetDeviceConfig);
    resolve("USB_Control", calls.USB_Control);
    resolve("USB_StartStreamCallback", calls.USB_StartStreamCallback);
    resolve("USB_StopChannel", calls.USB_StopChannel);
    resolve("USB_SetSDKLocalCfg", calls.USB_SetSDKLocalCfg);
    return bFound;
}

QString LibraryPath() { return DriverLibrary::ModelLibraryPath(kFolder, kLibraryName); }

QString CompanionPath(const char* pszCompanion)
{
    return QDir::toNativeSeparators(DriverLibrary::ModelLibraryPath(kFolder, pszCompanion));
}

int LongestFolderPathBytes()
{
    // The longer companion path sets the limit. With the ".so" names the tails are 38 bytes for
    // the player and 31 for the USB library, so the folder may take 256 - 1 - 38 = 217 bytes.
    int nLongestTail = 0;
    for (const char* pszCompanion : {kPlayerLibrary, kUsbLibrary}) {
        const QString sTail = QString(kFolder) + "/" + DriverLibrary::PlatformFileName(pszCompanion);
        nLongestTail = std::max(nLongestTail, static_cast<int>(QDir::toNativeSeparators(sTail).toUtf8().size()));
    }
    // The path is stored with its terminating NUL.
    return static_cast<int>(DuoRecords::kPathBytes) - 1 - nLongestTail;
}

} // namespace DuoSdk
