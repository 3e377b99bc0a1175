#include "TemporaryFiles.h"

#include "SavedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace TemporaryFiles {

namespace {

// A folder taken this many times over by names made meanwhile refuses new temporaries.
constexpr int kTries = 16;

QString RandomCharacters(int nCount)
{
    static const char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString sText;
    for (int i = 0; i < nCount; ++i)
        sText += QLatin1Char(kCharacters[QRandomGenerator::global()->bounded(int(sizeof(kCharacters)) - 1)]);
    return sText;
}

QString SystemText(int nError) { return QString::fromLocal8Bit(std::strerror(nError)); }

bool IsSameFile(const struct stat& first, const struct stat& second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// What a name of the folder open as nDir holds, without following a link.
bool EntryAt(int nDir, const QByteArray& name, struct stat* pInfo)
{
    return ::fstatat(nDir, name.constData(), pInfo, AT_SYMLINK_NOFOLLOW) == 0;
}

// The names of the folder open as nDir (the descriptor stays open).
QList<QByteArray> NamesIn(int nDir)
{
    QList<QByteArray> names;
    const int nCopy = ::dup(nDir);
    DIR* pDir = nCopy >= 0 ? ::fdopendir(nCopy) : nullptr;
    if (!pDir) {
        if (nCopy >= 0)
            ::close(nCopy);
        return names;
    }
    ::rewinddir(pDir);
    while (const dirent* pEntry = ::readdir(pDir)) {
        const QByteArray name(pEntry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(pDir);
    return names;
}

// Removes the plain files of this user's in the folder open as nDir that pass the check; true when the folder is
// empty then.
bool EmptyFolder(int nDir, const std::function<bool(const QByteArray&)>& isRemovable = nullptr)
{
    bool bEmptied = true;
    for (const QByteArray& name : NamesIn(nDir)) {
        struct stat info {};
        const bool bRemovable = EntryAt(nDir, name, &info) && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                                (!isRemovable || isRemovable(name));
        if (!bRemovable || ::unlinkat(nDir, name.constData(), 0) != 0)
            bEmptied = false;
    }
    return bEmptied;
}

// Whether the name in the folder open as nDir still holds the file or folder open as nFd.
bool StillNamed(int nDir, const QByteArray& name, int nFd)
{
    struct stat named {};
    struct stat held {};
    return EntryAt(nDir, name, &named) && ::fstat(nFd, &held) == 0 && IsSameFile(named, held);
}

enum class Outcome { Removed, Held, Left };

// A temporary file: this user's plain file with no other name, not held by a running program.
Outcome ClearFile(int nDir, const QByteArray& name, const struct stat& info)
{
    if (info.st_uid != ::geteuid() || info.st_nlink != 1)
        return Outcome::Left;
    const int nFd = ::openat(nDir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (nFd < 0)
        return Outcome::Left;
    struct stat opened {};
    Outcome eOutcome = Outcome::Left;
    if (::fstat(nFd, &opened) == 0 && S_ISREG(opened.st_mode) && IsSameFile(opened, info)) {
        // Held by a running program, or on a file system that keeps no locks, where that cannot be told.
        if (::flock(nFd, LOCK_EX | LOCK_NB) != 0)
            eOutcome = Outcome::Held;
        else if (StillNamed(nDir, name, nFd) && ::unlinkat(nDir, name.constData(), 0) == 0)
            eOutcome = Outcome::Removed;
    }
    ::close(nFd);
    return eOutcome;
}

// A temporary folder: this user's folder of plain files, not held by a running program.
Outcome ClearFolder(int nDir, const QByteArray& name, const struct stat& info)
{
    if (info.st_uid != ::geteuid())
        return Outcome::Left;
    const int nFd = ::openat(nDir, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (nFd < 0)
        return Outcome::Left;
    Outcome eOutcome = Outcome::Left;
    struct stat opened {};
    if (::fstat(nFd, &opened) == 0 && IsSameFile(opened, info)) {
        if (::flock(nFd, LOCK_EX | LOCK_NB) != 0)
            eOutcome = Outcome::Held;
        else if (EmptyFolder(nFd) && StillNamed(nDir, name, nFd) &&
                 ::unlinkat(nDir, name.constData(), AT_REMOVEDIR) == 0)
            eOutcome = Outcome::Removed;
    }
    ::close(nFd);
    return eOutcome;
}

// Every name of the folder that matches, looked at by the clearing function.
Cleared ClearMatching(const QString& sFolder, const std::function<bool(const QString&)>& matches,
                      const std::function<Outcome(int, const QByteArray&, const struct stat&)>& clear)
{
    Cleared cleared;
    const int nDir = ::open(QFile::encodeName(sFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nDir < 0)
        return cleared;
    for (const QByteArray& name : NamesIn(nDir)) {
        const QString sName = QFile::decodeName(name);
        struct stat info {};
        if (!matches(sName) || !EntryAt(nDir, name, &info))
            continue;
        switch (clear(nDir, name, info)) {
        case Outcome::Removed:
            cleared.listRemoved << sName;
            break;
        case Outcome::Left:
            cleared.listLeft << sName;
            break;
        case Outcome::Held:
            break;
        }
    }
    ::close(nDir);
    return cleared;
}

} // namespace

QString NameBeside(const QString& sPath)
{
    const QFileInfo info(sPath);
    const QString sStem = SavedFile::Shortened(info.fileName(), SavedFile::kMaxFileNameBytes - kAddedBytes);
    return info.path() + QLatin1String("/.") + sStem + QLatin1String(kMarker) + RandomCharacters(kRandomCharacters) +
           QLatin1String(kEnding);
}

bool IsTemporaryName(const QString& sFileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\..*%1[A-Za-z0-9]{%2}%3\\z")
            .arg(QRegularExpression::escape(QLatin1String(kMarker)))
            .arg(kRandomCharacters)
            .arg(QRegularExpression::escape(QLatin1String(kEnding))),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(sFileName).hasMatch();
}

bool Hold(int nFd)
{
    return ::flock(nFd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

Folder::Folder(const QString& sPath)
{
    for (int nTry = 0; nTry < kTries && m_nFd < 0; ++nTry) {
        m_sPath = NameBeside(sPath);
        const QByteArray path = QFile::encodeName(m_sPath);
        if (::mkdir(path.constData(), 0700) != 0) {
            m_sError = SystemText(errno);
            if (errno != EEXIST)
                return;
            continue;
        }
        m_nFd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat named {};
        if (m_nFd >= 0 && Hold(m_nFd) && ::fstat(m_nFd, &m_made) == 0 && ::lstat(path.constData(), &named) == 0 &&
            IsSameFile(named, m_made))
            return;
        // Taken away or replaced before it was held: another name is tried, and what is there is left alone.
        m_sError = QStringLiteral("the folder %1 was taken away").arg(m_sPath);
        if (m_nFd >= 0)
            ::close(m_nFd);
        m_nFd = -1;
    }
}

Folder::~Folder()
{
    if (m_nFd < 0)
        return;
    struct stat named {};
    const QByteArray path = QFile::encodeName(m_sPath);
    // Only the folder made here goes, with its plain files: whatever took its name meanwhile is left as it is.
    if (EmptyFolder(m_nFd) && ::lstat(path.constData(), &named) == 0 && IsSameFile(named, m_made))
        ::rmdir(path.constData());
    ::close(m_nFd);
}

QString Folder::FilePath(const QString& sName) const { return m_sPath + QLatin1Char('/') + sName; }

Cleared ClearLeft(const QString& sFolder)
{
    return ClearMatching(sFolder, &IsTemporaryName, [](int nDir, const QByteArray& name, const struct stat& info) {
        if (S_ISREG(info.st_mode))
            return ClearFile(nDir, name, info);
        if (S_ISDIR(info.st_mode))
            return ClearFolder(nDir, name, info);
        return Outcome::Left;
    });
}

Cleared ClearEarlierSettingsScratch(const QString& sTempFolder, const QString& sApplicationName)
{
    const QRegularExpression folderName(QStringLiteral("^%1-[A-Za-z0-9]{6}\\z")
                                            .arg(QRegularExpression::escape(sApplicationName)));
    // What Qt's settings class makes there: the file, its lock and the file it writes beside it.
    static const QRegularExpression written(QStringLiteral("^config\\.ini(\\.lock|\\.[A-Za-z0-9]{6})?\\z"));
    return ClearMatching(
        sTempFolder, [&folderName](const QString& sName) { return folderName.match(sName).hasMatch(); },
        [](int nDir, const QByteArray& name, const struct stat& info) {
            if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
                return Outcome::Left;
            const int nFd = ::openat(nDir, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (nFd < 0)
                return Outcome::Left;
            Outcome eOutcome = Outcome::Left;
            bool bOnlyWritten = true;
            for (const QByteArray& entry : NamesIn(nFd)) {
                struct stat entryInfo {};
                bOnlyWritten = bOnlyWritten && written.match(QFile::decodeName(entry)).hasMatch() &&
                               EntryAt(nFd, entry, &entryInfo) && S_ISREG(entryInfo.st_mode) &&
                               entryInfo.st_uid == ::geteuid();
            }
            // Qt holds its lock file while it writes.
            const int nLock = ::openat(nFd, "config.ini.lock", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            const bool bHeld = nLock >= 0 && ::flock(nLock, LOCK_EX | LOCK_NB) != 0;
            if (bHeld)
                eOutcome = Outcome::Held;
            else if (bOnlyWritten && EmptyFolder(nFd) && StillNamed(nDir, name, nFd) &&
                     ::unlinkat(nDir, name.constData(), AT_REMOVEDIR) == 0)
                eOutcome = Outcome::Removed;
            if (nLock >= 0)
                ::close(nLock);
            ::close(nFd);
            return eOutcome;
        });
}

} // namespace TemporaryFiles
