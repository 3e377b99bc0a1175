// The host side of the firmware link: packets with acknowledgements over a SerialProtocol, a receiver that
// resynchronises byte by byte, the upload of one partition image and the final reset. A link belongs to the
// thread that made it (the upgrade run's own): every wait runs that thread's event loop and ends with new data,
// quit_wait (the wizard gives a stalled upload up so) or the port closing as its device goes; an exchange sets
// no time limit of its own, however late the device answers, but for the reset, after which the device may go
// without a word. The pauses between the device's state polls and their overall deadlines run on the camera
// clock. quit_wait may be called from any thread.
#pragma once

#include "CameraClock.h"
#include "UsbPacketCodec.h"

#include <QByteArray>
#include <QEventLoop>
#include <QObject>
#include <QString>

#include <atomic>

class SerialProtocol;

class UsbPkt : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxPayload = UsbPacketCodec::kMaxPayload;
    // Results of an exchange: a packet with a bad length or payload CRC; nothing (complete) arrived.
    static constexpr int kBadPacket = UsbPacketCodec::kBadPacket;
    static constexpr int kNoData = UsbPacketCodec::kNoData;

    // How long the reset waits for its acknowledgement; an exchange given no limit waits until data comes, the
    // link is told to quit or the port closes.
    static constexpr int kResetTimeoutMs = 1000;
    static constexpr int kNoTimeLimit = -1;
    // The pause between two polls of the device's state, and how long the device may take to be ready and to
    // erase a partition.
    static constexpr int kPollPauseMs = 30;
    static constexpr int kReadyDeadlineMs = 30000;
    static constexpr int kEraseDeadlineMs = 300000;
    // Progress is reported for every this many bytes sent, and at the end.
    static constexpr unsigned int kProgressStep = 102400;

    explicit UsbPkt(CameraClock& clock = CameraClock::Current());
    ~UsbPkt() override;

    // sPortName as the platform lists it.
    bool open(const QString& sPortName);
    void close();

    // One exchange: the packet gets the next sequence number (written into it) and goes out; the device's
    // next packet is its acknowledgement and, when pReply is given, the next packet of the reply's command its
    // reply, whatever numbers the device gave them. 0, kBadPacket or kNoData.
    int pkt_start(UsbPktPacket& packet, UsbPktPacket* pReply);
    // Takes the first valid packet out of what arrived, copying it into pWindow (24 + kMaxPayload bytes).
    int pkt_recv(UsbPktPacket* pOut, unsigned char* pWindow);
    // Uploads one partition image; 0 or -1.
    int send_partition(const char* partition_name, const char* file_path);
    // Tells the device to boot the new firmware; the result of the exchange.
    int send_reset();
    // Whether the last send_reset's packet left whole for the device, whatever it answered.
    [[nodiscard]] bool reset_written() const { return m_bResetWritten; }
    // Ends the wait in progress; every exchange of this link fails from now on, sending nothing. Any thread.
    void quit_wait();

signals:
    void sendData(QByteArray data);
    // Upload progress: the partition's name and the bytes of that partition sent so far. The name is a copy, so
    // the report may cross threads.
    void signal_send_package_len(QString partition_name, uint send_len);
    // The device's erase progress went beyond every earlier report (its first report counts): the upload is alive
    // though no byte of the image moved. A device that answers each poll with the same progress, or goes back and
    // forth below its highest, reports nothing more.
    void signal_erase_progress(uint nProgress, uint nTotal);

private:
    int Exchange(UsbPktPacket& packet, UsbPktPacket* pReply, int nTimeoutMs);
    // Receives the next packet that UsbPacketCodec::IsAnswer takes for nExpected before the deadline (none:
    // kNoTimeLimit); others (left from an exchange that gave up) are skipped.
    int ReceiveExpected(int nExpected, UsbPktPacket* pOut, unsigned char* pWindow, qint64 nDeadlineMs);
    // Waits in the event loop for new data until the deadline (none: kNoTimeLimit); false when none came.
    bool WaitForData(qint64 nDeadlineMs);
    int SendCommand(int nCommand, const QByteArray& payload, UsbPktPacket* pReply = nullptr,
                    int nTimeoutMs = kNoTimeLimit);
    void OnData(const QByteArray& data);

    int m_nLastCommand = -1;
    int m_nLastSequence = -1;
    UsbPacketCodec::Receiver m_receiver;
    SerialProtocol* m_pProtocol;
    QEventLoop m_loop;
    CameraClock& m_clock;
    std::atomic_bool m_bQuit{false};
    bool m_bResetWritten = false;
    QByteArray m_window;
    QByteArray m_reply;
};
