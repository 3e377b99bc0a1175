// A folder of one user's own: made with access for its owner alone when it is missing, and taken only when it is
// a real folder (not a link) of that user, so that no other user can put a file into it or name it for another
// place. Once open, its entries are reached through its descriptor: by a short path, however long the folder's
// own (a local socket's address has room for about a hundred bytes), and in the folder that was checked, whatever
// takes its name later. Widget-free.
#pragma once

#include <QString>

namespace PrivateFolder {

// Makes sPath ready for user nUserId: made (mode 0700) when missing; one of the user's that is open to others is
// closed to them. Returns why it cannot be used (another user's, a link, not a folder, cannot be made); empty
// when it can.
[[nodiscard]] QString Prepare(const QString& sPath, uint nUserId);
// As Prepare, and opens it: its descriptor (closed on exec, the caller's to close) in *pFd when it can be used,
// else -1 there.
[[nodiscard]] QString Open(const QString& sPath, uint nUserId, int* pFd);
// The entry sName of the folder open as nFd, by a path of this process.
[[nodiscard]] QString EntryPath(int nFd, const QString& sName);

} // namespace PrivateFolder
