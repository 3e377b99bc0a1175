#include "SingleApplication.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv), m_lockFile(LockFilePath())
{
    // Never stale by age, only when the process that wrote it no longer runs: then it is taken over.
    m_lockFile.setStaleLockTime(0);
    const bool bLocked = m_lockFile.tryLock(0);
    const bool bHeldElsewhere = !bLocked && m_lockFile.error() == QLockFile::LockFailedError;
    if (!bLocked && !bHeldElsewhere)
        qWarning().noquote() << "single instance lock unavailable:" << LockFilePath();

    // The holder of the lock may not be listening yet: it is asked until it answers.
    if (AskRunningInstance(bHeldElsewhere ? kHandOverWaitMs : 0) || bHeldElsewhere) {
        m_bIsRunning = true;
        return;
    }

    m_pLocalServer = new QLocalServer(this);
    connect(m_pLocalServer, &QLocalServer::newConnection, this, &SingleApplication::slot_activateWindow);
    // Only the holder of the lock gets here, so a name nobody answers on is stale: remove it before listening.
    QLocalServer::removeServer(kServerName);
    m_pLocalServer->listen(kServerName);
}

SingleApplication::~SingleApplication()
{
    // The name goes before the lock, so the next start that takes the lock finds no old server.
    delete m_pLocalServer;
}

QString SingleApplication::LockFilePath() { return QDir(QDir::tempPath()).filePath(QString(kServerName) + ".lock"); }

bool SingleApplication::AskRunningInstance(int nWaitMs)
{
    QElapsedTimer waited;
    waited.start();
    forever {
        QLocalSocket socket;
        socket.connectToServer(kServerName, QIODevice::ReadWrite);
        if (socket.waitForConnected(kConnectTimeoutMs))
            return true;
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
