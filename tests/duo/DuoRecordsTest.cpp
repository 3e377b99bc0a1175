/*
 * Checks the fixed-layout records handed to the SDK byte by byte, along with the arithmetic that
 * fills them. A slot ending in _data supplies rows to the slot of the same name, which Qt Test
 * runs once per row. Where a setter may refuse a value or must spare its neighbours, the record is
 * first filled with one byte pattern, so a stray write stands out. The slots share no state and
 * can run in any order.
 */
#include "DuoRecordsTest.h"

#include "DuoRecords.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace DuoRecords;

namespace {

// The text starts after the 4-byte number at the front. strnlen stops at the end of the field, so
// a path without its terminator gives a failed comparison and not a read beyond the field.
QByteArray PathField(const LocalConfig& record)
{
    const char* p = reinterpret_cast<const char*>(record.bytes.data() + 4);
    return QByteArray(p, static_cast<int>(strnlen(p, kPathBytes)));
}

// Takes the whole field, padding included, so a comparison also covers the zeros after a short
// text.
QByteArray Field(const LoginRecord& record, size_t nOffset, size_t nBytes)
{
    return QByteArray(reinterpret_cast<const char*>(record.bytes.data() + nOffset), static_cast<int>(nBytes));
}

} // namespace

void DuoRecordsTest::localConfig_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");
    QTest::newRow("a plain path") << "/opt/corvale/dll/dll_x320cduo/libusb-1.0.so" << true;
    QTest::newRow("255 bytes and the terminator") << QString(255, 'a') << true;
    QTest::newRow("256 bytes") << QString(256, 'a') << false;
    // 128 characters of two bytes each: 256 bytes of UTF-8.
    QTest::newRow("256 bytes of UTF-8") << QString(128, QChar(0x00E9)) << false;
    // The limit counts encoded bytes, not characters: 127 characters of two bytes make 254, which
    // fits, while 128 make 256 and leave no room for the terminator.
    QTest::newRow("254 bytes of UTF-8") << QString(127, QChar(0x00E9)) << true;
}

void DuoRecordsTest::localConfig()
{
    QFETCH(QString, path);
    QFETCH(bool, fits);
    LocalConfig record;
    // A non-zero fill makes both outcomes visible: a refused path must leave 0xEE everywhere, and
    // an accepted one must clear the bytes behind the text itself.
    record.bytes.fill(0xEE);
    const LocalConfig before = record;
    QCOMPARE(MakeLocalConfig(5, path, record), fits);
    if (!fits) {
        QVERIFY(record.bytes == before.bytes); // left as it was
        return;
    }
    QCOMPARE(record.U32(0), 5u);
    QCOMPARE(PathField(record), path.toUtf8());
    // Everything after the text is zero, the terminator included.
    for (size_t i = 4 + static_cast<size_t>(path.toUtf8().size()); i < LocalConfig::kSize; ++i)
        QCOMPARE(record.bytes[i], uint8_t(0));
}

void DuoRecordsTest::loginRecord()
{
    DeviceRecord device;
    // The numbers at offsets 4, 8 and 12 move to 8, 12 and 16 of the login record, and the serial
    // number moves from 80 to 68.
    device.PutU32(0, 0x2BDF);
    device.PutU32(4, 0x0102);
    device.PutU32(8, 1);
    device.PutU32(12, 7);
    device.PutU32(16, 0xDEADBEEF); // not copied
    // Cycling letters fill the field without a zero, so a copy that is shifted by a byte or cut
    // short shows up.
    for (size_t i = 0; i < 48; ++i)
        device.bytes[80 + i] = static_cast<uint8_t>('A' + i % 26);

    const LoginRecord record = MakeLoginRecord(device, "admin", "pw123");
    QCOMPARE(record.U32(0), 372u);
    QCOMPARE(record.U32(4), 5000u);
    QCOMPARE(record.U32(8), 0x0102u);
    QCOMPARE(record.U32(12), 1u);
    QCOMPARE(record.U32(16), 7u);
    // The fields sit end to end: 20 + 32 = 52 for the password, 52 + 16 = 68 for the serial
    // number, and 68 + 48 = 116, where the zero tail begins.
    QCOMPARE(Field(record, 20, 32), QByteArray("admin") + QByteArray(27, '\0'));
    QCOMPARE(Field(record, 52, 16), QByteArray("pw123") + QByteArray(11, '\0'));
    QCOMPARE(Field(record, 68, 48), QByteArray(reinterpret_cast<const char*>(device.bytes.data() + 80), 48));
    for (size_t i = 116; i < LoginRecord::kSize; ++i)
        QCOMPARE(record.bytes[i], uint8_t(0));

    // A password longer than its field is cut to it and never runs into the serial number.
    const LoginRecord cut = MakeLoginRecord(device, "admin", QString(20, 'x'));
    // A password that fills its 16 bytes has no terminator, so the field's length is what ends it.
    QCOMPARE(Field(cut, 52, 16), QByteArray(16, 'x'));
    QCOMPARE(cut.bytes[68], uint8_t('A'));
}

void DuoRecordsTest::commandRecords()
{
    QCOMPARE(MakeCommandState().U32(0), 8u);
    QCOMPARE(MakeHardwareInfo().U32(0), 36u);
    const ChannelCondition condition = MakeChannelCondition();
    QCOMPARE(condition.bytes[4], uint8_t(1));
    QCOMPARE(condition.U32(0), 0u);
    const VideoParams params = MakeVideoParams();
    QCOMPARE(params.U32(0), 103u);
    QCOMPARE(params.U32(4), 8u);
    QCOMPARE(params.U32(8), 0x3122u);
    QCOMPARE(params.U32(12), 25u);
    QCOMPARE(LoginResult(MakeLoginResult()).U32(0), 356u);

    // Only byte 20 may change. The palette record is read from the camera, altered and written
    // back, so its neighbours must keep what they held.
    PaletteRecord palette;
    palette.bytes.fill(0x5A);
    SetCameraPaletteFirst(palette);
    QCOMPARE(palette.bytes[20], uint8_t(1));
    QCOMPARE(palette.bytes[19], uint8_t(0x5A));
    QCOMPARE(palette.bytes[21], uint8_t(0x5A));
}

void DuoRecordsTest::thermalFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("written");
    QTest::newRow("distance 0.3 m") << "distance" << 0.3f << 30;
    QTest::newRow("distance 1.5 m") << "distance" << 1.5f << 150;
    QTest::newRow("distance 0.53 m truncates") << "distance" << 0.53f << 52; // 52.999996 in single precision
    QTest::newRow("emissivity 0.95") << "emissivity" << 0.95f << 95;
    QTest::newRow("emissivity 0.98") << "emissivity" << 0.98f << 98;
    // Ambient is stored in hundredths of a degree above -100 °C: (25 + 100) * 100 = 12500, and -20
    // °C gives 80 * 100 = 8000.
    QTest::newRow("ambient 25 °C") << "ambient" << 25.0f << 12500;
    QTest::newRow("ambient -20 °C") << "ambient" << -20.0f << 8000;
    // Below -100 °C the stored number turns negative: (-100.5 + 100) * 100 = -50.
    QTest::newRow("ambient -100.5 °C truncates toward zero") << "ambient" << -100.5f << -50;
    QTest::newRow("range 0") << "range" << 0.0f << 3;
    QTest::newRow("range 1") << "range" << 1.0f << 2;
}

void DuoRecordsTest::thermalFields()
{
    QFETCH(QString, field);
    QFETCH(float, value);
    QFETCH(int, written);
    ThermalRecord record;
    record.bytes.fill(0x11);
    const ThermalRecord before = record;
    // Zero stands for "not used" in both variables, which works because none of the fields tested
    // here starts at byte 0.
    size_t nOffset = 0;
    size_t nModeByte = 0;
    if (field == "distance") {
        QVERIFY(SetDistance(record, value));
        QCOMPARE(Distance(record), written);
        nOffset = 28;
        nModeByte = 24;
    } else if (field == "emissivity") {
        QVERIFY(SetEmissivity(record, value));
        QCOMPARE(Emissivity(record), written);
        nOffset = 20;
    } else if (field == "ambient") {
        QVERIFY(SetAtmosphericTemp(record, value));
        QCOMPARE(AtmosphericTemp(record), written);
        nOffset = 80;
        nModeByte = 78;
    } else {
        SetRange(record, static_cast<int>(value));
        QCOMPARE(Range(record), written);
    }
    if (nModeByte)
        QCOMPARE(record.bytes[nModeByte], uint8_t(2));
    // Every other byte is written back as it was.
    for (size_t i = 0; i < ThermalRecord::kSize; ++i) {
        // A value takes four bytes from nOffset, so distance owns bytes 28 to 31 and mode byte 24.
        // The range is the single byte 10 and has no offset here.
        const bool bWritten = (nOffset && i >= nOffset && i < nOffset + 4) || (nModeByte && i == nModeByte)
                              || (field == "range" && i == 10);
        if (!bWritten)
            QCOMPARE(record.bytes[i], before.bytes[i]);
    }
}

void DuoRecordsTest::thermalFieldsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<float>("value");
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const float fInf = std::numeric_limits<float>::infinity();
    QTest::newRow("distance NaN") << "distance" << fNaN;
    QTest::newRow("distance infinite") << "distance" << fInf;
    QTest::newRow("emissivity NaN") << "emissivity" << fNaN;
    // 3.0e7 is finite, but times 100 it is 3.0e9, beyond the 2147483647 a signed 32-bit number can
    // hold.
    QTest::newRow("emissivity too large for the field") << "emissivity" << 3.0e7f;
    QTest::newRow("ambient minus infinity") << "ambient" << -fInf;
    QTest::newRow("ambient NaN") << "ambient" << fNaN;
}

void DuoRecordsTest::thermalFieldsRefused()
{
    QFETCH(QString, field);
    QFETCH(float, value);
    ThermalRecord record;
    record.bytes.fill(0x33);
    const ThermalRecord before = record;
    bool bWritten = true;
    if (field == "distance")
        bWritten = SetDistance(record, value);
    else if (field == "emissivity")
        bWritten = SetEmissivity(record, value);
    else
        bWritten = SetAtmosphericTemp(record, value);
    QVERIFY(!bWritten);
    // The whole record is compared, so a setter that switched the mode byte before rejecting the
    // number would fail here.
    QVERIFY(record.bytes == before.bytes);
}

void DuoRecordsTest::rulerLimits_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("raw");
    // Raw is (°C + 50) * 64: 30 °C gives 80 * 64 = 5120. Units 2 and 1 are brought to °C first,
    // (86 - 32) * 5 / 9 = 30 and 303.15 - 273.15 = 30.
    QTest::newRow("30 °C") << 30.0f << 0 << 5120.0f;
    QTest::newRow("40 °C") << 40.0f << 0 << 5760.0f;
    QTest::newRow("86 °F") << 86.0f << 2 << 5120.0f;
    QTest::newRow("104 °F") << 104.0f << 2 << 5760.0f;
    QTest::newRow("303.15 K") << 303.15f << 1 << 5120.0f;
    QTest::newRow("-50 °C is the bottom of the scale") << -50.0f << 0 << 0.0f;
    QTest::newRow("an unknown unit counts as °C") << 30.0f << 7 << 5120.0f;
}

void DuoRecordsTest::rulerLimits()
{
    QFETCH(float, value);
    QFETCH(int, unit);
    QFETCH(float, raw);
    // 303.15 has no exact float, so a tolerance replaces equality; 0.01 raw is about 0.00016 °C.
    QVERIFY(std::fabs(RulerLimitToRaw(value, unit) - raw) < 0.01f);
}

void DuoRecordsTest::commandStateText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "" << "USB_GetCommandState:  No error: The request succeeded";
    QTest::newRow("1") << 1 << "" << "USB_GetCommandState:  Not Ready: Previous request has not completed";
    QTest::newRow("4") << 4 << "" << "USB_GetCommandState:  Out of Range: SET_CUR over limits";
    QTest::newRow("15") << 15 << ""
                        << "USB_GetCommandState:  Custom: Device frame rate configuration not enabled";
    QTest::newRow("255") << 255 << "" << "USB_GetCommandState:  Unknown: Unknown";
    // State 16 has no text of its own and hands back the one passed in. So does 99 in the next
    // row, where an empty previous text gives an empty result.
    QTest::newRow("16 keeps the previous text") << 16 << "previous" << "previous";
    QTest::newRow("a first state without a text is empty") << 99 << "" << "";
}

void DuoRecordsTest::commandStateText()
{
    QFETCH(int, state);
    QFETCH(QString, previous);
    QFETCH(QString, text);
    QCOMPARE(CommandStateText(state, previous), text);
}
