#include "UsbPkt.h"

#include "PublicDefsData.h"
#include "SerialProtocol.h"
#include "UsbPacketCodec.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

namespace {

using namespace UsbPacketCodec;

// Real time for the waits of one exchange, whatever clock the polls run on.
qint64 NowMs()
{
    static QElapsedTimer s_clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    return s_clock.elapsed();
}

// The program's closing flag, which only the window's thread may read.
bool IsAppClosing() { return CameraClock::IsGuiThread() && g_bAppClosing; }

QByteArray Le32Bytes(uint32_t n)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(n >> (8 * i));
    return bytes;
}

} // namespace

UsbPkt::UsbPkt(CameraClock& clock)
    : QObject(nullptr),
      m_pProtocol(new SerialProtocol(this)),
      m_clock(clock),
      m_window(kHeaderBytes + kMaxPayload, '\0'),
      m_reply(kMaxPayload, '\0')
{
}

UsbPkt::~UsbPkt() { close(); }

bool UsbPkt::open(const QString& sPortName)
{
    qRegisterMetaType<QSerialPort::SerialPortError>("QSerialPort::SerialPortError");
    connect(m_pProtocol, &SerialProtocol::dataReceived, this, &UsbPkt::OnData, Qt::DirectConnection);
    connect(this, &UsbPkt::sendData, m_pProtocol, &SerialProtocol::writeSerialData);
    connect(m_pProtocol, &SerialProtocol::serialPortOpened, this, [] { qDebug() << "Serial port opened."; });
    connect(m_pProtocol, &SerialProtocol::serialPortClosed, this, [this] {
        qDebug() << "Serial port closed.";
        // Nothing comes in on a closed port: a wait for it ends.
        m_loop.quit();
    });
    connect(m_pProtocol, &SerialProtocol::errorOccurred, this,
            [](const QString& sError) { qDebug().noquote() << "Error:" << sError; });
    return m_pProtocol->openSerialPort(sPortName);
}

void UsbPkt::close() { m_pProtocol->closeSerialPort(); }

void UsbPkt::OnData(const QByteArray& data)
{
    m_receiver.Append(data);
    m_loop.quit();
}

void UsbPkt::quit_wait()
{
    m_bQuit = true;
    if (QThread::currentThread() == thread()) {
        m_loop.quit();
        return;
    }
    // A loop ended from another thread before it runs would run on regardless: the quit is queued to the link's
    // thread, where a loop about to start takes it once it runs.
    QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
}

int UsbPkt::pkt_recv(UsbPktPacket* pOut, unsigned char* pWindow)
{
    const int nResult = m_receiver.Take(pOut, pWindow);
    if (nResult == 0) {
        m_nLastCommand = pOut->nCommand;
        m_nLastSequence = pOut->nSequence;
    }
    return nResult;
}

bool UsbPkt::WaitForData(qint64 nDeadlineMs)
{
    const bool bLimited = nDeadlineMs != kNoTimeLimit;
    const qint64 nLeftMs = bLimited ? nDeadlineMs - NowMs() : 0;
    // Once the program closes, every loop returns at once: no reply can come in, and none is waited for. The
    // closing flag is the window thread's own; a link on another thread is told with quit_wait.
    if (m_bQuit || IsAppClosing() || !m_pProtocol->IsOpen() || (bLimited && nLeftMs <= 0))
        return false;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &m_loop, &QEventLoop::quit);
    if (bLimited)
        timer.start(static_cast<int>(nLeftMs));
    m_loop.exec();
    return !m_bQuit && !IsAppClosing();
}

int UsbPkt::ReceiveExpected(int nExpected, UsbPktPacket* pOut, unsigned char* pWindow, qint64 nDeadlineMs)
{
    for (;;) {
        if (m_bQuit)
            return kNoData;
        const int nResult = pkt_recv(pOut, pWindow);
        if (nResult == kBadPacket)
            return nResult;
        if (nResult == 0 && IsAnswer(pOut->nCommand, nExpected))
            return 0;
        if (nResult == 0) { // a packet of another exchange, late or stale
            qDebug() << "skipped a packet of sequence" << pOut->nSequence << "command" << pOut->nCommand;
            continue;
        }
        if (!WaitForData(nDeadlineMs))
            return kNoData;
    }
}

int UsbPkt::pkt_start(UsbPktPacket& packet, UsbPktPacket* pReply)
{
    return Exchange(packet, pReply, kNoTimeLimit);
}

int UsbPkt::Exchange(UsbPktPacket& packet, UsbPktPacket* pReply, int nTimeoutMs)
{
    if (m_bQuit)
        return kNoData;
    packet.nSequence = Sequence::Process().Next();
    emit sendData(Encode(packet.nSequence, packet.nCommand,
                         QByteArray(reinterpret_cast<const char*>(packet.pPayload), static_cast<int>(packet.nLength))));
    // A port that is closed (its device went away) took nothing and brings nothing back.
    if (!m_pProtocol->IsOpen())
        return kNoData;

    auto* pWindow = reinterpret_cast<unsigned char*>(m_window.data());
    UsbPktPacket ack;
    const auto deadline = [nTimeoutMs] { return nTimeoutMs == kNoTimeLimit ? kNoTimeLimit : NowMs() + nTimeoutMs; };
    int nResult = ReceiveExpected(kAnyAcknowledgement, &ack, pWindow, deadline());
    if (nResult != 0 || !pReply)
        return nResult;

    UsbPktPacket reply;
    nResult = ReceiveExpected(ReplyTo(packet.nCommand), &reply, pWindow, deadline());
    if (nResult != 0)
        return nResult;
    pReply->nCommand = reply.nCommand;
    pReply->nLength = reply.nLength;
    pReply->nSequence = reply.nSequence;
    std::memcpy(pReply->pPayload, reply.pPayload, reply.nLength);
    // The acknowledgement of a reply repeats its sequence number.
    emit sendData(Encode(reply.nSequence, kAck, kAckPayload));
    return 0;
}

int UsbPkt::SendCommand(int nCommand, const QByteArray& payload, UsbPktPacket* pReply, int nTimeoutMs)
{
    QByteArray bytes = payload;
    UsbPktPacket packet;
    packet.nCommand = nCommand;
    packet.pPayload = reinterpret_cast<unsigned char*>(bytes.data());
    packet.nLength = static_cast<unsigned int>(bytes.size());
    return Exchange(packet, pReply, nTimeoutMs);
}

int UsbPkt::send_reset()
{
    // The device's answer is not looked at, but whether the packet left at all is: the bytes written meanwhile.
    const qint64 nWrittenBefore = m_pProtocol->BytesWritten();
    const int nResult = SendCommand(kReset, kCommandPayload, nullptr, kResetTimeoutMs);
    m_bResetWritten = m_pProtocol->BytesWritten() - nWrittenBefore >= kHeaderBytes + kCommandPayload.size();
    return nResult;
}

int UsbPkt::send_partition(const char* partition_name, const char* file_path)
{
    QFile file(QString::fromUtf8(file_path));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open file" << file_path << "failed";
        return -1;
    }
    const auto fail = [&](const char* pszStep) {
        qDebug() << pszStep;
        return -1;
    };
    UsbPktPacket reply;
    reply.pPayload = reinterpret_cast<unsigned char*>(m_reply.data());

    if (SendCommand(kStartPartition, kCommandPayload) != 0)
        return fail("pkt_send_cmd pkt_start failed 1");
    if (SendCommand(kPartitionName, QByteArray(partition_name) + '\0') != 0)
        return fail("pkt_send_data pkt_start failed 2");

    // The device is ready for the partition once it says so.
    PartitionState state;
    const qint64 nReadyDeadlineMs = m_clock.NowMs() + kReadyDeadlineMs;
    for (;;) {
        if (SendCommand(kQueryState, kCommandPayload, &reply) != 0)
            return fail("pkt_send_cmd pkt_start failed 3");
        if (reply.nCommand == kStateReply) {
            const auto parsed = ParseStateReply(reply.pPayload, reply.nLength);
            if (!parsed)
                return fail("partition state reply too short");
            state = *parsed;
        }
        if (state.bReady)
            break;
        if (m_clock.NowMs() >= nReadyDeadlineMs)
            return fail("the device did not get ready");
        m_clock.Wait(kPollPauseMs);
    }
    // A piece must fit in one packet and be more than nothing.
    if (state.nChunkSize == 0 || state.nChunkSize > kMaxPayload)
        return fail(qPrintable(QString("refused chunk size %1").arg(state.nChunkSize)));

    if (SendCommand(kStartErase, kCommandPayload) != 0)
        return fail("pkt_send_cmd pkt_start failed 4");
    const qint64 nEraseDeadlineMs = m_clock.NowMs() + kEraseDeadlineMs;
    std::optional<uint32_t> nHighest;
    for (;;) {
        if (SendCommand(kQueryErase, kCommandPayload, &reply) != 0)
            return fail("pkt_send_cmd pkt_start failed 5");
        if (reply.nCommand == kEraseReply) {
            const auto progress = ParseEraseReply(reply.pPayload, reply.nLength);
            if (!progress)
                return fail("erase progress reply too short");
            // Only a progress beyond every earlier one is a sign of life, printed and told: the same progress
            // again, or one that went back, is not (a device going back and forth would otherwise seem busy).
            if (!nHighest || *progress > *nHighest) {
                nHighest = progress;
                std::printf("\rwaiting flash erase partition. : %6u / %6u\n", *progress, state.nEraseTotal);
                std::fflush(stdout);
                emit signal_erase_progress(*progress, state.nEraseTotal);
            }
            if (*progress >= state.nEraseTotal) {
                std::printf("\n");
                break;
            }
        }
        if (m_clock.NowMs() >= nEraseDeadlineMs)
            return fail("the device did not finish erasing");
        if (reply.nCommand == kEraseReply)
            m_clock.Wait(kPollPauseMs);
    }

    if (file.size() > std::numeric_limits<uint32_t>::max())
        return fail("the partition image is too large");
    const auto nSize = static_cast<uint32_t>(file.size());
    if (SendCommand(kPartitionSize, Le32Bytes(nSize)) != 0)
        return fail("pkt_send_data pkt_start failed 6");

    uint32_t nSent = 0;
    uint32_t nSignals = 0;
    while (nSent < nSize && !file.atEnd()) {
        const QByteArray piece = file.read(std::min<qint64>(state.nChunkSize, nSize - nSent));
        if (piece.isEmpty()) {
            qDebug().noquote() << "read error:" << file.errorString();
            return -1;
        }
        if (SendCommand(kPartitionData, piece) != 0)
            return fail("pkt_send_data pkt_start failed 7");
        nSent += static_cast<uint32_t>(piece.size());
        if (nSent / kProgressStep > nSignals || nSent >= nSize) {
            ++nSignals;
            emit signal_send_package_len(QString::fromUtf8(partition_name), nSent);
        }
    }
    return 0;
}
