/*
 * Writes bytes to a temporary file and gives that file its final name only at the end. A writer
 * from Replacing swaps it with the file at the path; one from New takes the first name of a row
 * that it can get. The order is Open, any number of Write calls, then Commit; Refuse and the
 * destructor run Cancel, which closes the descriptors and removes the temporary file. m_made, the
 * identity read at creation, tells whether the temporary name still leads to this writer's file.
 * CreateInPlace works without all this and opens the final name directly.
 */
#include "FileWriter.h"

#include "FreeFileName.h"
#include "TemporaryFiles.h"

#include <QFile>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Nothing that holds the name is opened, followed or emptied; the mode is narrowed by the umask (or the folder's
// default access list) as for any plain new file.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
// A umask of 022 makes this 0644.
constexpr mode_t kNewFileMode = 0666;
// A name taken meanwhile is passed over; a folder where this many are taken refuses new files.
constexpr int kTemporaryTries = 16;
constexpr char kNameHeld[] = "a link or a special file holds the name";
constexpr char kOthersFile[] = "another user's file holds the name";
constexpr char kProtected[] = "the file is read-only: its owner may not write it";
constexpr char kTemporaryTaken[] = "the temporary file was moved or replaced";

QMutex g_hookMutex;
FileWriter::StepHook g_stepHook;

QByteArray Encoded(const QString& sPath) { return QFile::encodeName(sPath); }

// lstat describes a link itself, not what it leads to. Any failure gives no entry, not only a
// missing name.
std::optional<struct stat> Entry(const QString& sPath)
{
    struct stat info {};
    if (::lstat(Encoded(sPath).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// Inode numbers are unique only within one device, so both must match.
bool IsSameFile(const struct stat& first, const struct stat& second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

QString SystemText(int nError) { return QString::fromLocal8Bit(std::strerror(nError)); }

// Leaves -1 behind, so a second call does nothing; the old number could belong to another open
// file by then.
void CloseDescriptor(int* pnFile)
{
    if (*pnFile >= 0)
        ::close(std::exchange(*pnFile, -1));
}

} // namespace

// An empty temporary path means that Open picks the name. An empty row marks a writer that
// replaces sPath, which is what the tests of m_row ask later.
FileWriter::FileWriter(const QString& sPath, const QString& sTemporaryPath, const NameRow& row)
    : m_sPath(sPath), m_sTemporaryPath(sTemporaryPath), m_bFixedTemporary(!sTemporaryPath.isEmpty()), m_row(row)
{
}

FileWriter FileWriter::Replacing(const QString& sPath) { return FileWriter(sPath, QString(), NameRow()); }

FileWriter FileWriter::Replacing(const QString& sPath, const QString& sTemporaryPath)
{
    return FileWriter(sPath, sTemporaryPath, NameRow());
}

// row(0) only stands in as the path until Commit, which may end at a later name of the row.
FileWriter FileWriter::New(const NameRow& row) { return FileWriter(row(0), QString(), row); }

FileWriter::~FileWriter() { Cancel(); }

// The empty name at suffix 1 ends the row, so a held name is refused instead of being varied.
FileWriter::NameRow FileWriter::OnlyName(const QString& sPath)
{
    return [sPath](int nSuffix) { return nSuffix == 0 ? sPath : QString(); };
}

// Goes by the mode bits alone: an own file with 0444 is protected, one with 0644 is not. A missing
// name, a link or another user's file gives false.
bool FileWriter::IsProtected(const QString& sPath)
{
    const std::optional<struct stat> entry = Entry(sPath);
    return entry && S_ISREG(entry->st_mode) && entry->st_uid == ::geteuid() && !(entry->st_mode & S_IWUSR);
}

void FileWriter::SetStepHook(StepHook hook)
{
    QMutexLocker lock(&g_hookMutex);
    g_stepHook = std::move(hook);
}

void FileWriter::RunStepHook(Step eStep, const QString& sPath, const QString& sTemporaryPath)
{
    // The hook is copied under the lock and called outside it, so a hook may itself call
    // SetStepHook without a deadlock.
    StepHook hook;
    {
        QMutexLocker lock(&g_hookMutex);
        hook = g_stepHook;
    }
    if (hook)
        hook(eStep, sPath, sTemporaryPath);
}

void FileWriter::RunHook(Step eStep, const QString& sPath) const { RunStepHook(eStep, sPath, m_sTemporaryPath); }

// The text is stored before Cancel runs, and Cancel leaves m_sError alone, so the reason outlasts
// the clean-up. Callers return its result directly, which ends the writer in one statement.
FileWriter::Result FileWriter::Refuse(Result eResult, const QString& sError)
{
    m_sError = sError;
    Cancel();
    return eResult;
}

// Result::Written means only "go on" here. pTarget is filled when something holds the name; with
// *pbFree true it must not be used. Every refusal has already cancelled the writer.
FileWriter::Result FileWriter::CheckTarget(struct stat* pTarget, bool* pbFree)
{
    *pbFree = false;
    if (::lstat(Encoded(m_sPath).constData(), pTarget) != 0) {
        // Only ENOENT proves the name free; any other error, such as a folder that may not be
        // searched, leaves that unknown.
        if (errno == ENOENT) {
            *pbFree = true;
            return Result::Written;
        }
        return Refuse(Result::WriteFailed, SystemText(errno));
    }
    if (!S_ISREG(pTarget->st_mode))
        return Refuse(Result::NameRefused, QString::fromLatin1(kNameHeld));
    if (pTarget->st_uid != ::geteuid())
        return Refuse(Result::NameRefused, QString::fromLatin1(kOthersFile));
    // The owner's own word, whoever runs the program (root may write any file).
    if (!(pTarget->st_mode & S_IWUSR))
        return Refuse(Result::Protected, QString::fromLatin1(kProtected));
    return Result::Written;
}

// A fixed name gets one try, a picked one up to kTemporaryTries, the first with the name Open
// chose. On false, m_sError holds the reason of the last try, and Open passes it on.
bool FileWriter::MakeTemporary()
{
    const int nTries = m_bFixedTemporary ? 1 : kTemporaryTries;
    for (int nTry = 0; nTry < nTries; ++nTry) {
        if (nTry > 0)
            m_sTemporaryPath = TemporaryFiles::NameBeside(m_sPath);
        const QByteArray temporary = Encoded(m_sTemporaryPath);
        int nFile = ::open(temporary.constData(), kCreateFlags, kNewFileMode);
        if (nFile < 0) {
            // Any error but a taken name would most likely meet the next name too, so the search
            // ends at once.
            if (errno != EEXIST) {
                m_sError = QStringLiteral("no file can be made beside it: ") + SystemText(errno);
                return false;
            }
            m_sError =
                QStringLiteral("the name of its temporary file %1 is taken by something else, which is left as it is")
                    .arg(m_sTemporaryPath);
            continue;
        }
        // Held from now on, so that no start clears it; one taken away before that is left to whoever did.
        const std::optional<struct stat> named = Entry(m_sTemporaryPath);
        // The order matters: fstat fills m_made before IsSameFile compares it with what the name
        // led to. A mismatch means that the name was moved or replaced since the file was opened.
        if (!TemporaryFiles::Hold(nFile) || ::fstat(nFile, &m_made) != 0 || !named || !IsSameFile(*named, m_made)) {
            CloseDescriptor(&nFile);
            m_sError = QString::fromLatin1(kTemporaryTaken);
            continue;
        }
        m_nFile = nFile;
        m_bMade = true;
        return true;
    }
    return false;
}

FileWriter::Result FileWriter::Open()
{
    if (!m_bFixedTemporary)
        m_sTemporaryPath = TemporaryFiles::NameBeside(m_sPath);
    RunHook(Step::Check, m_sPath);
    if (m_sPath.isEmpty())
        return Refuse(Result::OpenFailed, QStringLiteral("no name"));
    // This early check refuses a target before any data is written. Commit and PutInPlace repeat
    // it, because the target can change while the bytes are being written. A row needs none, since
    // its names are never replaced.
    if (!m_row) {
        struct stat target {};
        bool bFree = false;
        const Result eChecked = CheckTarget(&target, &bFree);
        if (eChecked != Result::Written)
            return eChecked;
    }
    RunHook(Step::Open, m_sPath);
    if (!MakeTemporary())
        return Refuse(Result::OpenFailed, m_sError);
    if (!m_file.Open(m_nFile))
        return Refuse(Result::OpenFailed, m_file.errorString());
    return Result::Written;
}

// A failed write stays remembered in m_file, so Commit refuses the file even if the caller ignores
// the false returned here.
bool FileWriter::Write(const QByteArray& bytes)
{
    if (!m_file.isOpen()) {
        m_sError = QStringLiteral("not open");
        return false;
    }
    if (m_file.write(bytes) == bytes.size())
        return true;
    m_sError = m_file.ErrorText();
    return false;
}

bool FileWriter::IsTemporaryOurs() const
{
    const std::optional<struct stat> temporary = Entry(m_sTemporaryPath);
    return m_bMade && temporary && IsSameFile(*temporary, m_made);
}

// May run repeatedly, as after Refuse and again in the destructor. m_bMade is cleared only after
// the removal, because IsTemporaryOurs reads it, and m_nHeld is let go last, so a lock taken over
// by Commit lasts until the name is gone.
void FileWriter::Cancel()
{
    if (m_file.isOpen())
        m_file.close();
    CloseDescriptor(&m_nFile);
    // Only the file made here goes: whatever took its name meanwhile is left as it is.
    if (IsTemporaryOurs())
        ::unlink(Encoded(m_sTemporaryPath).constData());
    m_bMade = false;
    CloseDescriptor(&m_nHeld);
}

FileWriter::Result FileWriter::Commit()
{
    // No descriptor means that Open was not called or failed, or that the writer was cancelled or
    // committed. An earlier reason is kept in preference to "not open".
    if (m_nFile < 0)
        return Refuse(Result::WriteFailed, m_sError.isEmpty() ? QStringLiteral("not open") : m_sError);
    if (m_file.HasFailed())
        return Refuse(Result::WriteFailed, m_file.ErrorText());
    m_file.close();
    if (!m_row) {
        struct stat target {};
        bool bFree = false;
        const Result eChecked = CheckTarget(&target, &bFree);
        if (eChecked != Result::Written)
            return eChecked;
        // The replaced file's mode, one its owner may read: a file its owner cannot read in its place would keep
        // everything later out.
        const mode_t nMode = bFree ? (m_made.st_mode & 0777) : ((target.st_mode & 0777) | S_IRUSR);
        // An old mode of 0640 stays 0640, and 0200 becomes 0600. fchmod is not narrowed by the
        // umask, and it works on the descriptor, so it reaches the file made here whatever its
        // name leads to now.
        if (nMode != (m_made.st_mode & 0777) && ::fchmod(m_nFile, nMode) != 0)
            return Refuse(Result::WriteFailed, QStringLiteral("the mode cannot be given: ") + SystemText(errno));
    }
    // A full disk may only show now; what is not on the disk whole takes no name.
    if (::fdatasync(m_nFile) != 0 && errno != EINVAL)
        return Refuse(Result::WriteFailed, SystemText(errno));
    // The lock stays with a second descriptor of the file until the name is taken.
    m_nHeld = ::dup(m_nFile);
    // Closed before the file gets its name, because some file systems report a failed write only
    // at close. The member is already -1 by then, so Cancel cannot close the number again.
    const int nClosed = ::close(std::exchange(m_nFile, -1));
    if (nClosed != 0)
        return Refuse(Result::WriteFailed, SystemText(errno));
    const Result ePut = PutInPlace();
    // Most refusals have cancelled already. TakeFreeName returns NameRefused without doing so,
    // which is the case when a free path is taken just before the move.
    if (ePut != Result::Written) {
        Cancel();
        return ePut;
    }
    // The file now bears its final name and is no longer Cancel's to remove.
    m_bMade = false;
    CloseDescriptor(&m_nHeld);
    return Result::Written;
}

FileWriter::Result FileWriter::PutInPlace()
{
    if (m_row) {
        // Ends at the first name taken, at a failure or at an empty name, so a row must run out at
        // some suffix. With suffixes 0 and 1 held and 2 free, the move to 0 is refused, 1 is
        // passed over by IsHeld, and 2 is taken.
        for (int nSuffix = 0;; ++nSuffix) {
            const QString sPath = m_row(nSuffix);
            if (sPath.isEmpty())
                return Refuse(Result::NameRefused, QStringLiteral("no name of the row is free"));
            if (nSuffix > 0 && FreeFileName::IsHeld(sPath))
                continue;
            const Result eTaken = TakeFreeName(sPath);
            if (eTaken != Result::NameRefused)
                return eTaken;
            // The refused move left the temporary file for the next name. If it is no longer ours,
            // m_bMade turns false and Cancel leaves the name alone.
            m_bMade = IsTemporaryOurs();
            if (!m_bMade)
                return Refuse(Result::WriteFailed, QString::fromLatin1(kTemporaryTaken));
        }
    }
    // Looked up afresh after the flush: this identity is the one ExchangeWithTarget compares with
    // what it displaces.
    struct stat target {};
    bool bFree = false;
    const Result eChecked = CheckTarget(&target, &bFree);
    if (eChecked != Result::Written)
        return eChecked;
    if (bFree)
        return TakeFreeName(m_sPath);
    return ExchangeWithTarget(target);
}

// Unlike the other failures, NameRefused keeps the temporary file and the writer alive, so
// PutInPlace can go on to the next name of the row.
FileWriter::Result FileWriter::TakeFreeName(const QString& sPath)
{
    RunHook(Step::Rename, sPath);
    if (!IsTemporaryOurs())
        return Refuse(Result::WriteFailed, QString::fromLatin1(kTemporaryTaken));
    switch (FreeFileName::MoveWithoutReplacing(m_sTemporaryPath, sPath)) {
    case FreeFileName::Move::Moved:
        break;
    case FreeFileName::Move::NameHeld:
        m_sError = QString::fromLatin1(kNameHeld);
        return Result::NameRefused;
    case FreeFileName::Move::Failed:
        return Refuse(Result::WriteFailed, SystemText(errno));
    }
    // The move goes by name and cannot tell which file it moved, so the identity is compared
    // afterwards.
    const std::optional<struct stat> placed = Entry(sPath);
    if (!placed || !IsSameFile(*placed, m_made)) {
        // Something took the temporary file's name just before: it goes back where it was.
        FreeFileName::MoveWithoutReplacing(sPath, m_sTemporaryPath);
        return Refuse(Result::WriteFailed, QString::fromLatin1(kTemporaryTaken));
    }
    // WriteNew reports this path, which may differ from row(0).
    m_sPath = sPath;
    return Result::Written;
}

FileWriter::Result FileWriter::ExchangeWithTarget(const struct stat& target)
{
    RunHook(Step::Rename, m_sPath);
    if (!IsTemporaryOurs())
        return Refuse(Result::WriteFailed, QString::fromLatin1(kTemporaryTaken));
    const QByteArray temporary = Encoded(m_sTemporaryPath);
    const QByteArray path = Encoded(m_sPath);
    // Both names swap in one step: what held the name is looked at afterwards, and put back when it is not the
    // file that was checked.
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_EXCHANGE) == 0) {
        // After the swap the old file bears the temporary name and the new one the path. Both must
        // match before the old one is deleted. If another program put its own file at the path
        // after the check, displaced has another inode, the second swap gives that file its name
        // back, and the result is NameRefused.
        const std::optional<struct stat> displaced = Entry(m_sTemporaryPath);
        const std::optional<struct stat> placed = Entry(m_sPath);
        if (displaced && IsSameFile(*displaced, target) && S_ISREG(displaced->st_mode) && placed &&
            IsSameFile(*placed, m_made)) {
            ::unlink(temporary.constData());
            return Result::Written;
        }
        ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_EXCHANGE);
        return Refuse(Result::NameRefused, QString::fromLatin1(kNameHeld));
    }
    // Only a system or file system without the swap goes on to the plain rename; a real failure
    // ends here.
    if (!FreeFileName::IsRenameFlagUnsupported(errno))
        return Refuse(Result::WriteFailed, SystemText(errno));
    // Without the swap: the name is looked at once more right before the rename, which replaces what came there
    // after that look (never writing through it).
    const std::optional<struct stat> now = Entry(m_sPath);
    if (!now || !IsSameFile(*now, target) || !S_ISREG(now->st_mode))
        return Refuse(Result::NameRefused, QString::fromLatin1(kNameHeld));
    // The rename uses up the temporary name, so nothing is left to unlink.
    if (std::rename(temporary.constData(), path.constData()) != 0)
        return Refuse(Result::WriteFailed, SystemText(errno));
    return Result::Written;
}

FileWriter::Result FileWriter::WriteWhole(const QString& sPath, const QByteArray& bytes, QString* psError)
{
    FileWriter writer = Replacing(sPath);
    Result eResult = writer.Open();
    // Write alone leaves the temporary file in place; Refuse removes it and sets the result.
    if (eResult == Result::Written && !writer.Write(bytes))
        eResult = writer.Refuse(Result::WriteFailed, writer.ErrorText());
    if (eResult == Result::Written)
        eResult = writer.Commit();
    if (psError)
        *psError = writer.ErrorText();
    return eResult;
}

FileWriter::Result FileWriter::WriteNew(const NameRow& row, const QByteArray& bytes, QString* psPath,
                                        QString* psError)
{
    FileWriter writer = New(row);
    Result eResult = writer.Open();
    if (eResult == Result::Written && !writer.Write(bytes))
        eResult = writer.Refuse(Result::WriteFailed, writer.ErrorText());
    if (eResult == Result::Written)
        eResult = writer.Commit();
    // On failure *psPath keeps what the caller had in it.
    if (eResult == Result::Written && psPath)
        *psPath = writer.Path();
    if (psError)
        *psError = writer.ErrorText();
    return eResult;
}

// Returns an open descriptor that the caller must close, or -1. There is no temporary file, so a
// write broken off later leaves a partial file under the final name. psPath must not be null,
// while psError may be.
int FileWriter::CreateInPlace(const NameRow& row, QString* psPath, QString* psError)
{
    QString sError = QStringLiteral("no name of the row is free");
    for (int nSuffix = 0;; ++nSuffix) {
        const QString sPath = row(nSuffix);
        if (sPath.isEmpty())
            break;
        RunStepHook(Step::Check, sPath, QString());
        if (FreeFileName::IsHeld(sPath))
            continue;
        RunStepHook(Step::Open, sPath, QString());
        // O_EXCL makes this succeed only for a file created by this very call, so the look by
        // IsHeld above need not be the last word.
        const int nFile = ::open(Encoded(sPath).constData(), kCreateFlags, kNewFileMode);
        if (nFile >= 0) {
            *psPath = sPath;
            return nFile;
        }
        // A name that came to be held meanwhile is passed over, never opened.
        if (errno != EEXIST) {
            sError = SystemText(errno);
            break;
        }
    }
    if (psError)
        *psError = sError;
    return -1;
}
