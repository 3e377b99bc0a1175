#include "LibraryDeletion.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LibraryDeletion {

namespace {

// The file named in the folder open as nDir goes when it is the target's; the name is looked at through the
// descriptor, so a folder moved or replaced meanwhile is not searched for the name anew.
Outcome RemoveIn(int nDir, const QByteArray& name, const FileIdentity& identity)
{
    struct stat info {};
    if (::fstatat(nDir, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Outcome::Gone : Outcome::Failed;
    if (!S_ISREG(info.st_mode) || LibraryFiles::IdentityOf(info) != identity)
        return Outcome::Replaced;
    if (::unlinkat(nDir, name.constData(), 0) == 0)
        return Outcome::Removed;
    const int nError = errno;
    qDebug() << "删除文件失败，原因：" << QString::fromLocal8Bit(std::strerror(nError));
    return nError == ENOENT ? Outcome::Gone : Outcome::Failed;
}

} // namespace

QVector<Outcome> RemoveAll(const QVector<Target>& vTargets)
{
    QVector<Outcome> vOutcomes;
    vOutcomes.reserve(vTargets.size());
    QString sOpenFolder;
    int nDir = -1;
    int nDirError = 0;
    for (const Target& target : vTargets) {
        const QFileInfo path(QDir::fromNativeSeparators(target.sPath));
        if (nDir < 0 || path.path() != sOpenFolder) {
            if (nDir >= 0)
                ::close(nDir);
            sOpenFolder = path.path();
            nDir = ::open(QFile::encodeName(sOpenFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            nDirError = nDir < 0 ? errno : 0;
        }
        if (nDir < 0) {
            // A folder that went took its files with it.
            vOutcomes << (nDirError == ENOENT || nDirError == ENOTDIR ? Outcome::Gone : Outcome::Failed);
            continue;
        }
        vOutcomes << (target.identity.IsKnown() ? RemoveIn(nDir, QFile::encodeName(path.fileName()), target.identity)
                                                : Outcome::Replaced);
    }
    if (nDir >= 0)
        ::close(nDir);
    return vOutcomes;
}

} // namespace LibraryDeletion
