#include "QSerialUser.h"

#include "DeviceProvider.h"
#include "SerialIdentity.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QMutex>
#include <QSerialPort>
#include <QThread>

#include <iterator>

namespace {
// How often a waiting job looks whether it is to stop.
constexpr int kWaitSliceMs = 20;
} // namespace

QSharedPointer<QSerialUser>& QSerialUser::instance()
{
    static QSharedPointer<QSerialUser> s_pInstance;
    static QMutex s_mutex;
    if (s_pInstance.isNull()) {
        QMutexLocker lock(&s_mutex);
        if (s_pInstance.isNull())
            s_pInstance = QSharedPointer<QSerialUser>(new QSerialUser, [](QSerialUser* p) { delete p; });
    }
    return s_pInstance;
}

QSerialUser::QSerialUser()
    : QObject(nullptr)
{
    static const char* const kPaletteFrames[] = {
        "55AA310100315A", "55AA310101325A", "55AA310102335A", "55AA310103345A", "55AA310104355A",
        "55AA310105365A", "55AA310106375A", "55AA310107385A", "55AA310108395A", "55AA3101093A5A",
    };
    for (int i = 0; i < static_cast<int>(std::size(kPaletteFrames)); ++i)
        m_colorizeCommands.insert(i, kPaletteFrames[i]);
    m_pJobs = new SerialJobQueue(this);
    if (QCoreApplication* pApp = QCoreApplication::instance())
        connect(pApp, &QCoreApplication::aboutToQuit, this, &QSerialUser::Shutdown);
}

QSerialUser::~QSerialUser()
{
    Shutdown();
    delete m_pSerialPort;
}

void QSerialUser::Post(const std::vector<QObject*>& askers, Job fnJob, SerialJobQueue::Done fnDone, int nMergeKey)
{
    m_pJobs->Post(
        askers, nMergeKey,
        [this, fnJob = std::move(fnJob)](const std::atomic_bool& bStop) { return RunJob(fnJob, bStop); },
        std::move(fnDone));
}

void QSerialUser::Withdraw(const QObject* pAsker) { m_pJobs->Withdraw(pAsker); }

void QSerialUser::Shutdown() { m_pJobs->Shutdown(); }

bool QSerialUser::RunJob(const Job& fnJob, const std::atomic_bool& bStop)
{
    m_pStop = &bStop;
    const bool bResult = !bStop && fnJob(*this);
    m_pStop = nullptr;
    // The port object belongs to the thread that made it: it goes with the job, closed.
    delete m_pSerialPort;
    m_pSerialPort = nullptr;
    return bResult;
}

void QSerialUser::CreatePort(const QString& sName)
{
    delete m_pSerialPort;
    m_pSerialPort = new QSerialPort;
    m_pSerialPort->setPortName(sName);
    m_pSerialPort->setBaudRate(kBaudRate, QSerialPort::AllDirections);
    m_pSerialPort->setDataBits(QSerialPort::Data8);
    m_pSerialPort->setParity(QSerialPort::NoParity);
    m_pSerialPort->setStopBits(QSerialPort::OneStop);
}

bool QSerialUser::OpenPort()
{
    if (IsStopped())
        return false;
    m_pSerialPort->close();
    return m_pSerialPort->open(QIODevice::ReadWrite);
}

void QSerialUser::ClosePort()
{
    if (m_pSerialPort)
        m_pSerialPort->close();
}

void QSerialUser::Wait(int nMs)
{
    // In slices, so a job told to stop ends its wait soon.
    const QDeadlineTimer deadline(nMs);
    while (!IsStopped() && !deadline.hasExpired())
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(kWaitSliceMs, deadline.remainingTime())));
}

bool QSerialUser::OpenSerial()
{
    if (!m_sPortName.isEmpty()) {
        // The port may have gone and come back on another device since it answered: it answers again first.
        CreatePort(m_sPortName);
        if (OpenPort()) {
            if (Probe()) {
                m_bProbeNeeded = false;
                return true;
            }
            ClosePort();
        }
    }
    // A port object of this thread for the search.
    CreatePort(QString());
    for (const SerialPortRecord& port : CurrentSerialPorts()) {
        if (IsStopped())
            return false;
        m_pSerialPort->setPortName(port.sPortName);
        if (!OpenPort())
            continue;
        m_pSerialPort->flush();
        if (Probe()) {
            m_sPortName = port.sPortName;
            m_bProbeNeeded = false;
            ClosePort();
            return true;
        }
        ClosePort();
    }
    return false;
}

bool QSerialUser::CheckSerial() { return m_pSerialPort && Probe(); }

bool QSerialUser::Probe()
{
    // Bytes that were waiting before the probe are no answer to it.
    m_pSerialPort->clear(QSerialPort::Input);
    m_pSerialPort->readAll();
    m_pSerialPort->write(QByteArray::fromHex(kProbeFrame));
    if (!m_pSerialPort->waitForBytesWritten(kWriteWaitMs)) {
        qDebug().noquote() << "CheckSerial send fail:" << m_pSerialPort->errorString();
        m_pSerialPort->clearError();
        return false;
    }
    m_receiveBuffer.clear();
    // Whatever arrives within the wait is collected; an answer does not end the wait early.
    QSerialPort* pPort = m_pSerialPort;
    connect(pPort, &QSerialPort::readyRead, this, &QSerialUser::slot_ReadData, Qt::DirectConnection);
    const QDeadlineTimer deadline(kProbeWaitMs);
    while (!IsStopped() && !deadline.hasExpired()) {
        // In slices, so a job told to stop ends its wait soon; a line that failed delivers nothing more.
        const int nSliceMs = static_cast<int>(qMin<qint64>(kWaitSliceMs, deadline.remainingTime()));
        if (!pPort->waitForReadyRead(nSliceMs) && pPort->error() != QSerialPort::TimeoutError
            && pPort->error() != QSerialPort::NoError)
            Wait(static_cast<int>(deadline.remainingTime()));
    }
    pPort->waitForReadyRead(0);
    disconnect(pPort, &QSerialPort::readyRead, this, &QSerialUser::slot_ReadData);
    const QByteArray reply = m_receiveBuffer;
    m_receiveBuffer.clear();

    if (reply.isEmpty()) {
        qDebug() << "CheckSerial not received data";
        return false;
    }
    if (IsIdentityReply(reply))
        return true;
    qDebug() << "CheckSerial get fail";
    return false;
}

bool QSerialUser::IsIdentityReply(const QByteArray& hexReply) { return SerialIdentity::IsIdentityReply(hexReply); }

void QSerialUser::slot_ReadData() { m_receiveBuffer.append(SerialIdentity::HexOf(m_pSerialPort->readAll())); }

bool QSerialUser::ReopenSerial()
{
    if (m_sPortName.isEmpty() || IsStopped())
        return false;
    CreatePort(m_sPortName);
    return m_pSerialPort->open(QIODevice::ReadWrite);
}

bool QSerialUser::WriteFrame(const QString& sFrame, const char* pszOperation)
{
    // Asked for by someone who has given up since: not sent.
    if (IsStopped())
        return false;
    m_pSerialPort->write(QByteArray::fromHex(sFrame.toLatin1()));
    if (m_pSerialPort->waitForBytesWritten(kWriteWaitMs))
        return true;
    qDebug().noquote() << QString("%1 send fail:").arg(pszOperation) << m_pSerialPort->errorString();
    m_pSerialPort->clearError();
    return false;
}

bool QSerialUser::SendCommand(const QString& sFrame, const char* pszOperation, bool bWait, bool bAlwaysProbe)
{
    if (!ReopenSerial()) {
        m_bProbeNeeded = !m_sPortName.isEmpty() && !IsStopped();
        return false;
    }
    if (sFrame.isEmpty()) {
        ClosePort();
        return false;
    }
    if (bAlwaysProbe || m_bProbeNeeded) {
        if (!Probe()) {
            ClosePort();
            return false;
        }
        m_bProbeNeeded = false;
    }
    const bool bWritten = WriteFrame(sFrame, pszOperation);
    if (!bWritten) // the device may have gone: it answers again before the next command
        m_bProbeNeeded = true;
    if (bWait) // the camera's time to act before the port closes
        Wait(kCommandWaitMs);
    ClosePort();
    return bWritten;
}

bool QSerialUser::ChangeColorizeType(int nType)
{
    return SendCommand(m_colorizeCommands.value(nType), "ChangeColorizeType", false, false);
}

bool QSerialUser::OpenShutter() { return SendCommand(kShutterFrame, "OpenShutter", true, false); }

bool QSerialUser::SwitchTempRange(int nRange)
{
    return SendCommand(nRange == 0 ? kHighRangeFrame : kLowRangeFrame, "SwitchTempRange", true, false);
}

bool QSerialUser::Upgrade() { return SendCommand(kUpgradeFrame, "Upgrade", true, true); }
