// The process log: one asynchronous spdlog logger "async_logger" writing a rotating file per start day.
#pragma once

#include "LogFunctionName.h"

#include <QDate>
#include <QString>

#include <spdlog/spdlog.h>

namespace AppLog {

inline constexpr const char* kLoggerName = "async_logger";
inline constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%^%l%$] [thread %t] [%s:%# %!] %v";
inline constexpr size_t kQueueSize = 8192;
inline constexpr size_t kMaxFileSize = 5242880;
inline constexpr size_t kMaxFiles = 3;
inline constexpr int kKeepDays = 30;

// "<folder>/Log_yyyyMMdd.log" for the given start day.
QString LogFilePath(const QString& sLogDir, const QDate& date);

// Creates the folder and the default logger. When the file cannot be created the default logger writes to
// standard error instead, so every writer keeps working. Returns false in that case.
bool Setup(const QString& sLogDir);

// After a set-up that kept no file: that file's path, once; afterwards, and after one that kept its file, empty.
// The window says from it that this run keeps no log.
QString TakeUntoldLostFile();

// Deletes "Log_yyyyMMdd.log" files dated more than nDays before dToday; other names are kept.
void RemoveOldLogFiles(const QString& sLogDir, int nDays, const QDate& dToday = QDate::currentDate());

// Flushes and releases every logger and stops the worker and the periodic flush; later records are dropped.
void Shutdown();

// Start-up step: the log set-up and the clean-up. It comes before the settings file is prepared, so that what
// becomes of the file reaches the log.
void StartLog();
// Start-up step, once the settings file holds its defaults: the two settings of the dual-light camera SDK's own log.
// A relative folder is taken inside the application folder of this start.
void ReadSdkLogSettings();

// Writes one record through the default logger. Any thread may write at any time: one still running while the
// program ends (a frame loop a quit does not wait for) keeps the logger it took alive for its record, and
// writes nothing while Shutdown has no logger in place.
inline void Write(const spdlog::source_loc& location, spdlog::level::level_enum level, const QString& sText)
{
    // A copy, not the registry's raw pointer: Shutdown drops the logger and puts another in its place meanwhile.
    if (const std::shared_ptr<spdlog::logger> logger = spdlog::default_logger())
        logger->log(location, level, "{}", sText.toLocal8Bit().toStdString());
}

// "class::function" for a record's source location; the log keeps only a pointer to the text, so each text is
// kept for the life of the process.
const char* QualifiedName(const char* pszClass, const char* pszFunction);

} // namespace AppLog

// Records carry the caller's file, line and function ("Class::function").
#define CORVALE_LOG(level, message)                                                                             \
    do {                                                                                                        \
        static constexpr auto kLogFunction = AppLog::MakeLogFunctionName(__PRETTY_FUNCTION__);                  \
        AppLog::Write(spdlog::source_loc{__FILE__, __LINE__, kLogFunction.szText}, level, QString(message));    \
    } while (false)
#define LOG_INFO(message) CORVALE_LOG(spdlog::level::info, message)
#define LOG_ERROR(message) CORVALE_LOG(spdlog::level::err, message)

// Records whose function is named with its class ("QCameraVX320CDuo::OpenDevice").
#define CORVALE_LOG_OF(level, className, message)                                                             \
    AppLog::Write(spdlog::source_loc{__FILE__, __LINE__, AppLog::QualifiedName(className, SPDLOG_FUNCTION)},  \
                  level, QString(message))
