#include "PlantedThing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far beyond what any read of a planted thing takes, even on a loaded machine; only a hang reaches it.
constexpr auto kDeadline = std::chrono::seconds(60);
constexpr auto kStep = std::chrono::milliseconds(50);

bool Remove(const QString& sPath)
{
    const QFileInfo info(sPath);
    if (info.isDir() && !info.isSymLink())
        return QDir(sPath).removeRecursively();
    return !info.exists() && !info.isSymLink() ? true : QFile::remove(sPath);
}

bool MakePipe(const QString& sPath)
{
    return ::mkfifo(QFile::encodeName(sPath).constData(), 0600) == 0;
}

} // namespace

PlantedThing::PlantedThing(Kind eKind, const QString& sPath)
{
    if (!Remove(sPath))
        return;
    switch (eKind) {
    case Pipe:
        m_sPipe = sPath;
        m_bPlanted = MakePipe(sPath);
        break;
    case LinkToPipe:
        m_sPipe = sPath + QStringLiteral(".pipe");
        m_bPlanted = Remove(m_sPipe) && MakePipe(m_sPipe) && QFile::link(m_sPipe, sPath);
        break;
    case LinkToDevice:
        m_bPlanted = QFile::link(QStringLiteral("/dev/zero"), sPath);
        break;
    case Folder:
        m_bPlanted = QDir().mkpath(sPath);
        break;
    }
    if (m_bPlanted && !m_sPipe.isEmpty())
        m_watch = std::thread([this] { Watch(); });
}

PlantedThing::~PlantedThing()
{
    m_bStop = true;
    if (m_watch.joinable())
        m_watch.join();
}

const char* PlantedThing::Name(Kind eKind)
{
    switch (eKind) {
    case Pipe: return "a pipe";
    case LinkToDevice: return "a link to a device";
    case LinkToPipe: return "a link to a pipe";
    case Folder: return "a folder";
    }
    return "";
}

void PlantedThing::Watch()
{
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    while (!m_bStop && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(kStep);
    if (m_bStop)
        return;
    // Opening for writing without waiting succeeds only while a reader is inside its open or read: that reader
    // then sees the end of the pipe.
    const int nFile = ::open(QFile::encodeName(m_sPipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (nFile >= 0) {
        m_bWaitedOn = true;
        ::close(nFile);
    }
}
