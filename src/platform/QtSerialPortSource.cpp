/*
 * Copies each serial port Qt finds into a record, with its USB identifiers where Qt knows them.
 */
#include "QtSerialPortSource.h"

#include <QSerialPortInfo>

QVector<SerialPortRecord> QtSerialPortSource::SerialPorts()
{
    QVector<SerialPortRecord> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortRecord port;
        port.sPortName = info.portName();
        // Qt gives 0 for an unknown identifier, so the two numbers below mean something only when
        // this is true.
        port.bHasIdentifiers = info.hasVendorIdentifier() && info.hasProductIdentifier();
        port.nVendorId = info.vendorIdentifier();
        port.nProductId = info.productIdentifier();
        ports.append(port);
    }
    return ports;
}
