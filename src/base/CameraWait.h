// Why a camera plugged in waits before the live page uses it: camera detection holds it back before announcing it,
// the live page's camera owner once it is announced. The page lists what waits and why for as long as it waits.
#pragma once

#include <QMetaType>

enum class CameraWait {
    // Held back by detection, not announced yet:
    DriverHeld,        // every copy of the driver its model probe needs is held by a camera of the live page
    DriverMissing,     // no copy of the driver its model probe needs is in the program's folder
    DriverNotLoadable, // the copy there does not load
    NotIdentified,     // which of the devices the driver lists it is cannot be told (several came in together)
    NotToldApart,      // the driver lists another camera plugged in under the same name
    ProbeFailed,       // its model could not be read; it is tried again
    // Announced, waiting in the live page:
    ForClose,   // the camera before it, whose drivers it shares, is still closing
    ForRestart, // the camera in use is being reset or reopened, and the plug-in is checked once it is back
};
Q_DECLARE_METATYPE(CameraWait)
