// The process log's records for as long as it lives: it stands in for the default logger, which it puts back.
#pragma once

#include <QStringList>

#include <memory>

namespace spdlog {
class logger;
}

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The records' texts in the order written.
    [[nodiscard]] QStringList Texts() const;

private:
    std::shared_ptr<spdlog::logger> m_pPrevious;
};
