// Where the single-instance lock and socket of one user and one application folder live: in a folder of that
// user's inside the application folder itself, which only those who may write the application folder (its owner,
// as a rule) can make. Two starts share them when they would share what the program keeps (the application
// folder, with its settings and photos) and run as one user, whatever their environment says (a runtime folder
// or none, any temporary folder): the names come from the application folder and the user id alone. Another
// application folder has names of its own, and no other user can take them. Widget-free.
#pragma once

#include <QString>

struct InstanceNames {
    QString sFolder;   // the user's folder the two live in
    QString sServer;   // the local socket's full path
    QString sLockFile;

    // The names of the socket and of the lock within the folder.
    static constexpr const char* kServerName = "Mirelo2.0";
    static constexpr const char* kLockName = "Mirelo2.0.lock";

    // For the application folder sAppDir and user nUserId.
    [[nodiscard]] static InstanceNames For(const QString& sAppDir, uint nUserId);
    // This process's: the application folder and the effective user id.
    [[nodiscard]] static InstanceNames Current();
};
