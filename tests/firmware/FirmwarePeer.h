// The VX340SE in its firmware-update mode as an outside device: it takes the host's packets (24-byte header:
// sequence number, magic "rats", payload length, payload CRC-32, header CRC-32, command; then the payload),
// acknowledges each, answers the partition state and erase queries and keeps each partition it receives
// whole. It numbers the packets it sends with a counter of its own, as the device may.
#pragma once

#include "PtyPeer.h"

#include <QMap>
#include <QStringList>

class FirmwarePeer : public PtyPeer
{
    Q_OBJECT

public:
    static constexpr int kFirstSequence = 11;

    // The partitions received whole, by name.
    QMap<QString, QByteArray> partitions;
    // What the host got wrong.
    QStringList errors;
    bool bReset = false;
    // The packets taken from the host.
    int nPackets = 0;

signals:
    // A partition came in whole; the acknowledgement of its last piece follows.
    void signal_partitionReceived(QString sName);

protected:
    void OnBytes(const QByteArray& bytes) override;

private:
    void Take(qint32 nSequence, quint32 nCommand, const QByteArray& payload);
    void Send(quint32 nCommand, const QByteArray& payload);

    QByteArray m_pending;
    int m_nNextSequence = kFirstSequence;
    int m_nReplySequence = -1;
    int m_nStatePolls = 0;
    quint32 m_nErased = 0;
    QString m_sName;
    quint32 m_nSize = 0;
    QByteArray m_data;
};
