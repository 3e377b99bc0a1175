/*
 * Runs the simulator as a child process and keeps the state it reports. Launch starts it,
 * ReadLines cuts its output into lines, and TakeState turns the state lines into the mode, the
 * serial port and the capture pipe before it emits signal_stateChanged. Control sends lines the
 * other way. Start and WaitForLine wait in a local event loop, so other events of the thread are
 * handled meanwhile and callers must expect that.
 */
#include "SimSerialCamera.h"

#include "AppLog.h"
#include "AppSettings.h"

#include <QEventLoop>
#include <QTimer>

SimSerialCamera::SimSerialCamera(int nDevice, QObject* parent)
    : QObject(parent), m_nDevice(nDevice)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &SimSerialCamera::ReadLines);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError eError) {
        if (eError == QProcess::FailedToStart)
            LOG_INFO(QString("simulated VX340SE %1 did not start: %2").arg(m_nDevice).arg(m_process.errorString()));
    });
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this] {
        // Takes the output still unread at the end. If the last line did not say that the camera
        // is gone, the block below reports it, so listeners also learn of a program that ended
        // without a word.
        ReadLines();
        if (m_eMode != Mode::Gone) {
            m_eMode = Mode::Gone;
            m_sSerialPort.clear();
            m_sCapturePipe.clear();
            emit signal_stateChanged();
        }
    });
}

SimSerialCamera::~SimSerialCamera()
{
    // The waits below can still bring output and the finished signal, which must not reach
    // handlers of an object being destroyed.
    disconnect(&m_process, nullptr, this, nullptr);
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Closing its input ends the simulator, which removes its pipe and working folder.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

bool SimSerialCamera::Start(bool bFirmwareMode, int nTimeoutMs)
{
    if (IsRunning())
        return true;
    Launch(bFirmwareMode);
    if (!m_process.waitForStarted(nTimeoutMs))
        return false;
    QEventLoop loop;
    QTimer::singleShot(nTimeoutMs, &loop, &QEventLoop::quit);
    const QMetaObject::Connection reported = connect(this, &SimSerialCamera::signal_stateChanged, &loop,
                                                     &QEventLoop::quit);
    // A report handled before this point would not end the loop, so the flag is checked first. A
    // report that nothing is present counts too.
    if (!m_bReported)
        loop.exec();
    disconnect(reported);
    return m_bReported;
}

void SimSerialCamera::StartInBackground()
{
    if (IsRunning())
        return;
    Launch(false);
}

void SimSerialCamera::Launch(bool bFirmwareMode)
{
    QStringList arguments{"--device", QString::number(m_nDevice)};
    if (bFirmwareMode)
        arguments << "--mode" << "firmware";
    m_process.start(AppSettings::ApplicationDirectory() + "/" + kProgramName, arguments);
}

void SimSerialCamera::Control(const QString& sLine)
{
    if (!IsRunning())
        return;
    // Delivered at once, so the line is in force before anything the caller sends next to the device.
    m_process.write((sLine + "\n").toUtf8());
    m_process.waitForBytesWritten(kControlWaitMs);
}

QString SimSerialCamera::WaitForLine(const QString& sPrefix, int nTimeoutMs)
{
    // Searches the kept lines from the oldest on. It runs before the wait, for a line that has
    // already come, and again after it, where an empty result means the time ran out.
    const auto find = [&]() -> QString {
        for (const QString& sLine : qAsConst(m_lines))
            if (sLine.startsWith(sPrefix))
                return sLine;
        return QString();
    };
    QString sFound = find();
    if (!sFound.isEmpty())
        return sFound;
    QEventLoop loop;
    QTimer::singleShot(nTimeoutMs, &loop, &QEventLoop::quit);
    const QMetaObject::Connection line = connect(this, &SimSerialCamera::signal_line, &loop, [&](const QString& s) {
        if (s.startsWith(sPrefix))
            loop.quit();
    });
    loop.exec();
    disconnect(line);
    return find();
}

void SimSerialCamera::ReadLines()
{
    // Output arrives in pieces that can end in the middle of a line. After "came" nothing is taken
    // yet; when "ra serial=A\n" follows, the whole line "camera serial=A" is.
    m_pending += m_process.readAllStandardOutput();
    for (int nEnd; (nEnd = m_pending.indexOf('\n')) >= 0;) {
        const QString sLine = QString::fromUtf8(m_pending.left(nEnd)).trimmed();
        m_pending.remove(0, nEnd + 1);
        if (sLine.isEmpty())
            continue;
        m_lines.append(sLine);
        // The line is stored and the state updated before signal_line, so a receiver already sees
        // both.
        TakeState(sLine);
        emit signal_line(sLine);
    }
}

void SimSerialCamera::TakeState(const QString& sLine)
{
    const QStringList words = sLine.split(' ', Qt::SkipEmptyParts);
    // Finds a key=value word: in "camera serial=A capture=B" the key serial gives A. A missing key
    // gives an empty text, which clears the old port or pipe below.
    const auto value = [&](const QString& sKey) {
        for (const QString& sWord : words)
            if (sWord.startsWith(sKey + "="))
                return sWord.mid(sKey.size() + 1);
        return QString();
    };
    // The first word decides. A line that begins with another word leaves the state alone and does
    // not count as a report.
    if (words.value(0) == "camera")
        m_eMode = Mode::Camera;
    else if (words.value(0) == "firmware")
        m_eMode = Mode::Firmware;
    else if (words.value(0) == "gone")
        m_eMode = Mode::Gone;
    else
        return;
    m_sSerialPort = value("serial");
    m_sCapturePipe = value("capture");
    m_bReported = true;
    emit signal_stateChanged();
}
