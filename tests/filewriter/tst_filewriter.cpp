// Every kind of file the program writes goes through its one writer: a link to another user's file, a link that
// leads nowhere or a pipe, put at the file's name or at its temporary's name at each moment of a save (before the
// name is looked at, between that look and the making of the file, once a placeholder holds a new file's name,
// right before the file takes its name), is neither written through nor replaced, and nothing of the save is left
// beside it. The same holds on a file system that offers neither the rename flags nor second links: the test runs
// once more with a stand-in library that refuses them as such file systems do (CORVALE_TEST_NO_RENAME_FLAGS).
// A file its owner made read-only is not saved over; names as long as a file name may be are saved again; the
// temporaries a cut-off save leaves are cleared by the next start, and nothing else is.

#include "AppSettings.h"
#include "FileWriter.h"
#include "FreeFileName.h"
#include "QDocumentWidget.h"
#include "QVideoPlayer.h"
#include "RecordingFile.h"
#include "ReportFiles.h"
#include "ReportPdfFile.h"
#include "TempDataCsvFile.h"
#include "TemporaryFiles.h"
#include "ThermalPhotoFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind { LivePhoto, ResavedPhoto, Recording, Csv, Report, Template, Cover, Pdf, Settings, Renamed };
enum class Planted { Link, DanglingLink, Pipe };
enum class Where { AtTheName, AtTheTemporary };

// Only a guard against a hang: a recording and its rewrite take a moment.
constexpr int kRecordingWaitMs = 60000;
// Another user: the files of the victim are theirs when the test may give them away.
constexpr uid_t kOtherUser = 65534;
const QByteArray kTheirs = "someone else's bytes";
// What the library gives a new name.
const QByteArray kSource = "the user's photo";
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

void WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Whether the file systems here rename without replacing in one step; the run with the stand-in says they do not.
bool HasRenameFlags()
{
    QTemporaryDir dir;
    const QByteArray from = QFile::encodeName(dir.filePath("from"));
    const QByteArray to = QFile::encodeName(dir.filePath("to"));
    const int nFile = ::open(from.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (nFile >= 0)
        ::close(nFile);
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
}

// What a save left of itself in a folder: temporaries, rewrites of recordings and placeholders moved aside by no
// one (what the test itself moved aside, "*.moved", is its own).
QStringList LeftOfSaves(const QString& sFolder)
{
    QStringList listLeft;
    for (const QString& sName :
         QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (TemporaryFiles::IsTemporaryName(sName) || sName.endsWith(".finishing"))
            listLeft << sName;
    }
    return listLeft;
}

// An open file, locked as a running program's save holds its temporary.
class HeldFile {
public:
    explicit HeldFile(const QString& sPath, int nFlags = O_RDONLY)
        : m_nFd(::open(QFile::encodeName(sPath).constData(), nFlags | O_CLOEXEC))
    {
        m_bHeld = m_nFd >= 0 && ::flock(m_nFd, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldFile()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    [[nodiscard]] bool IsHeld() const { return m_bHeld; }

private:
    int m_nFd;
    bool m_bHeld = false;
};

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Planted)
Q_DECLARE_METATYPE(Where)
Q_DECLARE_METATYPE(FileWriter::Step)
Q_DECLARE_METATYPE(FileWriter::Result)

class TestFileWriter : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void fileSystemAsThisRunSays();
    void plantedAtTheNameIsLeftAsItIs_data();
    void plantedAtTheNameIsLeftAsItIs();
    void ownFileReplacedOnlyWhenItsOwnerMayWrite_data();
    void ownFileReplacedOnlyWhenItsOwnerMayWrite();
    void nameAsLongAsAFileNameSavedAgain_data();
    void nameAsLongAsAFileNameSavedAgain();
    void newFilesWithoutRenameFlagsOrLinks_data();
    void newFilesWithoutRenameFlagsOrLinks();
    void leftTemporariesClearedAndNothingElse();
    void earlierSettingsScratchClearedAndNothingElse();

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
    case Kind::Renamed:
        return dir.filePath("renamed.png");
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
    if (eKind == Kind::Renamed)
        WriteFile(dir.filePath("source.png"), kSource);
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
    case Kind::Renamed:
        QDocumentWidget::RenameFile(dir.filePath("source.png"), sName);
        break;
    }
}

void TestFileWriter::fileSystemAsThisRunSays()
{
    // The run with the stand-in must meet a file system without rename flags and second links, the other one a file
    // system with both: else the table would test the same paths twice.
    const bool bWithout = qEnvironmentVariableIsSet("CORVALE_TEST_NO_RENAME_FLAGS");
    QCOMPARE(HasRenameFlags(), !bWithout);
    QTemporaryDir dir;
    WriteFile(dir.filePath("a"), "a");
    errno = 0;
    const bool bLinked =
        ::link(QFile::encodeName(dir.filePath("a")).constData(), QFile::encodeName(dir.filePath("b")).constData()) == 0;
    QCOMPARE(bLinked, !bWithout);
    if (bWithout)
        QCOMPARE(errno, EPERM);
}

void TestFileWriter::plantedAtTheNameIsLeftAsItIs_data()
{
    QTest::addColumn<Kind>("eKind");
    QTest::addColumn<Planted>("ePlanted");
    QTest::addColumn<Where>("eWhere");
    QTest::addColumn<FileWriter::Step>("eStep");
    const QList<QPair<const char*, Kind>> kinds = {
        {"live photo", Kind::LivePhoto}, {"photo saved again", Kind::ResavedPhoto}, {"recording", Kind::Recording},
        {"CSV", Kind::Csv},           {"report", Kind::Report},                  {"template", Kind::Template},
        {"cover", Kind::Cover},       {"PDF", Kind::Pdf},                        {"settings", Kind::Settings},
        {"file given a new name", Kind::Renamed}};
    const QList<QPair<const char*, Planted>> planted = {{"link to another user's file", Planted::Link},
                                                        {"link leading nowhere", Planted::DanglingLink},
                                                        {"pipe", Planted::Pipe}};
    const QList<QPair<const char*, Where>> places = {{"at the name", Where::AtTheName},
                                                     {"at the temporary's name", Where::AtTheTemporary}};
    QList<QPair<const char*, FileWriter::Step>> steps = {{"before the check", FileWriter::Step::Check},
                                                         {"before the open", FileWriter::Step::Open},
                                                         {"before the rename", FileWriter::Step::Rename}};
    // Only where the file system cannot rename without replacing does a placeholder hold a new file's name.
    if (!HasRenameFlags())
        steps.append({"once the placeholder holds the name", FileWriter::Step::Placeholder});
    // The kinds that take a free name; the others replace a file, or are made in place.
    const QList<Kind> newFiles = {Kind::LivePhoto, Kind::Csv, Kind::Report, Kind::Template, Kind::Cover, Kind::Pdf,
                                  Kind::Renamed};
    for (const auto& kind : kinds)
        for (const auto& plant : planted)
            for (const auto& place : places)
                for (const auto& step : steps) {
                    const bool bPlaceholder = step.second == FileWriter::Step::Placeholder;
                    // The placeholder is the only step of the library's rename, whose source is the user's file.
                    const bool bRenamed = kind.second == Kind::Renamed;
                    if (bRenamed && (!bPlaceholder || place.second == Where::AtTheTemporary))
                        continue;
                    if (bPlaceholder && !newFiles.contains(kind.second))
                        continue;
                    QTest::addRow("%s, %s %s %s", kind.first, plant.first, place.first, step.first)
                        << kind.second << plant.second << place.second << step.second;
                }
}

void TestFileWriter::plantedAtTheNameIsLeftAsItIs()
{
    QFETCH(Kind, eKind);
    QFETCH(Planted, ePlanted);
    QFETCH(Where, eWhere);
    QFETCH(FileWriter::Step, eStep);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QDir dir(folder.path());
    const QString sVictim = elsewhere.filePath("victim");
    const QString sNowhere = elsewhere.filePath("nowhere");
    WriteFile(sVictim, kTheirs);
    QCOMPARE(::chmod(QFile::encodeName(sVictim).constData(), 0600), 0);
    const bool bGivenAway = ::geteuid() == 0 && ::chown(QFile::encodeName(sVictim).constData(), kOtherUser,
                                                         kOtherUser) == 0;
    Prepare(eKind, dir);
    if (QTest::currentTestFailed())
        return;

    const QString sName = NameOf(eKind, dir);
    QString sPlantedAt;
    FileWriter::SetStepHook([&](FileWriter::Step eAt, const QString& sPath, const QString& sTemporary) {
        if (!sPlantedAt.isEmpty() || eAt != eStep || sPath != sName)
            return;
        const QString sAt = eWhere == Where::AtTheName ? sPath : sTemporary;
        if (sAt.isEmpty())
            return;
        sPlantedAt = sAt;
        // Whatever the program had there is moved aside, as another user who may write into the folder can.
        if (QFileInfo::exists(sAt) || QFileInfo(sAt).isSymLink())
            QFile::rename(sAt, sAt + ".moved");
        switch (ePlanted) {
        case Planted::Link:
            QFile::link(sVictim, sAt);
            break;
        case Planted::DanglingLink:
            QFile::link(sNowhere, sAt);
            break;
        case Planted::Pipe:
            ::mkfifo(QFile::encodeName(sAt).constData(), 0600);
            break;
        }
    });
    Save(eKind, dir);
    FileWriter::SetStepHook(nullptr);
    QVERIFY2(!sPlantedAt.isEmpty(), "the save never came to that moment for the name");

    // What was put there is still there, as it was, and what a link leads to is untouched (or still absent).
    const Held held = HeldAt(sPlantedAt);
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
    // No file written beside the name for the save is left, but what was planted.
    QStringList listLeft = LeftOfSaves(QFileInfo(sName).path());
    listLeft.removeAll(QFileInfo(sPlantedAt).fileName());
    QVERIFY2(listLeft.isEmpty(), qPrintable(listLeft.join(", ")));
    // A file is given a new name only where the name is free: the user's photo keeps its own.
    if (eKind == Kind::Renamed)
        QCOMPARE(ReadAll(dir.filePath("source.png")), kSource);
}

void TestFileWriter::ownFileReplacedOnlyWhenItsOwnerMayWrite_data()
{
    QTest::addColumn<int>("nMode");
    QTest::addColumn<FileWriter::Result>("eResult");
    QTest::addColumn<int>("nNewMode"); // of the file in place afterwards
    QTest::newRow("0644") << 0644 << FileWriter::Result::Written << 0644;
    QTest::newRow("0640, private to the group") << 0640 << FileWriter::Result::Written << 0640;
    QTest::newRow("0600") << 0600 << FileWriter::Result::Written << 0600;
    // One its owner cannot read in its place would keep every later read out.
    QTest::newRow("0200, written only") << 0200 << FileWriter::Result::Written << 0600;
    QTest::newRow("0444, read-only") << 0444 << FileWriter::Result::Protected << 0444;
    QTest::newRow("0400, read-only and private") << 0400 << FileWriter::Result::Protected << 0400;
    QTest::newRow("0464, the group may write, its owner not") << 0464 << FileWriter::Result::Protected << 0464;
    QTest::newRow("0555") << 0555 << FileWriter::Result::Protected << 0555;
}

// A plain file of the user's at the name is replaced in one step, with its mode, by a file of the bytes given; one
// its owner made read-only is left as it is, whoever runs the program, and the save says why.
void TestFileWriter::ownFileReplacedOnlyWhenItsOwnerMayWrite()
{
    QFETCH(int, nMode);
    QFETCH(FileWriter::Result, eResult);
    QFETCH(int, nNewMode);
    QTemporaryDir folder;
    const QString sPath = QDir(folder.path()).filePath("report.tpr");
    QCOMPARE(FileWriter::WriteWhole(sPath, "first"), FileWriter::Result::Written);
    QCOMPARE(::chmod(QFile::encodeName(sPath).constData(), mode_t(nMode)), 0);
    const Held before = HeldAt(sPath);
    QString sError;
    QCOMPARE(FileWriter::WriteWhole(sPath, "second", &sError), eResult);
    const bool bWritten = eResult == FileWriter::Result::Written;
    const Held after = HeldAt(sPath);
    QCOMPARE(after.nInode != before.nInode, bWritten);
    QCOMPARE(int(after.nMode & 07777), nNewMode);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"report.tpr"}));
    if (bWritten)
        return;
    QVERIFY2(sError.contains("read-only"), qPrintable(sError));
    QCOMPARE(::chmod(QFile::encodeName(sPath).constData(), 0600), 0);
    QCOMPARE(ReadAll(sPath), QByteArray("first"));
}

void TestFileWriter::nameAsLongAsAFileNameSavedAgain_data()
{
    QTest::addColumn<QString>("sName");
    const QString sHan = QString::fromUtf8("检"); // three bytes in UTF-8
    QTest::newRow("249 bytes") << QString(245, 'n') + ".png";
    QTest::newRow("250 bytes") << QString(246, 'n') + ".tpr";
    QTest::newRow("254 bytes") << QString(250, 'n') + ".pdf";
    QTest::newRow("255 bytes") << QString(251, 'n') + ".png";
    QTest::newRow("255 bytes, a Han character cut") << QString(2, 'n') + sHan.repeated(83) + ".jpg";
    QTest::newRow("a short name") << QStringLiteral("a.png");
}

// A file of a name a file may have is saved, and saved again in place: the temporary beside it takes a name that
// fits, one a start knows as a temporary.
void TestFileWriter::nameAsLongAsAFileNameSavedAgain()
{
    QFETCH(QString, sName);
    QTemporaryDir folder;
    const QString sPath = QDir(folder.path()).filePath(sName);
    QVERIFY(QFile::encodeName(sName).size() <= 255);
    QStringList listTemporaries;
    FileWriter::SetStepHook([&](FileWriter::Step eAt, const QString&, const QString& sTemporary) {
        if (eAt == FileWriter::Step::Rename)
            listTemporaries << QFileInfo(sTemporary).fileName();
    });
    QString sError;
    QCOMPARE(FileWriter::WriteWhole(sPath, "first", &sError), FileWriter::Result::Written);
    QCOMPARE(FileWriter::WriteWhole(sPath, "second", &sError), FileWriter::Result::Written);
    QCOMPARE(ReadAll(sPath), QByteArray("second"));
    QCOMPARE(listTemporaries.size(), 2);
    for (const QString& sTemporary : qAsConst(listTemporaries)) {
        QVERIFY2(TemporaryFiles::IsTemporaryName(sTemporary), qPrintable(sTemporary));
        QVERIFY(QFile::encodeName(sTemporary).size() <= 255);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({sName}));
}

void TestFileWriter::newFilesWithoutRenameFlagsOrLinks_data()
{
    QTest::addColumn<QByteArray>("renameError");
    QTest::addColumn<QByteArray>("linkError");
    // What such file systems answer: FUSE without the rename flags EINVAL, shared folders of virtual machines and
    // FUSE without links EPERM, ENOSYS or EOPNOTSUPP.
    for (const char* pszRename : {"EINVAL", "ENOSYS"})
        for (const char* pszLink : {"EPERM", "ENOSYS", "EOPNOTSUPP"})
            QTest::addRow("rename flags %s, links %s", pszRename, pszLink) << QByteArray(pszRename)
                                                                            << QByteArray(pszLink);
}

// Each answer of a file system that refuses the rename flags and second links: new files are saved, and take the
// next free name where one is held; a file is given a new name; a file in place is replaced.
void TestFileWriter::newFilesWithoutRenameFlagsOrLinks()
{
    QFETCH(QByteArray, renameError);
    QFETCH(QByteArray, linkError);
    if (!qEnvironmentVariableIsSet("CORVALE_TEST_NO_RENAME_FLAGS"))
        QSKIP("runs with the stand-in that refuses rename flags and links");
    qputenv("CORVALE_TEST_RENAME_FLAGS_ERROR", renameError);
    qputenv("CORVALE_TEST_LINK_ERROR", linkError);
    const auto restore = qScopeGuard([] {
        qunsetenv("CORVALE_TEST_RENAME_FLAGS_ERROR");
        qunsetenv("CORVALE_TEST_LINK_ERROR");
    });
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath("held.csv")));
    QString sWritten;
    QCOMPARE(FileWriter::WriteNew(FreeFileName::Row(dir.path(), "held", ".csv"), "row", &sWritten),
             FileWriter::Result::Written);
    QCOMPARE(sWritten, dir.filePath("held_1.csv"));
    QCOMPARE(ReadAll(sWritten), QByteArray("row"));
    QCOMPARE(FileWriter::WriteWhole(sWritten, "rows"), FileWriter::Result::Written);
    QCOMPARE(ReadAll(sWritten), QByteArray("rows"));
    QCOMPARE(QDocumentWidget::RenameFile(sWritten, dir.filePath("held.csv")), int(QDocumentWidget::RenameFailed));
    QCOMPARE(QDocumentWidget::RenameFile(sWritten, dir.filePath("new.csv")), int(QDocumentWidget::RenameDone));
    QCOMPARE(ReadAll(dir.filePath("new.csv")), QByteArray("rows"));
    QCOMPARE(QFileInfo(dir.filePath("held.csv")).symLinkTarget(), dir.filePath("nowhere"));
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({"held.csv", "new.csv"}));
}

// What a start clears of a folder: the temporaries of this user's that no running program holds, whole folders of
// them included; never a name of another pattern, nor one of the pattern that is no temporary of a save (a pipe, a
// link, a folder of something else, a file with another name too, another user's).
void TestFileWriter::leftTemporariesClearedAndNothingElse()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const auto Temporary = [&dir](const QString& sFor) {
        return QFileInfo(TemporaryFiles::NameBeside(dir.filePath(sFor))).fileName();
    };
    const QString sLeft = Temporary("a.png");
    WriteFile(dir.filePath(sLeft), "cut off");
    const QString sHeld = Temporary("b.png");
    WriteFile(dir.filePath(sHeld), "being written");
    const HeldFile held(dir.filePath(sHeld));
    QVERIFY(held.IsHeld());
    const QString sScratch = Temporary("config.ini");
    QVERIFY(dir.mkdir(sScratch));
    WriteFile(dir.filePath(sScratch + "/config.ini"), "[software]\n");
    WriteFile(dir.filePath(sScratch + "/config.ini.lock"), "");
    const QString sHeldScratch = Temporary("config.ini");
    QVERIFY(dir.mkdir(sHeldScratch));
    const HeldFile heldScratch(dir.filePath(sHeldScratch), O_RDONLY | O_DIRECTORY);
    QVERIFY(heldScratch.IsHeld());
    const QString sPipe = Temporary("c.png");
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(sPipe)).constData(), 0600), 0);
    const QString sLink = Temporary("d.png");
    QVERIFY(QFile::link(dir.filePath("kept.png"), dir.filePath(sLink)));
    WriteFile(dir.filePath("kept.png"), "the user's");
    // A second name of the user's file, where the file system makes second links.
    const QString sSecondName = Temporary("e.png");
    const bool bLinked = ::link(QFile::encodeName(dir.filePath("kept.png")).constData(),
                                QFile::encodeName(dir.filePath(sSecondName)).constData()) == 0;
    const QString sFolderOfMore = Temporary("f.png");
    QVERIFY(dir.mkpath(sFolderOfMore + "/inside"));
    // Names close to the pattern that are not of it.
    const QStringList listOthers = {"a.png.corvale-ABCDEFGH.tmp", ".a.png.corvale-ABCDEFG.tmp",
                                    ".a.png.corvale-ABCDEFGH.tmp.bak", ".a.png.corvale-ABCDEF-H.tmp",
                                    "20240101120000.png.5WQRuA"};
    for (const QString& sOther : listOthers)
        WriteFile(dir.filePath(sOther), "the user's");
    QString sTheirs;
    if (::geteuid() == 0) {
        sTheirs = Temporary("g.png");
        WriteFile(dir.filePath(sTheirs), "another user's");
        QCOMPARE(::chown(QFile::encodeName(dir.filePath(sTheirs)).constData(), kOtherUser, kOtherUser), 0);
    }

    const TemporaryFiles::Cleared cleared = TemporaryFiles::ClearLeft(dir.path());
    QStringList listRemoved = cleared.listRemoved;
    listRemoved.sort();
    QStringList listExpected = {sLeft, sScratch};
    listExpected.sort();
    QCOMPARE(listRemoved, listExpected);
    QStringList listLeft = cleared.listLeft;
    listLeft.sort();
    QStringList listNotOurs = {sPipe, sLink, sFolderOfMore};
    if (bLinked)
        listNotOurs << sSecondName;
    if (!sTheirs.isEmpty())
        listNotOurs << sTheirs;
    listNotOurs.sort();
    QCOMPARE(listLeft, listNotOurs);
    QStringList listThere = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    listThere.sort();
    QStringList listStays = listOthers + listNotOurs + QStringList{sHeld, sHeldScratch, "kept.png"};
    listStays.sort();
    QCOMPARE(listThere, listStays);
    QCOMPARE(ReadAll(dir.filePath("kept.png")), QByteArray("the user's"));
    QVERIFY(QFileInfo(dir.filePath(sFolderOfMore + "/inside")).isDir());
}

// The settings folders of earlier versions in the system's temporary folder: only one that holds nothing but what
// Qt's settings class wrote there, and whose write is over, goes.
void TestFileWriter::earlierSettingsScratchClearedAndNothingElse()
{
    QTemporaryDir temp;
    const QDir dir(temp.path());
    for (const char* pszFolder : {"Corvale-aB3dE5", "Corvale-Zz9yY8", "Corvale-Qq1wW2", "Corvale-toolong", "Other-aB3dE5"})
        QVERIFY(dir.mkdir(pszFolder));
    for (const char* pszFile : {"Corvale-aB3dE5/config.ini", "Corvale-aB3dE5/config.ini.lock",
                                "Corvale-aB3dE5/config.ini.Xy12Ab", "Corvale-Zz9yY8/config.ini",
                                "Corvale-Zz9yY8/notes.txt", "Corvale-Qq1wW2/config.ini", "Corvale-Qq1wW2/config.ini.lock",
                                "Corvale-toolong/config.ini", "Other-aB3dE5/config.ini"})
        WriteFile(dir.filePath(pszFile), "");
    const HeldFile writing(dir.filePath("Corvale-Qq1wW2/config.ini.lock"));
    QVERIFY(writing.IsHeld());

    const TemporaryFiles::Cleared cleared = TemporaryFiles::ClearEarlierSettingsScratch(dir.path(), "Corvale");
    QCOMPARE(cleared.listRemoved, QStringList({"Corvale-aB3dE5"}));
    QCOMPARE(cleared.listLeft, QStringList({"Corvale-Zz9yY8"}));
    QStringList listThere = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    listThere.sort();
    QCOMPARE(listThere, QStringList({"Corvale-Qq1wW2", "Corvale-Zz9yY8", "Corvale-toolong", "Other-aB3dE5"}));
    QCOMPARE(QDir(dir.filePath("Corvale-Zz9yY8")).entryList(QDir::Files), QStringList({"config.ini", "notes.txt"}));
}

QTEST_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
