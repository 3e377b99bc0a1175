/*
 * Looks at the path by name, opens it and looks again at the descriptor, then hands that
 * descriptor to the QFile, which closes it from then on.
 */
#include "PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlainFile {

bool OpenForReading(QFile& file, QIODevice::OpenMode extraFlags)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    // A device is not even opened (opening some of them acts).
    struct stat status {};
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const int nFd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (nFd < 0)
        return false;
    if (::fstat(nFd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(nFd);
        return false;
    }
    // Until this succeeds the descriptor belongs to this function, so each failure after the open
    // closes it.
    if (file.open(nFd, QIODevice::ReadOnly | extraFlags, QFileDevice::AutoCloseHandle))
        return true;
    ::close(nFd);
    return false;
}

} // namespace PlainFile
