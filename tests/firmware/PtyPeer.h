// An outside device on a pseudo-terminal the test opens itself: the program opens the pair's port, the peer
// reads what the program wrote from the other end as it arrives and answers there. The peer keeps the port
// open too, so the line stays up while the program closes it between commands.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

class PtyPeer : public QObject
{
    Q_OBJECT

public:
    PtyPeer();
    ~PtyPeer() override;

    bool Open();
    // Hangs up: the port disappears under the program.
    void Close();
    [[nodiscard]] QString PortPath() const { return m_sPortPath; }
    // Takes what the program wrote so far at once, without waiting for the event loop to tell of it.
    void Read();

protected:
    virtual void OnBytes(const QByteArray& bytes) = 0;
    void Write(const QByteArray& bytes);

private:
    int m_nMaster = -1;
    int m_nPort = -1;
    QString m_sPortPath;
    QSocketNotifier* m_pNotifier = nullptr;
};
