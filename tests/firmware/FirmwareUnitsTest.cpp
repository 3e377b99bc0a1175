/*
 * Tests the packet codec, the package, the progress arithmetic and the uploader's way of giving
 * up, without a window. Qt Test runs a function once for each row added by the function of the
 * same name ending in _data, so the column names and types there must match the QFETCH lines.
 * Codec rows are mostly packets from Encode() with single fields changed, read back through
 * TakeAll(). Package rows are zips written to a temporary folder, judged by what Unpack() returns
 * and leaves on disk. The last test runs the uploader against a stepped clock.
 */
#include "FirmwareUnitsTest.h"

#include "FirmwarePackage.h"
#include "FirmwareTestHost.h"
#include "FirmwareUploader.h"
#include "FakeDeviceProvider.h"
#include "SimTestHost.h"
#include "UpgradeProgress.h"
#include "UsbPacketCodec.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <functional>
#include <optional>

using namespace UsbPacketCodec;
using FirmwareTestHost::Image;
using FirmwareTestHost::WriteZip;
using FirmwareTestHost::ZipEntry;

namespace {

QByteArray Le32(quint32 n)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(n >> (8 * i));
    return bytes;
}

// Takes every packet the receiver holds: "command/sequence/payload" or the error code.
QStringList TakeAll(Receiver& receiver)
{
    QStringList taken;
    QByteArray window(kHeaderBytes + kMaxPayload, '\0');
    for (;;) {
        UsbPktPacket packet;
        const int nResult = receiver.Take(&packet, reinterpret_cast<unsigned char*>(window.data()));
        if (nResult == kNoData)
            return taken;
        // An error code is noted and the loop goes on, so a row can show that the packet after a
        // refused one still comes out.
        if (nResult != 0) {
            taken << QString::number(nResult);
            continue;
        }
        taken << QString("%1/%2/%3")
                     .arg(packet.nCommand)
                     .arg(packet.nSequence)
                     .arg(QString::fromLatin1(reinterpret_cast<const char*>(packet.pPayload),
                                              static_cast<int>(packet.nLength)));
    }
}

} // namespace

void FirmwareUnitsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The capture must be in place before packageClaimingMoreThanItHolds() reads the debug lines
    // back.
    SimTestHost::InstallCapture(SimTestHost::Warnings::Shown);
}

void FirmwareUnitsTest::crc32_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<quint32>("crc");
    QTest::newRow("empty") << QByteArray() << 0u;
    QTest::newRow("check value") << QByteArray("123456789") << 0xCBF43926u;
    QTest::newRow("OKAY") << QByteArray("OKAY") << Crc32(QByteArray("OKAY"));
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << 0xD202EF8Du;
}

void FirmwareUnitsTest::crc32()
{
    QFETCH(QByteArray, data);
    QFETCH(quint32, crc);
    QCOMPARE(Crc32(data), crc);
}

void FirmwareUnitsTest::packetLayout()
{
    // The length is given as 4 so that the name's closing zero is part of the payload.
    const QByteArray packet = Encode(7, kPartitionName, QByteArray("ota\0", 4));
    QCOMPARE(packet.size(), kHeaderBytes + 4);
    QCOMPARE(packet.mid(0, 4), Le32(7));
    QCOMPARE(packet.mid(4, 4), QByteArray("rats"));
    QCOMPARE(packet.mid(8, 4), Le32(4));
    QCOMPARE(packet.mid(12, 4), Le32(Crc32(QByteArray("ota\0", 4))));
    QCOMPARE(packet.mid(20, 4), Le32(512));
    // The header CRC is the CRC-32 of the 24 header bytes with bytes 16 to 19 zero.
    QByteArray header = packet.left(kHeaderBytes);
    header.replace(16, 4, QByteArray(4, '\0'));
    QCOMPARE(packet.mid(16, 4), Le32(Crc32(header)));
    QCOMPARE(packet.mid(kHeaderBytes), QByteArray("ota\0", 4));
    // An empty payload has CRC 0.
    QCOMPARE(Encode(0, kReset, QByteArray()).mid(12, 4), Le32(0));
}

// nField is the byte offset of the field to overwrite, -1 for none, and bRecrc tells whether the
// header CRC is made to fit again. With it renewed, a refusal can only come from the field itself.
void FirmwareUnitsTest::headerChecks_data()
{
    QTest::addColumn<int>("nField");
    QTest::addColumn<quint32>("nValue");
    QTest::addColumn<bool>("bRecrc");
    QTest::addColumn<bool>("bHeader");
    QTest::newRow("as encoded") << -1 << 0u << false << true;
    // Written lowest byte first this reads "sats", one letter off the magic.
    QTest::newRow("other magic") << 4 << 0x73746173u << true << false;
    QTest::newRow("command 0") << 20 << 0u << true << false;
    QTest::newRow("sequence -1") << 0 << 0xFFFFFFFFu << true << false;
    QTest::newRow("sequence 300") << 0 << 300u << true << true;
    QTest::newRow("header CRC wrong") << 16 << 0x12345678u << false << false;
    QTest::newRow("a field changed after the CRC") << 8 << 5u << false << false;
}

void FirmwareUnitsTest::headerChecks()
{
    QFETCH(int, nField);
    QFETCH(quint32, nValue);
    QFETCH(bool, bRecrc);
    QFETCH(bool, bHeader);
    QByteArray header = Encode(3, kQueryState, kCommandPayload).left(kHeaderBytes);
    if (nField >= 0)
        header.replace(nField, 4, Le32(nValue));
    // The old CRC is still in bytes 16 to 19 here, so HeaderCrc() has to count them as zero;
    // otherwise the row with sequence 300 would not pass.
    if (bRecrc)
        header.replace(16, 4, Le32(HeaderCrc(reinterpret_cast<const uint8_t*>(header.constData()))));
    QCOMPARE(IsHeader(reinterpret_cast<const uint8_t*>(header.constData())), bHeader);
}

void FirmwareUnitsTest::sequenceNumbers()
{
    Sequence sequence;
    QList<int> numbers;
    // Seventeen numbers are drawn to see the wrap: the sixteenth is 15, the seventeenth 0 again.
    for (int i = 0; i < 17; ++i)
        numbers << sequence.Next();
    QCOMPARE(numbers.first(), 0);
    QCOMPARE(numbers[15], 15);
    QCOMPARE(numbers[16], 0);
}

void FirmwareUnitsTest::receiver_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("taken");
    const QByteArray ack = Encode(4, kAck, kAckPayload);
    const QByteArray reply = Encode(4, kEraseReply, QByteArray("\x10\0\0\0", 4));
    QTest::newRow("one acknowledgement") << ack << QStringList{"1/4/OKAY"};
    // These bytes are "rat", the start of the magic: a partial match must not cost the real header
    // behind it.
    QTest::newRow("three garbage bytes before it") << QByteArray("\x72\x61\x74", 3) + ack << QStringList{"1/4/OKAY"};
    // The first 12 bytes hold a whole magic, so they look like a header together with the next 12.
    // The header CRC field then reads "rats" and does not fit, and the receiver must step on
    // without skipping the real packet.
    QTest::newRow("a header's first half before it")
        << ack.left(12) + ack << QStringList{"1/4/OKAY"};
    QTest::newRow("two packets in one read") << ack + reply
                                              << QStringList{"1/4/OKAY", QString("1025/4/") + QChar(0x10) + QString(3, QChar(0))};
    // Only a header is sent, its CRC renewed after the change, so nothing but the length is wrong.
    // The receiver must refuse it at once and not wait for 5000 bytes, which would swallow the
    // acknowledgement behind it.
    QByteArray oversize = Encode(5, kStateReply, QByteArray(8, 'x')).left(kHeaderBytes);
    oversize.replace(8, 4, Le32(5000));
    oversize.replace(16, 4, Le32(HeaderCrc(reinterpret_cast<const uint8_t*>(oversize.constData()))));
    QTest::newRow("a length of 5000") << oversize + ack << QStringList{"-1", "1/4/OKAY"};
    QByteArray badPayload = ack;
    badPayload[kHeaderBytes] = 'o';
    QTest::newRow("a payload that does not match its CRC") << badPayload + ack << QStringList{"-1", "1/4/OKAY"};
    QTest::newRow("garbage only") << QByteArray(100, '\x55') << QStringList{};
}

void FirmwareUnitsTest::receiver()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, taken);
    Receiver whole;
    whole.Append(stream);
    QCOMPARE(TakeAll(whole), taken);
    // Byte by byte the same packets come out.
    Receiver trickle;
    QStringList trickled;
    // Taking after each byte cuts the stream at every possible place. An error must be told once,
    // not again with each byte that follows, or the lists would differ.
    for (const char c : stream) {
        trickle.Append(QByteArray(1, c));
        trickled << TakeAll(trickle);
    }
    QCOMPARE(trickled, taken);
}

void FirmwareUnitsTest::receiverWaitsForPayload()
{
    const QByteArray reply = Encode(9, kStateReply, QByteArray(24, '\1'));
    Receiver receiver;
    // These 27 bytes are the header and 3 of 24 payload bytes. Take() must answer kNoData until
    // the other 21 are appended.
    receiver.Append(reply.left(kHeaderBytes + 3));
    QByteArray window(kHeaderBytes + kMaxPayload, '\0');
    UsbPktPacket packet;
    QCOMPARE(receiver.Take(&packet, reinterpret_cast<unsigned char*>(window.data())), kNoData);
    QCOMPARE(receiver.Buffered(), kHeaderBytes + 3); // the header stays for its payload
    receiver.Append(reply.mid(kHeaderBytes + 3));
    QCOMPARE(receiver.Take(&packet, reinterpret_cast<unsigned char*>(window.data())), 0);
    QCOMPARE(packet.nCommand, int(kStateReply));
    QCOMPARE(packet.nSequence, 9);
    QCOMPARE(packet.nLength, 24u);
    QCOMPARE(receiver.Buffered(), 0);
}

// A state reply has its chunk size at byte 0 and its erase total at 16, so 20 bytes carry all the
// fields. For an erase reply 8 bytes are enough and 3 are not, its progress being the first four.
void FirmwareUnitsTest::replies_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("bState");
    QTest::addColumn<bool>("bErase");
    QByteArray state(24, '\0');
    state.replace(0, 4, Le32(4096));
    // The low half stays zero, so a parser reading only that half would call the device not ready.
    state[12] = 1; // the ready flag's high half
    state.replace(16, 4, Le32(640));
    QTest::newRow("a full state reply") << state << true << true;
    QTest::newRow("20 bytes, all fields") << state.left(20) << true << true;
    QTest::newRow("a reply of 8 bytes") << state.left(8) << false << true;
    QTest::newRow("3 bytes") << state.left(3) << false << false;
}

void FirmwareUnitsTest::replies()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, bState);
    QFETCH(bool, bErase);
    const auto* p = reinterpret_cast<const uint8_t*>(payload.constData());
    const auto state = ParseStateReply(p, static_cast<size_t>(payload.size()));
    QCOMPARE(state.has_value(), bState);
    if (state) {
        QCOMPARE(state->nChunkSize, 4096u);
        QVERIFY(state->bReady);
        QCOMPARE(state->nEraseTotal, 640u);
    }
    // The same bytes are read as an erase reply, whose progress sits where the state reply has its
    // chunk size: hence 4096 again.
    const auto progress = ParseEraseReply(p, static_cast<size_t>(payload.size()));
    QCOMPARE(progress.has_value(), bErase);
    if (progress)
        QCOMPARE(*progress, 4096u);
}

// files lists what Unpack() leaves, in name order: only images at the top level of the zip, so
// notes and images inside folders are missing from it. One unsafe entry refuses the whole package,
// whether it stands before or after ota.
void FirmwareUnitsTest::packageUnpacks_data()
{
    QTest::addColumn<QList<ZipEntry>>("entries");
    QTest::addColumn<bool>("bUnpacked");
    QTest::addColumn<QStringList>("files");
    const QByteArray image = Image(1000);
    QTest::newRow("ota only") << QList<ZipEntry>{{"ota", image}} << true << QStringList{"ota"};
    QTest::newRow("four images and a note")
        << QList<ZipEntry>{{"zero_kernel.bin", image}, {"xImage", image}, {"rootfs.squashfs", image},
                           {"ota", image}, {"readme.txt", "hello"}}
        << true << QStringList{"ota", "rootfs.squashfs", "xImage", "zero_kernel.bin"};
    QTest::newRow("without ota") << QList<ZipEntry>{{"xImage", image}} << true << QStringList{"xImage"};
    // Unpacked, though into an empty folder: the check of the images refuses them.
    QTest::newRow("images only in a folder") << QList<ZipEntry>{{"fw/ota", image}} << true << QStringList{};
    QTest::newRow("a note only") << QList<ZipEntry>{{"readme.txt", "hello"}} << true << QStringList{};
    QTest::newRow("nothing") << QList<ZipEntry>{} << false << QStringList{};
    QTest::newRow("a path up and out") << QList<ZipEntry>{{"ota", image}, {"../x", "evil"}} << false << QStringList{};
    QTest::newRow("a path up inside") << QList<ZipEntry>{{"fw/../../x", "evil"}, {"ota", image}} << false
                                      << QStringList{};
    QTest::newRow("an absolute path") << QList<ZipEntry>{{"/tmp/x", "evil"}, {"ota", image}} << false
                                      << QStringList{};
    // For a link entry the content is the path it points to.
    QTest::newRow("a link") << QList<ZipEntry>{{"ota", "/etc/passwd", TestZip::kUnixLinkAttr}} << false << QStringList{};
    QList<ZipEntry> many;
    for (int i = 0; i < FirmwarePackage::kMaxEntries + 1; ++i)
        many << ZipEntry{QString("note%1").arg(i), "x"};
    many << ZipEntry{"ota", image};
    QTest::newRow("too many entries") << many << false << QStringList{};
}

void FirmwareUnitsTest::packageUnpacks()
{
    QFETCH(QList<ZipEntry>, entries);
    QFETCH(bool, bUnpacked);
    QFETCH(QStringList, files);
    QTemporaryDir dir;
    const QString sZip = dir.filePath("pkg.zip");
    QVERIFY(WriteZip(sZip, entries));
    FirmwarePackage package;
    QCOMPARE(package.Unpack(sZip), bUnpacked);
    // Nothing lands anywhere but in the package's own folder, which goes with a refusal.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), bUnpacked ? 2 : 1);
    // The package's folder stands directly in dir, so an entry "../x" that got through would land
    // here.
    QVERIFY(!QFile::exists(dir.filePath("x")));
    if (!bUnpacked) {
        QVERIFY(package.Folder().isEmpty());
        return;
    }
    QCOMPARE(QDir(package.Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), files);
    QCOMPARE(FirmwarePackage::HasRequiredImage(package.Folder()), files.contains("ota"));
    if (!files.isEmpty()) {
        QFile ota(QDir(package.Folder()).filePath(files.first()));
        QVERIFY(ota.open(QIODevice::ReadOnly));
        // The first file by name is compared with the first entry of the zip, which need not be
        // the same one: with four images it is ota against zero_kernel.bin. This holds because the
        // images of a row share their content, and new rows must keep to that.
        QCOMPARE(ota.readAll(), entries.first().content);
    }
    const QString sFolder = package.Folder();
    package.Remove();
    QVERIFY(!QDir(sFolder).exists());
}

void FirmwareUnitsTest::packageOfImageTooLarge()
{
    const QString sZip = m_dir.filePath("large.zip");
    QVERIFY(WriteZip(sZip, {{"ota", QByteArray(5000, '\0')}}));
    FirmwarePackage package;
    // The limit is the largest size still taken: the 5000-byte ota is refused at 4999 and unpacked
    // at 5000. The same object is used throughout, so a refusal must leave it fit for the next
    // Unpack().
    QVERIFY(!package.Unpack(sZip, 4999));
    QVERIFY(package.Unpack(sZip, 5000));
    QVERIFY(!package.Unpack(m_dir.filePath("missing.zip")));
    QFile notZip(m_dir.filePath("not.zip"));
    QVERIFY(notZip.open(QIODevice::WriteOnly));
    notZip.write("this is no zip");
    notZip.close();
    QVERIFY(!package.Unpack(notZip.fileName()));
}

void FirmwareUnitsTest::packageFolderIsFresh()
{
    // The user's own folder of the package's name beside it stays as it is.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("pkg"));
    QFile mine(dir.filePath("pkg/ota"));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("the user's own file");
    mine.close();
    QVERIFY(WriteZip(dir.filePath("pkg.zip"), {{"ota", Image(100)}}));
    {
        // The package lives only in this block: the listing at the end, with just pkg and pkg.zip,
        // shows that its folder went with it.
        FirmwarePackage package;
        QVERIFY(package.Unpack(dir.filePath("pkg.zip")));
        QVERIFY(package.Folder() != dir.filePath("pkg"));
        QVERIFY(QFileInfo(package.Folder()).fileName().startsWith("pkg"));
    }
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("the user's own file"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"pkg", "pkg.zip"}));
}

void FirmwareUnitsTest::packageClaimingMoreThanItHolds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A package of an image and a note, whose note's entry or whose directory is changed: the note is the last
    // entry of the directory, which the end record follows.
    const QString sZip = m_dir.filePath("claims.zip");
    QVERIFY(WriteZip(sZip, {{"ota", Image(1000)}, {"readme.txt", "hello"}}));
    QFile file(sZip);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray valid = file.readAll();
    // Searching from the back finds the end record, marked 05 06, and then the last directory
    // entry, marked 01 02, which is that of readme.txt.
    const int nEnd = valid.lastIndexOf("PK\x05\x06");
    const int nNote = valid.lastIndexOf("PK\x01\x02");
    QVERIFY(nEnd > 0 && nNote > 0);
    // Overwrites bytes in a copy without moving any, so the file keeps its length and the other
    // fields their places.
    const auto changed = [&valid](int nAt, const QByteArray& bytes) {
        QByteArray package = valid;
        package.replace(nAt, bytes.size(), bytes);
        return package;
    };
    // A directory entry holds the lengths of its name, extra field and comment in two bytes each
    // at 28, 30 and 32, and its local header's offset in four bytes at 42. The lengths become
    // 65535, 64512 and 32768, each more than this small zip holds.
    QTest::newRow("an entry's name past the directory's end") << changed(nNote + 28, QByteArray("\xff\xff", 2));
    QTest::newRow("an entry's extra field past the directory's end") << changed(nNote + 30, QByteArray("\x00\xfc", 2));
    QTest::newRow("an entry's comment past the directory's end") << changed(nNote + 32, QByteArray("\x00\x80", 2));
    QTest::newRow("a local header past the file's end") << changed(nNote + 42, Le32(0x2F007400));
    // The end record has the directory's size at 12 and its offset at 16. Each row sets one of
    // them to 2147483647, where adding anything in a signed 32-bit number would overflow.
    QTest::newRow("the directory's size past the file's end") << changed(nEnd + 12, Le32(0x7FFFFFFF));
    QTest::newRow("the directory's offset past the file's end") << changed(nEnd + 16, Le32(0x7FFFFFFF));
    // One entry of 151 bytes claiming a 64,512-byte extra field and an offset far past the file's end.
    QTest::newRow("a package of 151 bytes") << QByteArray::fromBase64(
        "UEsDBBQACAAIAMuGkV2IofhEFQAAALgLAAAIAAAAL3RtcC9vdGHtwTEBAAAAwqCe6x/EGh5AXAAA7wZQSwcIiKH4RBUAAAC4CwAAUEsBAh4D"
        "FAAIAAgAy4aRXYih+EQVAAAAuAsAAAgAAPz/AAAAAQAAAAAAAHQALwAAbXAvb3RhUEsFBgAAAAABAAEANgAAAEsAAAAAAA==");
}

void FirmwareUnitsTest::packageClaimingMoreThanItHolds()
{
    QFETCH(QByteArray, bytes);
    // Lines kept from an earlier row would satisfy the search for the message below.
    SimTestHost::ClearCapture();
    QTemporaryDir dir;
    const QString sZip = dir.filePath("pkg.zip");
    QFile file(sZip);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    FirmwarePackage package;
    QVERIFY(!package.Unpack(sZip));
    // Refused for what its directory claims, before an entry was read; nothing is left beside it.
    const QStringList lines = SimTestHost::DebugLines();
    QVERIFY2(!lines.filter("the firmware package's directory claims more than the file holds").isEmpty(),
             qPrintable(lines.join('\n')));
    QVERIFY(package.Folder().isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"pkg.zip"});
}

// Names are measured in bytes, as file systems commonly allow 255 of them: 83 Han characters and
// ".zip" make 83 * 3 + 4 = 253. The folder's name adds 7 characters to the package's base name, so
// 251 letters would become 258 and have to be cut.
void FirmwareUnitsTest::packageOfLongName_data()
{
    QTest::addColumn<QString>("name");
    const QString sHan = QString::fromUtf8("检");        // three bytes
    const QString sFace = QString::fromUtf8("\U0001F600"); // four bytes, two UTF-16 units
    QTest::newRow("250 bytes") << QString(246, 'p') + ".zip";
    QTest::newRow("255 bytes") << QString(251, 'p') + ".zip";
    QTest::newRow("255 bytes, no suffix") << QString(255, 'p');
    QTest::newRow("Han characters, 253 bytes") << sHan.repeated(83) + ".zip";
    QTest::newRow("characters of two units, 252 bytes") << sFace.repeated(62) + ".zip";
}

void FirmwareUnitsTest::packageOfLongName()
{
    // The folder is named after the package as far as the name fits: any package that can be chosen unpacks.
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString sZip = dir.filePath(name);
    QVERIFY(WriteZip(sZip, {{"ota", Image(100)}}));
    FirmwarePackage package;
    QVERIFY(package.Unpack(sZip));
    QVERIFY(FirmwarePackage::HasRequiredImage(package.Folder()));
    const QString sFolder = QFileInfo(package.Folder()).fileName();
    // Without its last 7 characters the folder's name must be a start of the package's name. A cut
    // inside a Han character would not match.
    QVERIFY(QFileInfo(sZip).completeBaseName().startsWith(sFolder.chopped(7)));
    QVERIFY(sFolder.size() > 7 && QFile::encodeName(sFolder).size() <= 255);
}

// Both slashes count as separators, whatever the system. Two dots are refused only as a whole part
// of the path, which is why "ota..bak" passes.
void FirmwareUnitsTest::entryNames_data()
{
    QTest::addColumn<QString>("sName");
    QTest::addColumn<bool>("bSafe");
    QTest::newRow("plain") << "ota" << true;
    QTest::newRow("in a folder") << "fw/ota" << true;
    QTest::newRow("dots in a name") << "ota..bak" << true;
    QTest::newRow("parent") << "../ota" << false;
    QTest::newRow("parent, backslash") << "fw\\..\\..\\ota" << false;
    QTest::newRow("absolute") << "/ota" << false;
    QTest::newRow("absolute, backslash") << "\\ota" << false;
    QTest::newRow("drive") << "C:ota" << false;
    QTest::newRow("empty") << "" << false;
}

void FirmwareUnitsTest::entryNames()
{
    QFETCH(QString, sName);
    QFETCH(bool, bSafe);
    QCOMPARE(FirmwarePackage::IsSafeEntryName(sName), bSafe);
}

// Partitions count in the order they are sent, not in the map's: QMap sorts ota before rtos, yet
// 50000 bytes of ota stand for 150000 of 300000, or 50 percent. Fractions are cut off: 102400 of
// 250000 is 40.96 and gives 40. An unknown partition gives -1.
void FirmwareUnitsTest::percent_data()
{
    QTest::addColumn<QString>("sSizes"); // name=size,...
    QTest::addColumn<QString>("sPartition");
    QTest::addColumn<quint64>("nSent");
    QTest::addColumn<int>("nPercent");
    QTest::newRow("half of ota after rtos") << "rtos=100000,ota=200000" << "ota" << quint64(50000) << 50;
    QTest::newRow("rtos part way") << "rtos=100000,ota=200000" << "rtos" << quint64(99999) << 33;
    QTest::newRow("all sent") << "rtos=100000,ota=200000" << "ota" << quint64(200000) << 100;
    QTest::newRow("ota alone") << "ota=250000" << "ota" << quint64(102400) << 40;
    QTest::newRow("no partition") << "ota=250000" << "boot" << quint64(1) << -1;
    // A total of 0 cannot be divided by, so it counts as done.
    QTest::newRow("nothing to send") << "ota=0" << "ota" << quint64(0) << 100;
    // 7000000000 of 8000000000 bytes is 87.5 percent, cut to 87; neither number fits in 32 bits.
    QTest::newRow("sizes beyond 32 bits")
        << "rtos=3000000000,kernel=3000000000,ota=2000000000" << "ota" << quint64(1000000000) << 87;
}

void FirmwareUnitsTest::percent()
{
    QFETCH(QString, sSizes);
    QFETCH(QString, sPartition);
    QFETCH(quint64, nSent);
    QFETCH(int, nPercent);
    QMap<QString, qint64> sizes;
    quint64 nTotal = 0;
    for (const QString& sEntry : sSizes.split(',')) {
        const QStringList pair = sEntry.split('=');
        sizes.insert(pair[0], pair[1].toLongLong());
        nTotal += pair[1].toULongLong();
    }
    QCOMPARE(UpgradeProgress::Percent(sizes, nTotal, sPartition, nSent), nPercent);
}

void FirmwareUnitsTest::stallWatch()
{
    UpgradeStallWatch watch;
    // The watch starts from 0 percent, so the first Tick(0) already counts as still.
    watch.Start();
    // Ten ticks without a change are borne, the eleventh is not.
    for (int i = 0; i < UpgradeStallWatch::kMaxStillTicks; ++i)
        QVERIFY(!watch.Tick(0));
    QVERIFY(watch.Tick(0));
    // A change starts the count again, and so does a sign of life.
    QVERIFY(!watch.Tick(5));
    QCOMPARE(watch.StillTicks(), 0);
    for (int i = 0; i < UpgradeStallWatch::kMaxStillTicks; ++i)
        QVERIFY(!watch.Tick(5));
    // Reset() clears the count but keeps the 5. Were the value forgotten, the next Tick(5) would
    // be a change, the eleventh tick only the tenth still one, and the last check would fail.
    watch.Reset();
    for (int i = 0; i < UpgradeStallWatch::kMaxStillTicks; ++i)
        QVERIFY(!watch.Tick(5));
    QVERIFY(watch.Tick(5));
}

void FirmwareUnitsTest::uploaderGivesUpWhileLookingForThePort()
{
    // No update port: the run would look for it fifteen times, two seconds apart.
    FakeDeviceProvider ports;
    DeviceProvider::SetCurrent(&ports);
    SteppedClock clock;
    FirmwareUploader uploader(clock);
    QSignalSpy started(&uploader, &FirmwareUploader::signal_transferStarted);
    QSignalSpy finished(&uploader, &FirmwareUploader::signal_finished);
    // Told to give up inside the first pause between two looks at the ports, from the window's thread.
    int nWaitsAtGiveUp = -1;
    std::function<void()> fnGiveUpInTheSearch = [&] {
        // The first stretch of waiting is for the camera's change of mode. Until more than that
        // has passed, the function hangs itself on the next wait, so that GiveUp() falls into the
        // port search.
        if (clock.WaitedMs() <= FirmwareUploader::kModeSwitchWaitMs) {
            clock.DuringNextWait(fnGiveUpInTheSearch);
            return;
        }
        uploader.GiveUp();
        // Counted inside the wait, so any wait begun later makes the comparison at the end fail.
        nWaitsAtGiveUp = clock.Waits();
    };
    clock.DuringNextWait(fnGiveUpInTheSearch);
    uploader.Start(m_dir.path());
    // The event loop has to run here: it delivers the finished signal from the upload's thread.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    DeviceProvider::SetCurrent(nullptr);
    QCOMPARE(finished.first().first().toInt(), int(FirmwareUploader::NoUpdatePort));
    // The wait it was told in was its last, well before the search's end.
    QCOMPARE(clock.Waits(), nWaitsAtGiveUp);
    // Less than one whole retry pause passed after the mode switch, so GiveUp() cut short the
    // pause it came in.
    QVERIFY(clock.WaitedMs() < FirmwareUploader::kModeSwitchWaitMs + FirmwareUploader::kPortRetryMs);
    QCOMPARE(started.count(), 0);
}
