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

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_set>

namespace AppLog {

const char* QualifiedName(const char* pszClass, const char* pszFunction)
{
    static std::mutex mutex;
    static std::unordered_set<std::string> names;
    std::lock_guard lock(mutex);
    return names.insert(std::string(pszClass) + "::" + pszFunction).first->c_str();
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

bool Setup(const QString& sLogDir)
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
    // Opening a pipe or a device there to write would wait for a reader, or write where no log belongs.
    const std::filesystem::file_status status = std::filesystem::status(sFile, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        LogToStandardError("log file " + sFile + " cannot be opened: it is not a plain file");
        return false;
    }
    try {
        auto logger = spdlog::rotating_logger_mt<spdlog::async_factory_impl<spdlog::async_overflow_policy::block>>(
            kLoggerName, sFile, kMaxFileSize, kMaxFiles, false);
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
    g_sSdkLogPath = AppSettings::ReadString("software/sdklogpath");
}

} // namespace AppLog
