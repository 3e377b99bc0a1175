// Every kind of file the program writes goes through its one writer: a link to another user's file, a link that
// leads nowhere or a pipe, put at the file's name at each moment of a save (before the name is looked at, between
// that look and the making of the file, right before the file takes its name), is neither written through nor
// replaced, and nothing of the save is left beside it.

#include "AppSettings.h"
#include "FileWriter.h"
#include "QVideoPlayer.h"
#include "RecordingFile.h"
#include "ReportFiles.h"
#include "ReportPdfFile.h"
#include "TempDataCsvFile.h"
#include "ThermalPhotoFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind { LivePhoto, ResavedPhoto, Recording, Csv, Report, Template, Cover, Pdf, Settings };
enum class Planted { Link, DanglingLink, Pipe };

// Only a guard against a hang: a recording and its rewrite take a moment.
constexpr int kRecordingWaitMs = 60000;
// Another user: the files of the victim are theirs when the test may give them away.
constexpr uid_t kOtherUser = 65534;
const QByteArray kTheirs = "someone else's bytes";
const QDateTime kStamp(QDate(2024, 1, 1), QTime(12, 0, 0));

QImage Picture(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

bool LivePhoto(const QString& sPath)
{
    const QByteArray plane(ThermalPhotoFile::kTempDataSize, '\x40');
    return ThermalPhotoFile::SaveLivePhoto(sPath, Picture(256, 192), Picture(256, 192), QStringLiteral("[]"),
                                           reinterpret_cast<const uint8_t*>(plane.constData()), PhotoParamInfo(),
                                           3) == ThermalPhotoFile::SaveResult::Saved;
}

bool ResavedPhoto(const QString& sPath)
{
    PhotoSaveInfo saveInfo;
    saveInfo.photo_rotate = 1;
    return ThermalPhotoFile::SavePhoto(saveInfo, sPath, 0, [](QImage& image, QString& sItemJson) {
               image = Picture(192, 256);
               sItemJson = QStringLiteral("[]");
               return true;
           }) == ThermalPhotoFile::SaveResult::Saved;
}

bool Recording(const QDir& dir)
{
    int nFile = -1;
    const QString sPath = RecordingFile::CreateNew(dir.path(), kStamp, &nFile);
    QVideoPlayer player(false);
    bool bIsSaved = false;
    QObject::connect(&player, &QVideoPlayer::signal_recordFinished, [&bIsSaved](bool bSaved) { bIsSaved = bSaved; });
    if (sPath.isEmpty() || !player.StartRecord(sPath, nFile))
        return false;
    for (int n = 0; n < 12; ++n)
        player.slot_encodeFrame(Picture(288, 384));
    player.StopRecord();
    if (!player.EndRecordings(kRecordingWaitMs))
        return false;
    QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
    return bIsSaved;
}

bool Pdf(const QString& sPath)
{
    return ReportPdfFile::WriteFile(sPath, 1, [](QPainter& painter, int) { painter.drawText(40, 40, "page"); });
}

// What a name holds, without following it.
struct Held {
    bool bThere = false;
    ino_t nInode = 0;
    mode_t nMode = 0;
    QString sTarget;
};

Held HeldAt(const QString& sPath)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(sPath).constData(), &info) != 0)
        return {};
    return {true, info.st_ino, info.st_mode, QFileInfo(sPath).symLinkTarget()};
}

QByteArray ReadAll(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Planted)
Q_DECLARE_METATYPE(FileWriter::Step)

class TestFileWriter : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void plantedAtTheNameIsLeftAsItIs_data();
    void plantedAtTheNameIsLeftAsItIs();
    void ownFileIsReplacedWithItsMode();

private:
    // The save of the kind into the folder (its application directory for the settings); the name it writes.
    static QString NameOf(Kind eKind, const QDir& dir);
    static void Prepare(Kind eKind, const QDir& dir);
    static void Save(Kind eKind, const QDir& dir);
};

void TestFileWriter::cleanup()
{
    FileWriter::SetStepHook(nullptr);
    AppSettings::SetApplicationDirectory(QString());
}

QString TestFileWriter::NameOf(Kind eKind, const QDir& dir)
{
    switch (eKind) {
    case Kind::LivePhoto:
        return dir.filePath("20240101120000.png");
    case Kind::ResavedPhoto:
        return dir.filePath("photo.png");
    case Kind::Recording:
        return dir.filePath("20240101120000.mp4");
    case Kind::Csv:
        return dir.filePath("VX_20240101120000.csv");
    case Kind::Report:
        return dir.filePath("report.tpr");
    case Kind::Template:
        return dir.filePath("template.tpt");
    case Kind::Cover:
        return dir.filePath("report.jpg");
    case Kind::Pdf:
        return dir.filePath("report.pdf");
    case Kind::Settings:
        return dir.filePath("config/config.ini");
    }
    return QString();
}

// What is there before the save: the photo saved again, the settings file.
void TestFileWriter::Prepare(Kind eKind, const QDir& dir)
{
    if (eKind == Kind::ResavedPhoto)
        QVERIFY(LivePhoto(NameOf(eKind, dir)));
    if (eKind == Kind::Settings) {
        AppSettings::SetApplicationDirectory(dir.path());
        AppSettings::WriteAllDefaults();
        QVERIFY(QFileInfo(NameOf(eKind, dir)).isFile());
    }
}

// Whether the save succeeded does not matter here (a refused name fails it, a new file takes the next name).
void TestFileWriter::Save(Kind eKind, const QDir& dir)
{
    const QString sName = NameOf(eKind, dir);
    QString sWritten;
    switch (eKind) {
    case Kind::LivePhoto:
        LivePhoto(sName);
        break;
    case Kind::ResavedPhoto:
        ResavedPhoto(sName);
        break;
    case Kind::Recording:
        Recording(dir);
        break;
    case Kind::Csv:
        TempDataCsvFile::Write(dir.path(), kStamp, QStringLiteral("\"x\"\r\n"), &sWritten);
        break;
    case Kind::Report:
    case Kind::Template:
        ReportFiles::WriteWhole(sName, "{\"pages\": []}");
        break;
    case Kind::Cover:
        ReportFiles::SaveCover(Picture(60, 80), sName);
        break;
    case Kind::Pdf:
        Pdf(sName);
        break;
    case Kind::Settings:
        AppSettings::Write("software/tempunit", 2);
        break;
    }
}

void TestFileWriter::plantedAtTheNameIsLeftAsItIs_data()
{
    QTest::addColumn<Kind>("eKind");
    QTest::addColumn<Planted>("ePlanted");
    QTest::addColumn<FileWriter::Step>("eStep");
    const QList<QPair<const char*, Kind>> kinds = {
        {"live photo", Kind::LivePhoto}, {"photo saved again", Kind::ResavedPhoto}, {"recording", Kind::Recording},
        {"CSV", Kind::Csv},           {"report", Kind::Report},                  {"template", Kind::Template},
        {"cover", Kind::Cover},       {"PDF", Kind::Pdf},                        {"settings", Kind::Settings}};
    const QList<QPair<const char*, Planted>> planted = {{"link to another user's file", Planted::Link},
                                                        {"link leading nowhere", Planted::DanglingLink},
                                                        {"pipe", Planted::Pipe}};
    const QList<QPair<const char*, FileWriter::Step>> steps = {{"before the check", FileWriter::Step::Check},
                                                               {"before the open", FileWriter::Step::Open},
                                                               {"before the rename", FileWriter::Step::Rename}};
    for (const auto& kind : kinds)
        for (const auto& plant : planted)
            for (const auto& step : steps)
                QTest::addRow("%s, %s %s", kind.first, plant.first, step.first)
                    << kind.second << plant.second << step.second;
}

void TestFileWriter::plantedAtTheNameIsLeftAsItIs()
{
    QFETCH(Kind, eKind);
    QFETCH(Planted, ePlanted);
    QFETCH(FileWriter::Step, eStep);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QDir dir(folder.path());
    const QString sVictim = elsewhere.filePath("victim");
    const QString sNowhere = elsewhere.filePath("nowhere");
    {
        QFile victim(sVictim);
        QVERIFY(victim.open(QIODevice::WriteOnly));
        QCOMPARE(victim.write(kTheirs), qint64(kTheirs.size()));
    }
    QCOMPARE(::chmod(QFile::encodeName(sVictim).constData(), 0600), 0);
    const bool bGivenAway = ::geteuid() == 0 && ::chown(QFile::encodeName(sVictim).constData(), kOtherUser,
                                                         kOtherUser) == 0;
    Prepare(eKind, dir);
    if (QTest::currentTestFailed())
        return;

    const QString sName = NameOf(eKind, dir);
    const QByteArray name = QFile::encodeName(sName);
    bool bPlanted = false;
    FileWriter::SetStepHook([&](FileWriter::Step eAt, const QString& sPath) {
        if (bPlanted || eAt != eStep || sPath != sName)
            return;
        bPlanted = true;
        // Whatever the program had there is moved aside, as another user who may write into the folder can.
        if (QFileInfo::exists(sName))
            QFile::rename(sName, sName + ".moved");
        switch (ePlanted) {
        case Planted::Link:
            QFile::link(sVictim, sName);
            break;
        case Planted::DanglingLink:
            QFile::link(sNowhere, sName);
            break;
        case Planted::Pipe:
            ::mkfifo(name.constData(), 0600);
            break;
        }
    });
    Save(eKind, dir);
    FileWriter::SetStepHook(nullptr);
    QVERIFY2(bPlanted, "the save never came to that moment for the name");

    // What was put there is still there, as it was, and what a link leads to is untouched (or still absent).
    const Held held = HeldAt(sName);
    QVERIFY(held.bThere);
    switch (ePlanted) {
    case Planted::Link:
        QVERIFY(S_ISLNK(held.nMode));
        QCOMPARE(held.sTarget, sVictim);
        break;
    case Planted::DanglingLink:
        QVERIFY(S_ISLNK(held.nMode));
        QCOMPARE(held.sTarget, sNowhere);
        break;
    case Planted::Pipe:
        QVERIFY(S_ISFIFO(held.nMode));
        break;
    }
    QCOMPARE(ReadAll(sVictim), kTheirs);
    struct stat victim {};
    QCOMPARE(::stat(QFile::encodeName(sVictim).constData(), &victim), 0);
    QCOMPARE(int(victim.st_mode & 07777), 0600);
    if (bGivenAway)
        QCOMPARE(victim.st_uid, kOtherUser);
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({"victim"}));
    // No file written beside the name for the save is left.
    const QRegularExpression temporary(QStringLiteral("\\.[A-Za-z0-9]{6}$|\\.finishing$"));
    const QStringList listLeft =
        QDir(QFileInfo(sName).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .filter(temporary);
    QVERIFY2(listLeft.isEmpty(), qPrintable(listLeft.join(", ")));
}

// A plain file of the user's at the name is replaced in one step, with its mode (and one its owner may read and
// write), by a file of the bytes given.
void TestFileWriter::ownFileIsReplacedWithItsMode()
{
    QTemporaryDir folder;
    const QString sPath = QDir(folder.path()).filePath("report.tpr");
    QCOMPARE(FileWriter::WriteWhole(sPath, "first"), FileWriter::Result::Written);
    QCOMPARE(::chmod(QFile::encodeName(sPath).constData(), 0440), 0);
    const Held before = HeldAt(sPath);
    QString sError;
    QCOMPARE(FileWriter::WriteWhole(sPath, "second", &sError), FileWriter::Result::Written);
    QCOMPARE(ReadAll(sPath), QByteArray("second"));
    const Held after = HeldAt(sPath);
    QVERIFY(after.nInode != before.nInode);
    QCOMPARE(int(after.nMode & 07777), 0640);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"report.tpr"}));
}

QTEST_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
