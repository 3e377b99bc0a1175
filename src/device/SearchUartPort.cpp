/*
 * Opens a serial port through the function pointers of a control handle and makes a command handle
 * on it. SearchUartPort checks its arguments, then leaves a given port to OpenNamedPort or walks
 * the port numbers itself. Both ways open, configure and create in that order, and close the port
 * again when a later step fails. A given port must accept its line settings; a searched one must
 * answer a query instead.
 */
#include "SearchUartPort.h"

#include "senuart.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kLogErrorsOnly = 2;
constexpr int kLineSettings = 0;

std::wstring PortName(int nPort) { return L"\\\\.\\COM" + std::to_wstring(nPort); }

bool OpenPort(ir_control_handle* pControl, int nPort)
{
    const std::wstring sName = PortName(nPort);
    // A control handle without an open function counts as a port that does not open.
    return pControl->ops.open && pControl->ops.open(pControl->user_data, sName.c_str()) == 0;
}

bool ConfigurePort(ir_control_handle* pControl, int nPort)
{
    if (pControl->ops.configure && pControl->ops.configure(pControl->user_data, kLineSettings) == 0)
        return true;
    std::printf("COM%d set baudrate failed\n", nPort);
    return false;
}

void ClosePort(ir_control_handle* pControl)
{
    if (pControl->ops.close)
        pControl->ops.close(pControl->user_data);
}

int OpenNamedPort(ir_control_handle* pControl, sencmd_handle** ppCommand, int nComIndex)
{
    std::printf("attempt to connect the specified serial port......\n");
    // The range is tested first, so 256 or -1 is refused before the port is touched.
    if (nComIndex < 1 || nComIndex > kLastPortNumber || !OpenPort(pControl, nComIndex)) {
        std::printf("fail to open COM%d\n", nComIndex);
        return -1;
    }
    if (ConfigurePort(pControl, nComIndex)) {
        *ppCommand = sencmd_create_handle(pControl);
        if (*ppCommand) {
            std::printf("success to open COM%d\n", nComIndex);
            return 0;
        }
    }
    std::printf("fail to open COM%d\n", nComIndex);
    ClosePort(pControl);
    return -1;
}

} // namespace

int SearchUartPort(ir_control_handle* pControl, sencmd_handle** ppCommand, int nComIndex)
{
    if (ppCommand)
        *ppCommand = nullptr;
    if (!pControl || !ppCommand) {
        std::printf("handle is NULL\n");
        return -1;
    }
    if (nComIndex != 0)
        return OpenNamedPort(pControl, ppCommand, nComIndex);

    senuart_log_register(kLogErrorsOnly, nullptr, nullptr);
    sencmd_log_register(kLogErrorsOnly, nullptr, nullptr);
    std::printf("Searching available serial port......\n");
    for (int nPort = 0; nPort <= kLastSearchedPort; ++nPort) {
        if (!OpenPort(pControl, nPort))
            continue; // no such port
        ConfigurePort(pControl, nPort); // a line that keeps its settings may still answer
        sencmd_handle* pCommand = sencmd_create_handle(pControl);
        // Only the query's return code decides; the text it fills in is dropped.
        char info[SENCMD_DEVICE_INFO_BYTES] = {};
        if (pCommand && basic_device_info_get(pCommand, SENCMD_DEVICE_INFO_TEXT, info) == 0) {
            std::printf("success to open COM%d\n", nPort);
            *ppCommand = pCommand;
            return 0;
        }
        std::printf("COM%d exist, but not uart0\n", nPort);
        // The command handle was made on pControl, so it goes before the port under it is closed.
        if (pCommand)
            sencmd_delete_handle(pCommand);
        ClosePort(pControl);
    }
    std::printf("fail to search available com\n");
    return -1;
}
