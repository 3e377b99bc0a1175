/*
 * Checks small pieces of the camera code by value, on bytes and numbers the tests make up
 * themselves, so no camera is needed. The reply, parameter-change, layout and capture-input tests
 * come in pairs: a function ending in _data fills a table, and Qt Test runs its partner once per
 * row, which fetches the columns by name. Helpers at the top build a parameter block and a
 * complete frame, so the picture test can work out beforehand what a pixel should become. No test
 * relies on another having run; QSerialUser::instance() is shared, but is used here just to look
 * up command frames.
 */
#include "tst_serialunits.h"

#include "BasicParameter.h"
#include "CaptureBackPressure.h"
#include "CaptureInputs.h"
#include "FrameContract.h"
#include "QSerialUser.h"
#include "UvcPicture.h"
#include "VX340SEFrame.h"
#include "YuyvPicture.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

// QFETCH and addColumn carry the expected list in a QVariant, which needs the type declared here,
// before its first use and outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<DeviceParameterKind>)

namespace {

// NaN compares unequal even to itself, so a plain "differs from the last value" test would report
// it as a change on every frame.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::vector<uint8_t> ParameterBytes(const BasicParameter& block)
{
    // The copy takes kBytes from the start of the struct, so its fields must lie in memory exactly
    // as they do in the camera's block.
    std::vector<uint8_t> bytes(BasicParameter::kBytes);
    std::memcpy(bytes.data(), &block, bytes.size()); // the test machine is little-endian, like the camera
    return bytes;
}

// The one colour of a test picture (Y, U, V) and what the formula makes of it.
constexpr uint8_t kY = 100, kU = 60, kV = 200;

// A compact frame whose picture is the test colour everywhere, with a raw value per pixel and a parameter block.
std::vector<uint8_t> CompactFrame(uint16_t (*fnRaw)(int nIndex), const BasicParameter& block)
{
    std::vector<uint8_t> frame(VX340SEFrame::kBytes, 0);
    // Four bytes Y U Y V describe two pixels that share one U and one V, hence the step of 4 and
    // the luma written twice.
    for (size_t i = 0; i < VX340SEFrame::kRowBytes * VX340SEFrame::kPictureRows; i += 4) {
        frame[i] = kY;
        frame[i + 1] = kU;
        frame[i + 2] = kY;
        frame[i + 3] = kV;
    }
    const std::vector<uint8_t> parameters = ParameterBytes(block);
    // The block is written after the picture and before the raw plane; the bytes that none of the
    // three steps touches stay 0.
    std::copy(parameters.begin(), parameters.end(), frame.begin() + VX340SEFrame::kParameterOffset);
    for (int i = 0; i < FrameContract::kSensorWidth * FrameContract::kSensorHeight; ++i) {
        const uint16_t nRaw = fnRaw(i);
        // Low byte first: 19,000 is 0x4A38 and is stored as 38 4A.
        frame[VX340SEFrame::kPlaneOffset + 2 * i] = static_cast<uint8_t>(nRaw);
        frame[VX340SEFrame::kPlaneOffset + 2 * i + 1] = static_cast<uint8_t>(nRaw >> 8);
    }
    return frame;
}

} // namespace

void TestSerialUnits::identityReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("bAccepted");
    // The rows work on hexadecimal text, two characters per byte. Either the start of the reply
    // frame or the identity text is enough, and it may stand anywhere in what was received.
    QTest::newRow("reply frame") << QByteArray("55AA1608565833343053450E5A") << true;
    QTest::newRow("identity text") << QByteArray("5658333430204E6577") << true;
    QTest::newRow("identity text after other bytes") << QByteArray("0D0A626F6F740D0A5658333430204E65770D0A") << true;
    // The frame breaks off after its first eight bytes, without check byte or tail, and is still
    // accepted: the check looks for a beginning and does not parse the frame.
    QTest::newRow("reply frame after other bytes") << QByteArray("00FF55AA160856583334") << true;
    QTest::newRow("empty") << QByteArray() << false;
    // Two bytes differ from the good reply, 61 for 16 in the code and 78 for 58 in the data, so
    // neither accepted pattern occurs.
    QTest::newRow("code garbled") << QByteArray("55AA6108567833343053450E5A") << false;
    // The last byte, 77, is missing. A partial text must not count, or the answer would be taken
    // before it is complete.
    QTest::newRow("text cut short") << QByteArray("5658333430204E65") << false;
    QTest::newRow("lower case hexadecimal is not the port's text") << QByteArray("55aa160856583334") << false;
}

void TestSerialUnits::identityReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, bAccepted);
    QCOMPARE(QSerialUser::IsIdentityReply(reply), bAccepted);
}

// Ties each palette number to its literal frame, so a change to the code, the data byte or the
// check byte shows at once. For palette 9 the check byte is 0x31 + 1 + 9 - 1 = 0x3A. Numbers
// outside 0 to 9 give an empty string, which callers can test before sending.
void TestSerialUnits::paletteFrames()
{
    const QSerialUser& serial = *QSerialUser::instance();
    const QStringList expected{"55AA310100315A", "55AA310101325A", "55AA310102335A", "55AA310103345A",
                               "55AA310104355A", "55AA310105365A", "55AA310106375A", "55AA310107385A",
                               "55AA310108395A", "55AA3101093A5A"};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(serial.PaletteFrame(i), expected[i]);
    QVERIFY(serial.PaletteFrame(10).isEmpty());
    QVERIFY(serial.PaletteFrame(-1).isEmpty());
}

void TestSerialUnits::commandFramesFollowTheFrameRule()
{
    // 55 AA, code, length n, data, (code + n + sum of data - 1) mod 256, 5A.
    const QSerialUser& serial = *QSerialUser::instance();
    // The fixed commands and the ten palettes go through one check, so a mistyped digit in a
    // constant is found without listing the frame here a second time.
    QStringList frames{QSerialUser::kProbeFrame, QSerialUser::kShutterFrame, QSerialUser::kHighRangeFrame,
                       QSerialUser::kLowRangeFrame, QSerialUser::kUpgradeFrame};
    for (int i = 0; i < 10; ++i)
        frames.append(serial.PaletteFrame(i));
    for (const QString& sFrame : frames) {
        const QByteArray bytes = QByteArray::fromHex(sFrame.toLatin1());
        QCOMPARE(static_cast<uint8_t>(bytes[0]), 0x55);
        QCOMPARE(static_cast<uint8_t>(bytes[1]), 0xAA);
        const int nLength = static_cast<uint8_t>(bytes[3]);
        // Six bytes surround the data: two of head, code, length, check byte and tail. The upgrade
        // frame 55AA20001F5A has length 0 and is exactly 6 bytes long.
        QCOMPARE(bytes.size(), nLength + 6);
        // Signed arithmetic in int, reduced to a byte only at the comparison. With no data the sum
        // is code - 1, as in 0x20 - 1 = 0x1F for the upgrade frame.
        int nSum = static_cast<uint8_t>(bytes[2]) + nLength - 1;
        for (int k = 0; k < nLength; ++k)
            nSum += static_cast<uint8_t>(bytes[4 + k]);
        // The check byte follows the data directly, so its index moves with the length: 4 without
        // data, 5 with one data byte.
        QCOMPARE(static_cast<uint8_t>(bytes[4 + nLength]), static_cast<uint8_t>(nSum & 0xFF));
        QCOMPARE(static_cast<uint8_t>(bytes.back()), 0x5A);
    }
}

// Takes a block through bytes and back. The five values all differ, so two swapped fields would
// show, and the negative temperature proves that the sign survives.
void TestSerialUnits::parameterBlock()
{
    const BasicParameter block{7, 0, 2.5f, 0.95f, -5.5f};
    const std::vector<uint8_t> bytes = ParameterBytes(block);
    // Little-endian on the wire.
    QCOMPARE(bytes[0], uint8_t(7));
    QCOMPARE(bytes[4], uint8_t(0));
    const BasicParameter read = BasicParameter::FromBytes(bytes.data());
    QCOMPARE(read.nColorizeType, 7);
    QCOMPARE(read.nTempRange, 0);
    QCOMPARE(read.fDistance, 2.5f);
    QCOMPARE(read.fEmissivity, 0.95f);
    QCOMPARE(read.fAtmosphericTemp, -5.5f);
}

// Each row is one block from the camera, compared with the last values given below. Expected kinds
// are listed in reporting order, which puts the range last although the block carries it second.
void TestSerialUnits::parameterChanges_data()
{
    QTest::addColumn<int>("nColorize");
    QTest::addColumn<int>("nRange");
    QTest::addColumn<float>("fDistance");
    QTest::addColumn<float>("fEmissivity");
    QTest::addColumn<float>("fAmbient");
    QTest::addColumn<QVector<DeviceParameterKind>>("expected");
    using K = DeviceParameterKind;
    // The last values: palette 0, range 1, 0.3 m, 0.98, 25 ℃.
    QTest::newRow("nothing changed") << 0 << 1 << 0.3f << 0.98f << 25.0f << QVector<K>{};
    QTest::newRow("palette and distance, palette first")
        << 3 << 1 << 2.5f << 0.98f << 25.0f << QVector<K>{K::ColorizeType, K::Distance};
    QTest::newRow("all five, in the reporting order")
        << 9 << 0 << 5.0f << 0.5f << -10.0f
        << QVector<K>{K::ColorizeType, K::Distance, K::Emissivity, K::AtmosphericTemp, K::TempRange};
    QTest::newRow("not a number is no change") << 0 << 1 << kNaN << kNaN << kNaN << QVector<K>{};
    // Valid palettes are 0 to 9, so 10 and -1 stand just outside either end. A rejected value
    // gives an empty list, the same as an unchanged one.
    QTest::newRow("palette out of range") << 10 << 1 << 0.3f << 0.98f << 25.0f << QVector<K>{};
    QTest::newRow("negative palette") << -1 << 1 << 0.3f << 0.98f << 25.0f << QVector<K>{};
    QTest::newRow("range 2") << 0 << 2 << 0.3f << 0.98f << 25.0f << QVector<K>{};
    // The limit itself, 0.3 m, is the last value in these rows, so 0.29 tests the first step below
    // it.
    QTest::newRow("distance below 0.3 m") << 0 << 1 << 0.29f << 0.98f << 25.0f << QVector<K>{};
    QTest::newRow("emissivity 0") << 0 << 1 << 0.3f << 0.0f << 25.0f << QVector<K>{};
    QTest::newRow("emissivity above 1") << 0 << 1 << 0.3f << 1.01f << 25.0f << QVector<K>{};
    QTest::newRow("ambient infinite") << 0 << 1 << 0.3f << 0.98f << std::numeric_limits<float>::infinity()
                                      << QVector<K>{};
    QTest::newRow("ambient 51 ℃") << 0 << 1 << 0.3f << 0.98f << 51.0f << QVector<K>{};
    // Palette 12 and the NaN distance are dropped one by one while emissivity and range still get
    // through. Emissivity 1.0 also shows that the upper limit is itself allowed.
    QTest::newRow("a bad value does not hide a good one")
        << 12 << 0 << kNaN << 1.0f << 25.0f << QVector<K>{K::Emissivity, K::TempRange};
}

void TestSerialUnits::parameterChanges()
{
    QFETCH(int, nColorize);
    QFETCH(int, nRange);
    QFETCH(float, fDistance);
    QFETCH(float, fEmissivity);
    QFETCH(float, fAmbient);
    QFETCH(QVector<DeviceParameterKind>, expected);
    // Starts afresh for each row, because TakeParameterChanges() writes accepted values into it;
    // the copy keeps the old ones for the comparison below.
    DeviceParameterValues last{0, 1, 0.3f, 0.98f, 25.0f};
    const DeviceParameterValues before = last;
    QCOMPARE(TakeParameterChanges({nColorize, nRange, fDistance, fEmissivity, fAmbient}, last), expected);
    // The values reported are taken over; the others stay.
    QCOMPARE(last.nColorizeType, expected.contains(DeviceParameterKind::ColorizeType) ? nColorize
                                                                                      : before.nColorizeType);
    QCOMPARE(last.fDistance, expected.contains(DeviceParameterKind::Distance) ? fDistance : before.fDistance);
    QCOMPARE(last.nTempRange, expected.contains(DeviceParameterKind::TempRange) ? nRange : before.nTempRange);
    // The same block again changes nothing.
    QVERIFY(TakeParameterChanges({nColorize, nRange, fDistance, fEmissivity, fAmbient}, last).isEmpty());
}

// Walks the counter to its limit and back by one. Decide() gets the number of frames the consumer
// has taken and compares it with the number emitted: 100 - 0 still passes, 101 - 0 does not, and
// 101 - 1 passes again.
void TestSerialUnits::backPressure()
{
    CaptureBackPressure pressure;
    // With the consumer stopped, 101 frames go out and the next is held back.
    for (int i = 0; i <= CaptureBackPressure::kMaxOutstanding; ++i) {
        QCOMPARE(pressure.Decide(0), CaptureBackPressure::Fate::Emit);
        // Decide() does not count a frame by itself; the caller has to report each one it really
        // sends, or the limit would never be reached.
        pressure.Emitted();
    }
    QCOMPARE(pressure.Produced(), 101);
    QCOMPARE(pressure.Decide(0), CaptureBackPressure::Fate::Drop);
    QCOMPARE(pressure.Decide(0), CaptureBackPressure::Fate::Drop);
    // Once the GUI thread has taken one, 100 are outstanding and emission resumes.
    QCOMPARE(pressure.Decide(1), CaptureBackPressure::Fate::Emit);
    // Still 101: neither the two drops nor the last decision to emit has changed the count.
    QCOMPARE(pressure.Produced(), 101);
}

// Covers a taken count that cannot belong to this emitted count. 50 - (-2000) = 2050 is far more
// than can be in flight, so the emitted count is set to -2000 and that frame is dropped; the next
// difference is 0, which emits and clears the run of resynchronisations.
void TestSerialUnits::backPressureResync()
{
    CaptureBackPressure pressure;
    for (int i = 0; i < 50; ++i)
        pressure.Emitted();
    // A taken count far below the emitted one (counted since another open) resynchronises the count.
    QCOMPARE(pressure.Decide(-2000), CaptureBackPressure::Fate::Drop);
    QCOMPARE(pressure.Produced(), -2000);
    QCOMPARE(pressure.Resyncs(), 1);
    QCOMPARE(pressure.Decide(-2000), CaptureBackPressure::Fate::Emit);
    QCOMPARE(pressure.Resyncs(), 0);

    // At most three resynchronisations in a row.
    CaptureBackPressure stuck;
    for (int i = 0; i < 5000; ++i)
        stuck.Emitted();
    // Each step leaves a large gap again: 5000 to 0, then 2000 each time. The first three calls
    // move the count to 0, -2000 and -4000; the fourth drops its frame but leaves the count at
    // -4000.
    for (int nConsumed : {0, -2000, -4000, -6000}) {
        QCOMPARE(stuck.Decide(nConsumed), CaptureBackPressure::Fate::Drop);
    }
    QCOMPARE(stuck.Resyncs(), CaptureBackPressure::kMaxResyncs);
    QCOMPARE(stuck.Produced(), -4000);
}

// The accepted minimum is 386 rows of 256 pixels at 2 bytes, thus 512 bytes a row. Longer rows and
// surplus rows are tolerated, another width is not.
void TestSerialUnits::frameLayout_data()
{
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nHeight");
    QTest::addColumn<int>("nLineSize");
    QTest::addColumn<bool>("bAccepted");
    QTest::newRow("the camera's own layout") << 256 << 386 << 512 << true;
    QTest::newRow("rows padded to 576 bytes") << 256 << 386 << 576 << true;
    QTest::newRow("more rows than needed") << 256 << 400 << 512 << true;
    QTest::newRow("one row short") << 256 << 385 << 512 << false;
    QTest::newRow("too narrow") << 255 << 386 << 512 << false;
    QTest::newRow("too wide") << 320 << 386 << 640 << false;
    QTest::newRow("rows shorter than the width") << 256 << 386 << 500 << false;
    QTest::newRow("picture only") << 256 << 192 << 512 << false;
}

void TestSerialUnits::frameLayout()
{
    QFETCH(int, nWidth);
    QFETCH(int, nHeight);
    QFETCH(int, nLineSize);
    QFETCH(bool, bAccepted);
    // Each row starts with its number, so a row read at the wrong stride shows.
    std::vector<uint8_t> decoded(static_cast<size_t>(nLineSize) * nHeight, 0xEE);
    // The minimum keeps the pattern inside its row when the line is shorter than the picture: at
    // 500 bytes it writes 500, not 512.
    for (int nRow = 0; nRow < nHeight; ++nRow)
        for (int i = 0; i < 2 * std::min(nWidth, nLineSize / 2); ++i)
            decoded[static_cast<size_t>(nRow) * nLineSize + i] = static_cast<uint8_t>(nRow + i);
    // The fill value 0x11 makes a write visible: a refused layout must leave the caller's buffer
    // as it was, not half filled.
    std::vector<uint8_t> compact(VX340SEFrame::kBytes, 0x11);
    QCOMPARE(VX340SEFrame::Compact(decoded.data(), nLineSize, nWidth, nHeight, compact.data()), bAccepted);
    if (!bAccepted) {
        QVERIFY(std::all_of(compact.begin(), compact.end(), [](uint8_t b) { return b == 0x11; }));
        return;
    }
    // Byte i of row r must be r + i modulo 256. With 576-byte lines a copy that ignored the
    // padding would start row 1 with 0xEE instead of 1.
    for (int nRow = 0; nRow < VX340SEFrame::kRows; ++nRow)
        for (size_t i = 0; i < VX340SEFrame::kRowBytes; ++i)
            QCOMPARE(compact[nRow * VX340SEFrame::kRowBytes + i], static_cast<uint8_t>(nRow + i));
    QVERIFY(!VX340SEFrame::Compact(nullptr, nLineSize, nWidth, nHeight, compact.data()));
}

// Builds both pictures from one frame and probes a pixel on either side of the isotherm band.
// Limits are in raw units of 1/64 kelvin: (30 + 273.15) * 64 = 19,401.6, so 19,000 lies below the
// band and 20,000 inside it.
void TestSerialUnits::framePictures()
{
    // Raw values 19,000 on the left half of each sensor row, 20,000 on the right: the band [19,401.6, 20,041.6]
    // (30 to 40 ℃) keeps the right half in colour.
    const std::vector<uint8_t> frame = CompactFrame(
        [](int i) -> uint16_t { return i % FrameContract::kSensorWidth < 128 ? 19000 : 20000; },
        BasicParameter{4, 0, 1.0f, 0.95f, 20.0f});
    QImage imageSrc;
    QImage imageDest;
    const float fLower = FrameContract::RulerLimitToRaw(30.0f, 0);
    const float fUpper = FrameContract::RulerLimitToRaw(40.0f, 0);
    VX340SEFrame::BuildPictures(frame.data(), true, fLower, fUpper, imageSrc, imageDest);
    QCOMPARE(imageSrc.size(), QSize(192, 256));
    QCOMPARE(imageDest.size(), QSize(192, 256));
    // Turned by 270 degrees: sensor column c lands on row 255 - c; the sensor's left half is the lower half.
    const QRgb colour = UvcPicture::FormulaColour(kY, kU, kV);
    const QRgb grey = FrameContract::IsothermGrey(qRed(colour), qGreen(colour), qBlue(colour));
    // If the colour and its grey were equal, the comparisons below would pass with the band
    // ignored.
    QVERIFY(colour != grey);
    QCOMPARE(imageSrc.pixel(10, 250), colour);
    QCOMPARE(imageSrc.pixel(10, 5), colour);
    QCOMPARE(imageDest.pixel(10, 5), colour);
    // Row 250 is sensor column 5, in the half with 19,000, so it turns grey, while the source
    // picture keeps its colour at the same place.
    QCOMPARE(imageDest.pixel(10, 250), grey);

    // The same limits are passed with the band switched off; they must then have no effect.
    VX340SEFrame::BuildPictures(frame.data(), false, fLower, fUpper, imageSrc, imageDest);
    QCOMPARE(imageDest, imageSrc);
    QCOMPARE(imageDest.pixel(10, 250), colour);

    const BasicParameter read = VX340SEFrame::Parameters(frame.data());
    QCOMPARE(read.nColorizeType, 4);
    QCOMPARE(read.fDistance, 1.0f);
}

// Chroma 128 is neutral, so luma 0 and 255 must come out as pure black and white, using the full
// range. The third pixel pushes chroma to its ends, U 0 and V 255: red rises to 160 and the other
// channels must stop at 0 instead of wrapping round.
void TestSerialUnits::yuyvFormulaColours()
{
    const uint8_t pair[] = {0, 128, 255, 128, 16, 0, 16, 255};
    const QImage image = CreateImageFromYuyv(pair, 4, 1);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(1, 0), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(2, 0), qRgb(160, 0, 0));
}

// Two records are described as "Thermal", so the first row can only succeed if the preferred
// hardware id decides between them. The webcam row shows that a description matching one device is
// enough without that id.
void TestSerialUnits::captureInputByName_data()
{
    QTest::addColumn<QString>("sCameraName");
    QTest::addColumn<QString>("sExpectedPath");
    QTest::newRow("by description") << "video=Thermal" << "/run/vx340se.yuyv";
    QTest::newRow("another device's description") << "video=Webcam" << "/dev/video2";
    QTest::newRow("the description without its prefix") << "Thermal" << "";
    QTest::newRow("unknown") << "video=Nothing" << "";
    QTest::newRow("a device the program cannot read") << "video=Unreadable" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSerialUnits::captureInputByName()
{
    QFETCH(QString, sCameraName);
    QFETCH(QString, sExpectedPath);
    const QVector<CaptureDeviceRecord> devices{
        {"video4linux#VID_0C45&PID_6366&MI_00#1&1&2&0000#/dev/video0", "Thermal", CaptureInputKind::V4l2Device,
         "/dev/video0"},
        {"video4linux#VID_1D6B&PID_0102&MI_00#1&2&3&0000#/run/vx340se.yuyv", "Thermal",
         CaptureInputKind::RawYuyvPipe, "/run/vx340se.yuyv"},
        {"video4linux#VID_046D&PID_0825&MI_00#1&3&4&0000#/dev/video2", "Webcam", CaptureInputKind::V4l2Device,
         "/dev/video2"},
        {"video4linux#VID_1D6B&PID_0102&MI_00#1&4&5&0000#/dev/video4", "Unreadable", CaptureInputKind::None, ""},
    };
    const auto found = CaptureInputs::Find(devices, sCameraName, "VID_1D6B&PID_0102");
    // No match and a record with an empty path compare alike here, so the unreadable device passes
    // with either result.
    QCOMPARE(found ? found->sInputPath : QString(), sExpectedPath);
}
