/*
 * Supplies the behaviour a camera model inherits for whatever it does not override. The command
 * variants ending in Then call the plain virtual operation and pass its result on before
 * returning, so a model that overrides only the plain one still gets a matching variant.
 */
#include "DeviceBase.h"

DeviceBase::DeviceBase()
    : QObject(nullptr)
{
}

int DeviceBase::InitDevice() { return 0; }

void DeviceBase::UninitDevice() {}

int DeviceBase::OpenDevice() { return 0; }

void DeviceBase::CloseDevice() {}

void DeviceBase::CloseDeviceThen(Closed fnClosed)
{
    CloseDevice();
    // Called without a check: an empty function would throw std::bad_function_call.
    fnClosed();
}

// CloseDeviceThen above finishes before it returns, so no close can be pending.
bool DeviceBase::FinishCloseWithin(int) { return true; }

void DeviceBase::SetDeviceName(QString) {}

void DeviceBase::SetDevicePath(QString) {}

void DeviceBase::SetSerialNumber(QString) {}

void DeviceBase::SetSerialNumbersTaken(QStringList) {}

int DeviceBase::CheckOpenable() { return 0; }

void DeviceBase::SetTempValueFromRuler(float, float, int) {}

void DeviceBase::ClearTempValueFromRuler() {}

bool DeviceBase::SetColorizeType(int, bool) { return true; }

bool DeviceBase::OpenShutter() { return true; }

bool DeviceBase::SwitchTempRange(int, bool) { return true; }

void DeviceBase::SetColorizeTypeThen(int nColorizeType, CommandDone fnDone)
{
    fnDone(SetColorizeType(nColorizeType, false));
}

void DeviceBase::OpenShutterThen(CommandDone fnDone) { fnDone(OpenShutter()); }

void DeviceBase::SwitchTempRangeThen(int nRange, CommandDone fnDone) { fnDone(SwitchTempRange(nRange, false)); }
