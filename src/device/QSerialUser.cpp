#include "QSerialUser.h"

#include "DeviceProvider.h"
#include "SerialIdentity.h"

#include <QDebug>
#include <QEventLoop>
#include <QMutex>
#include <QSerialPort>
#include <QTimer>

#include <iterator>

// Holds the channel busy for as long as it lives, and tells when it is free again.
class QSerialUser::BusyScope
{
public:
    explicit BusyScope(QSerialUser& channel) : m_channel(channel) { m_channel.m_bBusy = true; }
    ~BusyScope()
    {
        m_channel.m_bBusy = false;
        emit m_channel.signal_channelFree();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    QSerialUser& m_channel;
};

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
    CreatePort(QString());
}

QSerialUser::~QSerialUser() { delete m_pSerialPort; }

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
    m_pSerialPort->close();
    return m_pSerialPort->open(QIODevice::ReadWrite);
}

void QSerialUser::ClosePort() { m_pSerialPort->close(); }

bool QSerialUser::RefuseWhileBusy(const char* pszOperation) const
{
    if (m_bBusy)
        qDebug() << pszOperation << "refused: the serial channel is waiting for the camera";
    return m_bBusy;
}

void QSerialUser::Wait(int nMs)
{
    QEventLoop loop;
    QTimer::singleShot(nMs, &loop, &QEventLoop::quit);
    loop.exec();
}

bool QSerialUser::OpenSerial()
{
    if (RefuseWhileBusy("OpenSerial"))
        return false;
    BusyScope busy(*this);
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
    for (const SerialPortRecord& port : CurrentSerialPorts()) {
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

bool QSerialUser::CheckSerial()
{
    if (RefuseWhileBusy("CheckSerial"))
        return false;
    BusyScope busy(*this);
    return Probe();
}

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
    // The port object stays for the whole wait: nothing else may replace it while the channel is busy.
    QSerialPort* pPort = m_pSerialPort;
    connect(pPort, &QSerialPort::readyRead, this, &QSerialUser::slot_ReadData);
    Wait(kProbeWaitMs);
    // An answer that came in time but that a busy event loop has not yet read still counts.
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
    if (RefuseWhileBusy("ReopenSerial") || m_sPortName.isEmpty())
        return false;
    CreatePort(m_sPortName);
    return m_pSerialPort->open(QIODevice::ReadWrite);
}

bool QSerialUser::WriteFrame(const QString& sFrame, const char* pszOperation)
{
    m_pSerialPort->write(QByteArray::fromHex(sFrame.toLatin1()));
    if (m_pSerialPort->waitForBytesWritten(kWriteWaitMs))
        return true;
    qDebug().noquote() << QString("%1 send fail:").arg(pszOperation) << m_pSerialPort->errorString();
    m_pSerialPort->clearError();
    return false;
}

bool QSerialUser::SendCommand(const QString& sFrame, const char* pszOperation, bool bWait, bool bAlwaysProbe)
{
    if (RefuseWhileBusy(pszOperation))
        return false;
    if (!ReopenSerial()) {
        m_bProbeNeeded = !m_sPortName.isEmpty();
        return false;
    }
    BusyScope busy(*this);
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
