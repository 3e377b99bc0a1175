// The photo data reader of the reports: what it takes from photo files and stored texts, the settings each
// read leaves, and the areas with every pixel temperature, checked against planes whose raw values name
// their own pixel.
#include <QFile>
#include <QPolygonF>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

#include "CorrectTemp.h"
#include "DebugCapture.h"
#include "PhotoDataAnalysis.h"
#include "PhotoFixtures.h"
#include "PublicDefsData.h"
#include "TestAppDir.h"
#include "ThermalPhotoFile.h"

using namespace PhotoFixtures;

namespace {

// Raw value of plane index n: every pixel has its own value, so a temperature names the pixel it came from.
constexpr int kRawOffset = 1000;

// Each raw value is the pixel's own index plus kRawOffset, so a mapping error shows up as a wrong
// index and not just as a slightly wrong temperature. The largest value, 49151 + 1000 = 50151 for
// a plane of 256 x 192 pixels, still fits the 16 bits of a sample.
QByteArray IndexPlane()
{
    QByteArray plane(kTempDataSize, '\0');
    for (int n = 0; n < kTempDataSize / 2; ++n) {
        const int nRaw = n + kRawOffset;
        // Samples are stored low byte first. Pixel 0 holds 1000 = 0x03E8, so the plane starts with
        // the bytes E8 03.
        plane[2 * n] = static_cast<char>(nRaw & 0xFF);
        plane[2 * n + 1] = static_cast<char>(nRaw >> 8);
    }
    return plane;
}

// Gives all pixels the same raw value, for tests of the temperature formula: models that lay out
// or turn their plane differently can be compared without caring which pixel a shape hits.
QByteArray FilledPlane(uint16_t nRaw)
{
    QByteArray plane(kTempDataSize, '\0');
    for (int n = 0; n < kTempDataSize / 2; ++n) {
        plane[2 * n] = static_cast<char>(nRaw & 0xFF);
        plane[2 * n + 1] = static_cast<char>(nRaw >> 8);
    }
    return plane;
}

// The pointer borrows the array's storage. With a temporary, as in Bytes(IndexPlane()), it is
// valid only until the end of the full expression, which covers the call it is passed to and
// nothing after it.
const uint8_t* Bytes(const QByteArray& plane) { return reinterpret_cast<const uint8_t*>(plane.constData()); }

// The plane index a "VX320C Duo" temperature (raw / 64 - 50, Celsius) came from.
int DuoIndex(float fTemp) { return qRound((fTemp + 50.0f) * 64.0f) - kRawOffset; }

// "VX320C Duo" photos turn their plane by frame rotation code 3: shown pixel (x, y) is plane (y, 191 - x).
int DuoShownIndex(int x, int y) { return (191 - x) * 256 + y; }

// Keeps the order of the temperatures, so comparing the result with an expected list checks the
// visiting order as well as the set of pixels. The temperatures must be in Celsius, because
// DuoIndex inverts the Celsius formula.
QVector<int> DuoIndexes(const QVector<float>& temps)
{
    QVector<int> indexes;
    for (float fTemp : temps)
        indexes.append(DuoIndex(fTemp));
    return indexes;
}

// Overrides four fields and leaves the others, the correction values among them, as LiveParams
// gives them. A "VX320C Duo" photo made here therefore still carries correction settings, which
// its expected raw / 64 - 50 must not show.
QByteArray DataJson(const QString& sDeviceType, int nRotate = 0, int nMirror = 0, int nMultiple = 1)
{
    PhotoParamInfo info = LiveParams();
    info.device_type = sDeviceType;
    info.photo_rotate = nRotate;
    info.photo_mirror = nMirror;
    info.multiple = nMultiple;
    return DataJsonText(info, false);
}

// Takes the shape objects already joined by commas and makes them one JSON array, the form in
// which the reader expects ItemJson.
QString Shapes(const QString& sElements) { return QStringLiteral("[%1]").arg(sElements); }

// Sets the global temperature unit for one scope: 0 is Celsius, 1 kelvin, 2 Fahrenheit. The
// destructor goes back to 0 and not to the earlier unit, so guards must not be nested. It also
// runs when a failing QCOMPARE leaves the test early.
struct UnitGuard {
    explicit UnitGuard(int nUnit) { g_nTemperatureUnitId = nUnit; }
    ~UnitGuard() { g_nTemperatureUnitId = 0; }
};

} // namespace

// Tests reach the reader by two routes: a photo file written to a temporary directory and read
// with analysisPhotoData, or texts and a plane handed straight to analysisPhotoDataByJson. Only
// the second builds areas by itself; after a file read, a test has to call analysisItemJson.
// Positions are checked mainly with the index plane, formulas with a filled one.
class TestPhotoReader : public QObject
{
    Q_OBJECT

private:
    // Puts the bytes into the test's temporary directory and returns the full path. A failed open
    // or short write gives an empty path, which then fails in the test that tries to read it.
    QString Write(const QString& sName, const QByteArray& bytes)
    {
        const QString sPath = m_files->filePath(sName);
        // The local QFile is closed and flushed on return, so the caller can open the path at once
        // and find the whole content.
        QFile file(sPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return sPath;
    }

    // Reads a photo of the current layout with the index plane and the given shapes.
    QMap<QString, PhotoAreaInfo> AreasOf(const QString& sItemJson, const QByteArray& dataJson,
                                         const QByteArray& plane = IndexPlane())
    {
        // A new reader for each call keeps results independent of earlier photos. Tests about what
        // a reader carries from one photo to the next must use their own reader instead.
        PhotoDataAnalysis reader;
        PhotoParamInfo info;
        reader.analysisPhotoDataByJson(sItemJson, QString::fromUtf8(dataJson), Bytes(plane), info);
        return reader.getAreaMap();
    }

    // Both directories belong to one test run: init creates them and cleanup removes them, so no
    // file of one test is visible to the next.
    std::unique_ptr<TestAppDir> m_appDir;
    std::unique_ptr<QTemporaryDir> m_files;

private slots:
    // Qt Test calls this before each test function and again for each data row. Resetting the unit
    // here lets tests without a UnitGuard count on Celsius, which DuoIndex needs.
    void init()
    {
        m_appDir = std::make_unique<TestAppDir>();
        QVERIFY(m_appDir->IsValid());
        m_files = std::make_unique<QTemporaryDir>();
        QVERIFY(m_files->isValid());
        g_nTemperatureUnitId = 0;
    }

    // Runs after failed tests too. The directories go in the reverse order of their creation.
    void cleanup()
    {
        m_files.reset();
        m_appDir.reset();
    }

    // A null plane pointer is how the reader reports that it holds no temperatures; the tests of
    // refused photos and of reads without a plane rely on the same sign.
    void newReaderIsEmpty()
    {
        PhotoDataAnalysis reader;
        QVERIFY(reader.getTempData() == nullptr);
        QVERIFY(reader.getAreaMap().isEmpty());
    }

    // ---- Reading files --------------------------------------------------------------------------------------

    // The main picture (shapes drawn in), not the source picture; texts, parameters and plane as written.
    void readsCurrentLayout()
    {
        // The two pictures have the same size but different colours, so taking the source picture
        // by mistake fails the pixel comparison below.
        const QByteArray main = Png(24, 32, Qt::red);
        const QByteArray source = Png(24, 32, Qt::darkGreen);
        const QByteArray plane = Plane(5);
        // Rotation 1 and mirroring 2 differ from each other and from the default 0, so swapped or
        // ignored fields would be noticed.
        const QByteArray dataJson = DataJson("VX310", 1, 2);
        const QString sPath = Write("a.png", FullPhoto(main, source, ItemJson(), dataJson, plane));

        PhotoDataAnalysis reader;
        QImage image;
        QString sItemJson, sDataJson;
        PhotoParamInfo info;
        QVERIFY(reader.analysisPhotoData(sPath, image, sItemJson, sDataJson, info));
        // QImage equality also compares the pixel format, so both sides are converted to one
        // format first and only the picture content decides.
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                 QImage::fromData(main).convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(sItemJson, ItemJson());
        QCOMPARE(sDataJson, QString::fromUtf8(dataJson));
        QCOMPARE(info.device_type, QString("VX310"));
        QCOMPARE(info.photo_rotate, 1);
        QCOMPARE(info.photo_mirror, 2);
        QCOMPARE(info.colorize_id, LiveParams().colorize_id);
        QCOMPARE(info.correct_dist, LiveParams().correct_dist);
        QVERIFY(reader.getTempData() != nullptr);
        // The length is given explicitly because a plane is binary data: a zero byte would end a
        // plain C string early.
        QVERIFY(QByteArray(reinterpret_cast<const char*>(reader.getTempData()), kTempDataSize) == plane);
        // Reading the file builds no areas.
        QVERIFY(reader.getAreaMap().isEmpty());
    }

    // A JPEG photo has no PNG end: no picture, the caller's stays; the rest is read.
    void jpegPhotoGivesNoPicture()
    {
        const QString sPath =
            Write("a-IR.jpg", FullPhoto(Jpeg(), Jpeg(), ItemJson(), DataJson("VX340"), Plane(2)));
        PhotoDataAnalysis reader;
        // The caller's image starts out non-null with a known fill; a null image could not show
        // whether the reader had left it alone or cleared it.
        QImage image(3, 3, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QImage given = image;
        QString sItemJson, sDataJson;
        PhotoParamInfo info;
        // The read still succeeds: a missing picture alone is no reason to refuse the photo, as
        // its texts and plane are complete.
        QVERIFY(reader.analysisPhotoData(sPath, image, sItemJson, sDataJson, info));
        QCOMPARE(image, given);
        QCOMPARE(sItemJson, ItemJson());
        QCOMPARE(info.device_type, QString("VX340"));
        QVERIFY(QByteArray(reinterpret_cast<const char*>(reader.getTempData()), kTempDataSize) == Plane(2));
    }

    // Each row breaks the layout at a different place, and the expected message tells which check
    // refused it. A row with an empty message demands that nothing is logged at all.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sMessage"); // %1 the path; empty: refused without a message
        QTest::newRow("old layout A") << OldLayoutA(Png(), 2, Plane()) << "DataJson not found: %1";
        QTest::newRow("one source marker") << Png() + kImageSrcMarker + Plane() + Plane() << "";
        QTest::newRow("no shapes section") << Png() + kImageSrcMarker + Png() + kImageSrcMarker + Plane() + Plane()
                                           << "image json data is none";
        // A single byte missing at the end is enough to refuse the file, with the same message as
        // for content that is no photo at all.
        QTest::newRow("plane cut short") << FullPhoto().chopped(1) << "No TempData found in PNG file: %1";
        QTest::newRow("not a photo") << QByteArray("hello") << "No TempData found in PNG file: %1";
    }

    // A refused file says why and changes nothing the caller gave.
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, sMessage);
        const QString sPath = Write("refused.png", content);
        // All outputs are filled with recognisable values before the read: a yellow image, two
        // texts and a colour id of 9. Whatever the reader wrote before it gave up would show in
        // the comparisons that follow.
        PhotoDataAnalysis reader;
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(Qt::yellow);
        const QImage given = image;
        QString sItemJson = "items", sDataJson = "data";
        PhotoParamInfo info;
        info.colorize_id = 9;
        // The capture has to exist before the read, since it is the read that logs the reason.
        DebugCapture capture;
        QVERIFY(!reader.analysisPhotoData(sPath, image, sItemJson, sDataJson, info));
        // The path is inserted only into messages with a %1 marker, because QString::arg on a text
        // without one prints a warning of its own.
        if (sMessage.isEmpty())
            QVERIFY(capture.Lines().isEmpty());
        else
            QVERIFY(capture.Has(sMessage.contains("%1") ? sMessage.arg(sPath) : sMessage));
        QCOMPARE(image, given);
        QCOMPARE(sItemJson, QString("items"));
        QCOMPARE(sDataJson, QString("data"));
        QCOMPARE(info.colorize_id, 9);
        // The reader itself must be left without a plane as well, so a later analysisItemJson
        // cannot work on half a photo.
        QVERIFY(reader.getTempData() == nullptr);
    }

    void missingFile()
    {
        PhotoDataAnalysis reader;
        QImage image;
        QString sItemJson, sDataJson;
        PhotoParamInfo info;
        DebugCapture capture;
        // The name is inside the fresh temporary directory and is never written, so the open is
        // bound to fail. The logged message must carry the full path.
        const QString sPath = m_files->filePath("none.png");
        QVERIFY(!reader.analysisPhotoData(sPath, image, sItemJson, sDataJson, info));
        QVERIFY(capture.Has("Failed to open PNG file: " + sPath));
    }

    // Photos are opened read-only: a write-protected photo reads like any other.
    void readOnlyPhotoIsRead()
    {
        const QString sPath = Write("ro.png", FullPhoto());
        // Taking the write permission away makes an open for reading and writing fail for an
        // ordinary user, so success shows that the reader asks for read access alone.
        QVERIFY(QFile::setPermissions(sPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        PhotoDataAnalysis reader;
        QImage image;
        QString sItemJson, sDataJson;
        PhotoParamInfo info;
        QVERIFY(reader.analysisPhotoData(sPath, image, sItemJson, sDataJson, info));
        QVERIFY(!image.isNull());
    }

    // A file larger than any photo is refused without being read.
    void oversizedFileRefused()
    {
        // The file begins with a complete, readable photo and is then stretched, so only its size
        // can be the cause of the refusal.
        const QString sPath = Write("big.png", FullPhoto());
        QFile file(sPath);
        // One byte above the limit is the smallest size that has to be refused. QFile::resize
        // works here by file name, without opening the file first.
        QVERIFY(file.resize(ThermalPhotoFile::kMaxFileSize + 1));
        PhotoDataAnalysis reader;
        QImage image;
        QString sItemJson, sDataJson;
        PhotoParamInfo info;
        DebugCapture capture;
        QVERIFY(!reader.analysisPhotoData(sPath, image, sItemJson, sDataJson, info));
        QVERIFY(capture.Has("Photo file too large: " + sPath));
    }

    // Old layout B: the short key set (no rotation or mirroring), ItemJson untouched.
    void oldLayoutB()
    {
        const QString sPath = Write("b.png", OldLayoutB(Png(), OldDataJson(), Plane(1)));
        PhotoDataAnalysis reader;
        QImage image;
        // This layout brings no shapes text, so the caller's marker text must survive a successful
        // read.
        QString sItemJson = "kept", sDataJson;
        PhotoParamInfo info;
        QVERIFY(reader.analysisPhotoData(sPath, image, sItemJson, sDataJson, info));
        QVERIFY(!image.isNull());
        QCOMPARE(sItemJson, QString("kept"));
        // The text is handed back exactly as stored, not rebuilt from the parsed parameters, so
        // the caller gets the short key set unchanged.
        QCOMPARE(sDataJson, QString::fromUtf8(OldDataJson()));
        QCOMPARE(info.multiple, 2);
        QCOMPARE(info.colorize_id, 3);
        QCOMPARE(info.device_type, QString("VQ72"));
        // The short key set says nothing about turning, mirroring or the ruler, so these three
        // must come out as their defaults.
        QCOMPARE(info.photo_rotate, 0);
        QCOMPARE(info.photo_mirror, 0);
        QCOMPARE(info.isuse_ruler, false);
    }

    // A file without DataJson section keeps the caller's parameters and gives the reader its defaults.
    void photoWithoutDataJson()
    {
        // The index plane matters here: the final comparison then depends on the pixel chosen and
        // not only on the formula.
        const QString sPath = Write("nodata.png", PhotoWithoutDataJson(Png(), IndexPlane()));
        PhotoDataAnalysis reader;
        QImage image;
        QString sItemJson, sDataJson = "kept";
        PhotoParamInfo info;
        info.colorize_id = 6;
        QVERIFY(reader.analysisPhotoData(sPath, image, sItemJson, sDataJson, info));
        QCOMPARE(sDataJson, QString("kept"));
        QCOMPARE(info.colorize_id, 6);
        // Without a model it is read as the stand-in, a VX310 with the default correction values.
        const QString sShapes = Shapes(R"({"type": "P", "id": 1, "x": 10, "y": 10})");
        // Areas are built from the plane and settings the file read left in the reader, which is
        // what shows the defaults in use.
        reader.analysisItemJson(sShapes);
        // A default parameter set with only the model filled in serves as reference. It goes
        // through the JSON route, so the expected value does not come from the read under test.
        PhotoParamInfo vx310;
        vx310.device_type = QStringLiteral("VX310");
        const float fAsVx310 = AreasOf(sShapes, DataJsonText(vx310, false)).value("P1").avgTemp;
        // An area without temperatures reports 0, so this check stops two empty results from
        // passing as a match.
        QVERIFY(fAsVx310 != 0.0f);
        QCOMPARE(reader.getAreaMap().value("P1").avgTemp, fAsVx310);
    }

    // ---- Parameters and device ---------------------------------------------------------------------------

    void deviceStep_data()
    {
        QTest::addColumn<QString>("sDeviceType");
        QTest::addColumn<int>("nUnit");
        QTest::addColumn<uint16_t>("nRaw");
        QTest::addColumn<float>("fExpected");
        const uint16_t nRaw = 19200; // 300 K at 64 per kelvin, 1646.85 C at 10 per kelvin
        // 19200 / 64 - 50 gives 250 C. The correction values in the photo's DataJson must have no
        // effect on this model.
        QTest::newRow("VX320C Duo: raw / 64 - 50 despite its correction") << "VX320C Duo" << 0 << nRaw
                                                                            << nRaw / 64.0f - 50.0f;
        // 19200 / 10 = 1920 K, less 273.15 gives 1646.85 C. The subtraction is done in double and
        // narrowed to float afterwards.
        QTest::newRow("VX340: raw / 10") << "VX340" << 0 << nRaw << float(nRaw / 10.0f - 273.15);
        QTest::newRow("VX350 in kelvin") << "VX350" << 1 << nRaw << float(nRaw / 10.0f - 273.15) + 273.15f;
        // A model in no row is read as the stand-in, a VX310 (NaN: as the same photo of a VX310 reads).
        const float fAsVx310 = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("unknown model: as a VX310") << "VX999" << 0 << nRaw << fAsVx310;
        QTest::newRow("unknown model in kelvin") << "VX999" << 1 << nRaw << fAsVx310;
        QTest::newRow("unknown model in Fahrenheit") << "VX999" << 2 << nRaw << fAsVx310;
        // The lower-case name must fall back to the VX310 reading. If it matched VX340, the result
        // would be 1646.85 C.
        QTest::newRow("model names are case-sensitive") << "vx340" << 0 << nRaw << fAsVx310;
    }

    void deviceStep()
    {
        QFETCH(QString, sDeviceType);
        QFETCH(int, nUnit);
        QFETCH(uint16_t, nRaw);
        QFETCH(float, fExpected);
        // The guard has to outlive both AreasOf calls, because the reference reading of the NaN
        // rows must be taken in the same unit as the reading under test.
        const UnitGuard unit(nUnit);
        const QString sShapes = Shapes(R"({"type": "P", "id": 1, "x": 30, "y": 30})");
        const QMap<QString, PhotoAreaInfo> areas = AreasOf(sShapes, DataJson(sDeviceType), FilledPlane(nRaw));
        // The marker has to be found with isnan, since NaN compares unequal even to itself. A
        // reference of 0 is rejected because it could come from an area with no temperatures.
        if (std::isnan(fExpected)) {
            fExpected = AreasOf(sShapes, DataJson("VX310"), FilledPlane(nRaw)).value("P1").avgTemp;
            QVERIFY(fExpected != 0.0f);
        }
        QCOMPARE(areas.value("P1").avgTemp, fExpected);
    }

    // A corrected model passes each temperature through a correction made with the photo's parameters.
    void correctedModel()
    {
        // 19840 / 64 = 310 K, less 273.15 is 36.85 C; the factor 0.015625 used below is 1 / 64.
        const uint16_t nRaw = 19840; // 36.85 C
        PhotoParamInfo info = LiveParams();
        info.device_type = "VX310";
        // The expected value is made with the correction class directly: load the model's table,
        // set distance, emissivity and atmospheric temperature from the same parameters the photo
        // stores, then correct the one temperature.
        CorrectTemp correct;
        QVERIFY(correct.GetTempCorrectTable(PublicDefsData::VX310));
        correct.SetDistance(info.correct_dist);
        correct.SetEmissivity(info.correct_ems);
        correct.SetAtmosphericTemp(info.correct_ta);
        float fExpected = 0;
        QVERIFY(correct.CorrectTempValue(float(nRaw * 0.015625f - 273.15), &fExpected));
        // Without a visible shift the final comparison would also pass for a reader that skips the
        // correction.
        QVERIFY(std::abs(fExpected - 36.85f) > 0.05f); // the correction shows
        const QMap<QString, PhotoAreaInfo> areas =
            AreasOf(Shapes(R"({"type": "P", "id": 1, "x": 30, "y": 30})"), DataJsonText(info, false),
                    FilledPlane(nRaw));
        QCOMPARE(areas.value("P1").avgTemp, fExpected);
    }

    // The stored texts of a report: parameters always, areas only with a plane.
    void byJsonWithoutPlane()
    {
        PhotoDataAnalysis reader;
        PhotoParamInfo info;
        reader.analysisPhotoDataByJson(Shapes(R"({"type": "P", "id": 1, "x": 1, "y": 1})"),
                                       QString::fromUtf8(DataJson("VX310", 3, 1)), Bytes(IndexPlane()), info);
        // The first read must leave one area, otherwise the last check of this test would have
        // nothing to find.
        QCOMPARE(reader.getAreaMap().size(), 1);
        PhotoParamInfo infoAgain;
        // This read differs in shape, model, rotation and mirroring, so it is clear which parts of
        // it were taken over when the plane is null.
        reader.analysisPhotoDataByJson(Shapes(R"({"type": "R", "id": 2, "x": 1, "y": 1, "w": 9, "h": 9})"),
                                       QString::fromUtf8(DataJson("VX340", 2, 3)), nullptr, infoAgain);
        QCOMPARE(infoAgain.photo_rotate, 2);
        QCOMPARE(infoAgain.photo_mirror, 3);
        QCOMPARE(infoAgain.device_type, QString("VX340"));
        // The old plane is dropped but the old areas stay: the map still holds P1 and has no R2. A
        // caller must therefore not take a filled map as proof that the last read had a plane.
        QVERIFY(reader.getTempData() == nullptr);
        QCOMPARE(reader.getAreaMap().keys(), QStringList{"P1"});
    }

    // An unreadable DataJson gives no parameters; the photo is read as the stand-in model, and the plane counts.
    void unparsableDataJson()
    {
        const QString sPoint = Shapes(R"({"type": "P", "id": 1, "x": 1, "y": 1})");
        PhotoDataAnalysis reader;
        PhotoParamInfo info;
        // The reference uses a DataJson with the model alone, so all other settings are the
        // defaults, as they must be after a text that cannot be parsed.
        reader.analysisPhotoDataByJson(sPoint, R"({"device_type": "VX310"})", Bytes(FilledPlane(19200)), info);
        const float fAsVx310 = reader.getAreaMap().value("P1").avgTemp;
        QVERIFY(fAsVx310 != 0.0f);
        // The parameters are cleared and given a marker value, so the check after the second read
        // shows that the failed parse wrote nothing to them.
        info = PhotoParamInfo();
        info.colorize_id = 4;
        reader.analysisPhotoDataByJson(sPoint, "{not json", Bytes(FilledPlane(19200)), info);
        QCOMPARE(info.colorize_id, 4);
        // A bad parameter text does not cancel the read: the plane is kept and the shapes are
        // still measured.
        QVERIFY(reader.getTempData() != nullptr);
        QCOMPARE(reader.getAreaMap().value("P1").avgTemp, fAsVx310);
    }

    // Each read starts from the defaults: one photo never carries another's rotation, zoom or device.
    void eachReadStartsFromDefaults()
    {
        // The same point serves all the reads. View coordinates are 1.5 times the shown pixels, so
        // (150, 30) is shown pixel (100, 20) both upright and turned, while the plane pixel behind
        // it differs.
        const QString sPoint = Shapes(R"({"type": "P", "id": 1, "x": 150, "y": 30})");
        PhotoDataAnalysis reader;
        PhotoParamInfo info;
        // Turned by a quarter: a 384 x 288 view, shown pixel (100, 20), plane (255 - 100, 191 - 20).
        reader.analysisPhotoDataByJson(sPoint, QString::fromUtf8(DataJson("VX320C Duo", 1)), Bytes(IndexPlane()),
                                       info);
        // Plane pixel (155, 171) has index 171 * 256 + 155 = 43931.
        QCOMPARE(DuoIndex(reader.getAreaMap().value("P1").avgTemp), (191 - 20) * 256 + (255 - 100));
        // Upright again: 288 x 384.
        reader.analysisPhotoDataByJson(sPoint, QString::fromUtf8(DataJson("VX320C Duo", 0)), Bytes(IndexPlane()),
                                       info);
        // Upright, the same point is plane pixel (20, 91), index 91 * 256 + 20 = 23316. A rotation
        // left over from the read before would give 43931 again.
        QCOMPARE(DuoIndex(reader.getAreaMap().value("P1").avgTemp), DuoShownIndex(100, 20));
        // Turned and zoomed, then a DataJson with the device alone: upright and unzoomed.
        reader.analysisPhotoDataByJson(sPoint, QString::fromUtf8(DataJson("VX320C Duo", 1, 0, 2)),
                                       Bytes(IndexPlane()), info);
        // The read before this one set both rotation and zoom; a text that omits these keys has to
        // reset them instead of leaving them as they were.
        reader.analysisPhotoDataByJson(sPoint, R"({"device_type": "VX320C Duo"})", Bytes(IndexPlane()), info);
        QCOMPARE(DuoIndex(reader.getAreaMap().value("P1").avgTemp), DuoShownIndex(100, 20));
        // No device at all: read as the stand-in model however the last photo was made.
        reader.analysisPhotoDataByJson(sPoint, R"({"device_type": "VX310"})", Bytes(IndexPlane()), info);
        // Taken before the VX340 read so that the reference cannot be influenced by it.
        const float fAsVx310 = reader.getAreaMap().value("P1").avgTemp;
        reader.analysisPhotoDataByJson(sPoint, QString::fromUtf8(DataJson("VX340", 1, 0, 2)), Bytes(IndexPlane()),
                                       info);
        // An empty object is valid JSON without a model. It must not inherit raw / 10, the turn or
        // the zoom of the VX340 photo read just before.
        reader.analysisPhotoDataByJson(sPoint, "{}", Bytes(IndexPlane()), info);
        QCOMPARE(reader.getAreaMap().value("P1").avgTemp, fAsVx310);
    }

    // An old layout B photo is never turned or mirrored by the photo read before it.
    void oldLayoutBAfterTurnedPhoto()
    {
        // The old text itself contains a photo_rotate of 1. The upright result expected below
        // means that this layout takes its turn neither from that key nor from the previous photo.
        const QByteArray oldData = QByteArrayLiteral(R"({"device_type": "VX320C Duo", "photo_rotate": 1})");
        const QString sTurned = Write("turned.png", FullPhoto(Png(), Png(), ItemJson(), DataJson("VX320C Duo", 1, 3),
                                                                IndexPlane()));
        const QString sOld = Write("old.png", OldLayoutB(Png(), oldData, IndexPlane()));
        PhotoDataAnalysis reader;
        QImage image;
        QString sItemJson, sDataJson;
        PhotoParamInfo info;
        // Both files go through one reader, the turned and mirrored one first; with separate
        // readers there would be nothing to carry over.
        QVERIFY(reader.analysisPhotoData(sTurned, image, sItemJson, sDataJson, info));
        QVERIFY(reader.analysisPhotoData(sOld, image, sItemJson, sDataJson, info));
        // The area is measured only now, with the settings that the second file left behind.
        reader.analysisItemJson(Shapes(R"({"type": "P", "id": 1, "x": 150, "y": 30})"));
        QCOMPARE(DuoIndex(reader.getAreaMap().value("P1").avgTemp), DuoShownIndex(100, 20));
    }

    void zoomAndMirror_data()
    {
        QTest::addColumn<int>("nMirror");
        QTest::addColumn<int>("nMultiple");
        QTest::addColumn<int>("nIndex");
        // Shown pixel (100, 20) of an upright view: plane (u, v) = (20, 91) before mirroring and zoom.
        QTest::newRow("plain") << 0 << 1 << 91 * 256 + 20;
        // The plane lies a quarter turn away from the shown picture, so a left-right mirror flips
        // the plane row: 191 - 91 = 100, index 25620 instead of 23316.
        QTest::newRow("left-right") << 1 << 1 << (191 - 91) * 256 + 20;
        // For the same reason top-bottom flips the plane column: 255 - 20 = 235, index 23531.
        QTest::newRow("top-bottom") << 2 << 1 << 91 * 256 + (255 - 20);
        QTest::newRow("both") << 3 << 1 << (191 - 91) * 256 + (255 - 20);
        // Zoom 2 about the centre: (20 / 2 + 64, 91 / 2 + 48).
        QTest::newRow("zoom 2") << 0 << 2 << (45 + 48) * 256 + (10 + 64);
        // A multiple below 1 counts as 1.
        QTest::newRow("zoom 0") << 0 << 0 << 91 * 256 + 20;
        // Neither a division by zero nor a negative scale may result, so these rows expect the
        // same pixel as the plain one.
        QTest::newRow("zoom -3") << 0 << -3 << 91 * 256 + 20;
    }

    // The view point (150, 30) is shown pixel (100, 20) after division by 1.5, the pixel from
    // which the expected indexes in the data rows are worked out.
    void zoomAndMirror()
    {
        QFETCH(int, nMirror);
        QFETCH(int, nMultiple);
        QFETCH(int, nIndex);
        const QMap<QString, PhotoAreaInfo> areas = AreasOf(Shapes(R"({"type": "P", "id": 1, "x": 150, "y": 30})"),
                                                           DataJson("VX320C Duo", 0, nMirror, nMultiple));
        QCOMPARE(DuoIndex(areas.value("P1").avgTemp), nIndex);
    }

    // The portrait models scale each axis by its own side and read their upright plane.
    void portraitModel()
    {
        const QMap<QString, PhotoAreaInfo> areas =
            AreasOf(Shapes(R"({"type": "P", "id": 1, "x": 150, "y": 30})"), DataJson("VX340"));
        const float fTemp = areas.value("P1").avgTemp;
        // This plane is 192 wide, so the index is 20 * 192 + 100 = 3940. Its raw value 4940 reads
        // as 494 K or 220.85 C, and the line turns that back into the index; rounding is needed
        // because tenths are not exact in binary.
        QCOMPARE(qRound((fTemp + 273.15) * 10.0) - kRawOffset, 20 * 192 + 100);
    }

    // ---- Areas ---------------------------------------------------------------------------------------------

    void areaGeometry()
    {
        // An area is named by its type followed by its id, so ids need to be unique within a type
        // only: P1 and C1 stand side by side here, as do L2 and PO2.
        const QMap<QString, PhotoAreaInfo> areas = AreasOf(
            Shapes(R"({"type": "P", "id": 1, "x": 10.5, "y": 20.25},
                      {"type": "L", "id": 2, "x1": 1, "y1": 2, "x2": 3, "y2": 4},
                      {"type": "R", "id": 3, "x": 5, "y": 6, "w": 7, "h": 8},
                      {"type": "C", "id": 1, "x": 50, "y": 60, "radius": 12},
                      {"type": "PO", "id": 2, "points": [{"x": 1, "y": 2}, {"x": 30, "y": 2}, {"x": 15, "y": 40}]},
                      {"type": "X", "id": 7, "x": 5})"),
            DataJson("VX320C Duo"));
        // A type the program does not draw is no area: its name would reach the report's area picker.
        QCOMPARE(areas.keys(), (QStringList{"C1", "L2", "P1", "PO2", "R3"}));
        // The geometry is kept in view coordinates with its fractions, not in the plane pixels
        // used for measuring.
        QCOMPARE(areas.value("P1").x1, 10.5);
        QCOMPARE(areas.value("P1").y1, 20.25);
        const PhotoAreaInfo line = areas.value("L2");
        QCOMPARE(QVector<double>({line.x1, line.y1, line.x2, line.y2}), QVector<double>({1, 2, 3, 4}));
        QCOMPARE(areas.value("R3").rect, QRectF(5, 6, 7, 8));
        QCOMPARE(areas.value("C1").radius, 12);
        QCOMPARE(areas.value("PO2").points, QVector<QPointF>({{1, 2}, {30, 2}, {15, 40}}));
    }

    // Two shapes with the same type and id share one map key, so the last one in the text wins and
    // the first leaves no trace.
    void laterDuplicateReplaces()
    {
        const QMap<QString, PhotoAreaInfo> areas = AreasOf(
            Shapes(R"({"type": "P", "id": 1, "x": 10, "y": 10}, {"type": "P", "id": 1, "x": 90, "y": 60})"),
            DataJson("VX320C Duo"));
        QCOMPARE(areas.size(), 1);
        QCOMPARE(areas.value("P1").x1, 90.0);
    }

    // "[]" empties the map; a text that is not JSON, or no text at all, leaves it.
    void emptyAndInvalidItemJson()
    {
        PhotoDataAnalysis reader;
        PhotoParamInfo info;
        // A plane and one area have to be in place first; otherwise an unchanged map could not be
        // told from an emptied one.
        reader.analysisPhotoDataByJson(Shapes(R"({"type": "P", "id": 1, "x": 1, "y": 1})"),
                                       QString::fromUtf8(DataJson("VX320C Duo")), Bytes(IndexPlane()), info);
        reader.analysisItemJson(QString());
        QCOMPARE(reader.getAreaMap().size(), 1);
        // The text breaks off in the middle of an object, so parsing fails and P1 must survive.
        reader.analysisItemJson("[{\"type\": ");
        QCOMPARE(reader.getAreaMap().size(), 1);
        // A valid empty list is a statement that there are no shapes, unlike a broken text, so it
        // does clear the map.
        reader.analysisItemJson("[]");
        QVERIFY(reader.getAreaMap().isEmpty());
    }

    // Every pixel of each kind, in visiting order, against sets worked out here.
    void pixelSets()
    {
        // The shapes are given in view coordinates, 1.5 times the shown pixels. The rectangle (30,
        // 45, 60, 30), for example, covers shown columns 20 to 60 and rows 30 to 50.
        const QMap<QString, PhotoAreaInfo> areas = AreasOf(
            Shapes(R"({"type": "P", "id": 1, "x": 100, "y": 120},
                      {"type": "L", "id": 1, "x1": 3, "y1": 3, "x2": 30, "y2": 12},
                      {"type": "R", "id": 1, "x": 30, "y": 45, "w": 60, "h": 30},
                      {"type": "C", "id": 1, "x": 150, "y": 150, "radius": 15},
                      {"type": "PO", "id": 1, "points": [{"x": 15, "y": 15}, {"x": 90, "y": 30}, {"x": 45, "y": 105}]})"),
            DataJson("VX320C Duo"));

        // 100 / 1.5 is 66.67 and is cut to 66, not rounded to 67; 120 / 1.5 is exactly 80.
        QCOMPARE(DuoIndexes(areas.value("P1").temps), QVector<int>{DuoShownIndex(66, 80)});

        // Bresenham from (2, 2) to (20, 8).
        QVector<int> line;
        // The error term starts at dx - dy with dx = 18 and dy = 6. The walk begins (2, 2), (3,
        // 2), (4, 3) and ends at (20, 8) after 19 pixels, both ends included.
        for (int x = 2, y = 2, err = 18 - 6; ; ) {
            line.append(DuoShownIndex(x, y));
            if (x == 20 && y == 8)
                break;
            // The doubled error is fixed before either step, so one turn can move in x and y
            // together; testing the updated error would give a different line.
            const int e2 = 2 * err;
            if (e2 >= -6) { err -= 6; ++x; }
            if (e2 <= 18) { err += 18; ++y; }
        }
        QCOMPARE(DuoIndexes(areas.value("L1").temps), line);

        QVector<int> rect;
        // Columns are the outer loop and rows the inner, and both ends are included: 41 * 21 = 861
        // pixels. Swapping the loops would keep the set but break the order compared below.
        for (int i = 20; i <= 60; ++i) {
            for (int j = 30; j <= 50; ++j)
                rect.append(DuoShownIndex(i, j));
        }
        QCOMPARE(DuoIndexes(areas.value("R1").temps), rect);

        QVector<int> circle;
        for (int i = 90; i <= 110; ++i) {
            for (int j = 90; j <= 110; ++j) {
                // The rim belongs to the circle: (110, 100) has a squared distance of exactly 100
                // and counts, while (108, 107) with 113 does not.
                if ((i - 100) * (i - 100) + (j - 100) * (j - 100) <= 100)
                    circle.append(DuoShownIndex(i, j));
            }
        }
        QCOMPARE(DuoIndexes(areas.value("C1").temps), circle);

        const QPolygonF triangle({{10, 10}, {60, 20}, {30, 70}});
        QVector<int> polygon;
        // The loops run over the bounding box of the triangle, and containsPoint picks the pixels
        // inside; it treats the outline as closed although the first corner is not repeated.
        for (int i = 10; i <= 60; ++i) {
            for (int j = 10; j <= 70; ++j) {
                if (triangle.containsPoint(QPointF(i, j), Qt::OddEvenFill))
                    polygon.append(DuoShownIndex(i, j));
            }
        }
        QCOMPARE(DuoIndexes(areas.value("PO1").temps), polygon);

        // Statistics are those of the temperatures kept.
        for (const PhotoAreaInfo& area : areas) {
            const QVector<float>& temps = area.temps;
            // The extremes are read through iterators below, which must not be done on an empty
            // list.
            QVERIFY(!temps.isEmpty());
            QCOMPARE(area.maxTemp, *std::max_element(temps.begin(), temps.end()));
            QCOMPARE(area.minTemp, *std::min_element(temps.begin(), temps.end()));
            // The sum is kept in double and narrowed once at the end, so that large areas do not
            // lose precision with each addition.
            double dSum = 0;
            for (float fTemp : temps)
                dSum += fTemp;
            QCOMPARE(area.avgTemp, float(dSum / temps.size()));
        }
    }

    void edgeCases_data()
    {
        QTest::addColumn<QString>("sShape");
        QTest::addColumn<QVector<int>>("indexes");
        // A shape that covers nothing is still an area in the map, just without temperatures.
        QTest::newRow("rectangle of width 0") << R"({"type": "R", "id": 1, "x": 30, "y": 30, "w": 0, "h": 60})"
                                              << QVector<int>();
        // A height of 1 is only two thirds of a sensor pixel in this view, and the expected result
        // is an empty area, not the row it lies in.
        QTest::newRow("rectangle of height 1 (no sensor row)")
            << R"({"type": "R", "id": 1, "x": 30, "y": 30, "w": 60, "h": 1})" << QVector<int>();
        // 2000 / 1.5 lies far beyond the 192 shown columns, so the column is limited to 191 while
        // the row stays 30 / 1.5 = 20.
        QTest::newRow("point beyond the right edge reads the edge")
            << R"({"type": "P", "id": 1, "x": 2000, "y": 30})" << QVector<int>{DuoShownIndex(191, 20)};
        QTest::newRow("point above the top reads the edge")
            << R"({"type": "P", "id": 1, "x": 30, "y": -500})" << QVector<int>{DuoShownIndex(20, 0)};
        // The radius is less than one shown pixel, which leaves the centre (30 / 1.5, 60 / 1.5) =
        // (20, 40) alone.
        QTest::newRow("circle of radius 1 is its centre")
            << R"({"type": "C", "id": 1, "x": 30, "y": 60, "radius": 1})" << QVector<int>{DuoShownIndex(20, 40)};
    }

    void edgeCases()
    {
        QFETCH(QString, sShape);
        QFETCH(QVector<int>, indexes);
        const QMap<QString, PhotoAreaInfo> areas = AreasOf(Shapes(sShape), DataJson("VX320C Duo"));
        // Checked before first() is called, which needs a map with at least one entry.
        QCOMPARE(areas.size(), 1);
        const PhotoAreaInfo area = areas.first();
        QCOMPARE(DuoIndexes(area.temps), indexes);
        // With no temperatures the three statistics must be plain zeros; an average over a count
        // of 0 would otherwise be NaN.
        if (indexes.isEmpty()) {
            QCOMPARE(area.maxTemp, 0.0f);
            QCOMPARE(area.minTemp, 0.0f);
            QCOMPARE(area.avgTemp, 0.0f);
        }
    }

    // Shapes from a hostile file end at once, never hold more than one temperature per plane pixel, and
    // non-finite coordinates are refused.
    void hostileShapes_data()
    {
        QTest::addColumn<QString>("sShape");
        QTest::addColumn<bool>("bKept");
        QTest::addColumn<int>("nCount"); // -1: anything up to a whole plane
        // A shape covering the whole view has to give 256 * 192 = 49152 temperatures, one for each
        // shown pixel, however far it reaches outside.
        QTest::newRow("huge rectangle") << R"({"type": "R", "id": 1, "x": 0, "y": 0, "w": 1e9, "h": 1e9})" << true
                                        << 49152;
        // 1.7e308 is just below the largest double, so the value is finite and the shape is kept;
        // adding two such numbers would already overflow to infinity.
        QTest::newRow("rectangle beyond double range") << R"({"type": "R", "id": 1, "x": 0, "y": 0, "w": 1.7e308,
                                                           "h": 1.7e308})"
                                                        << true << 49152;
        QTest::newRow("negative rectangle") << R"({"type": "R", "id": 1, "x": -1e9, "y": -1e9, "w": 5, "h": 5})"
                                            << true << 0;
        // Width and height are not swapped into a normal rectangle: the shape is kept with its
        // negative size and covers no pixels.
        QTest::newRow("inverted rectangle") << R"({"type": "R", "id": 1, "x": 200, "y": 200, "w": -150, "h": -150})"
                                            << true << 0;
        // The count is left open because it depends on how the line crosses the view in each
        // rotation; only the upper limit is checked.
        QTest::newRow("huge line") << R"({"type": "L", "id": 1, "x1": -1e12, "y1": -1e12, "x2": 1e12, "y2": 1e12})"
                                   << true << -1;
        // The radius is the largest 32-bit integer, so its square does not fit into 32 bits and
        // the comparison of squared distances needs a wider type.
        QTest::newRow("huge circle") << R"({"type": "C", "id": 1, "x": 100, "y": 100, "radius": 2147483647})" << true
                                     << 49152;
        // The square of -40 is the same as that of 40, so a squared distance test alone would
        // accept this circle; the sign has to be looked at separately.
        QTest::newRow("negative radius") << R"({"type": "C", "id": 1, "x": 100, "y": 100, "radius": -40})" << true
                                         << 0;
        QTest::newRow("circle far away") << R"({"type": "C", "id": 1, "x": -1e15, "y": 1e15, "radius": 100000})"
                                         << true << 0;
        QTest::newRow("huge polygon") << R"({"type": "PO", "id": 1, "points": [{"x": -1e9, "y": -1e9},
                                          {"x": 1e9, "y": -1e9}, {"x": 1e9, "y": 1e9}, {"x": -1e9, "y": 1e9}]})"
                                      << true << 49152;
        QTest::newRow("polygon of huge spikes") << R"({"type": "PO", "id": 1, "points": [{"x": 0, "y": 0},
                                                    {"x": 1e300, "y": 5}, {"x": 3, "y": 1e300}, {"x": -1e300, "y": -4}]})"
                                                << true << -1;
        // 1e999 is beyond the range of a double. Such a shape gives no area at all, unlike the
        // empty ones above, which stay in the map with no temperatures.
        QTest::newRow("infinite width") << R"({"type": "R", "id": 1, "x": 0, "y": 0, "w": 1e999, "h": 5})"
                                        << false << 0;
        QTest::newRow("infinite point") << R"({"type": "P", "id": 1, "x": -1e999, "y": 5})" << false << 0;
        // One bad corner is enough to drop the whole polygon; it is not measured with the
        // remaining corners.
        QTest::newRow("infinite vertex") << R"({"type": "PO", "id": 1, "points": [{"x": 0, "y": 0},
                                             {"x": 1e999, "y": 5}, {"x": 3, "y": 9}]})"
                                         << false << 0;
    }

    void hostileShapes()
    {
        QFETCH(QString, sShape);
        QFETCH(bool, bKept);
        QFETCH(int, nCount);
        // Each shape runs through both plane layouts and all four rotations, with both mirrorings
        // and a zoom of 3, so limits that hold only for the upright, unzoomed view would fail. The
        // counts stay the same, as a turn only swaps the 192 and 256 sides.
        for (const char* pDevice : {"VX320C Duo", "VX340"}) {
            for (int nRotate = 0; nRotate < 4; ++nRotate) {
                const QMap<QString, PhotoAreaInfo> areas = AreasOf(Shapes(sShape), DataJson(pDevice, nRotate, 3, 3));
                QCOMPARE(areas.size(), bKept ? 1 : 0);
                if (!bKept)
                    continue;
                const PhotoAreaInfo area = areas.first();
                QVERIFY(area.temps.size() <= 49152);
                if (nCount >= 0)
                    QCOMPARE(area.temps.size(), nCount);
                // Catches an average made from an empty list, which would be NaN.
                QVERIFY(std::isfinite(area.avgTemp));
            }
        }
    }

    void areasBeyondTheCap()
    {
        QStringList elements;
        // The ids are all different, so the 20 shapes too many can be dropped only by the limit
        // and not as duplicates.
        for (int i = 0; i < PhotoDataAnalysis::kMaxAreas + 20; ++i)
            elements << QStringLiteral(R"({"type": "P", "id": %1, "x": 1, "y": 1})").arg(i);
        // A later duplicate of a kept area still replaces it.
        elements << R"({"type": "P", "id": 0, "x": 2, "y": 1})";
        const QMap<QString, PhotoAreaInfo> areas = AreasOf(Shapes(elements.join(',')), DataJson("VX320C Duo"));
        QCOMPARE(areas.size(), PhotoDataAnalysis::kMaxAreas);
        // P0 was stored with x = 1, and the replacement with x = 2 comes when the map is already
        // full. The limit must therefore count new names only.
        QCOMPARE(areas.value("P0").x1, 2.0);
    }

    // The unit is the one current when the areas are computed; a map taken before keeps its values.
    void unitTakenWhenComputed()
    {
        PhotoDataAnalysis reader;
        PhotoParamInfo info;
        const QString sItemJson = Shapes(R"({"type": "R", "id": 1, "x": 30, "y": 30, "w": 30, "h": 30})");
        reader.analysisPhotoDataByJson(sItemJson, QString::fromUtf8(DataJson("VX320C Duo")), Bytes(IndexPlane()),
                                       info);
        // Held by value, so the Celsius results are still there for comparison after the reader
        // has rebuilt its own map.
        const QMap<QString, PhotoAreaInfo> celsius = reader.getAreaMap();
        const UnitGuard unit(2);
        // Switching the unit alone must change nothing in the reader: the stored temperatures are
        // not converted when they are fetched.
        QCOMPARE(reader.getAreaMap().value("R1").maxTemp, celsius.value("R1").maxTemp);
        // Measuring the shapes again is the step that applies the new unit; the photo does not
        // have to be read again.
        reader.analysisItemJson(sItemJson);
        const PhotoAreaInfo fahrenheit = reader.getAreaMap().value("R1");
        QCOMPARE(fahrenheit.temps.size(), celsius.value("R1").temps.size());
        QCOMPARE(fahrenheit.maxTemp, celsius.value("R1").maxTemp * 1.8f + 32.0f);
        // The first temperature belongs to shown pixel (20, 20), raw value 44796: 649.9375 C
        // becomes 649.9375 * 1.8 + 32 = 1201.8875 F.
        QCOMPARE(fahrenheit.temps.first(), celsius.value("R1").temps.first() * 1.8f + 32.0f);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed; QImage and QPolygonF work
// without a GUI application. The moc include after it is required because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestPhotoReader)
#include "tst_photoreader.moc"
