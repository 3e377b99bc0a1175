// A folder of one user's own in a place every user may write to (the shared temporary folder): made with access
// for its owner alone when it is missing, and taken only when it is a real folder (not a link) of that user, so
// that no other user can put a file into it or name it for another place. Widget-free.
#pragma once

#include <QString>

namespace PrivateFolder {

// Makes sPath ready for user nUserId: made (mode 0700) when missing; one of the user's that is open to others is
// closed to them. Returns why it cannot be used (another user's, a link, not a folder, cannot be made); empty
// when it can.
[[nodiscard]] QString Prepare(const QString& sPath, uint nUserId);

} // namespace PrivateFolder
