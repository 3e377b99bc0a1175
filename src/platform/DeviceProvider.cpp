#include "DeviceProvider.h"

#include "LinuxDeviceProvider.h"
#include "SimDeviceProvider.h"

std::unique_ptr<DeviceProvider> DeviceProvider::CreateForProcess()
{
    if (!qEnvironmentVariable("CORVALE_SIM").isEmpty())
        return std::make_unique<SimDeviceProvider>();
    return std::make_unique<LinuxDeviceProvider>();
}
