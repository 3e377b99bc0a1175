/*
 * Checks the arithmetic behind a shown photo without opening the pane: from displayed pixel to
 * plane pixel, from raw value to temperature in a unit, and from temperature to a greyed or
 * untouched picture pixel. Most tests come in pairs, where the function ending in _data fills a
 * table and Qt Test runs its partner once per row, fetching the columns by name and type. The
 * mapping and greying tests take their expected plane pixel from PhotoTest::ReferenceFramePoint,
 * so that table and the program's mapping have to change together. Tests that need correction
 * tables keep an AppDir alive while they run.
 */
#include "PhotoUnitsTest.h"

#include <QtTest>

#include <cmath>

#include "CorrectTemp.h"
#include "CursorReadout.h"
#include "PhotoFixtures.h"
#include "PhotoPicture.h"
#include "PhotoTestSupport.h"
#include "PublicDefsData.h"
#include "ThermalPhotoFile.h"

using namespace PublicDefsData;
using PhotoTest::Bytes;

namespace {

// Used only to label test rows.
const char* DeviceName(int eDeviceType)
{
    switch (eDeviceType) {
    case VX340SE:
        return "VX340SE";
    case VX310:
        return "VX310";
    case VX340:
        return "VX340";
    case VX350:
        return "VX350";
    default:
        return "other";
    }
}

// A picture whose neighbouring pixels differ, so that a pixel out of place or greyed by mistake shows.
QImage PatternPicture(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_ARGB32);
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x)
            image.setPixel(x, y, qRgba((x * 7) & 0xFF, (y * 5) & 0xFF, (x + y) & 0xFF, 255));
    }
    return image;
}

// Raw values spread over about 23 to 33 C (at 64 per kelvin, or 10 for the portrait models), different in
// every row and column.
QByteArray GradientPlane(int eDeviceType)
{
    // Portrait raws run from 2962 to 3061, which is 296.2 to 306.1 K at 10 per kelvin; the others
    // run from 19000 to 19599, about 296.9 to 306.2 K at 64 per kelvin. The band limits in
    // greyedOutsideBand have to stay inside this range.
    const bool bPortrait = eDeviceType == VX340 || eDeviceType == VX350;
    QByteArray plane(ThermalPhotoFile::kTempDataSize, '\0');
    for (int n = 0; n < 49152; ++n) {
        // 7 shares no factor with 100 or 600, so the remainder runs through every value before it
        // repeats and neighbours in a row always differ.
        const int nRaw = bPortrait ? 2962 + (n * 7) % 100 : 19000 + (n * 7) % 600;
        PhotoTest::SetRaw(plane, n, static_cast<uint16_t>(nRaw));
    }
    return plane;
}

// The reading of a photo file whose DataJson carries info.
ThermalPhotoFile::PhotoContent ReadPhoto(const PhotoParamInfo& info, bool bWithDeviceType)
{
    using namespace PhotoFixtures;
    ThermalPhotoFile::PhotoContent content;
    // With bWithDeviceType false the JSON has no device_type key at all, which is a different case
    // from a key holding an unlisted name.
    const QByteArray bytes = FullPhoto(Png(), Png(), ItemJson(), DataJsonText(info, bWithDeviceType), Plane());
    ThermalPhotoFile::ReadPhotoContent(bytes, ThermalPhotoFile::ReadMode::Display, PhotoParamInfo(), content);
    return content;
}

} // namespace

// Unit codes in these tests are 0 for Celsius, 1 for kelvin and 2 for Fahrenheit. Qt Test calls
// this once before the first test.
void PhotoUnitsTest::initTestCase() { g_nTemperatureUnitId = 0; }

// ---- Mapping ------------------------------------------------------------------------------------------------

void PhotoUnitsTest::mapToFramePoint_data()
{
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nFrameRotate");
    QTest::addColumn<int>("nMirror");
    QTest::addColumn<int>("eDeviceType");
    // Four models by four rotations, four frame codes and four mirrors make 256 rows. Frame code 2
    // is in no case of the turning table, so its rows check that such a point is mirrored but not
    // turned.
    for (int eDeviceType : {int(VX340SE), int(VX310), int(VX340), int(VX350)}) {
        for (int nRotate = 0; nRotate < 4; ++nRotate) {
            for (int nFrameRotate = 0; nFrameRotate < 4; ++nFrameRotate) {
                for (int nMirror = 0; nMirror < 4; ++nMirror) {
                    QTest::addRow("%s r%d code%d m%d", DeviceName(eDeviceType), nRotate, nFrameRotate, nMirror)
                        << nRotate << nFrameRotate << nMirror << eDeviceType;
                }
            }
        }
    }
}

void PhotoUnitsTest::mapToFramePoint()
{
    QFETCH(int, nRotate);
    QFETCH(int, nFrameRotate);
    QFETCH(int, nMirror);
    QFETCH(int, eDeviceType);
    // Corners and inner points of the largest displayed grid.
    for (int x : {0, 1, 17, 100, 191, 255}) {
        // Some points lie beyond the shorter side of the grid and map to negative coordinates, for
        // example 191 - 255 = -64. They are compared all the same, so the mapping must neither
        // clamp nor reject them.
        for (int y : {0, 2, 33, 150, 191, 255}) {
            const QPoint ptShown(x, y);
            QCOMPARE(CursorReadout::MapToFramePoint(ptShown, nFrameRotate, nRotate, nMirror, eDeviceType),
                     PhotoTest::ReferenceFramePoint(ptShown, nFrameRotate, nRotate, nMirror, eDeviceType));
        }
    }
}

void PhotoUnitsTest::mapToFramePointExamples_data()
{
    QTest::addColumn<QPoint>("shown");
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nFrameRotate");
    QTest::addColumn<int>("nMirror");
    QTest::addColumn<int>("eDeviceType");
    QTest::addColumn<QPoint>("frame");
    // These results are literal numbers, so a mistake made alike in the program and in the
    // reference table still shows. Here (0, 0) turns to (255 - 0, 0); with both mirrors, in the
    // next row, that becomes (255 - 255, 191 - 0) = (0, 191).
    QTest::newRow("top left of an upright view, frame code 1") << QPoint(0, 0) << 0 << 1 << 0 << int(VX340SE)
                                                               << QPoint(255, 0);
    QTest::newRow("the same with both mirrors") << QPoint(0, 0) << 0 << 1 << 3 << int(VX340SE) << QPoint(0, 191);
    QTest::newRow("bottom right of an upright view, frame code 3")
        << QPoint(191, 255) << 0 << 3 << 0 << int(VX310) << QPoint(255, 0);
    QTest::newRow("portrait photo turned twice") << QPoint(0, 0) << 2 << 0 << 0 << int(VX340) << QPoint(191, 255);
    QTest::newRow("portrait photo, top-bottom mirror") << QPoint(5, 6) << 0 << 0 << 2 << int(VX350)
                                                       << QPoint(5, 249);
}

void PhotoUnitsTest::mapToFramePointExamples()
{
    QFETCH(QPoint, shown);
    QFETCH(int, nRotate);
    QFETCH(int, nFrameRotate);
    QFETCH(int, nMirror);
    QFETCH(int, eDeviceType);
    QFETCH(QPoint, frame);
    QCOMPARE(CursorReadout::MapToFramePoint(shown, nFrameRotate, nRotate, nMirror, eDeviceType), frame);
}

// ---- Pixel rule and units -----------------------------------------------------------------------------------

void PhotoUnitsTest::pointTempValue_data()
{
    QTest::addColumn<int>("eDeviceType");
    QTest::addColumn<int>("nUnit");
    QTest::addColumn<bool>("bCorrected");
    for (int eDeviceType = 0; eDeviceType <= 8; ++eDeviceType) {
        // Models 5 to 7 have no correction table to load; pointTempValue expects loading to fail
        // for them and their readings to stay plain.
        const bool bCorrected = (eDeviceType >= 0 && eDeviceType <= 4) || eDeviceType == 8;
        for (int nUnit = 0; nUnit < 3; ++nUnit)
            QTest::addRow("device %d, unit %d", eDeviceType, nUnit) << eDeviceType << nUnit << bCorrected;
    }
}

// With a loaded correction object every model reads as the pixel rule says: corrected for 0-4 and 8, plain for
// the others, then in the unit.
void PhotoUnitsTest::pointTempValue()
{
    QFETCH(int, eDeviceType);
    QFETCH(int, nUnit);
    QFETCH(bool, bCorrected);
    // Must exist before GetTempCorrectTable runs, since it provides the directory with the
    // correction tables.
    const PhotoTest::AppDir appDir;
    QVERIFY(appDir.IsValid());
    CorrectTemp correct;
    correct.SetEmissivity(0.9f);
    correct.SetDistance(2.0f);
    const bool bLoaded = correct.GetTempCorrectTable(eDeviceType);
    QCOMPARE(bLoaded, bCorrected);

    const bool bPortrait = eDeviceType == VX340 || eDeviceType == VX350;
    // Each raw is picked for a reading near 30 C in its model's scale: 3032 / 10 - 273.15 = 30.05,
    // and 19402 / 64 - 273.15 = 30.00625. The VX320CDuo has a scale of its own, where 5120 reads
    // as 30.0.
    const uint16_t nRaw = bPortrait ? 3032 : eDeviceType == VX320CDuo ? 5120 : 19402;
    QByteArray plane = PhotoTest::FilledPlane(0);
    const QPoint ptFrame(17, 9);
    // The index is row times plane width plus column: 9 * 256 + 17 = 2321, or 9 * 192 + 17 = 1745
    // for portrait. All other pixels are 0, so a wrong row width or swapped axes would read a
    // value far from the expected one.
    PhotoTest::SetRaw(plane, ptFrame.y() * (bPortrait ? 192 : 256) + ptFrame.x(), nRaw);

    float fCelsius = bPortrait ? 30.05f : eDeviceType == VX320CDuo ? 30.0f : 30.00625f;
    if (bCorrected) {
        const float fPlain = fCelsius;
        QVERIFY(correct.CorrectTempValue(fPlain, &fCelsius));
        // The shift has to be well above the 0.001 tolerance of the final check, or a reading that
        // skipped the correction would pass too.
        QVERIFY2(std::abs(fCelsius - fPlain) > 0.01f, "the correction must move the reading");
    }
    // The unit is applied after the correction, which works in Celsius. An uncorrected 30.05
    // becomes 303.2 K or 86.09 F.
    const float fExpected = nUnit == 0 ? fCelsius : nUnit == 1 ? fCelsius + 273.15f : fCelsius * 1.8f + 32.0f;
    const float fValue = CursorReadout::PointTempValue(Bytes(plane), ptFrame, eDeviceType, &correct, nUnit);
    QVERIFY2(std::abs(fValue - fExpected) < 1e-3f, qPrintable(QString("%1 against %2").arg(fValue).arg(fExpected)));
}

void PhotoUnitsTest::convertTempUnit_data()
{
    QTest::addColumn<int>("nFrom");
    QTest::addColumn<int>("nTo");
    QTest::addColumn<float>("fValue");
    QTest::addColumn<float>("fExpected");
    QTest::newRow("C to C") << 0 << 0 << 36.5f << 36.5f;
    QTest::newRow("C to K") << 0 << 1 << 36.5f << 309.65f;
    QTest::newRow("C to F") << 0 << 2 << 36.5f << 97.7f;
    QTest::newRow("K to C") << 1 << 0 << 300.0f << 26.85f;
    QTest::newRow("K to K") << 1 << 1 << 300.0f << 300.0f;
    // Goes by way of Celsius: 300 - 273.15 = 26.85, then 26.85 * 1.8 + 32 = 80.33.
    QTest::newRow("K to F") << 1 << 2 << 300.0f << 80.33f;
    QTest::newRow("F to C") << 2 << 0 << 212.0f << 100.0f;
    QTest::newRow("F to K") << 2 << 1 << 212.0f << 373.15f;
    QTest::newRow("F to F") << 2 << 2 << 212.0f << 212.0f;
    // An unknown code on either side returns the input as it came. The kelvin and Fahrenheit rows
    // below also catch a conversion that stops halfway, which would give 26.85 or 100 in place of
    // 300 or 212.
    QTest::newRow("unknown target from C") << 0 << 5 << 36.5f << 36.5f;
    QTest::newRow("unknown target from K") << 1 << -1 << 300.0f << 300.0f;
    QTest::newRow("unknown target from F") << 2 << 3 << 212.0f << 212.0f;
    QTest::newRow("unknown source") << 4 << 1 << 36.5f << 36.5f;
}

void PhotoUnitsTest::convertTempUnit()
{
    QFETCH(int, nFrom);
    QFETCH(int, nTo);
    QFETCH(float, fValue);
    QFETCH(float, fExpected);
    const float fResult = PhotoPicture::ConvertTempUnit(nFrom, nTo, fValue);
    // Near 300 neighbouring floats are about 0.00003 apart, so this tolerance allows only a few
    // rounding steps.
    QVERIFY2(std::abs(fResult - fExpected) < 1e-4f, qPrintable(QString::number(fResult, 'f', 6)));
}

// ---- Turning and mirroring --------------------------------------------------------------------------------

void PhotoUnitsTest::viewSize()
{
    QCOMPARE(PhotoPicture::ViewSize(0), QSize(288, 384));
    QCOMPARE(PhotoPicture::ViewSize(1), QSize(384, 288));
    QCOMPARE(PhotoPicture::ViewSize(2), QSize(288, 384));
    QCOMPARE(PhotoPicture::ViewSize(3), QSize(384, 288));
    // An unknown code gives the upright size. 7 would count as a quarter turn if the code were
    // reduced modulo 4 or tested for being odd.
    QCOMPARE(PhotoPicture::ViewSize(7), QSize(288, 384));
}

void PhotoUnitsTest::turnAndMirror_data()
{
    // A 3 x 2 picture with one red pixel at the top left; where it lands after turning, then mirroring.
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nMirror");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("red");
    QTest::newRow("as it is") << 0 << 0 << QSize(3, 2) << QPoint(0, 0);
    QTest::newRow("quarter turn clockwise") << 1 << 0 << QSize(2, 3) << QPoint(1, 0);
    QTest::newRow("half turn") << 2 << 0 << QSize(3, 2) << QPoint(2, 1);
    QTest::newRow("three quarters") << 3 << 0 << QSize(2, 3) << QPoint(0, 2);
    QTest::newRow("unknown code is not turned") << 4 << 0 << QSize(3, 2) << QPoint(0, 0);
    QTest::newRow("left-right") << 0 << 1 << QSize(3, 2) << QPoint(2, 0);
    QTest::newRow("top-bottom") << 0 << 2 << QSize(3, 2) << QPoint(0, 1);
    QTest::newRow("both") << 0 << 3 << QSize(3, 2) << QPoint(2, 1);
    // Fixes the order of the two steps. Turning first moves red to (1, 0) and the mirror then
    // brings it to (0, 0); mirroring first would leave it at (1, 2).
    QTest::newRow("turned, then left-right") << 1 << 1 << QSize(2, 3) << QPoint(0, 0);
    QTest::newRow("unknown mirror") << 0 << 9 << QSize(3, 2) << QPoint(0, 0);
}

void PhotoUnitsTest::turnAndMirror()
{
    QFETCH(int, nRotate);
    QFETCH(int, nMirror);
    QFETCH(QSize, size);
    QFETCH(QPoint, red);
    // The sides differ in length, so a quarter turn that forgets to swap width and height fails on
    // the size.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    const QImage result = PhotoPicture::Mirrored(PhotoPicture::Turned(image, nRotate), nMirror);
    QCOMPARE(result.size(), size);
    for (int y = 0; y < result.height(); ++y) {
        // Checks every pixel, so exactly one may be red and a result that leaves a second copy
        // behind fails.
        for (int x = 0; x < result.width(); ++x)
            QCOMPARE(qRed(result.pixel(x, y)) > 128, QPoint(x, y) == red);
    }
}

void PhotoUnitsTest::shownPicture()
{
    const QImage photo = PatternPicture(240, 320);
    const QSizeF scene(288, 384);
    // Upright: scaled to the scene; turned: the photo's own size.
    QCOMPARE(PhotoPicture::ShownPicture(photo, 0, 0, scene).size(), QSize(288, 384));
    QCOMPARE(PhotoPicture::ShownPicture(photo, 1, 0, scene).size(), QSize(320, 240));
    QCOMPARE(PhotoPicture::ShownPicture(photo, 2, 0, scene).size(), QSize(240, 320));
    // A half turn is not scaled to the scene, which is why the pixels can be compared exactly with
    // a plain turn followed by a left-right mirror.
    QCOMPARE(PhotoPicture::ShownPicture(photo, 2, 1, scene), PhotoPicture::Turned(photo, 2).mirrored(true, false));
    QVERIFY(PhotoPicture::ShownPicture(QImage(), 1, 3, scene).isNull());
}

// ---- Isotherm greying --------------------------------------------------------------------------------------

void PhotoUnitsTest::grey_data()
{
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<int>("nGrey");
    QTest::newRow("white") << qRgb(255, 255, 255) << 255;
    QTest::newRow("black") << qRgb(0, 0, 0) << 0;
    // The weights 11, 16 and 5 add up to 32, and the shift by 5 divides by 32, so white stays 255.
    // The division rounds down: red gives 2805 >> 5 = 87.
    QTest::newRow("red") << qRgb(255, 0, 0) << ((11 * 255) >> 5);
    QTest::newRow("green") << qRgb(0, 255, 0) << ((16 * 255) >> 5);
    // The input's alpha has no effect on the grey level, and the result is opaque whatever the
    // input was.
    QTest::newRow("blue, half transparent") << qRgba(0, 0, 255, 128) << ((5 * 255) >> 5);
    QTest::newRow("mixed") << qRgb(10, 200, 90) << ((11 * 10 + 16 * 200 + 5 * 90) >> 5);
}

void PhotoUnitsTest::grey()
{
    QFETCH(QRgb, rgb);
    QFETCH(int, nGrey);
    QCOMPARE(PhotoPicture::Grey(rgb), qRgba(nGrey, nGrey, nGrey, 255));
}

void PhotoUnitsTest::bandLimitsAreExclusive_data()
{
    QTest::addColumn<float>("fTemp");
    QTest::addColumn<bool>("bOutside");
    QTest::newRow("at the lower limit") << 20.0f << false;
    QTest::newRow("at the upper limit") << 30.0f << false;
    QTest::newRow("inside") << 25.0f << false;
    // std::nextafter gives the closest float beyond the limit, so a comparison with any tolerance
    // built in would fail here.
    QTest::newRow("just below") << std::nextafter(20.0f, 0.0f) << true;
    QTest::newRow("just above") << std::nextafter(30.0f, 100.0f) << true;
}

void PhotoUnitsTest::bandLimitsAreExclusive()
{
    QFETCH(float, fTemp);
    QFETCH(bool, bOutside);
    // The upper limit is passed before the lower one, here and in GreyedOutsideBand; swapped, each
    // of these temperatures would count as outside.
    QCOMPARE(PhotoPicture::IsOutsideBand(fTemp, 30.0f, 20.0f), bOutside);
}

void PhotoUnitsTest::greyedOutsideBand_data()
{
    QTest::addColumn<int>("eDeviceType");
    QTest::addColumn<int>("nFrameRotate");
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nMirror");
    QTest::addColumn<int>("nUnit");
    const struct {
        int eDeviceType;
        int nFrameRotate;
    } models[] = {{VX340SE, 1}, {VX310, 3}, {VX340, 0}};
    for (const auto& model : models) {
        for (int nRotate = 0; nRotate < 4; ++nRotate) {
            for (int nMirror = 0; nMirror < 4; ++nMirror) {
                // Spreads the three units over the sixteen views of each model without tripling
                // the rows; rotation 2 with mirror 2, for example, gives 4 % 3 = 1, kelvin.
                const int nUnit = (nRotate + nMirror) % 3;
                QTest::addRow("%s r%d m%d unit %d", DeviceName(model.eDeviceType), nRotate, nMirror, nUnit)
                    << model.eDeviceType << model.nFrameRotate << nRotate << nMirror << nUnit;
            }
        }
    }
}

// Every pixel is greyed exactly when the plane pixel found through the two tables lies outside the band.
void PhotoUnitsTest::greyedOutsideBand()
{
    QFETCH(int, eDeviceType);
    QFETCH(int, nFrameRotate);
    QFETCH(int, nRotate);
    QFETCH(int, nMirror);
    QFETCH(int, nUnit);
    const QByteArray plane = GradientPlane(eDeviceType);
    const bool bQuarter = nRotate == 1 || nRotate == 3;
    const QImage picture = PatternPicture(bQuarter ? 320 : 240, bQuarter ? 240 : 320);
    // The band is 26 to 30 C expressed in the row's unit, because the readings it is compared with
    // are in that unit too; in kelvin it is 299.15 to 303.15.
    const float fMin = PhotoPicture::ConvertTempUnit(0, nUnit, 26.0f);
    const float fMax = PhotoPicture::ConvertTempUnit(0, nUnit, 30.0f);
    PhotoPicture::PhotoPlane photoPlane;
    photoPlane.pTempData = Bytes(plane);
    photoPlane.nDeviceType = eDeviceType;
    photoPlane.nFrameRotate = nFrameRotate;
    photoPlane.nRotate = nRotate;
    photoPlane.nMirror = nMirror;
    photoPlane.nTempUnit = nUnit;
    const QImage result = PhotoPicture::GreyedOutsideBand(picture, photoPlane, fMax, fMin);
    QCOMPARE(result.size(), picture.size());

    // Picture pixels per plane pixel, taken from the width and used for both axes: 240 / 192 and
    // 320 / 256 are both 1.25. The last column, 239, gives 191.2 and is cut to 191, the plane's
    // last.
    const double dScale = double(picture.width()) / (bQuarter ? 256 : 192);
    int nGreyed = 0;
    for (int i = 0; i < picture.height(); ++i) {
        for (int j = 0; j < picture.width(); ++j) {
            const QPoint ptShown(int(j / dScale), int(i / dScale));
            const QPoint ptFrame = PhotoTest::ReferenceFramePoint(ptShown, nFrameRotate, nRotate, nMirror, eDeviceType);
            // No correction object is passed, so the expected readings are the plain ones and no
            // correction tables are needed.
            const float fTemp = CursorReadout::PointTempValue(Bytes(plane), ptFrame, eDeviceType, nullptr, nUnit);
            const bool bOutside = fTemp < fMin || fTemp > fMax;
            nGreyed += bOutside;
            const QRgb expected = bOutside ? PhotoPicture::Grey(picture.pixel(j, i)) : picture.pixel(j, i);
            // Ends the row at the first wrong pixel and names both the picture pixel and the plane
            // pixel, which shows whether the mapping or the band decision is off.
            if (result.pixel(j, i) != expected)
                QFAIL(qPrintable(
                    QString("pixel %1, %2 (plane %3, %4)").arg(j).arg(i).arg(ptFrame.x()).arg(ptFrame.y())));
        }
    }
    // The band cuts through the plane's range: both kinds of pixel occur.
    QVERIFY(nGreyed > 0);
    // Together with the check above, this keeps a picture left wholly coloured or turned wholly
    // grey from passing.
    QVERIFY(nGreyed < picture.width() * picture.height());
}

void PhotoUnitsTest::pixelAtLimitKeepsColour()
{
    const QByteArray plane = PhotoTest::FilledPlane(19402);
    const QImage picture = PatternPicture(240, 320);
    PhotoPicture::PhotoPlane photoPlane;
    photoPlane.pTempData = Bytes(plane);
    photoPlane.nDeviceType = VX310;
    photoPlane.nFrameRotate = 3;
    // The limits are built from the reading itself, since 30.00625 computed some other way could
    // differ in its last bit. Unit 0 is passed here while photoPlane keeps its default unit, so
    // the test counts on that default being Celsius.
    const float fTemp = CursorReadout::PointTempValue(Bytes(plane), QPoint(0, 0), VX310, nullptr, 0);
    // Equal to either limit: inside. A hair beyond: outside.
    QCOMPARE(PhotoPicture::GreyedOutsideBand(picture, photoPlane, fTemp, fTemp), picture);
    // The upper limit is now one float step below the reading, which puts every pixel outside;
    // checking one pixel is enough because the plane is uniform.
    const QImage greyed = PhotoPicture::GreyedOutsideBand(picture, photoPlane, std::nextafter(fTemp, 0.0f), 0.0f);
    QCOMPARE(greyed.pixel(10, 10), PhotoPicture::Grey(picture.pixel(10, 10)));
}

void PhotoUnitsTest::pixelsOutsidePlaneKeepColour()
{
    // A picture taller than the plane's shape: its rows past the plane's last row keep their colour.
    const QByteArray plane = PhotoTest::FilledPlane(19402);
    // 192 wide gives a scale of 1, so picture row and plane row have the same number. Rows 256 to
    // 299 then have no plane value.
    const QImage picture = PatternPicture(192, 300);
    PhotoPicture::PhotoPlane photoPlane;
    photoPlane.pTempData = Bytes(plane);
    photoPlane.nDeviceType = VX340;
    // VX340 reads 10 per kelvin, so 19402 is 1940.2 K, far above the upper limit of 0. Each pixel
    // that has a plane value must therefore turn grey, and a kept colour can only mean there was
    // no value.
    const QImage result = PhotoPicture::GreyedOutsideBand(picture, photoPlane, 0.0f, -10.0f);
    for (int x : {0, 100, 191}) {
        // Row 255 is the plane's last and row 256 the first past it, so an error of one row in the
        // bounds check shows.
        QCOMPARE(result.pixel(x, 255), PhotoPicture::Grey(picture.pixel(x, 255)));
        QCOMPARE(result.pixel(x, 256), picture.pixel(x, 256));
        QCOMPARE(result.pixel(x, 299), picture.pixel(x, 299));
    }
    // Without a plane there is nothing to compare, and the picture must come back unchanged.
    photoPlane.pTempData = nullptr;
    QCOMPARE(PhotoPicture::GreyedOutsideBand(picture, photoPlane, 0.0f, -10.0f), picture);
}

// ---- Cursor grid and correction ----------------------------------------------------------------------------

void PhotoUnitsTest::photoGridPoint_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<bool>("bPortrait");
    QTest::addColumn<QSizeF>("scene");
    QTest::addColumn<QPoint>("grid");
    QTest::addColumn<float>("fScale"); // 0: left alone
    // The upright grid is 192 by 256, so the column is 150 * 192 / 288 = 100 and the row 300 * 256
    // / 384 = 200. Portrait models do not report a scale, which the 0 in the last column stands
    // for.
    QTest::newRow("portrait, upright") << QPoint(150, 300) << 0 << true << QSizeF(288, 384) << QPoint(100, 200) << 0.0f;
    QTest::newRow("portrait, last pixel") << QPoint(287, 383) << 0 << true << QSizeF(288, 384) << QPoint(191, 255)
                                          << 0.0f;
    // A position outside the scene lands on the nearest edge pixel: 400 becomes column 191 and -5
    // becomes row 0.
    QTest::newRow("portrait, clamped") << QPoint(400, -5) << 0 << true << QSizeF(288, 384) << QPoint(191, 0) << 0.0f;
    QTest::newRow("portrait, turned") << QPoint(300, 150) << 1 << true << QSizeF(384, 288) << QPoint(200, 100)
                                      << 0.0f;
    QTest::newRow("portrait, turned, clamped") << QPoint(383, 290) << 3 << true << QSizeF(384, 288)
                                               << QPoint(255, 191) << 0.0f;
    // Each axis on its own: a scene of another shape scales the rows differently.
    QTest::newRow("portrait, stretched scene") << QPoint(96, 96) << 0 << true << QSizeF(192, 512) << QPoint(96, 48)
                                               << 0.0f;
    // Landscape models report the scale they used, here 288 / 192 = 1.5.
    QTest::newRow("landscape, upright") << QPoint(150, 300) << 0 << false << QSizeF(288, 384) << QPoint(100, 200)
                                        << 1.5f;
    QTest::newRow("landscape, turned") << QPoint(383, 287) << 1 << false << QSizeF(384, 288) << QPoint(255, 191)
                                       << 1.5f;
    // The width's scale, 192 / 192 = 1, serves for the rows as well, so row 96 stays 96. Scaled on
    // its own axis, as in the portrait row with the same scene, it would be 48.
    QTest::newRow("landscape, one scale") << QPoint(96, 96) << 0 << false << QSizeF(192, 512) << QPoint(96, 96)
                                          << 1.0f;
    // Before the first picture the scene has no size: no pixel.
    QTest::newRow("portrait, empty scene") << QPoint(5, 5) << 0 << true << QSizeF(0, 0) << QPoint(-1, -1) << 0.0f;
    // One side of 0 is enough to give no pixel, even though the other side is valid.
    QTest::newRow("portrait, scene 0 wide") << QPoint(5, 5) << 1 << true << QSizeF(0, 288) << QPoint(-1, -1)
                                            << 0.0f;
    QTest::newRow("landscape, empty scene") << QPoint(5, 5) << 0 << false << QSizeF(0, 0) << QPoint(-1, -1)
                                            << 0.0f;
}

void PhotoUnitsTest::photoGridPoint()
{
    QFETCH(QPoint, pos);
    QFETCH(int, nRotate);
    QFETCH(bool, bPortrait);
    QFETCH(QSizeF, scene);
    QFETCH(QPoint, grid);
    QFETCH(float, fScale);
    // Starts at 0 so that a call that leaves the scale alone can be told from one that sets it.
    float fScaleOut = 0.0f;
    // An empty result is turned into (-1, -1), which no valid grid pixel can be, so the table can
    // hold both outcomes in one column.
    QCOMPARE(PhotoPicture::PhotoGridPoint(pos, scene, nRotate, bPortrait, &fScaleOut).value_or(QPoint(-1, -1)),
             grid);
    QCOMPARE(fScaleOut, fScale);
}

void PhotoUnitsTest::insidePhotoPlane_data()
{
    QTest::addColumn<QPoint>("frame");
    QTest::addColumn<bool>("bPortrait");
    QTest::addColumn<bool>("bInside");
    QTest::newRow("landscape corner") << QPoint(255, 191) << false << true;
    // Row 192 would be inside a portrait plane, and column 192 two rows below would be inside a
    // landscape one; these rows fail if the two shapes are mixed up.
    QTest::newRow("landscape, row 192") << QPoint(0, 192) << false << false;
    QTest::newRow("portrait corner") << QPoint(191, 255) << true << true;
    QTest::newRow("portrait, column 192") << QPoint(192, 0) << true << false;
    QTest::newRow("negative") << QPoint(-1, 5) << true << false;
}

void PhotoUnitsTest::insidePhotoPlane()
{
    QFETCH(QPoint, frame);
    QFETCH(bool, bPortrait);
    QFETCH(bool, bInside);
    QCOMPARE(PhotoPicture::IsInsidePhotoPlane(frame, bPortrait), bInside);
}

void PhotoUnitsTest::portraitText()
{
    QVERIFY(PhotoPicture::IsPortraitText("VX340"));
    QVERIFY(PhotoPicture::IsPortraitText("VX350"));
    // The whole text must match, case included. VX340 SE begins like a portrait model but has a
    // landscape plane, so matching by prefix would read its pixels with the wrong row width.
    QVERIFY(!PhotoPicture::IsPortraitText("VX340 SE"));
    QVERIFY(!PhotoPicture::IsPortraitText("vx340"));
    QVERIFY(!PhotoPicture::IsPortraitText(""));
}

void PhotoUnitsTest::photoCorrectTemp_data()
{
    QTest::addColumn<QString>("sDeviceType");
    QTest::addColumn<bool>("bWithKey");
    QTest::addColumn<int>("eCorrectType"); // -1: no correction object
    QTest::newRow("VX340 SE") << "VX340 SE" << true << int(VX340SE);
    QTest::newRow("VX340New") << "VX340New" << true << int(VX340SE);
    QTest::newRow("VQ72") << "VQ72" << true << int(VQ72);
    QTest::newRow("VR310") << "VR310" << true << int(VR310);
    QTest::newRow("VX310") << "VX310" << true << int(VX310);
    QTest::newRow("VX310Plus") << "VX310Plus" << true << int(VX310Plus);
    QTest::newRow("VX320C Duo") << "VX320C Duo" << true << int(VX320CDuo);
    QTest::newRow("VX310MAX") << "VX310MAX" << true << int(VX310Max);
    // For the portrait models no correction object is made at all, as opposed to one without a
    // table; callers have to expect null.
    QTest::newRow("VX340 is read without correction") << "VX340" << true << -1;
    QTest::newRow("VX350 is read without correction") << "VX350" << true << -1;
    // A model missing or in no row is corrected as the stand-in, a VX310.
    QTest::newRow("unlisted string") << "vx310" << true << int(VX310);
    QTest::newRow("no device_type key") << "" << false << int(VX310);
}

void PhotoUnitsTest::photoCorrectTemp()
{
    QFETCH(QString, sDeviceType);
    QFETCH(bool, bWithKey);
    QFETCH(int, eCorrectType);
    const PhotoTest::AppDir appDir;
    QVERIFY(appDir.IsValid());
    PhotoParamInfo info;
    info.device_type = sDeviceType;
    info.correct_dist = 3.5f;
    info.correct_ems = 0.85f;
    info.correct_ta = 12.0f;
    const ThermalPhotoFile::PhotoContent content = ReadPhoto(info, bWithKey);
    const std::unique_ptr<CorrectTemp> pCorrect = PhotoPicture::MakePhotoCorrectTemp(content);
    if (eCorrectType < 0) {
        // For the portrait models null is the complete expected result, and the comparisons below
        // would dereference it.
        QVERIFY(!pCorrect);
        return;
    }
    QVERIFY(pCorrect);
    QCOMPARE(pCorrect->DeviceType(), eCorrectType);
    // It corrects exactly as an object made by hand for that model with the photo's parameters.
    CorrectTemp expected;
    // This comparison also loads the table into expected; without it the corrections below would
    // run against an object that has none.
    QCOMPARE(pCorrect->Snapshot().IsLoaded(), expected.GetTempCorrectTable(eCorrectType));
    expected.SetDistance(3.5f);
    expected.SetEmissivity(0.85f);
    expected.SetAtmosphericTemp(12.0f);
    for (float fTemp : {-10.0f, 25.0f, 80.0f}) {
        float fActual = 0, fWanted = 0;
        // The return values are compared before the outputs. If both calls fail and write nothing,
        // both outputs are still the 0 they started with and agree.
        QCOMPARE(pCorrect->CorrectTempValue(fTemp, &fActual), expected.CorrectTempValue(fTemp, &fWanted));
        QCOMPARE(fActual, fWanted);
    }
}

void PhotoUnitsTest::photoCorrectIgnoresGain()
{
    // The photo's "gain" is not applied: its object corrects with the default (high) range.
    const PhotoTest::AppDir appDir;
    QVERIFY(appDir.IsValid());
    PhotoParamInfo info;
    info.device_type = QStringLiteral("VX310");
    info.gain = 1;
    const std::unique_ptr<CorrectTemp> pCorrect = PhotoPicture::MakePhotoCorrectTemp(ReadPhoto(info, true));
    QVERIFY(pCorrect);
    // Neither object is given a distance, emissivity or air temperature, and info keeps its
    // defaults too. The exact match at the end therefore relies on the defaults of PhotoParamInfo
    // and CorrectTemp correcting alike.
    CorrectTemp high, low;
    QVERIFY(high.GetTempCorrectTable(VX310));
    QVERIFY(low.GetTempCorrectTable(VX310));
    low.SetGain(1);
    float fPhoto = 0, fHigh = 0, fLow = 0;
    // The return values are not looked at. Should the calls for high and low both fail, both
    // results stay 0 and the check that they differ fails.
    pCorrect->CorrectTempValue(60.0f, &fPhoto);
    high.CorrectTempValue(60.0f, &fHigh);
    low.CorrectTempValue(60.0f, &fLow);
    QVERIFY2(fHigh != fLow, "the two ranges must correct differently for this check to mean anything");
    QCOMPARE(fPhoto, fHigh);
}
