#include "LibraryTestSupport.h"

#include <QFile>
#include <QMutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "PhotoFixtures.h"

namespace LibraryTest {

namespace {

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

bool WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ThermalPhoto() { return PhotoFixtures::FullPhoto(); }

bool WritePhotos(const QDir& dir, int nCount, int nFirst)
{
    const QByteArray photo = ThermalPhoto();
    for (int i = nFirst; i < nFirst + nCount; ++i) {
        if (!WriteFile(dir.filePath(QStringLiteral("photo%1.png").arg(i, 2, 10, QLatin1Char('0'))), photo))
            return false;
    }
    return true;
}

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

} // namespace LibraryTest
