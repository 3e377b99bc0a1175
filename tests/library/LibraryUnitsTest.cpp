#include "LibraryUnitsTest.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTcpServer>
#include <QtTest>

#include <cstdio>
#include <memory>

#include "AppSettings.h"
#include "FolderFollower.h"
#include "LibraryFiles.h"
#include "LibraryListing.h"
#include "LibraryTestSupport.h"
#include "NameLines.h"
#include "PhotoFixtures.h"
#include "PictureFixtures.h"
#include "PlantedThing.h"
#include "QDocumentItemWidget.h"
#include "ThermalPhotoFile.h"
#include "VideoFixtures.h"
#include "VideoFrameReader.h"

using namespace LibraryTest;

namespace {

// A WAV file: FFmpeg opens it, and it holds no video stream.
QByteArray SilentWav()
{
    QByteArray data(800, '\0');
    QByteArray wav("RIFF");
    const auto le32 = [](quint32 n) { return QByteArray(reinterpret_cast<const char*>(&n), 4); };
    const auto le16 = [](quint16 n) { return QByteArray(reinterpret_cast<const char*>(&n), 2); };
    wav += le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(16000) + le16(2) +
           le16(16) + "data" + le32(data.size()) + data;
    return wav;
}

// Lists the whole scan as the grid does, batch by batch; the number of batches.
int ListWhole(LibraryListing& listing, const LibraryListing::MakeCell& fnMakeCell)
{
    int nBatches = 0;
    do {
        ++nBatches;
    } while (!listing.TakeBatch(
        LibraryListing::CheckBatch(listing.ScannedEntries(), listing.ScanCursor(), listing.WithVideos()), fnMakeCell));
    return nBatches;
}

} // namespace

// ---- First frames -----------------------------------------------------------------------------------------

void LibraryUnitsTest::cellFrameSize_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("landscape 256 x 192: 120 cut to 112") << QSize(256, 192) << QSize(160, 112);
    QTest::newRow("portrait 192 x 256: 159 x 212 cut") << QSize(192, 256) << QSize(144, 208);
    QTest::newRow("square") << QSize(500, 500) << QSize(160, 160);
    QTest::newRow("very wide: never below one step") << QSize(4000, 10) << QSize(160, 16);
    QTest::newRow("very tall") << QSize(10, 4000) << QSize(16, 208);
    QTest::newRow("no frame") << QSize(0, 0) << QSize();
}

void LibraryUnitsTest::cellFrameSize()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, expected);
    QCOMPARE(VideoFrameReader::CellFrameSize(frame, QSize(160, 212)), expected);
}

// A recorded video's first frame at its own size matches the frame that was recorded first.
void LibraryUnitsTest::firstFrameAtVideoSize()
{
    const QImage first = VideoFixtures::QuarterFrame(256, 192, Qt::red, Qt::green, Qt::blue, Qt::yellow);
    const QImage later = VideoFixtures::QuarterFrame(256, 192, Qt::white, Qt::black, Qt::black, Qt::white);
    const QString sPath = m_dir.filePath("first.mp4");
    QVERIFY(VideoFixtures::WriteMp4(sPath, {first, later, later, later}));
    QImage image;
    QVERIFY(VideoFrameReader::ReadFirstFrame(sPath, image));
    QCOMPARE(image.size(), QSize(256, 192));
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
    QVERIFY2(VideoFixtures::QuarterDifference(image, first) <= 12,
             qPrintable(QString::number(VideoFixtures::QuarterDifference(image, first))));
}

void LibraryUnitsTest::firstFrameAtCellSize()
{
    const QImage first = VideoFixtures::QuarterFrame(192, 256, Qt::cyan, Qt::magenta, Qt::darkGreen, Qt::gray);
    const QString sPath = m_dir.filePath("portrait.mp4");
    QVERIFY(VideoFixtures::WriteMp4(sPath, {first, first}));
    QDocumentItemWidget cell;
    QImage image;
    QVERIFY(cell.GetVideoFirstFrame(sPath, &image));
    QCOMPARE(image.size(), QSize(144, 208));
    QVERIFY(VideoFixtures::QuarterDifference(image, first) <= 12);
}

void LibraryUnitsTest::filesWithoutPicture_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("bOpens");
    QTest::addColumn<QString>("sMessage");
    QTest::newRow("not a video") << QByteArray("plain text, nothing FFmpeg knows") << false
                                 << "avformat_open_input fail";
    QTest::newRow("empty file") << QByteArray() << false << "avformat_open_input fail";
    QTest::newRow("sound only") << SilentWav() << true << "";
    QTest::newRow("cut after the header") << QByteArray() << false << "";
}

void LibraryUnitsTest::filesWithoutPicture()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, bOpens);
    QFETCH(QString, sMessage);
    const QString sPath = m_dir.filePath("broken.mp4");
    if (QTest::currentDataTag() == QLatin1String("cut after the header")) {
        const QString sWhole = m_dir.filePath("whole.mp4");
        const QImage frame = VideoFixtures::QuarterFrame(64, 48, Qt::red, Qt::green, Qt::blue, Qt::yellow);
        QVERIFY(VideoFixtures::WriteMp4(sWhole, {frame, frame, frame}));
        QFile whole(sWhole);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        content = whole.read(64);
    }
    QVERIFY(WriteFile(sPath, content));
    QCOMPARE(VideoFrameReader::CanOpen(sPath), bOpens);
    const DebugCapture capture;
    QImage image(3, 3, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    const QImage given = image;
    QVERIFY(!VideoFrameReader::ReadFirstFrame(sPath, image));
    QCOMPARE(image, given);
    if (!sMessage.isEmpty())
        QVERIFY(capture.Has(sMessage));
}

// A file whose content names a network address is never followed there.
void LibraryUnitsTest::onlyTheFileProtocol()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString sPath = m_dir.filePath("playlist.mp4");
    QVERIFY(WriteFile(sPath, QStringLiteral("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:%1/a.ts\n"
                                            "#EXT-X-ENDLIST\n")
                                 .arg(server.serverPort())
                                 .toUtf8()));
    QImage image;
    QVERIFY(!VideoFrameReader::ReadFirstFrame(sPath, image));
    QVERIFY(!server.waitForNewConnection(0));
}

// ---- The thermal photo check --------------------------------------------------------------------------------

void LibraryUnitsTest::isThermalPhoto_data()
{
    using namespace PhotoFixtures;
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("sName");
    QTest::addColumn<bool>("bThermal");
    QTest::addColumn<int>("nOldLayout");
    const QByteArray items(kItemJsonMarker);
    QTest::newRow("photo of the current layout") << FullPhoto() << "a.png" << true << 0;
    QTest::newRow("JPEG photo") << FullPhoto(Jpeg(), Jpeg(), ItemJson(), QByteArray(), Plane()) << "a-IR.jpg"
                                << true << 0;
    QTest::newRow("one shapes marker") << Png() + items + Plane() + Plane() << "a.png" << false << 0;
    QTest::newRow("98,304 bytes after the last marker") << items + items + QByteArray(kTempDataSize, 'x')
                                                        << "a.png" << false << 0;
    QTest::newRow("98,305 bytes after the last marker") << items + items + QByteArray(kTempDataSize + 1, 'x')
                                                        << "a.png" << true << 0;
    QTest::newRow("old PNG layout: plane after IEND") << OldLayoutA(Png(), 1, Plane()) << "a.png" << true << 1;
    QTest::newRow("old PNG layout one byte short") << OldLayoutA(Png(), 1, Plane()).chopped(1) << "a.png" << false
                                                   << 0;
    QTest::newRow("JPEG end and a plane, no sections") << Jpeg() + QByteArray(kTempDataSize + 8, 'x') << "a-IR.jpg"
                                                       << false << 0;
    QTest::newRow("a photo under another suffix") << FullPhoto() << "a.png.bak" << false << 0;
}

void LibraryUnitsTest::isThermalPhoto()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, sName);
    QFETCH(bool, bThermal);
    QFETCH(int, nOldLayout);
    const QString sPath = m_dir.filePath(sName);
    QVERIFY(WriteFile(sPath, content));
    bool bIsThermal = !bThermal;
    int nLayout = -1;
    LibraryFiles::IsThermalPhoto(sPath, &bIsThermal, &nLayout);
    QCOMPARE(bIsThermal, bThermal);
    QCOMPARE(nLayout, nOldLayout);
}

// Photos are opened read-only; a file larger than any photo and a missing one are not thermal.
void LibraryUnitsTest::isThermalPhotoOnDisk()
{
    bool bIsThermal = false;
    const QString sReadOnly = m_dir.filePath("ro.png");
    QVERIFY(WriteFile(sReadOnly, PhotoFixtures::FullPhoto()));
    QVERIFY(QFile::setPermissions(sReadOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    LibraryFiles::IsThermalPhoto(sReadOnly, &bIsThermal, nullptr);
    QVERIFY(bIsThermal);

    const QString sLarge = m_dir.filePath("large.png");
    QVERIFY(WriteFile(sLarge, PhotoFixtures::FullPhoto()));
    QVERIFY(QFile(sLarge).resize(ThermalPhotoFile::kMaxFileSize + 1));
    LibraryFiles::IsThermalPhoto(sLarge, &bIsThermal, nullptr);
    QVERIFY(!bIsThermal);

    const DebugCapture capture;
    const QString sMissing = m_dir.filePath("missing.png");
    LibraryFiles::IsThermalPhoto(sMissing, &bIsThermal, nullptr);
    QVERIFY(!bIsThermal);
    QVERIFY(capture.Has("Failed to open PNG file: " + sMissing));
}

// A file whose name makes it a photo or a video but that is left out gets one log line with the reason, in
// each listing.
void LibraryUnitsTest::listingLogsEachSkippedFileOnce()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(WriteFile(folder.filePath("a.png"), PhotoFixtures::FullPhoto()));
    QVERIFY(WriteFile(folder.filePath("b.png"), PhotoFixtures::FullPhoto()));
    QVERIFY(WriteFile(folder.filePath("c.png.bak"), PhotoFixtures::FullPhoto()));
    QVERIFY(WriteFile(folder.filePath("d.png"), PhotoFixtures::Png()));
    QVERIFY(WriteFile(folder.filePath("e.png"), PhotoFixtures::FullPhoto()));
    QVERIFY(QFile(folder.filePath("e.png")).resize(ThermalPhotoFile::kMaxFileSize + 1));
    QVERIFY(WriteFile(folder.filePath("f.rmx"), "no video"));
    QVERIFY(WriteFile(folder.filePath("g.txt"), "notes"));
    const FileScanResult scan = LibraryFiles::ScanDirectoryFiles(
        dir.path(), LibraryFiles::ScanFilters(), LibraryFiles::SortFlags(QDir::Name, true));
    const auto fnMakeCell = [](DocumentFileRecord& record, int) { record.bCellMade = true; };
    const auto skipped = [&folder](const char* pszName, const QString& sWhy) {
        return QStringLiteral("Skipped %1: %2").arg(QDir::toNativeSeparators(folder.filePath(pszName)), sWhy);
    };
    // Every entry is checked as it is listed, in the scan's order; a new listing of the folder (a refresh) tells
    // again.
    const QStringList inOrder = {
        skipped("c.png.bak", "it is no thermal photo"),
        skipped("d.png", "it is no thermal photo"),
        skipped("e.png", QStringLiteral("it is larger than %1 bytes").arg(ThermalPhotoFile::kMaxFileSize)),
        skipped("f.rmx", "FFmpeg cannot open it as a video"),
    };
    const LogCapture capture;
    for (int nListing = 1; nListing <= 2; ++nListing) {
        LibraryListing listing({1, 1, true});
        listing.Start(scan);
        QCOMPARE(ListWhole(listing, fnMakeCell), 1);
        QCOMPARE(capture.Texts().mid(inOrder.size() * (nListing - 1)), inOrder);
        QCOMPARE(listing.Records().size(), 2);
        QVERIFY(listing.HasRecordsWithoutRow());
    }
}

// ---- Names, sorting, paths ------------------------------------------------------------------------------

void LibraryUnitsTest::nameTests_data()
{
    QTest::addColumn<QString>("sName");
    QTest::addColumn<bool>("bPhoto");
    QTest::addColumn<bool>("bVideo");
    QTest::newRow("png") << "a.png" << true << false;
    QTest::newRow("png inside the name") << "a.png.bak" << true << false;
    QTest::newRow("upper-case PNG") << "X.PNG" << false << false;
    QTest::newRow("-IR.jpg") << "20240101-IR.jpg" << true << false;
    QTest::newRow("lower-case -ir.jpg") << "x-ir.jpg" << false << false;
    QTest::newRow("plain jpg") << "x.jpg" << false << false;
    QTest::newRow("mp4") << "clip.mp4" << false << true;
    QTest::newRow("upper-case MP4") << "X.MP4" << false << false;
    QTest::newRow("rm inside rmx") << "clip.rmx" << false << true;
    QTest::newRow("mkv") << "a.mkv" << false << true;
    QTest::newRow("rmvb") << "clip.rmvb" << false << true;
    QTest::newRow("upper-case IR JPG") << "a-IR.JPG" << false << false;
    QTest::newRow("a photo's mark before a video's") << "a.png.mp4" << true << false;
    QTest::newRow("a video with PNG in capitals") << "clip.PNG.mp4" << false << true;
    QTest::newRow("text") << "notes.txt" << false << false;
}

void LibraryUnitsTest::nameTests()
{
    QFETCH(QString, sName);
    QFETCH(bool, bPhoto);
    QFETCH(bool, bVideo);
    QCOMPARE(LibraryFiles::IsPhotoName(sName), bPhoto);
    QCOMPARE(LibraryFiles::IsVideoName(sName), bVideo);
}

void LibraryUnitsTest::sortFlags_data()
{
    QTest::addColumn<int>("nType");
    QTest::addColumn<bool>("bAscending");
    QTest::addColumn<QStringList>("order");
    // Files a (3 bytes, oldest), c.x (1 byte), b.y (2 bytes, newest).
    QTest::newRow("name ascending") << 0 << true << QStringList{"a", "b.y", "c.x"};
    QTest::newRow("name descending") << 0 << false << QStringList{"c.x", "b.y", "a"};
    QTest::newRow("size ascending: smallest first") << 2 << true << QStringList{"c.x", "b.y", "a"};
    QTest::newRow("size descending") << 2 << false << QStringList{"a", "b.y", "c.x"};
    QTest::newRow("time ascending: oldest first") << 3 << true << QStringList{"a", "c.x", "b.y"};
    QTest::newRow("time descending") << 3 << false << QStringList{"b.y", "c.x", "a"};
    QTest::newRow("type ascending") << 1 << true << QStringList{"a", "c.x", "b.y"};
}

void LibraryUnitsTest::sortFlags()
{
    QFETCH(int, nType);
    QFETCH(bool, bAscending);
    QFETCH(QStringList, order);
    QTemporaryDir dir;
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    const QVector<QPair<QString, int>> files = {{"a", 3}, {"c.x", 1}, {"b.y", 2}};
    for (int i = 0; i < files.size(); ++i) {
        QVERIFY(WriteFile(dir.filePath(files[i].first), QByteArray(files[i].second, 'x')));
        QFile file(dir.filePath(files[i].first));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(base.addSecs(60 * i), QFileDevice::FileModificationTime));
    }
    const FileScanResult result = LibraryFiles::ScanDirectoryFiles(
        dir.path(), LibraryFiles::ScanFilters(),
        LibraryFiles::SortFlags(LibraryFiles::SortKey(nType, QDir::Name), bAscending));
    QStringList names;
    for (const QFileInfo& info : result.listFileInfo)
        names << info.fileName();
    QCOMPARE(names, order);
    QCOMPARE(result.sDirPath, dir.path());
    // The order of one entry against another, as a file added later is placed, is the scan's.
    for (int i = 0; i < result.listFileInfo.size(); ++i) {
        for (int j = 0; j < result.listFileInfo.size(); ++j) {
            QCOMPARE(LibraryFiles::SortsBefore(LibraryFiles::SortFactsOf(result.listFileInfo[i]),
                                               LibraryFiles::SortFactsOf(result.listFileInfo[j]), result.sortFlags,
                                               LibraryFiles::Collator(result.sortFlags)),
                     i < j);
        }
    }
}

void LibraryUnitsTest::sortTiesGoByName_data()
{
    QTest::addColumn<int>("nType");
    QTest::addColumn<bool>("bAscending");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("time ascending") << 3 << true << QStringList{"a.png", "b.png", "c.png"};
    QTest::newRow("time descending") << 3 << false << QStringList{"c.png", "b.png", "a.png"};
    QTest::newRow("size ascending") << 2 << true << QStringList{"a.png", "b.png", "c.png"};
    QTest::newRow("size descending") << 2 << false << QStringList{"c.png", "b.png", "a.png"};
}

// Photos of the same size taken in the same millisecond: "ascending" lists them A to Z, "descending" is its exact
// reverse, in the scan and as a file added later is placed.
void LibraryUnitsTest::sortTiesGoByName()
{
    QFETCH(int, nType);
    QFETCH(bool, bAscending);
    QFETCH(QStringList, order);
    QTemporaryDir dir;
    // Apart by less than a millisecond.
    const QDateTime time = QDateTime::currentDateTime().addDays(-1);
    const char* const names[] = {"b.png", "c.png", "a.png"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray path = QFile::encodeName(dir.filePath(names[i]));
        QVERIFY(WriteFile(dir.filePath(names[i]), "same size"));
        const qint64 nMs = time.toMSecsSinceEpoch();
        const timespec times[2] = {{nMs / 1000, (nMs % 1000) * 1000000 + i * 1000},
                                   {nMs / 1000, (nMs % 1000) * 1000000 + i * 1000}};
        QVERIFY(::utimensat(AT_FDCWD, path.constData(), times, 0) == 0);
    }
    const QDir::SortFlags flags = LibraryFiles::SortFlags(LibraryFiles::SortKey(nType, QDir::Name), bAscending);
    const FileScanResult result = LibraryFiles::ScanDirectoryFiles(dir.path(), LibraryFiles::ScanFilters(), flags);
    QStringList listed;
    for (const QFileInfo& info : result.listFileInfo)
        listed << info.fileName();
    QCOMPARE(listed, order);
    const QCollator collator = LibraryFiles::Collator(flags);
    for (int i = 0; i < result.listFileInfo.size(); ++i) {
        for (int j = 0; j < result.listFileInfo.size(); ++j) {
            QCOMPARE(LibraryFiles::SortsBefore(LibraryFiles::SortFactsOf(result.listFileInfo[i]),
                                               LibraryFiles::SortFactsOf(result.listFileInfo[j]), flags, collator),
                     i < j);
        }
    }
}

// The records are the files the check passes, in the scan's order: the first ones get their rows as they are
// listed, the others a step at a time; a record never lacks a row while a later one has one.
void LibraryUnitsTest::recordsAreTheFilesChecked()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(LibraryTest::WritePhotos(folder, 2));
    for (int i = 2; i < 6; ++i)
        QVERIFY(WriteFile(folder.filePath(QString("photo%1.png").arg(i, 2, 10, QLatin1Char('0'))), "no photo"));
    QVERIFY(LibraryTest::WritePhotos(folder, 3, 6));
    QVector<int> rows;
    const auto fnMakeCell = [&rows](DocumentFileRecord& record, int nRow) {
        record.bCellMade = true;
        rows.insert(nRow, record.nIndex);
    };
    LibraryListing listing({3, 2, false});
    listing.Start(LibraryFiles::ScanDirectoryFiles(dir.path(), LibraryFiles::ScanFilters(),
                                                   LibraryFiles::SortFlags(QDir::Name, true)));
    // One batch checks the whole folder.
    const LibraryListing::CheckedBatch first = LibraryListing::CheckBatch(listing.ScannedEntries(), 0, false);
    QCOMPARE(first.nEntries, 9);
    QVERIFY(listing.TakeBatch(first, fnMakeCell));
    QVERIFY(!listing.HasScannedEntries());
    QCOMPARE(listing.Records().size(), 5);
    QStringList names;
    for (int nIndex : listing.Order())
        names << listing.Records().value(nIndex).sFileName;
    QCOMPARE(names, (QStringList{"photo00.png", "photo01.png", "photo06.png", "photo07.png", "photo08.png"}));
    QCOMPARE(rows, (QVector<int>{0, 1, 2}));
    QVERIFY(listing.HasRecordsWithoutRow());
    QCOMPARE(listing.MakeNextCells(fnMakeCell), 2);
    QCOMPARE(rows, (QVector<int>{0, 1, 2, 3, 4}));
    QVERIFY(!listing.HasRecordsWithoutRow());
    QCOMPARE(listing.MakeNextCells(fnMakeCell), 0);
    // A batch checked for another point of the scan is not taken.
    LibraryListing other({3, 2, false});
    other.Start(LibraryFiles::ScanDirectoryFiles(dir.path(), LibraryFiles::ScanFilters(),
                                                 LibraryFiles::SortFlags(QDir::Name, true)));
    QVERIFY(!other.TakeBatch(LibraryListing::CheckBatch(other.ScannedEntries(), 3, false), fnMakeCell));
    QCOMPARE(other.Records().size(), 0);
}

// Files that change once the listing ended: a new one goes where a listing would put it, with a row when it lies
// among the records that have theirs; one written again keeps its place and is renewed only when it changed; one
// that went takes its row with it.
void LibraryUnitsTest::changedFilesTakenInPlace()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    for (const char* pszName : {"b.png", "d.png", "f.png", "h.png"})
        QVERIFY(WriteFile(folder.filePath(pszName), PhotoFixtures::FullPhoto()));
    QStringList rows;
    const auto fnMakeCell = [&rows](DocumentFileRecord& record, int nRow) {
        record.bCellMade = true;
        rows.insert(nRow, record.sFileName);
    };
    LibraryListing listing({2, 1, false});
    listing.Start(LibraryFiles::ScanDirectoryFiles(dir.path(), LibraryFiles::ScanFilters(),
                                                   LibraryFiles::SortFlags(QDir::Name, false)));
    QCOMPARE(ListWhole(listing, fnMakeCell), 1);
    QCOMPARE(rows, (QStringList{"h.png", "f.png"}));
    const auto fnNames = [&listing] {
        QStringList names;
        for (int nIndex : listing.Order())
            names << listing.Records().value(nIndex).sFileName;
        return names;
    };
    const auto fnCheck = [&folder](const char* pszName) {
        return LibraryListing::CheckFile(folder.filePath(pszName), false);
    };
    // Among the rows, and past them: the first gets a row, the second waits for a step.
    QVERIFY(WriteFile(folder.filePath("g.png"), PhotoFixtures::FullPhoto()));
    QVERIFY(WriteFile(folder.filePath("a.png"), PhotoFixtures::FullPhoto()));
    listing.Place(fnCheck("g.png"), fnMakeCell);
    listing.Place(fnCheck("a.png"), fnMakeCell);
    QCOMPARE(fnNames(), (QStringList{"h.png", "g.png", "f.png", "d.png", "b.png", "a.png"}));
    QCOMPARE(rows, (QStringList{"h.png", "g.png", "f.png"}));
    QCOMPARE(listing.RowCount(), 3);
    // Looked at again unchanged: nothing to renew; written anew: renewed in its place.
    const auto fnMoveRow = [&rows](DocumentFileRecord& record, int nFrom, int nTo) {
        if (nFrom >= 0)
            rows.removeAt(nFrom);
        if (nTo >= 0)
            rows.insert(nTo, record.sFileName);
    };
    QVERIFY(!listing.Renew(fnCheck("d.png"), fnMoveRow));
    QVERIFY(WriteFile(folder.filePath("d.png"), PhotoFixtures::FullPhoto() + "more"));
    QVERIFY(listing.Renew(fnCheck("d.png"), fnMoveRow));
    QCOMPARE(listing.IndexOf("d.png"), listing.Order().at(3));
    // Gone: a record with a row, one without, and a name never listed.
    QVector<QListWidgetItem*> vTakenRows;
    QCOMPARE(listing.TakeRecords({"g.png", "b.png", "x.png"}, &vTakenRows), 2);
    QCOMPARE(fnNames(), (QStringList{"h.png", "f.png", "d.png", "a.png"}));
    QCOMPARE(listing.RowCount(), 2);
    // Their rows are the grid's to remove.
    rows.removeAll("g.png");
    QVERIFY(!listing.IsListed("g.png"));
    // Renamed by the page: it takes its place by its new name, with a row among the records that have theirs.
    listing.Rename(listing.IndexOf("a.png"), folder.filePath("z.png"), fnMoveRow);
    QCOMPARE(fnNames(), (QStringList{"z.png", "h.png", "f.png", "d.png"}));
    QCOMPARE(rows, (QStringList{"z.png", "h.png", "f.png"}));
    QCOMPARE(listing.Records().value(listing.IndexOf("z.png")).sPath, QDir::toNativeSeparators(folder.filePath("z.png")));
    QVERIFY(!listing.IsListed("a.png"));
    // Every record with a row: a new last one gets its row too.
    QCOMPARE(listing.MakeNextCells(fnMakeCell) + listing.MakeNextCells(fnMakeCell), 1);
    QVERIFY(WriteFile(folder.filePath("0.png"), PhotoFixtures::FullPhoto()));
    listing.Place(fnCheck("0.png"), fnMakeCell);
    QCOMPARE(rows, (QStringList{"z.png", "h.png", "f.png", "d.png", "0.png"}));
    QVERIFY(!listing.HasRecordsWithoutRow());
}

// A file put in the place of a listed one (written anew, or another file renamed onto its name) takes the place a
// listing gives it now, in size order and in time order, its row with it; it is known as the other file it is.
void LibraryUnitsTest::replacedFileTakesItsNewPlace_data()
{
    QTest::addColumn<int>("nKey");
    QTest::newRow("size") << int(QDir::Size);
    QTest::newRow("time") << int(QDir::Time);
}

void LibraryUnitsTest::replacedFileTakesItsNewPlace()
{
    QFETCH(int, nKey);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList names{"a.png", "b.png", "c.png", "d.png"};
    for (int n = 0; n < names.size(); ++n) {
        // a largest and newest, d smallest and oldest.
        QVERIFY(WriteFile(folder.filePath(names.at(n)), PhotoFixtures::FullPhoto() + QByteArray(100 - 10 * n, 'x')));
        QFile file(folder.filePath(names.at(n)));
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(now.addSecs(-100 * n), QFileDevice::FileModificationTime));
    }
    QStringList rows;
    const auto fnMakeCell = [&rows](DocumentFileRecord& record, int nRow) { rows.insert(nRow, record.sFileName); };
    const auto fnMoveRow = [&rows](DocumentFileRecord& record, int nFrom, int nTo) {
        if (nFrom >= 0)
            rows.removeAt(nFrom);
        if (nTo >= 0)
            rows.insert(nTo, record.sFileName);
    };
    LibraryListing listing({2, 1, false});
    listing.Start(LibraryFiles::ScanDirectoryFiles(dir.path(), LibraryFiles::ScanFilters(),
                                                   LibraryFiles::SortFlags(QDir::SortFlag(nKey), true)));
    ListWhole(listing, fnMakeCell);
    const auto fnNames = [&listing] {
        QStringList listNames;
        for (int nIndex : listing.Order())
            listNames << listing.Records().value(nIndex).sFileName;
        return listNames;
    };
    QCOMPARE(fnNames(), (QStringList{"d.png", "c.png", "b.png", "a.png"}));
    QCOMPARE(rows, (QStringList{"d.png", "c.png"}));
    const FileIdentity before = listing.Records().value(listing.IndexOf("d.png")).identity;
    // d replaced by a file larger and newer than all: it goes last, past the rows, and its row goes.
    const QString sReplacement = folder.filePath(".x");
    QVERIFY(WriteFile(sReplacement, PhotoFixtures::FullPhoto() + QByteArray(200, 'y')));
    QVERIFY(std::rename(QFile::encodeName(sReplacement).constData(), QFile::encodeName(folder.filePath("d.png")).constData()) == 0);
    QVERIFY(listing.Renew(LibraryListing::CheckFile(folder.filePath("d.png"), false), fnMoveRow));
    QCOMPARE(fnNames(), (QStringList{"c.png", "b.png", "a.png", "d.png"}));
    QCOMPARE(rows, QStringList{"c.png"});
    QCOMPARE(listing.RowCount(), 1);
    QVERIFY(listing.Records().value(listing.IndexOf("d.png")).identity != before);
    QCOMPARE(listing.Records().value(listing.IndexOf("d.png")).identity,
             LibraryFiles::IdentityOf(folder.filePath("d.png")));
}

// What the folder's follower hands back: every file that came, went or was written, moved by another program, each
// as a listing takes it now; nothing of the folder's other files, nothing while held, nothing of an earlier
// listing; a folder that went is told.
void LibraryUnitsTest::folderChangesFollowed()
{
    QTemporaryDir parent;
    const QDir folder(parent.path() + "/photos");
    QVERIFY(folder.mkpath("."));
    QTemporaryDir elsewhere;
    QVERIFY(LibraryTest::WritePhotos(folder, 30));
    QVERIFY(WriteFile(QDir(elsewhere.path()).filePath("new.png"), PhotoFixtures::FullPhoto()));
    QMap<QString, bool> found;
    int nLost = 0;
    FolderFollower follower(
        false,
        [&found](const QVector<LibraryListing::CheckedFile>& vFiles) {
            for (const LibraryListing::CheckedFile& file : vFiles)
                found.insert(file.fileInfo.fileName(), file.bListed);
        },
        [&nLost] { ++nLost; }, nullptr);
    follower.Follow(QDir::toNativeSeparators(folder.path()));
    QVERIFY(QFile::rename(folder.filePath("photo03.png"), QDir(elsewhere.path()).filePath("photo03.png")));
    QVERIFY(QFile::remove(folder.filePath("photo04.png")));
    QVERIFY(QFile::rename(folder.filePath("photo05.png"), folder.filePath("renamed.png")));
    QVERIFY(QFile::rename(QDir(elsewhere.path()).filePath("new.png"), folder.filePath("new.png")));
    QVERIFY(WriteFile(folder.filePath("plain.png"), PhotoFixtures::Png()));
    QVERIFY(WriteFile(folder.filePath("notes.txt"), "notes"));
    const QMap<QString, bool> expected = {{"photo03.png", false}, {"photo04.png", false}, {"photo05.png", false},
                                          {"renamed.png", true},  {"new.png", true},      {"plain.png", false}};
    QTRY_COMPARE(found, expected);

    // Held while a listing runs: told once released. A look for an earlier listing tells nothing.
    found.clear();
    follower.Hold(true);
    QVERIFY(QFile::remove(folder.filePath("photo06.png")));
    QTest::qWait(3 * FolderFollower::kSettleMs);
    QVERIFY(found.isEmpty());
    follower.Hold(false);
    QTRY_COMPARE(found, (QMap<QString, bool>{{"photo06.png", false}}));
    found.clear();
    follower.Saved(folder.filePath("photo07.png"));
    follower.Follow(folder.path());
    QVERIFY(QFile::remove(folder.filePath("photo08.png")));
    QTRY_COMPARE(found, (QMap<QString, bool>{{"photo08.png", false}}));
    // A file saved elsewhere is not the folder's.
    found.clear();
    follower.Saved(QDir(elsewhere.path()).filePath("photo03.png"));
    QTRY_VERIFY(!follower.IsBusy());
    QVERIFY(found.isEmpty());

    QCOMPARE(nLost, 0);
    QVERIFY(QDir(folder).removeRecursively());
    QTRY_COMPARE(nLost, 1);
}

// A folder that is not there when its listing is followed (gone, or not made yet): once made, it is to be listed, and
// the photos that come into it are handed back.
void LibraryUnitsTest::folderMadeLaterIsFollowed()
{
    QTemporaryDir parent;
    const QDir folder(parent.path() + "/day 1/photos");
    QMap<QString, bool> found;
    int nLost = 0;
    FolderFollower follower(
        false,
        [&found](const QVector<LibraryListing::CheckedFile>& vFiles) {
            for (const LibraryListing::CheckedFile& file : vFiles)
                found.insert(file.fileInfo.fileName(), file.bListed);
        },
        [&nLost] { ++nLost; }, nullptr);
    follower.Follow(folder.path());
    QVERIFY(folder.mkpath("."));
    QTRY_COMPARE(nLost, 1);
    QVERIFY(WriteFile(folder.filePath("new.png"), PhotoFixtures::FullPhoto()));
    QTRY_COMPARE(found, (QMap<QString, bool>{{"new.png", true}}));
}

void LibraryUnitsTest::recordOfEntry()
{
    const DocumentFileRecord record =
        LibraryFiles::MakeRecord(7, QStringLiteral("/photos/day 1"), QFileInfo("/photos/day 1/a.b-IR.jpg"));
    QCOMPARE(record.nIndex, 7);
    QCOMPARE(record.sPath, QDir::toNativeSeparators("/photos/day 1/a.b-IR.jpg"));
    QCOMPARE(record.sFileName, QString("a.b-IR.jpg"));
    // The name without its last suffix: a dot of the name stays.
    QCOMPARE(record.sBaseName, QString("a.b-IR"));
    QCOMPARE(record.sSuffix, QString("jpg"));
    QVERIFY(!record.pItem && !record.pCell && !record.bIsVideo && !record.bIsThermal && !record.bCellMade);
}

void LibraryUnitsTest::comparablePaths_data()
{
    QTest::addColumn<QString>("sPath1");
    QTest::addColumn<QString>("sPath2");
    QTest::addColumn<bool>("bSame");
    QTest::newRow("same") << "/a/b.png" << "/a/b.png" << true;
    QTest::newRow("extra separators and dots") << "/a//./c/../b.png" << "/a/b.png" << true;
    // "\" separates no folders here: "a\b.png" is a file of its own, not b.png in a folder a.
    QTest::newRow("backslash is a letter") << "/x/a\\b.png" << "/x/a/b.png" << false;
    QTest::newRow("backslashes stay") << "/x/a\\b.png" << "/x/a\\b.png" << true;
    QTest::newRow("case differs") << "/a/B.png" << "/a/b.png" << false;
    QTest::newRow("other file") << "/a/c.png" << "/a/b.png" << false;
}

void LibraryUnitsTest::comparablePaths()
{
    QFETCH(QString, sPath1);
    QFETCH(QString, sPath2);
    QFETCH(bool, bSame);
    QCOMPARE(LibraryFiles::IsSamePath(sPath1, sPath2), bSame);
}

void LibraryUnitsTest::documentPathArray()
{
    QTemporaryDir appDir;
    AppSettings::SetApplicationDirectory(appDir.path());
    QCOMPARE(LibraryFiles::ReadDocumentPaths(), QStringList());
    LibraryFiles::WriteDocumentPaths({"/media/a", "/media/b c"});
    QCOMPARE(LibraryFiles::ReadDocumentPaths(), (QStringList{"/media/a", "/media/b c"}));
    LibraryFiles::WriteDocumentPaths({"/media/b c"});
    QCOMPARE(LibraryFiles::ReadDocumentPaths(), QStringList{"/media/b c"});
    // The built-in folder is made on demand and never stored.
    QCOMPARE(LibraryFiles::PhotoFolder(), appDir.path() + "/Photo");
    QVERIFY(QDir(appDir.path() + "/Photo").exists());
    QCOMPARE(LibraryFiles::ReadDocumentPaths(), QStringList{"/media/b c"});
    // An element that names no folder gives no row.
    AppSettings::WriteArray("documentpath", "dir", {"", "/media/b c"});
    QCOMPARE(LibraryFiles::ReadDocumentPaths(), QStringList{"/media/b c"});
    AppSettings::SetApplicationDirectory(QString());
}

// ---- Names on two lines -----------------------------------------------------------------------------------

void LibraryUnitsTest::splitFileName_data()
{
    QTest::addColumn<QString>("sName");
    QTest::addColumn<bool>("bBadge");
    QTest::newRow("short, with badge") << "a.png" << true;
    QTest::newRow("short, no badge") << "clip.mp4" << false;
    QTest::newRow("two lines") << "20240305070809-with-a-longer-name.png" << true;
    QTest::newRow("two lines, elided") << QString(90, QLatin1Char('w')) + ".png" << true;
    QTest::newRow("no badge, two lines") << QString(40, QLatin1Char('m')) + ".mp4" << false;
    QTest::newRow("live photo of the same second") << "20261217070703_1.png" << true;
}

// The first line has its fixed width (140 with the badge, else 160) and ends where the name breaks; the second
// holds the rest, elided to its width less 8.
void LibraryUnitsTest::splitFileName()
{
    QFETCH(QString, sName);
    QFETCH(bool, bBadge);
    QWidget parent;
    QLabel badge(&parent), first(&parent), second(&parent);
    second.setFixedWidth(160);
    QDocumentItemWidget::ShowFileName(&badge, &first, &second, sName, bBadge);
    QCOMPARE(first.width(), bBadge ? 140 : 160);
    QCOMPARE(first.font().pixelSize(), 13);
    const QFontMetrics metrics(first.font());
    QCOMPARE(first.toolTip(), sName);
    if (metrics.horizontalAdvance(sName) <= first.width()) {
        QCOMPARE(first.text(), sName);
        QCOMPARE(second.text(), QString());
        QCOMPARE(second.toolTip(), QString());
        return;
    }
    QCOMPARE(first.text(), sName.left(NameLines::FirstLineLength(sName, metrics, first.width(), 160 - 8)));
    QVERIFY(metrics.horizontalAdvance(first.text()) <= first.width());
    const QString sRest = sName.mid(first.text().size());
    QCOMPARE(second.text(), metrics.elidedText(sRest, Qt::ElideRight, 160 - 8));
    QCOMPARE(second.toolTip(), sName);
    // The extension goes to the second line whole, after a part of the name.
    QVERIFY2(sRest.size() > sName.size() - sName.lastIndexOf('.'), qPrintable(first.text() + " / " + second.text()));
    if (QTest::currentDataTag() == QLatin1String("two lines, elided"))
        QVERIFY(second.text().endsWith(QChar(0x2026)));
}

void LibraryUnitsTest::nameLineBreaks_data()
{
    QTest::addColumn<QString>("sName");
    // The first line is as wide as this start of the name, so that the rows hold in any font.
    QTest::addColumn<QString>("sWidthOf");
    QTest::addColumn<QString>("sFirst");
    QTest::newRow("fits whole") << "a.png" << "a.png" << "a.png";
    QTest::newRow("time and number: not inside the extension")
        << "20261217070703_1.png" << "20261217070703_1.pn" << "20261217070703_";
    QTest::newRow("time, -IR") << "20261217070703-IR.jpg" << "20261217070703-IR.j" << "20261217070703-";
    QTest::newRow("one word: the extension keeps a letter before it")
        << "202612170707031234.png" << "202612170707031234.p" << "20261217070703123";
    QTest::newRow("one word: not just before the dot")
        << "202612170707031234.png" << "202612170707031234" << "20261217070703123";
    QTest::newRow("between words") << "boiler room north wall.png" << "boiler room north wa" << "boiler room north ";
    QTest::newRow("dotted name") << "site.2026.12.17.png" << "site.2026.12.1" << "site.2026.12.";
    QTest::newRow("an early word and a long rest: inside a word")
        << "a_bcdefghijklmnopqrstuvwxyz0123456789abcdefghij.png" << "a_bcdefghijklmnopqrs"
        << "a_bcdefghijklmnopqrs";
    QTest::newRow("one letter and a long extension")
        << "a.bcdefghijklmnopqrstuvwxyz0123456789" << "a.bcdefghijklm" << "a.bcdefghijklm";
    QTest::newRow("no dot") << "abcdefghijklmnopqrstuvwxyz" << "abcdefghijklm" << "abcdefghijklm";
}

// Where a name on two lines breaks: between words, never inside the extension nor just before its dot.
void LibraryUnitsTest::nameLineBreaks()
{
    QFETCH(QString, sName);
    QFETCH(QString, sWidthOf);
    QFETCH(QString, sFirst);
    QFont font;
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    const int nFirst = NameLines::FirstLineLength(sName, metrics, metrics.horizontalAdvance(sWidthOf), 152);
    QCOMPARE(sName.left(nFirst), sFirst);
}

// Pictures are decoded straight at the box size; a picture over the writer's cap is not decoded at all.
void LibraryUnitsTest::pictureDecodedAtBoxSize()
{
    const QString sPhoto = m_dir.filePath("p.png");
    QVERIFY(WriteFile(sPhoto, PhotoFixtures::FullPhoto(PhotoFixtures::Png(240, 320), PhotoFixtures::Png(),
                                                       PhotoFixtures::ItemJson(), QByteArray(), PhotoFixtures::Plane())));
    QCOMPARE(LibraryFiles::LoadPicture(sPhoto, QSize(160, 212), Qt::KeepAspectRatio).size(), QSize(159, 212));
    QCOMPARE(LibraryFiles::LoadPicture(sPhoto, QSize(169, 225), Qt::KeepAspectRatio).size(), QSize(168, 225));

    // A PNG header that declares 5000 x 10 pixels.
    const QString sWide = m_dir.filePath("wide.png");
    QImage wide(5000, 10, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(sWide, "PNG"));
    QVERIFY(LibraryFiles::LoadPicture(sWide, QSize(160, 212), Qt::KeepAspectRatio).isNull());
    QVERIFY(LibraryFiles::LoadPicture(m_dir.filePath("none.png"), QSize(160, 212), Qt::KeepAspectRatio).isNull());
}

void LibraryUnitsTest::thumbnailOfAPictureNotTakenOpensNothing_data()
{
    QTest::addColumn<int>("nKind");
    QTest::newRow("SVG naming a picture of the user's") << 0;
    QTest::newRow("SVG naming a pipe another user made") << 1;
    QTest::newRow("XPM") << 2;
    QTest::newRow("JPEG of 20000 scans") << 3;
}

// A file in a photo folder under a photo's name that holds a picture of another format, or one slow to decode, gives
// no thumbnail; what an SVG names is not opened.
void LibraryUnitsTest::thumbnailOfAPictureNotTakenOpensNothing()
{
    QFETCH(int, nKind);
    const QString sNamed = m_dir.filePath("named.png");
    QFile::remove(sNamed);
    std::unique_ptr<PlantedThing> pPipe;
    if (nKind == 1) {
        pPipe = std::make_unique<PlantedThing>(PlantedThing::Pipe, sNamed);
        QVERIFY(pPipe->IsPlanted());
    } else {
        QVERIFY(WriteFile(sNamed, PhotoFixtures::Png(100, 100)));
    }
    PictureFixtures::OpenWatch watch(sNamed);
    QVERIFY(watch.IsWatching());
    const QByteArray bytes = nKind <= 1 ? PictureFixtures::SvgNaming(sNamed)
                             : nKind == 2 ? PictureFixtures::InFormat("XPM")
                                          : PictureFixtures::ManyScanJpeg(512, 20000);
    const QString sPhoto = m_dir.filePath("evil.png");
    QVERIFY(WriteFile(sPhoto, bytes));
    QVERIFY(LibraryFiles::LoadPicture(sPhoto, QSize(160, 212), Qt::KeepAspectRatio).isNull());
    QVERIFY2(!watch.WasOpened(), "the file the picture names was opened");
    if (pPipe)
        QVERIFY2(!pPipe->WasWaitedOn(), "the pipe the picture names was waited on");
}
