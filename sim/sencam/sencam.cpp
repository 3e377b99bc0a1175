// libsencam stand-in: empty control and video handles that libsenuvc, libsenuart and libsendvs bind.
#include "sencam.h"

#include "SimHardware.h"

#include <new>

// Creates and deletes control and video handles, and records each of these calls with its result
// in the simulated hardware. A new handle is filled with stubs that return SENCAM_E_UNBOUND, so
// using it before a library has bound it yields an error instead of a jump through a null pointer.
// Deletion lets a control handle's binding release its record before the handle itself is freed.
static_assert(sizeof(ir_start_param) == IR_START_PARAM_BYTES);
static_assert(sizeof(ir_open_param) == 12);

namespace {

void Record(const char* pszCall, int nResult) { sim::Hardware::Instance().Record(pszCall, {nResult}, nullptr); }

int UnboundOpen(void*, const ir_open_param*) { return SENCAM_E_UNBOUND; }
int UnboundStart(void*, const ir_start_param*) { return SENCAM_E_UNBOUND; }
int UnboundRead(void*, int, uint8_t*, uint32_t) { return SENCAM_E_UNBOUND; }
int UnboundStop(void*, const uint8_t*) { return SENCAM_E_UNBOUND; }
int UnboundRelease(void*) { return SENCAM_E_UNBOUND; }
int UnboundPortOpen(void*, const void*) { return SENCAM_E_UNBOUND; }
int UnboundConfigure(void*, int) { return SENCAM_E_UNBOUND; }
int UnboundTransfer(void*, void*) { return SENCAM_E_UNBOUND; }

void BindNothing(ir_control_handle& handle)
{
    handle.ops = {nullptr, UnboundPortOpen, UnboundConfigure, UnboundRelease, UnboundTransfer, nullptr};
}

void BindNothing(ir_video_handle& handle)
{
    // The initialisers follow the order of the members of ops; UnboundOpen fills three slots that
    // share its signature.
    handle.ops = {nullptr, UnboundOpen, UnboundOpen, UnboundStart, UnboundRead, UnboundStop, UnboundOpen, UnboundRelease};
}

// The binding's record of a control handle is released with it.
void Unbind(ir_control_handle& handle)
{
    // A null user_data means that no binding has attached a record, so there is nothing to
    // release.
    if (handle.user_data && handle.ops.release)
        handle.ops.release(handle.user_data);
}

// Does nothing, but lets DeleteHandle serve both handle types.
void Unbind(ir_video_handle&) {}

template <typename Handle>
int CreateHandle(const char* pszCall, Handle** handle)
{
    int nResult = SENCAM_E_ARGUMENT;
    // The nothrow form reports exhausted memory as a result code, so no exception leaves the C
    // interface; the caller's pointer is then null.
    if (handle) {
        *handle = new (std::nothrow) Handle{};
        if (*handle)
            BindNothing(**handle);
        nResult = *handle ? SENCAM_OK : SENCAM_E_MEMORY;
    }
    Record(pszCall, nResult);
    return nResult;
}

template <typename Handle>
int DeleteHandle(const char* pszCall, Handle** handle)
{
    // The caller's pointer is cleared after a deletion, so deleting through the same variable
    // again returns SENCAM_E_ARGUMENT.
    const int nResult = handle && *handle ? SENCAM_OK : SENCAM_E_ARGUMENT;
    if (nResult == SENCAM_OK) {
        Unbind(**handle);
        delete *handle;
        *handle = nullptr;
    }
    Record(pszCall, nResult);
    return nResult;
}

} // namespace

extern "C" {

int ir_control_handle_create(ir_control_handle** handle) { return CreateHandle("ir_control_handle_create", handle); }

int ir_control_handle_delete(ir_control_handle** handle) { return DeleteHandle("ir_control_handle_delete", handle); }

int ir_video_handle_create(ir_video_handle** handle) { return CreateHandle("ir_video_handle_create", handle); }

int ir_video_handle_delete(ir_video_handle** handle) { return DeleteHandle("ir_video_handle_delete", handle); }

} // extern "C"
