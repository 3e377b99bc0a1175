// libsenupgrade stand-in: reads a file of the simulated camera over the command channel of a libsencmd handle.
#include "senupgrade.h"

#include "sencmd_handle.h"

#include "SimCommands.h"
#include "SimHardware.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The status text is optional. strncpy writes no terminator when the text fills the space, so the
// last byte is set by hand.
void WriteStatus(char* pszStatus, const char* pszText)
{
    if (!pszStatus)
        return;
    std::strncpy(pszStatus, pszText, SENUPGRADE_STATUS_BYTES - 1);
    pszStatus[SENUPGRADE_STATUS_BYTES - 1] = '\0';
}

} // namespace

extern "C" {

// Sends the file name as the request over whichever transport is bound to the control handle, then
// copies the reply out. On entry *size is the capacity of the buffer, on success the number of
// bytes written.
int single_file_read(sencmd_handle* command, const char* file_name, uint8_t* buffer, int* size, int flags,
                     char* status)
{
    if (size && (!buffer || *size < 0))
        *size = 0;
    if (!command || !command->control || !command->control->ops.transfer || !file_name || !buffer || !size
        || flags != 0 || std::strlen(file_name) >= static_cast<size_t>(sim::kCommandRequestBytes)) {
        WriteStatus(status, "bad argument");
        sim::Hardware::Instance().Record("single_file_read_refused", {SENCAM_E_ARGUMENT}, nullptr);
        return SENCAM_E_ARGUMENT;
    }
    sim::CommandExchange exchange;
    exchange.nCode = sim::kCommandFileRead;
    std::strncpy(exchange.request, file_name, sizeof(exchange.request) - 1);
    // Kept before *size is cleared, so both failures below report 0 bytes.
    const int nCapacity = *size;
    *size = 0;
    const int nResult = command->control->ops.transfer(command->control->user_data, &exchange);
    // A negative result means the exchange itself failed and is passed on unchanged; a nonzero
    // nStatus is the camera's own refusal.
    if (nResult < 0) {
        WriteStatus(status, "no answer");
        return nResult;
    }
    if (exchange.nStatus != 0) {
        WriteStatus(status, "no such file");
        return SENCMD_E_REFUSED;
    }
    *size = std::min(nCapacity, static_cast<int>(exchange.nReplyBytes));
    // A reply longer than the buffer is cut: with a capacity of 100 and a reply of 300 bytes, 100
    // are copied and the call still succeeds.
    std::memcpy(buffer, exchange.reply, static_cast<size_t>(*size));
    WriteStatus(status, "done");
    return SENCMD_OK;
}

} // extern "C"
