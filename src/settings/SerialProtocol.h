// One serial port of the firmware link, thinly wrapped: 115200 baud 8N1 without flow control, what arrives
// handed on as it comes, writes queued until the event loop runs, and every failure reported as a text; a
// device that goes away is reported once and its port closed.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

class SerialProtocol : public QObject
{
    Q_OBJECT

public:
    explicit SerialProtocol(QObject* parent = nullptr);
    ~SerialProtocol() override;

    // sPortName as the platform lists it. True when the port is open (also when it already was).
    bool openSerialPort(const QString& sPortName);
    void closeSerialPort();
    void writeSerialData(const QByteArray& data);
    [[nodiscard]] bool IsOpen() const { return m_pSerialPort->isOpen(); }
    // Bytes the port has handed to the device so far (queued ones count once they leave).
    [[nodiscard]] qint64 BytesWritten() const { return m_nBytesWritten; }

signals:
    void dataReceived(QByteArray data);
    void errorOccurred(QString error);
    void serialPortOpened();
    void serialPortClosed();

private slots:
    void handleReadyRead();
    void handleError(QSerialPort::SerialPortError error);

private:
    QSerialPort* m_pSerialPort;
    bool m_bGone = false; // the device went away; the port closes
    qint64 m_nBytesWritten = 0;
};
