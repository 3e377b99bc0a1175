// libsencmd stand-in: device commands carried by a bound control handle to the simulated camera.
#include "sencmd.h"

#include "sencmd_handle.h"

#include "SimCommands.h"
#include "SimHardware.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Packs each device command into a CommandExchange and hands it to the transfer function of the
// control handle, which carries it to the camera and brings back a status and a reply. Most
// commands go through Command, while the device information call uses Send directly because it
// needs the reply. A command handle keeps a pointer to its control handle, which must therefore
// stay alive while commands are sent.
void Record(const char* pszCall, std::vector<long long> args)
{
    sim::Hardware::Instance().Record(pszCall, std::move(args), nullptr);
}

// A negative transfer result is passed on unchanged, while a command that was delivered but
// answered with a nonzero status becomes SENCMD_E_REFUSED.
int Send(sencmd_handle* handle, sim::CommandExchange& exchange)
{
    if (!handle || !handle->control || !handle->control->ops.transfer)
        return SENCAM_E_ARGUMENT;
    const int nResult = handle->control->ops.transfer(handle->control->user_data, &exchange);
    if (nResult < 0)
        return nResult;
    return exchange.nStatus == 0 ? SENCMD_OK : SENCMD_E_REFUSED;
}

int Command(sencmd_handle* handle, int32_t nCode, int32_t nArgument = 0)
{
    sim::CommandExchange exchange;
    exchange.nCode = nCode;
    exchange.nArgument = nArgument;
    return Send(handle, exchange);
}

} // namespace

extern "C" {

// Returns null for a null or unbound control handle and when memory runs out; all three are
// recorded as -1.
sencmd_handle* sencmd_create_handle(ir_control_handle* control)
{
    // Only a control handle that a transport has bound carries commands.
    sencmd_handle* pHandle = control && control->user_data ? new (std::nothrow) sencmd_handle{control} : nullptr;
    Record("sencmd_create_handle", {pHandle ? 0 : -1});
    return pHandle;
}

int sencmd_delete_handle(sencmd_handle* handle)
{
    Record("sencmd_delete_handle", {handle ? 0 : -1});
    if (!handle)
        return SENCAM_E_ARGUMENT;
    delete handle;
    return SENCMD_OK;
}

// Only the level is recorded; both pointers are ignored.
int sencmd_log_register(int level, void*, void*)
{
    Record("sencmd_log_register", {level});
    return SENCMD_OK;
}

int basic_device_info_get(sencmd_handle* handle, int item, char* buffer)
{
    if (item != SENCMD_DEVICE_INFO_TEXT || !buffer)
        return SENCAM_E_ARGUMENT;
    sim::CommandExchange exchange;
    exchange.nCode = sim::kCommandDeviceInfo;
    exchange.nArgument = item;
    const int nResult = Send(handle, exchange);
    if (nResult != SENCMD_OK)
        return nResult;
    // The buffer must hold SENCMD_DEVICE_INFO_BYTES. strnlen copes with a reply that fills its
    // array without a terminator, and the 1 held back leaves room for the one added below.
    const size_t n = std::min<size_t>(strnlen(exchange.reply, sizeof(exchange.reply)), SENCMD_DEVICE_INFO_BYTES - 1);
    std::memcpy(buffer, exchange.reply, n);
    buffer[n] = '\0';
    return SENCMD_OK;
}

int basic_video_stream_continue(sencmd_handle* handle) { return Command(handle, sim::kCommandStreamContinue); }

int basic_ffc_update(sencmd_handle* handle) { return Command(handle, sim::kCommandFfcUpdate); }

int basic_gain_set(sencmd_handle* handle, int gain) { return Command(handle, sim::kCommandGainSet, gain); }

int basic_palette_idx_set(sencmd_handle* handle, int index)
{
    return Command(handle, sim::kCommandPaletteSet, index);
}

} // extern "C"
