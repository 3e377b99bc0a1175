#include "DeviceBase.h"

DeviceBase::DeviceBase()
    : QObject(nullptr)
{
}

int DeviceBase::InitDevice() { return 0; }

void DeviceBase::UninitDevice() {}

int DeviceBase::OpenDevice() { return 0; }

void DeviceBase::CloseDevice() {}

void DeviceBase::SetDeviceName(QString) {}

int DeviceBase::CheckOpenable() { return 0; }

void DeviceBase::SetTempValueFromRuler(float, float, int) {}

void DeviceBase::ClearTempValueFromRuler() {}

bool DeviceBase::SetColorizeType(int, bool) { return true; }

bool DeviceBase::OpenShutter() { return true; }

bool DeviceBase::SwitchTempRange(int, bool) { return true; }
