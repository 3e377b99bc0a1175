// Start-up of the program: settings defaults, log, single instance and the choice of translation.

#include "AppLog.h"
#include "AppSettings.h"
#include "CheckedSettings.h"
#include "ConfinedFolder.h"
#include "FileManager.h"
#include "InstanceNames.h"
#include "LogCapture.h"
#include "MaskLayerDialog.h"
#include "PrivateFolder.h"
#include "PublicDefsData.h"
#include "QtOwnTranslation.h"
#include "RecordingFile.h"
#include "ShownText.h"
#include "SingleApplication.h"
#include "StartUp.h"
#include "TemporaryFiles.h"
#include "TipMessageBox.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLockFile>
#include <QPointer>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A value that Qt's own reader decodes as a list of about 943 million entries.
const QByteArray kCraftedSettings = "[measure]\natmospherictemp=@Variant(\\0\\0\\0\\t87\\x41\\xc8\\0\\0)\n";

// Every test works in its own application directory.
struct AppDirFixture {
    QTemporaryDir dir;
    AppDirFixture() { AppSettings::SetApplicationDirectory(dir.path()); }
    ~AppDirFixture() { AppSettings::SetApplicationDirectory(QString()); }
    QString path() const { return dir.path(); }
};

QString ReadFile(const QString& sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void Touch(const QString& sPath)
{
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// A hard link where the file system allows one (the program is large), else a copy.
void LinkOrCopy(const QString& sFrom, const QString& sTo)
{
    if (::link(QFile::encodeName(sFrom).constData(), QFile::encodeName(sTo).constData()) != 0)
        QFile::copy(sFrom, sTo);
}

// The program in a fresh application directory, so a started process never touches the build's.
QString CopyProgramTo(const QString& sDir)
{
    const QString sExe = sDir + "/Corvale";
    LinkOrCopy(CORVALE_EXE, sExe);
    const QString sBinDir = QFileInfo(CORVALE_EXE).absolutePath();
    for (const QFileInfo& lib : QDir(sBinDir).entryInfoList({"*.so", "*.so.*"}, QDir::Files))
        LinkOrCopy(lib.absoluteFilePath(), sDir + "/" + lib.fileName());
    return sExe;
}

// The environment of a started program: its temporary and runtime folder sTmpDir, where its socket and lock live.
QProcessEnvironment ProgramEnvironment(const QString& sTmpDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", sTmpDir);
    env.insert("XDG_RUNTIME_DIR", sTmpDir);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// The application folder of the instance that this test process is.
QString g_sFirstInstanceFolder;

// The socket and lock of a program in the application folder sAppDir, their folder made as the program makes it.
InstanceNames NamesFor(const QString& sAppDir)
{
    const InstanceNames names = InstanceNames::For(sAppDir, ::geteuid());
    const QString sError = PrivateFolder::Prepare(names.sFolder, ::geteuid());
    if (!sError.isEmpty())
        qWarning().noquote() << names.sFolder << sError;
    return names;
}

// Starts a program with its socket names and lock in sTmpDir; with a gate (StartGate), once the gate opens.
void StartProgram(QProcess& program, const QString& sExe, const QString& sTmpDir, const QString& sGate = QString())
{
    program.setProcessEnvironment(ProgramEnvironment(sTmpDir));
    if (sGate.isEmpty())
        program.start(sExe, QStringList());
    else
        program.start("sh", {"-c", "exec 3<\"$0\" && exec \"$1\"", sGate, sExe});
}

// Holds started programs before they begin and lets them all go at once: each waits in a shell that opens a pipe
// to read, which waits for a writer, and then becomes the program. (A point inside the program's start would have to
// come before its instance lock, where it reads no file.)
class StartGate
{
public:
    explicit StartGate(const QString& sPath)
        : m_sPath(sPath), m_bValid(::mkfifo(QFile::encodeName(sPath).constData(), 0600) == 0)
    {
    }

    [[nodiscard]] bool IsValid() const { return m_bValid; }
    [[nodiscard]] QString Path() const { return m_sPath; }

    // The process waits at the gate: it is blocked opening the pipe.
    static bool IsWaiting(qint64 nPid)
    {
        const QString sProc = QString("/proc/%1/").arg(nPid);
        const QString sWaitsIn = ReadFile(sProc + "wchan").trimmed();
        if (!sWaitsIn.isEmpty() && sWaitsIn != "0")
            return sWaitsIn == "wait_for_partner";
        // Where the wait channel is hidden: blocked in openat.
        return ReadFile(sProc + "syscall").startsWith(QString::number(SYS_openat) + " ");
    }

    // Lets every waiting process go: each finds the pipe opened and at its end.
    bool Open()
    {
        const int fd = ::open(QFile::encodeName(m_sPath).constData(), O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }

private:
    QString m_sPath;
    bool m_bValid = false;
};

// A file locked the way any program might lock it (a lock on the open file and one on its whole range), with a
// text and a mode, for as long as the object lives.
class HeldLockFile
{
public:
    HeldLockFile(const QString& sPath, const QByteArray& text, mode_t nMode)
    {
        m_nFd = ::open(QFile::encodeName(sPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, nMode);
        struct flock range {};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        m_bHeld = m_nFd >= 0 && ::fchmod(m_nFd, nMode) == 0
                  && ::write(m_nFd, text.constData(), size_t(text.size())) == text.size()
                  && ::flock(m_nFd, LOCK_EX | LOCK_NB) == 0 && ::fcntl(m_nFd, F_SETLK, &range) == 0;
    }
    ~HeldLockFile()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    HeldLockFile(const HeldLockFile&) = delete;
    HeldLockFile& operator=(const HeldLockFile&) = delete;

    [[nodiscard]] bool IsHeld() const { return m_bHeld; }
    // Gives the file to another user; false where this process may not.
    bool GiveTo(uid_t nUser) { return ::fchown(m_nFd, nUser, nUser) == 0; }

private:
    int m_nFd = -1;
    bool m_bHeld = false;
};

// Qt's own reading of the settings file on disk.
std::unique_ptr<QSettings> QtReading()
{
    auto settings = std::make_unique<QSettings>(AppSettings::SettingsFilePath(), QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    return settings;
}

bool HasSettingsFile(const QString& sAppDir) { return QFile::exists(sAppDir + "/config/config.ini"); }

// A start that ended because process nPid holds the instance: the normal way, saying so in one line that names that
// process ("and shows its window", or "but did not answer").
void VerifyEndedFor(QProcess& start, qint64 nPid, const QString& sHow)
{
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    QCOMPARE(start.exitCode(), 0);
    const QString sErrors = QString::fromLocal8Bit(start.readAllStandardError());
    const QString sLine =
        QString("another instance of Corvale is running (process %1) %2; this start ends\n").arg(nPid).arg(sHow);
    QVERIFY2(sErrors.count(sLine) == 1, qPrintable(sErrors));
}

// The same for this process, the start having ended before its settings.
void VerifyEndedForThisProcess(QProcess& start, const QString& sAppDir, const QString& sHow)
{
    QVERIFY(!QDir(sAppDir + "/config").exists());
    VerifyEndedFor(start, QCoreApplication::applicationPid(), sHow);
}

// A local server of another user: a socket named at sPath by this process, listened on by a child process that runs
// as nUser, which answers every connection (the system queues them) until the object goes. With bTheirName the name
// in the file system is the other user's too.
class OtherUsersServer
{
public:
    OtherUsersServer(const QString& sPath, uid_t nUser, bool bTheirName)
    {
        const QByteArray path = QFile::encodeName(sPath);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path) - 1);
        const int nSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int pipeFds[2] = {-1, -1};
        if (nSocket < 0 || ::bind(nSocket, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0
            || (bTheirName && ::lchown(path.constData(), nUser, nUser) != 0) || ::pipe(pipeFds) != 0) {
            if (nSocket >= 0)
                ::close(nSocket);
            return;
        }
        m_nPid = ::fork();
        if (m_nPid == 0) {
            // Only calls that are safe in the child of a process with threads.
            const char cListening = ::setgroups(0, nullptr) == 0 && ::setgid(nUser) == 0 && ::setuid(nUser) == 0
                                            && ::listen(nSocket, 16) == 0
                                        ? 1
                                        : 0;
            (void)!::write(pipeFds[1], &cListening, 1);
            for (;;)
                ::pause();
        }
        ::close(pipeFds[1]);
        char cListening = 0;
        m_bListening = m_nPid > 0 && ::read(pipeFds[0], &cListening, 1) == 1 && cListening == 1;
        ::close(pipeFds[0]);
        ::close(nSocket);
        m_path = path;
    }
    ~OtherUsersServer()
    {
        if (m_nPid > 0) {
            ::kill(m_nPid, SIGKILL);
            ::waitpid(m_nPid, nullptr, 0);
        }
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }
    OtherUsersServer(const OtherUsersServer&) = delete;
    OtherUsersServer& operator=(const OtherUsersServer&) = delete;

    [[nodiscard]] bool IsListening() const { return m_bListening; }

private:
    pid_t m_nPid = -1;
    bool m_bListening = false;
    QByteArray m_path;
};

// A started program runs: it writes its settings file and goes on (until it is ended here).
void VerifyRunsAndEnd(QProcess& program, const QString& sAppDir)
{
    QVERIFY(QTest::qWaitFor([&] { return HasSettingsFile(sAppDir) || program.state() == QProcess::NotRunning; },
                            60000));
    QVERIFY2(HasSettingsFile(sAppDir), program.readAllStandardError().constData());
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(30000);
}

// A start on a readable file, its window shown: nothing to say over it.
// Bytes of no video the library knows, nor the beginning of one: the same on every run.
QByteArray RandomBytes(int nSize)
{
    QByteArray bytes(nSize, 0);
    quint32 nState = 2463534242u;
    for (char& c : bytes) {
        nState ^= nState << 13;
        nState ^= nState >> 17;
        nState ^= nState << 5;
        c = char(nState >> 24);
    }
    return bytes;
}

void StartQuietly(QWidget& window)
{
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StartUp::ShowSettingsNotice(&window, StartUp::PrepareSettingsFile());
    QVERIFY(!window.findChild<TipMessageBox*>());
    QVERIFY(!window.findChild<MaskLayerDialog*>());
}

// A socket name that answers nobody within the connect wait, as an instance left hanging leaves it: a listener
// whose queue of one is already taken, so every further connection attempt waits until it gives up.
class UnansweredSocketName
{
public:
    explicit UnansweredSocketName(const QString& sPath)
    {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, QFile::encodeName(sPath).constData(), sizeof(addr.sun_path) - 1);
        const auto* pAddr = reinterpret_cast<const sockaddr*>(&addr);
        m_nListener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        m_nQueued = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        const int nProbe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        m_bValid = m_nListener >= 0 && m_nQueued >= 0 && nProbe >= 0 && ::bind(m_nListener, pAddr, sizeof(addr)) == 0
                   && ::listen(m_nListener, 0) == 0 && ::connect(m_nQueued, pAddr, sizeof(addr)) == 0
                   && ::connect(nProbe, pAddr, sizeof(addr)) != 0 && errno == EAGAIN;
        if (nProbe >= 0)
            ::close(nProbe);
    }
    ~UnansweredSocketName()
    {
        for (int fd : {m_nQueued, m_nListener})
            if (fd >= 0)
                ::close(fd);
    }
    UnansweredSocketName(const UnansweredSocketName&) = delete;
    UnansweredSocketName& operator=(const UnansweredSocketName&) = delete;

    [[nodiscard]] bool IsValid() const { return m_bValid; }

private:
    int m_nListener = -1;
    int m_nQueued = -1;
    bool m_bValid = false;
};
// Starts the program with one simulated camera plugged in (a VX310 unless another device is given), in the
// application directory (which may hold a settings file already) and with a socket folder of its own.
// With a confined folder, the program finds it read-only or full.
void StartWithCamera(const QTemporaryDir& appDir, const QTemporaryDir& tmp, QProcess& program,
                     const QByteArray& device = R"({"model": "VX310", "name": "VX310 Thermal Camera"})",
                     const ConfinedFolder* pConfined = nullptr)
{
    const QString sExe = CopyProgramTo(appDir.path());
    const QString sBinDir = QFileInfo(CORVALE_EXE).absolutePath();
    for (const char* pszFolder : {"/dll", "/cfg"}) {
        QDirIterator it(sBinDir + pszFolder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString sFrom = it.next();
            const QString sTo = appDir.path() + sFrom.mid(sBinDir.size());
            QDir().mkpath(QFileInfo(sTo).path());
            QVERIFY(QFile::copy(sFrom, sTo));
        }
    }
    QFile scenario(tmp.filePath("scenario.json"));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write(R"({"devices": [)" + device + "]}");
    scenario.close();
    QProcessEnvironment env = ProgramEnvironment(tmp.path());
    env.insert("CORVALE_SIM", scenario.fileName());
    program.setProcessEnvironment(env);
    if (pConfined)
        pConfined->Start(program, sExe);
    else
        program.start(sExe, QStringList());
    QVERIFY(program.waitForStarted());
}

// Once sText stands in the program's log, asks it to quit with nSignal: it must end the normal way, with 0.
void QuitOnceLogged(QProcess& program, const QString& sLog, const QString& sText, int nSignal = SIGTERM)
{
    QVERIFY(QTest::qWaitFor(
        [&] { return program.state() != QProcess::Running || ReadFile(sLog).contains(sText); }, 120000));
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), nSignal), 0);
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// Starts the program (with a camera) on a settings file holding the text, in a confined folder if one is given,
// and lets it quit the normal way once its camera streams; sLog is its log file.
void StartAndQuitWithSettings(const QTemporaryDir& appDir, const QTemporaryDir& tmp, const QByteArray& text,
                              const ConfinedFolder* pConfined, QString& sLog)
{
    QVERIFY(QDir().mkpath(appDir.path() + "/config"));
    QFile file(appDir.path() + "/config/config.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QProcess program;
    StartWithCamera(appDir, tmp, program, R"({"model": "VX310", "name": "VX310 Thermal Camera"})", pConfined);
    if (QTest::currentTestFailed())
        return;
    sLog = AppLog::LogFilePath(appDir.path() + "/logs", QDate::currentDate());
    QuitOnceLogged(program, sLog, "StreamFunction in");
}

// The temporaries of saves in a folder.
QStringList TemporariesIn(const QString& sFolder)
{
    QStringList listNames;
    for (const QString& sName :
         QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (TemporaryFiles::IsTemporaryName(sName))
            listNames << sName;
    }
    return listNames;
}

// The files a save of each kind replaces, as the program left them: a report, a template and a settings file with
// every default (and a language, so that a start writes nothing).
void PrepareSavedFiles(const QString& sAppDir)
{
    for (const char* pszFolder : {"/Photo", "/Export/Report", "/Export/Template", "/config"})
        QVERIFY(QDir().mkpath(sAppDir + pszFolder));
    for (const char* pszFile : {"/Export/Report/K1.tpr", "/Export/Template/T1.tpt"}) {
        QFile file(sAppDir + pszFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"saved\": 1}");
    }
    AppSettings::SetApplicationDirectory(sAppDir);
    AppSettings::WriteAllDefaults();
    AppSettings::Write("software/language", 0);
    AppSettings::SetApplicationDirectory(QString());
}

// A process saving a file of the kind in the application directory, stopped just before the file takes its name.
void StartSaveMidway(QProcess& child, const QString& sAppDir, const QString& sKind)
{
    child.start(CORVALE_SAVE_CHILD, {sAppDir, sKind});
    QVERIFY(child.waitForStarted());
    QVERIFY(QTest::qWaitFor(
        [&child] { return child.state() != QProcess::Running || child.canReadLine(); }, 120000));
    QCOMPARE(child.readLine(), QByteArray("mid-save\n"));
}

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void sharedTables_data();
    void sharedTables();
    void skuLookup_data();
    void skuLookup();
    void initialValues();

    void defaultsWrittenWhenNoFile();
    void addMissingKeepsPresentAndUnknownKeys();
    void floatsReadInBothForms();
    void startUpReadsSettings();
    void sdkLogFolderOfACopiedApplicationFolder_data();
    void sdkLogFolderOfACopiedApplicationFolder();
    void settingsFileReadOncePerStart();
    void invalidSettingFallsBackToDefault_data();
    void invalidSettingFallsBackToDefault();
    void unreadableSettingsFileKeptAside_data();
    void unreadableSettingsFileKeptAside();
    void keyQtCannotWriteBackReadAtTheNextStart();
    void cameraSettingsCheckedAtStart();
    void unfinishedRecordingsRemovedAtStart();
    void recoveredRecordingsToldOnce();
    void notedRecordingOfOtherBytesKept_data();
    void notedRecordingOfOtherBytesKept();
    void removedAndKeptRecordingsNamed();
    void settingsNoticeOverTheWindow();
    void settingsNoticeSaysWhatIsTrue_data();
    void settingsNoticeSaysWhatIsTrue();
    void failedSettingsWritesLoggedAndToldOnce();
    void readOnlySettingsFileLeftAsItIs();
    void settingsWrittenWhateverTheTemporaryFolder_data();
    void settingsWrittenWhateverTheTemporaryFolder();
    void craftedSettingsFileDoesNotStopTheStart();
    void killedSaveLeavesNothingAfterTheNextStart_data();
    void killedSaveLeavesNothingAfterTheNextStart();
    void saveStillRunningKeepsItsTemporary();
    void unwritableSettingsFolderLeftAsItIs_data();
    void unwritableSettingsFolderLeftAsItIs();
    void printedLinesReachAPipe();
    void pipeInPlaceOfAFileDoesNotStopTheStart_data();
    void pipeInPlaceOfAFileDoesNotStopTheStart();

    void logFunctionName_data();
    void logFunctionName();
    void logLineFormat();
    void logCleanUp();
    void logWrittenWhileItShutsDown();
    void logFallsBackToStandardError();
    void logNeverFollowsALink_data();
    void logNeverFollowsALink();

    void translationChoice_data();
    void translationChoice();
    void translationFromSystemLanguages();
    void firstStartUnderGermanSystem();
    void germanFileChooser();

    void secondStartEndsAndRaisesFirst();
    void staleSocketNameDoesNotDisableSingleInstance();
    void startsAtOnceLeaveOneInstance_data();
    void startsAtOnceLeaveOneInstance();
    void lockOfKilledInstanceTakenOver();
    void lockFileOfAnotherProgramIsNoLock();
    void lockOfAnotherUserStopsNoStart_data();
    void lockOfAnotherUserStopsNoStart();
    void runningInstanceNamedByItsLock();
    void oneInstancePerApplicationFolder_data();
    void oneInstancePerApplicationFolder();
    void instanceNamesOfTheUsersOwnFolder();
    void sharedFolderOfAnotherUserLeavesTheInstance();
    void privateFolderIsTheUsersOwn_data();
    void privateFolderIsTheUsersOwn();
    void startWithoutSingleInstanceToldInTheWindow();
    void noLogToldInTheWindowOnce_data();
    void noLogToldInTheWindowOnce();
    void quitSignalClosesCameraAndLog_data();
    void quitSignalClosesCameraAndLog();
};

void TestStartUp::sharedTables_data()
{
    QTest::addColumn<QString>("sActual");
    QTest::addColumn<QString>("sExpected");
    QTest::newRow("key 0") << LanguageKey(0) << "Language_en";
    QTest::newRow("key 13") << LanguageKey(13) << "Language_zh_CN";
    QTest::newRow("key 14 missing") << LanguageKey(14) << "";
    QTest::newRow("name 12") << LanguageName(12) << QStringLiteral("繁體中文");
    QTest::newRow("name -1 missing") << LanguageName(-1) << "";
    QTest::newRow("unit 0") << TemperatureUnitText(0) << QStringLiteral("\u2103");
    QTest::newRow("unit 2") << TemperatureUnitText(2) << QStringLiteral("\u2109");
    QTest::newRow("unit 3 missing") << TemperatureUnitText(3) << "";
    QTest::newRow("unit -1 missing") << TemperatureUnitText(-1) << "";
    QTest::newRow("reverse zh_CN") << QString::number(LanguageIdFromKey("Language_zh_CN")) << "13";
    QTest::newRow("reverse de_DE") << QString::number(LanguageIdFromKey("Language_de_DE")) << "0";
}

void TestStartUp::sharedTables()
{
    QFETCH(QString, sActual);
    QFETCH(QString, sExpected);
    QCOMPARE(sActual, sExpected);
}

void TestStartUp::skuLookup_data()
{
    QTest::addColumn<QString>("sSku");
    QTest::addColumn<int>("nType");
    QTest::newRow("VX310 first") << "0001" << int(PublicDefsData::VX310);
    QTest::newRow("VX310 last") << "0071" << int(PublicDefsData::VX310);
    QTest::newRow("between VX310 codes") << "0031" << int(PublicDefsData::VR310);
    QTest::newRow("VX310Plus") << "0073" << int(PublicDefsData::VX310Plus);
    QTest::newRow("VR310") << "0069" << int(PublicDefsData::VR310);
    QTest::newRow("in no list") << "0003" << int(PublicDefsData::VX310Unknown);
    QTest::newRow("leading blank") << " 0001" << int(PublicDefsData::VX310Unknown);
    QTest::newRow("short form") << "1" << int(PublicDefsData::VX310Unknown);
    QTest::newRow("empty") << "" << int(PublicDefsData::VX310Unknown);
}

void TestStartUp::skuLookup()
{
    QFETCH(QString, sSku);
    QFETCH(int, nType);
    QCOMPARE(int(DeviceTypeFromSku(sSku)), nType);
}

void TestStartUp::initialValues()
{
    // Checked before anything in this process has read a settings file.
    QCOMPARE(g_fDistance, 0.3f);
    QCOMPARE(g_fAtmosphericTemp, 25.0f);
    QCOMPARE(g_fEmissivity, 0.98f);
    QCOMPARE(g_fEmissivityByCustom, 0.98f);
    QCOMPARE(g_nGain, 1);
    QVERIFY(g_sServerAddress.isEmpty());
    QVERIFY(g_sAppKey.isEmpty());
    QVERIFY(g_sAppSecret.isEmpty());
}

void TestStartUp::defaultsWrittenWhenNoFile()
{
    AppDirFixture app;
    QVERIFY(!QDir(app.path() + "/config").exists());
    StartUp::PrepareSettingsFile();
    QVERIFY(QFile::exists(app.path() + "/config/config.ini"));

    auto settings = QtReading();
    const QList<AppSettings::DefaultEntry> entries = AppSettings::DefaultEntries();
    QCOMPARE(entries.size(), 15);
    QCOMPARE(entries.first().sKey, QString("software/language"));
    QCOMPARE(entries.last().sKey, QString("measure/emissivitycustom"));
    for (const AppSettings::DefaultEntry& entry : entries) {
        QVERIFY2(settings->contains(entry.sKey), qPrintable(entry.sKey));
        QCOMPARE(settings->value(entry.sKey).toString(), AppSettings::PlainValue(entry.defaultValue).toString());
    }
    QCOMPARE(settings->value("software/language").toInt(), -1);
    // Relative to the application folder: nothing of the folder it was made in.
    QCOMPARE(settings->value("software/sdklogpath").toString(), QString("logs"));
    QVERIFY(settings->value("software/serveraddress").toString().isEmpty());
    // No key or secret of the update service is ever written by the program.
    QVERIFY(!settings->contains(AppSettings::kAppKeyKey));
    QVERIFY(!settings->contains(AppSettings::kAppSecretKey));
    // Every default is text a person can read, the floats too.
    const QString sFile = ReadFile(AppSettings::SettingsFilePath());
    QVERIFY2(sFile.contains("distance=0.3\n") && sFile.contains("atmospherictemp=25\n"), qPrintable(sFile));
    QVERIFY2(!sFile.contains('@'), qPrintable(sFile));
}

void TestStartUp::addMissingKeepsPresentAndUnknownKeys()
{
    AppDirFixture app;
    QDir().mkpath(app.path() + "/config");
    {
        QFile file(AppSettings::SettingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[software]\nlanguage=3\ntempunit=2\nfuture=kept\n[measure]\ndistance=0.5\n[newgroup]\nx=1\n");
    }
    StartUp::PrepareSettingsFile();

    auto settings = QtReading();
    QCOMPARE(settings->value("software/language").toInt(), 3);
    QCOMPARE(settings->value("software/tempunit").toInt(), 2);
    QCOMPARE(settings->value("measure/distance").toString(), QString("0.5"));
    QCOMPARE(settings->value("software/future").toString(), QString("kept"));
    QCOMPARE(settings->value("newgroup/x").toInt(), 1);
    QCOMPARE(settings->value("measure/emissivity").toFloat(), 0.98f);
    QCOMPARE(settings->value("device/fusiondistance").toInt(), 10);
}

void TestStartUp::floatsReadInBothForms()
{
    AppDirFixture app;
    AppSettings::WriteAllDefaults();
    QCOMPARE(AppSettings::ReadFloat("measure/distance"), 0.3f);   // serialised variant form
    AppSettings::Write("measure/distance", QString::asprintf("%.2f", 0.25));
    QCOMPARE(AppSettings::ReadFloat("measure/distance"), 0.25f);  // decimal text
    AppSettings::Write("measure/emissivity", "abc");
    QCOMPARE(AppSettings::ReadFloat("measure/emissivity"), 0.0f); // not a number
    QCOMPARE(AppSettings::ReadInt("software/nosuchkey"), 0);
}

void TestStartUp::sdkLogFolderOfACopiedApplicationFolder_data()
{
    QTest::addColumn<QString>("sStored");
    QTest::addColumn<QString>("sFolder");
    QTest::newRow("default") << QString() << "<copy>/logs";
    QTest::newRow("relative, chosen") << "sdk/trace" << "<copy>/sdk/trace";
    QTest::newRow("absolute, chosen") << "/var/tmp/sdk" << "/var/tmp/sdk";
}

// A folder made with its settings file and then copied elsewhere: the copy's camera SDK logs into the copy.
void TestStartUp::sdkLogFolderOfACopiedApplicationFolder()
{
    QFETCH(QString, sStored);
    QFETCH(QString, sFolder);
    QTemporaryDir copy;
    {
        AppDirFixture made;
        StartUp::PrepareSettingsFile();
        if (!sStored.isEmpty())
            AppSettings::Write("software/sdklogpath", sStored);
        QVERIFY(QDir().mkpath(copy.filePath("config")));
        QVERIFY(QFile::copy(AppSettings::SettingsFilePath(), copy.filePath("config/config.ini")));
    }
    AppSettings::SetApplicationDirectory(copy.path());
    StartUp::PrepareSettingsFile();
    AppLog::ReadSdkLogSettings();
    AppSettings::SetApplicationDirectory(QString());
    QCOMPARE(g_sSdkLogPath, QString(sFolder).replace("<copy>", copy.path()));
}

void TestStartUp::startUpReadsSettings()
{
    AppDirFixture app;
    StartUp::PrepareSettingsFile();
    const QList<QPair<QString, QVariant>> values = {
        {"software/colorizetype", 7},
        {"software/tempunit", 2},
        {"software/filesorttype", 3},
        {"software/filesortorder", 1},
        {"measure/distance", "1.5"},
        {"measure/atmospherictemp", "30"},
        {"measure/emissivityid", 4},
        {AppSettings::kServerAddressKey, "https://updates.example.test"},
        {AppSettings::kAppKeyKey, "KEY1"},
        {AppSettings::kAppSecretKey, "SECRET1"},
        {AppSettings::kAltAppKeyKey, "KEY2"},
        {AppSettings::kAltAppSecretKey, "SECRET2"},
    };
    for (const auto& value : values)
        AppSettings::Write(value.first, value.second);

    StartUp::ReadFileSort();
    StartUp::ReadDisplayValues();
    StartUp::ReadServerAddress();
    StartUp::ReadMeasureValues();
    QCOMPARE(g_nFileSortType, 3);
    QCOMPARE(g_nFileSortOrder, 1);
    QCOMPARE(g_eColorizeType, 7);
    QCOMPARE(g_nTemperatureUnitId, 2);
    QCOMPARE(g_fDistance, 1.5f);
    QCOMPARE(g_fAtmosphericTemp, 30.0f);
    QCOMPARE(g_nEmissivityId, 4);
    // No alternative address configured: the first pair is used, whatever the address holds.
    QCOMPARE(g_sAppKey, QString("KEY1"));
    QCOMPARE(g_sAppSecret, QString("SECRET1"));

    AppSettings::Write(AppSettings::kAltServerAddressKey, "http://alt.example.test");
    AppSettings::Write(AppSettings::kServerAddressKey, "http://alt.example.test/x");
    StartUp::ReadServerAddress();
    QCOMPARE(g_sAppKey, QString("KEY2"));
    QCOMPARE(g_sAppSecret, QString("SECRET2"));

    g_nTemperatureUnitId = 0;
    g_eColorizeType = 0;
    g_nFileSortType = g_nFileSortOrder = 0;
}

void TestStartUp::settingsFileReadOncePerStart()
{
    AppDirFixture app;
    StartUp::PrepareSettingsFile();
    // A saved language: the start then writes nothing.
    AppSettings::Write("software/language", 6);

    const int nBefore = AppSettings::FileReadCount();
    AppLog::StartLog();
    StartUp::PrepareSettingsFile();
    AppLog::ReadSdkLogSettings();
    StartUp::ReadFileSort();
    StartUp::LoadTranslation(*qApp, {"de-DE"});
    StartUp::ReadDisplayValues();
    StartUp::ReadServerAddress();
    StartUp::ReadMeasureValues();
    StartUp::CheckCameraSettings();
    QCOMPARE(AppSettings::FileReadCount() - nBefore, 1);
    QCOMPARE(g_nLanguageId, 6);

    // A write is read back once, by the next read, which finds it.
    AppSettings::Write("software/tempunit", 2);
    QCOMPARE(AppSettings::FileReadCount() - nBefore, 1);
    QCOMPARE(CheckedSettings::ReadInt("software/tempunit"), 2);
    QCOMPARE(AppSettings::ReadInt("software/tempunit"), 2);
    QCOMPARE(AppSettings::FileReadCount() - nBefore, 2);

    AppLog::Shutdown();
    qApp->removeTranslator(g_translator);
    g_nLanguageId = 0;
}

void TestStartUp::logFunctionName_data()
{
    QTest::addColumn<QString>("sPretty");
    QTest::addColumn<QString>("sName");
    QTest::newRow("member") << "void MainWindow::SetCameraStatus(bool, const QString&)" << "MainWindow::SetCameraStatus";
    QTest::newRow("constructor") << "MainWindow::MainWindow(QWidget*)" << "MainWindow::MainWindow";
    QTest::newRow("destructor") << "virtual MainWindow::~MainWindow()" << "MainWindow::~MainWindow";
    QTest::newRow("const member, outer namespace")
        << "bool corvale::view::MainWindow::nativeEvent(const QByteArray&, void*, long int*) const"
        << "MainWindow::nativeEvent";
    QTest::newRow("template return type") << "std::map<int, std::vector<QString> > Table::Rows(int) const"
                                          << "Table::Rows";
    QTest::newRow("class template, gcc") << "void Worker<T>::Run() [with T = int]" << "Worker::Run";
    QTest::newRow("function template, clang") << "int Pane::Feed(T) [T = QImage]" << "Pane::Feed";
    QTest::newRow("static member") << "static bool AppLog::Setup(const QString&)" << "AppLog::Setup";
    QTest::newRow("free function") << "int main(int, char**)" << "main";
    QTest::newRow("anonymous namespace, gcc") << "void {anonymous}::Touch(const QString&)" << "Touch";
    QTest::newRow("anonymous namespace, clang") << "void (anonymous namespace)::Touch(const QString&)" << "Touch";
    QTest::newRow("lambda, gcc") << "MainWindow::SetCameraStatus(bool)::<lambda()>" << "MainWindow::SetCameraStatus";
    QTest::newRow("lambda in a template, gcc") << "Worker<T>::Run()::<lambda(int)> [with T = int]" << "Worker::Run";
    QTest::newRow("lambda of a function template, gcc") << "Pane::Feed<QImage>::<lambda()>" << "Pane::Feed";
    QTest::newRow("lambda, clang") << "auto MainWindow::SetCameraStatus(bool)::(anonymous class)::operator()() const"
                                   << "MainWindow::SetCameraStatus";
    QTest::newRow("call operator") << "void Task::operator()(int)" << "Task::operator()";
    QTest::newRow("conversion operator") << "Flag::operator bool() const" << "Flag::operator bool";
    QTest::newRow("comparison operator") << "bool Size::operator<(const Size&) const" << "Size::operator<";
}

void TestStartUp::logFunctionName()
{
    QFETCH(QString, sPretty);
    QFETCH(QString, sName);
    const QByteArray pretty = sPretty.toLatin1();
    QByteArray name(pretty.size() + 1, 'x');
    const size_t nLength = AppLog::WriteLogFunctionName(pretty.toStdString(), name.data(), name.size());
    QCOMPARE(QString::fromLatin1(name.constData()), sName);
    QCOMPARE(nLength, size_t(sName.size()));
    // Made while compiling, from this compiler's own description of the function.
    static constexpr auto kHere = AppLog::MakeLogFunctionName(__PRETTY_FUNCTION__);
    QCOMPARE(QString::fromLatin1(kHere.szText), QString("TestStartUp::logFunctionName"));
}

void TestStartUp::logLineFormat()
{
    AppDirFixture app;
    const QString sLogDir = app.path() + "/logs";
    QVERIFY(AppLog::Setup(sLogDir));
    const int nLine = __LINE__ + 1;
    LOG_INFO(QString("camera %1 opened").arg("VX310"));
    [] { LOG_INFO("from a lambda"); }();
    spdlog::default_logger()->debug("below the level");
    AppLog::Shutdown();

    const QString sText = ReadFile(AppLog::LogFilePath(sLogDir, QDate::currentDate()));
    const QString sStamp = "\\[\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}\\] \\[info\\] \\[thread \\d+\\] ";
    const QRegularExpression reLine(QString("^%1\\[tst_startup\\.cpp:%2 TestStartUp::logLineFormat\\] camera VX310 "
                                            "opened\r\n%1\\[tst_startup\\.cpp:%3 TestStartUp::logLineFormat\\] from a "
                                            "lambda\r\n$")
                                        .arg(sStamp)
                                        .arg(nLine)
                                        .arg(nLine + 1));
    QVERIFY2(reLine.match(sText).hasMatch(), qPrintable(sText));
    QCOMPARE(QFileInfo(AppLog::LogFilePath(sLogDir, QDate(2025, 1, 31))).fileName(),
             QString("Log_20250131.log"));
}

// A thread the program does not wait for at its end (a camera's frame loop) may write while the log shuts down:
// its records reach the file or nowhere, never a logger that is gone (the sanitizers tell).
void TestStartUp::logWrittenWhileItShutsDown()
{
    AppDirFixture app;
    const QString sLogDir = app.path() + "/logs";
    std::atomic<bool> bStop{false};
    std::atomic<int> nWritten{0};
    std::thread writer([&] {
        while (!bStop) {
            LOG_INFO("frame loop still running");
            nWritten++;
        }
    });
    for (int nRound = 0; nRound < 20; ++nRound) {
        QVERIFY(AppLog::Setup(sLogDir));
        // Each round lets the writer reach the new logger before it goes.
        const int nBefore = nWritten;
        QVERIFY(QTest::qWaitFor([&] { return nWritten > nBefore + 10; }, 60000));
        AppLog::Shutdown();
    }
    bStop = true;
    writer.join();
    QVERIFY(ReadFile(AppLog::LogFilePath(sLogDir, QDate::currentDate())).contains("frame loop still running"));
}

void TestStartUp::logCleanUp()
{
    QTemporaryDir dir;
    const QDate today(2026, 12, 14);
    const QStringList kept = {AppLog::LogFilePath(dir.path(), today.addDays(-30)),
                              dir.path() + "/Log_" + today.addDays(-400).toString("yyyyMMdd") + ".1.log",
                              dir.path() + "/Log_20251399.log",
                              dir.path() + "/Log_" + today.addDays(5).toString("yyyyMMdd") + ".log",
                              dir.path() + "/log_20200101.log",
                              dir.path() + "/notes.txt"};
    const QStringList removed = {AppLog::LogFilePath(dir.path(), today.addDays(-31)),
                                 AppLog::LogFilePath(dir.path(), today.addDays(-365))};
    for (const QString& sPath : kept + removed)
        Touch(sPath);

    AppLog::RemoveOldLogFiles(dir.path(), AppLog::kKeepDays, today);

    for (const QString& sPath : kept)
        QVERIFY2(QFile::exists(sPath), qPrintable(sPath));
    for (const QString& sPath : removed)
        QVERIFY2(!QFile::exists(sPath), qPrintable(sPath));
}

void TestStartUp::logFallsBackToStandardError()
{
    QTemporaryDir dir;
    Touch(dir.path() + "/file");
    // A log folder below a plain file can never be created; standard error says why, then takes the records.
    QFile captured(dir.filePath("stderr.txt"));
    QVERIFY(captured.open(QIODevice::ReadWrite));
    std::fflush(stderr);
    const int nSavedStderr = ::dup(STDERR_FILENO);
    ::dup2(captured.handle(), STDERR_FILENO);
    const bool bSetUp = AppLog::Setup(dir.path() + "/file/logs");
    LOG_INFO("still logging");
    spdlog::default_logger()->flush();
    std::fflush(stderr);
    ::dup2(nSavedStderr, STDERR_FILENO);
    ::close(nSavedStderr);
    QVERIFY(!bSetUp);
    const QString sErrors = ReadFile(captured.fileName());
    // In the system's language, as any other error text.
    const QString sNotFolder = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    QVERIFY2(sErrors.contains(QString("log folder %1/file/logs cannot be made: %2").arg(dir.path(), sNotFolder)),
             qPrintable(sErrors));
    QVERIFY(!sErrors.contains(QString::fromLocal8Bit(std::strerror(ENOENT))));
    QVERIFY(sErrors.contains("still logging"));
    LOG_ERROR("and errors too");
    QVERIFY(spdlog::default_logger() != nullptr);
    AppLog::Shutdown();
    LOG_INFO("after the shutdown: dropped, never a crash");
}

void TestStartUp::invalidSettingFallsBackToDefault_data()
{
    QTest::addColumn<QString>("sKey");
    QTest::addColumn<QString>("sText");
    QTest::addColumn<QString>("sRead"); // the process-wide value after start-up
    QTest::addColumn<bool>("bRefused");
    QTest::newRow("unit id outside the table") << "software/tempunit" << "7" << "0" << true;
    QTest::newRow("unit id not a number") << "software/tempunit" << "F" << "0" << true;
    QTest::newRow("unit id kept") << "software/tempunit" << "2" << "2" << false;
    QTest::newRow("palette outside the range") << "software/colorizetype" << "10" << "0" << true;
    QTest::newRow("sort key outside the table") << "software/filesorttype" << "4" << "0" << true;
    QTest::newRow("sort order outside the table") << "software/filesortorder" << "-1" << "0" << true;
    QTest::newRow("negative emissivity") << "measure/emissivity" << "-0.5" << "0.98" << true;
    QTest::newRow("emissivity above 1") << "measure/emissivity" << "1.5" << "0.98" << true;
    QTest::newRow("emissivity kept") << "measure/emissivity" << "0.5" << "0.5" << false;
    QTest::newRow("own emissivity 0") << "measure/emissivitycustom" << "0" << "0.98" << true;
    QTest::newRow("NaN ambient") << "measure/atmospherictemp" << "nan" << "25" << true;
    QTest::newRow("ambient far too hot") << "measure/atmospherictemp" << "1000" << "25" << true;
    QTest::newRow("huge negative distance") << "measure/distance" << "-1e30" << "0.3" << true;
    QTest::newRow("infinite distance") << "measure/distance" << "inf" << "0.3" << true;
    QTest::newRow("short distance written by hand") << "measure/distance" << "0.25" << "0.25" << false;
    QTest::newRow("negative preset id") << "measure/emissivityid" << "-1" << "0" << true;
    // The system language given is simplified Chinese (a "xx" read as 0 would have been English).
    QTest::newRow("language not a number") << "software/language" << "xx" << "13" << true;
    QTest::newRow("language id outside the table") << "software/language" << "14" << "13" << true;
    QTest::newRow("language kept") << "software/language" << "1" << "1" << false;
}

void TestStartUp::invalidSettingFallsBackToDefault()
{
    QFETCH(QString, sKey);
    QFETCH(QString, sText);
    QFETCH(QString, sRead);
    QFETCH(bool, bRefused);
    AppDirFixture app;
    StartUp::PrepareSettingsFile();
    AppSettings::Write(sKey, sText);
    QVERIFY(AppLog::Setup(app.path() + "/logs"));

    StartUp::ReadFileSort();
    StartUp::LoadTranslation(*qApp, {"zh-CN"});
    qApp->removeTranslator(g_translator);
    StartUp::ReadDisplayValues();
    StartUp::ReadMeasureValues();
    AppLog::Shutdown();
    const QMap<QString, QString> read = {
        {"software/tempunit", QString::number(g_nTemperatureUnitId)},
        {"software/colorizetype", QString::number(g_eColorizeType)},
        {"software/filesorttype", QString::number(g_nFileSortType)},
        {"software/filesortorder", QString::number(g_nFileSortOrder)},
        {"software/language", QString::number(g_nLanguageId)},
        {"measure/emissivity", QString::number(g_fEmissivity)},
        {"measure/emissivitycustom", QString::number(g_fEmissivityByCustom)},
        {"measure/atmospherictemp", QString::number(g_fAtmosphericTemp)},
        {"measure/distance", QString::number(g_fDistance)},
        {"measure/emissivityid", QString::number(g_nEmissivityId)},
    };
    QCOMPARE(read.value(sKey), sRead);

    // A refused value is named in the log with its key; the file keeps the user's text (the language aside,
    // which start-up writes when it takes a system language instead).
    const QString sLog = ReadFile(AppLog::LogFilePath(app.path() + "/logs", QDate::currentDate()));
    const QString sLine = QString("setting %1 = \"%2\" is not valid").arg(sKey, sText);
    QCOMPARE(sLog.contains(sLine), bRefused);
    if (sKey != "software/language")
        QCOMPARE(AppSettings::ReadString(sKey), sText);

    g_nTemperatureUnitId = g_eColorizeType = g_nFileSortType = g_nFileSortOrder = g_nEmissivityId = 0;
    g_nLanguageId = 0;
    g_fDistance = 0.3f;
    g_fAtmosphericTemp = 25.0f;
    g_fEmissivity = g_fEmissivityByCustom = 0.98f;
}

void TestStartUp::unreadableSettingsFileKeptAside_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("bKept");
    QTest::newRow("section never closed") << QByteArray("[software\nlanguage=3\ntempunit=2\n") << true;
    QTest::newRow("line that is no key") << QByteArray("[software]\ntempunit=2\njust some words\n") << true;
    QTest::newRow("readable") << QByteArray("[software]\ntempunit=2\n") << false;
    QTest::newRow("serialised list with a huge count") << kCraftedSettings << true;
    // Qt decodes the first value before the second replaces it.
    QTest::newRow("huge list given again as a float")
        << kCraftedSettings + "[measure]\natmospherictemp=@Variant(\\0\\0\\0\\x87\\x41\\xc8\\0\\0)\n" << true;
    QTest::newRow("random bytes") << RandomBytes(256 * 1024) << true;
    QTest::newRow("junk and a line of no key")
        << QByteArray("\x00\x01\x02garbage\xff\xfe[[[\n=\n", 18) + RandomBytes(4096) << true;
}

void TestStartUp::unreadableSettingsFileKeptAside()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, bKept);
    AppDirFixture app;
    QVERIFY(QDir().mkpath(app.path() + "/config"));
    const QString sPath = AppSettings::SettingsFilePath();
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    const AppSettings::UnreadableFile found = StartUp::PrepareSettingsFile();
    const QString sNote = found.LogText();
    const QStringList kept = QDir(app.path() + "/config").entryList({"config.ini.unreadable-*"}, QDir::Files);
    QVERIFY2(kept.size() == (bKept ? 1 : 0), qPrintable(sNote));
    if (!bKept) {
        QVERIFY(!found.bFound);
        return;
    }
    // The user's text as it was, under a name with the date and time; the note for the log names both files.
    QVERIFY(QRegularExpression("^config\\.ini\\.unreadable-\\d{8}-\\d{6}$").match(kept.first()).hasMatch());
    QFile copy(app.path() + "/config/" + kept.first());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), text);
    QCOMPARE(sNote, QString("settings file %1 cannot be read; it is kept as %2").arg(sPath, copy.fileName()));
    // The defaults were written afterwards, and nothing of the junk: the file holds the keys the program reads.
    QStringList keys;
    for (const AppSettings::DefaultEntry& entry : AppSettings::DefaultEntries())
        keys << entry.sKey;
    QStringList written = QtReading()->allKeys();
    keys.sort();
    written.sort();
    QCOMPARE(written, keys);

    // A copy that cannot be made is said so.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
    QVERIFY(QDir().mkpath(sPath + ".unreadable-20260102-030405"));
    QCOMPARE(AppSettings::KeepUnreadableFile(when).LogText(),
             QString("settings file %1 cannot be read, and no copy could be kept at %1.unreadable-20260102-030405; "
                     "it is left as it is")
                 .arg(sPath));
}

void TestStartUp::keyQtCannotWriteBackReadAtTheNextStart()
{
    AppDirFixture app;
    QVERIFY(QDir().mkpath(app.path() + "/config"));
    // A top-level key "//", which Qt would write back under [General] as "\\=/", a line no reader reads.
    const QByteArray text = "//=/\n[software]\ntempunit=2\n";
    QFile file(AppSettings::SettingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    const AppSettings::UnreadableFile first = StartUp::PrepareSettingsFile();
    const AppSettings::UnreadableFile second = StartUp::PrepareSettingsFile();
    // The next start reads the file the first one left, the user's value and every default in it.
    QVERIFY2(!second.bFound, qPrintable(ReadFile(AppSettings::SettingsFilePath())));
    QCOMPARE(CheckedSettings::ReadInt("software/tempunit"), 2);
    auto settings = QtReading();
    QCOMPARE(settings->value("measure/emissivity").toString(), QString("0.98"));
    QCOMPARE(settings->status(), QSettings::NoError);
    // The first start kept the user's file as it was.
    QVERIFY(first.bFound && first.bKept);
    QFile kept(first.sKeptPath);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), text);
}

void TestStartUp::cameraSettingsCheckedAtStart()
{
    AppDirFixture app;
    StartUp::PrepareSettingsFile();
    AppSettings::Write(AppSettings::kPhotoModeKey, 77);
    AppSettings::Write(AppSettings::kFusionDistanceKey, "-2147483648");
    QVERIFY(AppLog::Setup(app.path() + "/logs"));
    StartUp::CheckCameraSettings();
    AppLog::Shutdown();
    const QString sLog = ReadFile(AppLog::LogFilePath(app.path() + "/logs", QDate::currentDate()));
    QVERIFY2(sLog.contains("setting device/photomode = \"77\" is not valid, 0 is used"), qPrintable(sLog));
    QVERIFY2(sLog.contains("setting device/fusiondistance = \"-2147483648\" is not valid, 10 is used"),
             qPrintable(sLog));
    // The user's text stays until the setting is written.
    QCOMPARE(AppSettings::ReadString(AppSettings::kFusionDistanceKey), QString("-2147483648"));
}

namespace {

// Makes a short clip with the ffmpeg program from its own test sources; false when it cannot.
bool MakeClip(const QString& sPath, const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-v", "error", "-y"} + arguments + QStringList{sPath});
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// The thread a log line was written on: the number after "[thread ".
QString LogThread(const QString& sLog, const QString& sText)
{
    for (const QString& sLine : sLog.split('\n')) {
        if (sLine.contains(sText))
            return QRegularExpression("\\[thread (\\d+)\\]").match(sLine).captured(1);
    }
    return QString();
}

qint64 AccessTime(const QString& sPath)
{
    struct stat info {};
    return ::stat(QFile::encodeName(sPath).constData(), &info) == 0 ? qint64(info.st_atime) : -1;
}

constexpr qint64 kLongAgo = 946684800;

// Sets the file's access time to a day long past, so that the next read sets it again.
bool MarkUnread(const QString& sPath)
{
    const timespec times[2] = {{kLongAgo, 0}, {0, UTIME_OMIT}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(sPath).constData(), times, 0) == 0;
}

} // namespace

void TestStartUp::unfinishedRecordingsRemovedAtStart()
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        QSKIP("the ffmpeg program is needed to make the clips");
    AppDirFixture app;
    QDir photo(app.path() + "/Photo");
    QVERIFY(photo.mkpath("."));
    const auto fnWrite = [&photo](const QString& sName, const QByteArray& bytes) {
        QFile file(photo.filePath(sName));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // Named like recordings but not begun by this program: a playable sound clip, an empty file, a rewrite.
    QVERIFY(MakeClip(photo.filePath("20240101120000.mp4"),
                     {"-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-c:a", "aac"}));
    QVERIFY(fnWrite("20240101120001.mp4", QByteArray()));
    QVERIFY(fnWrite("20240101120004.finishing", QByteArray("someone's")));
    // Begun by this program and never finished (noted as an earlier version did): one without a picture, one with
    // pictures whose rewrite was cut off.
    QVERIFY(fnWrite("20240101120002.mp4", QByteArray()));
    QVERIFY(fnWrite(".20240101120002.unfinished", QByteArray()));
    const QStringList videoArguments{"-f", "lavfi", "-i", "testsrc=duration=1:size=64x48:rate=5", "-c:v", "mpeg4"};
    QVERIFY(MakeClip(photo.filePath("20240101120003.mp4"), videoArguments));
    QVERIFY(fnWrite(".20240101120003.unfinished", QByteArray()));
    QVERIFY(fnWrite("20240101120003.finishing", QByteArray("cut off")));
    // A thousand finished recordings of a second each (one file under many names), none read since long ago.
    const QString sFinished = app.path() + "/finished.mp4";
    QVERIFY(MakeClip(sFinished, videoArguments));
    for (int n = 0; n < 1000; ++n) {
        const QString sName = QString("2024010213%1.mp4").arg(n, 4, 10, QLatin1Char('0'));
        QCOMPARE(::link(QFile::encodeName(sFinished).constData(), QFile::encodeName(photo.filePath(sName)).constData()),
                 0);
    }
    QStringList listBefore = photo.entryList(QDir::Files);
    QVERIFY(MarkUnread(sFinished));

    QVERIFY(AppLog::Setup(app.path() + "/logs"));
    LOG_INFO(QString("the window is shown"));
    QFuture<RecordingFile::LeftUnfinished> removal = StartUp::FinishUnfinishedRecordings();
    removal.waitForFinished();
    AppLog::Shutdown();

    listBefore.removeOne("20240101120002.mp4");
    listBefore.removeOne("20240101120003.finishing");
    QCOMPARE(photo.entryList(QDir::Files | QDir::Hidden), listBefore);
    const QString sLog = ReadFile(AppLog::LogFilePath(app.path() + "/logs", QDate::currentDate()));
    QVERIFY2(sLog.contains("recording file 20240101120002.mp4 removed"), qPrintable(sLog));
    QVERIFY2(sLog.contains("recording file 20240101120003.finishing removed"), qPrintable(sLog));
    QVERIFY2(sLog.contains("recording file 20240101120003.mp4 recovered"), qPrintable(sLog));
    // Looked into on a thread of its own, not on the way to the window.
    const QString sWindowThread = LogThread(sLog, "the window is shown");
    QVERIFY(!sWindowThread.isEmpty());
    QVERIFY2(LogThread(sLog, "recording file 20240101120002.mp4 removed") != sWindowThread, qPrintable(sLog));
    // No finished recording was read (where the file system records a read).
    const qint64 nAccessed = AccessTime(sFinished);
    QVERIFY(MarkUnread(sFinished));
    QFile probe(sFinished);
    QVERIFY(probe.open(QIODevice::ReadOnly) && !probe.read(16).isEmpty());
    probe.close();
    if (AccessTime(sFinished) == kLongAgo)
        QSKIP("this file system does not record reads");
    QCOMPARE(nAccessed, kLongAgo);
}

// A recording cut off by a crash after its first seconds, fragmented as the recorder writes it, with its note:
// the start finishes it and tells so once, over the window, naming it; what it could not finish is in the log.
void TestStartUp::recoveredRecordingsToldOnce()
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        QSKIP("the ffmpeg program is needed to make the clips");
    AppDirFixture app;
    QWidget window;
    StartQuietly(window);
    QDir photo(app.path() + "/Photo");
    QVERIFY(photo.mkpath("."));
    const QStringList fragmented{"-f", "lavfi", "-i", "testsrc=duration=3:size=64x48:rate=5", "-c:v", "mpeg4",
                                 "-movflags", "frag_keyframe+empty_moov+default_base_moof", "-f", "mp4"};
    for (const QString& sStem : {QString("20240101120010"), QString("20240101120011")}) {
        QVERIFY(MakeClip(photo.filePath(sStem + ".mp4"), fragmented));
        QFile note(photo.filePath("." + sStem + ".unfinished"));
        QVERIFY(note.open(QIODevice::WriteOnly));
    }

    QVERIFY(AppLog::Setup(app.path() + "/logs"));
    QFuture<RecordingFile::LeftUnfinished> finishing = StartUp::FinishUnfinishedRecordings();
    StartUp::TellFinishedRecordings(&window, finishing);
    finishing.waitForFinished();
    AppLog::Shutdown();
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<TipMessageBox*>(), 30000);
    const QList<TipMessageBox*> listBoxes = window.findChildren<TipMessageBox*>();
    QCOMPARE(listBoxes.size(), 1);
    QCOMPARE(listBoxes.first()->findChild<QLabel*>("labelMessageInfoTitle")->text(), QString("录像已恢复"));
    QCOMPARE(listBoxes.first()->findChild<QLabel*>("labelMessageInfo")->text(),
             QString("上次运行中断的录像已完成，保存在素材库“Photo”：20240101120010.mp4\n20240101120011.mp4"));
    const QString sLog = ReadFile(AppLog::LogFilePath(app.path() + "/logs", QDate::currentDate()));
    QVERIFY2(sLog.contains("recording file 20240101120010.mp4 recovered"), qPrintable(sLog));
    QCOMPARE(photo.entryList(QDir::Files | QDir::Hidden), QStringList({"20240101120010.mp4", "20240101120011.mp4"}));
    listBoxes.first()->close();
    QTRY_VERIFY(!window.findChild<TipMessageBox*>());

    // The next start has nothing to tell.
    const QFuture<RecordingFile::LeftUnfinished> again = StartUp::FinishUnfinishedRecordings();
    QVERIFY(again.isCanceled());
    StartUp::TellFinishedRecordings(&window, again);
    QVERIFY(!window.findChild<TipMessageBox*>());
    QVERIFY(!StartUp::FinishedRecordingsNotice(RecordingFile::LeftUnfinished()).has_value());
}

void TestStartUp::notedRecordingOfOtherBytesKept_data()
{
    QTest::addColumn<QString>("sKind");
    QTest::addColumn<bool>("bKept");
    // No video the library knows, and no beginning of one: what the user recorded may be in it all the same.
    QTest::newRow("random bytes") << "random" << true;
    // What a recorder cut off before its first picture leaves: nothing to keep.
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("a header cut off") << "cut header" << false;
    QTest::newRow("a header without pictures") << "header" << false;
}

// A noted recording that holds no picture is removed only when it is what a recorder cut off before its first
// picture leaves; other bytes are kept with their note, named in the log as unreadable.
void TestStartUp::notedRecordingOfOtherBytesKept()
{
    QFETCH(QString, sKind);
    QFETCH(bool, bKept);
    AppDirFixture app;
    QDir photo(app.path() + "/Photo");
    QVERIFY(photo.mkpath("."));
    const QString sPath = photo.filePath("20240101120020.mp4");
    QByteArray bytes;
    if (sKind == "random") {
        bytes = RandomBytes(256 * 1024);
    } else if (sKind != "empty") {
        if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
            QSKIP("the ffmpeg program is needed to make the clips");
        // The header a fragmented recording starts with, before any picture.
        const QString sClip = app.path() + "/header.mp4";
        QVERIFY(MakeClip(sClip, {"-f", "lavfi", "-i", "testsrc=duration=1:size=64x48:rate=5", "-frames:v", "0",
                                 "-c:v", "mpeg4", "-movflags", "frag_keyframe+empty_moov+default_base_moof", "-f",
                                 "mp4"}));
        QFile clip(sClip);
        QVERIFY(clip.open(QIODevice::ReadOnly));
        bytes = clip.readAll();
        QVERIFY(bytes.mid(4, 4) == "ftyp");
        if (sKind == "cut header")
            bytes.truncate(20);
    }
    {
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        QFile note(photo.filePath(".20240101120020.unfinished"));
        QVERIFY(note.open(QIODevice::WriteOnly));
    }

    QVERIFY(AppLog::Setup(app.path() + "/logs"));
    QFuture<RecordingFile::LeftUnfinished> finishing = StartUp::FinishUnfinishedRecordings();
    finishing.waitForFinished();
    AppLog::Shutdown();
    const QString sLog = ReadFile(AppLog::LogFilePath(app.path() + "/logs", QDate::currentDate()));
    if (bKept) {
        QCOMPARE(photo.entryList(QDir::Files | QDir::Hidden),
                 QStringList({".20240101120020.unfinished", "20240101120020.mp4"}));
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == bytes);
        QVERIFY2(sLog.contains("recording file 20240101120020.mp4 left unfinished by the last run cannot be read: "
                               "kept as it is"),
                 qPrintable(sLog));
    } else {
        QCOMPARE(photo.entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY2(sLog.contains("recording file 20240101120020.mp4 removed"), qPrintable(sLog));
    }
}

// Recordings the start removed (nothing in them) or kept as they were (unreadable) are named over the window as
// the recovered ones are, not only in the log; one kept unreadable is told once, and the notice shows where it is.
void TestStartUp::removedAndKeptRecordingsNamed()
{
    AppDirFixture app;
    QWidget window;
    StartQuietly(window);
    QDir photo(app.path() + "/Photo");
    QVERIFY(photo.mkpath("."));
    const QByteArray unreadable = RandomBytes(64 * 1024);
    for (const auto& [sStem, bytes] : {std::pair{QString("20240101120030"), QByteArray()},
                                       std::pair{QString("20240101120031"), unreadable}}) {
        QFile file(photo.filePath(sStem + ".mp4"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        QFile note(photo.filePath("." + sStem + ".unfinished"));
        QVERIFY(note.open(QIODevice::WriteOnly));
    }

    QFuture<RecordingFile::LeftUnfinished> finishing = StartUp::FinishUnfinishedRecordings();
    StartUp::TellFinishedRecordings(&window, finishing);
    finishing.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<TipMessageBox*>(), 30000);
    const QList<TipMessageBox*> listBoxes = window.findChildren<TipMessageBox*>();
    QCOMPARE(listBoxes.size(), 1);
    QCOMPARE(listBoxes.first()->findChild<QLabel*>("labelMessageInfoTitle")->text(), QString("中断的录像"));
    QCOMPARE(listBoxes.first()->findChild<QLabel*>("labelMessageInfo")->text(),
             QString("上次运行中断、没有可用内容的录像文件已删除：20240101120030.mp4\n"
                     "上次运行中断的录像无法读取或无法完成，已原样保留：20240101120031.mp4"));
    QCOMPARE(photo.entryList(QDir::Files | QDir::Hidden),
             QStringList({".20240101120031.unfinished", "20240101120031.mp4"}));
    // The library does not list the one kept: the notice opens its folder, the file selected, and stays; where no
    // file manager opens it, it says so.
    FakeFileManager files;
    FileManager::SetCurrent(&files);
    const auto restore = qScopeGuard([] { FileManager::SetCurrent(nullptr); });
    auto* pOpen = listBoxes.first()->findChild<QPushButton*>("btnActionInfo");
    QVERIFY(pOpen && pOpen->isVisible());
    QCOMPARE(pOpen->text(), QString("打开文件夹"));
    pOpen->click();
    QCOMPARE(files.shownItems, QStringList({photo.filePath("20240101120031.mp4")}));
    QVERIFY(listBoxes.first()->isVisible());
    files.bPresent = false;
    pOpen->click();
    QVERIFY(listBoxes.first()->findChild<QLabel*>("labelMessageInfo")->text().endsWith("\n未找到文件管理器，无法打开文件夹"));
    listBoxes.first()->close();
    QTRY_VERIFY(!window.findChild<TipMessageBox*>());

    // The next start keeps it as it is and names it in the log, but tells the user no more.
    QVERIFY(AppLog::Setup(app.path() + "/logs"));
    QFuture<RecordingFile::LeftUnfinished> again = StartUp::FinishUnfinishedRecordings();
    StartUp::TellFinishedRecordings(&window, again);
    again.waitForFinished();
    AppLog::Shutdown();
    QCOMPARE(again.result().listUnreadableTold, QStringList({"20240101120031.mp4"}));
    QTest::qWait(100);
    QVERIFY(!window.findChild<TipMessageBox*>());
    QCOMPARE(photo.entryList(QDir::Files | QDir::Hidden),
             QStringList({".20240101120031.unfinished", "20240101120031.mp4"}));
    QFile kept(photo.filePath("20240101120031.mp4"));
    QVERIFY(kept.open(QIODevice::ReadOnly) && kept.readAll() == unreadable);
    const QString sLog = ReadFile(AppLog::LogFilePath(app.path() + "/logs", QDate::currentDate()));
    QVERIFY2(sLog.contains("recording file 20240101120031.mp4 left unfinished by an earlier run still cannot be read"),
             qPrintable(sLog));
}

void TestStartUp::settingsNoticeOverTheWindow()
{
    AppDirFixture app;
    QWidget window;
    StartQuietly(window);

    QFile file(AppSettings::SettingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kCraftedSettings);
    file.close();
    const AppSettings::UnreadableFile found = StartUp::PrepareSettingsFile();
    QVERIFY(found.bFound && found.bKept);
    StartUp::ShowSettingsNotice(&window, found);
    // One notice over a mask, which lets the start go on: it runs no loop of its own.
    auto* pBox = window.findChild<TipMessageBox*>();
    QVERIFY(pBox && pBox->isVisible() && pBox->isModal());
    auto* pMask = window.findChild<MaskLayerDialog*>();
    QVERIFY(pMask && pMask->isVisible());
    QCOMPARE(pMask->geometry(), QRect(window.mapToGlobal(QPoint(0, 0)), window.size()));
    QCOMPARE(pBox->findChild<QLabel*>("labelMessageInfoTitle")->text(), QString("已使用默认设置"));
    QCOMPARE(pBox->findChild<QLabel*>("labelMessageInfo")->text(),
             QString("设置文件无法读取，已另存为 %1").arg(QFileInfo(found.sKeptPath).fileName()));
    QVERIFY(QFileInfo(found.sKeptPath).fileName().startsWith("config.ini.unreadable-"));
    QPointer<TipMessageBox> pBoxGuard(pBox);
    QPointer<MaskLayerDialog> pMaskGuard(pMask);
    QTest::mouseClick(pBox->findChild<QPushButton*>("btnYesInfo"), Qt::LeftButton);
    QTRY_VERIFY(pBoxGuard.isNull() && pMaskGuard.isNull());

    // Without a copy it says that, and that changes are not kept: the file is never written then.
    AppSettings::UnreadableFile notKept = found;
    notKept.bKept = false;
    StartUp::ShowSettingsNotice(&window, notKept);
    pBox = window.findChild<TipMessageBox*>();
    QVERIFY(pBox);
    QCOMPARE(pBox->findChild<QLabel*>("labelMessageInfo")->text(),
             QString("设置文件无法读取，也无法另存；更改的设置不会保留"));
    pBox->close();
}

void TestStartUp::settingsNoticeSaysWhatIsTrue_data()
{
    QTest::addColumn<QString>("sSetUp");
    QTest::addColumn<QByteArray>("text"); // of config.ini, for a file
    QTest::addColumn<QString>("sTitle");  // empty: no notice
    QTest::addColumn<QString>("sText");   // %1: the name of the copy
    QTest::newRow("readable") << "file" << QByteArray("[software]\ntempunit=2\n") << QString() << QString();
    QTest::newRow("nothing readable") << "file" << kCraftedSettings << "已使用默认设置" << "设置文件无法读取，已另存为 %1";
    // Entries are read from it, but none the program takes: only the defaults are in use.
    QTest::newRow("junk and a line of no key")
        << "file" << QByteArray("\x00\x01\x02garbage\xff\xfe[[[\n=\n", 18) << "已使用默认设置"
        << "设置文件无法读取，已另存为 %1";
    QTest::newRow("junk beside a value out of range")
        << "file" << QByteArray("[[[\n[software]\ntempunit=99\nother=1\n") << "已使用默认设置"
        << "设置文件无法读取，已另存为 %1";
    QTest::newRow("readable values beside")
        << "file" << QByteArray("[software]\ntempunit=2\n") + kCraftedSettings << "已使用可读取的设置"
        << "设置文件无法读取，已另存为 %1";
    // Valid, but junk keys by the thousand beside the user's values (the issue's file held 800,000).
    QByteArray junk = "[software]\ntempunit=2\n[junk]\n";
    for (int n = 0; n < 30000; ++n)
        junk += "k" + QByteArray::number(n) + "=v\n";
    QTest::newRow("junk keys by the thousand") << "file" << junk << "已使用可读取的设置"
                                               << "设置文件中的设置过多，已另存为 %1";
    QTest::newRow("far larger than any settings file")
        << "file" << QByteArray("[junk]\nk=") + QByteArray(17 * 1024 * 1024, 'x') + "\n" << "已使用默认设置"
        << "设置文件过大，无法读取；更改的设置不会保留";
    QTest::newRow("a folder in its place") << "folder" << QByteArray() << "已使用默认设置"
                                           << "设置文件无法读取；更改的设置不会保留";
    QTest::newRow("no folder for it") << "no folder" << QByteArray() << "已使用默认设置"
                                      << "设置文件无法写入；更改的设置不会保留";
    // Made read-only by its owner: read, never written, and the reason told.
    QTest::newRow("read-only, keys missing") << "read-only file" << QByteArray("[software]\ntempunit=2\n")
                                             << "设置无法保存" << "设置文件为只读；更改的设置不会保留";
    QTest::newRow("read-only, nothing readable")
        << "read-only file" << kCraftedSettings << "已使用默认设置" << "设置文件为只读；更改的设置不会保留";
}

void TestStartUp::settingsNoticeSaysWhatIsTrue()
{
    QFETCH(QString, sSetUp);
    QFETCH(QByteArray, text);
    QFETCH(QString, sTitle);
    QFETCH(QString, sText);
    AppDirFixture app;
    const QString sConfig = app.path() + "/config";
    if (sSetUp == "no folder") {
        Touch(sConfig);
    } else {
        QVERIFY(QDir().mkpath(sConfig));
        if (sSetUp == "folder") {
            QVERIFY(QDir().mkpath(AppSettings::SettingsFilePath()));
        } else {
            QFile file(AppSettings::SettingsFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
            if (sSetUp == "read-only file")
                QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
    }
    LogCapture log;
    const AppSettings::UnreadableFile file = StartUp::PrepareSettingsFile();
    const std::optional<StartUp::SettingsNotice> notice =
        StartUp::SettingsNoticeFor(file, AppSettings::HasWriteFailed());
    QCOMPARE(notice.has_value(), !sTitle.isEmpty());
    if (!notice)
        return;
    QCOMPARE(notice->sTitle, sTitle);
    QCOMPARE(notice->sText, sText.contains("%1") ? sText.arg(QFileInfo(file.sKeptPath).fileName()) : sText);
    if (sSetUp == "read-only file") {
        // As it was, the only file there: not even a copy is made of a file that is never written.
        QCOMPARE(ReadFile(AppSettings::SettingsFilePath()).toUtf8(), text);
        QCOMPARE(QDir(sConfig).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"config.ini"});
        QVERIFY2(!log.Texts().filter("not stored").isEmpty() || file.bProtected, qPrintable(log.Texts().join('\n')));
    }
    if (sSetUp == "file" || sSetUp == "read-only file")
        return;
    // Nothing was written, and the log names the defaults that were not.
    QCOMPARE(QDir(sSetUp == "folder" ? sConfig : app.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{sSetUp == "folder" ? "config.ini" : "config"});
    QVERIFY(sSetUp != "folder" || QDir(AppSettings::SettingsFilePath()).isEmpty());
    const QString sWhy = sSetUp == "folder" ? "cannot be read" : "cannot be written (access error)";
    QCOMPARE(log.Texts().filter("not stored"),
             QStringList{QString("defaults of 15 settings not stored: settings file %1 %2")
                             .arg(AppSettings::SettingsFilePath(), sWhy)});
}

void TestStartUp::failedSettingsWritesLoggedAndToldOnce()
{
    AppDirFixture app;
    QWidget window;
    StartQuietly(window);

    // The settings file's folder becomes a file: no later write is taken.
    QVERIFY(QDir(app.path() + "/config").removeRecursively());
    Touch(app.path() + "/config");
    LogCapture log;
    AppSettings::Write("software/tempunit", 2);
    AppSettings::Write("software/colorizetype", 3);
    // Each write is logged; the user is told once.
    const QString sLine = "setting %1 not stored: settings file " + AppSettings::SettingsFilePath()
                          + " cannot be written (access error)";
    QCOMPARE(log.Texts().filter("not stored"),
             QStringList({sLine.arg("software/tempunit"), sLine.arg("software/colorizetype")}));
    const QList<TipMessageBox*> boxes = window.findChildren<TipMessageBox*>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first()->isVisible());
    QCOMPARE(boxes.first()->findChild<QLabel*>("labelMessageInfoTitle")->text(), QString("设置无法保存"));
    QCOMPARE(boxes.first()->findChild<QLabel*>("labelMessageInfo")->text(),
             QString("设置文件无法写入；更改的设置不会保留"));
    boxes.first()->close();
}

void TestStartUp::readOnlySettingsFileLeftAsItIs()
{
    // One that cannot be read, made read-only by its owner: left as it is, whoever runs the program (root may write
    // any file), and the program starts on the defaults.
    QTemporaryDir appDir, tmp;
    const QString sExe = CopyProgramTo(appDir.path());
    const QString sPath = appDir.path() + "/config/config.ini";
    QVERIFY(QDir().mkpath(appDir.path() + "/config"));
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kCraftedSettings);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QProcess program;
    StartProgram(program, sExe, tmp.path());
    QVERIFY(program.waitForStarted());
    const QString sLog = AppLog::LogFilePath(appDir.path() + "/logs", QDate::currentDate());
    QuitOnceLogged(program, sLog, "is read-only; it is left as it is");
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(ReadFile(sPath).toUtf8(), kCraftedSettings);
    QVERIFY(!QFileInfo(sPath).permissions().testFlag(QFile::WriteOwner));
    QCOMPARE(QDir(appDir.path() + "/config").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"config.ini"});
}

void TestStartUp::settingsWrittenWhateverTheTemporaryFolder_data()
{
    QTest::addColumn<QString>("sTemporaryFolder");
    QTest::newRow("full") << "full";
    QTest::newRow("read-only") << "read-only";
    QTest::newRow("a plain file") << "file";
}

// The first start writes the settings with their defaults beside the file, whatever the system's temporary folder
// is: full, read-only, or a plain file (which no one can write into, root neither).
void TestStartUp::settingsWrittenWhateverTheTemporaryFolder()
{
    QFETCH(QString, sTemporaryFolder);
    QTemporaryDir appDir, tmp;
    QString sWhyNot;
    if (sTemporaryFolder != "file" && !ConfinedFolder::IsAvailable(&sWhyNot))
        QSKIP(qPrintable(sWhyNot));
    const QString sExe = CopyProgramTo(appDir.path());
    QProcess program;
    QProcessEnvironment env = ProgramEnvironment(tmp.path());
    if (sTemporaryFolder == "file") {
        Touch(tmp.path() + "/a file");
        env.insert("TMPDIR", tmp.path() + "/a file");
    }
    program.setProcessEnvironment(env);
    const ConfinedFolder confined(tmp.path(),
                                  sTemporaryFolder == "full" ? ConfinedFolder::Full : ConfinedFolder::ReadOnly);
    if (sTemporaryFolder == "file")
        program.start(sExe, QStringList());
    else
        confined.Start(program, sExe);
    QVERIFY(program.waitForStarted());
    const QString sLog = AppLog::LogFilePath(appDir.path() + "/logs", QDate::currentDate());
    QVERIFY(QTest::qWaitFor([&] { return program.state() != QProcess::Running || HasSettingsFile(appDir.path()); },
                            120000));
    QCOMPARE(program.state(), QProcess::Running);
    QVERIFY(QTest::qWaitFor([&] { return ReadFile(appDir.path() + "/config/config.ini").contains("language="); },
                            120000));
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(120000));

    const QString sText = ReadFile(appDir.path() + "/config/config.ini");
    for (const AppSettings::DefaultEntry& entry : AppSettings::DefaultEntries())
        QVERIFY2(sText.contains(entry.sKey.section('/', 1) + "="), qPrintable(sText));
    QVERIFY2(!ReadFile(sLog).contains("not stored"), qPrintable(ReadFile(sLog)));
    QCOMPARE(QDir(appDir.path() + "/config").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"config.ini"});
}

void TestStartUp::craftedSettingsFileDoesNotStopTheStart()
{
    QTemporaryDir appDir, tmp;
    // It starts, finds its camera and streams, and quits the normal way.
    QString sLog;
    StartAndQuitWithSettings(appDir, tmp, kCraftedSettings, nullptr, sLog);
    if (QTest::currentTestFailed())
        return;

    // The user's file is kept as it was, and the file in its place holds the defaults.
    const QStringList kept = QDir(appDir.path() + "/config").entryList({"config.ini.unreadable-*"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QFile copy(appDir.path() + "/config/" + kept.first());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), kCraftedSettings);
    QVERIFY(ReadFile(sLog).contains(QString("settings file %1/config/config.ini cannot be read; it is kept as %2")
                                        .arg(appDir.path(), copy.fileName())));
    QVERIFY(ReadFile(appDir.path() + "/config/config.ini").contains("atmospherictemp=25\n"));
}

void TestStartUp::killedSaveLeavesNothingAfterTheNextStart_data()
{
    QTest::addColumn<QString>("sKind");
    QTest::addColumn<QString>("sFolder"); // in the application directory
    QTest::newRow("live photo") << "photo" << "Photo";
    QTest::newRow("report") << "report" << "Export/Report";
    QTest::newRow("template") << "template" << "Export/Template";
    QTest::newRow("settings") << "settings" << "config";
}

// A save killed once its file is written beside the name (kill -9, no chance to clean up) leaves its temporaries;
// the next start of the program clears them, says so in its log, and touches nothing else.
void TestStartUp::killedSaveLeavesNothingAfterTheNextStart()
{
    QFETCH(QString, sKind);
    QFETCH(QString, sFolder);
    QTemporaryDir appDir, tmp;
    const QString sExe = CopyProgramTo(appDir.path());
    PrepareSavedFiles(appDir.path());
    const QDir folder(appDir.path() + "/" + sFolder);
    const QStringList listBefore = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QMap<QString, QString> contentBefore;
    for (const QString& sName : listBefore)
        contentBefore.insert(sName, ReadFile(folder.filePath(sName)));

    QProcess child;
    StartSaveMidway(child, appDir.path(), sKind);
    if (QTest::currentTestFailed())
        return;
    const QStringList listLeft = TemporariesIn(folder.path());
    QVERIFY(!listLeft.isEmpty());
    child.kill();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(TemporariesIn(folder.path()), listLeft);

    QProcess program;
    StartProgram(program, sExe, tmp.path());
    QVERIFY(program.waitForStarted());
    const QString sLog = AppLog::LogFilePath(appDir.path() + "/logs", QDate::currentDate());
    const auto allTold = [&] {
        const QString sText = ReadFile(sLog);
        return std::all_of(listLeft.cbegin(), listLeft.cend(), [&](const QString& sName) {
            return sText.contains(QString("temporary %1 in %2, left by a save cut off in an earlier run, removed")
                                      .arg(sName, folder.path()));
        });
    };
    QVERIFY(QTest::qWaitFor([&] { return program.state() != QProcess::Running || allTold(); }, 120000));
    QVERIFY2(allTold(), qPrintable(ReadFile(sLog)));
    QuitOnceLogged(program, sLog, "removed");
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(TemporariesIn(folder.path()), QStringList());
    // Whatever was there before stays as it was.
    for (const QString& sName : listBefore)
        QCOMPARE(ReadFile(folder.filePath(sName)), contentBefore.value(sName));
}

// A save that still runs while a start clears the temporaries keeps its own, and ends whole.
void TestStartUp::saveStillRunningKeepsItsTemporary()
{
    AppDirFixture app;
    PrepareSavedFiles(app.path());
    AppSettings::SetApplicationDirectory(app.path());
    const QString sFolder = app.path() + "/Export/Report";
    QProcess child;
    StartSaveMidway(child, app.path(), "report");
    if (QTest::currentTestFailed())
        return;
    const QStringList listWriting = TemporariesIn(sFolder);
    QCOMPARE(listWriting.size(), 1);

    StartUp::ClearLeftTemporaries().waitForFinished();
    QCOMPARE(TemporariesIn(sFolder), listWriting);

    child.write("\n");
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.readAll(), QByteArray("saved\n"));
    QCOMPARE(ReadFile(sFolder + "/K1.tpr"), QString("{\"saved\": 2}"));
    QCOMPARE(TemporariesIn(sFolder), QStringList());
}

void TestStartUp::unwritableSettingsFolderLeftAsItIs_data()
{
    QTest::addColumn<int>("eKind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("sNotStored"); // why the writes of the start are not stored
    // A list claiming 268 million entries, on keys that start-up reads.
    const QByteArray crafted = "@Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)";
    QTest::newRow("read-only folder, crafted values")
        << int(ConfinedFolder::ReadOnly)
        << QByteArray("[software]\nlanguage=" + crafted + "\ntempunit=2\n[measure]\ndistance=" + crafted
                      + "\nemissivity=" + crafted + "\n")
        << "cannot be read";
    QTest::newRow("full disk, one line that is no key")
        << int(ConfinedFolder::Full)
        << QByteArray("[documentpath]\n1\\dir=/media/photos\nsize=1\n\n[measure]\nemissivity=0.5\n\n"
                      "[software]\nlanguage=3\ntempunit=2\njust some words\n")
        << "cannot be read";
    // Read in full, but no default and no language of the first start is taken.
    QTest::newRow("read-only folder, readable")
        << int(ConfinedFolder::ReadOnly) << QByteArray("[software]\ntempunit=2\n") << "cannot be written (access error)";
}

void TestStartUp::unwritableSettingsFolderLeftAsItIs()
{
    QFETCH(int, eKind);
    QFETCH(QByteArray, text);
    QFETCH(QString, sNotStored);
    QString sWhyNot;
    if (!ConfinedFolder::IsAvailable(&sWhyNot))
        QSKIP(qPrintable(sWhyNot));
    QTemporaryDir appDir, tmp;
    // Where no copy can be kept, the program starts on what it can read, shows its window and streams.
    const ConfinedFolder config(appDir.path() + "/config", ConfinedFolder::Kind(eKind));
    QString sLog;
    StartAndQuitWithSettings(appDir, tmp, text, &config, sLog);
    if (QTest::currentTestFailed())
        return;

    // The user's file is as it was, the only file there; the log says so once.
    const QString sPath = appDir.path() + "/config/config.ini";
    QCOMPARE(QDir(appDir.path() + "/config").entryList(QDir::Files | QDir::Hidden), QStringList{"config.ini"});
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text);
    const QString sLogText = ReadFile(sLog);
    // Each write that was not stored is named.
    const QString sWhy = QString(" not stored: settings file %1 %2").arg(sPath, sNotStored);
    QVERIFY2(sLogText.contains("settings" + sWhy), qPrintable(sLogText));
    // The language the first start found (no file holds one it can use) is not stored either.
    QVERIFY2(sLogText.contains("setting software/language" + sWhy) == (eKind == ConfinedFolder::ReadOnly),
             qPrintable(sLogText));
    if (sNotStored != "cannot be read")
        return;
    const QString sLine = QString("settings file %1 cannot be read, and no copy could be kept at %1.unreadable-")
                              .arg(sPath);
    QVERIFY2(sLogText.count(sLine) == 1, qPrintable(sLogText));
    QVERIFY2(sLogText.contains("; it is left as it is"), qPrintable(sLogText));
}

void TestStartUp::printedLinesReachAPipe()
{
    // The dual-light camera's stream configuration prints its products while the camera opens.
    QTemporaryDir appDir, tmp;
    QProcess program;
    StartWithCamera(appDir, tmp, program, R"({"model": "VX310Max"})");
    if (QTest::currentTestFailed())
        return;
    const QString sLog = AppLog::LogFilePath(appDir.path() + "/logs", QDate::currentDate());
    QuitOnceLogged(program, sLog, "OpenCamera out");
    if (QTest::currentTestFailed())
        return;
    // Written to a pipe, the lines wait in the process until it flushes them.
    const QString sPrinted = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(sPrinted.contains("********** select product **********\n") && sPrinted.contains("4: dual_d256_usb\n"),
             qPrintable(sPrinted));
}

void TestStartUp::pipeInPlaceOfAFileDoesNotStopTheStart_data()
{
    QTest::addColumn<QString>("sFile");   // in the application folder: a pipe nobody writes to or reads from
    QTest::addColumn<QString>("sSaid");   // what the program says of it
    QTest::addColumn<bool>("bInTheLog"); // said in the log, else on standard error
    const QString sLog = QFileInfo(AppLog::LogFilePath("logs", QDate::currentDate())).fileName();
    QTest::newRow("settings file") << "config/config.ini"
                                   << "settings file %1 cannot be opened for reading; the defaults are used" << true;
    QTest::newRow("log file") << "logs/" + sLog << "log file %1 cannot be opened: it is not a plain file" << false;
}

void TestStartUp::pipeInPlaceOfAFileDoesNotStopTheStart()
{
    QFETCH(QString, sFile);
    QFETCH(QString, sSaid);
    QFETCH(bool, bInTheLog);
    QTemporaryDir appDir, tmp;
    const QString sPath = appDir.filePath(sFile);
    QVERIFY(QDir().mkpath(QFileInfo(sPath).path()));
    QCOMPARE(::mkfifo(QFile::encodeName(sPath).constData(), 0600), 0);
    QProcess program;
    StartProgram(program, CopyProgramTo(appDir.path()), tmp.path());
    QVERIFY(program.waitForStarted());
    const QString sLine = sSaid.arg(sPath);
    const QString sLog = AppLog::LogFilePath(appDir.filePath("logs"), QDate::currentDate());
    QString sErrors;
    // It comes up and says so; the request to end it is then answered the normal way.
    QVERIFY2(QTest::qWaitFor([&] {
                 sErrors += QString::fromLocal8Bit(program.readAllStandardError());
                 return program.state() != QProcess::Running
                        || (bInTheLog ? ReadFile(sLog).contains(sLine) : sErrors.contains(sLine));
             }, 120000), qPrintable(sErrors));
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The pipe is left as it was.
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(sPath).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

void TestStartUp::logNeverFollowsALink_data()
{
    QTest::addColumn<bool>("bTargetExists");
    QTest::newRow("a link to a file") << true;
    QTest::newRow("a link that leads nowhere") << false;
}

// A link under the log's name is neither written through nor replaced (one that leads nowhere makes no file where
// it leads): the records go to standard error after a line that says why.
void TestStartUp::logNeverFollowsALink()
{
    QFETCH(bool, bTargetExists);
    QTemporaryDir dir, elsewhere;
    const QString sLogDir = dir.path() + "/logs";
    QVERIFY(QDir().mkpath(sLogDir));
    const QString sTarget = elsewhere.filePath("someone's.txt");
    if (bTargetExists)
        Touch(sTarget);
    const QString sLog = AppLog::LogFilePath(sLogDir, QDate::currentDate());
    QVERIFY(QFile::link(sTarget, sLog));
    QFile captured(dir.filePath("stderr.txt"));
    QVERIFY(captured.open(QIODevice::ReadWrite));
    std::fflush(stderr);
    const int nSavedStderr = ::dup(STDERR_FILENO);
    ::dup2(captured.handle(), STDERR_FILENO);
    const bool bSetUp = AppLog::Setup(sLogDir);
    LOG_INFO("not through the link");
    spdlog::default_logger()->flush();
    std::fflush(stderr);
    ::dup2(nSavedStderr, STDERR_FILENO);
    ::close(nSavedStderr);
    AppLog::Shutdown();
    QVERIFY(!bSetUp);
    const QString sErrors = ReadFile(captured.fileName());
    QVERIFY2(sErrors.contains(QString("log file %1 cannot be opened: it is not a plain file").arg(sLog)),
             qPrintable(sErrors));
    QVERIFY(sErrors.contains("not through the link"));
    QCOMPARE(QFileInfo::exists(sTarget), bTargetExists);
    if (bTargetExists)
        QCOMPARE(ReadFile(sTarget), QString("x"));
    QVERIFY(QFileInfo(sLog).isSymLink());
    QCOMPARE(QDir(sLogDir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(sLog).fileName()});
}

void TestStartUp::translationChoice_data()
{
    QTest::addColumn<int>("nSavedId");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<int>("nExpectedId");
    QTest::addColumn<int>("nExpectedSaved");
    QTest::addColumn<QString>("sExpectedFile");
    QTest::addColumn<QString>("sExpectedQtFile"); // Qt's own translation for its dialogs

    QTest::newRow("saved traditional Chinese")
        << 12 << QStringList{"fr-FR"} << 12 << 12 << "Language_zh_TW.qm" << "qtbase_zh_TW.qm";
    QTest::newRow("saved English") << 0 << QStringList{"de-DE"} << 0 << 0 << "Language_en.qm" << "qtbase_en.qm";
    QTest::newRow("unknown id follows the system")
        << 99 << QStringList{"fr-FR"} << 6 << 6 << "Language_fr.qm" << "qtbase_fr.qm";
    QTest::newRow("system simplified Chinese")
        << -1 << QStringList{"zh-CN"} << 13 << 13 << "Language_zh_CN.qm" << "qtbase_zh_CN.qm";
    // "Language_ja_JP" is no key: the language part's translation is shown, and stored.
    QTest::newRow("system Japanese")
        << -1 << QStringList{"ja-JP", "en-US"} << 1 << 1 << "Language_ja.qm" << "qtbase_ja.qm";
    QTest::newRow("system Russian") << -1 << QStringList{"ru-RU"} << 2 << 2 << "Language_ru.qm" << "qtbase_ru.qm";
    QTest::newRow("system Portuguese, Qt's in Brazil's")
        << -1 << QStringList{"pt-PT"} << 5 << 5 << "Language_pt.qm" << "qtbase_pt_BR.qm";
    QTest::newRow("system without translation")
        << -1 << QStringList{"sw-KE"} << 0 << 0 << "Language_en.qm" << "qtbase_en.qm";
}

void TestStartUp::translationChoice()
{
    QFETCH(int, nSavedId);
    QFETCH(QStringList, uiLanguages);
    QFETCH(int, nExpectedId);
    QFETCH(int, nExpectedSaved);
    QFETCH(QString, sExpectedFile);
    QFETCH(QString, sExpectedQtFile);

    AppDirFixture app;
    AppSettings::WriteAllDefaults();
    AppSettings::Write("software/language", nSavedId);
    const QString sBefore = ReadFile(AppSettings::SettingsFilePath());
    g_nLanguageId = -5;

    StartUp::LoadTranslation(*qApp, uiLanguages);

    QCOMPARE(g_nLanguageId, nExpectedId);
    QCOMPARE(AppSettings::ReadInt("software/language"), nExpectedSaved);
    QVERIFY2(g_translator->filePath().endsWith("/" + sExpectedFile), qPrintable(g_translator->filePath()));
    const QString sQtFile = QtOwnTranslation::Translator()->filePath();
    QVERIFY2(sQtFile.endsWith("/" + sExpectedQtFile), qPrintable(sQtFile));
    if (nSavedId == nExpectedId)
        QCOMPARE(ReadFile(AppSettings::SettingsFilePath()), sBefore); // a saved id is not written again
    qApp->removeTranslator(g_translator);
    QtOwnTranslation::Install(QString());
}

void TestStartUp::translationFromSystemLanguages()
{
    // main() set LANGUAGE before the application existed: German as spoken in Germany, then French.
    const QStringList uiLanguages = StartUp::SystemUiLanguages();
    QVERIFY2(!uiLanguages.isEmpty() && uiLanguages.first().startsWith("de"), qPrintable(uiLanguages.join(',')));

    AppDirFixture app;
    AppSettings::WriteAllDefaults();
    StartUp::LoadTranslation(*qApp, uiLanguages);
    // "Language_de_DE" is no key of the table: German, which its language part names, is shown and stored.
    QVERIFY(g_translator->filePath().endsWith("Language_de.qm"));
    QCOMPARE(g_nLanguageId, 3);
    QCOMPARE(AppSettings::ReadInt("software/language"), 3);
    qApp->removeTranslator(g_translator);
    QtOwnTranslation::Install(QString());
}

void TestStartUp::firstStartUnderGermanSystem()
{
    // The program's first start on a German system, which names its language only by the locale.
    QTemporaryDir appDir, tmp;
    QProcess program;
    QProcessEnvironment env = ProgramEnvironment(tmp.path());
    for (const char* pszName : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(pszName);
    env.insert("LANG", "de_DE.UTF-8");
    program.setProcessEnvironment(env);
    program.start(CopyProgramTo(appDir.path()), QStringList());
    QVERIFY(program.waitForStarted());
    const QString sSettings = appDir.path() + "/config/config.ini";
    // The defaults are written first (language=-1), then the language found.
    QVERIFY(QTest::qWaitFor([&] {
        const QString sText = ReadFile(sSettings);
        return program.state() != QProcess::Running
               || (sText.contains("language=") && !sText.contains("language=-1\n"));
    }, 60000));
    QCOMPARE(program.state(), QProcess::Running);
    QVERIFY2(ReadFile(sSettings).contains("language=3\n"), qPrintable(ReadFile(sSettings)));
    program.kill();
    program.waitForFinished(30000);
}

void TestStartUp::germanFileChooser()
{
    AppDirFixture app;
    AppSettings::WriteAllDefaults();
    AppSettings::Write("software/language", 3);
    StartUp::LoadTranslation(*qApp, {"en-US"});

    // Qt's own file chooser, as the program's choosers show it where the system offers none of its own.
    QFileDialog chooser(nullptr, "x");
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    QCOMPARE(chooser.findChild<QLabel*>("lookInLabel")->text(), QString("Suchen in:"));
    QCOMPARE(chooser.findChild<QLabel*>("fileNameLabel")->text(), QString("Datei&name:"));
    QStringList buttons;
    for (const QPushButton* pButton : chooser.findChildren<QPushButton*>())
        buttons << pButton->text();
    QVERIFY2(buttons.contains("S&peichern") && buttons.contains("Abbrechen"), qPrintable(buttons.join(", ")));
    qApp->removeTranslator(g_translator);
    QtOwnTranslation::Install(QString());
}

void TestStartUp::secondStartEndsAndRaisesFirst()
{
    // This test process is the first instance (main() built a SingleApplication for its application folder); the
    // program, started from that folder, is the second.
    QVERIFY(!static_cast<SingleApplication*>(qApp)->isRunning());
    QWidget window;
    static_cast<SingleApplication*>(qApp)->setMainWidget(&window);
    window.showMinimized();
    QVERIFY(QTest::qWaitFor([&] { return window.isMinimized(); }, 30000));

    const QString sAppDir = g_sFirstInstanceFolder;
    const QString sExe = CopyProgramTo(sAppDir);
    QProcess second;
    // Without the tests' list of system libraries' leaks: a sanitizer build's second start ends cleanly by itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LSAN_OPTIONS");
    second.setProcessEnvironment(env);
    second.start(sExe, QStringList());
    QVERIFY(second.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 60000));
    VerifyEndedForThisProcess(second, sAppDir, "and shows its window");
    QVERIFY(!QDir(sAppDir + "/logs").exists());

    QVERIFY(QTest::qWaitFor([&] { return !window.isMinimized(); }, 30000));
    static_cast<SingleApplication*>(qApp)->setMainWidget(nullptr);
}

void TestStartUp::staleSocketNameDoesNotDisableSingleInstance()
{
    QTemporaryDir appDir, tmp;
    const QString sExe = CopyProgramTo(appDir.path());

    // A socket file that nobody listens on, as a crashed instance leaves it.
    const QByteArray sSocketPath = QFile::encodeName(NamesFor(appDir.path()).sServer);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, sSocketPath.constData(), sizeof(addr.sun_path) - 1);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
    QVERIFY(QFile::exists(QString::fromLocal8Bit(sSocketPath)));

    QProcess first;
    StartProgram(first, sExe, tmp.path());
    QVERIFY(first.waitForStarted());
    // The first instance is up once its settings file exists (written before the window).
    QVERIFY(QTest::qWaitFor([&] { return HasSettingsFile(appDir.path()); }, 60000));
    QTest::qWait(500);
    QCOMPARE(first.state(), QProcess::Running);

    QProcess second;
    StartProgram(second, sExe, tmp.path());
    QVERIFY(second.waitForFinished(60000));
    VerifyEndedFor(second, first.processId(), "and shows its window");

    first.kill();
    first.waitForFinished(5000);
}

void TestStartUp::startsAtOnceLeaveOneInstance_data()
{
    QTest::addColumn<bool>("bUnansweredName");
    QTest::newRow("free name") << false;
    // Each start then waits out its connect before it decides, so the starts overlap for certain.
    QTest::newRow("name left by a hanging instance") << true;
}

void TestStartUp::startsAtOnceLeaveOneInstance()
{
    QFETCH(bool, bUnansweredName);
    // Several starts of one application folder in the same moment: exactly one runs, the others end at once.
    constexpr int kStarts = 4;
    QTemporaryDir tmp, appDir;
    const QString sExe = CopyProgramTo(appDir.path());
    std::unique_ptr<UnansweredSocketName> pUnanswered;
    if (bUnansweredName) {
        pUnanswered = std::make_unique<UnansweredSocketName>(NamesFor(appDir.path()).sServer);
        QVERIFY(pUnanswered->IsValid());
    }
    StartGate gate(tmp.filePath("start-gate"));
    QVERIFY(gate.IsValid());
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < kStarts; ++i) {
        programs.push_back(std::make_unique<QProcess>());
        StartProgram(*programs.back(), sExe, tmp.path(), gate.Path());
    }
    QVERIFY(QTest::qWaitFor([&] {
        return std::all_of(programs.begin(), programs.end(), [](const auto& p) {
            return p->state() == QProcess::Running && StartGate::IsWaiting(p->processId());
        });
    }, 120000));
    QVERIFY(gate.Open());
    const auto countRunning = [&] {
        return std::count_if(programs.begin(), programs.end(),
                             [](const auto& p) { return p->state() != QProcess::NotRunning; });
    };
    QVERIFY(QTest::qWaitFor([&] { return countRunning() <= 1; }, 120000));
    QCOMPARE(countRunning(), 1);
    for (const auto& program : programs) {
        if (program->state() != QProcess::NotRunning)
            continue;
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        const QString sErrors = QString::fromLocal8Bit(program->readAllStandardError());
        QVERIFY2(sErrors.contains("; this start ends\n"), qPrintable(sErrors));
    }
    // The one that runs goes on to write its settings.
    QVERIFY(QTest::qWaitFor([&] { return HasSettingsFile(appDir.path()); }, 60000));
    QCOMPARE(countRunning(), 1);
    for (const auto& program : programs) {
        program->kill();
        program->waitForFinished(30000);
    }
}

void TestStartUp::lockOfKilledInstanceTakenOver()
{
    QTemporaryDir tmp, appDir;
    const QString sExe = CopyProgramTo(appDir.path());
    QProcess first;
    StartProgram(first, sExe, tmp.path());
    QVERIFY(QTest::qWaitFor([&] { return HasSettingsFile(appDir.path()); }, 60000));
    // Killed: it leaves its lock file and its socket name behind.
    first.kill();
    QVERIFY(first.waitForFinished(30000));
    QVERIFY(QFile::exists(NamesFor(appDir.path()).sLockFile));
    QVERIFY(QFile::exists(NamesFor(appDir.path()).sServer));

    // The next start runs: it writes its settings file again.
    QVERIFY(QDir(appDir.filePath("config")).removeRecursively());
    QProcess second;
    StartProgram(second, sExe, tmp.path());
    QVERIFY(QTest::qWaitFor([&] { return HasSettingsFile(appDir.path()); }, 60000));
    QCOMPARE(second.state(), QProcess::Running);

    // The instance that took the lock over is the one that runs.
    QProcess third;
    StartProgram(third, sExe, tmp.path());
    QVERIFY(third.waitForFinished(60000));
    VerifyEndedFor(third, second.processId(), "and shows its window");
    QCOMPARE(second.state(), QProcess::Running);

    second.kill();
    second.waitForFinished(30000);
}

void TestStartUp::lockFileOfAnotherProgramIsNoLock()
{
    // A killed instance's lock file, whose process number now belongs to another program of the same name (an
    // instance of another application folder, or any program called so): that process holds no lock.
    QTemporaryDir tmp, otherDir, appDir;
    const QString sOther = otherDir.filePath("Corvale");
    QVERIFY(QFile::copy("/bin/sleep", sOther));
    QProcess other;
    other.start(sOther, {"600"});
    QVERIFY(other.waitForStarted());
    // The file as a lock of the process number and the program's name leaves it.
    {
        const QString sScratch = tmp.filePath("scratch.lock");
        QLockFile scratch(sScratch);
        QVERIFY(scratch.tryLock(0));
        QFile file(sScratch);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        scratch.unlock();
        QVERIFY(lines.size() > 2);
        lines[0] = QByteArray::number(other.processId());
        lines[1] = "Corvale";
        QFile lock(NamesFor(appDir.path()).sLockFile);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(lines.join('\n'));
    }

    QProcess program;
    StartProgram(program, CopyProgramTo(appDir.path()), tmp.path());
    VerifyRunsAndEnd(program, appDir.path());
    other.kill();
    other.waitForFinished(30000);
}

void TestStartUp::lockOfAnotherUserStopsNoStart_data()
{
    QTest::addColumn<QString>("sRuntimeFolder"); // "" none, "relative", "another user's"
    QTest::addColumn<QString>("sPlace");         // where the other user's lock and server are: "shared", "own"
    QTest::addColumn<QString>("sName");          // the name the server is reached by: "theirs", "mine", "link"
    // Where earlier versions looked when the system names no runtime folder of the user's: the shared temporary
    // folder, with the user's id in the names, and the runtime folder's names.
    QTest::newRow("shared folder, no runtime folder") << "" << "shared" << "theirs";
    QTest::newRow("shared folder, a relative runtime folder") << "relative" << "shared" << "theirs";
    QTest::newRow("shared folder, a link at the socket name") << "" << "shared" << "link";
    QTest::newRow("a runtime folder of another user") << "another user's" << "shared" << "theirs";
    // The lock in the user's own folder is another user's (root put it there), and so is the server: a name of
    // theirs, one of this user's, or a link to theirs.
    QTest::newRow("own folder, their lock and server") << "" << "own" << "theirs";
    QTest::newRow("own folder, their server on a name of the user's") << "" << "own" << "mine";
    QTest::newRow("own folder, a link to their server") << "" << "own" << "link";
}

void TestStartUp::lockOfAnotherUserStopsNoStart()
{
    QFETCH(QString, sRuntimeFolder);
    QFETCH(QString, sPlace);
    QFETCH(QString, sName);
    if (::geteuid() != 0)
        QSKIP("only root can act as another user");
    constexpr uid_t kOtherUser = 65534;
    QTemporaryDir tmp, runtime, appDir;
    QProcessEnvironment env = ProgramEnvironment(tmp.path());
    env.remove("XDG_RUNTIME_DIR");
    if (sRuntimeFolder == "relative")
        env.insert("XDG_RUNTIME_DIR", "run");
    if (sRuntimeFolder == "another user's") {
        QCOMPARE(::chown(QFile::encodeName(runtime.path()).constData(), kOtherUser, kOtherUser), 0);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
    }
    QString sLock, sServer;
    if (sPlace == "own") {
        const InstanceNames names = NamesFor(appDir.path());
        sLock = names.sLockFile;
        sServer = names.sServer;
    } else {
        sLock = tmp.filePath(QString("Mirelo2.0-%1.lock").arg(::geteuid()));
        sServer = tmp.filePath(QString("Mirelo2.0-%1").arg(::geteuid()));
    }
    HeldLockFile held(sLock, "1\n", 0666);
    QVERIFY(held.IsHeld());
    QVERIFY(held.GiveTo(kOtherUser));
    const QString sListening = sName == "link" ? tmp.filePath("their-server") : sServer;
    OtherUsersServer server(sListening, kOtherUser, sName != "mine");
    QVERIFY(server.IsListening());
    if (sName == "link")
        QVERIFY(QFile::link(sListening, sServer));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(CopyProgramTo(appDir.path()), QStringList());
    VerifyRunsAndEnd(program, appDir.path());
    // What another user left in the user's folder is not left for the next test of this folder's names.
    QFile::remove(sLock);
}

void TestStartUp::runningInstanceNamedByItsLock()
{
    // A process holds the lock of the instance and answers nobody; its file names another process.
    QTemporaryDir tmp, appDir;
    HeldLockFile held(NamesFor(appDir.path()).sLockFile, "1\n", 0600);
    QVERIFY(held.IsHeld());
    QProcess program;
    StartProgram(program, CopyProgramTo(appDir.path()), tmp.path());
    QVERIFY(program.waitForFinished(60000));
    // The start names the process that holds the lock.
    VerifyEndedForThisProcess(program, appDir.path(), "but did not answer");
}

void TestStartUp::oneInstancePerApplicationFolder_data()
{
    QTest::addColumn<QString>("sFirstRuntime");  // XDG_RUNTIME_DIR of each start: "" unset, "private", "relative"
    QTest::addColumn<QString>("sSecondRuntime");
    QTest::addColumn<bool>("bSameTempFolder");
    QTest::addColumn<bool>("bSameFolder"); // the two start from one application folder
    QTest::addColumn<bool>("bLongPath");   // the application folder's path is longer than a socket's address
    // A desktop launcher, then a start from su, sudo, ssh or cron.
    QTest::newRow("runtime folder, then none") << "private" << "" << false << true << false;
    QTest::newRow("none, then a runtime folder") << "" << "private" << true << true << false;
    QTest::newRow("two temporary folders") << "" << "" << false << true << false;
    QTest::newRow("a relative runtime folder") << "private" << "relative" << false << true << false;
    QTest::newRow("a long path, runtime folder, then none") << "private" << "" << false << true << true;
    // Another application folder, with settings and photos of its own, may run beside it in any environment.
    QTest::newRow("two application folders, one environment") << "private" << "private" << true << false << false;
    QTest::newRow("two application folders with long paths") << "private" << "private" << true << false << true;
}

void TestStartUp::oneInstancePerApplicationFolder()
{
    QFETCH(QString, sFirstRuntime);
    QFETCH(QString, sSecondRuntime);
    QFETCH(bool, bSameTempFolder);
    QFETCH(bool, bSameFolder);
    QFETCH(bool, bLongPath);
    QTemporaryDir firstTmp, secondTmp, firstRoot, secondRoot;
    // Where a user unpacked the program, in folders named in the user's language.
    const QString sDeep = bLongPath ? "/" + QString::fromUtf8("红外热像仪软件").repeated(6) : QString();
    const QString sFirstDir = firstRoot.path() + sDeep, sSecondDir = secondRoot.path() + sDeep;
    QVERIFY(QDir().mkpath(sFirstDir) && QDir().mkpath(sSecondDir));
    if (bLongPath)
        QVERIFY(QFile::encodeName(InstanceNames::For(sFirstDir, ::geteuid()).sServer).size() > 108);
    const auto environment = [](const QString& sRuntime, const QTemporaryDir& tmp) {
        QProcessEnvironment env = ProgramEnvironment(tmp.path());
        env.remove("XDG_RUNTIME_DIR");
        if (sRuntime == "private")
            env.insert("XDG_RUNTIME_DIR", tmp.path());
        else if (sRuntime == "relative")
            env.insert("XDG_RUNTIME_DIR", "run");
        return env;
    };
    const QString sFirstExe = CopyProgramTo(sFirstDir);
    QProcess first;
    first.setProcessEnvironment(environment(sFirstRuntime, firstTmp));
    first.start(sFirstExe, QStringList());
    QVERIFY(QTest::qWaitFor([&] { return HasSettingsFile(sFirstDir); }, 60000));
    QCOMPARE(first.state(), QProcess::Running);

    QProcess second;
    second.setProcessEnvironment(environment(sSecondRuntime, bSameTempFolder ? firstTmp : secondTmp));
    second.start(bSameFolder ? sFirstExe : CopyProgramTo(sSecondDir), QStringList());
    if (bSameFolder) {
        QVERIFY(second.waitForFinished(60000));
        VerifyEndedFor(second, first.processId(), "and shows its window");
    } else {
        VerifyRunsAndEnd(second, sSecondDir);
    }
    // Neither start ran without the protection.
    QVERIFY(!QString::fromLocal8Bit(first.readAllStandardError()).contains("without single-instance protection"));
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(30000);
}

void TestStartUp::instanceNamesOfTheUsersOwnFolder()
{
    QTemporaryDir root, appDir, otherDir;
    const uint nUser = ::geteuid();
    // One application folder by any path to it, whatever the environment says; the names lie in a folder of the
    // user's inside it, not in a folder every user may make things in.
    const QString sLinkToApp = root.filePath("app-link");
    QVERIFY(QFile::link(appDir.path(), sLinkToApp));
    const InstanceNames names = InstanceNames::For(appDir.path(), nUser);
    QCOMPARE(InstanceNames::For(sLinkToApp + "/", nUser).sServer, names.sServer);
    QCOMPARE(names.sFolder, appDir.filePath(QString(".instance-%1").arg(nUser)));
    QCOMPARE(names.sServer, names.sFolder + "/Mirelo2.0");
    QCOMPARE(names.sLockFile, names.sServer + ".lock");
    QVERIFY(InstanceNames::For(otherDir.path(), nUser).sServer != names.sServer);
    QVERIFY(InstanceNames::For(appDir.path(), nUser + 1).sFolder != names.sFolder);
    AppSettings::SetApplicationDirectory(appDir.path());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR"), savedTmp = qgetenv("TMPDIR");
    const QString sCurrent = InstanceNames::Current().sServer;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", root.path().toLocal8Bit());
    QCOMPARE(InstanceNames::Current().sServer, sCurrent);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("TMPDIR", savedTmp);
    AppSettings::SetApplicationDirectory(QString());
    QCOMPARE(sCurrent, names.sServer);
}

// Another user of the machine made the folder at the name in the shared temporary folder that earlier versions
// kept the user's instance in, open to all, before the user's first start: the user's starts on one application
// folder still find each other, and nothing says the protection is off.
void TestStartUp::sharedFolderOfAnotherUserLeavesTheInstance()
{
    if (::geteuid() != 0)
        QSKIP("only root can act as other users");
    // The user who starts the program (no other test acts as this one), and another user.
    constexpr uid_t kUser = 64917;
    constexpr uid_t kOtherUser = 65534;
    const QByteArray shared = QFile::encodeName(QString("/tmp/Mirelo2.0-%1").arg(kUser));
    const bool bMadeHere = ::mkdir(shared.constData(), 0777) == 0;
    const auto removeShared = qScopeGuard([&] {
        if (bMadeHere)
            ::rmdir(shared.constData());
    });
    if (bMadeHere)
        QVERIFY(::chmod(shared.constData(), 0777) == 0 && ::chown(shared.constData(), kOtherUser, kOtherUser) == 0);
    struct stat before {};
    QCOMPARE(::lstat(shared.constData(), &before), 0);
    QCOMPARE(uint(before.st_uid), uint(kOtherUser));

    // The user's own application folder, temporary folder and home, where the user can reach them.
    QTemporaryDir appDir("/tmp/corvale-app-XXXXXX"), tmp("/tmp/corvale-tmp-XXXXXX");
    const QString sExe = CopyProgramTo(appDir.path());
    for (const QTemporaryDir* pDir : {&appDir, &tmp})
        QCOMPARE(::chown(QFile::encodeName(pDir->path()).constData(), kUser, kUser), 0);
    QProcessEnvironment env = ProgramEnvironment(tmp.path());
    env.insert("HOME", tmp.path());
    const auto startAsUser = [&](QProcess& program) {
        program.setProcessEnvironment(env);
        const QString sId = QString::number(kUser);
        program.start("setpriv", {"--reuid", sId, "--regid", sId, "--clear-groups", sExe});
    };
    QProcess first;
    startAsUser(first);
    QVERIFY(QTest::qWaitFor([&] { return HasSettingsFile(appDir.path()) || first.state() == QProcess::NotRunning; },
                            60000));
    QVERIFY2(first.state() == QProcess::Running, first.readAllStandardError().constData());

    QProcess second;
    startAsUser(second);
    QVERIFY(second.waitForFinished(60000));
    VerifyEndedFor(second, first.processId(), "and shows its window");
    first.kill();
    QVERIFY(first.waitForFinished(30000));
    const QString sErrors = QString::fromLocal8Bit(first.readAllStandardError());
    QVERIFY2(!sErrors.contains("without single-instance protection"), qPrintable(sErrors));
    const QString sLog = ReadFile(AppLog::LogFilePath(appDir.path() + "/logs", QDate::currentDate()));
    QVERIFY2(!sLog.contains("single instance folder"), qPrintable(sLog));
    // The other user's folder is left as it was.
    struct stat after {};
    QCOMPARE(::lstat(shared.constData(), &after), 0);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_mode, before.st_mode);
    QVERIFY(QDir(QFile::decodeName(shared)).isEmpty());
}

void TestStartUp::privateFolderIsTheUsersOwn_data()
{
    QTest::addColumn<QString>("sFound"); // what is at the folder's name before
    QTest::addColumn<QString>("sError");
    QTest::newRow("nothing") << "" << "";
    QTest::newRow("the user's folder, open to all") << "open folder" << "";
    QTest::newRow("another user's folder") << "their folder" << "it belongs to another user";
    QTest::newRow("a link to a folder of the user's") << "link" << "it is a link or no folder";
    QTest::newRow("a file") << "file" << "it is a link or no folder";
}

void TestStartUp::privateFolderIsTheUsersOwn()
{
    QFETCH(QString, sFound);
    QFETCH(QString, sError);
    QTemporaryDir root;
    const QString sPath = root.filePath("own");
    const QByteArray path = QFile::encodeName(sPath);
    if (sFound == "open folder" || sFound == "their folder") {
        QCOMPARE(::mkdir(path.constData(), 0777), 0);
        QCOMPARE(::chmod(path.constData(), 0777), 0);
    }
    if (sFound == "their folder" && ::chown(path.constData(), 65534, 65534) != 0)
        QSKIP("only root can give a folder to another user");
    if (sFound == "link")
        QVERIFY(QFile::link(root.path(), sPath));
    if (sFound == "file")
        Touch(sPath);
    struct stat before {};
    const bool bWasThere = ::lstat(path.constData(), &before) == 0;

    QCOMPARE(PrivateFolder::Prepare(sPath, ::geteuid()), sError);
    struct stat after {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    if (sError.isEmpty()) {
        QVERIFY(S_ISDIR(after.st_mode));
        QCOMPARE(int(after.st_mode & 07777), 0700);
        QCOMPARE(uint(after.st_uid), uint(::geteuid()));
    } else {
        // What is there is not the program's: left as it was.
        QVERIFY(bWasThere);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
    }
}

// A start whose instance folder another user holds runs without single-instance protection: the window says so,
// not only standard error, and the log says why.
void TestStartUp::startWithoutSingleInstanceToldInTheWindow()
{
    AppDirFixture app;
    QWidget window;
    StartQuietly(window);
    QVERIFY(AppLog::Setup(app.path() + "/logs"));
    StartUp::TellSingleInstanceOff(&window, "/tmp/corvale-1000", "it belongs to another user");
    AppLog::Shutdown();
    const QList<TipMessageBox*> listBoxes = window.findChildren<TipMessageBox*>();
    QCOMPARE(listBoxes.size(), 1);
    QTRY_VERIFY(listBoxes.first()->isVisible());
    QCOMPARE(listBoxes.first()->findChild<QLabel*>("labelMessageInfoTitle")->text(), QString("单实例保护已关闭"));
    QCOMPARE(listBoxes.first()->findChild<QLabel*>("labelMessageInfo")->text(),
             QString("实例文件夹 /tmp/corvale-1000 无法使用，本次启动无法阻止程序同时运行多次"));
    QVERIFY(window.findChild<MaskLayerDialog*>());
    const QString sLog = ReadFile(AppLog::LogFilePath(app.path() + "/logs", QDate::currentDate()));
    QVERIFY2(sLog.contains("single instance folder /tmp/corvale-1000 cannot be used: it belongs to another user; "
                           "this start runs without single-instance protection"),
             qPrintable(sLog));
    listBoxes.first()->close();
    QTRY_VERIFY(!window.findChild<TipMessageBox*>());
}

void TestStartUp::noLogToldInTheWindowOnce_data()
{
    QTest::addColumn<QString>("sHolder");
    QTest::addColumn<QString>("sFolder");
    QTest::newRow("a link") << "link" << "logs";
    QTest::newRow("a pipe") << "pipe" << "logs";
    QTest::newRow("a link, in a folder named with markup") << "link" << ShownText::kMarkupName;
}

// When something else than a plain file holds the log's name, the records go to standard error only, and the window
// says so once, naming the file as its path is written; a run that keeps its log file says nothing.
void TestStartUp::noLogToldInTheWindowOnce()
{
    QFETCH(QString, sHolder);
    QFETCH(QString, sFolder);
    AppDirFixture app;
    QWidget window;
    StartQuietly(window);
    const QString sLogDir = app.path() + "/" + sFolder;
    QVERIFY(QDir().mkpath(sLogDir));
    const QString sLog = AppLog::LogFilePath(sLogDir, QDate::currentDate());
    if (sHolder == "link")
        QVERIFY(QFile::link(app.path() + "/elsewhere.txt", sLog));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(sLog).constData(), 0600), 0);
    QVERIFY(!AppLog::Setup(sLogDir));
    StartUp::TellNoLog(&window);
    StartUp::TellNoLog(&window);
    AppLog::Shutdown();
    const QList<TipMessageBox*> listBoxes = window.findChildren<TipMessageBox*>();
    QCOMPARE(listBoxes.size(), 1);
    QTRY_VERIFY(listBoxes.first()->isVisible());
    QCOMPARE(listBoxes.first()->findChild<QLabel*>("labelMessageInfoTitle")->text(), QString("不保存日志"));
    const QLabel* pMessage = listBoxes.first()->findChild<QLabel*>("labelMessageInfo");
    QCOMPARE(ShownText::OfLabel(pMessage), QString("日志文件 %1 无法使用，本次运行不保存日志").arg(sLog));
    listBoxes.first()->close();
    QTRY_VERIFY(!window.findChild<TipMessageBox*>());

    QVERIFY(QFile::remove(sLog));
    QVERIFY(AppLog::Setup(sLogDir));
    StartUp::TellNoLog(&window);
    AppLog::Shutdown();
    QVERIFY(!window.findChild<TipMessageBox*>());
}

void TestStartUp::quitSignalClosesCameraAndLog_data()
{
    QTest::addColumn<int>("nSignal");
    QTest::newRow("terminate (the session ends, kill)") << int(SIGTERM);
    QTest::newRow("interrupt (Ctrl+C)") << int(SIGINT);
}

void TestStartUp::quitSignalClosesCameraAndLog()
{
    QFETCH(int, nSignal);
    QTemporaryDir appDir, tmp;
    QProcess program;
    StartWithCamera(appDir, tmp, program);
    if (QTest::currentTestFailed())
        return;
    const QString sLog = AppLog::LogFilePath(appDir.path() + "/logs", QDate::currentDate());
    QuitOnceLogged(program, sLog, "StreamFunction in", nSignal);
    if (QTest::currentTestFailed())
        return;
    // It quit the normal way: the camera was closed and the log written out to its last line.
    const QStringList lines = ReadFile(sLog).split("\r\n", Qt::SkipEmptyParts);
    QVERIFY(!lines.filter(QString("signal %1 received, quitting").arg(nSignal)).isEmpty());
    QVERIFY(!lines.filter("CameraVX310Thread::CloseCamera] VX310 CloseCamera out").isEmpty());
    QVERIFY(!lines.isEmpty() && lines.last().endsWith("AppWidget::slot_quitApp] Application finished"));
}

int main(int argc, char** argv)
{
    // Temporary files in a folder of this test alone; this process is the first instance of an application folder
    // of its own; the system languages are fixed.
    QTemporaryDir tmp;
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    QTemporaryDir firstInstance;
    g_sFirstInstanceFolder = firstInstance.path();
    qputenv("LANGUAGE", "de_DE:fr");
    AppSettings::SetApplicationDirectory(g_sFirstInstanceFolder);
    SingleApplication app(argc, argv);
    AppSettings::SetApplicationDirectory(QString());
    TestStartUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
