/*
 * Turns the signals of one QSerialPort into this class's own, so that users deal with byte arrays
 * and error texts only. m_bGone links the error path with opening: the first lost-device error
 * sets it and mutes the later ones, and the next successful open clears it.
 */
#include "SerialProtocol.h"

namespace {
constexpr int kBaudRate = 115200;
}

SerialProtocol::SerialProtocol(QObject* parent)
    : QObject(parent), m_pSerialPort(new QSerialPort)
{
    connect(m_pSerialPort, &QSerialPort::readyRead, this, &SerialProtocol::handleReadyRead);
    connect(m_pSerialPort, &QSerialPort::errorOccurred, this, &SerialProtocol::handleError);
    connect(m_pSerialPort, &QSerialPort::bytesWritten, this, [this](qint64 nBytes) { m_nBytesWritten += nBytes; });
}

// The port was created without a QObject parent, so it is deleted by hand.
SerialProtocol::~SerialProtocol() { delete m_pSerialPort; }

bool SerialProtocol::openSerialPort(const QString& sPortName)
{
    if (m_pSerialPort->isOpen()) {
        // An open port keeps its name and settings; sPortName is not looked at.
        emit errorOccurred("Serial port is already open.");
        return true;
    }
    m_pSerialPort->setPortName(sPortName);
    m_pSerialPort->setBaudRate(kBaudRate, QSerialPort::AllDirections);
    m_pSerialPort->setDataBits(QSerialPort::Data8);
    m_pSerialPort->setParity(QSerialPort::NoParity);
    m_pSerialPort->setStopBits(QSerialPort::OneStop);
    m_pSerialPort->setFlowControl(QSerialPort::NoFlowControl);
    if (m_pSerialPort->open(QIODevice::ReadWrite)) {
        m_bGone = false;
        emit serialPortOpened();
        return true;
    }
    emit errorOccurred(m_pSerialPort->errorString());
    return false;
}

void SerialProtocol::closeSerialPort()
{
    if (!m_pSerialPort->isOpen())
        return;
    // Closed before the signal, so that a receiver already finds IsOpen() false. A second call
    // returns above without a signal.
    m_pSerialPort->close();
    emit serialPortClosed();
}

void SerialProtocol::writeSerialData(const QByteArray& data)
{
    if (!m_pSerialPort->isOpen()) {
        emit errorOccurred("Serial port is not open.");
        return;
    }
    m_pSerialPort->write(data);
}

// A chunk can end inside a packet or hold several; UsbPkt gathers them in its Receiver.
void SerialProtocol::handleReadyRead() { emit dataReceived(m_pSerialPort->readAll()); }

void SerialProtocol::handleError(QSerialPort::SerialPortError error)
{
    // NoError is signalled too, when the port clears its error state.
    if (error == QSerialPort::NoError || m_bGone)
        return;
    emit errorOccurred(m_pSerialPort->errorString());
    // A device that went away (a removed USB device; on a hung-up line every read fails) keeps failing for as
    // long as the port is open: it is reported once and closed. The close waits until the port has finished
    // reporting.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) {
        // Set here rather than in the queued close, so that errors arriving in between are dropped
        // and only one close is queued.
        m_bGone = true;
        QMetaObject::invokeMethod(this, &SerialProtocol::closeSerialPort, Qt::QueuedConnection);
    }
}
