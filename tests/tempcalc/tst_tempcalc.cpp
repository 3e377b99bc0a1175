/*
 * Tests how raw sensor planes become temperatures, from the rule for one pixel up to the workers
 * that answer the view. The lower layers are held to values worked out by hand or to slow
 * reference calculations, and the faster code has to agree with those. Planes are built in memory
 * and handed to a worker, whose answers arrive as queued signals, so a test must run its event
 * loop to see them. The corrected cases load tables that the initialization copies first, and the
 * temperature unit is one process-wide value shared by the tests.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTransform>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "AppSettings.h"
#include "CalculateTempValueThread.h"
#include "CorrectTemp.h"
#include "LineWalk.h"
#include "PublicDefsData.h"
#include "RawSpanScan.h"
#include "ReadingsCheck.h"
#include "SensorMapping.h"
#include "ShapePixelSets.h"
#include "ShapeTempCalculator.h"
#include "TempPixelRule.h"
#include "TempValueRequest.h"
#include "TempValueThread.h"

using PointList = QList<QPoint>;
Q_DECLARE_METATYPE(PointList)

namespace {
// How long a test waits for a worker's answer (a loaded machine may be slow).
constexpr int kWaitMs = 30000;
// Stands for the upright planes, 192 columns by 256 rows; the landscape planes have 256 columns by
// 192 rows. Tables that spell device types as numbers call this one 5.
constexpr int kPortrait = PublicDefsData::VX340;

// A plane of one raw value with a few pixels set.
struct Plane {
    // Both layouts hold 49152 pixels, so one fill by index serves portrait and landscape alike,
    // and a test then sets just the pixels it cares about.
    explicit Plane(uint16_t nFill = 0) : bytes(TempPlane::kBytes)
    {
        for (int n = 0; n < TempPlane::kPixelCount; ++n)
            Set(n, nFill);
    }
    // Pixel n occupies bytes 2n and 2n + 1, low byte first, which is the order the rule reads:
    // 19000 is 0x4A38 and is stored as 0x38, 0x4A.
    void Set(int nIndex, uint16_t nRaw)
    {
        bytes[2 * nIndex] = static_cast<uint8_t>(nRaw & 0xFF);
        bytes[2 * nIndex + 1] = static_cast<uint8_t>(nRaw >> 8);
    }
    // The device type decides the row length, so the same position has different indexes: column
    // 10, row 20 is 20 x 192 + 10 = 3850 on a portrait plane and 20 x 256 + 10 = 5130 on a
    // landscape one.
    void Set(int nDeviceType, int nCol, int nRow, uint16_t nRaw) { Set(nRow * TempPlane::Columns(nDeviceType) + nCol, nRaw); }
    const uint8_t* data() const { return bytes.data(); }
    std::vector<uint8_t> bytes;
};

// Restores the process-wide unit after each test that changes it.
struct UnitGuard {
    // Must be declared before the calculation whose unit it sets, and lives to the end of the
    // test, even when a failed check returns early. Several worker tests expect Celsius texts
    // without a guard of their own, so they depend on the unit having been put back.
    explicit UnitGuard(int nUnit) : nSaved(g_nTemperatureUnitId) { g_nTemperatureUnitId = nUnit; }
    ~UnitGuard() { g_nTemperatureUnitId = nSaved; }
    int nSaved;
};

// The picture a view shows of a plane, made with QImage's own rotation, mirroring and scaling: each pixel holds
// the index of the raw pixel it shows (row x 256 + column).
QImage ShownPicture(bool bPortrait, int nFrameRotate, int nRotate, int nMirror, int nMultiple)
{
    // The picture is built independently of SensorMapping, so that an error in the mapping cannot
    // repeat itself in the expected values. The largest index, 255 x 256 + 191 = 65471 on a
    // portrait plane, fits the 24 colour bits, so the alpha byte stays untouched.
    const int nCols = bPortrait ? 192 : 256, nRows = bPortrait ? 256 : 192;
    QImage raw(nCols, nRows, QImage::Format_RGB32);
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c)
            raw.setPixel(c, r, 0xFF000000u | static_cast<uint32_t>(r * 256 + c));
    // Digital zoom: the centre 1/multiple of the frame, enlarged.
    const int nZoomCols = nCols / nMultiple, nZoomRows = nRows / nMultiple;
    // Fast transformation copies whole pixels. A smooth scaling would blend neighbouring colours,
    // and a blended colour is no longer the index of a pixel. At zoom 2 a landscape frame is cut
    // to 128 x 96 starting at (64, 48).
    QImage zoomed = raw.copy((nCols - nZoomCols) / 2, (nRows - nZoomRows) / 2, nZoomCols, nZoomRows)
                        .scaled(nCols, nRows, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The frame rotation code stands the landscape sensor upright (1 a quarter turn anticlockwise, 3 clockwise),
    // the view then turns the picture clockwise by its rotation and mirrors it last.
    const int nFrameAngle = nFrameRotate == 1 ? 270 : nFrameRotate == 3 ? 90 : 0;
    // Frame code 1 with one quarter turn gives 270 + 90 = 360, taken as 0, so the raw plane then
    // appears unturned. Bit 1 of the mirror value flips left and right, bit 2 up and down, and 3
    // does both.
    QImage shown = zoomed.transformed(QTransform().rotate((nFrameAngle + 90 * nRotate) % 360));
    return shown.mirrored(nMirror & 1, nMirror & 2);
}

QPoint RawPointOf(QRgb pixel)
{
    // The mask removes the opaque alpha byte that setPixel wrote along with the index.
    const int nIndex = static_cast<int>(pixel & 0xFFFFFF);
    return QPoint(nIndex % 256, nIndex / 256);
}

// Shape records as the view submits them.
WKItemInfo Record(int eShapeType, int nIndex = 1)
{
    // The caller fills in the geometry that belongs to the type; the rest keeps its defaults.
    WKItemInfo info;
    info.nIndex = nIndex;
    info.eShapeType = eShapeType;
    return info;
}

TempCalcParams Params(const Plane& plane, int nDeviceType, QSizeF sceneSize, const WKItemInfoMap& map,
                      CorrectTemp* pCorrect = nullptr)
{
    // Describes an unturned, unmirrored, unzoomed view, unless the test changes the returned
    // value. The plane goes in as a pointer, so the tests keep it alive until the run is over.
    // Landscape models get frame code 1, which makes their grid upright: 192 wide and 256 high,
    // like the portrait one.
    TempCalcParams params;
    params.nMultiple = 1;
    params.sceneSize = sceneSize;
    params.pCorrectTemp = pCorrect;
    params.pTempData = plane.data();
    params.nDeviceType = nDeviceType;
    params.nFrameRotate = TempPlane::IsPortrait(nDeviceType) ? 0 : 1;
    params.mapWKItemInfo = map;
    return params;
}

// Runs one calculation through the queued request and returns the answer, received as the view receives it:
// queued into this thread.
WKItemInfoMap RunOnce(CalculateTempValueThread& worker)
{
    // The receiver lives in the calling thread, which makes the queued lambda run here, inside
    // qWait, so the result needs no lock. Destroying the receiver ends the connection, and an
    // answer that comes too late cannot reach the local result.
    QObject receiver;
    std::optional<WKItemInfoMap> result;
    QObject::connect(&worker, &CalculateTempValueThread::signal_calculateTempValue, &receiver,
                     [&result](const WKItemInfoMap& map) { result = map; }, Qt::QueuedConnection);
    // The slot is found by name at run time, so a renamed slot would still compile and show up as
    // a timeout here.
    QMetaObject::invokeMethod(&worker, "slot_calculateTempValue", Qt::QueuedConnection);
    QDeadlineTimer deadline(kWaitMs);
    while (!result && !deadline.hasExpired())
        QTest::qWait(1);
    // A run that does not answer in time yields an empty map, which the callers' checks of keys or
    // sizes then report.
    return result.value_or(WKItemInfoMap());
}

// Opens up the lock that a run holds, so that a test can pose as a run under way and see what a
// hand-off does meanwhile.
class ExposedCalculateTempValueThread : public CalculateTempValueThread {
public:
    using CalculateTempValueThread::m_runMutex;
};

// Does the same for the whole-plane worker, whose lock the test takes to make it look busy.
class ExposedTempValueThread : public TempValueThread {
public:
    using TempValueThread::m_mutex;
};

// Copies the built tables and model libraries into an application directory of the test's own.
bool PrepareAppDir(const QTemporaryDir& dir)
{
    // Tests work on copies, so nothing they do touches the build's own files. The directory
    // becomes the application directory after the last copy has succeeded; on a failure the
    // setting is left alone and false is returned.
    const QString sBuilt = CORVALE_APP_DIR;
    for (const QString& sRelative : {QString("/config/tpform/device03/highF.bin"), QString("/config/tpform/device03/lowF.bin"),
                                     QString("/config/tpform/device02/highF.bin"), QString("/config/tpform/device02/lowF.bin"),
                                     QString("/dll/dll_x310/libsentemp.so")}) {
        // QFile::copy does not create folders, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(dir.path() + sRelative).path());
        if (!QFile::copy(sBuilt + sRelative, dir.path() + sRelative))
            return false;
    }
    AppSettings::SetApplicationDirectory(dir.path());
    return true;
}
} // namespace

// QtTest runs the private slots in the order declared here. A slot whose name ends in _data fills
// a table, and the slot of the same name without the ending runs once for each row, fetching its
// columns by the names given there.
class TestTempCalc : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Pixel temperature rule
    void pixelRule_data();
    void pixelRule();
    void singlePointReadsUncorrectedWithoutCorrection();
    void readingsThatCannotBeMeasurements_data();
    void readingsThatCannotBeMeasurements();
    void rawValuesAreLittleEndian();
    void coordinatesClampToPlane_data();
    void coordinatesClampToPlane();

    // Scene, sensor grid and raw plane
    void rawPixelOfScenePoint_data();
    void rawPixelOfScenePoint();
    void frameMappingEdgeCases_data();
    void frameMappingEdgeCases();
    void sensorScale_data();
    void sensorScale();

    // Pixel sets
    void linePoints_data();
    void linePoints();
    void rectPoints_data();
    void rectPoints();
    void ellipsePoints_data();
    void ellipsePoints();
    void polygonPoints_data();
    void polygonPoints();
    void polygonMatchesContainsPoint_data();
    void polygonMatchesContainsPoint();
    void statisticsMatchPixelByPixel_data();
    void statisticsMatchPixelByPixel();
    void shapesReadOnlyTheirOwnPixels_data();
    void shapesReadOnlyTheirOwnPixels();
    void lineWalkKernelsAgree();
    void rawSpansMatchValueByValue();
    void exactLineRules();

    // Shape worker
    void workerMeasuresEveryKind();
    void workerTextsInEveryUnit_data();
    void workerTextsInEveryUnit();
    void workerTieTakesFirstPixel();
    void workerEmptyShapes_data();
    void workerEmptyShapes();
    void workerScalesPositions();
    void workerSkipsMissingListsAndForeignRecords();
    void workerUsesCorrectionSnapshot();
    void busyWorkerTakesNoHandOff();

    // Whole-plane worker
    void scanPlane_data();
    void scanPlane();
    void scanPlaneWithCorrectionMatchesEveryPixel_data();
    void scanPlaneWithCorrectionMatchesEveryPixel();
    void requestKeepsOneInFlight();
    void busyWholePlaneWorkerStillAnswers();
    void rulerUsesCurrentUnit();

private:
    // A member rather than a local, because the copied tables have to stay on disk for as long as
    // tests load them; the folder goes away with the test object.
    QTemporaryDir m_appDir;
};

// When this check fails, QtTest runs none of the other test functions, so no case is measured with
// half a set of tables.
void TestTempCalc::initTestCase() { QVERIFY(PrepareAppDir(m_appDir)); }

// ---- Pixel temperature rule ---------------------------------------------------------------------------------

void TestTempCalc::pixelRule_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("withObject"); // a correction object that is not loaded, or none
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    // The dual-light model divides the raw value by 64 and subtracts 50: 19000 / 64 - 50 =
    // 246.875. Kelvin adds 273.15, giving 520.025, and Fahrenheit is 246.875 x 1.8 + 32 = 476.375.
    QTest::newRow("duo C") << 7 << 19000 << 0 << false << 246.875f << "246.9";
    QTest::newRow("duo K") << 7 << 19000 << 1 << false << 520.025f << "520.0";
    QTest::newRow("duo F") << 7 << 19000 << 2 << false << 476.375f << "476.4";
    // Portrait models count tenths of a kelvin: 3000 / 10 - 273.15 = 26.85. The text is 26.9
    // because the nearest single-precision number lies slightly above 26.85.
    QTest::newRow("portrait C") << 5 << 3000 << 0 << false << 26.85f << "26.9";
    QTest::newRow("portrait F") << 6 << 3000 << 2 << false << 80.33f << "80.3";
    QTest::newRow("portrait K") << 6 << 3000 << 1 << false << 300.0f << "300.0";
    // A model that needs correction but gets no correction object reads 0 Celsius, whatever the
    // raw value. That 0 is still converted, hence 273.15 and 32. The kelvin text is 273.1, not
    // 273.2, as the float nearest to 273.15 lies just below it.
    QTest::newRow("no object C") << 1 << 19000 << 0 << false << 0.0f << "0.0";
    QTest::newRow("no object K") << 1 << 19000 << 1 << false << 273.15f << "273.1";
    QTest::newRow("no object F") << 1 << 19000 << 2 << false << 32.0f << "32.0";
    // An object without a loaded table differs from no object at all: the measured value passes
    // uncorrected, 19000 / 64 - 273.15 = 23.725.
    QTest::newRow("not loaded object") << 3 << 19000 << 0 << true << 23.725f << "23.7";
    QTest::newRow("not loaded object VX310Max") << 8 << 19000 << 1 << true << 296.875f << "296.9";
    // An unknown device type gives 0 Celsius converted to the unit, while an unknown unit gives
    // plain 0.
    QTest::newRow("unknown type") << 10 << 19000 << 0 << true << 0.0f << "0.0";
    QTest::newRow("unknown type K") << 10 << 19000 << 1 << true << 273.15f << "273.1";
    QTest::newRow("unknown unit") << 7 << 19000 << 3 << false << 0.0f << "0.0";
}

void TestTempCalc::pixelRule()
{
    QFETCH(int, deviceType);
    QFETCH(int, raw);
    QFETCH(int, unit);
    QFETCH(bool, withObject);
    QFETCH(float, value);
    QFETCH(QString, text);
    CorrectTemp notLoaded;
    // No table is loaded here on purpose, which makes the expected numbers independent of the
    // table files. The snapshot has to outlive the rule, as the rule is given its address.
    const CorrectTempSnapshot snapshot = notLoaded.Snapshot();
    const TempPixelRule rule(deviceType, withObject ? &snapshot : nullptr, unit);
    const float fTemp = rule.FromRaw(static_cast<uint16_t>(raw));
    // An absolute tolerance works for the rows that expect 0 as well, where a relative comparison
    // would allow no difference at all.
    QVERIFY2(qAbs(fTemp - value) < 1e-3f, qPrintable(QString::number(double(fTemp), 'g', 9)));
    QCOMPARE(QString::number(fTemp, 'f', 1), text);
}

void TestTempCalc::singlePointReadsUncorrectedWithoutCorrection()
{
    // The extra argument selects the plain measured value in place of the 0 that the same model
    // gives by default without a correction object: 19000 / 64 - 273.15 = 23.725.
    const TempPixelRule rule(1, nullptr, 0, TempPixelRule::WithoutCorrection::Uncorrected);
    QCOMPARE(rule.FromRaw(19000), 23.725f);
}

void TestTempCalc::readingsThatCannotBeMeasurements_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("bCorrected");
    QTest::addColumn<int>("fill");   // the plane's raw value
    QTest::addColumn<int>("oddRaw"); // one pixel's raw value; -1: none
    QTest::addColumn<int>("faults");
    using namespace ReadingsCheck;
    QTest::newRow("VX310, whole") << int(PublicDefsData::VX310) << true << 19000 << -1 << int(None);
    QTest::newRow("VX310, a pixel of raw 0") << int(PublicDefsData::VX310) << true << 19000 << 0
                                             << int(BelowAbsoluteZero);
    // The photos: a plane zeroed (-387.5 C corrected) and one of 0xFF bytes (756.3 C).
    QTest::newRow("VX310, zeroed") << int(PublicDefsData::VX310) << true << 0 << -1 << int(BelowAbsoluteZero);
    QTest::newRow("VX310, 0xFF bytes") << int(PublicDefsData::VX310) << true << 0xFFFF << -1 << int(AboveModelRange);
    // The faults are bits, so a plane with both kinds of reading reports both: the fill of 0 lies
    // below absolute zero and the single 0xFFFF above the range.
    QTest::newRow("VX310, both") << int(PublicDefsData::VX310) << true << 0 << 0xFFFF
                                 << int(BelowAbsoluteZero | AboveModelRange);
    // Without its correction a VX310 reads 0 Celsius, as the workers read it.
    QTest::newRow("VX310 uncorrected, a pixel of raw 0") << int(PublicDefsData::VX310) << false << 19000 << 0
                                                         << int(None);
    // Absolute zero itself is not below it.
    QTest::newRow("VX340, a pixel of raw 0") << kPortrait << false << 3000 << 0 << int(None);
    // Every model's range ends at 550 C, read before correction on the model's own scale: the last raw value within
    // it, and the first beyond.
    const struct {
        const char* name;
        int eDeviceType;
        int nFill;
        int nTop;
    } models[] = {
        {"VX340SE", PublicDefsData::VX340SE, 19000, 52681},   {"VQ72", PublicDefsData::VQ72, 19000, 52681},
        {"VR310", PublicDefsData::VR310, 19000, 52681},       {"VX310", PublicDefsData::VX310, 19000, 52681},
        {"VX310Plus", PublicDefsData::VX310Plus, 19000, 52681}, {"VX340", PublicDefsData::VX340, 3000, 8231},
        {"VX350", PublicDefsData::VX350, 3000, 8231},         {"VX320CDuo", PublicDefsData::VX320CDuo, 5000, 38400},
        {"VX310Max", PublicDefsData::VX310Max, 19000, 52681},
    };
    // The limits follow from the scales. 52681 / 64 - 273.15 is 549.99 and 52682 gives 550.006;
    // 8231 / 10 - 273.15 is 549.95 and 8232 gives 550.05; 38400 / 64 - 50 is exactly 550, which
    // still counts as within. The rows pass no correction, which shows that this check does not
    // depend on it.
    for (const auto& model : models) {
        QTest::addRow("%s, the top of the range", model.name)
            << model.eDeviceType << false << model.nFill << model.nTop << int(None);
        QTest::addRow("%s, a pixel above the range", model.name)
            << model.eDeviceType << false << model.nFill << model.nTop + 1 << int(AboveModelRange);
    }
}

// A plane some value of which reads below absolute zero, by the rule the workers read it with, or above what its
// model measures, is told as such.
void TestTempCalc::readingsThatCannotBeMeasurements()
{
    QFETCH(int, deviceType);
    QFETCH(bool, bCorrected);
    QFETCH(int, fill);
    QFETCH(int, oddRaw);
    QFETCH(int, faults);
    Plane plane(static_cast<uint16_t>(fill));
    // One odd pixel in an otherwise ordinary plane must be enough to be reported, so the check
    // cannot rely on samples or on an average.
    if (oddRaw >= 0)
        plane.Set(deviceType, 10, 20, static_cast<uint16_t>(oddRaw));
    CorrectTemp correct;
    // The table is loaded just for the corrected rows, and must be loaded before the snapshot is
    // taken, since the snapshot is what the check receives.
    QVERIFY(!bCorrected || correct.GetTempCorrectTable(deviceType));
    const CorrectTempSnapshot snapshot = correct.Snapshot();
    QCOMPARE(int(ReadingsCheck::Check(plane.data(), deviceType, bCorrected ? &snapshot : nullptr)), faults);
}

void TestTempCalc::rawValuesAreLittleEndian()
{
    // Writes the two bytes directly instead of calling Set, so that the test does not inherit the
    // byte order of its own helper. Swapped bytes would read 0x384A, which is 14410.
    Plane plane;
    plane.bytes[2 * 5] = 0x38;
    plane.bytes[2 * 5 + 1] = 0x4A; // 0x4A38 = 19000
    const TempPixelRule rule(7, nullptr, 0);
    QCOMPARE(rule.At(plane.data(), QPoint(5, 0)), 246.875f);
}

void TestTempCalc::coordinatesClampToPlane_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QPoint>("asked");
    QTest::addColumn<QPoint>("read");
    // Without the clamp, column 192 of row 7 would have index 7 x 192 + 192 = 1536, the first
    // pixel of row 8: a valid index but the wrong pixel. Clamped, it is 1535.
    QTest::newRow("portrait column 192") << kPortrait << QPoint(192, 7) << QPoint(191, 7);
    // Row 256 would lead past the end of the plane: 256 x 192 + 3 = 49155, while the last index is
    // 49151.
    QTest::newRow("portrait row 256") << kPortrait << QPoint(3, 256) << QPoint(3, 255);
    QTest::newRow("landscape far corner") << 7 << QPoint(1000, 1000) << QPoint(255, 191);
    QTest::newRow("negative") << 7 << QPoint(-4, -9) << QPoint(0, 0);
}

void TestTempCalc::coordinatesClampToPlane()
{
    QFETCH(int, deviceType);
    QFETCH(QPoint, asked);
    QFETCH(QPoint, read);
    // The expected index uses the row length of the model, so a clamp with the two sides exchanged
    // would show up too.
    QCOMPARE(TempPlane::ClampedIndex(deviceType, asked), read.y() * TempPlane::Columns(deviceType) + read.x());
}

// ---- Scene, sensor grid and raw plane -----------------------------------------------------------------------

void TestTempCalc::rawPixelOfScenePoint_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<int>("frameRotate");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<int>("mirror");
    QTest::addColumn<int>("multiple");
    struct Orientation {
        const char* pName;
        bool bPortrait;
        int nFrameRotate;
    };
    // Three orientations, four turns, four mirrorings and two zooms make 96 rows. Zoom stays at 1
    // and 2 here, since the expected picture is compared pixel by pixel and a third of 256 is not
    // whole; zoom 3 has its own row in the edge cases.
    const Orientation orientations[] = {{"landscape F1", false, 1}, {"landscape F3", false, 3}, {"portrait", true, 0}};
    for (const Orientation& o : orientations)
        for (int nRotate = 0; nRotate < 4; ++nRotate)
            for (int nMirror = 0; nMirror < 4; ++nMirror)
                for (int nMultiple : {1, 2})
                    QTest::addRow("%s R%d M%d x%d", o.pName, nRotate, nMirror, nMultiple)
                        << o.bPortrait << o.nFrameRotate << nRotate << nMirror << nMultiple;
}

void TestTempCalc::rawPixelOfScenePoint()
{
    QFETCH(bool, portrait);
    QFETCH(int, frameRotate);
    QFETCH(int, rotate);
    QFETCH(int, mirror);
    QFETCH(int, multiple);
    const QImage shown = ShownPicture(portrait, frameRotate, rotate, mirror, multiple);
    // The scene shows the picture at twice its size.
    const QSizeF sceneSize(shown.width() * 2, shown.height() * 2);
    const SensorMapping mapping(sceneSize, portrait ? kPortrait : 3, frameRotate, rotate, mirror, multiple);
    // Checked first because the loops below take their limits from the picture: a grid with its
    // sides exchanged would otherwise fail at some pixel with a less telling message.
    QCOMPARE(QSize(mapping.SensorWidth(), mapping.SensorHeight()), shown.size());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // The odd point is the second of the two scene units a pixel covers. The mapping has
            // to truncate it: 2x + 1 halved is x + 0.5 and must give x, while rounding up would
            // give the neighbour.
            const QPoint ptScene(2 * x + 1, 2 * y + 1);
            const QPoint ptRaw = mapping.MapToFramePoint(mapping.MapToSensorPoint(ptScene));
            const QPoint ptExpected = RawPointOf(shown.pixel(x, y));
            // Compared by hand instead of with QCOMPARE, so that a failure names the scene point
            // along with both raw pixels.
            if (ptRaw != ptExpected)
                QFAIL(qPrintable(QString("scene (%1, %2) reads raw (%3, %4), the picture shows (%5, %6)")
                                     .arg(ptScene.x()).arg(ptScene.y()).arg(ptRaw.x()).arg(ptRaw.y())
                                     .arg(ptExpected.x()).arg(ptExpected.y())));
        }
    }
    // The separable form the statistics use agrees with the point mapping.
    for (int y = 0; y < shown.height(); y += 7) {
        // A raw column depends on one sensor coordinate and a raw row on the other; which is which
        // depends on whether the axes are swapped. Strides of 7 and 5 sample the grid, as the
        // point mapping itself was checked at every pixel above.
        for (int x = 0; x < shown.width(); x += 5) {
            const QPoint ptRaw = mapping.MapToFramePoint(QPoint(x, y));
            const int nCol = mapping.FrameColumnOf(mapping.AxesSwapped() ? y : x);
            const int nRow = mapping.FrameRowOf(mapping.AxesSwapped() ? x : y);
            QCOMPARE(QPoint(nCol, nRow), ptRaw);
        }
    }
}

void TestTempCalc::frameMappingEdgeCases_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("frameRotate");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<int>("mirror");
    QTest::addColumn<int>("multiple");
    QTest::addColumn<QPoint>("sensor");
    QTest::addColumn<QPoint>("raw");
    // Frame code 1 without a turn maps sensor (x, y) to raw (255 - y, x), so the origin shows the
    // last column of the first row.
    QTest::newRow("origin, landscape F1") << 3 << 1 << 0 << 0 << 1 << QPoint(0, 0) << QPoint(255, 0);
    QTest::newRow("R1 F1 keeps sensor coordinates") << 3 << 1 << 1 << 0 << 1 << QPoint(17, 44) << QPoint(17, 44);
    // Zoom 2 halves the coordinate and adds the offset of the cut: the origin gives (64, 48), and
    // in the next row 255 / 2 + 64 = 191 and 191 / 2 + 48 = 143.
    QTest::newRow("zoom 2, R1 F1") << 3 << 1 << 1 << 0 << 2 << QPoint(0, 0) << QPoint(64, 48);
    QTest::newRow("zoom 2, far corner") << 3 << 1 << 1 << 0 << 2 << QPoint(255, 191) << QPoint(191, 143);
    QTest::newRow("zoom 3") << 3 << 1 << 1 << 0 << 3 << QPoint(0, 0) << QPoint(86, 64);
    QTest::newRow("zoom 0 taken as 1") << 3 << 1 << 1 << 0 << 0 << QPoint(5, 6) << QPoint(5, 6);
    // Combinations that do not occur with real cameras still follow the rule.
    QTest::newRow("landscape F0 R1") << 3 << 0 << 1 << 0 << 1 << QPoint(10, 20) << QPoint(20, 181);
    // No frame turn and three quarter turns add up to 270 degrees, the same as frame code 1
    // without a turn, so (10, 20) gives (255 - 20, 10).
    QTest::newRow("landscape F0 R3") << 3 << 0 << 3 << 0 << 1 << QPoint(10, 20) << QPoint(235, 10);
    QTest::newRow("portrait F1 R0") << kPortrait << 1 << 0 << 0 << 1 << QPoint(10, 20) << QPoint(235, 10);
    // Code 2 acts as a half turn. A view turned by another half brings (10, 20) back to itself; in
    // the next row the left-right mirroring undoes the column half of the turn and leaves the row
    // flipped, 191 - 20 = 171.
    QTest::newRow("unknown frame code") << 3 << 2 << 2 << 0 << 1 << QPoint(10, 20) << QPoint(10, 20);
    QTest::newRow("unknown frame code mirrored") << 3 << 2 << 0 << 1 << 1 << QPoint(10, 20) << QPoint(10, 171);
}

void TestTempCalc::frameMappingEdgeCases()
{
    QFETCH(int, deviceType);
    QFETCH(int, frameRotate);
    QFETCH(int, rotate);
    QFETCH(int, mirror);
    QFETCH(int, multiple);
    QFETCH(QPoint, sensor);
    QFETCH(QPoint, raw);
    // The point given is already in sensor coordinates, so the scene size plays no part in the
    // expected values.
    const SensorMapping mapping(QSizeF(192, 256), deviceType, frameRotate, rotate, mirror, multiple);
    QCOMPARE(mapping.MapToFramePoint(sensor), raw);
}

void TestTempCalc::sensorScale_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<QSizeF>("sceneSize");
    QTest::addColumn<QPoint>("scene");
    QTest::addColumn<QPoint>("sensor");
    QTest::addColumn<QPoint>("back");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("sensorRadius");
    // The landscape models take the scale of both axes from the scene width.
    QTest::newRow("landscape, width gives both")
        << 3 << 0 << QSizeF(384, 300) << QPoint(100, 101) << QPoint(50, 50) << QPoint(100, 100) << 9 << 4;
    QTest::newRow("landscape turned")
        << 3 << 1 << QSizeF(512, 384) << QPoint(511, 383) << QPoint(255, 191) << QPoint(510, 382) << 10 << 5;
    // Here the height has its own scale, 300 / 256 = 1.171875. Row 101 / 1.171875 = 86.2 gives 86,
    // and back 86 x 1.171875 = 100.8 gives 100. The radius goes by the width scale: 9 / 2 gives 4.
    QTest::newRow("portrait, own height scale")
        << kPortrait << 0 << QSizeF(384, 300) << QPoint(100, 101) << QPoint(50, 86) << QPoint(100, 100) << 9 << 4;
    // Turned, the portrait grid is 256 wide and 192 high: the scales are 1 across and 2 down, so
    // the column stays 100 and the radius stays 9.
    QTest::newRow("portrait turned")
        << kPortrait << 3 << QSizeF(256, 384) << QPoint(100, 101) << QPoint(100, 50) << QPoint(100, 100) << 9 << 9;
    // Scene -1 is -0.5 of a pixel and becomes 0, and -3 is -1.5 and becomes -1. Rounding down
    // would give -1 and -2.
    QTest::newRow("negative truncates toward zero")
        << 3 << 0 << QSizeF(384, 512) << QPoint(-1, -3) << QPoint(0, -1) << QPoint(0, -2) << 1 << 0;
}

void TestTempCalc::sensorScale()
{
    QFETCH(int, deviceType);
    QFETCH(int, rotate);
    QFETCH(QSizeF, sceneSize);
    QFETCH(QPoint, scene);
    QFETCH(QPoint, sensor);
    QFETCH(QPoint, back);
    QFETCH(int, radius);
    QFETCH(int, sensorRadius);
    // The frame code belongs to the model's upright position, 0 for portrait and 1 for landscape;
    // any other pairing would exchange the sides of the grid.
    const SensorMapping mapping(sceneSize, deviceType, TempPlane::IsPortrait(deviceType) ? 0 : 1, rotate, 0, 1);
    QCOMPARE(mapping.MapToSensorPoint(scene), sensor);
    QCOMPARE(mapping.MapToScenePoint(sensor), back);
    QCOMPARE(mapping.MapRadiusToSensor(radius), sensorRadius);
}

// ---- Pixel sets ---------------------------------------------------------------------------------------------

void TestTempCalc::linePoints_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<PointList>("points");
    // The list includes both ends and has one pixel per step along the longer side: 3 by 1 gives
    // four pixels, with the row changing halfway.
    QTest::newRow("shallow") << QPoint(0, 0) << QPoint(3, 1) << PointList{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    // The order follows the direction of drawing. It matters beyond looks, because the first of
    // several equal extremes gives the marker its position.
    QTest::newRow("shallow reversed") << QPoint(3, 1) << QPoint(0, 0) << PointList{{3, 1}, {2, 1}, {1, 0}, {0, 0}};
    QTest::newRow("vertical") << QPoint(1, 0) << QPoint(1, 2) << PointList{{1, 0}, {1, 1}, {1, 2}};
    QTest::newRow("diagonal up") << QPoint(0, 2) << QPoint(2, 0) << PointList{{0, 2}, {1, 1}, {2, 0}};
    QTest::newRow("steep") << QPoint(0, 0) << QPoint(1, 3) << PointList{{0, 0}, {0, 1}, {1, 2}, {1, 3}};
    QTest::newRow("one point") << QPoint(2, 2) << QPoint(2, 2) << PointList{{2, 2}};
}

void TestTempCalc::linePoints()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(PointList, points);
    QCOMPARE(CalculateTempValueThread::GetLinePoints(start, end), points);
}

void TestTempCalc::rectPoints_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<PointList>("points");
    // Whole edges count at both ends: x from 1 to 3 and y from 1 to 2 give 3 x 2 = 6 pixels, one
    // more each way than the width and height suggest. The order, down each column and then to the
    // next, decides ties.
    QTest::newRow("whole cells, column by column")
        << QRectF(1, 1, 2, 1) << PointList{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
    // The rectangle spans 0.5 to 1.7 by 0.5 to 1.5 and contains one grid corner, (1, 1); the four
    // pixels that meet there count. In the next row the height ends at 0.7, no corner is reached,
    // and nothing is covered.
    QTest::newRow("fractional, a corner inside") << QRectF(0.5, 0.5, 1.2, 1.0) << PointList{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    QTest::newRow("fractional, no corner inside") << QRectF(0.5, 0.5, 1.2, 0.2) << PointList{};
    QTest::newRow("zero width") << QRectF(2, 2, 0, 3) << PointList{};
    QTest::newRow("zero height") << QRectF(2, 2, 3, 0) << PointList{};
    QTest::newRow("one cell") << QRectF(4, 4, 1, 1) << PointList{{4, 4}, {4, 5}, {5, 4}, {5, 5}};
    QTest::newRow("negative width") << QRectF(5, 1, -2, 1) << PointList{};
}

void TestTempCalc::rectPoints()
{
    QFETCH(QRectF, rect);
    QFETCH(PointList, points);
    QCOMPARE(CalculateTempValueThread::GetRectPoints(rect), points);
}

void TestTempCalc::ellipsePoints_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<int>("radius");
    QTest::addColumn<PointList>("points");
    // The centre pixel belongs to the circle even at radius 0, whereas a negative radius gives an
    // empty list.
    QTest::newRow("radius 0") << QPoint(5, 5) << 0 << PointList{{5, 5}};
    QTest::newRow("radius 1") << QPoint(5, 5) << 1 << PointList{{4, 5}, {5, 4}, {5, 5}, {5, 6}, {6, 5}};
    // A pixel counts when dx² + dy² is at most the square of the radius: (1, 1) gives 2 and is in,
    // (2, 1) gives 5 and is out, with 4 as the limit. Pixels left of or above the grid stay in the
    // list; the set does not know the grid's bounds.
    QTest::newRow("radius 2 at the edge")
        << QPoint(0, 0) << 2
        << PointList{{-2, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}, {1, -1}, {1, 0}, {1, 1}, {2, 0}};
    QTest::newRow("negative radius") << QPoint(5, 5) << -1 << PointList{};
}

void TestTempCalc::ellipsePoints()
{
    QFETCH(QPoint, centre);
    QFETCH(int, radius);
    QFETCH(PointList, points);
    QCOMPARE(CalculateTempValueThread::GetEllipsePoints(centre, radius), points);
}

void TestTempCalc::polygonPoints_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<PointList>("points");
    // Taking in one edge and leaving out the opposite one means that two squares side by side
    // share no pixel. This differs from the rectangle, whose edges all count.
    QTest::newRow("square: left and top edges in, right and bottom out")
        << QPolygonF({{0, 0}, {2, 0}, {2, 2}, {0, 2}}) << PointList{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    QTest::newRow("closed explicitly") << QPolygonF({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}})
                                       << PointList{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // The two rows below have no area and must give an empty list without the code reading a first
    // or next vertex that does not exist.
    QTest::newRow("empty") << QPolygonF() << PointList{};
    QTest::newRow("single vertex") << QPolygonF({{3, 3}}) << PointList{};
}

void TestTempCalc::polygonPoints()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(PointList, points);
    QCOMPARE(CalculateTempValueThread::GetPolygonPoints(polygon), points);
}

void TestTempCalc::polygonMatchesContainsPoint_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::newRow("triangle") << QPolygonF({{0, 0}, {40, 0}, {0, 40}});
    QTest::newRow("concave") << QPolygonF({{0, 0}, {30, 0}, {30, 30}, {15, 10}, {0, 30}});
    QTest::newRow("self-crossing bow tie") << QPolygonF({{0, 0}, {20, 20}, {20, 0}, {0, 20}});
    // The path runs round the outside and then back through the inside. Under the odd-even rule a
    // point enclosed twice counts as outside, so filling between the outermost edges of a column
    // would take in too much.
    QTest::newRow("overlapping loops (odd-even hole)")
        << QPolygonF({{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 5}, {25, 5}, {25, 25}, {5, 25}, {5, 0}});
    QTest::newRow("fractional vertices") << QPolygonF({{0.4, 0.7}, {17.3, 2.2}, {12.9, 19.5}, {-3.6, 11.1}});
    QTest::newRow("negative coordinates") << QPolygonF({{-10, -10}, {5, -12}, {7, 4}, {-8, 6}});
    // Alternating radii of 30 and 12 at steps of 36 degrees give sloping edges that cross the grid
    // at fractional places and cut some columns into several stretches.
    QPolygonF star;
    for (int n = 0; n < 10; ++n) {
        const double dAngle = n * M_PI / 5, dRadius = n % 2 ? 12.0 : 30.0;
        star << QPointF(40 + dRadius * std::cos(dAngle), 40 + dRadius * std::sin(dAngle));
    }
    QTest::newRow("10-vertex star") << star;
}

void TestTempCalc::polygonMatchesContainsPoint()
{
    QFETCH(QPolygonF, polygon);
    PointList expected;
    const QRectF bounds = polygon.boundingRect();
    // Columns run in the outer loop, as in the code under test, because the two lists are compared
    // in order and not just as sets. Rounding the bounds outward keeps pixels on a fractional
    // border among the candidates.
    for (int i = qFloor(bounds.left()); i <= qCeil(bounds.right()); ++i)
        for (int j = qFloor(bounds.top()); j <= qCeil(bounds.bottom()); ++j)
            if (polygon.containsPoint(QPointF(i, j), Qt::OddEvenFill))
                expected.append(QPoint(i, j));
    // Two empty lists would agree without testing anything.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(CalculateTempValueThread::GetPolygonPoints(polygon), expected);
}

namespace {
// The statistics by their definition: every pixel of the list, in list order, through the point mapping and
// the rule; the first of equal values keeps the position.
ShapeTempStats ReferenceStats(const QList<QPoint>& points, const SensorMapping& mapping, const TempPixelRule& rule,
                              const uint8_t* pTempData)
{
    ShapeTempStats stats;
    double dSum = 0.0;
    for (const QPoint& pt : points) {
        const float t = rule.At(pTempData, mapping.MapToFramePoint(pt));
        // The first pixel sets both extremes, as no starting value would be right in all units.
        // After that the strict comparison lets an equal value pass without moving the position.
        if (stats.nCount == 0 || t > stats.fMax) {
            stats.fMax = t;
            stats.ptMax = pt;
        }
        if (stats.nCount == 0 || t < stats.fMin) {
            stats.fMin = t;
            stats.ptMin = pt;
        }
        // Summed in double precision: tens of thousands of single-precision additions would drift
        // away from the true mean.
        dSum += t;
        ++stats.nCount;
    }
    stats.fAverage = stats.nCount ? static_cast<float>(dSum / stats.nCount) : 0.0f;
    return stats;
}
} // namespace

void TestTempCalc::statisticsMatchPixelByPixel_data()
{
    QTest::addColumn<int>("rotate");
    QTest::addColumn<int>("mirror");
    QTest::addColumn<int>("multiple");
    // With 3 levels almost every shape meets its extreme many times, which tests the choice of the
    // position; with 4000 the extremes are mostly unique, which tests the values.
    QTest::addColumn<int>("levels"); // distinct raw values in the plane: few means many ties
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("frameRotate");
    QTest::addColumn<int>("unit");
    constexpr int kDuo = PublicDefsData::VX320CDuo, kVX310 = PublicDefsData::VX310;
    for (int nRotate = 0; nRotate < 4; ++nRotate)
        for (int nMirror : {0, 3})
            for (int nLevels : {3, 4000})
                QTest::addRow("R%d M%d levels %d", nRotate, nMirror, nLevels)
                    << nRotate << nMirror << 1 << nLevels << kDuo << 1 << 0;
    QTest::newRow("zoom 2, ties") << 1 << 1 << 2 << 3 << kDuo << 1 << 0;
    QTest::newRow("zoom 3") << 2 << 2 << 3 << 4000 << kDuo << 1 << 0;
    // The corrected rows reach the pixels through a table-based rule, so the calculator cannot
    // work on raw sums alone as it may for the dual-light model in Celsius.
    QTest::newRow("corrected, ties") << 0 << 0 << 1 << 3 << kVX310 << 1 << 0;
    QTest::newRow("corrected") << 3 << 1 << 1 << 400 << kVX310 << 1 << 0;
    // The other frame code, the upright planes, and units in which the rule is no straight line on the raw values.
    QTest::newRow("frame code 3") << 0 << 1 << 1 << 4000 << kDuo << 3 << 0;
    QTest::newRow("frame code 3, R1, ties") << 1 << 2 << 1 << 3 << kDuo << 3 << 0;
    QTest::newRow("portrait") << 0 << 0 << 1 << 4000 << kPortrait << 0 << 0;
    QTest::newRow("portrait, R3 M1") << 3 << 1 << 1 << 4000 << kPortrait << 0 << 0;
    QTest::newRow("kelvin") << 1 << 0 << 1 << 4000 << kDuo << 1 << 1;
    QTest::newRow("fahrenheit, ties") << 2 << 3 << 1 << 3 << kDuo << 1 << 2;
}

void TestTempCalc::statisticsMatchPixelByPixel()
{
    QFETCH(int, rotate);
    QFETCH(int, mirror);
    QFETCH(int, multiple);
    QFETCH(int, levels);
    QFETCH(int, deviceType);
    QFETCH(int, frameRotate);
    QFETCH(int, unit);
    // A fixed seed per row repeats the same plane on each run, so a failure can be looked into
    // again.
    std::mt19937 random(static_cast<unsigned>(rotate * 100 + mirror * 10 + levels));
    std::uniform_int_distribution<int> level(0, levels - 1);
    Plane plane;
    // Levels lie 7 raw units apart. The highest, 19000 + 7 x 3999 = 46993, still fits 16 bits.
    for (int n = 0; n < TempPlane::kPixelCount; ++n)
        plane.Set(n, static_cast<uint16_t>(19000 + 7 * level(random)));
    const bool bCorrected = TempPixelRule::NeedsCorrection(deviceType);
    CorrectTemp correct;
    QVERIFY(!bCorrected || correct.GetTempCorrectTable(deviceType));
    // Set before the snapshot, which both the calculator and the reference then use through the
    // same rule. What can differ between them is how the pixels are gathered, and that is what the
    // test is about.
    correct.SetEmissivity(0.8f);
    const CorrectTempSnapshot snapshot = correct.Snapshot();
    const SensorMapping mapping(QSizeF(192, 256), deviceType, frameRotate, rotate, mirror, multiple);
    const TempPixelRule rule(deviceType, bCorrected ? &snapshot : nullptr, unit);
    ShapeTempCalculator calculator;
    // Begin fixes the mapping, the rule and the plane for the shapes that follow, so one
    // calculator serves the whole row and anything it keeps from one shape to the next is tested
    // as well.
    calculator.Begin(mapping, rule, plane.data());

    // A failed QVERIFY2 returns from the lambda and not from the test, so the later shapes are
    // still checked. Extremes and positions must be identical to the reference.
    const auto check = [&](const char* pShape, const ShapeTempStats& actual, const QList<QPoint>& points) {
        const ShapeTempStats expected = ReferenceStats(points, mapping, rule, plane.data());
        const QString sWhat = QString("%1: max %2 at (%3,%4) vs %5 at (%6,%7), min at (%8,%9) vs (%10,%11)")
                                  .arg(pShape)
                                  .arg(double(actual.fMax)).arg(actual.ptMax.x()).arg(actual.ptMax.y())
                                  .arg(double(expected.fMax)).arg(expected.ptMax.x()).arg(expected.ptMax.y())
                                  .arg(actual.ptMin.x()).arg(actual.ptMin.y())
                                  .arg(expected.ptMin.x()).arg(expected.ptMin.y());
        QVERIFY2(actual.nCount == expected.nCount, qPrintable(sWhat));
        QVERIFY2(actual.fMax == expected.fMax && actual.ptMax == expected.ptMax, qPrintable(sWhat));
        QVERIFY2(actual.fMin == expected.fMin && actual.ptMin == expected.ptMin, qPrintable(sWhat));
        // The mean alone gets a tolerance, since the calculator may add in another order or add
        // raw values and convert the sum, which rounds differently.
        QVERIFY2(qAbs(actual.fAverage - expected.fAverage) <= 1e-4f * qAbs(expected.fAverage), qPrintable(sWhat));
    };
    const int nWidth = mapping.SensorWidth(), nHeight = mapping.SensorHeight();
    const QRectF rect(QPointF(3, 5), QPointF(nWidth - 7, nHeight - 2));
    check("rectangle", calculator.Rect(rect), CalculateTempValueThread::GetRectPoints(rect));
    // Part of this rectangle lies left of and above the grid and part right of it. Both sides have
    // to count such pixels and read the clamped ones in their place.
    const QRectF outside(QPointF(-20, -9), QPointF(nWidth + 15, 30));
    check("rectangle over the edge", calculator.Rect(outside), CalculateTempValueThread::GetRectPoints(outside));
    const QPoint centre(nWidth / 2, nHeight / 2);
    check("circle", calculator.Ellipse(centre, 70), CalculateTempValueThread::GetEllipsePoints(centre, 70));
    check("circle over the edge", calculator.Ellipse(QPoint(2, 3), 25),
          CalculateTempValueThread::GetEllipsePoints(QPoint(2, 3), 25));
    const QPolygonF concave({{5, 5}, {150, 20}, {60, 60}, {170, 200}, {10, 180}, {40, 90}});
    check("polygon", calculator.Polygon(concave), CalculateTempValueThread::GetPolygonPoints(concave));
    // The edges cross at (60, 60), where the order of the left and right edge changes, so a
    // column's stretches cannot be taken from the vertices' order.
    const QPolygonF bowTie({{0, 0}, {120, 120}, {120, 0}, {0, 120}});
    check("crossing polygon", calculator.Polygon(bowTie), CalculateTempValueThread::GetPolygonPoints(bowTie));
    check("line", calculator.Line(QPoint(0, nHeight - 1), QPoint(nWidth - 1, 0)),
          CalculateTempValueThread::GetLinePoints(QPoint(0, nHeight - 1), QPoint(nWidth - 1, 0)));

    // Lines in every direction and of every length class, from single pixels to the grid's diagonal, along its
    // edges, and with ends beyond it.
    QList<QPair<QPoint, QPoint>> lines = {{{5, 5}, {5, 5}},
                                          {{0, 0}, {nWidth - 1, 0}},
                                          {{nWidth - 1, 0}, {nWidth - 1, nHeight - 1}},
                                          {{nWidth - 1, nHeight - 1}, {0, 0}},
                                          {{0, nHeight - 1}, {30, nHeight - 40}},
                                          {{-10, 5}, {nWidth + 4, 40}},
                                          {{20, -30}, {20, 10}},
                                          {{-3, -3}, {-1, -9}}};
    // The two coordinates have limits of their own because the grid turns with the view: 192 x 256
    // in one position, 256 x 192 in another.
    std::uniform_int_distribution<int> x(0, nWidth - 1), y(0, nHeight - 1), length(0, 40);
    for (int n = 0; n < 60; ++n) {
        const QPoint start(x(random), y(random));
        // Short lines near the start as well as long ones across the grid.
        const QPoint end = n % 2 ? QPoint(x(random), y(random))
                                 : QPoint(qBound(0, start.x() + length(random) - 20, nWidth - 1),
                                          qBound(0, start.y() + length(random) - 20, nHeight - 1));
        lines.append({start, end});
    }
    for (const auto& [start, end] : lines) {
        const QByteArray name = QString("line (%1,%2)-(%3,%4)").arg(start.x()).arg(start.y()).arg(end.x()).arg(end.y())
                                    .toUtf8();
        check(name.constData(), calculator.Line(start, end), CalculateTempValueThread::GetLinePoints(start, end));
    }
}

namespace {
// A copy of a plane in memory of its own in which only the pages that hold the plane rows from nFirstRow to
// nLastRow can be read: reading any other pixel ends the test program.
class GuardedPlane {
public:
    // The plane is copied first and the pages are closed afterwards, since the copy needs them
    // writable. The rows are taken as landscape rows; a portrait plane has shorter ones and would
    // need other limits.
    GuardedPlane(const Plane& plane, int nFirstRow, int nLastRow)
    {
        const size_t nPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        // Protection works on whole pages, so the size is rounded up to a multiple of the page
        // size.
        m_nBytes = (TempPlane::kBytes + nPage - 1) / nPage * nPage;
        void* p = mmap(nullptr, m_nBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return;
        m_pBytes = static_cast<uint8_t*>(p);
        std::memcpy(m_pBytes, plane.data(), TempPlane::kBytes);
        const size_t nRowBytes = 2 * TempPlane::kLongSide;
        // The open part is widened outward to page borders. With 4096-byte pages and 512-byte
        // rows, rows 8 to 15 are bytes 4096 to 8191, exactly one page; with larger pages some
        // neighbouring rows stay readable and the test is less strict.
        const size_t nOpenFirst = nFirstRow * nRowBytes / nPage * nPage;
        const size_t nOpenEnd = ((nLastRow + 1) * nRowBytes + nPage - 1) / nPage * nPage;
        // The object counts as guarded when all three calls succeed. The open pages are made
        // read-only as well, so a write into the plane would also end the program.
        m_bGuarded = mprotect(m_pBytes, nOpenFirst, PROT_NONE) == 0
                     && mprotect(m_pBytes + nOpenEnd, m_nBytes - nOpenEnd, PROT_NONE) == 0
                     && mprotect(m_pBytes + nOpenFirst, nOpenEnd - nOpenFirst, PROT_READ) == 0;
    }
    ~GuardedPlane()
    {
        if (m_pBytes)
            munmap(m_pBytes, m_nBytes);
    }
    GuardedPlane(const GuardedPlane&) = delete;
    GuardedPlane& operator=(const GuardedPlane&) = delete;

    // Has to be asked before data is used: it is false when the memory could not be had, and then
    // data returns null.
    bool IsGuarded() const { return m_bGuarded; }
    const uint8_t* data() const { return m_pBytes; }

private:
    uint8_t* m_pBytes = nullptr;
    size_t m_nBytes = 0;
    bool m_bGuarded = false;
};
} // namespace

void TestTempCalc::shapesReadOnlyTheirOwnPixels_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("unit");
    QTest::newRow("dual-light model: the raw values") << int(PublicDefsData::VX320CDuo) << 0;
    QTest::newRow("dual-light model in kelvin: temperatures") << int(PublicDefsData::VX320CDuo) << 1;
    QTest::newRow("corrected") << int(PublicDefsData::VX310) << 0;
}

// A shape costs its own pixels: its statistics read the plane where the shape lies and nowhere else, whatever
// the rule. The shapes lie on sensor columns 8 to 15, which an upright landscape plane holds in its rows 8 to 15.
void TestTempCalc::shapesReadOnlyTheirOwnPixels()
{
    QFETCH(int, deviceType);
    QFETCH(int, unit);
    // With frame code 1 and no turn, a sensor column is a raw row, so shapes within columns 8 to
    // 15 need just the raw rows 8 to 15.
    constexpr int kFirst = 8, kLast = 15;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> value(18000, 19500);
    Plane plane;
    for (int n = 0; n < TempPlane::kPixelCount; ++n)
        plane.Set(n, static_cast<uint16_t>(value(random)));
    const GuardedPlane guarded(plane, kFirst, kLast);
    QVERIFY(guarded.IsGuarded());
    CorrectTemp correct;
    const bool bCorrected = TempPixelRule::NeedsCorrection(deviceType);
    QVERIFY(!bCorrected || correct.GetTempCorrectTable(deviceType));
    const CorrectTempSnapshot snapshot = correct.Snapshot();
    const SensorMapping mapping(QSizeF(192, 256), deviceType, 1, 0, 0, 1);
    const TempPixelRule rule(deviceType, bCorrected ? &snapshot : nullptr, unit);
    ShapeTempCalculator calculator;
    calculator.Begin(mapping, rule, guarded.data());

    const auto check = [&](const char* pShape, const ShapeTempStats& actual, const QList<QPoint>& points) {
        // Guards the test itself: a shape changed to reach beyond these columns is reported by
        // name here. The reference reads the ordinary plane, not the guarded copy, so it cannot
        // end the program.
        for (const QPoint& pt : points)
            QVERIFY2(pt.x() >= kFirst && pt.x() <= kLast, pShape);
        const ShapeTempStats expected = ReferenceStats(points, mapping, rule, plane.data());
        QVERIFY2(actual.nCount == expected.nCount && actual.fMax == expected.fMax && actual.fMin == expected.fMin
                     && actual.ptMax == expected.ptMax && actual.ptMin == expected.ptMin
                     && qAbs(actual.fAverage - expected.fAverage) <= 1e-4f * qAbs(expected.fAverage),
                 pShape);
    };
    // This line runs down the whole height of the grid while staying within eight columns. A
    // reader that fetched every raw row between the line's ends, as if they were sensor rows,
    // would hit a closed page.
    check("long line", calculator.Line({8, 0}, {15, 255}), CalculateTempValueThread::GetLinePoints({8, 0}, {15, 255}));
    check("short line", calculator.Line({9, 100}, {12, 110}),
          CalculateTempValueThread::GetLinePoints({9, 100}, {12, 110}));
    const QRectF rect(QPointF(8, 10), QPointF(15, 200));
    check("rectangle", calculator.Rect(rect), CalculateTempValueThread::GetRectPoints(rect));
    // Radius 3 around column 11 covers columns 8 to 14, just inside the limit.
    check("circle", calculator.Ellipse({11, 128}, 3), CalculateTempValueThread::GetEllipsePoints({11, 128}, 3));
    const QPolygonF triangle({{8, 20}, {15, 60}, {8, 100}});
    check("polygon", calculator.Polygon(triangle), CalculateTempValueThread::GetPolygonPoints(triangle));
    // A single pixel has no statistics call, so its temperature is put into a ShapeTempStats as
    // maximum, minimum and mean, followed by the two positions and the count. The braces depend on
    // the order of that struct's members.
    check("point", {calculator.PointTemp({12, 40}), calculator.PointTemp({12, 40}),
                    calculator.PointTemp({12, 40}), QPoint(12, 40), QPoint(12, 40), 1},
          {QPoint(12, 40)});
}

// Both ways of walking a line in the plane give Bresenham's pixels: the extremes, where each first occurs, and
// the sum, for lines in every direction and of every length up to a plane's side.
void TestTempCalc::lineWalkKernelsAgree()
{
    std::mt19937 random(9);
    std::uniform_int_distribution<int> value(0, 65535), col(0, 255), row(0, 191), level(0, 2);
    Plane plane;
    // Every seventh pixel may hold any raw value; the others take one of three neighbouring
    // values. Lines therefore meet both far extremes and many ties.
    for (int n = 0; n < TempPlane::kPixelCount; ++n)
        plane.Set(n, static_cast<uint16_t>(n % 7 == 0 ? value(random) : 30000 + level(random)));
    for (int n = 0; n < 400; ++n) {
        const QPoint a(col(random), row(random));
        // Every fourth line is tiny, at most two columns and one row from its start, and the rest
        // are drawn freely across the plane. The clamp below keeps the tiny ones on the plane.
        const QPoint b = n % 4 ? QPoint(col(random), row(random)) : a + QPoint(level(random), level(random) - 1);
        const QPoint c(qBound(0, b.x(), 255), qBound(0, b.y(), 191));
        // What Bresenham's pixels hold, in their order; the first of equal extremes counts.
        const QList<QPoint> pixels = ShapePixelSets::LinePoints(a, c);
        std::vector<int> values;
        for (const QPoint& pt : pixels)
            values.push_back(TempPlane::RawAt(plane.data(), pt.y() * 256 + pt.x()));
        // Both standard searches return the first of equal elements, which is the pixel whose
        // position the walk has to report.
        const auto maxAt = std::max_element(values.begin(), values.end());
        const auto minAt = std::min_element(values.begin(), values.end());
        const int dx = qAbs(c.x() - a.x()), dy = qAbs(c.y() - a.y());
        const QPoint stepX(a.x() < c.x() ? 1 : -1, 0), stepY(0, a.y() < c.y() ? 1 : -1);
        // A line with equal sides counts as one that advances by columns. Each step moves along
        // the longer side, and some steps also move along the shorter one.
        const bool bXMajor = dx >= dy;
        const QPoint majorStep = bXMajor ? stepX : stepY, minorStep = bXMajor ? stepY : stepX;
        // The formula is linear, so it turns a step into an index distance as well: one column
        // gives 1 or -1, one row gives 256 or -256. That is why the same lambda serves the start
        // point and the two steps below.
        const auto index = [](QPoint pt) { return pt.y() * 256 + pt.x(); };
        const LineWalk walk(index(a), qMax(dx, dy), qMin(dx, dy), index(majorStep), index(minorStep));
        // Best may pick a faster method for the machine, while Portable has to give the same
        // answer anywhere. Testing both on each line keeps the fallback covered on machines that
        // would not choose it.
        for (const LineWalk::Kernels eKernels : {LineWalk::Kernels::Best, LineWalk::Kernels::Portable}) {
            const LineWalk::Result result = walk.Walk(plane.data(), eKernels);
            // The walk reports a place as the number of long and short steps taken. Adding them to
            // the start gives a pixel that can be compared with the list.
            const auto at = [&](LineWalk::Step step) { return a + step.nMajor * majorStep + step.nMinor * minorStep; };
            const QByteArray what = QString("(%1,%2)-(%3,%4), kernels %5")
                                        .arg(a.x()).arg(a.y()).arg(c.x()).arg(c.y()).arg(int(eKernels)).toUtf8();
            QVERIFY2(result.nMax == *maxAt && at(result.maxAt) == pixels.at(int(maxAt - values.begin())),
                     what.constData());
            QVERIFY2(result.nMin == *minAt && at(result.minAt) == pixels.at(int(minAt - values.begin())),
                     what.constData());
            // The start value has 64 bits because accumulate adds in the type of its start value.
            QVERIFY2(result.nSum == std::accumulate(values.begin(), values.end(), uint64_t(0)), what.constData());
        }
    }
}

// The stretches of raw values read by vectors: every length and start, values on both sides of 2^15, a value
// looked for from either end.
void TestTempCalc::rawSpansMatchValueByValue()
{
    std::mt19937 random(3);
    std::uniform_int_distribution<int> value(0, 65535), level(0, 3);
    Plane plane;
    // Every third value lies at 32768 to 32771. A comparison that took 16-bit values as signed
    // would read 32768 as -32768 and rank it below every smaller raw value.
    for (int n = 0; n < 200; ++n)
        plane.Set(n, static_cast<uint16_t>(n % 3 ? value(random) : 32768 + level(random)));
    for (int nStart = 0; nStart < 4; ++nStart) {
        for (int nCount = 1; nCount <= 80; ++nCount) {
            // Starting at pixel 0 to 3 moves the span off the borders that vector loads may like,
            // and lengths from 1 to 80 leave every possible remainder after blocks of 8, 16 or 32
            // values.
            const uint8_t* pBytes = plane.data() + 2 * nStart;
            // Starting from the opposite ends of the raw range lets the first value replace both;
            // the spans are never empty, as the lengths begin at 1.
            int nMin = 65535, nMax = 0;
            uint64_t nSum = 0;
            for (int k = 0; k < nCount; ++k) {
                const int v = TempPlane::RawAt(pBytes, k);
                nMin = qMin(nMin, v);
                nMax = qMax(nMax, v);
                nSum += v;
            }
            const RawSpanScan::Summary summary = RawSpanScan::Summarize(pBytes, nCount);
            QCOMPARE(summary.nMin, nMin);
            QCOMPARE(summary.nMax, nMax);
            QCOMPARE(summary.nSum, nSum);
            uint16_t nRangeMin = 0, nRangeMax = 0;
            RawSpanScan::Range(pBytes, nCount, &nRangeMin, &nRangeMax);
            QCOMPARE(int(nRangeMin), nMin);
            QCOMPARE(int(nRangeMax), nMax);
            // The value from the middle is certain to be found, the second may or may not be
            // there, and -1 cannot occur among unsigned values, so it has to come back as not
            // found.
            for (const int nValue : {int(TempPlane::RawAt(pBytes, nCount / 2)), 32768 + level(random), -1}) {
                int nFirst = -1, nFromEnd = -1;
                for (int k = 0; k < nCount; ++k) {
                    if (TempPlane::RawAt(pBytes, k) == nValue) {
                        nFromEnd = k;
                        // The first match is kept while the last one is overwritten, which gives
                        // the expected answers for a search from the front and one from the end.
                        // Both stay -1 without a match.
                        nFirst = nFirst < 0 ? k : nFirst;
                    }
                }
                QCOMPARE(RawSpanScan::Find(pBytes, nCount, nValue, false), nFirst);
                QCOMPARE(RawSpanScan::Find(pBytes, nCount, nValue, true), nFromEnd);
            }
        }
    }
}

// A rule that claims to be a straight line on the raw values is one, at every raw value; the others claim nothing.
void TestTempCalc::exactLineRules()
{
    // The ranges include numbers that are no known device type or unit, such as unit 3; a rule for
    // these may not claim a line that does not hold.
    for (int nDeviceType = 0; nDeviceType <= 9; ++nDeviceType) {
        for (int nUnit = 0; nUnit <= 3; ++nUnit) {
            const TempPixelRule rule(nDeviceType, nullptr, nUnit);
            double dScale = 0.0, dOffset = 0.0;
            if (!rule.IsExactLine(&dScale, &dOffset))
                continue;
            // A positive scale keeps the order of the raw values, so extremes can be found on them
            // directly. A power of two scales a binary number without rounding; a portrait model's
            // tenth, for example, would fail this check.
            QVERIFY(dScale > 0.0 && std::exp2(std::round(std::log2(dScale))) == dScale);
            for (int nRaw = 0; nRaw <= 65535; ++nRaw)
                QCOMPARE(rule.FromRaw(static_cast<uint16_t>(nRaw)), static_cast<float>(dScale * nRaw + dOffset));
        }
    }
    double dScale = 0.0, dOffset = 0.0;
    // Makes sure that at least one rule claims a line, as the loop above would pass without a
    // single claim. The dual-light model in Celsius qualifies with raw / 64 - 50.
    QVERIFY(TempPixelRule(PublicDefsData::VX320CDuo, nullptr, 0).IsExactLine(&dScale, &dOffset));
}

// ---- Shape worker -------------------------------------------------------------------------------------------
// Portrait planes of type 5 map the scene 192 x 256 one to one onto the raw plane. Raw 3000 reads 26.85.

namespace {
constexpr uint16_t kBackground = 3000; // 26.85
constexpr uint16_t kHot = 3500;        // 76.85 (76.849998 in single precision)
constexpr uint16_t kCold = 2800;       // 6.85 (6.8499999)

// The two odd pixels sit close together, so that a shape can take in both, like the rectangle from
// (5, 15) to (15, 25), or just the hot one, like the circle of radius 2.
Plane HotColdPlane()
{
    Plane plane(kBackground);
    plane.Set(kPortrait, 10, 20, kHot);
    plane.Set(kPortrait, 12, 22, kCold);
    return plane;
}

WKItemInfoMap OneOfEachKind()
{
    WKItemInfoMap map;
    // The lists are keyed by shape type plus one, and the worker answers under the same keys. The
    // fractional point belongs to pixel (10, 20), the hot one; rounding it would read (11, 21), a
    // background pixel.
    WKItemInfo point = Record(PublicDefsData::ShapePoint);
    point.geometry.startPoint = QPointF(10.7, 20.9);
    map[1] = {point};
    WKItemInfo line = Record(PublicDefsData::ShapeLine);
    line.geometry.startPoint = QPointF(0, 20);
    line.geometry.endPoint = QPointF(30, 20);
    map[2] = {line};
    WKItemInfo rect = Record(PublicDefsData::ShapeRectangle);
    rect.geometry.rectF = QRectF(QPointF(5, 15), QPointF(15, 25));
    map[3] = {rect};
    WKItemInfo circle = Record(PublicDefsData::ShapeCircle);
    circle.geometry.posCenter = QPointF(10, 20);
    circle.geometry.nRadius = 2;
    map[4] = {circle};
    WKItemInfo polygon = Record(PublicDefsData::ShapePolygon);
    // The slanted edge runs along x + y = 40. The hot pixel has the sum 30 and the cold one 34, so
    // both lie inside.
    polygon.geometry.vPoint = QPolygonF({{0, 0}, {40, 0}, {0, 40}});
    map[5] = {polygon};
    return map;
}
} // namespace

void TestTempCalc::workerMeasuresEveryKind()
{
    UnitGuard unit(0);
    CalculateTempValueThread worker;
    const Plane plane = HotColdPlane();
    QVERIFY(worker.SetTempParams(Params(plane, kPortrait, QSizeF(192, 256), OneOfEachKind())));
    const WKItemInfoMap result = RunOnce(worker);
    QCOMPARE(result.keys(), QList<int>({1, 2, 3, 4, 5}));

    const WKItemInfo& point = result[1].first();
    QCOMPARE(point.sAverageTempValue, QString("76.8"));
    // The position comes back as it was drawn, with its fraction, while the temperature is that of
    // the pixel below it. A point fills in the average text alone.
    QCOMPARE(point.posMax, QPointF(10.7, 20.9));
    QVERIFY(point.sMaxTempValue.isEmpty());

    const WKItemInfo& line = result[2].first();
    QCOMPARE(line.sMaxTempValue, QString("76.8"));
    QCOMPARE(line.sMinTempValue, QString("26.9"));
    QCOMPARE(line.posMax, QPointF(10, 20));
    QCOMPARE(line.posMin, QPointF(0, 20)); // every other pixel ties: the first one visited
    // 30 pixels of 26.85 and one of 76.85.
    QCOMPARE(line.sAverageTempValue, QString::number((30 * 26.85 + 76.85) / 31, 'f', 1));

    const WKItemInfo& rect = result[3].first();
    QCOMPARE(rect.sMaxTempValue, QString("76.8"));
    QCOMPARE(rect.sMinTempValue, QString("6.8"));
    // The rectangle counts 11 x 11 = 121 pixels: 119 of the background, one hot and one cold. The
    // mean is 27.1.
    QCOMPARE(rect.sAverageTempValue, QString::number((119 * 26.85 + 76.85 + 6.85) / 121, 'f', 1));
    QCOMPARE(rect.posMax, QPointF(10, 20));
    QCOMPARE(rect.posMin, QPointF(12, 22));
    // The geometry went in through the record's geometry member and is returned in the record's
    // own fields, here and for the circle and polygon below.
    QCOMPARE(rect.rectF, QRectF(QPointF(5, 15), QPointF(15, 25)));

    const WKItemInfo& circle = result[4].first();
    QCOMPARE(circle.sMaxTempValue, QString("76.8"));
    QCOMPARE(circle.sMinTempValue, QString("26.9")); // the cold pixel is outside the disc
    // Columns are visited from the left, and the circle's leftmost column holds the single pixel
    // (8, 20), so the first of the equal minima is there.
    QCOMPARE(circle.posMin, QPointF(8, 20));
    QCOMPARE(circle.nRadius, 2);

    const WKItemInfo& polygon = result[5].first();
    QCOMPARE(polygon.sMaxTempValue, QString("76.8"));
    QCOMPARE(polygon.sMinTempValue, QString("6.8"));
    QCOMPARE(polygon.vPoint, QPolygonF({{0, 0}, {40, 0}, {0, 40}}));
    QCOMPARE(polygon.rectF, QRectF(0, 0, 40, 40));
}

void TestTempCalc::workerTextsInEveryUnit_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("point");
    QTest::newRow("portrait C") << kPortrait << 0 << "26.9";
    QTest::newRow("portrait K") << kPortrait << 1 << "300.0";
    QTest::newRow("portrait F") << kPortrait << 2 << "80.3";
    // Raw 3000 on the dual-light model is 3000 / 64 - 50 = -3.125; in kelvin that is 270.025 and
    // in Fahrenheit 26.375.
    QTest::newRow("duo C") << 7 << 0 << "-3.1";
    QTest::newRow("duo K") << 7 << 1 << "270.0";
    QTest::newRow("duo F") << 7 << 2 << "26.4";
    QTest::newRow("no correction object C") << 1 << 0 << "0.0";
    QTest::newRow("no correction object K") << 1 << 1 << "273.1";
    QTest::newRow("no correction object F") << 1 << 2 << "32.0";
}

void TestTempCalc::workerTextsInEveryUnit()
{
    QFETCH(int, deviceType);
    QFETCH(int, unit);
    QFETCH(QString, point);
    UnitGuard guard(unit);
    CalculateTempValueThread worker;
    // A uniform plane gives the same reading wherever the shapes land, so one pair of shapes
    // serves portrait and landscape models.
    const Plane plane(kBackground);
    WKItemInfoMap map;
    WKItemInfo info = Record(PublicDefsData::ShapePoint);
    info.geometry.startPoint = QPointF(50, 60);
    map[1] = {info};
    WKItemInfo rect = Record(PublicDefsData::ShapeRectangle);
    rect.geometry.rectF = QRectF(10, 10, 20, 20);
    map[3] = {rect};
    QVERIFY(worker.SetTempParams(Params(plane, deviceType, QSizeF(192, 256), map)));
    const WKItemInfoMap result = RunOnce(worker);
    QCOMPARE(result[1].first().sAverageTempValue, point);
    QCOMPARE(result[3].first().sMaxTempValue, point);
    QCOMPARE(result[3].first().sMinTempValue, point);
    // A uniform area averages to its own value (the sum does not drift).
    QCOMPARE(result[3].first().sAverageTempValue, point);
}

void TestTempCalc::workerTieTakesFirstPixel()
{
    CalculateTempValueThread worker;
    const Plane plane(kBackground);
    WKItemInfoMap map;
    WKItemInfo rect = Record(PublicDefsData::ShapeRectangle);
    rect.geometry.rectF = QRectF(QPointF(30, 40), QPointF(50, 45));
    map[3] = {rect};
    QVERIFY(worker.SetTempParams(Params(plane, kPortrait, QSizeF(192, 256), map)));
    const WKItemInfo result = RunOnce(worker)[3].first();
    // All pixels tie here, so both markers fall on the first one visited, the top left corner.
    QCOMPARE(result.posMax, QPointF(30, 40));
    QCOMPARE(result.posMin, QPointF(30, 40));
}

void TestTempCalc::workerEmptyShapes_data()
{
    QTest::addColumn<WKItemInfo>("shape");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("average");
    // Each row holds one shape and the three texts expected for it. Empty texts stand for a shape
    // without pixels and are different from "0.0", which would pass for a reading.
    const auto rect = [](QRectF rectF) {
        WKItemInfo info = Record(PublicDefsData::ShapeRectangle);
        info.geometry.rectF = rectF;
        return info;
    };
    // The portrait plane is shown 1:1: a scene rectangle inside one pixel's column covers no cell.
    QTest::newRow("flat rectangle") << rect(QRectF(5, 15, 10, 0)) << QString() << QString() << QString();
    QTest::newRow("thin rectangle") << rect(QRectF(5, 15, 0, 10)) << QString() << QString() << QString();
    QTest::newRow("rectangle within a pixel's column")
        << rect(QRectF(10.2, 15, 0.5, 30)) << QString() << QString() << QString();
    WKItemInfo sliver = Record(PublicDefsData::ShapePolygon);
    sliver.geometry.vPoint = QPolygonF({QPointF(10.2, 15.2), QPointF(10.7, 15.2), QPointF(10.7, 15.7)});
    QTest::newRow("polygon around no cell centre") << sliver << QString() << QString() << QString();
    // A circle of radius 0 is its centre pixel, a line whose ends coincide is one pixel.
    WKItemInfo dot = Record(PublicDefsData::ShapeCircle);
    dot.geometry.posCenter = QPointF(10, 20);
    QTest::newRow("circle of radius 0") << dot << QString("76.8") << QString("76.8") << QString("76.8");
    // Both ends on the cold pixel make maximum, minimum and mean the same reading.
    WKItemInfo line = Record(PublicDefsData::ShapeLine);
    line.geometry.startPoint = line.geometry.endPoint = QPointF(12, 22);
    QTest::newRow("line of one pixel") << line << QString("6.8") << QString("6.8") << QString("6.8");
}

// A shape that covers no cell of the plane reads nothing, not zeros as if measured.
void TestTempCalc::workerEmptyShapes()
{
    QFETCH(WKItemInfo, shape);
    QFETCH(QString, max);
    QFETCH(QString, min);
    QFETCH(QString, average);
    CalculateTempValueThread worker;
    const Plane plane = HotColdPlane();
    WKItemInfoMap map;
    // The key follows from the type in the same way as in OneOfEachKind, which lets one test body
    // serve all the shapes.
    map[shape.eShapeType + 1] = {shape};
    QVERIFY(worker.SetTempParams(Params(plane, kPortrait, QSizeF(192, 256), map)));
    const WKItemInfoMap result = RunOnce(worker);
    // Even a shape without pixels comes back as a record, so the view still has an answer for it;
    // the texts are what stays empty.
    QCOMPARE(result.value(shape.eShapeType + 1).size(), 1);
    const WKItemInfo& measured = result.value(shape.eShapeType + 1).first();
    QCOMPARE(measured.sMaxTempValue, max);
    QCOMPARE(measured.sMinTempValue, min);
    QCOMPARE(measured.sAverageTempValue, average);
}

void TestTempCalc::workerScalesPositions()
{
    // A landscape camera (frame code 1) shown at twice the size, not turned: scene (2x, 2y) shows
    // raw (255 - y, x).
    CalculateTempValueThread worker;
    Plane plane(19000);
    // The hot pixel is raw column 235, row 10. By the mapping above that is sensor (10, 20), and
    // at two scene units a pixel the marker belongs at (20, 40).
    plane.Set(7, 255 - 20, 10, 20000);
    WKItemInfoMap map;
    WKItemInfo line = Record(PublicDefsData::ShapeLine);
    line.geometry.startPoint = QPointF(21.5, 0);
    line.geometry.endPoint = QPointF(21.5, 100);
    map[2] = {line};
    TempCalcParams params = Params(plane, 7, QSizeF(384, 512), map);
    QVERIFY(worker.SetTempParams(params));
    const WKItemInfo result = RunOnce(worker)[2].first();
    // 20000 / 64 - 50 = 262.5. The line's x of 21.5 falls into sensor column 10, so the positions
    // come back as 20 and not as drawn.
    QCOMPARE(result.sMaxTempValue, QString("262.5"));
    QCOMPARE(result.posMax, QPointF(20, 40));
    QCOMPARE(result.posMin, QPointF(20, 0));
}

void TestTempCalc::workerSkipsMissingListsAndForeignRecords()
{
    CalculateTempValueThread worker;
    const Plane plane = HotColdPlane();
    WKItemInfoMap map = OneOfEachKind();
    map.remove(3); // the view could not lock its rectangle list
    // A line record placed in the list of points: the worker has to leave it as it is, including
    // its old text, and keep its place in the list behind the measured point.
    WKItemInfo foreign = Record(PublicDefsData::ShapeLine, 2);
    foreign.geometry.startPoint = QPointF(10, 20);
    foreign.sAverageTempValue = "previous";
    map[1].append(foreign);
    QVERIFY(worker.SetTempParams(Params(plane, kPortrait, QSizeF(192, 256), map)));
    const WKItemInfoMap result = RunOnce(worker);
    // The key that was not handed in must not appear in the answer as an empty list, which would
    // read as if all rectangles had been removed.
    QCOMPARE(result.keys(), QList<int>({1, 2, 4, 5}));
    QCOMPARE(result[1].at(0).sAverageTempValue, QString("76.8"));
    QCOMPARE(result[1].at(1).sAverageTempValue, QString("previous"));
    QCOMPARE(result[2].first().sMaxTempValue, QString("76.8"));
}

void TestTempCalc::workerUsesCorrectionSnapshot()
{
    UnitGuard unit(0);
    CorrectTemp correct;
    QVERIFY(correct.GetTempCorrectTable(3));
    correct.SetEmissivity(0.7f);
    correct.SetDistance(3.0f);
    float fExpected = 0.0f;
    // The expected value is calculated before the settings change below, with the measured value
    // 20000 / 64 - 273.15 = 39.35 as its input.
    correct.CorrectTempValue(static_cast<float>(20000 * 0.015625 - 273.15), &fExpected);

    CalculateTempValueThread worker;
    const Plane plane(20000);
    WKItemInfoMap map;
    WKItemInfo point = Record(PublicDefsData::ShapePoint);
    point.geometry.startPoint = QPointF(50, 50);
    map[1] = {point};
    QVERIFY(worker.SetTempParams(Params(plane, 3, QSizeF(192, 256), map, &correct)));
    // Changes after the hand-off belong to the next hand-off.
    correct.SetEmissivity(0.2f);
    // The dual-light model has no table, so this load fails. Neither the failed load nor the new
    // emissivity may reach the parameters already handed over.
    QVERIFY(correct.GetTempCorrectTable(7) == false);
    QCOMPARE(RunOnce(worker)[1].first().sAverageTempValue, QString::number(fExpected, 'f', 1));
    QVERIFY(fExpected > 40.0f); // corrected, not the 39.35 measured
}

void TestTempCalc::busyWorkerTakesNoHandOff()
{
    ExposedCalculateTempValueThread worker;
    const Plane first = HotColdPlane();
    QVERIFY(worker.SetTempParams(Params(first, kPortrait, QSizeF(192, 256), OneOfEachKind())));

    // A run under way holds the run lock (here on a thread standing in for the worker's). The GUI's hand-off
    // returns at once without touching the plane or the parameters, and the GUI goes on.
    std::atomic<bool> bHeld{false}, bRelease{false};
    // The lock is taken and released on the same thread, as a mutex requires, and that thread is
    // not the caller's: a thread that tries a lock it already holds tests something else.
    std::thread run([&] {
        worker.m_runMutex.lock();
        bHeld = true;
        while (!bRelease)
            std::this_thread::yield();
        worker.m_runMutex.unlock();
    });
    // Waits until the lock is really held; otherwise the hand-off could come first and be
    // accepted.
    while (!bHeld)
        std::this_thread::yield();
    const Plane second(kCold);
    // Both refused hand-offs carry an empty map, another plane and another scene size, and one
    // another model, so any part of them that got through would change the result below.
    QCOMPARE(worker.SetTempParams(Params(second, kPortrait, QSizeF(384, 512), {})), false);
    QCOMPARE(worker.SetTempParams(Params(second, 7, QSizeF(384, 512), {})), false);
    bRelease = true;
    run.join();

    // The next run still measures the first hand-off.
    const WKItemInfoMap result = RunOnce(worker);
    QCOMPARE(result.keys(), QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(result[3].first().sMaxTempValue, QString("76.8"));

    // Without a plane there is nothing to hand off either.
    TempCalcParams noPlane = Params(second, kPortrait, QSizeF(192, 256), {});
    noPlane.pTempData = nullptr;
    QCOMPARE(worker.SetTempParams(noPlane), false);
}

// ---- Whole-plane worker -------------------------------------------------------------------------------------

void TestTempCalc::scanPlane_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("hotIndex");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");
    // Background 3000, one pixel 3500 at hotIndex, one 2800 at index 0.
    QTest::newRow("landscape without correction") << 3 << 0 << 100 << 0.0f << 0.0f;
    QTest::newRow("landscape without correction, K") << 8 << 1 << 100 << 273.15f << 273.15f;
    // Index 49151 is the last pixel of either layout, so a scan that stopped early would report
    // the background as its maximum.
    QTest::newRow("portrait, last pixel of the last row") << kPortrait << 0 << 49151 << 76.85f << 6.85f;
    QTest::newRow("portrait VX350, F") << 6 << 2 << 49151 << 170.33f << 44.33f;
    // 3500 / 64 - 50 = 4.6875 and 2800 / 64 - 50 = -6.25.
    QTest::newRow("duo") << 7 << 0 << 30000 << 4.6875f << -6.25f;
    QTest::newRow("unknown type") << 12 << 0 << 30000 << 0.0f << 0.0f;
    QTest::newRow("unknown unit") << 7 << 5 << 30000 << 0.0f << 0.0f;
}

void TestTempCalc::scanPlane()
{
    QFETCH(int, deviceType);
    QFETCH(int, unit);
    QFETCH(int, hotIndex);
    QFETCH(float, max);
    QFETCH(float, min);
    Plane plane(kBackground);
    plane.Set(hotIndex, kHot);
    plane.Set(0, kCold);
    // Starting at -1 shows that the scan wrote both results, which a start at 0 would hide in the
    // rows that expect 0. The scan returns true for unknown types and units too.
    float fMax = -1.0f, fMin = -1.0f;
    QVERIFY(TempValueThread::ScanPlane(plane.data(), deviceType, nullptr, unit, &fMax, &fMin));
    QVERIFY2(qAbs(fMax - max) < 1e-3f && qAbs(fMin - min) < 1e-3f,
             qPrintable(QString("%1 %2").arg(double(fMax)).arg(double(fMin))));
}

void TestTempCalc::scanPlaneWithCorrectionMatchesEveryPixel_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("unit");
    QTest::newRow("VX310, C") << 3 << 0;
    QTest::newRow("VX340SE, F") << 0 << 2;
}

void TestTempCalc::scanPlaneWithCorrectionMatchesEveryPixel()
{
    QFETCH(int, deviceType);
    QFETCH(int, unit);
    CorrectTemp correct;
    QVERIFY(correct.GetTempCorrectTable(deviceType));
    correct.SetEmissivity(0.6f);
    correct.SetDistance(8.0f);
    const CorrectTempSnapshot snapshot = correct.Snapshot();
    std::mt19937 random(7);
    // Uncorrected, this range runs from 15000 / 64 - 273.15 = -38.8 to 24000 / 64 - 273.15 =
    // 101.85.
    std::uniform_int_distribution<int> raw(15000, 24000);
    Plane plane;
    for (int n = 0; n < TempPlane::kPixelCount; ++n)
        plane.Set(n, static_cast<uint16_t>(raw(random)));
    // Every pixel through the rule, in plane order.
    const TempPixelRule rule(deviceType, &snapshot, unit);
    // Both extremes start from the first pixel, so no made-up start value can end up as a result.
    float fMax = rule.FromRaw(TempPlane::RawAt(plane.data(), 0)), fMin = fMax;
    for (int n = 1; n < TempPlane::kPixelCount; ++n) {
        const float t = rule.FromRaw(TempPlane::RawAt(plane.data(), n));
        fMax = t > fMax ? t : fMax;
        fMin = t < fMin ? t : fMin;
    }
    float fScanMax = 0.0f, fScanMin = 0.0f;
    QVERIFY(TempValueThread::ScanPlane(plane.data(), deviceType, &snapshot, unit, &fScanMax, &fScanMin));
    // Written with == because QCOMPARE allows floats a small difference, and the scan has to give
    // the very same numbers as the rule.
    QVERIFY(fScanMax == fMax);
    QVERIFY(fScanMin == fMin);
}

void TestTempCalc::requestKeepsOneInFlight()
{
    UnitGuard unit(0);
    TempValueRequest request;
    QSignalSpy ruler(&request, &TempValueRequest::signal_setIsothermalRuler);
    Plane plane(kBackground);
    plane.Set(500, kHot);
    // The request is pending from this call until the answer is delivered to this thread, which
    // happens in the event loop inside ruler.wait. No answer can slip in before the next two
    // checks.
    QVERIFY(request.RequestTempValue(plane.data(), PublicDefsData::VX340, nullptr));
    QVERIFY(request.IsPending());
    // While the answer is outstanding further frames do not reach the worker.
    QCOMPARE(request.RequestTempValue(plane.data(), PublicDefsData::VX340, nullptr), false);
    QVERIFY(ruler.wait(kWaitMs));
    QCOMPARE(ruler.count(), 1);
    QVERIFY(!request.IsPending());
    // The signal carries the maximum first, then the minimum, then the unit. The plane has no cold
    // pixel, so the minimum is the background.
    QCOMPARE(ruler.at(0).at(0).toFloat(), 76.85f);
    QCOMPARE(ruler.at(0).at(1).toFloat(), 26.85f);
    // The first frame after the answer does.
    QVERIFY(request.RequestTempValue(plane.data(), PublicDefsData::VX340, nullptr));
    QVERIFY(ruler.wait(kWaitMs));
}

void TestTempCalc::busyWholePlaneWorkerStillAnswers()
{
    auto* pWorker = new ExposedTempValueThread;
    TempValueRequest request(pWorker);
    QSignalSpy ruler(&request, &TempValueRequest::signal_setIsothermalRuler);
    const Plane plane(kBackground);
    pWorker->m_mutex.lock(); // a calculation is under way
    // The request is accepted although the worker is busy, because the caller's side does not look
    // at the worker's lock.
    QVERIFY(request.RequestTempValue(plane.data(), PublicDefsData::VX340, nullptr));
    QVERIFY(request.IsPending());
    // The busy worker answers that it skipped, so the pane asks again with a later frame.
    QTRY_VERIFY_WITH_TIMEOUT(!request.IsPending(), kWaitMs);
    // The skipped run ends the pending state without a ruler signal, so the view keeps the values
    // it had.
    QCOMPARE(ruler.count(), 0);
    pWorker->m_mutex.unlock();
    QVERIFY(request.RequestTempValue(plane.data(), PublicDefsData::VX340, nullptr));
    QVERIFY(ruler.wait(kWaitMs));
}

void TestTempCalc::rulerUsesCurrentUnit()
{
    UnitGuard unit(0);
    TempValueRequest request;
    QSignalSpy ruler(&request, &TempValueRequest::signal_setIsothermalRuler);
    const Plane plane(kBackground);
    QVERIFY(request.RequestTempValue(plane.data(), PublicDefsData::VX340, nullptr));
    QVERIFY(ruler.wait(kWaitMs));
    // The guard above still puts back the unit from before the test, not the one set here.
    g_nTemperatureUnitId = 2;
    QVERIFY(request.RequestTempValue(plane.data(), PublicDefsData::VX340, nullptr));
    QVERIFY(ruler.wait(kWaitMs));
    QCOMPARE(ruler.at(0).at(2).toInt(), 0);
    // The same raw 3000 now reads 26.85 x 1.8 + 32 = 80.33, and the unit sent along says how to
    // label it.
    QCOMPARE(ruler.at(1).at(0).toFloat(), 80.33f);
    QCOMPARE(ruler.at(1).at(2).toInt(), 2);
}

// The guiless main creates a QCoreApplication, which is enough for timers and queued signals;
// QImage works without a window system. The moc file is included below because the class with
// Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestTempCalc)
#include "tst_tempcalc.moc"
