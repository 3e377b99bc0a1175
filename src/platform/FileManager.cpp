#include "FileManager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

const char kService[] = "org.freedesktop.FileManager1";
const char kObjectPath[] = "/org/freedesktop/FileManager1";
constexpr int kBusTimeoutMs = 5000;
// The freedesktop opener of files and folders.
const char kOpener[] = "xdg-open";

FileManager* g_pCurrent = nullptr;

} // namespace

FileManager::~FileManager()
{
    if (g_pCurrent == this)
        g_pCurrent = nullptr;
}

FileManager& FileManager::Current()
{
    static DesktopFileManager desktop;
    return g_pCurrent ? *g_pCurrent : desktop;
}

void FileManager::SetCurrent(FileManager* pFileManager)
{
    g_pCurrent = pFileManager;
}

void DesktopFileManager::ShowItem(const QString& sFilePath, QObject* pContext, Done fDone)
{
    if (ShowOverBus(sFilePath)) {
        fDone(true);
        return;
    }
    OpenFolder(QFileInfo(sFilePath).absolutePath(), pContext, std::move(fDone));
}

bool DesktopFileManager::ShowOverBus(const QString& sFilePath)
{
    const QUrl fileUrl = QUrl::fromLocalFile(QFileInfo(sFilePath).absoluteFilePath());
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Only a file manager that is running or can be started is asked. The call waits for the answer without an
    // event loop.
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QStringList activatable = bus.interface()->activatableServiceNames().value();
    if (!bus.interface()->isServiceRegistered(kService).value() && !activatable.contains(kService))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kObjectPath, kService, "ShowItems");
    call << QStringList{fileUrl.toString()} << QString();
    return bus.call(call, QDBus::Block, kBusTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

void DesktopFileManager::OpenFolder(const QString& sFolder, QObject* pContext, Done fDone)
{
    const QString sOpener = QStandardPaths::findExecutable(kOpener);
    if (sOpener.isEmpty()) {
        fDone(false);
        return;
    }
    // The opener may stay as long as the folder's window when it runs the file manager itself: its end is
    // awaited through its signals, and it is neither stopped nor waited for when the page or the program ends.
    auto* pProcess = new QProcess;
    QObject::connect(pProcess, &QProcess::errorOccurred, pProcess, [pProcess](QProcess::ProcessError eError) {
        if (eError == QProcess::FailedToStart)
            pProcess->deleteLater();
    });
    QObject::connect(pProcess, &QProcess::errorOccurred, pContext, [fDone](QProcess::ProcessError eError) {
        if (eError == QProcess::FailedToStart)
            fDone(false);
    });
    QObject::connect(pProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), pProcess,
                     &QObject::deleteLater);
    QObject::connect(pProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), pContext,
                     [fDone](int nExitCode, QProcess::ExitStatus eStatus) {
                         fDone(eStatus == QProcess::NormalExit && nExitCode == 0);
                     });
    pProcess->setProcessChannelMode(QProcess::ForwardedChannels);
    pProcess->start(sOpener, {sFolder});
}

void FakeFileManager::ShowItem(const QString& sFilePath, QObject*, Done fDone)
{
    if (bPresent)
        shownItems.append(sFilePath);
    fDone(bPresent);
}
