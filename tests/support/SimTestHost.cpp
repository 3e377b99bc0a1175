/*
 * Captures Qt messages and spdlog records into lists for tests to query, and drives the simulated
 * hardware through scenario files and a stepped clock. InstallCapture has to come before the
 * output a test wants to see; from then on both sources append under one mutex and the query
 * functions work on copies. Scenarios reach the simulation through an environment variable
 * followed by a reset.
 */
#include "SimTestHost.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QMutex>
#include <QMutexLocker>

#include <SimHardware.h>
#include <SimPacer.h>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace SimTestHost {

namespace {

QMutex g_mutex;
QStringList g_debugLines;
QStringList g_logLines;
QStringList g_logSources;
Warnings g_eWarnings = Warnings::Kept;
QtMessageHandler g_previousHandler = nullptr;

void CaptureMessage(QtMsgType eType, const QMessageLogContext& context, const QString& sMessage)
{
    {
        // The lock ends with this block, before the message is forwarded: the mutex is not
        // recursive, so a previous handler that logged through Qt again would otherwise deadlock.
        QMutexLocker lock(&g_mutex);
        g_debugLines.append(sMessage);
    }
    if (g_eWarnings != Warnings::Shown || eType == QtDebugMsg || eType == QtInfoMsg || !g_previousHandler)
        return;
    // The offscreen platform's note on every popup is left out.
    if (sMessage.contains(QLatin1String("propagateSizeHints")))
        return;
    g_previousHandler(eType, context, sMessage);
}

class CaptureSink : public spdlog::sinks::base_sink<std::mutex>
{
protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        // Records are kept as "function|text", with an empty function part when the record has no
        // source. LogIndex and LogTexts rely on this form.
        const QString sLine = QString::fromUtf8(msg.source.funcname ? msg.source.funcname : "") + "|"
                              + QString::fromLocal8Bit(msg.payload.data(), static_cast<int>(msg.payload.size()));
        const QString sFile = QString::fromUtf8(msg.source.filename ? msg.source.filename : "");
        const QString sSource = sFile.section('/', -1) + ":" + QString::number(msg.source.line);
        QMutexLocker lock(&g_mutex);
        // Both lists grow under the same lock, so an index into the lines also fits the sources.
        g_logLines.append(sLine);
        g_logSources.append(sSource);
    }
    void flush_() override {}
};

} // namespace

void InstallCapture(Warnings eWarnings)
{
    g_eWarnings = eWarnings;
    const QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
    // On a repeated install the handler returned is CaptureMessage itself; storing it would make
    // forwarding call itself without end.
    if (previous != CaptureMessage)
        g_previousHandler = previous;
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", std::make_shared<CaptureSink>()));
}

void ClearCapture()
{
    QMutexLocker lock(&g_mutex);
    g_debugLines.clear();
    g_logLines.clear();
    g_logSources.clear();
}

QStringList DebugLines()
{
    QMutexLocker lock(&g_mutex);
    return g_debugLines;
}

QStringList LogLines()
{
    QMutexLocker lock(&g_mutex);
    return g_logLines;
}

QStringList LogSources()
{
    QMutexLocker lock(&g_mutex);
    return g_logSources;
}

QStringList LogTexts()
{
    QStringList texts;
    for (const QString& sLine : LogLines())
        texts.append(sLine.section('|', 1));
    return texts;
}

bool HasDebug(const QString& sText) { return DebugLines().contains(sText); }

bool HasLog(const QString& sFunction, const QString& sText) { return LogIndex(sFunction, sText) >= 0; }

int LogIndex(const QString& sFunction, const QString& sText, int nFrom)
{
    // Matches the whole line, not a part of it; -1 when there is none from nFrom on.
    return LogLines().indexOf(sFunction + "|" + sText, nFrom);
}

int CountLogText(const QString& sText)
{
    int nCount = 0;
    for (const QString& sLine : LogLines())
        if (sLine.section('|', 1) == sText)
            ++nCount;
    return nCount;
}

bool HasLogText(const QString& sText) { return CountLogText(sText) > 0; }

void UseScenarioFile(const QString& sPath)
{
    // Set before the reset, so that a read of the variable from then on finds the new path.
    qputenv("CORVALE_SIM", sPath.toLocal8Bit());
    sim::Hardware::Instance().Reset();
}

void UseScenario(const QTemporaryDir& dir, const QString& sScenarioJson)
{
    const QString sPath = dir.filePath("scenario.json");
    QFile file(sPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(sScenarioJson.toUtf8());
    // Closing flushes the text to disk before the path is handed on. A second scenario in the same
    // folder overwrites the first.
    file.close();
    UseScenarioFile(sPath);
}

QString DevicesScenario(const QString& sDevicesJson) { return QString("{\"devices\": [%1]}").arg(sDevicesJson); }

// Advances the clock one frame period at a time, waiting before and after each step for the camera
// to be back at the clock. False means a wait ran out of time.
bool StepFrames(const sim::SimCamera& camera, int nFrames)
{
    // Long enough for a loaded machine; the wait ends as soon as the camera has moved on.
    constexpr int kStepWaitMs = 30000;
    const auto period = sim::Pacer::Period(camera.Spec().nFps);
    const auto waitFor = [&camera](auto done) {
        const QDeadlineTimer deadline(kStepWaitMs);
        // A camera that is not streaming ends the wait at once, and that counts as success.
        while (camera.Streaming() && !done()) {
            if (deadline.hasExpired())
                return false;
            QThread::usleep(200);
        }
        return true;
    };
    for (int n = 0; n < nFrames; ++n) {
        // Counted from a read that waits, the next wait is one that came after the step.
        if (!waitFor([&camera] { return camera.WaitingForClock(); }))
            return false;
        // Read before the step: with 7 waits counted, the step is done at 8. Read afterwards, the
        // count might already be 8, and the loop would wait for a ninth that no step brings.
        const long long nWaits = camera.ClockWaits();
        sim::Hardware::Instance().StepClock(period);
        if (!waitFor([&camera, nWaits] { return camera.ClockWaits() > nWaits; }))
            return false;
    }
    return true;
}

} // namespace SimTestHost
