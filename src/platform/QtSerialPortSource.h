// The serial ports of this machine with the USB identity of their devices, as Qt lists them.
#pragma once

#include "DeviceProvider.h"

class QtSerialPortSource : public SerialPortSource
{
public:
    QVector<SerialPortRecord> SerialPorts() override;
};
