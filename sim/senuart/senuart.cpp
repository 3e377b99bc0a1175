// libsenuart stand-in: the simulated serial ports. A port exists when the scenario lists it in "serial_ports" or
// a plugged-in camera answers on it ("uart_port"); only such a camera answers commands.
#include "senuart.h"

#include "SimCommands.h"
#include "SimHardware.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <mutex>
#include <new>
#include <string>

namespace {

constexpr wchar_t kPortPrefix[] = L"\\\\.\\COM";
constexpr int kNoPort = -1;

// One of these hangs on each control handle as its user_data, from senuart_handle_create until
// ReleasePort deletes it. The mutex guards both fields, and bConfigured is true only while a port
// is open.
struct Port {
    std::mutex mutex;
    int nNumber = kNoPort; // the open port, kNoPort when none is open
    bool bConfigured = false;
};

void Record(const char* pszCall, std::vector<long long> args)
{
    sim::Hardware::Instance().Record(pszCall, std::move(args), nullptr);
}

// The port number of "\\.\COM<n>", kNoPort for any other name.
int PortNumber(const wchar_t* pszName)
{
    const size_t nPrefix = std::wcslen(kPortPrefix);
    if (!pszName || std::wcsncmp(pszName, kPortPrefix, nPrefix) != 0)
        return kNoPort;
    // The digit check keeps out signs and spaces, which std::stoi would take, and the limit of
    // four digits keeps the value within an int. "\\.\COM12" gives 12; "\\.\COM" with nothing
    // after it gives kNoPort.
    const std::wstring sDigits(pszName + nPrefix);
    if (sDigits.empty() || sDigits.size() > 4
        || !std::all_of(sDigits.begin(), sDigits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return kNoPort;
    return std::stoi(sDigits);
}

std::shared_ptr<sim::SimCamera> CameraOnPort(int nPort)
{
    for (const auto& camera : sim::Hardware::Instance().PluggedCameras())
        if (camera->Spec().nUartPort == nPort)
            return camera;
    return nullptr;
}

bool PortExists(int nPort)
{
    const std::vector<int> ports = sim::Hardware::Instance().SerialPorts();
    return CameraOnPort(nPort) || std::find(ports.begin(), ports.end(), nPort) != ports.end();
}

// The caller holds port.mutex, which is not recursive, so this must not lock it again.
void CloseLocked(Port& port)
{
    port.nNumber = kNoPort;
    port.bConfigured = false;
}

int OpenPort(void* pUser, const void* pTarget)
{
    Port& port = *static_cast<Port*>(pUser);
    const int nNumber = PortNumber(static_cast<const wchar_t*>(pTarget));
    sim::Hardware::Instance().Refresh();
    std::lock_guard lock(port.mutex);
    // A port that was open is dropped before the new name is judged, so a failed open leaves the
    // handle with no port at all.
    CloseLocked(port);
    // A malformed name is an argument error; a well-formed name of a port that does not exist is
    // an open error.
    const int nResult = nNumber == kNoPort ? SENCAM_E_ARGUMENT : PortExists(nNumber) ? SENCAM_OK : SENCAM_E_OPEN;
    if (nResult == SENCAM_OK)
        port.nNumber = nNumber;
    Record("senuart_open", {nNumber, nResult});
    return nResult;
}

int ConfigurePort(void* pUser, int nMode)
{
    Port& port = *static_cast<Port*>(pUser);
    std::lock_guard lock(port.mutex);
    // The mode is only journaled. What counts is that a port is open, and Transfer refuses to work
    // until this call has succeeded.
    const int nResult = port.nNumber == kNoPort ? SENCAM_E_STATE : SENCAM_OK;
    port.bConfigured = nResult == SENCAM_OK;
    Record("senuart_configure", {port.nNumber, nMode, nResult});
    return nResult;
}

int ClosePort(void* pUser)
{
    Port& port = *static_cast<Port*>(pUser);
    std::lock_guard lock(port.mutex);
    const int nResult = port.nNumber == kNoPort ? SENCAM_E_STATE : SENCAM_OK;
    // Journaled before CloseLocked, which resets the number to kNoPort.
    Record("senuart_close", {port.nNumber, nResult});
    CloseLocked(port);
    return nResult;
}

// A camera answers; any other device on the line does not, and the exchange times out.
int Transfer(void* pUser, void* pExchange)
{
    Port& port = *static_cast<Port*>(pUser);
    auto& exchange = *static_cast<sim::CommandExchange*>(pExchange);
    std::unique_lock lock(port.mutex);
    const int nNumber = port.nNumber;
    int nResult = SENCAM_E_STATE;
    std::shared_ptr<sim::SimCamera> camera;
    // The camera is looked up at each transfer, not at open, so a port whose camera has since been
    // unplugged still opens and configures but times out here.
    if (nNumber != kNoPort && port.bConfigured) {
        camera = CameraOnPort(nNumber);
        nResult = camera ? SENCAM_OK : SENCAM_E_TIMEOUT;
    }
    // The command runs without the port's lock; the shared pointer keeps the camera alive
    // meanwhile.
    lock.unlock();
    Record("senuart_transfer", {nNumber, exchange.nCode, nResult});
    if (camera)
        sim::ExecuteCommand(*camera, exchange);
    return nResult;
}

void ReleasePort(void* pUser)
{
    Port* pPort = static_cast<Port*>(pUser);
    {
        // The inner scope ends the lock before the delete, because the mutex is part of the Port
        // and must not be destroyed while held.
        std::lock_guard lock(pPort->mutex);
        if (pPort->nNumber != kNoPort)
            Record("senuart_close", {pPort->nNumber, SENCAM_OK});
    }
    delete pPort;
}

} // namespace

extern "C" {

int senuart_handle_create(ir_control_handle* control)
{
    int nResult = SENCAM_E_ARGUMENT;
    if (control) {
        // Whatever was bound before is freed through its own release function, which must happen
        // before user_data and ops are overwritten.
        if (control->user_data && control->ops.release)
            control->ops.release(control->user_data);
        control->user_data = new (std::nothrow) Port;
        control->ops = {nullptr, OpenPort, ConfigurePort, ClosePort, Transfer, ReleasePort};
        nResult = control->user_data ? SENCAM_OK : SENCAM_E_MEMORY;
    }
    Record("senuart_handle_create", {nResult});
    return nResult;
}

int senuart_log_register(int level, void*, void*)
{
    Record("senuart_log_register", {level});
    return SENCAM_OK;
}

} // extern "C"
