// The mode of the files the program writes under a name of their own and then moves into place, under a umask
// that is neither Qt's nor the system's usual one: a new file gets what a plain new file gets, a file that
// replaces another the mode of the one it replaces.

#include "QVideoPlayer.h"
#include "SettingsFileRewrite.h"
#include "TempDataCsvFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Neither 0644 nor 0600: a mode that comes from elsewhere shows.
constexpr mode_t kUmask = 027;
constexpr int kPlainNewMode = 0640;
// A mode the user gave the file that is replaced.
constexpr int kUsersMode = 0604;
// Only a guard against a hang: the recording and its rewrite take a moment.
constexpr int kRecordingWaitMs = 30000;

enum class Writer { CsvExport, SettingsMadeAnew, RecordingMadeStandard };

// The umask of the process while it lives.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t nMask) : m_nPrevious(::umask(nMask)) {}
    ~ScopedUmask() { ::umask(m_nPrevious); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_nPrevious;
};

struct FileFacts {
    int nMode = -1;
    ino_t nInode = 0;
};

FileFacts Facts(const QString& sPath)
{
    struct stat info {};
    if (::stat(QFile::encodeName(sPath).constData(), &info) != 0)
        return {};
    return {int(info.st_mode & 07777), info.st_ino};
}

// A recording of half a second, given the user's mode while it is recorded (*pnInode: the file as it was made);
// the player finishes it, and its rewrite, before it goes.
QString RecordWithUsersMode(const QDir& dir, ino_t* pnInode)
{
    const QString sPath = dir.filePath("20240101120000.mp4");
    QImage picture(288, 384, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVideoPlayer player(false);
    bool bIsSaved = false;
    QObject::connect(&player, &QVideoPlayer::signal_recordFinished, [&bIsSaved](bool bSaved) { bIsSaved = bSaved; });
    if (!player.StartRecord(sPath) || ::chmod(QFile::encodeName(sPath).constData(), kUsersMode) != 0)
        return QString();
    *pnInode = Facts(sPath).nInode;
    for (int n = 0; n < 12; ++n)
        player.slot_encodeFrame(picture);
    player.StopRecord();
    if (!player.EndRecordings(kRecordingWaitMs))
        return QString();
    QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
    return bIsSaved ? sPath : QString();
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestFileModes : public QObject {
    Q_OBJECT

private slots:
    void writtenFileTakesThePlainOrTheReplacedMode_data();
    void writtenFileTakesThePlainOrTheReplacedMode();
};

void TestFileModes::writtenFileTakesThePlainOrTheReplacedMode_data()
{
    QTest::addColumn<Writer>("eWriter");
    QTest::addColumn<int>("nMode");
    QTest::newRow("CSV export") << Writer::CsvExport << kPlainNewMode;
    QTest::newRow("settings file made anew") << Writer::SettingsMadeAnew << kPlainNewMode;
    QTest::newRow("recording made a standard MP4") << Writer::RecordingMadeStandard << kUsersMode;
}

void TestFileModes::writtenFileTakesThePlainOrTheReplacedMode()
{
    QFETCH(Writer, eWriter);
    QFETCH(int, nMode);
    QTemporaryDir tempDir;
    const QDir dir(tempDir.path());
    const ScopedUmask umask(kUmask);
    QString sPath;
    switch (eWriter) {
    case Writer::CsvExport:
        QCOMPARE(TempDataCsvFile::Write(dir.path(), QDateTime::currentDateTime(), "\"x\"\r\n", &sPath),
                 TempDataCsvFile::Result::Written);
        break;
    case Writer::SettingsMadeAnew:
        sPath = dir.filePath("config.ini");
        QVERIFY(SettingsFileRewrite::Replace(sPath, {{"software/language", {"1"}, false}}));
        break;
    case Writer::RecordingMadeStandard: {
        ino_t nRecorded = 0;
        sPath = RecordWithUsersMode(dir, &nRecorded);
        QVERIFY(!sPath.isEmpty());
        // The rewrite took the recording's place.
        QVERIFY(Facts(sPath).nInode != nRecorded);
        break;
    }
    }
    QCOMPARE(QString::number(Facts(sPath).nMode, 8), QString::number(nMode, 8));
}

QTEST_GUILESS_MAIN(TestFileModes)
#include "tst_filemodes.moc"
