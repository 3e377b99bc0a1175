// The application object: one instance at a time per user and application folder. A start first takes the
// instance lock, held for the life of the process; a start that finds it taken asks the running instance through a
// named local socket, makes it raise its window, says so on standard error and ends. Lock and socket are the
// user's own, in a folder of the user's in the application folder (InstanceNames), reached through the folder
// as it was checked; only a server of the same user is taken for an instance.
#pragma once

#include "InstanceLock.h"
#include "InstanceNames.h"

#include <QApplication>

class QLocalServer;
class QWidget;

class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    static constexpr int kConnectTimeoutMs = 500;
    static constexpr int kReadTimeoutMs = 100;
    // How long a start that finds the lock taken keeps asking for the instance holding it, which may still be
    // on its way to listening, and the pause between two questions.
    static constexpr int kHandOverWaitMs = 5000;
    static constexpr int kHandOverRetryMs = 20;

    SingleApplication(int& argc, char** argv);
    ~SingleApplication() override;

    bool isRunning() const;
    // Why this start runs without single-instance protection (the user's instance folder cannot be used: it
    // cannot be made in the application folder, another user holds it, or it is a link); empty when it has it.
    [[nodiscard]] QString UnprotectedWhy() const { return m_sUnprotectedWhy; }
    [[nodiscard]] QString InstanceFolder() const { return m_names.sFolder; }
    void setMainWidget(QWidget* pWidget);

    // The line a start that ends because another instance runs writes to standard error.
    [[nodiscard]] static QString RunningInstanceText(qint64 nProcessId, bool bAnswered);

private slots:
    void slot_activateWindow();

private:
    // Connects to the running instance, asking again until nWaitMs have passed; true when it answered.
    bool AskRunningInstance(int nWaitMs) const;

    QWidget* m_pMainWidget = nullptr;
    bool m_bIsRunning = false;
    QLocalServer* m_pLocalServer = nullptr;
    InstanceNames m_names;
    // The instance folder, open while the process runs, and the socket's name through it.
    int m_nFolderFd = -1;
    QString m_sServer;
    InstanceLock m_lock;
    QString m_sUnprotectedWhy;
};
