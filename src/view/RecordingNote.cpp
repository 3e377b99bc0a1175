#include "RecordingNote.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "PlainFileReader.h"

namespace RecordingNote {

namespace {

constexpr char kPidKey[] = "pid";
constexpr char kBootKey[] = "boot";
constexpr char kStartKey[] = "start";
constexpr char kToldKey[] = "told";
// More than any note this program writes.
constexpr qint64 kMaxNoteBytes = 512;

// The system's boot: different after every start of the system, so a process id of an earlier boot names no one.
QByteArray BootId()
{
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(64).trimmed();
}

// When the process began, in clock ticks since the boot (the 22nd field of its stat file): tells the writer from a
// later process that was given the same id. Empty when it cannot be read.
QByteArray StartTicks(qint64 nPid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(nPid));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray stat = file.read(4096);
    // The command name in brackets may hold spaces: the fields are counted after its closing bracket, field 3 on.
    const int nNameEnd = stat.lastIndexOf(')');
    if (nNameEnd < 0)
        return QByteArray();
    const QList<QByteArray> fields = stat.mid(nNameEnd + 1).simplified().split(' ');
    constexpr int kStartField = 22 - 3;
    return fields.size() > kStartField ? fields.at(kStartField) : QByteArray();
}

bool ProcessRuns(qint64 nPid)
{
#ifdef Q_OS_UNIX
    // A process of another user answers "not permitted": it runs all the same.
    return nPid > 0 && (::kill(pid_t(nPid), 0) == 0 || errno == EPERM);
#else
    Q_UNUSED(nPid);
    return true;
#endif
}

QByteArray Field(const QByteArray& text, const char* key)
{
    const QByteArray prefix = QByteArray(key) + '=';
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return QByteArray();
}

} // namespace

QByteArray TextOfThisProcess()
{
    const qint64 nPid = QCoreApplication::applicationPid();
    QByteArray text = QByteArray(kPidKey) + '=' + QByteArray::number(nPid) + '\n';
    text += QByteArray(kBootKey) + '=' + BootId() + '\n';
    text += QByteArray(kStartKey) + '=' + StartTicks(nPid) + '\n';
    return text;
}

Writer WriterOfText(const QByteArray& text)
{
    bool bNumber = false;
    const qint64 nPid = Field(text, kPidKey).toLongLong(&bNumber);
    if (!bNumber)
        return Writer::Ended;
    if (Field(text, kBootKey) != BootId() || !ProcessRuns(nPid))
        return Writer::Ended;
    // Where both are known, a process that began at another time is another process.
    const QByteArray start = Field(text, kStartKey);
    const QByteArray startNow = StartTicks(nPid);
    if (!start.isEmpty() && !startNow.isEmpty() && start != startNow)
        return Writer::Ended;
    return Writer::Running;
}

std::optional<QByteArray> ReadText(const QString& sNotePath)
{
#ifdef Q_OS_UNIX
    // Never through a link, never waiting on something that is not a file (a pipe put under the note's name).
    PlainFileReader::Refusal eRefusal = PlainFileReader::Refusal::None;
    const int nFile = PlainFileReader::OpenDescriptor(sNotePath, PlainFileReader::Links::NotFollowed, &eRefusal);
    if (nFile < 0)
        return std::nullopt;
    QByteArray text(kMaxNoteBytes, '\0');
    const ssize_t nRead = ::read(nFile, text.data(), size_t(text.size()));
    ::close(nFile);
    if (nRead < 0)
        return std::nullopt;
    text.resize(int(nRead));
    return text;
#else
    QFile file(sNotePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kMaxNoteBytes);
#endif
}

Writer WriterOf(const QString& sNotePath)
{
    const std::optional<QByteArray> text = ReadText(sNotePath);
    return text ? WriterOfText(*text) : Writer::Unknown;
}

QByteArray TextTold(const QByteArray& text)
{
    if (IsTold(text))
        return text;
    QByteArray told = text;
    if (!told.isEmpty() && !told.endsWith('\n'))
        told += '\n';
    return told + kToldKey + "=1\n";
}

bool IsTold(const QByteArray& text)
{
    return Field(text, kToldKey) == "1";
}

} // namespace RecordingNote
