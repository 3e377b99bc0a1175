/*
 * Drives the packet link and its serial protocol against a simulated device whose faults are
 * chosen by a JSON option string. A typical test writes an image into the shared temporary folder,
 * opens the link on the simulator's port, sends the partition and then checks three things: the
 * return value, the captured debug lines, and what the device reports and received. The capture is
 * installed once and emptied before each test, so a debug line that is found belongs to the
 * running test or data row.
 */
#include "UsbPktTest.h"

#include "AppSettings.h"
#include "FirmwareTestHost.h"
#include "SerialProtocol.h"
#include "SimTestHost.h"
#include "UsbPkt.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using FirmwareTestHost::Device;
using FirmwareTestHost::Image;

namespace {

constexpr int kWaitMs = 15000;

// Writes a partition image into the test folder; its path as UTF-8.
QByteArray WriteImage(const QTemporaryDir& dir, const QString& sName, const QByteArray& image)
{
    QFile file(dir.filePath(sName));
    // A failed open and a short write both give an empty path. The file is closed when the
    // function returns, so the link reads it complete.
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return QByteArray();
    return file.fileName().toUtf8();
}

// The progress reports of a link, as bytes sent.
class ProgressLog : public QObject
{
public:
    explicit ProgressLog(UsbPkt& link)
    {
        // Passing the log as context ends the connection when the log is destroyed, so the
        // captured pointer cannot dangle.
        connect(&link, &UsbPkt::signal_send_package_len, this, [this](const QString& sName, uint nSent) {
            names << sName;
            sent << nSent;
        });
    }
    QStringList names;
    QList<uint> sent;
};

} // namespace

void UsbPktTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SimTestHost::InstallCapture(SimTestHost::Warnings::Shown);
}

void UsbPktTest::init()
{
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    SimTestHost::ClearCapture();
}

void UsbPktTest::serialProtocolReports()
{
    Device device(m_dir, "{}");
    SerialProtocol protocol;
    QSignalSpy errors(&protocol, &SerialProtocol::errorOccurred);
    QSignalSpy opened(&protocol, &SerialProtocol::serialPortOpened);
    protocol.writeSerialData("x");
    // Taking the error out of the spy leaves it empty, so the later checks look at their own error
    // and not at this one.
    QCOMPARE(errors.takeFirst().at(0).toString(), QString("Serial port is not open."));
    QVERIFY(protocol.openSerialPort(device.Simulator().SerialPort()));
    QCOMPARE(opened.count(), 1);
    // Opening an open port again succeeds and still reports an error; callers cannot take the
    // signal alone as a failed open.
    QVERIFY(protocol.openSerialPort(device.Simulator().SerialPort()));
    QCOMPARE(errors.takeFirst().at(0).toString(), QString("Serial port is already open."));
    QSignalSpy closed(&protocol, &SerialProtocol::serialPortClosed);
    protocol.closeSerialPort();
    // The second close finds nothing open and must stay silent, hence one signal for two calls.
    protocol.closeSerialPort();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!protocol.openSerialPort(m_dir.filePath("no-such-port")));
    QVERIFY(!errors.isEmpty());
}

void UsbPktTest::uploadMatchesByteForByte()
{
    Device device(m_dir, "{}");
    const QByteArray image = Image(16 << 20, 7);
    const QByteArray path = WriteImage(m_dir, "rootfs.squashfs", image);
    UsbPkt link;
    QVERIFY(link.open(device.Simulator().SerialPort()));
    QCOMPARE(link.send_partition("rootfs", path.constData()), 0);
    // The device reports a partition on its own schedule, so its line is awaited before the
    // received bytes are compared.
    QVERIFY(!device.Simulator().WaitForLine("partition rootfs", kWaitMs).isEmpty());
    QCOMPARE(device.Received("rootfs"), image);
    QVERIFY(device.Report().filter("error").isEmpty());
}

void UsbPktTest::progressSignals()
{
    Device device(m_dir, "{}");
    const QByteArray path = WriteImage(m_dir, "ota", Image(250000));
    UsbPkt link;
    ProgressLog progress(link);
    QVERIFY(link.open(device.Simulator().SerialPort()));
    QCOMPARE(link.send_partition("ota", path.constData()), 0);
    // The counts are running totals, reported every 102400 bytes and once more at the end: 102400,
    // 204800, then 250000 after a last part of 45200 bytes.
    QCOMPARE(progress.sent, (QList<uint>{102400, 204800, 250000}));
    QCOMPARE(progress.names, (QStringList{"ota", "ota", "ota"}));
}

void UsbPktTest::sequenceRule_data()
{
    QTest::addColumn<QString>("sNumbering");
    QTest::newRow("the device repeats the query's number") << "mirror";
    QTest::newRow("the device numbers its packets its own way") << "own";
}

void UsbPktTest::sequenceRule()
{
    QFETCH(QString, sNumbering);
    Device device(m_dir, QString(R"({"numbering": "%1"})").arg(sNumbering));
    const QByteArray path = WriteImage(m_dir, "ota", Image(40000));
    UsbPkt link;
    QVERIFY(link.open(device.Simulator().SerialPort()));
    QCOMPARE(link.send_partition("ota", path.constData()), 0);
    QCOMPARE(link.send_reset(), 0);
    QVERIFY(!device.Simulator().WaitForLine("reset", kWaitMs).isEmpty());
    // The device checks that each packet the host starts carries the next number and that the host's
    // acknowledgement of a reply repeats the reply's number.
    const QStringList report = device.Report();
    QVERIFY2(report.filter("error").isEmpty(), qPrintable(report.filter("error").join("; ")));
    // Minus one means no packet seen yet; the first number is taken as it comes and only its
    // successors are checked.
    int nPrevious = -1;
    int nStarted = 0;
    for (const QString& sLine : report.filter(QRegularExpression("^packet "))) {
        const QStringList words = sLine.split(' ');
        if (words[1] == "1")
            continue; // an acknowledgement of a reply
        const int nSequence = words[2].toInt();
        // Sequence numbers run from 0 to 15, so 15 is followed by 0. Acknowledgements were skipped
        // above because they repeat the device's number and would break the chain.
        if (nPrevious >= 0)
            QCOMPARE(nSequence, (nPrevious + 1) % 16);
        nPrevious = nSequence;
        ++nStarted;
    }
    QVERIFY(nStarted > 16); // the numbers went round
    // The report line carries the image size and its CRC as eight upper-case hex digits with
    // leading zeros.
    QVERIFY(report.contains("partition ota 40000 " + QString("%1").arg(
                                   UsbPacketCodec::Crc32(Image(40000)), 8, 16, QChar('0')).toUpper()));
}

void UsbPktTest::deviceFaults_data()
{
    QTest::addColumn<QString>("sOptions");
    QTest::addColumn<int>("nResult");
    QTest::addColumn<QString>("sDebug");
    // A result of 0 with an empty debug text marks a disturbance the link must survive; the rows
    // with -1 name the debug line that proves the upload failed for the intended reason.
    QTest::newRow("garbage before every packet") << R"({"garbage_bytes": 3})" << 0 << "";
    QTest::newRow("a reply's payload after its header") << R"({"split_payload_ms": 300})" << 0 << "";
    QTest::newRow("a bad payload CRC") << R"({"bad_crc_at": 1})" << -1 << "pkt_send_cmd pkt_start failed 1";
    QTest::newRow("a length of 5000") << R"({"oversize_at": 3})" << -1 << "pkt_send_cmd pkt_start failed 3";
    QTest::newRow("chunk size 0") << R"({"chunk_size": 0})" << -1 << "refused chunk size 0";
    QTest::newRow("chunk size 8192") << R"({"chunk_size": 8192})" << -1 << "refused chunk size 8192";
    QTest::newRow("a state reply of 8 bytes") << R"({"short_reply": true})" << -1
                                              << "partition state reply too short";
    QTest::newRow("never ready") << R"({"never_ready": true})" << -1 << "the device did not get ready";
    QTest::newRow("erasing without end") << R"({"endless_erase": true})" << -1
                                         << "the device did not finish erasing";
}

void UsbPktTest::deviceFaults()
{
    QFETCH(QString, sOptions);
    QFETCH(int, nResult);
    QFETCH(QString, sDebug);
    Device device(m_dir, sOptions);
    // Deadlines of the polls pass in a few polls.
    StretchedClock clock(1000);
    const QByteArray image = Image(9000);
    const QByteArray path = WriteImage(m_dir, "ota", image);
    // The clock is declared before the link that is built on it, so it is destroyed after the
    // link.
    UsbPkt link(clock);
    QVERIFY(link.open(device.Simulator().SerialPort()));
    QCOMPARE(link.send_partition("ota", path.constData()), nResult);
    if (!sDebug.isEmpty())
        QVERIFY2(SimTestHost::HasDebug(sDebug), qPrintable(SimTestHost::DebugLines().join("\n")));
    if (nResult == 0) {
        QVERIFY(!device.Simulator().WaitForLine("partition ota", kWaitMs).isEmpty());
        QCOMPARE(device.Received("ota"), image);
    } else {
        // A failed upload must not leave an image on the device that looks complete.
        QVERIFY(device.Received("ota").isEmpty());
    }
}

void UsbPktTest::lateAnswerIsWaitedFor_data()
{
    QTest::addColumn<QString>("sOptions");
    // Five seconds late by the device's own clock: beyond what an exchange once waited, within the wizard's
    // patience with an upload that stands still.
    QTest::newRow("the first state reply") << R"({"late_reply_at": 1, "late_reply_ms": 5000})";
    QTest::newRow("the first erase progress reply") << R"({"late_reply_at": 3, "late_reply_ms": 5000})";
    QTest::newRow("the acknowledgement of the start") << R"({"late_ack_at": 1, "late_ack_ms": 5000})";
    QTest::newRow("the acknowledgement of a state query") << R"({"late_ack_at": 3, "late_ack_ms": 5000})";
    QTest::newRow("the acknowledgement of the first data") << R"({"late_ack_at": 11, "late_ack_ms": 5000})";
}

void UsbPktTest::lateAnswerIsWaitedFor()
{
    QFETCH(QString, sOptions);
    Device device(m_dir, sOptions);
    const QByteArray image = Image(9000);
    const QByteArray path = WriteImage(m_dir, "ota", image);
    UsbPkt link;
    QVERIFY(link.open(device.Simulator().SerialPort()));
    QCOMPARE(link.send_partition("ota", path.constData()), 0);
    // Shows that the device really held something back; without this check the row would also pass
    // if the option had no effect.
    QVERIFY(!device.Simulator().WaitForLine("sent late", kWaitMs).isEmpty());
    QVERIFY(!device.Simulator().WaitForLine("partition ota", kWaitMs).isEmpty());
    QCOMPARE(device.Received("ota"), image);
    QVERIFY(device.Report().filter("error").isEmpty());
}

void UsbPktTest::silentDeviceIsWaitedForUntilGivenUp_data()
{
    QTest::addColumn<QString>("sOptions");
    QTest::addColumn<QString>("sLastPacket"); // the device's report of the last packet it took
    QTest::addColumn<QString>("sDebug");
    // The blank after the number is part of the match: it keeps "packet 256 " from also matching a
    // longer number that begins with 256.
    QTest::newRow("silent from the start") << R"({"silent_after": 0})" << "packet 256 " << "pkt_send_cmd pkt_start failed 1";
    QTest::newRow("silent after the name") << R"({"silent_after": 2})" << "packet 257 "
                                           << "pkt_send_cmd pkt_start failed 3";
}

// The link waits for a device that says nothing until it is given up, as the wizard gives up an upload that
// stands still; then nothing more is sent.
void UsbPktTest::silentDeviceIsWaitedForUntilGivenUp()
{
    QFETCH(QString, sOptions);
    QFETCH(QString, sLastPacket);
    QFETCH(QString, sDebug);
    Device device(m_dir, sOptions);
    const QByteArray path = WriteImage(m_dir, "ota", Image(9000));
    UsbPkt link;
    QVERIFY(link.open(device.Simulator().SerialPort()));
    // send_partition does not return while the device is silent, so the timer has to fire from the
    // event loop that runs during the wait. It gives up only after the device has reported the
    // expected last packet; giving up earlier would end the upload at another point.
    QTimer giveUp;
    connect(&giveUp, &QTimer::timeout, this, [&] {
        if (!device.Report().filter(sLastPacket).isEmpty())
            link.quit_wait();
    });
    giveUp.start(20);
    QCOMPARE(link.send_partition("ota", path.constData()), -1);
    QVERIFY2(SimTestHost::HasDebug(sDebug), qPrintable(SimTestHost::DebugLines().join("\n")));
    const QStringList packets = device.Report().filter(QRegularExpression("^packet "));
    // The packet seen before giving up must still be the last one, which shows that quit_wait
    // stopped the sending and not just the waiting.
    QVERIFY2(packets.last().startsWith(sLastPacket), qPrintable(packets.join("; ")));
    QVERIFY(device.Received("ota").isEmpty());
}

void UsbPktTest::resetWithoutAcknowledgement()
{
    // The device goes at once, its port vanishing while the link waits for the acknowledgement.
    Device device(m_dir, R"({"no_reset_ack": true, "reset_reboot_ms": 0})");
    UsbPkt link;
    QVERIFY(link.open(device.Simulator().SerialPort()));
    // The protocol is reached as a child object of the link, because the link's own result does
    // not tell how often the port was closed.
    SerialProtocol* pProtocol = link.findChild<SerialProtocol*>();
    QVERIFY(pProtocol);
    QSignalSpy closed(pProtocol, &SerialProtocol::serialPortClosed);
    // A missing acknowledgement gives kNoData, yet the device did take the command, as its reset
    // line shows next.
    QCOMPARE(link.send_reset(), UsbPkt::kNoData);
    QVERIFY(!device.Simulator().WaitForLine("reset", kWaitMs).isEmpty());
    // The device boots the camera again.
    QVERIFY(QTest::qWaitFor([&] { return device.Simulator().CurrentMode() == SimSerialCamera::Mode::Camera; },
                            kWaitMs));
    // The port that went is closed and reported once.
    const QStringList errors = SimTestHost::DebugLines().filter(QRegularExpression("^Error:"));
    // A vanished port can be noticed in more than one place; the exact counts of one close and one
    // error catch a repeated report.
    QCOMPARE(closed.count(), 1);
    QVERIFY(!pProtocol->IsOpen());
    QVERIFY2(errors.size() == 1, qPrintable(QString("%1 errors, the first: %2").arg(errors.size())
                                                .arg(errors.value(0))));
}

void UsbPktTest::quitEndsTheLink()
{
    Device device(m_dir, R"({"never_ready": true})");
    SteppedClock clock;
    const QByteArray path = WriteImage(m_dir, "ota", Image(100));
    UsbPkt link(clock);
    QVERIFY(link.open(device.Simulator().SerialPort()));
    // Given up from the event loop while it polls the device.
    clock.DuringNextWait([&] { link.quit_wait(); });
    QCOMPARE(link.send_partition("ota", path.constData()), -1);
    QVERIFY(SimTestHost::HasDebug("pkt_send_cmd pkt_start failed 3"));
    // Giving up lasts: a later command on the same link also ends with kNoData, although the port
    // was opened successfully.
    QCOMPARE(link.send_reset(), UsbPkt::kNoData);
}
