/* A USB SDK that ends after USB_SetLogToFile: loading works, resolving stops at USB_Login. A camera that finds
 * it must count the SDK as unavailable and call none of it, so each call fails loudly. */
#include <stdlib.h>

#define EXPORT __attribute__((visibility("default")))

EXPORT int USB_Init(void) { abort(); }
EXPORT int USB_Cleanup(void) { abort(); }
EXPORT unsigned USB_GetSDKVersion(void) { abort(); }
EXPORT int USB_GetDeviceCount(void) { abort(); }
EXPORT int USB_GetDeviceCountEx(void) { abort(); }
EXPORT int USB_EnumDevices(unsigned count, void* devices) { (void)count; (void)devices; abort(); }
EXPORT unsigned USB_GetLastError(void) { abort(); }
EXPORT const char* USB_GetErrorMsg(unsigned error) { (void)error; abort(); }
EXPORT int USB_GetCommandState(int user, void* state) { (void)user; (void)state; abort(); }
EXPORT int USB_SetLogToFile(int level, const char* folder, int auto_delete) { (void)level; (void)folder; (void)auto_delete; abort(); }
/* USB_Login is missing; the rest would follow. */
EXPORT int USB_Logout(int user) { (void)user; abort(); }
EXPORT int USB_Control(int user, unsigned command, void* input) { (void)user; (void)command; (void)input; abort(); }
