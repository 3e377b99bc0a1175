// Where the single-instance lock and socket of one user and one application folder live. Two starts share them
// when they would share what the program keeps (the application folder, with its settings and photos) and run as
// one user, whatever their environment says (a runtime folder or none, any temporary folder): the names come from
// the user id and the application folder's real path alone, in a folder of that user's in the system's temporary
// folder (PrivateFolder). Another application folder has names of its own. Widget-free.
#pragma once

#include <QString>

struct InstanceNames {
    QString sFolder;   // the user's folder the two live in
    QString sServer;   // the local socket's full path
    QString sLockFile;

    // The place every start looks in, whatever its environment.
    static constexpr const char* kRoot = "/tmp";

    // For the application folder sAppDir and user nUserId, in that user's folder in sRoot.
    [[nodiscard]] static InstanceNames For(const QString& sAppDir, uint nUserId, const QString& sRoot = kRoot);
    // This process's: the application folder and the effective user id.
    [[nodiscard]] static InstanceNames Current();
};
