#include "FileManager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

const char kService[] = "org.freedesktop.FileManager1";
const char kObjectPath[] = "/org/freedesktop/FileManager1";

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

bool DesktopFileManager::ShowItem(const QString& sFilePath)
{
    const QFileInfo info(sFilePath);
    const QUrl fileUrl = QUrl::fromLocalFile(info.absoluteFilePath());
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Only a file manager that is running or can be started is asked; anything else opens the folder.
    if (bus.isConnected() && bus.interface()) {
        const QStringList activatable = bus.interface()->activatableServiceNames().value();
        if (bus.interface()->isServiceRegistered(kService).value() || activatable.contains(kService)) {
            QDBusMessage call = QDBusMessage::createMethodCall(kService, kObjectPath, kService, "ShowItems");
            call << QStringList{fileUrl.toString()} << QString();
            if (bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage)
                return true;
        }
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
}

bool FakeFileManager::ShowItem(const QString& sFilePath)
{
    if (!bPresent)
        return false;
    shownItems.append(sFilePath);
    return true;
}
