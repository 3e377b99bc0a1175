// The application object: one instance at a time. A start first takes the instance lock, held for the life of the
// process, and then asks for the running instance through a named local socket; a second start makes the first
// raise its window, says so on standard error and ends.
#pragma once

#include "InstanceLock.h"

#include <QApplication>

class QLocalServer;
class QWidget;

class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    static constexpr const char* kServerName = "Mirelo2.0";
    static constexpr int kConnectTimeoutMs = 500;
    static constexpr int kReadTimeoutMs = 100;
    // How long a start that finds the lock taken keeps asking for the instance holding it, which may still be
    // on its way to listening, and the pause between two questions.
    static constexpr int kHandOverWaitMs = 5000;
    static constexpr int kHandOverRetryMs = 20;

    SingleApplication(int& argc, char** argv);
    ~SingleApplication() override;

    bool isRunning() const;
    void setMainWidget(QWidget* pWidget);

    // The lock file beside the socket name: the same temporary folder decides which starts meet.
    [[nodiscard]] static QString LockFilePath();
    // The line a start that ends because another instance runs writes to standard error.
    [[nodiscard]] static QString RunningInstanceText(qint64 nProcessId, bool bAnswered);

private slots:
    void slot_activateWindow();

private:
    // Connects to the running instance, asking again until nWaitMs have passed; true when it answered.
    static bool AskRunningInstance(int nWaitMs);

    QWidget* m_pMainWidget = nullptr;
    bool m_bIsRunning = false;
    QLocalServer* m_pLocalServer = nullptr;
    InstanceLock m_lock;
};
