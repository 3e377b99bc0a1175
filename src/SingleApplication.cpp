#include "SingleApplication.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    {
        QLocalSocket socket;
        socket.connectToServer(kServerName, QIODevice::ReadWrite);
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            m_bIsRunning = true;
            return;
        }
    }

    m_pLocalServer = new QLocalServer(this);
    connect(m_pLocalServer, &QLocalServer::newConnection, this, &SingleApplication::slot_activateWindow);
    // Nobody answered, so a name left behind by a crashed instance is stale: remove it before listening.
    QLocalServer::removeServer(kServerName);
    m_pLocalServer->listen(kServerName);
}

SingleApplication::~SingleApplication()
{
    delete m_pLocalServer;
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
