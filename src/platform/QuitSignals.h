// The requests of the system to end the program (SIGTERM when the session ends or on kill, SIGINT from a
// terminal), turned into a Qt signal of the event loop, so the program quits the normal way: its quit handler
// closes the camera and writes out the log. The signal handler itself only writes the signal's number to a
// socket pair; a socket notifier reads it in the thread that made the object.
#pragma once

#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers; one object at a time. A request that arrives from now on is kept until Deliver.
    explicit QuitSignals(QObject* parent = nullptr);
    // Gives the two signals their default handling back.
    ~QuitSignals() override;

    // From now on the requests arrive as signal_quitRequested, the kept ones first. Called when the main event
    // loop is about to run: a quit asked for from an event loop running before it would be lost.
    void Deliver();
    [[nodiscard]] bool IsWatching() const { return m_pNotifier != nullptr; }

signals:
    void signal_quitRequested(int nSignal);

private slots:
    void slot_readSignal();

private:
    QSocketNotifier* m_pNotifier = nullptr;
};
