// Where the single-instance lock and socket of one user live, so that another user's files can neither stop nor
// answer a start: the user's runtime folder when the system gives one that only the user can reach, else the
// shared temporary folder with the user id in both names. Widget-free.
#pragma once

#include <QString>

struct InstanceNames {
    QString sServer;   // the local socket's full path
    QString sLockFile;
    bool bShared = false; // in the shared temporary folder

    // From the runtime folder the system names (empty when it names none), the temporary folder and the user id.
    [[nodiscard]] static InstanceNames For(const QString& sRuntimeDir, const QString& sTempDir, uint nUserId);
    // This process's: XDG_RUNTIME_DIR, QDir::tempPath() and the effective user id.
    [[nodiscard]] static InstanceNames Current();
};
