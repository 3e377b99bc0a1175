/*
 * Collects log texts by making spdlog's default logger one whose sink appends to a file-wide list;
 * the list is emptied when a capture begins, and the former logger returns when it ends.
 */
#include "LogCapture.h"

#include <QMutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace {

// Guards the list, as records may be written on one thread while a test reads on another.
QMutex g_mutexLog;
QStringList g_logTexts;

class CaptureSink : public spdlog::sinks::base_sink<std::mutex>
{
protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        QMutexLocker lock(&g_mutexLog);
        g_logTexts << QString::fromLocal8Bit(msg.payload.data(), static_cast<int>(msg.payload.size()));
    }
    void flush_() override {}
};

} // namespace

LogCapture::LogCapture() : m_pPrevious(spdlog::default_logger())
{
    {
        QMutexLocker lock(&g_mutexLog);
        g_logTexts.clear();
    }
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", std::make_shared<CaptureSink>()));
}

LogCapture::~LogCapture() { spdlog::set_default_logger(m_pPrevious); }

QStringList LogCapture::Texts() const
{
    QMutexLocker lock(&g_mutexLog);
    return g_logTexts;
}
