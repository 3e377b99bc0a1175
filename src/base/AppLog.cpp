#include "AppLog.h"

#include "AppSettings.h"
#include "PublicDefsData.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <spdlog/async.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>

namespace AppLog {

const char* QualifiedName(const char* pszClass, const char* pszFunction)
{
    static std::mutex mutex;
    static std::unordered_set<std::string> names;
    std::lock_guard lock(mutex);
    return names.insert(std::string(pszClass) + "::" + pszFunction).first->c_str();
}

namespace {
// What the window is to say of the last set-up: the file it could not keep, until the window has said it. Only
// the window's thread sets the log up and tells.
QString g_sUntoldLostFile;
} // namespace

QString TakeUntoldLostFile()
{
    return std::exchange(g_sUntoldLostFile, QString());
}

QString LogFilePath(const QString& sLogDir, const QDate& date)
{
    return QString("%1/Log_%2.log").arg(sLogDir, date.toString("yyyyMMdd"));
}

static void ApplyCommonSettings(const std::shared_ptr<spdlog::logger>& logger)
{
    logger->set_formatter(std::make_unique<spdlog::pattern_formatter>(
        kPattern, spdlog::pattern_time_type::local, std::string("\r\n")));
    logger->flush_on(spdlog::level::trace);
    logger->set_level(spdlog::level::info);
    spdlog::set_default_logger(logger);
    spdlog::flush_every(std::chrono::seconds(10));
}

// No log file (read-only folder, full disk): logging goes on, to standard error, after a line that says why.
static void LogToStandardError(const std::string& sWhy)
{
    spdlog::drop(kLoggerName);
    auto logger = spdlog::stderr_logger_mt(kLoggerName);
    ApplyCommonSettings(logger);
    std::fprintf(stderr, "%s\n", sWhy.c_str());
}

// Before each opening of the log by name (at the start and after each rotation): the name is made a plain file
// here, or found one, without following a link and without waiting on a pipe, so that the library's own opening
// finds that file. Anything else under the name stops the opening.
static void MakePlainFile(const spdlog::filename_t& sFile)
{
    const int nFile =
        ::open(sFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (nFile < 0)
        throw spdlog::spdlog_ex("no plain file can be made under its name", errno);
    struct stat info {};
    const bool bPlain = ::fstat(nFile, &info) == 0 && S_ISREG(info.st_mode);
    ::close(nFile);
    if (!bPlain)
        throw spdlog::spdlog_ex("it is not a plain file");
}

static bool SetupLogger(const QString& sLogDir);

bool Setup(const QString& sLogDir)
{
    g_sUntoldLostFile = LogFilePath(sLogDir, QDate::currentDate());
    const bool bKept = SetupLogger(sLogDir);
    if (bKept)
        g_sUntoldLostFile.clear();
    return bKept;
}

static bool SetupLogger(const QString& sLogDir)
{
    spdlog::drop(kLoggerName);
    spdlog::init_thread_pool(kQueueSize, 1);
    const std::string sDir = sLogDir.toLocal8Bit().toStdString();
    std::error_code error;
    std::filesystem::create_directories(sDir, error);
    if (error) {
        LogToStandardError("log folder " + sDir + " cannot be made: " + error.message());
        return false;
    }
    const std::string sFile = LogFilePath(sLogDir, QDate::currentDate()).toLocal8Bit().toStdString();
    // Opening a pipe or a device there to write would wait for a reader, or write where no log belongs; a link
    // would have the log written where it leads (and one that leads nowhere make a file there).
    const std::filesystem::file_status status = std::filesystem::symlink_status(sFile, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        LogToStandardError("log file " + sFile + " cannot be opened: it is not a plain file");
        return false;
    }
    spdlog::file_event_handlers handlers;
    handlers.before_open = &MakePlainFile;
    try {
        auto logger = spdlog::rotating_logger_mt<spdlog::async_factory_impl<spdlog::async_overflow_policy::block>>(
            kLoggerName, sFile, kMaxFileSize, kMaxFiles, false, handlers);
        ApplyCommonSettings(logger);
        return true;
    } catch (const spdlog::spdlog_ex& ex) {
        LogToStandardError("log file " + sFile + " cannot be opened: " + ex.what());
        return false;
    }
}

void RemoveOldLogFiles(const QString& sLogDir, int nDays, const QDate& dToday)
{
    static const QRegularExpression reLogName(QStringLiteral("^Log_\\d{8}\\.log$"));
    const QFileInfoList files = QDir(sLogDir).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo& info : files) {
        const QString sName = info.fileName();
        if (!reLogName.match(sName).hasMatch())
            continue;
        const QDate date = QDate::fromString(sName.mid(4, 8), "yyyyMMdd");
        if (date.isValid() && date.daysTo(dToday) > nDays)
            QFile::remove(info.absoluteFilePath());
    }
}

void Shutdown()
{
    spdlog::shutdown();
    // Records written after the shutdown (windows destroyed later, worker threads still ending) are dropped
    // instead of reaching a logger that no longer exists.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>(kLoggerName));
}

void StartLog()
{
    const QString sLogDir = AppSettings::ApplicationDirectory() + "/logs";
    Setup(sLogDir);
    RemoveOldLogFiles(sLogDir, kKeepDays);
}

void ReadSdkLogSettings()
{
    g_nSdkLog = AppSettings::ReadInt("software/sdklog");
    // A relative folder (the default "logs") lies in the application folder this start runs from.
    g_sSdkLogPath = QDir::cleanPath(
        QDir(AppSettings::ApplicationDirectory()).filePath(AppSettings::ReadString("software/sdklogpath")));
}

} // namespace AppLog
