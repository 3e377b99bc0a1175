/*
 * Opens and reads files in layers: ReadAll uses Open, which wraps the descriptor that
 * OpenDescriptor has checked. A failure travels up as a Refusal, and the layer holding the
 * descriptor closes it until a QFile has taken it over.
 */
#include "PlainFileReader.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlainFileReader {

namespace {

// ENOTDIR counts as missing: for "a/b" with a plain file at a, nothing can stand at b. ELOOP comes
// from a link met under O_NOFOLLOW, but also from links that lead in a circle while they are
// followed.
Refusal FromErrno(int nError)
{
    switch (nError) {
    case ENOENT:
    case ENOTDIR: return Refusal::Missing;
    case ELOOP: return Refusal::Link;
    default: return Refusal::Unreadable;
    }
}

// What stands at the name, looked at without opening it.
Refusal LookAt(const QByteArray& path, Links eLinks)
{
    struct stat status {};
    const int nResult = eLinks == Links::Follow ? ::stat(path.constData(), &status)
                                                : ::lstat(path.constData(), &status);
    if (nResult != 0)
        return FromErrno(errno);
    // Only lstat can report a link; stat has already gone through it, so this never holds under
    // Links::Follow.
    if (S_ISLNK(status.st_mode))
        return Refusal::Link;
    return S_ISREG(status.st_mode) ? Refusal::None : Refusal::NotPlainFile;
}

} // namespace

int OpenDescriptor(const QString& sPath, Links eLinks, Refusal* peRefusal)
{
    const QByteArray path = QFile::encodeName(sPath);
    // Sets the refusal and the -1 together. peRefusal must not be null, as it is written on every
    // path.
    const auto refuse = [peRefusal](Refusal eRefusal) {
        *peRefusal = eRefusal;
        return -1;
    };
    if (path.isEmpty())
        return refuse(Refusal::Missing);
    // A device is not even opened (opening some of them acts); what comes to stand at the name meanwhile is
    // checked again on the descriptor, and a pipe opened without waiting never holds a read either.
    const Refusal eLook = LookAt(path, eLinks);
    if (eLook != Refusal::None)
        return refuse(eLook);
    int nFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // Covers a link put at the name after the look: the open then fails instead of following it.
    if (eLinks == Links::NotFollowed)
        nFlags |= O_NOFOLLOW;
    const int nFile = ::open(path.constData(), nFlags);
    if (nFile < 0)
        return refuse(FromErrno(errno));
    struct stat status {};
    if (::fstat(nFile, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(nFile);
        return refuse(Refusal::NotPlainFile);
    }
    *peRefusal = Refusal::None;
    return nFile;
}

Refusal Open(QFile& file, Links eLinks, QIODevice::OpenMode extraFlags)
{
    // QFile refuses to open while it is already open, so an earlier use is ended first.
    file.close();
    Refusal eRefusal = Refusal::None;
    const int nFile = OpenDescriptor(file.fileName(), eLinks, &eRefusal);
    if (nFile < 0)
        return eRefusal;
    if (!file.open(nFile, QIODevice::ReadOnly | extraFlags, QFileDevice::AutoCloseHandle)) {
        ::close(nFile);
        return Refusal::Unreadable;
    }
    return Refusal::None;
}

Refusal ReadAll(const QString& sPath, QByteArray& content, qint64 nMaxBytes, Links eLinks)
{
    QFile file(sPath);
    const Refusal eOpen = Open(file, eLinks);
    if (eOpen != Refusal::None)
        return eOpen;
    // Asked of the open file, not of the name, so the size belongs to the file that was checked. A
    // bound of 0 lets only an empty file through.
    const qint64 nSize = file.size();
    if (nMaxBytes >= 0 && nSize > nMaxBytes)
        return Refusal::TooLarge;
    // A file that shrinks meanwhile gives fewer bytes and is no refusal.
    QByteArray bytes = file.read(nSize);
    // read() returns an empty array for an empty file and for a failure alike; error() tells them
    // apart.
    if (file.error() != QFileDevice::NoError)
        return Refusal::Unreadable;
    // Reached only on success, so a refusal leaves the caller's content unchanged.
    content = std::move(bytes);
    return Refusal::None;
}

QString Reason(Refusal eRefusal)
{
    switch (eRefusal) {
    case Refusal::None: break;
    case Refusal::Missing: return QStringLiteral("it does not exist");
    case Refusal::Link: return QStringLiteral("it is a link");
    case Refusal::NotPlainFile: return QStringLiteral("it is no plain file (a folder, pipe, device or socket)");
    case Refusal::Unreadable: return QStringLiteral("it cannot be read");
    case Refusal::TooLarge: return QStringLiteral("it is too large");
    }
    return QString();
}

} // namespace PlainFileReader
