// The thermal photo file codec: round trips through its writers, the accept/refuse table of its readers on
// generated files of every layout, the parameters and device table, and broken input.
#include "PhotoFixtures.h"
#include "ThermalPhotoFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <functional>
#include <sys/stat.h>

using namespace ThermalPhotoFile;
using namespace PhotoFixtures;

// Builds thermal photo files in memory, runs them through the codec's writers and readers, and
// compares planes, pictures, parameters, errors and debug lines with what each case expects. A
// slot named with _data fills a table, and the slot of the same name without it runs once per row
// and takes the columns with QFETCH; the metatype declarations let the codec's own types travel in
// those rows. The tests share a temporary folder and the list of collected debug lines, which is
// emptied before each row. Helpers that use QCOMPARE return only from themselves on failure, so
// long loops ask Qt Test whether to stop.
Q_DECLARE_METATYPE(ThermalPhotoFile::ReadMode)
Q_DECLARE_METATYPE(ThermalPhotoFile::ReadError)
Q_DECLARE_METATYPE(ThermalPhotoFile::Layout)
Q_DECLARE_METATYPE(ThermalPhotoFile::KeySet)
Q_DECLARE_METATYPE(ThermalPhotoFile::SaveResult)
Q_DECLARE_METATYPE(PhotoParamInfo)

// Readable names in failed comparisons.
namespace ThermalPhotoFile {
// Qt Test finds this overload by argument-dependent lookup, so it has to stand in the namespace of
// the enum; in the anonymous namespace below, a failed QCOMPARE would not use it.
char* toString(ReadError eError)
{
    // The enum value is the index, so the names must stay in the order of the enumerators. An
    // enumerator added to ReadError needs its name at the same position here, or the lookup gives
    // a wrong name or reads past the array.
    static const char* names[] = {"None",       "OpenFailed",         "NoTempData", "ImageFailed",
                                  "NoItemJson", "SingleSourceMarker", "NoDataJson", "TooLarge",
                                  "NotPlainFile"};
    // Qt Test releases the returned text with delete[], so it must be a fresh copy from qstrdup
    // and not the literal itself.
    return qstrdup(names[static_cast<int>(eError)]);
}
char* toString(SaveResult eResult)
{
    static const char* names[] = {"Saved", "SourceUnreadable", "NoImage", "OpenFailed", "WriteFailed"};
    return qstrdup(names[static_cast<int>(eResult)]);
}
char* toString(Layout eLayout)
{
    static const char* names[] = {"WithSource", "OldA", "OldB"};
    return qstrdup(names[static_cast<int>(eLayout)]);
}
} // namespace ThermalPhotoFile

namespace {

// Debug-stream lines written while a test runs, to compare the readers' messages exactly.
QStringList g_messages;

// Stands in for Qt Test's own handler while the tests run. Debug lines are kept for comparison;
// warnings and other levels are neither kept nor passed on, so a reader message changed to a
// warning would vanish from the expected lists.
void CollectMessage(QtMsgType eType, const QMessageLogContext&, const QString& sText)
{
    if (eType == QtDebugMsg)
        g_messages << sText;
}

// Swapping with an empty list hands out the lines and clears the global in one step, so each call
// returns just what was written since the call before it. A second call right after the first
// gives an empty list.
QStringList TakeMessages()
{
    QStringList messages;
    messages.swap(g_messages);
    return messages;
}

// A file that cannot be opened and an empty file both come back as an empty array. A test that
// compares two results of this function needs some other check that the file holds anything, as
// the reader gives after the two saves in the resave test.
QByteArray ReadAll(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly cuts an existing file to nothing first, so rows can reuse one name
// without leftovers from a longer file. The data is flushed and the file closed when it goes out
// of scope, before the caller opens the path again.
bool WriteAll(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The parameters no file of the tests carries, to see which fields a reader changed.
PhotoParamInfo CallerParams()
{
    // Each of these values also lies within the range the parameter check accepts, for example
    // multiple 5 of at most 8 and emissivity 0.5 of at most 1. The replacedParams rows rely on it:
    // starting from these, the single value in the JSON is what gets replaced, and a flag for
    // another field would show up as a difference.
    PhotoParamInfo info;
    info.photo_rotate = 2;
    info.photo_mirror = 1;
    info.multiple = 5;
    info.colorize_id = 9;
    info.isuse_ruler = true;
    info.tempunit_id_ruler = 1;
    info.maxtemp_ruler = 99.5f;
    info.mintemp_ruler = -9.5f;
    info.gain = 7;
    info.correct_dist = 4.5f;
    info.correct_ems = 0.5f;
    info.correct_ta = -3.0f;
    info.device_type = QStringLiteral("caller");
    return info;
}

// Compares field by field so that a failure names the field. A field added to PhotoParamInfo needs
// a line here, or the tests will not notice when it is lost. A failure ends this function but not
// its caller.
void CompareInfo(const PhotoParamInfo& actual, const PhotoParamInfo& expected)
{
    QCOMPARE(actual.photo_rotate, expected.photo_rotate);
    QCOMPARE(actual.photo_mirror, expected.photo_mirror);
    QCOMPARE(actual.multiple, expected.multiple);
    QCOMPARE(actual.colorize_id, expected.colorize_id);
    QCOMPARE(actual.isuse_ruler, expected.isuse_ruler);
    QCOMPARE(actual.tempunit_id_ruler, expected.tempunit_id_ruler);
    // QCOMPARE takes floats as equal within a small relative tolerance, so values that went
    // through JSON text and back need no exact bit match. It also takes 0.0 and -0.0 as equal.
    QCOMPARE(actual.maxtemp_ruler, expected.maxtemp_ruler);
    QCOMPARE(actual.mintemp_ruler, expected.mintemp_ruler);
    QCOMPARE(actual.gain, expected.gain);
    QCOMPARE(actual.correct_dist, expected.correct_dist);
    QCOMPARE(actual.correct_ems, expected.correct_ems);
    QCOMPARE(actual.correct_ta, expected.correct_ta);
    QCOMPARE(actual.device_type, expected.device_type);
}

// Whatever a reader answers, an accepted file yields a whole plane.
void CheckAnyInput(const QByteArray& content)
{
    // The same bytes go through all three modes because each takes different pictures and sections
    // from a file. Any error is a valid answer here; demands are made just on what was accepted.
    for (ReadMode eMode : {ReadMode::Display, ReadMode::Source, ReadMode::Report}) {
        PhotoContent result;
        if (ReadPhotoContent(content, eMode, PhotoParamInfo(), result) == ReadError::None) {
            QCOMPARE(result.tempData.size(), kTempDataSize);
            // Holds also when the file itself says 0: garbageNeverCrashes drops the text
            // {"multiple": 0} into its input, and the reader has to turn that into 1 before
            // handing it out.
            QVERIFY(result.info.multiple >= 1);
        }
    }
    // The answers are ignored: for arbitrary bytes no particular one is right, and the calls are
    // made to see that they return. Both names are tried because the check looks at the file name
    // as well as at the bytes.
    CheckLibraryPhoto(content, QStringLiteral("a.png"));
    CheckLibraryPhoto(content, QStringLiteral("a.jpg"));
}

QByteArray WithBytesAt(QByteArray bytes, int nOffset, const QByteArray& insert)
{
    // Overwrites instead of inserting, so the length of the file and the start of the plane stay
    // where they were, provided the new bytes end within the array. The array is taken by value,
    // which leaves the caller's photo untouched for the next row.
    return bytes.replace(nOffset, insert.size(), insert);
}

} // namespace

// The tests write into one folder, so a test either uses file names of its own or writes its files
// anew for each row. A new test that reuses a name such as target.png or pipe.png has to expect
// what earlier rows left there.
class TestPhotoFile : public QObject {
    Q_OBJECT

private:
    // Removed with all its content when the test object goes, so no test cleans up after itself.
    QTemporaryDir m_dir;
    QtMessageHandler m_previousHandler = nullptr;

    // Joins the names and creates nothing; a test that wants a subfolder has to call mkpath for it
    // first.
    QString Path(const QString& sName) const { return m_dir.filePath(sName); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The handler Qt Test had installed is kept so that cleanupTestCase can put it back before
        // the final report. If the folder check above fails, the pointer stays null, and
        // installing null gives Qt's default handler.
        m_previousHandler = qInstallMessageHandler(CollectMessage);
    }
    void cleanupTestCase() { qInstallMessageHandler(m_previousHandler); }
    // Runs before each row, so lines from the row before cannot end up in this row's comparison,
    // even if that row failed halfway and left them behind.
    void init() { TakeMessages(); }

    // ---- Round trips --------------------------------------------------------------------------------------

    void liveRoundTrip_data()
    {
        QTest::addColumn<int>("eDeviceType");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("VX310, PNG") << 3 << QByteArray("PNG");
        QTest::newRow("VX340, JPEG") << 5 << QByteArray("JPG");
        QTest::newRow("VX350, JPEG") << 6 << QByteArray("JPG");
        QTest::newRow("VX320C Duo, PNG") << 7 << QByteArray("PNG");
        // Type 10 has no model string, as deviceTypeStrings shows, so the photo is written without
        // a device type and the reader must report bHasDeviceType as false.
        QTest::newRow("type outside the table, PNG") << 10 << QByteArray("PNG");
    }

    void liveRoundTrip()
    {
        QFETCH(int, eDeviceType);
        QFETCH(QByteArray, format);
        const QImage picture = Picture(240, 180, QColor(0xC0, 0x20, 0x20));
        const QImage source = Picture(240, 180, QColor(0x20, 0x20, 0xC0));
        const QByteArray plane = Plane(3);
        // A folder for each row, since rows can lead to the same file name: types 5 and 6 both
        // give 20240305070809-IR.jpg. In a shared folder the second save would move on to a name
        // with _1, and the test would read the photo of the row before.
        const QString sFolder = Path(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(sFolder));
        const QString sPath =
            QDir(sFolder).filePath(PhotoFileName(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), eDeviceType));
        // The plane goes in as a bare pointer without a length, so the array behind it must hold
        // kTempDataSize bytes, as Plane makes it.
        QCOMPARE(SaveLivePhoto(sPath, picture, source, ItemJson(), reinterpret_cast<const uint8_t*>(plane.constData()),
                               LiveParams(), eDeviceType),
                 SaveResult::Saved);

        // Any image viewer sees the main picture.
        const QByteArray file = ReadAll(sPath);
        // The main picture has to be the first thing in the file, byte for byte as EncodePicture
        // makes it, because a viewer reads from the start and ignores what follows the picture's
        // end.
        QVERIFY(file.startsWith(EncodePicture(picture, format.constData())));

        QImage image;
        // Sized beforehand because the reader copies the plane through a bare pointer and cannot
        // enlarge the array.
        QByteArray readPlane(kTempDataSize, '\0');
        QString sItemJson;
        PhotoParamInfo info;
        PhotoContent content;
        QVERIFY(ParsePhotoFile(sPath, image, reinterpret_cast<uint8_t*>(readPlane.data()), sItemJson, info, &content));
        const QByteArray sourceBytes = EncodePicture(source, format.constData());
        // JPEG loses detail, so the picture read is compared with the source after the same
        // encoding and decoding. PNG loses nothing and can be compared with the original picture
        // too.
        QCOMPARE(image, QImage::fromData(sourceBytes));
        // Two QImage objects of different pixel formats do not compare equal even when they show
        // the same colours, and a decoder may choose its own format, hence the conversion to the
        // format Picture uses.
        if (format == "PNG")
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), source);
        QCOMPARE(sItemJson, ItemJson());
        QCOMPARE(readPlane, plane);
        // LiveParams carries no model; the writer derives it from the device type number. The
        // fields LiveParams leaves alone must come back with their defaults.
        PhotoParamInfo expected = LiveParams();
        expected.device_type = DeviceTypeString(eDeviceType);
        CompareInfo(info, expected);
        QCOMPARE(content.eLayout, Layout::WithSource);
        QCOMPARE(content.bHasDeviceType, !expected.device_type.isEmpty());

        QByteArray sourceRead;
        // This reader hands out the encoded bytes instead of a decoded picture, so here exact
        // equality can be asked for JPEG as well.
        QVERIFY(ReadPhotoSourceData(sPath, sourceRead, reinterpret_cast<uint8_t*>(readPlane.data()), sItemJson, info));
        QCOMPARE(sourceRead, sourceBytes);

        // The report reader takes the main picture, and none from a JPEG photo.
        PhotoContent report;
        QCOMPARE(ReadPhotoFile(sPath, ReadMode::Report, PhotoParamInfo(), report), ReadError::None);
        QCOMPARE(report.image.isNull(), format == "JPG");
        if (format == "PNG")
            QCOMPARE(report.image.convertToFormat(QImage::Format_ARGB32), picture);
        QCOMPARE(report.tempData, plane);
        // A successful read is silent: three reads of a good photo must leave no debug line at
        // all.
        QCOMPARE(TakeMessages(), QStringList());
    }

    void livePhotoTakesTheNextFreeName_data()
    {
        QTest::addColumn<int>("eDeviceType");
        QTest::addColumn<QStringList>("listTaken");
        QTest::addColumn<QStringList>("listLinked");
        QTest::addColumn<QString>("sWritten");
        QTest::newRow("PNG, name free") << 3 << QStringList() << QStringList() << "20240305070809.png";
        QTest::newRow("PNG, name taken")
            << 3 << QStringList({"20240305070809.png"}) << QStringList() << "20240305070809_1.png";
        QTest::newRow("PNG, two names taken") << 3 << QStringList({"20240305070809.png", "20240305070809_1.png"})
                                              << QStringList() << "20240305070809_2.png";
        // The counter goes before the -IR ending, not at the end of the base name:
        // 20240305070809-IR.jpg becomes 20240305070809_1-IR.jpg.
        QTest::newRow("JPEG, name taken")
            << 5 << QStringList({"20240305070809-IR.jpg"}) << QStringList() << "20240305070809_1-IR.jpg";
        // A link that leads nowhere counts as a taken name although QFile::exists answers false
        // for it. A search for a free name by that function alone would pick this one and write
        // through the link.
        QTest::newRow("PNG, link to nowhere at the name")
            << 3 << QStringList() << QStringList({"20240305070809.png"}) << "20240305070809_1.png";
        // Mixes both kinds of taken name in one search: the plain name and _1 are links, _2 is a
        // file, so _3 is the first free one.
        QTest::newRow("PNG, links to nowhere at two names, a file at the next")
            << 3 << QStringList({"20240305070809_2.png"})
            << QStringList({"20240305070809.png", "20240305070809_1.png"}) << "20240305070809_3.png";
        QTest::newRow("JPEG, link to nowhere at the name")
            << 5 << QStringList() << QStringList({"20240305070809-IR.jpg"}) << "20240305070809_1-IR.jpg";
    }

    // A file under the photo's name (an earlier run, a clock set back) stays as it was, and a link placed there
    // (leading nowhere yet) is never written through; the photo takes the next free name and nothing else is left
    // in the folder.
    void livePhotoTakesTheNextFreeName()
    {
        QFETCH(int, eDeviceType);
        QFETCH(QStringList, listTaken);
        QFETCH(QStringList, listLinked);
        QFETCH(QString, sWritten);
        const QString sTag = QString::fromLatin1(QTest::currentDataTag());
        const QDir folder(Path(QStringLiteral("free-") + sTag));
        // The links point into this second folder. If the save followed one, the photo would
        // appear here, which the last comparison of the test would show.
        const QDir elsewhere(Path(QStringLiteral("elsewhere-") + sTag));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(elsewhere.mkpath(QStringLiteral(".")));
        for (const QString& sName : listTaken)
            QVERIFY(WriteAll(folder.filePath(sName), "earlier"));
        // The first argument is the place the link leads to, the second the link itself. Nothing
        // is created at the first, so the link dangles.
        for (const QString& sName : listLinked)
            QVERIFY(QFile::link(elsewhere.filePath(sName), folder.filePath(sName)));
        const QByteArray plane = Plane(6);
        const QString sPath = folder.filePath(PhotoFileName(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), eDeviceType));
        QString sPathWritten;
        QCOMPARE(SaveLivePhoto(sPath, Picture(240, 180, Qt::red), Picture(240, 180, Qt::blue), ItemJson(),
                               reinterpret_cast<const uint8_t*>(plane.constData()), LiveParams(), eDeviceType,
                               &sPathWritten),
                 SaveResult::Saved);
        // The name asked for and the name written can differ, so the caller learns the real one
        // through the last argument and must use that from here on.
        QCOMPARE(sPathWritten, folder.filePath(sWritten));
        for (const QString& sName : listTaken)
            QCOMPARE(ReadAll(folder.filePath(sName)), QByteArray("earlier"));
        PhotoContent content;
        QCOMPARE(ReadPhotoFile(sPathWritten, ReadMode::Source, PhotoParamInfo(), content), ReadError::None);
        QCOMPARE(content.tempData, plane);
        // The whole folder is listed, not just the expected names, so a leftover temporary file
        // fails the test as well. Both lists are sorted by name to make them comparable.
        QStringList listExpected = listTaken + listLinked;
        listExpected << sWritten;
        listExpected.sort();
        // QDir::System is needed to list links that lead nowhere, and QDir::Hidden to catch
        // temporary files whose names start with a dot. Without the first, the linked rows would
        // miss their links.
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 listExpected);
        // The links still lead nowhere.
        QCOMPARE(elsewhere.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void resaveKeepsSourcePlaneAndParameters()
    {
        const QString sPath = Path(QStringLiteral("resave.png"));
        const QByteArray plane = Plane(5);
        const QImage source = Picture(240, 180, Qt::darkCyan);
        QCOMPARE(SaveLivePhoto(sPath, Picture(240, 180, Qt::red), source, ItemJson(),
                               reinterpret_cast<const uint8_t*>(plane.constData()), LiveParams(), 4),
                 SaveResult::Saved);
        const QByteArray original = ReadAll(sPath);

        const QImage rendered = Picture(320, 240, Qt::yellow);
        const QString sNewItems = QStringLiteral("[\n    {\n        \"id\": 3,\n        \"type\": \"C\"\n    }\n]\n");
        // The save functions take the new picture and shapes from this callback, which fills both
        // by reference and returns true when there is a picture. It captures local variables by
        // reference, so it may be used just as long as this test runs.
        const auto render = [&](QImage& image, QString& sItemJson) {
            image = rendered;
            sItemJson = sNewItems;
            return true;
        };
        PhotoSaveInfo saveInfo;
        saveInfo.isuse_ruler = true;
        saveInfo.maxtemp_ruler = 40.5f;
        saveInfo.mintemp_ruler = 10.25f;
        saveInfo.photo_rotate = 1;
        saveInfo.photo_mirror = 3;

        const QString sCopy = Path(QStringLiteral("resave-copy.png"));
        // The copy is made before the save in place because both must start from the same file.
        // The copy leaves its source unchanged, which the next line checks, and then both ways of
        // saving have to write identical bytes.
        QCOMPARE(SavePhotoAs(saveInfo, sPath, sCopy, 1, render), SaveResult::Saved);
        QCOMPARE(ReadAll(sPath), original);
        QCOMPARE(SavePhoto(saveInfo, sPath, 1, render), SaveResult::Saved);
        QCOMPARE(ReadAll(sPath), ReadAll(sCopy));

        // The result mixes three origins. Palette, gain, distance, emissivity, ambient temperature
        // and model come from the file; ruler, its limits, rotation and mirroring come from
        // saveInfo; the ruler's unit comes from the separate argument, so the 2 in the file
        // becomes 1.
        PhotoParamInfo expected = LiveParams();
        expected.device_type = QStringLiteral("VX310Plus");
        expected.isuse_ruler = true;
        expected.maxtemp_ruler = 40.5f;
        expected.mintemp_ruler = 10.25f;
        expected.photo_rotate = 1;
        expected.photo_mirror = 3;
        expected.tempunit_id_ruler = 1;

        QByteArray sourceRead;
        QByteArray readPlane(kTempDataSize, '\0');
        QString sItemJson;
        PhotoParamInfo info;
        QVERIFY(ReadPhotoSourceData(sPath, sourceRead, reinterpret_cast<uint8_t*>(readPlane.data()), sItemJson, info));
        // The source picture must pass through a save as the same encoded bytes. Decoding and
        // encoding it again on each save would wear down a JPEG source a little more every time.
        QCOMPARE(sourceRead, EncodePicture(source, "PNG"));
        QCOMPARE(readPlane, plane);
        QCOMPARE(sItemJson, sNewItems);
        CompareInfo(info, expected);
        QVERIFY(ReadAll(sPath).startsWith(EncodePicture(rendered, "PNG")));
    }

    void resaveOldLayoutA()
    {
        const QString sOld = Path(QStringLiteral("old-a.png"));
        const QByteArray png = Png();
        const QByteArray plane = Plane(1);
        QVERIFY(WriteAll(sOld, OldLayoutA(png, 4, plane)));
        const auto render = [](QImage& image, QString& sItemJson) {
            image = Picture(240, 320, Qt::gray);
            sItemJson = QStringLiteral("[]");
            return true;
        };
        // Saving an old photo writes the current layout. Layout A holds a single picture, so that
        // picture becomes the source picture of the new file, while the rendered one takes the
        // first place.
        const QString sTarget = Path(QStringLiteral("old-a-saved.png"));
        QCOMPARE(SavePhotoAs(PhotoSaveInfo(), sOld, sTarget, 0, render), SaveResult::Saved);

        PhotoContent content;
        // The caller's values go in on purpose: the saved file has to state each parameter itself,
        // so none of the caller's may be left in the result.
        QCOMPARE(ReadPhotoFile(sTarget, ReadMode::Source, CallerParams(), content), ReadError::None);
        QCOMPARE(content.eLayout, Layout::WithSource);
        QCOMPARE(content.imageBytes, png);
        QCOMPARE(content.tempData, plane);
        PhotoParamInfo expected; // the defaults, with the old multiple byte
        expected.multiple = 4;
        CompareInfo(content.info, expected);
        // The old file names no model. The save writes the key with an empty text, so the key is
        // present while no row of the device table matches it.
        QVERIFY(content.bHasDeviceType);
        QVERIFY(!content.device.bListed);
    }

    void resaveJpegPhotoWritesPng()
    {
        const QString sPath = Path(QStringLiteral("20240101120000-IR.jpg"));
        const QByteArray plane = Plane(2);
        QCOMPARE(SaveLivePhoto(sPath, Picture(180, 240, Qt::red), Picture(180, 240, Qt::blue), ItemJson(),
                               reinterpret_cast<const uint8_t*>(plane.constData()), PhotoParamInfo(), 5),
                 SaveResult::Saved);
        const auto render = [](QImage& image, QString& sItemJson) {
            image = Picture(180, 240, Qt::green);
            sItemJson = ItemJson();
            return true;
        };
        // Saving in place keeps the name with its .jpg ending but writes PNG pictures. The checks
        // below make sure that the readers and the library check go by the content for such a
        // photo.
        QCOMPARE(SavePhoto(PhotoSaveInfo(), sPath, 0, render), SaveResult::Saved);
        const QByteArray file = ReadAll(sPath);
        QVERIFY(file.startsWith("\x89PNG"));
        for (ReadMode eMode : {ReadMode::Display, ReadMode::Source, ReadMode::Report}) {
            PhotoContent content;
            QCOMPARE(ReadPhotoContent(file, eMode, PhotoParamInfo(), content), ReadError::None);
            QCOMPARE(content.tempData, plane);
        }
        QVERIFY(CheckLibraryPhoto(file, sPath).bIsThermal);
    }

    // ---- What the readers accept ----------------------------------------------------------------------------

    void readerAcceptance_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ReadMode>("eMode");
        QTest::addColumn<ReadError>("eExpected");
        QTest::addColumn<Layout>("eLayout");

        using E = ReadError;
        const QByteArray png = Png();
        const QByteArray plane = Plane();
        const QByteArray junk(40, 'j');
        const QByteArray src(kImageSrcMarker);
        const QByteArray items(kItemJsonMarker);
        const QByteArray data(kDataJsonMarker);
        const QByteArray shapes = items + ItemJson().toUtf8() + items;
        // One content becomes three rows, one per mode, since the modes look at different pictures
        // and sections and may give different answers. The layout is compared just for accepted
        // files; for a refused one the value in the row has no effect.
        const auto rows = [&](const char* name, const QByteArray& content, E eDisplay, E eSource, E eReport,
                              Layout eLayout) {
            QTest::addRow("%s, display", name) << content << ReadMode::Display << eDisplay << eLayout;
            QTest::addRow("%s, source", name) << content << ReadMode::Source << eSource << eLayout;
            QTest::addRow("%s, report", name) << content << ReadMode::Report << eReport << eLayout;
        };
        const auto same = [&](const char* name, const QByteArray& content, E eError,
                              Layout eLayout = Layout::WithSource) { rows(name, content, eError, eError, eError, eLayout); };

        same("current layout", FullPhoto(), E::None);
        same("current layout without DataJson", PhotoWithoutDataJson(Png(8, 8, Qt::red), plane), E::None);
        same("current layout, JPEG pictures",
             FullPhoto(Jpeg(), Jpeg(), ItemJson(), DataJsonText(LiveParams(), false), plane), E::None);
        // Parameters that cannot be read do not cost the photo: picture, shapes and plane are
        // still handed out.
        same("DataJson not JSON", FullPhoto(png, png, ItemJson(), "{not json", plane), E::None);
        // The plane must have its full 98,304 bytes after the last section marker. With one byte
        // missing the file is refused instead of being read with a plane that starts too early.
        same("current layout cut short by one byte", FullPhoto().chopped(1), E::NoTempData);
        same("no DataJson, cut short by one byte", PhotoWithoutDataJson(png, plane).chopped(1), E::NoTempData);

        // 98,304 bytes after the last source marker are too few; with one more the next check decides.
        same("98,304 bytes after the source marker", png + src + junk + src + QByteArray(kTempDataSize, 'x'),
             E::NoTempData);
        // Shows the order of the checks. The length passes first; then display tries to decode the
        // source picture, which is 40 letters, and fails there, while source and report do not
        // decode it and go on to the missing shapes.
        rows("98,305 bytes after the source marker", png + src + junk + src + QByteArray(kTempDataSize + 1, 'x'),
             E::ImageFailed, E::NoItemJson, E::NoItemJson, Layout::WithSource);
        // Display and source both hand out the source picture and refuse an empty one. Report
        // takes the main picture and can do without it.
        rows("empty source picture", png + src + src + shapes + plane, E::ImageFailed, E::ImageFailed, E::None,
             Layout::WithSource);
        // The extra byte x makes 98,305 bytes after the last source marker, so the length check
        // passes and the missing shapes section is what refuses the file. Without it the row would
        // end in NoTempData and test something else.
        same("no shapes section", png + src + png + src + plane + "x", E::NoItemJson);
        same("one shapes marker", png + src + png + src + items + plane + "x", E::NoItemJson);
        // A file with one source marker is not tried as an old layout, although it starts with a
        // PNG and ends with a plane.
        same("one source marker", png + src + png + shapes + plane + "x", E::SingleSourceMarker);
        {
            const QByteArray photo = FullPhoto();
            const int nPlane = photo.size() - kTempDataSize;
            // The section ends at the last marker found, so a marker within the plane moves the
            // supposed start of the plane. At offset 1,000 there remain 98,304 - 1,000 - 12 =
            // 97,292 bytes, too few, and the photo is refused. Plane never makes such bytes by
            // itself, so they are planted.
            same("third source marker inside the plane", WithBytesAt(photo, nPlane + 1000, src), E::NoTempData);
            const QByteArray noData = PhotoWithoutDataJson(png, plane);
            const int nNoDataPlane = noData.size() - kTempDataSize;
            same("DataJson markers inside the plane",
                 WithBytesAt(WithBytesAt(noData, nNoDataPlane + 100, data), nNoDataPlane + 200, data), E::NoTempData);
        }

        // Sections out of order are refused instead of read from the wrong place.
        same("source markers sharing their WK", png + "WKImageSrcWKImageSrcWK" + shapes + plane, E::ImageFailed);
        same("shapes markers inside the source picture", png + src + png + items + items + src + plane + "x",
             E::NoItemJson);
        same("DataJson before the shapes", png + src + png + src + data + items + data + items + plane, E::NoTempData);

        // Old layout A: one byte of multiple and the plane after the PNG's end chunk.
        rows("old layout A, 98,305 bytes after the picture", OldLayoutA(png, 2, plane), E::None, E::None,
             E::NoDataJson, Layout::OldA);
        same("old layout A, 98,304 bytes after the picture", OldLayoutA(png, 2, plane).chopped(1), E::NoTempData,
             Layout::OldA);
        // The PNG signature is replaced, but the end chunk remains, so the layout is still
        // recognised. Source hands out the bytes without decoding them and succeeds; report fails
        // at the picture before it comes to the missing DataJson.
        rows("old layout A, picture not decodable", OldLayoutA("junk" + png.mid(8), 1, plane), E::ImageFailed,
             E::None, E::ImageFailed, Layout::OldA);
        same("no PNG end, no markers", junk + plane + plane, E::NoTempData);
        same("old layout B", OldLayoutB(png, OldDataJson(), plane), E::None, Layout::OldB);
        same("old layout B, plane one byte short", OldLayoutB(png, OldDataJson(), plane).chopped(1), E::NoTempData,
             Layout::OldB);
        same("old layout B, DataJson before the picture's end", png + data + OldDataJson() + data + png + "x" + plane,
             E::NoTempData, Layout::OldB);
        // The bytes IEND within the parameter text must not be taken for the end of the picture,
        // or the plane would be looked for in the wrong place.
        same("old layout B, PNG end named in DataJson",
             OldLayoutB(png, "{\"device_type\": \"IEND\", \"gain\": 0}", plane), E::None, Layout::OldB);

        // Pictures are decoded only when they are PNG or JPEG of a sane size.
        const QByteArray wide = EncodePicture(QImage(kMaxPictureSide + 1, 1, QImage::Format_ARGB32), "PNG");
        const QByteArray widest = EncodePicture(QImage(kMaxPictureSide, 1, QImage::Format_ARGB32), "PNG");
        // The size limit counts where a picture is decoded. Display decodes the source picture and
        // refuses it, source passes its bytes on, and report decodes the small main picture. The
        // next row shows that the limit itself is still allowed.
        rows("source picture wider than the limit", png + src + wide + src + shapes + plane, E::ImageFailed,
             E::None, E::None, Layout::WithSource);
        same("source picture as wide as the limit", png + src + widest + src + shapes + plane, E::None);
        // Qt could decode this format, and it is refused nevertheless, so the rule is the short
        // list of formats and not what the installed plugins can read.
        const QByteArray bmp = EncodePicture(Picture(8, 8, Qt::red), "BMP");
        rows("source picture in another format", png + src + bmp + src + shapes + plane, E::ImageFailed, E::None,
             E::None, Layout::WithSource);
    }

    void readerAcceptance()
    {
        QFETCH(QByteArray, content);
        QFETCH(ReadMode, eMode);
        QFETCH(ReadError, eExpected);
        QFETCH(Layout, eLayout);

        const QString sPath = Path(QStringLiteral("acceptance.png"));
        QVERIFY(WriteAll(sPath, content));
        PhotoContent result;
        QCOMPARE(ReadPhotoFile(sPath, eMode, PhotoParamInfo(), result), eExpected);

        // The messages that end in a space are followed by the path; the path is added to a copy,
        // since this map is shared by all rows. A single source marker is refused without any
        // message, the same as success in this respect.
        static const QMap<ReadError, QString> messages = {
            {ReadError::None, QString()},
            {ReadError::SingleSourceMarker, QString()},
            {ReadError::NoTempData, QStringLiteral("No TempData found in PNG file: ")},
            {ReadError::ImageFailed, QStringLiteral("Image loadFromData failed: ")},
            {ReadError::NoItemJson, QStringLiteral("image json data is none")},
            {ReadError::NoDataJson, QStringLiteral("DataJson not found: ")},
        };
        QString sExpected = messages.value(eExpected);
        if (sExpected.endsWith(QLatin1Char(' ')))
            sExpected += sPath;
        // The list is compared whole, so a second line for the same failure is an error just like
        // a missing one.
        QCOMPARE(TakeMessages(), sExpected.isEmpty() ? QStringList() : QStringList{sExpected});

        if (eExpected == ReadError::None) {
            QCOMPARE(result.eLayout, eLayout);
            // In each accepted layout the plane is the last part of the file, so the end of the
            // content is the expected value without knowing the layout.
            QCOMPARE(result.tempData, content.right(kTempDataSize));
            // Display keeps the bytes too: the pane saves the photo again from what it read.
            QCOMPARE(result.imageBytes.isEmpty(), eMode == ReadMode::Report);
        }
    }

    void oldLayoutAMultiple_data()
    {
        QTest::addColumn<int>("nByte");
        QTest::addColumn<int>("nMultiple");
        QTest::newRow("0 reads as 1") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("255, unsigned, beyond the largest zoom: 1") << 255 << 1;
    }

    void oldLayoutAMultiple()
    {
        QFETCH(int, nByte);
        QFETCH(int, nMultiple);
        PhotoContent content;
        QCOMPARE(ReadPhotoContent(OldLayoutA(Png(), static_cast<quint8>(nByte), Plane()), ReadMode::Display,
                                  CallerParams(), content),
                 ReadError::None);
        // Layout A carries a multiple and nothing else, so each other field must still hold what
        // the caller passed in. Byte 4 changes 5 to 4; bytes 0 and 255 fall outside 1 to 8 and
        // become 1.
        PhotoParamInfo expected = CallerParams();
        expected.multiple = nMultiple;
        CompareInfo(content.info, expected);
        QVERIFY(!content.bHasDataJson);
    }

    // ---- Parameters -----------------------------------------------------------------------------------------

    void dataJsonKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<KeySet>("eKeySet");
        QTest::addColumn<PhotoParamInfo>("expected");

        const QByteArray all = "{\"multiple\": 2, \"colorize_id\": 4, \"photo_rotate\": 3, \"photo_mirror\": 2,"
                               " \"isuse_ruler\": false, \"tempunit_id_ruler\": 2, \"maxtemp_ruler\": 50.5,"
                               " \"mintemp_ruler\": 12.25, \"gain\": 0, \"correct_dist\": 1.5,"
                               " \"correct_ems\": 0.75, \"correct_ta\": 21.5, \"device_type\": \"VR310\"}";
        PhotoParamInfo full = CallerParams();
        full.multiple = 2;
        full.colorize_id = 4;
        full.photo_rotate = 3;
        full.photo_mirror = 2;
        full.isuse_ruler = false;
        full.tempunit_id_ruler = 2;
        full.maxtemp_ruler = 50.5f;
        full.mintemp_ruler = 12.25f;
        full.gain = 0;
        full.correct_dist = 1.5f;
        full.correct_ems = 0.75f;
        full.correct_ta = 21.5f;
        full.device_type = QStringLiteral("VR310");
        QTest::newRow("every key, full set") << all << KeySet::Full << full;

        // The short set leaves out rotation, mirroring and the four ruler fields. Their keys stand
        // in this text, but the caller's values must survive.
        PhotoParamInfo shortSet = full;
        const PhotoParamInfo caller = CallerParams();
        shortSet.photo_rotate = caller.photo_rotate;
        shortSet.photo_mirror = caller.photo_mirror;
        shortSet.isuse_ruler = caller.isuse_ruler;
        shortSet.tempunit_id_ruler = caller.tempunit_id_ruler;
        shortSet.maxtemp_ruler = caller.maxtemp_ruler;
        shortSet.mintemp_ruler = caller.mintemp_ruler;
        QTest::newRow("every key, short set") << all << KeySet::Short << shortSet;

        QTest::newRow("no keys") << QByteArray("{}") << KeySet::Full << caller;
        // An object cut short keeps its whole members (partlyReadSection tells what was not read).
        PhotoParamInfo cutShort = caller;
        cutShort.multiple = 2;
        QTest::newRow("not JSON") << QByteArray("{\"multiple\": 2") << KeySet::Full << cutShort;
        QTest::newRow("an array") << QByteArray("[{\"multiple\": 2}]") << KeySet::Full << caller;

        const auto withMultiple = [&caller](int nMultiple) {
            PhotoParamInfo info = caller;
            info.multiple = nMultiple;
            return info;
        };
        // Unchecked here: the check replaces what is out of range (replacedParams).
        QTest::newRow("multiple 0") << QByteArray("{\"multiple\": 0}") << KeySet::Short << withMultiple(0);
        QTest::newRow("multiple -5") << QByteArray("{\"multiple\": -5}") << KeySet::Full << withMultiple(-5);
        QTest::newRow("multiple as text reads as 0") << QByteArray("{\"multiple\": \"4\"}") << KeySet::Full
                                                     << withMultiple(0);
        QTest::newRow("multiple 3") << QByteArray("{\"multiple\": 3}") << KeySet::Full << withMultiple(3);
        // A fraction is not cut to 2: it becomes INT_MAX, which lies beyond the valid range, so
        // the later check replaces it and reports it instead of using a number the file does not
        // contain.
        QTest::newRow("multiple 2.5 lies beyond") << QByteArray("{\"multiple\": 2.5}") << KeySet::Full
                                                  << withMultiple(INT_MAX);

        // Numbers JSON cannot hold cost nothing else of the text: they read beyond the range on their side.
        PhotoParamInfo loose = caller;
        // NaN and values too large go to the upper end of the type, negative ones to the lower:
        // FLT_MAX and -FLT_MAX for floats, INT_MAX and INT_MIN for integers. All four are out of
        // range for the later check, while the valid keys in between are read as usual.
        loose.correct_ems = FLT_MAX;
        loose.correct_ta = -FLT_MAX;
        loose.correct_dist = 1.5f;
        loose.multiple = INT_MAX;
        loose.photo_rotate = INT_MIN;
        loose.colorize_id = 4;
        loose.device_type = QStringLiteral("VR310");
        QTest::newRow("NaN, -1e999, Infinity, -inf among valid keys")
            << QByteArray("{\"correct_ems\": NaN, \"correct_ta\": -1e999, \"multiple\": Infinity,"
                          " \"photo_rotate\": -inf, \"correct_dist\": 1.5, \"colorize_id\": 4,"
                          " \"device_type\": \"VR310\"}")
            << KeySet::Full << loose;
        // Any other value JSON cannot hold costs nothing else either.
        PhotoParamInfo word = caller;
        word.correct_ems = FLT_MAX;
        word.colorize_id = INT_MAX;
        word.device_type = QStringLiteral("VR310");
        QTest::newRow("a word that is no number")
            << QByteArray("{\"correct_ems\": NaN, \"colorize_id\": four, \"device_type\": \"VR310\"}") << KeySet::Full
            << word;
        // Too small is treated differently from too large: the number is rounded to zero. Whether
        // zero is usable is again left to the later check, which refuses it for emissivity and
        // multiple.
        PhotoParamInfo tiny = caller;
        tiny.correct_ems = 0.0f;
        tiny.correct_ta = -0.0f;
        tiny.correct_dist = 1.5f;
        tiny.multiple = 0;
        tiny.device_type = QStringLiteral("VR310");
        QTest::newRow("numbers too small for a double read as zero")
            << QByteArray("{\"correct_ems\": 1e-999, \"correct_ta\": -2.5e-400, \"multiple\": 1e-999,"
                          " \"correct_dist\": 1.5, \"device_type\": \"VR310\"}")
            << KeySet::Full << tiny;
        // A key with no value or with null leaves the caller's value alone, so emissivity stays
        // 0.5 and gain stays 7. That differs from a word or NaN, which overwrite the field with a
        // value out of range.
        PhotoParamInfo gaps = caller;
        gaps.correct_dist = 1.5f;
        gaps.device_type = QStringLiteral("VR310");
        QTest::newRow("values missing or null read as keys missing")
            << QByteArray("{\"correct_ems\": , \"correct_ta\": null, \"correct_dist\": 1.5, \"multiple\": ,"
                          " \"device_type\": \"VR310\", \"gain\": }")
            << KeySet::Full << gaps;
        // A missing leading zero and a plus sign are understood, so .5 and +5 are read as meant.
        // Hexadecimal is not: 0x10 does not become 16 but goes beyond the range.
        PhotoParamInfo forms = caller;
        forms.correct_ems = 0.5f;
        forms.colorize_id = 5;
        forms.correct_ta = FLT_MAX;
        QTest::newRow("numbers in forms JSON does not take")
            << QByteArray("{\"correct_ems\": .5, \"colorize_id\": +5, \"correct_ta\": 0x10}") << KeySet::Full << forms;

        // 1e300 fits a double but not a float, and in C++ converting such a value is undefined. It
        // has to be limited to FLT_MAX before the conversion.
        PhotoParamInfo huge = caller;
        huge.maxtemp_ruler = FLT_MAX;
        huge.mintemp_ruler = -FLT_MAX;
        QTest::newRow("limits beyond float")
            << QByteArray("{\"maxtemp_ruler\": 1e300, \"mintemp_ruler\": -1e300}") << KeySet::Full << huge;

        // Bytes that are no JSON text cost the member that holds them, not the text around it, which is read
        // loosely: 68 KB of control bytes inside a string, beside a value JSON cannot hold.
        QByteArray binary(68 * 1024, '\0');
        // Gives the values 1 to 31 in turn: control bytes without a zero, a quote or a backslash,
        // so the string still ends where its closing quote stands.
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = static_cast<char>(1 + i % 31);
        const QByteArray binaryText = "{\"multiple\": 3, \"correct_ems\": NaN, \"device_type\": \"" + binary + "\"}";
        PhotoParamInfo aroundBinary = caller;
        aroundBinary.multiple = 3;
        aroundBinary.correct_ems = FLT_MAX;
        QTest::newRow("binary bytes") << binaryText << KeySet::Full << aroundBinary;
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("{\"multiple\": 3, \"correct_ems\": NaN, \"device_type\": \"\xff\xfe\"}") << KeySet::Full
            << aroundBinary;

        // A key with a value of the wrong type clears the name, whereas a missing key keeps the
        // caller's. The model of another photo must not be reported for a file that names one
        // unreadably.
        PhotoParamInfo noDevice = caller;
        noDevice.device_type.clear();
        QTest::newRow("device type not a string") << QByteArray("{\"device_type\": 5}") << KeySet::Full << noDevice;
    }

    void dataJsonKeys()
    {
        QFETCH(QByteArray, json);
        QFETCH(KeySet, eKeySet);
        QFETCH(PhotoParamInfo, expected);
        PhotoParamInfo info = CallerParams();
        // Applies the keys without the range check, which is why expected values such as 0 or
        // INT_MAX can appear here.
        ApplyDataJson(json, eKeySet, info);
        CompareInfo(info, expected);
    }

    // A section of which a part cannot be read keeps every member that can, and says which could not: by key where
    // its key can be read, else as a part without one.
    void partlyReadSection_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<PhotoParamInfo>("expected");
        QTest::addColumn<QStringList>("unreadKeys");
        QTest::addColumn<bool>("bRest");
        const auto with = [](const std::function<void(PhotoParamInfo&)>& fnChange) {
            PhotoParamInfo info = CallerParams();
            fnChange(info);
            return info;
        };
        // Shared by the rows where one damaged member stands among good ones: whatever is wrong
        // with that member, these three values must arrive.
        const auto emissivityAndModel = with([](PhotoParamInfo& i) {
            i.correct_ems = 0.75f;
            i.correct_dist = 1.5f;
            i.device_type = QStringLiteral("VX310");
        });
        // The issue's photo: a note of one byte that is not UTF-8 beside the measurement values.
        QTest::newRow("a note not UTF-8")
            << QByteArray("{\"correct_ems\": 0.75, \"note\": \"caf\xe9\", \"device_type\": \"VX310\",\n"
                          " \"correct_dist\": 1.5}")
            << emissivityAndModel << QStringList{"note"} << false;
        // Qt's parser takes control bytes in a text that is JSON otherwise; a text read loosely or by members does not.
        PhotoParamInfo beyond = emissivityAndModel;
        beyond.multiple = INT_MAX;
        QTest::newRow("a note of control bytes beside a value JSON cannot hold")
            << QByteArray("{\"correct_ems\": 0.75, \"note\": \"a\x01\x02\", \"device_type\": \"VX310\","
                          " \"correct_dist\": 1.5, \"multiple\": NaN}")
            << beyond << QStringList{"note"} << false;
        QTest::newRow("a value the program reads")
            << QByteArray("{\"correct_ems\": 0.75, \"correct_ta\": 2\xb0, \"device_type\": \"VX310\","
                          " \"correct_dist\": 1.5}")
            << emissivityAndModel << QStringList{"correct_ta"} << false;
        // The key is reported with the replacement character in place of the bad byte, and its
        // value is not used. The array is given up as a whole because of one bad element, and the
        // comma within the nested string must not be taken for the end of a member.
        QTest::newRow("a key not UTF-8")
            << QByteArray("{\"n\xe9\": 1, \"correct_ta\": 20, \"list\": [1, \"x\xff\", {\"a\": \",\"}]}")
            << with([](PhotoParamInfo& i) { i.correct_ta = 20.0f; })
            << QStringList{QStringLiteral("n\uFFFD"), "list"} << false;
        // Both marks are set here: the member is known by its key, and since its string never
        // ends, the text after it cannot be divided into members either.
        QTest::newRow("a string never closed")
            << QByteArray("{\"correct_ems\": 0.75, \"device_type\": \"VX310")
            << with([](PhotoParamInfo& i) { i.correct_ems = 0.75f; }) << QStringList{"device_type"} << true;
        QTest::newRow("an object never closed")
            << QByteArray("{\"multiple\": 2") << with([](PhotoParamInfo& i) { i.multiple = 2; }) << QStringList()
            << true;
        QTest::newRow("text after the object")
            << QByteArray("{\"multiple\": 2} and more") << with([](PhotoParamInfo& i) { i.multiple = 2; })
            << QStringList() << true;
        // The 7 has no key to report, so it shows up in bRest alone; the multiple before it is
        // kept.
        QTest::newRow("a member without a key")
            << QByteArray("{\"multiple\": 2, 7, }") << with([](PhotoParamInfo& i) { i.multiple = 2; })
            << QStringList() << true;
        QTest::newRow("no object") << QByteArray("[1, 2]") << CallerParams() << QStringList() << true;
        // A text of members by the thousand is read one by one only as far as any writer's parameters go.
        QByteArray many = "{\"n\": \"\xe9\", \"correct_ems\": 0.75";
        for (int n = 0; n < 3000; ++n)
            many += ", \"k" + QByteArray::number(n) + "\": 0";
        many += ", \"multiple\": 2}";
        QTest::newRow("members by the thousand")
            << many << with([](PhotoParamInfo& i) { i.correct_ems = 0.75f; }) << QStringList{"n"} << true;
        QTest::newRow("binary bytes") << QByteArray("\x01\x02\xff", 3) << CallerParams() << QStringList() << true;
        // What reads whole or loosely leaves nothing unread.
        QTest::newRow("whole") << QByteArray("{\"multiple\": 2}") << with([](PhotoParamInfo& i) { i.multiple = 2; })
                               << QStringList() << false;
        // A NaN counts as read, since it was turned into a value out of range. Reporting it is the
        // task of the parameter check and not of this list.
        QTest::newRow("a value JSON cannot hold")
            << QByteArray("{\"correct_ems\": NaN}") << with([](PhotoParamInfo& i) { i.correct_ems = FLT_MAX; })
            << QStringList() << false;
        QTest::newRow("empty") << QByteArray() << CallerParams() << QStringList() << false;
    }

    void partlyReadSection()
    {
        QFETCH(QByteArray, json);
        QFETCH(PhotoParamInfo, expected);
        QFETCH(QStringList, unreadKeys);
        QFETCH(bool, bRest);
        PhotoParamInfo info = CallerParams();
        LooseJson::Unread unread;
        ApplyDataJson(json, KeySet::Full, info, nullptr, &unread);
        CompareInfo(info, expected);
        QCOMPARE(unread.keys, unreadKeys);
        QCOMPARE(unread.bRest, bRest);
        // The reader hands it on with the photo.
        PhotoContent content;
        content.info = CallerParams();
        // Only the unread parts are compared here. ReadDataJson also runs the range check, so its
        // parameters can differ from the expected ones, for example where multiple was INT_MAX and
        // is replaced by 1.
        ReadDataJson(json, KeySet::Full, content);
        QCOMPARE(content.dataJsonUnread.keys, unreadKeys);
        QCOMPARE(content.dataJsonUnread.bRest, bRest);
    }

    // Values a view or a correction cannot use are replaced when read, and the reader says which were.
    void replacedParams_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<PhotoParamInfo>("expected");
        QTest::addColumn<int>("replaced");
        const auto with = [](const std::function<void(PhotoParamInfo&)>& fnChange) {
            PhotoParamInfo info = CallerParams();
            fnChange(info);
            return info;
        };
        // What replaces a bad value depends on the field: emissivity, distance and ambient
        // temperature take these defaults, rotation and mirroring become 0, and multiple becomes
        // 1.
        const PhotoParamInfo defaults;
        using namespace PhotoParamCheck;
        QTest::newRow("rotation 7: unturned") << QByteArray(R"({"photo_rotate": 7})")
                                              << with([](PhotoParamInfo& i) { i.photo_rotate = 0; }) << int(Rotate);
        QTest::newRow("rotation -1: unturned") << QByteArray(R"({"photo_rotate": -1})")
                                               << with([](PhotoParamInfo& i) { i.photo_rotate = 0; }) << int(Rotate);
        QTest::newRow("rotation 3 kept") << QByteArray(R"({"photo_rotate": 3})")
                                         << with([](PhotoParamInfo& i) { i.photo_rotate = 3; }) << int(None);
        QTest::newRow("mirror 9: unmirrored") << QByteArray(R"({"photo_mirror": 9})")
                                              << with([](PhotoParamInfo& i) { i.photo_mirror = 0; }) << int(Mirror);
        QTest::newRow("emissivity 0") << QByteArray(R"({"correct_ems": 0})")
                                      << with([&](PhotoParamInfo& i) { i.correct_ems = defaults.correct_ems; })
                                      << int(Emissivity);
        QTest::newRow("emissivity -1") << QByteArray(R"({"correct_ems": -1})")
                                       << with([&](PhotoParamInfo& i) { i.correct_ems = defaults.correct_ems; })
                                       << int(Emissivity);
        QTest::newRow("emissivity 1.5") << QByteArray(R"({"correct_ems": 1.5})")
                                        << with([&](PhotoParamInfo& i) { i.correct_ems = defaults.correct_ems; })
                                        << int(Emissivity);
        QTest::newRow("emissivity 1 kept") << QByteArray(R"({"correct_ems": 1})")
                                           << with([](PhotoParamInfo& i) { i.correct_ems = 1.0f; }) << int(None);
        QTest::newRow("emissivity 0.01 kept") << QByteArray(R"({"correct_ems": 0.01})")
                                              << with([](PhotoParamInfo& i) { i.correct_ems = 0.01f; }) << int(None);
        QTest::newRow("distance -100") << QByteArray(R"({"correct_dist": -100})")
                                       << with([&](PhotoParamInfo& i) { i.correct_dist = defaults.correct_dist; })
                                       << int(Distance);
        QTest::newRow("distance 1e9") << QByteArray(R"({"correct_dist": 1e9})")
                                      << with([&](PhotoParamInfo& i) { i.correct_dist = defaults.correct_dist; })
                                      << int(Distance);
        // The lower limit is 0.3 and belongs to the range. The value is narrowed to float on
        // reading, so the comparison with the limit must not turn a written 0.3 away.
        QTest::newRow("distance 0.29") << QByteArray(R"({"correct_dist": 0.29})")
                                       << with([&](PhotoParamInfo& i) { i.correct_dist = defaults.correct_dist; })
                                       << int(Distance);
        QTest::newRow("distance 0.3 kept") << QByteArray(R"({"correct_dist": 0.3})")
                                           << with([](PhotoParamInfo& i) { i.correct_dist = 0.3f; }) << int(None);
        QTest::newRow("distance 5 kept") << QByteArray(R"({"correct_dist": 5})")
                                         << with([](PhotoParamInfo& i) { i.correct_dist = 5.0f; }) << int(None);
        QTest::newRow("ambient 1e30") << QByteArray(R"({"correct_ta": 1e30})")
                                      << with([&](PhotoParamInfo& i) { i.correct_ta = defaults.correct_ta; })
                                      << int(AmbientTemp);
        QTest::newRow("ambient beyond float") << QByteArray(R"({"correct_ta": -1e300})")
                                              << with([&](PhotoParamInfo& i) { i.correct_ta = defaults.correct_ta; })
                                              << int(AmbientTemp);
        QTest::newRow("ambient -10 kept") << QByteArray(R"({"correct_ta": -10})")
                                          << with([](PhotoParamInfo& i) { i.correct_ta = -10.0f; }) << int(None);
        QTest::newRow("ambient 50 kept") << QByteArray(R"({"correct_ta": 50})")
                                         << with([](PhotoParamInfo& i) { i.correct_ta = 50.0f; }) << int(None);
        // NaN is read as FLT_MAX, which is above 1 and so gets replaced. A comparison with NaN
        // itself would be false both ways and could let it through. The distance beside it stays
        // as written.
        QTest::newRow("emissivity NaN") << QByteArray(R"({"correct_ems": NaN, "correct_dist": 2})")
                                        << with([&](PhotoParamInfo& i) {
                                               i.correct_ems = defaults.correct_ems;
                                               i.correct_dist = 2.0f;
                                           })
                                        << int(Emissivity);
        QTest::newRow("ambient 1e999") << QByteArray(R"({"correct_ta": 1e999})")
                                       << with([&](PhotoParamInfo& i) { i.correct_ta = defaults.correct_ta; })
                                       << int(AmbientTemp);
        QTest::newRow("multiple 1,000,000") << QByteArray(R"({"multiple": 1000000})")
                                            << with([](PhotoParamInfo& i) { i.multiple = 1; }) << int(Multiple);
        QTest::newRow("multiple 1e999") << QByteArray(R"({"multiple": 1e999})")
                                        << with([](PhotoParamInfo& i) { i.multiple = 1; }) << int(Multiple);
        QTest::newRow("multiple 0") << QByteArray(R"({"multiple": 0})")
                                    << with([](PhotoParamInfo& i) { i.multiple = 1; }) << int(Multiple);
        // A value just above the limit goes to 1 and is not pulled back to 8, the largest one
        // kept.
        QTest::newRow("multiple 9") << QByteArray(R"({"multiple": 9})")
                                    << with([](PhotoParamInfo& i) { i.multiple = 1; }) << int(Multiple);
        QTest::newRow("multiple 8 kept") << QByteArray(R"({"multiple": 8})")
                                         << with([](PhotoParamInfo& i) { i.multiple = 8; }) << int(None);
        QTest::newRow("rotation 1.5") << QByteArray(R"({"photo_rotate": 1.5})")
                                      << with([](PhotoParamInfo& i) { i.photo_rotate = 0; }) << int(Rotate);
        // Each bad value adds its own flag, and kCorrection is exactly these three together, so a
        // caller can ask with one mask whether any measurement value was replaced.
        QTest::newRow("all three at once")
            << QByteArray(R"({"correct_ems": 0, "correct_dist": -100, "correct_ta": 1e30})")
            << with([&](PhotoParamInfo& i) {
                   i.correct_ems = defaults.correct_ems;
                   i.correct_dist = defaults.correct_dist;
                   i.correct_ta = defaults.correct_ta;
               })
            << int(kCorrection);
    }

    void replacedParams()
    {
        QFETCH(QByteArray, json);
        QFETCH(PhotoParamInfo, expected);
        QFETCH(int, replaced);
        PhotoContent content;
        content.info = CallerParams();
        ReadDataJson(json, KeySet::Full, content);
        CompareInfo(content.info, expected);
        // None of these texts names a model (modelReadByOneRule).
        QCOMPARE(int(content.replaced & ~PhotoParamCheck::Model), replaced);
    }

    // A photo whose model is missing or in no row is read as one stand-in model, whatever the reader read before,
    // and the check says so.
    void modelReadByOneRule_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("bListed");
        QTest::newRow("unknown name") << QByteArray(R"({"device_type": "Foo"})") << false;
        QTest::newRow("no key") << QByteArray(R"({"correct_ems": 0.9})") << false;
        QTest::newRow("not an object") << QByteArray("[1,2,3]") << false;
        QTest::newRow("a number for a name") << QByteArray(R"({"device_type": 5})") << false;
        QTest::newRow("not JSON at all") << QByteArray("{\"device_type\": \"VX310") << false;
        QTest::newRow("listed") << QByteArray(R"({"device_type": "VX340"})") << true;
    }

    void modelReadByOneRule()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, bListed);
        PhotoContent content;
        // A listed model is put in first, so a reader that leaves the old entry in place when the
        // new name is unknown would be caught: the number 5 would remain instead of that of
        // kStandInDevice.
        content.device = LookupPhotoDevice(QStringLiteral("VX340"), KeySet::Full); // what a reader held before
        ReadDataJson(json, KeySet::Full, content);
        QCOMPARE(bool(content.replaced & PhotoParamCheck::Model), !bListed);
        const PhotoDevice expected = bListed ? LookupPhotoDevice(QStringLiteral("VX340"), KeySet::Full) : kStandInDevice;
        QCOMPARE(content.device.eDeviceType, expected.eDeviceType);
        QCOMPARE(content.device.nFrameRotate, expected.nFrameRotate);
        QCOMPARE(content.device.bCorrect, expected.bCorrect);

        // A file without parameters at all is read by the same rule.
        PhotoContent oldA;
        // Layout A has no parameter section that could be parsed, so this covers the path on which
        // the model rule must be applied without one.
        QCOMPARE(ReadPhotoContent(OldLayoutA(Png(), 1, Plane()), ReadMode::Display, PhotoParamInfo(), oldA),
                 ReadError::None);
        QVERIFY(oldA.replaced & PhotoParamCheck::Model);
        QCOMPARE(oldA.device.eDeviceType, kStandInDevice.eDeviceType);
    }

    // Saved again, a photo keeps what its file said of what the view does not change: values the check replaced,
    // numbers JSON cannot hold, the model; a rotation code the check replaced too while the view keeps it unturned.
    void resaveKeepsWhatTheFileSaid_data()
    {
        QTest::addColumn<int>("nTurn");
        QTest::addColumn<QByteArray>("rotateText");
        // The check turns 7 into 0, and the view then saves 0. Unchanged means the file's own 7 is
        // written again; a real turn to 1 is the user's change and wins.
        QTest::newRow("left unturned") << 0 << QByteArray("7");
        QTest::newRow("turned") << 1 << QByteArray("1");
    }

    void resaveKeepsWhatTheFileSaid()
    {
        QFETCH(int, nTurn);
        QFETCH(QByteArray, rotateText);
        const QString sPath = Path(QStringLiteral("outside.png"));
        const QByteArray plane = Plane(3);
        // Mixes values of each kind: 7, 0, NaN and 1e999 are replaced on reading, 2.5 is good, and
        // the text given for gain has no flag of its own. The raw literals are joined by the
        // compiler into one object.
        const QByteArray dataJson = R"({"photo_rotate": 7, "correct_ems": 0, "correct_dist": 2.5,)"
                                    R"( "correct_ta": NaN, "multiple": 1e999, "gain": "x", "device_type": "VX310"})";
        QVERIFY(WriteAll(sPath, FullPhoto(EncodePicture(Picture(240, 320, Qt::red), "PNG"),
                                          EncodePicture(Picture(240, 320, Qt::blue), "PNG"), ItemJson(), dataJson,
                                          plane)));
        QImage image;
        QByteArray readPlane(kTempDataSize, '\0');
        QString sItemJson;
        PhotoParamInfo info;
        PhotoContent content;
        QVERIFY(ParsePhotoFile(sPath, image, reinterpret_cast<uint8_t*>(readPlane.data()), sItemJson, info,
                               &content));
        QCOMPARE(info.photo_rotate, 0);
        QCOMPARE(info.correct_ems, PhotoParamInfo().correct_ems);
        QCOMPARE(info.correct_ta, PhotoParamInfo().correct_ta);
        QCOMPARE(info.multiple, 1);
        QCOMPARE(info.device_type, QStringLiteral("VX310"));
        QCOMPARE(content.replaced,
                 PhotoParamCheck::ReplacedValues(PhotoParamCheck::Rotate | PhotoParamCheck::Emissivity |
                                                 PhotoParamCheck::AmbientTemp | PhotoParamCheck::Multiple));

        PhotoSaveInfo saveInfo;
        saveInfo.photo_rotate = nTurn;
        const auto render = [](QImage& picture, QString& sShapes) {
            picture = Picture(240, 320, Qt::green);
            sShapes = QStringLiteral("[]");
            return true;
        };
        QCOMPARE(SavePhoto(saveInfo, sPath, 0, render), SaveResult::Saved);
        const QByteArray saved = ReadAll(sPath);
        // The section lies between the first marker's end and the last marker's start. Searching
        // from the back works because Plane cannot contain a marker.
        const int nFirst = saved.indexOf(kDataJsonMarker) + kMarkerSize;
        const QByteArray written = saved.mid(nFirst, saved.lastIndexOf(kDataJsonMarker) - nFirst);
        // Builds the line as the writer lays it out: line break, four spaces, key, value. The
        // comma in the values below makes the match complete, since "0," cannot match the
        // beginning of 0.95. It needs a key that is not the last one; tempunit_id_ruler sorts last
        // and is not looked for.
        const auto line = [](const char* key, const QByteArray& value) {
            return "\n    \"" + QByteArray(key) + "\": " + value;
        };
        QVERIFY2(written.contains(line(Key::PhotoRotate, rotateText + ",")), written.constData());
        QVERIFY2(written.contains(line(Key::CorrectEms, "0,")), written.constData());
        QVERIFY2(written.contains(line(Key::CorrectDist, "2.5,")), written.constData());
        QVERIFY2(written.contains(line(Key::CorrectTa, "NaN,")), written.constData());
        QVERIFY2(written.contains(line(Key::Multiple, "1e999,")), written.constData());
        QVERIFY2(written.contains(line(Key::Gain, "\"x\",")), written.constData());
        QVERIFY2(written.contains(line(Key::DeviceType, "\"VX310\",")), written.constData());

        // Read again, it reads as it did.
        PhotoContent again;
        QCOMPARE(ReadPhotoFile(sPath, ReadMode::Display, PhotoParamInfo(), again), ReadError::None);
        // The same flags must come up again, as the same values are in the file, except for
        // rotation after a turn: the file then holds a valid 1, and nothing is replaced.
        QCOMPARE(again.replaced, content.replaced & ~PhotoParamCheck::ReplacedValues(nTurn ? PhotoParamCheck::Rotate
                                                                                          : PhotoParamCheck::None));
        // fileInfo keeps the values as the file states them, before the check replaces any, so it
        // is the field to compare when asking whether a save preserved them.
        CompareInfo(again.fileInfo, [&] {
            PhotoParamInfo expected = content.fileInfo;
            expected.photo_rotate = nTurn ? nTurn : 7;
            return expected;
        }());
    }

    // The picture read to show is no larger than the view can use, whatever the file holds.
    void shownPictureDecodedAtShownSize()
    {
        const QImage huge = Picture(4096, 2048, Qt::darkCyan);
        PhotoContent shown;
        QCOMPARE(ReadPhotoContent(FullPhoto(Png(), EncodePicture(huge, "PNG"), ItemJson(), "{}", Plane()),
                                  ReadMode::Display, PhotoParamInfo(), shown),
                 ReadError::None);
        // The longer side is brought down to the limit and the proportions stay: 4096 by 2048 is
        // two to one, so the height is half the width.
        QCOMPARE(shown.image.size(), QSize(kMaxShownSide, kMaxShownSide / 2));
        // The white diagonal runs along y = x / 2 and passes column 10 at row 5, so this point
        // shows the background colour even after smooth scaling.
        QCOMPARE(shown.image.pixelColor(10, 10), QColor(Qt::darkCyan));
        // The photos the program writes are read at their own size.
        PhotoContent small;
        // The limit works downwards only: a picture of 24 by 32 is not enlarged to it.
        QCOMPARE(ReadPhotoContent(FullPhoto(), ReadMode::Display, PhotoParamInfo(), small), ReadError::None);
        QCOMPARE(small.image.size(), QImage::fromData(Png()).size());
    }

    void dataJsonWritten()
    {
        // Keys in ascending order, one value per line, floats widened to double in full.
        const QByteArray text = DataJsonText(PhotoParamInfo(), false);
        const QJsonObject object = QJsonDocument::fromJson(text).object();
        // QJsonObject returns its keys in sorted order, so this list must be alphabetical. It is
        // also complete: a parameter added to the writer has to be added here. The device type is
        // absent because the second argument is false.
        const QStringList keys = {Key::ColorizeId,   Key::CorrectDist, Key::CorrectEms,      Key::CorrectTa,
                                  Key::Gain,         Key::IsUseRuler,  Key::MaxTempRuler,    Key::MinTempRuler,
                                  Key::Multiple,     Key::PhotoMirror, Key::PhotoRotate,     Key::TempUnitIdRuler};
        QCOMPARE(object.keys(), keys);
        QVERIFY(text.contains("\n    \"colorize_id\": 0,\n"));
        // 0.3 as a float is about 0.300000012. Written out as a double it keeps those digits, so
        // reading it back and narrowing it gives the same float again.
        QVERIFY(text.contains("\"correct_dist\": 0.30000001"));
        QCOMPARE(object.value(Key::CorrectDist).toDouble(), static_cast<double>(0.3f));

        // With true the key is written even though the model is empty, so a reader can tell an
        // empty model from a missing key.
        const QJsonObject withDevice = QJsonDocument::fromJson(DataJsonText(PhotoParamInfo(), true)).object();
        QVERIFY(withDevice.contains(Key::DeviceType));
        QCOMPARE(withDevice.value(Key::DeviceType).toString(), QString());
    }

    // ---- Device table ---------------------------------------------------------------------------------------

    void deviceTable_data()
    {
        QTest::addColumn<QString>("sText");
        QTest::addColumn<KeySet>("eKeySet");
        QTest::addColumn<bool>("bListed");
        QTest::addColumn<int>("eDeviceType");
        QTest::addColumn<int>("nFrameRotate");
        QTest::addColumn<bool>("bCorrect");
        // Type 0 belongs to a listed model and is also what an unknown text returns, as the later
        // rows show. The number alone therefore does not tell whether a model was found; bListed
        // does.
        QTest::newRow("VX340 SE") << "VX340 SE" << KeySet::Full << true << 0 << 1 << true;
        QTest::newRow("VX340New") << "VX340New" << KeySet::Short << true << 0 << 1 << true;
        QTest::newRow("VQ72") << "VQ72" << KeySet::Full << true << 1 << 1 << true;
        QTest::newRow("VR310") << "VR310" << KeySet::Full << true << 2 << 3 << true;
        QTest::newRow("VX310") << "VX310" << KeySet::Short << true << 3 << 3 << true;
        QTest::newRow("VX310Plus") << "VX310Plus" << KeySet::Full << true << 4 << 3 << true;
        QTest::newRow("VX340, full set") << "VX340" << KeySet::Full << true << 5 << 0 << false;
        QTest::newRow("VX350, full set") << "VX350" << KeySet::Full << true << 6 << 0 << false;
        // The two portrait models are left out of the short set, so the same text is listed or not
        // depending on the kind of file it comes from.
        QTest::newRow("VX340, short set") << "VX340" << KeySet::Short << false << 0 << 0 << false;
        QTest::newRow("VX350, short set") << "VX350" << KeySet::Short << false << 0 << 0 << false;
        QTest::newRow("VX320C Duo") << "VX320C Duo" << KeySet::Full << true << 7 << 3 << true;
        QTest::newRow("VX310MAX") << "VX310MAX" << KeySet::Full << true << 8 << 3 << true;
        QTest::newRow("case matters") << "vx310" << KeySet::Full << false << 0 << 0 << false;
        QTest::newRow("trailing space") << "VX310 " << KeySet::Full << false << 0 << 0 << false;
        QTest::newRow("VX310Max spelled as the enum") << "VX310Max" << KeySet::Full << false << 0 << 0 << false;
        QTest::newRow("empty") << "" << KeySet::Full << false << 0 << 0 << false;
    }

    void deviceTable()
    {
        QFETCH(QString, sText);
        QFETCH(KeySet, eKeySet);
        QFETCH(bool, bListed);
        QFETCH(int, eDeviceType);
        QFETCH(int, nFrameRotate);
        QFETCH(bool, bCorrect);
        const PhotoDevice device = LookupPhotoDevice(sText, eKeySet);
        QCOMPARE(device.bListed, bListed);
        QCOMPARE(device.eDeviceType, eDeviceType);
        QCOMPARE(device.nFrameRotate, nFrameRotate);
        QCOMPARE(device.bCorrect, bCorrect);
        // Checks the way back: type 2 gives the text VR310, which must lead to type 2 again. Types
        // are compared and not texts, because several texts may stand for one type, such as VX340
        // SE and VX340New for 0.
        if (bListed && eKeySet == KeySet::Full)
            QCOMPARE(LookupPhotoDevice(DeviceTypeString(eDeviceType), KeySet::Full).eDeviceType, eDeviceType);
    }

    void deviceTypeStrings_data()
    {
        QTest::addColumn<int>("eDeviceType");
        QTest::addColumn<QString>("sText");
        // The position is the device type. Type 9 shares its text with type 3, so a photo taken
        // with it reads back as type 3.
        const char* texts[] = {"VX340 SE", "VQ72", "VR310", "VX310", "VX310Plus",
                               "VX340",    "VX350", "VX320C Duo", "VX310MAX", "VX310"};
        for (int i = 0; i < 10; ++i)
            QTest::addRow("type %d", i) << i << QString::fromLatin1(texts[i]);
        QTest::newRow("type 10, no key") << 10 << QString();
        QTest::newRow("type -1, no key") << -1 << QString();
    }

    void deviceTypeStrings()
    {
        QFETCH(int, eDeviceType);
        QFETCH(QString, sText);
        QCOMPARE(DeviceTypeString(eDeviceType), sText);
    }

    // A portrait model's string is known only to files with a source picture.
    void portraitModelsOnlyWithSource()
    {
        const QByteArray json = "{\"device_type\": \"VX340\"}";
        PhotoContent withSource;
        QCOMPARE(ReadPhotoContent(FullPhoto(Png(), Png(), ItemJson(), json, Plane()), ReadMode::Display,
                                  PhotoParamInfo(), withSource),
                 ReadError::None);
        QVERIFY(withSource.bHasDeviceType);
        QVERIFY(withSource.device.bListed);
        QCOMPARE(withSource.device.eDeviceType, 5);

        // Same parameter text, other layout: old layout B is read with the short set. The name is
        // kept in the parameters although no row is found for it.
        PhotoContent oldB;
        QCOMPARE(ReadPhotoContent(OldLayoutB(Png(), json, Plane()), ReadMode::Display, PhotoParamInfo(), oldB),
                 ReadError::None);
        QVERIFY(oldB.bHasDeviceType);
        QVERIFY(!oldB.device.bListed);
        QCOMPARE(oldB.info.device_type, QStringLiteral("VX340"));
    }

    // ---- Failures -------------------------------------------------------------------------------------------

    void failedReadLeavesCallerUnchanged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("cut short") << FullPhoto().chopped(10);
        QTest::newRow("old layout A cut short") << OldLayoutA(Png(), 3, Plane()).chopped(1);
        QTest::newRow("one source marker") << Png() + kImageSrcMarker + Plane() + Plane();
        QTest::newRow("no shapes section") << Png() + kImageSrcMarker + Png() + kImageSrcMarker + Plane() + "x";
        const QVector<QByteArray> broken = BrokenLayouts();
        for (int i = 0; i < broken.size(); ++i)
            QTest::addRow("broken layout %d", i) << broken[i];
    }

    void failedReadLeavesCallerUnchanged()
    {
        QFETCH(QByteArray, content);
        const QString sPath = Path(QStringLiteral("broken.png"));
        QVERIFY(WriteAll(sPath, content));
        // Each output gets a value that no photo here contains, so any partial write shows. The
        // plane is filled with 0xAB, while the generated planes have 0x4A in every second byte.
        const QImage before = Picture(2, 2, Qt::red);
        QImage image = before;
        QByteArray imageSrc("kept");
        QByteArray plane(kTempDataSize, '\xAB');
        QString sItemJson = QStringLiteral("kept");
        PhotoParamInfo info = CallerParams();
        // The outputs may be filled only after the whole file has been accepted. Both readers run
        // on the same variables before anything is compared, so a write by either one is noticed.
        QVERIFY(!ParsePhotoFile(sPath, image, reinterpret_cast<uint8_t*>(plane.data()), sItemJson, info));
        QVERIFY(!ReadPhotoSourceData(sPath, imageSrc, reinterpret_cast<uint8_t*>(plane.data()), sItemJson, info));
        QCOMPARE(image, before);
        QCOMPARE(imageSrc, QByteArray("kept"));
        QCOMPARE(plane, QByteArray(kTempDataSize, '\xAB'));
        QCOMPARE(sItemJson, QStringLiteral("kept"));
        CompareInfo(info, CallerParams());
    }

    // Whatever stands at a photo's name that is no plain file is passed over at once, without waiting on it.
    void openFailures_data()
    {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<ReadError>("eError");
        QTest::addColumn<QString>("sMessage");
        QTest::newRow("missing file") << "missing.png" << ReadError::OpenFailed << "Failed to open PNG file:";
        QTest::newRow("a folder") << "folder.png" << ReadError::NotPlainFile << "Not a plain file, not read:";
        QTest::newRow("a pipe") << "pipe.png" << ReadError::NotPlainFile << "Not a plain file, not read:";
        // Reading /dev/zero to its end would never finish, and opening a pipe waits for a writer.
        // The kind of file must therefore be settled before the content is read, also when it is
        // reached through a link.
        QTest::newRow("a link to a device") << "zero.png" << ReadError::NotPlainFile << "Not a plain file, not read:";
        QTest::newRow("a link to a pipe") << "to-pipe.png" << ReadError::NotPlainFile << "Not a plain file, not read:";
        QTest::newRow("a link leading nowhere") << "nowhere.png" << ReadError::OpenFailed << "Failed to open PNG file:";
    }

    void openFailures()
    {
        QFETCH(QString, sName);
        QFETCH(ReadError, eError);
        QFETCH(QString, sMessage);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.png")));
        // The folder is shared by all rows, and mkfifo fails on a name that exists, so the pipe is
        // made by the first row alone. The links below fail on later rows for the same reason,
        // which is harmless because they already stand.
        if (!QFileInfo::exists(Path(QStringLiteral("pipe.png"))))
            QCOMPARE(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.png"))).constData(), 0600), 0);
        QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("zero.png")));
        QFile::link(Path(QStringLiteral("pipe.png")), Path(QStringLiteral("to-pipe.png")));
        QFile::link(Path(QStringLiteral("gone.png")), Path(QStringLiteral("nowhere.png")));
        const QString sPath = Path(sName);
        PhotoContent content;
        QCOMPARE(ReadPhotoFile(sPath, ReadMode::Display, PhotoParamInfo(), content), eError);
        QCOMPARE(CheckLibraryPhotoFile(sPath).bIsThermal, false);
        const QString sLine = sMessage + QLatin1Char(' ') + sPath;
        // The same line appears twice: once from the photo reader and once from the library check,
        // which must report the same cause in the same words.
        QCOMPARE(TakeMessages(), QStringList({sLine, sLine}));
    }

    void readOnlyFileIsRead()
    {
        const QString sPath = Path(QStringLiteral("read-only.png"));
        QVERIFY(WriteAll(sPath, FullPhoto()));
        // Takes away the right to write, so a reader that opens the file for reading and writing
        // would fail here.
        QVERIFY(QFile::setPermissions(sPath, QFile::ReadOwner | QFile::ReadUser));
        PhotoContent content;
        QCOMPARE(ReadPhotoFile(sPath, ReadMode::Display, PhotoParamInfo(), content), ReadError::None);
        QVERIFY(CheckLibraryPhotoFile(sPath).bIsThermal);
    }

    void failedSaveKeepsTarget_data()
    {
        QTest::addColumn<QString>("sSource");
        QTest::addColumn<QString>("sTarget");
        QTest::addColumn<bool>("bRenders");
        QTest::addColumn<SaveResult>("eExpected");
        QTest::addColumn<QString>("sMessage");
        QTest::newRow("source unreadable") << "bad-source.png" << "target.png" << true << SaveResult::SourceUnreadable
                                           << "SavePhoto GetImageData failed: %1";
        QTest::newRow("view without picture") << "source.png" << "target.png" << false << SaveResult::NoImage << "";
        // Source and target are the same file here, so giving up after the source was read must
        // not have opened the file for writing yet.
        QTest::newRow("in place, view without picture") << "target.png" << "target.png" << false
                                                        << SaveResult::NoImage << "";
        QTest::newRow("target is a folder") << "source.png" << "folder-target.png" << true << SaveResult::OpenFailed
                                            << "文件打开失败";
        QTest::newRow("target folder missing") << "source.png" << "no-such-folder/target.png" << true
                                               << SaveResult::OpenFailed << "文件打开失败";
    }

    void failedSaveKeepsTarget()
    {
        QFETCH(QString, sSource);
        QFETCH(QString, sTarget);
        QFETCH(bool, bRenders);
        QFETCH(SaveResult, eExpected);
        QFETCH(QString, sMessage);

        const QByteArray target = FullPhoto();
        // The files are written again for each row, so a row that damaged the target cannot make
        // the next one fail too.
        QVERIFY(WriteAll(Path(QStringLiteral("target.png")), target));
        QVERIFY(WriteAll(Path(QStringLiteral("source.png")), OldLayoutB(Png(), OldDataJson(), Plane(9))));
        QVERIFY(WriteAll(Path(QStringLiteral("bad-source.png")), FullPhoto().chopped(1)));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder-target.png")));
        TakeMessages();

        // Fills the picture and the shapes even when it returns false, so the save must go by the
        // return value and not by whether the picture is empty.
        const auto render = [bRenders](QImage& image, QString& sItemJson) {
            image = Picture(240, 320, Qt::magenta);
            sItemJson = QStringLiteral("[]");
            return bRenders;
        };
        QCOMPARE(SavePhotoAs(PhotoSaveInfo(), Path(sSource), Path(sTarget), 0, render), eExpected);
        QStringList messages = TakeMessages();
        // The failure is reported twice, first by the reader and then by the save. The reader's
        // line is taken off so that one comparison serves all rows.
        if (eExpected == SaveResult::SourceUnreadable) // the reader's own line comes first
            QCOMPARE(messages.takeFirst(), QStringLiteral("No TempData found in PNG file: ") + Path(sSource));
        // The messages without a place marker pass through arg unchanged. Qt warns about that, but
        // the handler keeps debug lines only, so no comparison sees it.
        QCOMPARE(messages, sMessage.isEmpty() ? QStringList() : QStringList{sMessage.arg(Path(sSource))});
        QCOMPARE(ReadAll(Path(QStringLiteral("target.png"))), target);
        QVERIFY(QFileInfo(Path(QStringLiteral("folder-target.png"))).isDir());
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("no-such-folder"))));
        // No temporary file is left beside the target.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("target.png*")}, QDir::Files),
                 QStringList{QStringLiteral("target.png")});
    }

    // ---- Broken input ---------------------------------------------------------------------------------------

    void truncatedFilesNeverCrash_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("current layout") << FullPhoto();
        QTest::newRow("JPEG pictures") << FullPhoto(Jpeg(), Jpeg(), ItemJson(), OldDataJson(), Plane());
        QTest::newRow("old layout A") << OldLayoutA(Png(), 2, Plane());
        QTest::newRow("old layout B") << OldLayoutB(Png(), OldDataJson(), Plane());
    }

    void truncatedFilesNeverCrash()
    {
        QFETCH(QByteArray, content);
        // Every cut inside the head (pictures and sections) and a stride through the plane, from either end.
        const int nHead = content.size() - kTempDataSize + 64;
        // Stops before the full length, because the whole file would rightly be accepted.
        for (int nLength = 0; nLength < content.size(); nLength += (nLength < nHead ? 1 : 509)) {
            const QByteArray head = content.left(nLength);
            for (ReadMode eMode : {ReadMode::Display, ReadMode::Source, ReadMode::Report}) {
                PhotoContent result;
                // A file cut at the end has lost part of its plane, so each mode must refuse it at
                // every length, including 0.
                QVERIFY2(ReadPhotoContent(head, eMode, PhotoParamInfo(), result) != ReadError::None,
                         qPrintable(QStringLiteral("accepted a file cut to %1 bytes").arg(nLength)));
            }
            // Cut at the front, the rest may still hold a full plane and be accepted for good
            // reason, so no particular answer is demanded.
            CheckAnyInput(content.right(nLength));
            // A failed check inside CheckAnyInput ends that function only. Without this question
            // the loop would go on and repeat the failure for every further length.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void garbageNeverCrashes()
    {
        // A fixed seed makes each run use the same inputs, so a failure can be repeated.
        QRandomGenerator random(13);
        const QByteArray photo = FullPhoto();
        // Random bytes would practically never form a marker. Dropping in real ones, picture ends
        // and a complete PNG takes the input past the first checks and into the code that measures
        // the sections.
        const QByteArray pieces[] = {kImageSrcMarker, kItemJsonMarker, kDataJsonMarker, kPngEndChunk,
                                     QByteArray("\xFF\xD9"), Png(), QByteArray("{\"multiple\": 0}")};
        for (int nRound = 0; nRound < 150; ++nRound) {
            // Random bytes with format pieces dropped in.
            QByteArray garbage(random.bounded(kTempDataSize + 2000), '\0');
            for (char& c : garbage)
                c = static_cast<char>(random.bounded(256));
            // Inserts 0 to 7 pieces. The upper bound is exclusive, hence the +1 below, which also
            // allows a place at the very end and keeps the call valid for an empty array.
            for (int i = random.bounded(8); i > 0; --i) {
                const QByteArray& piece = pieces[random.bounded(int(std::size(pieces)))];
                garbage.insert(random.bounded(garbage.size() + 1), piece);
            }
            CheckAnyInput(garbage);

            // A valid photo with a few bytes changed.
            QByteArray mutated = photo;
            // Changes 1 to 5 bytes, all before the plane, where pictures, markers and texts lie.
            // Any value is a valid sample in the plane, so a change there would test nothing.
            for (int i = random.bounded(1, 6); i > 0; --i)
                mutated[random.bounded(photo.size() - kTempDataSize)] = static_cast<char>(random.bounded(256));
            CheckAnyInput(mutated);
            if (QTest::currentTestFailed())
                return;
        }
        for (const QByteArray& broken : BrokenLayouts())
            CheckAnyInput(broken);
    }

    // ---- Media library check --------------------------------------------------------------------------------

    void libraryCheck_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sName");
        QTest::addColumn<bool>("bIsThermal");
        QTest::addColumn<int>("nOldLayout");
        const QByteArray items(kItemJsonMarker);
        const QByteArray png = Png();
        QTest::newRow("current layout") << FullPhoto() << "a.png" << true << 0;
        QTest::newRow("upper-case name") << FullPhoto() << "A.PNG" << true << 0;
        QTest::newRow("JPEG name") << FullPhoto() << "a-IR.jpg" << true << 0;
        QTest::newRow("other name") << FullPhoto() << "a.bmp" << false << 0;
        // The check decodes no picture: two shapes markers with more than 98,304 bytes behind them
        // are enough under a .png name. The next row has exactly 98,304 and shows where the limit
        // lies.
        QTest::newRow("98,305 bytes after the shapes") << items + items + QByteArray(kTempDataSize + 1, 'x') << "a.png"
                                                       << true << 0;
        QTest::newRow("98,304 bytes after the shapes") << items + items + QByteArray(kTempDataSize, 'x') << "a.png"
                                                       << false << 0;
        QTest::newRow("one shapes marker") << png + items + Plane() + Plane() << "a.png" << false << 0;
        // nOldLayout is 1 for both old layouts and does not tell them apart. It is 0 for the
        // current layout and also for anything that is no photo, so it has a meaning only together
        // with bIsThermal.
        QTest::newRow("old layout A") << OldLayoutA(png, 1, Plane()) << "a.png" << true << 1;
        QTest::newRow("old layout A, one byte short") << OldLayoutA(png, 1, Plane()).chopped(1) << "a.png" << false
                                                      << 0;
        QTest::newRow("old layout B") << OldLayoutB(png, OldDataJson(), Plane()) << "a.png" << true << 1;
        // A JPEG is a photo only with its sections, however much follows its end of image.
        QTest::newRow("JPEG without sections, 98,311 bytes after its end") << Jpeg() + QByteArray(98311, 'x')
                                                                           << "a.jpg" << false << 0;
        QTest::newRow("JPEG without sections, 98,310 bytes after its end") << Jpeg() + QByteArray(98310, 'x')
                                                                           << "a.jpg" << false << 0;
        QTest::newRow("JPEG with sections") << FullPhoto(Jpeg(), Jpeg(), ItemJson(), QByteArray(), Plane())
                                            << "a-IR.jpg" << true << 0;
        QTest::newRow("JPEG name, no end of image") << QByteArray(40, 'j') + Plane() + Plane() << "a.jpg" << false
                                                    << 0;
    }

    void libraryCheck()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, sName);
        QFETCH(bool, bIsThermal);
        QFETCH(int, nOldLayout);
        const LibraryPhotoCheck check = CheckLibraryPhoto(content, sName);
        QCOMPARE(check.bIsThermal, bIsThermal);
        QCOMPARE(check.nOldLayout, nOldLayout);
        // The file, read a piece at a time, is judged as its bytes are.
        QVERIFY(WriteAll(Path(sName), content));
        // Judging from the file must give the same answer as judging the bytes in memory. The file
        // keeps the row's name because its ending takes part in the decision.
        const LibraryPhotoCheck fileCheck = CheckLibraryPhotoFile(Path(sName));
        QCOMPARE(fileCheck.bIsThermal, bIsThermal);
        QCOMPARE(fileCheck.nOldLayout, nOldLayout);
        QVERIFY(fileCheck.eReadError == ReadError::None);
    }

    // A marker that lies across two of the pieces a file is read in is found as in the whole bytes: the first and the
    // last shapes marker, and the old layouts' PNG end, at every offset around the end of the first 64 KiB.
    void libraryCheckAcrossPieces()
    {
        const QString sPath = Path(QStringLiteral("pieces.png"));
        // Starts with the marker ending two bytes before the piece's end and goes on until it
        // begins two bytes after it, so every way of splitting it between two pieces comes up,
        // along with a few that do not split it.
        for (int nAt = 64 * 1024 - kMarkerSize - 2; nAt <= 64 * 1024 + 2; ++nAt) {
            // Each layout puts one thing at nAt: the first shapes marker, the last one, the PNG
            // end, and a lone marker. In the second, 40 bytes, a marker and nAt - 40 - kMarkerSize
            // fillers add up to nAt. The four c after IEND take the place of the chunk's checksum,
            // and the x makes 98,305 bytes with the plane.
            const QByteArray layouts[] = {
                QByteArray(nAt, 'p') + kItemJsonMarker + "[]" + kItemJsonMarker + Plane() + "x",
                QByteArray(40, 'p') + kItemJsonMarker + QByteArray(nAt - 40 - kMarkerSize, 's') + kItemJsonMarker +
                    Plane() + "x",
                QByteArray(nAt, 'p') + "IEND" + QByteArray(4, 'c') + Plane() + "x",
                QByteArray(nAt, 'p') + kItemJsonMarker + Plane() + Plane(),
            };
            for (const QByteArray& content : layouts) {
                QVERIFY(WriteAll(sPath, content));
                const LibraryPhotoCheck inMemory = CheckLibraryPhoto(content, sPath);
                const LibraryPhotoCheck fromFile = CheckLibraryPhotoFile(sPath);
                QCOMPARE(fromFile.bIsThermal, inMemory.bIsThermal);
                QCOMPARE(fromFile.nOldLayout, inMemory.nOldLayout);
            }
        }
        // The layouts are what they were meant to be: two photos, an old one and one with a single marker.
        QVERIFY(CheckLibraryPhoto(QByteArray(100, 'p') + kItemJsonMarker + "[]" + kItemJsonMarker + Plane() + "x",
                                  sPath).bIsThermal);
        QCOMPARE(CheckLibraryPhoto(QByteArray(100, 'p') + "IEND" + QByteArray(4, 'c') + Plane() + "x", sPath).nOldLayout,
                 1);
        QVERIFY(!CheckLibraryPhoto(QByteArray(100, 'p') + kItemJsonMarker + Plane() + Plane(), sPath).bIsThermal);
    }

    // A FIFO put at a photo's name is not read (the check would wait for a writer): it is no plain file.
    void libraryCheckOfAFifo()
    {
        const QString sPath = Path(QStringLiteral("fifo.png"));
        QVERIFY(::mkfifo(QFile::encodeName(sPath).constData(), 0600) == 0);
        const LibraryPhotoCheck check = CheckLibraryPhotoFile(sPath);
        QVERIFY(!check.bIsThermal);
        QVERIFY(check.eReadError == ReadError::NotPlainFile);
    }

    void photoFileName_data()
    {
        QTest::addColumn<int>("eDeviceType");
        QTest::addColumn<QString>("sName");
        // The name is the time of the photo with each part padded to fixed width: 5 March 2024,
        // 07:08:09 gives 20240305070809, so names sort by time. The types 5 and 6, whose photos
        // are JPEG, get the -IR ending.
        QTest::newRow("VX310") << 3 << "20240305070809.png";
        QTest::newRow("VX340") << 5 << "20240305070809-IR.jpg";
        QTest::newRow("VX350") << 6 << "20240305070809-IR.jpg";
        QTest::newRow("VX310Max") << 8 << "20240305070809.png";
    }

    void photoFileName()
    {
        QFETCH(int, eDeviceType);
        QFETCH(QString, sName);
        QCOMPARE(PhotoFileName(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), eDeviceType), sName);
    }
};

// Starts a QCoreApplication without a display, which is enough because QImage does not need a GUI
// application. The moc output is included below since the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestPhotoFile)
#include "tst_photofile.moc"
