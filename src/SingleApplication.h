// The application object: a second start finds the first through a named local socket and ends.
#pragma once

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

    SingleApplication(int& argc, char** argv);
    ~SingleApplication() override;

    bool isRunning() const;
    void setMainWidget(QWidget* pWidget);

private slots:
    void slot_activateWindow();

private:
    QWidget* m_pMainWidget = nullptr;
    bool m_bIsRunning = false;
    QLocalServer* m_pLocalServer = nullptr;
};
