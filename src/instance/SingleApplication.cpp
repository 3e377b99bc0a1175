#include "SingleApplication.h"

#include "PrivateFolder.h"
#include "UserSocket.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <unistd.h>

#include <cstdio>

namespace {

uint UserId() { return uint(::geteuid()); }

} // namespace

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv), m_names(InstanceNames::Current())
{
    // Nothing in a folder that is not the user's own is believed or made: no lock, no answer, no name to listen on.
    m_sUnprotectedWhy = PrivateFolder::Open(m_names.sFolder, UserId(), &m_nFolderFd);
    if (!m_sUnprotectedWhy.isEmpty()) {
        qWarning().noquote() << "single instance folder unavailable:" << m_names.sFolder << m_sUnprotectedWhy
                             << "- this start runs without single-instance protection";
        return;
    }
    m_sServer = PrivateFolder::EntryPath(m_nFolderFd, InstanceNames::kServerName);
    const InstanceLock::State eLock = m_lock.TryLock(PrivateFolder::EntryPath(m_nFolderFd, InstanceNames::kLockName));
    if (eLock == InstanceLock::State::Unavailable)
        qWarning().noquote() << "single instance lock unavailable:" << m_names.sLockFile << m_lock.ErrorText();

    // The holder of the lock runs, but may not be listening yet: it is asked until it answers. Without a lock the
    // socket alone tells (an instance of this user answering on it); with it, nobody else runs, whatever answers on
    // the name.
    const bool bHeldElsewhere = eLock == InstanceLock::State::HeldElsewhere;
    const bool bAnswered =
        eLock != InstanceLock::State::Taken && AskRunningInstance(bHeldElsewhere ? kHandOverWaitMs : 0);
    if (bAnswered || bHeldElsewhere) {
        m_bIsRunning = true;
        std::fprintf(stderr, "%s\n", qPrintable(RunningInstanceText(m_lock.HolderProcessId(), bAnswered)));
        return;
    }

    m_pLocalServer = new QLocalServer(this);
    // Only this user may knock.
    m_pLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pLocalServer, &QLocalServer::newConnection, this, &SingleApplication::slot_activateWindow);
    // Only the holder of the lock, or a start without one that nobody answered, gets here: a name nobody answers on
    // is stale, and is removed before listening.
    QLocalServer::removeServer(m_sServer);
    if (!m_pLocalServer->listen(m_sServer))
        qWarning().noquote() << "single instance socket unavailable:" << m_names.sServer
                             << m_pLocalServer->errorString();
}

SingleApplication::~SingleApplication()
{
    // The name goes before the lock, so the next start that takes the lock finds no old server; it is reached
    // through the folder, which stays open until then.
    delete m_pLocalServer;
    if (m_nFolderFd >= 0)
        ::close(m_nFolderFd);
}

QString SingleApplication::RunningInstanceText(qint64 nProcessId, bool bAnswered)
{
    const QString sInstance = nProcessId > 0 ? QString("another instance of %1 is running (process %2)")
                                                   .arg(QCoreApplication::applicationName())
                                                   .arg(nProcessId)
                                             : QString("another instance of %1 is running")
                                                   .arg(QCoreApplication::applicationName());
    return sInstance + (bAnswered ? QString(" and shows its window; this start ends")
                                  : QString(" but did not answer; this start ends"));
}

bool SingleApplication::AskRunningInstance(int nWaitMs) const
{
    QElapsedTimer waited;
    waited.start();
    forever {
        // Only an instance of this user answers: a name that is a link, or a server of another user, is none.
        if (UserSocket::IsUsersName(m_sServer, UserId())) {
            QLocalSocket socket;
            socket.connectToServer(m_sServer, QIODevice::ReadWrite);
            if (socket.waitForConnected(kConnectTimeoutMs)
                && UserSocket::IsUsersPeer(socket.socketDescriptor(), UserId()))
                return true;
        }
        if (waited.elapsed() >= nWaitMs)
            return false;
        QThread::msleep(kHandOverRetryMs);
    }
}

bool SingleApplication::isRunning() const { return m_bIsRunning; }

void SingleApplication::setMainWidget(QWidget* pWidget) { m_pMainWidget = pWidget; }

void SingleApplication::slot_activateWindow()
{
    QLocalSocket* pSocket = m_pLocalServer->nextPendingConnection();
    if (!pSocket)
        return;
    pSocket->waitForReadyRead(kReadTimeoutMs);
    delete pSocket;
    if (m_pMainWidget) {
        m_pMainWidget->showNormal();
        m_pMainWidget->raise();
        m_pMainWidget->activateWindow();
    }
}
