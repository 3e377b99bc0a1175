/*
 * Checks the widget-free parts of the camera code against fixed expected values: palette tables,
 * YUYV colouring, the isotherm band, the quarter turn, driver names, the choice by serial number
 * and scenario parsing. Qt Test runs a slot once for each row that the slot of the same name
 * ending in _data supplies, so the rows hold the numbers and the slot holds the rule. The picture
 * tests build their input with MakeFrame, which places luma, chroma and raw temperatures where the
 * picture functions read them. A failed QCOMPARE or QVERIFY leaves the slot at once, which is why
 * sizes are compared before elements are read.
 */
#include "tst_devicecore.h"

#include "AppSettings.h"
#include "ColorizeTable.h"
#include "DeviceBase.h"
#include "DriverLibrary.h"
#include "FrameContract.h"
#include "SerialNumberChoice.h"
#include "UvcDriver.h"
#include "UvcPicture.h"

#include <QMetaMethod>
#include <QtTest>

#include <SimScenario.h>

#include <vector>

namespace {

// A frame buffer with the picture at 0 and the plane at the fixed plane offset.
std::vector<uint8_t> MakeFrame(const std::vector<uint8_t>& yuyv, const std::vector<uint16_t>& raw = {})
{
    // The buffer holds two blocks of kTempDataBytes, both zeroed, so bytes a test does not supply
    // read as 0. Neither copy below checks bounds: the picture and the plane must each fit their
    // own block.
    std::vector<uint8_t> frame(FrameContract::kTempDataBytes * 2, 0);
    std::copy(yuyv.begin(), yuyv.end(), frame.begin());
    for (size_t i = 0; i < raw.size(); ++i) {
        // Raw values are stored low byte first. 19401 is 0x4BC9, so C9 goes to the even offset and
        // 4B to the one after it.
        frame[FrameContract::kTempDataBytes + 2 * i] = static_cast<uint8_t>(raw[i] & 0xFF);
        frame[FrameContract::kTempDataBytes + 2 * i + 1] = static_cast<uint8_t>(raw[i] >> 8);
    }
    return frame;
}

} // namespace

void TestDeviceCore::colorizeTableEntries_data()
{
    QTest::addColumn<int>("palette");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("white hot 0 is black") << 0 << 0 << QColor(0, 0, 0);
    QTest::newRow("white hot 77 is grey 77") << 0 << 77 << QColor(77, 77, 77);
    QTest::newRow("white hot 255 is white") << 0 << 255 << QColor(255, 255, 255);
    // Palette 3 runs the other way from palette 0: entry 0 is white and entry 255 is black.
    QTest::newRow("black hot 0 is white") << 3 << 0 << QColor(255, 255, 255);
    QTest::newRow("black hot 255 is black") << 3 << 255 << QColor(0, 0, 0);
    QTest::newRow("rainbow 0 is its first stop") << 1 << 0 << QColor("#36024A");
    QTest::newRow("rainbow 51 sits on a stop") << 1 << 51 << QColor("#0722CB");
    QTest::newRow("rainbow 255 is its last stop") << 1 << 255 << QColor("#FF0101");
    // Entries 127 and 128 lie on either side of 127.5, the middle of 0 to 255. Only red grows by
    // one between them, so a middle stop placed one entry off would show here.
    QTest::newRow("red hot 127 below the middle stop") << 4 << 127 << QColor(193, 193, 193);
    QTest::newRow("red hot 128 above the middle stop") << 4 << 128 << QColor(194, 193, 193);
}

void TestDeviceCore::colorizeTableEntries()
{
    QFETCH(int, palette);
    QFETCH(int, entry);
    QFETCH(QColor, expected);
    // QColor made from a QRgb ignores the alpha byte, so this comparison covers red, green and
    // blue only. Alpha is checked on its own in colorizeTablesAreOpaque.
    QCOMPARE(QColor(ColorizeTable::Shared()[palette][static_cast<size_t>(entry)]), expected);
}

void TestDeviceCore::colorizeTablesAreOpaque()
{
    for (int nPalette = 0; nPalette < ColorizeTable::kPaletteCount; ++nPalette)
        for (QRgb entry : ColorizeTable::Shared()[nPalette])
            QCOMPARE(qAlpha(entry), 255);
    // The list of stops must have one element for each palette, or a palette number would be valid
    // for the tables and not for the stops.
    QCOMPARE(ColorizeTable::Shared().Stops().size(), ColorizeTable::kPaletteCount);
}

void TestDeviceCore::colorizePalette()
{
    const QVector<QRgb> palette = ColorizePalette(7);
    QCOMPARE(palette.size(), 256);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(palette[i], ColorizeTable::Shared()[7][static_cast<size_t>(i)]);
    // The two numbers just outside the valid range, -1 and kPaletteCount, must give an empty
    // palette instead of an element beyond the tables.
    QVERIFY(ColorizePalette(-1).isEmpty());
    QVERIFY(ColorizePalette(ColorizeTable::kPaletteCount).isEmpty());
}

void TestDeviceCore::formulaColour_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("black") << 0 << 128 << 128 << QColor(0, 0, 0);
    QTest::newRow("white") << 255 << 128 << 128 << QColor(255, 255, 255);
    QTest::newRow("grey output stays grey") << 77 << 128 << 128 << QColor(77, 77, 77);
    // One step of U above the neutral 128 already moves two channels: blue rises from 77 to 79 and
    // green falls to 76, while red stays.
    QTest::newRow("chroma barely off grey") << 77 << 129 << 128 << QColor(77, 76, 79);
    // V lies 127 above neutral and U 128 below it, which drives red past 255 and blue under 0.
    // Green is the one channel that stays within range, so 104 tests the formula itself and not
    // the limits.
    QTest::newRow("orange, red and blue limited") << 128 << 0 << 255 << QColor(255, 104, 0);
    QTest::newRow("negative red limited to 0") << 0 << 255 << 0 << QColor(0, 24, 255);
}

void TestDeviceCore::formulaColour()
{
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    QFETCH(QColor, expected);
    const QRgb colour = UvcPicture::FormulaColour(y, u, v);
    QCOMPARE(QColor(colour), expected);
    // The QColor comparison above cannot see alpha, so a colour with the right channels and a
    // transparent alpha would pass without this line.
    QCOMPARE(qAlpha(colour), 255);
}

void TestDeviceCore::yuyvPictureByTableAndFormula()
{
    // Two pixel pairs in one row: Y0 U Y1 V.
    const auto frame = MakeFrame({10, 128, 200, 128, 128, 0, 0, 255});
    const ColorizeTable::Table& iron = ColorizeTable::Shared()[7];

    // With a table only Y counts. The third pixel has Y 128 with U 0 and V 255, far from grey, and
    // still gets iron[128].
    const QImage byTable = UvcPicture::CreateImageFromYuyv(frame.data(), 4, 1, &iron);
    QCOMPARE(byTable.size(), QSize(4, 1));
    QCOMPARE(byTable.format(), QImage::Format_ARGB32);
    QCOMPARE(byTable.pixel(0, 0), iron[10]);
    QCOMPARE(byTable.pixel(1, 0), iron[200]);
    QCOMPARE(byTable.pixel(2, 0), iron[128]);
    QCOMPARE(byTable.pixel(3, 0), iron[0]);

    // A null table selects the formula. Both pixels of a pair share one U and one V: pixels 2 and
    // 3 use U 0 and V 255 with their own Y of 128 and 0.
    const QImage byFormula = UvcPicture::CreateImageFromYuyv(frame.data(), 4, 1, nullptr);
    QCOMPARE(byFormula.pixel(0, 0), qRgb(10, 10, 10));
    QCOMPARE(byFormula.pixel(1, 0), qRgb(200, 200, 200));
    QCOMPARE(byFormula.pixel(2, 0), UvcPicture::FormulaColour(128, 0, 255));
    QCOMPARE(byFormula.pixel(3, 0), UvcPicture::FormulaColour(0, 0, 255));
}

void TestDeviceCore::yuyvPictureOddWidth()
{
    // Width 3: the second pixel of each row's last pair lies outside the picture and is not written;
    // rows start at (row x width) x 2 bytes.
    const auto frame = MakeFrame({1, 128, 2, 128, 3, 128, 4, 128, 5, 128, 6, 128});
    // Row 0 reads Y 1, 2 and 3 from bytes 0, 2 and 4. The second pair of row 1 covers bytes 10 to
    // 13, so its last two bytes lie beyond the twelve given, in the zeros MakeFrame leaves.
    // Palette 0 maps Y to the same grey, which makes the expected pixels equal to the input bytes.
    const QImage image = UvcPicture::CreateImageFromYuyv(frame.data(), 3, 2, &ColorizeTable::Shared()[0]);
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.pixel(0, 0), qRgb(1, 1, 1));
    QCOMPARE(image.pixel(1, 0), qRgb(2, 2, 2));
    QCOMPARE(image.pixel(2, 0), qRgb(3, 3, 3));
    // Row 1 starts at byte (1 x 3) x 2 = 6.
    QCOMPARE(image.pixel(0, 1), qRgb(4, 4, 4));
    QCOMPARE(image.pixel(1, 1), qRgb(5, 5, 5));
}

void TestDeviceCore::isothermPicture_data()
{
    // The raw values are picked close to the limits: 19401 misses the lower limit by 0.6, 20040 is
    // still under the upper one and 20042 exceeds it by 0.4. A limit rounded to the wrong side
    // would change a row's result.
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("keepsColour");
    // The band is 19401.6 to 20041.6 (30 to 40 ℃).
    QTest::newRow("below the band") << 19401 << false;
    QTest::newRow("inside the band") << 19800 << true;
    QTest::newRow("on the upper limit") << 20040 << true;
    QTest::newRow("above the band") << 20042 << false;
}

void TestDeviceCore::isothermPicture()
{
    QFETCH(int, raw);
    QFETCH(bool, keepsColour);
    const float fLower = FrameContract::RulerLimitToRaw(30, 0);
    const float fUpper = FrameContract::RulerLimitToRaw(40, 0);
    // The second pixel has raw value 19900, inside the band in each row, so it must keep its
    // colour whatever happens to the first. This shows that each pixel is judged by its own
    // temperature.
    const auto frame = MakeFrame({60, 128, 250, 128}, {static_cast<uint16_t>(raw), 19900});
    const ColorizeTable::Table& rainbow = ColorizeTable::Shared()[1];

    QImage colour;
    // One call makes two pictures: the isotherm picture is returned and the fully coloured one is
    // written to the colour argument.
    const QImage isotherm = UvcPicture::CreateImageFromYuyvByRuler(frame.data(), 2, 1, fLower, fUpper, colour, &rainbow);
    QCOMPARE(colour.size(), QSize(2, 1));
    QCOMPARE(colour.pixel(0, 0), rainbow[60]);
    // pixel() reports alpha 255 for an RGB32 picture, so its values can be compared directly with
    // the table entries, which are opaque.
    QCOMPARE(isotherm.format(), QImage::Format_RGB32);
    const QRgb c = rainbow[60];
    // Outside the band the grey is made from the palette colour of the pixel, not from its Y
    // value.
    QCOMPARE(isotherm.pixel(0, 0), keepsColour ? c : FrameContract::IsothermGrey(qRed(c), qGreen(c), qBlue(c)));
    QCOMPARE(isotherm.pixel(1, 0), rainbow[250]);
}

void TestDeviceCore::rulerLimitToRaw_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("expected");
    // The raw scale has 64 steps per kelvin: (30 + 273.15) x 64 = 19401.6.
    QTest::newRow("30 ℃") << 30.0f << 0 << 19401.6f;
    QTest::newRow("40 ℃") << 40.0f << 0 << 20041.6f;
    // Fahrenheit goes through Celsius: (86 - 32) / 1.8 = 30, so the result equals the 30 ℃ row.
    QTest::newRow("86 ℉") << 86.0f << 2 << 19401.6f;
    QTest::newRow("104 ℉") << 104.0f << 2 << 20041.6f;
    // Kelvin needs no offset, just the factor: 30 x 64 = 1920.
    QTest::newRow("30 K") << 30.0f << 1 << 1920.0f;
    QTest::newRow("40 K") << 40.0f << 1 << 2560.0f;
    QTest::newRow("an unknown unit counts as ℃") << 30.0f << 7 << 19401.6f;
}

void TestDeviceCore::rulerLimitToRaw()
{
    QFETCH(float, value);
    QFETCH(int, unit);
    QFETCH(float, expected);
    // QCOMPARE on floats allows a small relative difference, so rounding in the last digits of the
    // conversion does not fail a row.
    QCOMPARE(FrameContract::RulerLimitToRaw(value, unit), expected);
}

void TestDeviceCore::isothermGrey_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("grey");
    // The three pure colours fix the weight of each channel. Their greys add up to 87 + 127 + 39 =
    // 253 while white must give 255, so the channels have to be summed before the result is cut to
    // a whole number.
    QTest::newRow("red") << QColor(255, 0, 0) << 87;
    QTest::newRow("green") << QColor(0, 255, 0) << 127;
    QTest::newRow("blue") << QColor(0, 0, 255) << 39;
    QTest::newRow("white") << QColor(255, 255, 255) << 255;
}

void TestDeviceCore::isothermGrey()
{
    QFETCH(QColor, colour);
    QFETCH(int, grey);
    QCOMPARE(FrameContract::IsothermGrey(colour.red(), colour.green(), colour.blue()), qRgb(grey, grey, grey));
    // Both limits belong to the band: 10 and 20 each count as inside 10 to 20.
    QVERIFY(FrameContract::InIsothermBand(10.0f, 10.0f, 20.0f));
    QVERIFY(FrameContract::InIsothermBand(20.0f, 10.0f, 20.0f));
}

void TestDeviceCore::turnPictureIsExactQuarterTurn()
{
    QImage image(FrameContract::kSensorWidth, FrameContract::kSensorHeight, QImage::Format_ARGB32);
    // Red and green carry the low eight bits of x and y, and blue mixes the two, so a pixel that
    // ends up in the wrong place is noticed by its value.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x, y, (x * 7 + y * 13) & 0xFF, 255));
    const QImage turned = FrameContract::TurnPicture(image, 90);
    // Width and height change places. The first pixel of the turned picture is the bottom left one
    // of the source: (0, 0) comes from (0, height - 1).
    QCOMPARE(turned.size(), QSize(FrameContract::kSensorHeight, FrameContract::kSensorWidth));
    // Clockwise on screen: the left column becomes the top row, read bottom to top.
    for (int y = 0; y < turned.height(); ++y)
        for (int x = 0; x < turned.width(); ++x)
            QCOMPARE(turned.pixel(x, y), image.pixel(y, image.height() - 1 - x));
}

void TestDeviceCore::deviceBaseDefaults()
{
    DeviceBase device;
    QCOMPARE(device.metaObject()->className(), "DeviceBase");
    // methodCount() includes inherited methods and methodOffset() is the number inherited, so
    // equality means that DeviceBase adds no signals, slots or invokable methods of its own.
    QCOMPARE(device.metaObject()->methodCount(), device.metaObject()->methodOffset());
    QCOMPARE(device.parent(), nullptr);
    QCOMPARE(device.InitDevice(), 0);
    QCOMPARE(device.OpenDevice(), 0);
    QVERIFY(device.SetColorizeType(4, false));
    QVERIFY(device.OpenShutter());
    QVERIFY(device.SwitchTempRange(0, true));
    // These calls return nothing to compare. The check is that they can be made on the bare base
    // class, also in this order and without a device behind it.
    device.SetDeviceName("camera");
    device.SetTempValueFromRuler(40, 30, 0);
    device.ClearTempValueFromRuler();
    device.CloseDevice();
    device.UninitDevice();
}

void TestDeviceCore::driverLibraryFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // Only the suffix changes, in either case of its letters, and a name that already ends in .so
    // is kept.
    QTest::newRow("driver library") << "libsenuvc.dll" << "libsenuvc.so";
    QTest::newRow("upper-case suffix") << "libsentemp.DLL" << "libsentemp.so";
    QTest::newRow("already a platform file") << "libfrmconv.so" << "libfrmconv.so";
}

void TestDeviceCore::driverLibraryFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(DriverLibrary::PlatformFileName(name), file);
    // The directory is set through static calls and outlives this slot, so the former value is
    // kept here to be put back for the tests that follow.
    const QString sSaved = AppSettings::ApplicationDirectory();
    AppSettings::SetApplicationDirectory("/opt/corvale");
    // The model folder brings its own leading slash and is joined straight to the application
    // directory: /opt/corvale, /dll/dll_x310, a slash and libsenuvc.so.
    QCOMPARE(DriverLibrary::ModelLibraryPath("/dll/dll_x310", name), "/opt/corvale/dll/dll_x310/" + file);
    AppSettings::SetApplicationDirectory(sSaved);
}

void TestDeviceCore::serialNumberChoice_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("listed"); // the number a device gives ("": none)
    QTest::addColumn<bool>("fits");
    const QStringList none;
    // The rows follow one rule. A camera that knows its number accepts that number alone; one
    // without a number accepts any number not taken, and accepts a device without a number only
    // while no number is taken.
    QTest::newRow("its own number") << "SN1" << QStringList{"SN2"} << "SN1" << true;
    QTest::newRow("another number, its own known") << "SN1" << none << "SN2" << false;
    QTest::newRow("no number, its own known") << "SN1" << none << "" << false;
    QTest::newRow("a number not taken") << "" << QStringList{"SN1"} << "SN2" << true;
    QTest::newRow("a number taken") << "" << QStringList{"SN1", "SN2"} << "SN2" << false;
    QTest::newRow("no number, nothing held") << "" << none << "" << true;
    QTest::newRow("no number, another camera held") << "" << QStringList{"SN1"} << "" << false;
}

void TestDeviceCore::serialNumberChoice()
{
    QFETCH(QString, own);
    QFETCH(QStringList, taken);
    QFETCH(QString, listed);
    QFETCH(bool, fits);
    SerialNumberChoice choice;
    choice.SetOwn(own);
    choice.SetOwn(QString()); // an empty number leaves the one known
    choice.SetTaken(taken);
    QCOMPARE(choice.Fits(listed), fits);
    // The device opened gives the camera its number where none was known, and only then.
    choice.Chosen(listed);
    // Chosen() does not ask Fits(). In the row with SN2 taken the device does not fit, yet Own()
    // becomes SN2 because no number was known, while a camera holding SN1 keeps it whatever is
    // listed.
    QCOMPARE(choice.Own(), own.isEmpty() ? listed : own);
}

void TestDeviceCore::deviceNameIsBounded()
{
    // The array has no terminating zero and is 40 characters longer than the limit, so a reader
    // that looks for the end of the text would run out of it. The entry only points at the array,
    // which must therefore outlive it.
    const std::vector<char> unterminated(UvcDriver::kMaxNameLength + 40, 'c');
    UvcDeviceEntry entry{UvcDriver::kProductId, UvcDriver::kVendorId, unterminated.data()};
    QCOMPARE(UvcDriver::DeviceName(entry).size(), static_cast<int>(UvcDriver::kMaxNameLength));
    entry.pszName = "VX310";
    QCOMPARE(UvcDriver::DeviceName(entry), QString("VX310"));
    // A device can come without a name, and a null pointer must read as an empty one.
    entry.pszName = nullptr;
    QVERIFY(UvcDriver::DeviceName(entry).isEmpty());
}

void TestDeviceCore::scenarioParsing_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("valid");
    QTest::newRow("a camera with faults")
        << R"({"devices": [{"model": "VR310", "fps": 50, "open_fails": 2, "read_fails_after": 300,
              "product_info": "SN:P20031X"}]})" << true;
    QTest::newRow("identity as hex text") << R"({"devices": [{"model": "VX310", "vendor_id": "0x1234"}]})" << true;
    QTest::newRow("nothing plugged in") << R"({"devices": []})" << true;
    QTest::newRow("not JSON") << "{\"devices\": [" << false;
    QTest::newRow("unknown model") << R"({"devices": [{"model": "VX999"}]})" << false;
    // A key the parser does not know makes the scenario invalid. Were it skipped, open_fail would
    // leave the device without the fault the test meant to set.
    QTest::newRow("misspelt fault") << R"({"devices": [{"model": "VX310", "open_fail": 2}]})" << false;
    QTest::newRow("count as text") << R"({"devices": [{"model": "VX310", "open_fails": "two"}]})" << false;
    QTest::newRow("no frame rate") << R"({"devices": [{"model": "VX310", "fps": 0}]})" << false;
    // A count is a whole number that fits: cut to 2 or to the largest int it would mean another scenario.
    QTest::newRow("a fractional count") << R"({"devices": [{"model": "VX310", "open_fails": 2.5}]})" << false;
    // 1e400 is larger than a double can hold, so it cannot be stored as a finite number. The next
    // row uses the largest 32-bit int, which still has to pass.
    QTest::newRow("a count beyond int") << R"({"devices": [{"model": "VX310", "init_fails": 1e400}]})" << false;
    QTest::newRow("a large whole count") << R"({"devices": [{"model": "VX310", "init_fails": 2147483647}]})" << true;
    QTest::newRow("an infinite calibration value")
        << R"({"devices": [{"model": "VX310Max", "calibration": [1e400, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 900, 250,
              0, 0, 512, 384, 128, 96, 0, 0, 0, 0]}]})" << false;
    QTest::newRow("devices not a list") << R"({"devices": {"model": "VX310"}})" << false;
    QTest::newRow("a VQ72 on a serial port, sending UYVY")
        << R"({"devices": [{"model": "VQ72", "uart_port": 7, "pixel_order": "uyvy"}], "serial_ports": [2, 5]})"
        << true;
    QTest::newRow("unknown pixel order") << R"({"devices": [{"model": "VQ72", "pixel_order": "rgb"}]})" << false;
    QTest::newRow("serial ports not a list") << R"({"devices": [], "serial_ports": 3})" << false;
    QTest::newRow("a negative serial port") << R"({"devices": [], "serial_ports": [-1]})" << false;
    QTest::newRow("a VX340SE with its simulator's options")
        << R"({"devices": [{"model": "VX340SE", "serial": {"silent": true}, "firmware": {"chunk_size": 0}}]})"
        << true;
    QTest::newRow("simulator options not an object") << R"({"devices": [{"model": "VX340SE", "serial": 3}]})"
                                                     << false;
}

void TestDeviceCore::scenarioParsing()
{
    QFETCH(QString, json);
    QFETCH(bool, valid);
    const sim::Scenario scenario = sim::ParseScenario(json.toStdString());
    // The parser reports failure through sError alone: an empty text means that the scenario is
    // usable.
    QCOMPARE(scenario.sError.empty(), valid);
    if (!valid) {
        QVERIFY(scenario.devices.empty());
        return;
    }
    for (const sim::DeviceSpec& device : scenario.devices) {
        // The rows give no name and several give no frame rate, so both must be filled in by
        // default. For an empty device list the loop has nothing to check.
        QVERIFY(!device.sName.empty());
        QVERIFY(device.nFps > 0);
    }
}

void TestDeviceCore::defaultScenarioPlugsInVX310()
{
    const sim::Scenario scenario = sim::LoadScenario(CORVALE_TEST_SOURCE_DIR "/../../sim/scenarios/default.json");
    QVERIFY2(scenario.sError.empty(), scenario.sError.c_str());
    // front() below needs an element, so the count is compared first.
    QCOMPARE(scenario.devices.size(), size_t(1));
    const sim::DeviceSpec& device = scenario.devices.front();
    QCOMPARE(device.sModel, std::string("VX310"));
    QCOMPARE(device.nVendorId, UvcDriver::kVendorId);
    QCOMPARE(device.nProductId, UvcDriver::kProductId);
    QCOMPARE(device.nReadFailsAfter, sim::kNever);
}
