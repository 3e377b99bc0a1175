/* The USB camera SDK of the VX320CDuo, stand-in: the calls, records and frame layout the program uses, served
 * by the simulated hardware. Calls that report success do so with a non-zero result unless their comment says
 * otherwise; after a failure USB_GetLastError gives the reason (USB_E_*). Every record starts with its size
 * where its comment says so, and every byte not named is zero. */
#ifndef USBSDK_H
#define USBSDK_H

#include <stdint.h>

#define USBSDK_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

enum {
    USB_E_NONE = 0,
    USB_E_NOT_INITIALISED = 1, /* USB_Init was not called or failed */
    USB_E_INIT = 2,            /* the SDK could not start */
    USB_E_PARAMETER = 3,       /* a record of the wrong size or an argument out of range */
    USB_E_NO_DEVICE = 4,       /* the camera is not plugged in */
    USB_E_ENUM = 5,            /* the cameras could not be listed */
    USB_E_USER_ID = 6,         /* no login of that user id */
    USB_E_COMMAND_STATE = 7,   /* the command state could not be read */
    USB_E_REFUSED = 8,         /* the camera refused the command */
    USB_E_STREAM = 9,          /* the stream could not start */
    USB_E_CHANNEL = 10,        /* no stream of that handle */
    USB_E_LOG_FILE = 11,       /* the log file could not be written */
    USB_E_NOT_ACTIVATED = 70,  /* the camera must be activated first */
    USB_E_PASSWORD = 266,      /* wrong user name or password */
    USB_E_LOCKED = 267         /* the user is locked */
};

/* USB_SetSDKLocalCfg: kinds of the local configuration record. */
#define USB_CFG_USB_LIBRARY 4
#define USB_CFG_PLAYER_LIBRARY 5
#define USB_PATH_BYTES 256

/* Configuration and control commands. */
#define USB_CMD_HARDWARE_INFO 2014 /* get: core-module state at byte 5, 2 = initialised */
#define USB_CMD_SHUTTER 2025       /* control */
#define USB_CMD_PALETTE_GET 2026
#define USB_CMD_PALETTE_SET 2027   /* byte 20: the camera's colour, 1 = grey */
#define USB_CMD_THERMAL_GET 2030
#define USB_CMD_THERMAL_SET 2031
#define USB_CMD_STREAM_TYPE 2038   /* get: stream type at byte 4 */
#define USB_CMD_VIDEO_PARAMS 3004  /* set: 103, the stream type, the format and the frame rate */

#define USB_MAX_DEVICES 64
#define USB_STREAM_TYPE_THERMAL 8
#define USB_STREAM_CALLBACK_KIND 103
#define USB_FORMAT_YUYV_WITH_TEMPS 0x3122
#define USB_FRAME_RATE 25

/* The frame of stream type 8: a header, the 256 x 192 plane of (degrees Celsius + 50) x 64 and the picture. */
#define USB_FRAME_HEADER_BYTES 4640
#define USB_FRAME_PICTURE_OFFSET 102944
#define USB_FRAME_BYTES 201248

typedef struct usb_local_cfg {
    uint32_t kind;
    char path[USB_PATH_BYTES]; /* UTF-8, NUL-terminated within the field */
} usb_local_cfg;

typedef struct usb_device_info {
    uint32_t vendor_id;
    uint32_t product_id;
    uint32_t bus;
    uint32_t address;
    char name[64];
    char serial[48];
    uint8_t reserved[520];
} usb_device_info;

typedef struct usb_login_info {
    uint32_t size; /* sizeof(usb_login_info) */
    uint32_t timeout_ms;
    uint32_t product_id;
    uint32_t bus;
    uint32_t address;
    char user[32];
    char password[16];
    char serial[48];
    uint8_t reserved[256];
} usb_login_info;

typedef struct usb_login_result {
    uint32_t size; /* sizeof(usb_login_result) */
    uint8_t reserved0[88];
    uint8_t attempts_left;
    uint8_t reserved1[3];
    uint32_t lock_seconds;
    uint8_t reserved2[256];
} usb_login_result;

typedef struct usb_config_input {
    void* condition;
    uint32_t condition_size;
    uint32_t reserved0;
    void* input;
    uint32_t input_size;
    uint8_t reserved[52];
} usb_config_input;

typedef struct usb_config_output {
    void* output;
    uint32_t output_size;
    uint8_t reserved[60];
} usb_config_output;

/* The condition of the commands that address the thermal channel. */
typedef struct usb_channel_condition {
    uint32_t size;
    uint8_t channel; /* 1 */
    uint8_t reserved[7];
} usb_channel_condition;

typedef struct usb_command_state {
    uint32_t size; /* 8 */
    uint8_t state; /* 0 success, 1 not ready, 2 to 15 and 255 failures */
    uint8_t reserved[3];
} usb_command_state;

typedef struct usb_frame_info {
    uint32_t stream_type;
    uint32_t width;
    uint32_t height;
    uint32_t frame_number;
    uint64_t timestamp_us;
    uint8_t reserved0[8];
    uint8_t* data;   /* USB_FRAME_BYTES of stream type 8; valid during the callback only */
    uint32_t length; /* bytes at data */
    uint32_t reserved1;
} usb_frame_info;

/* Called on the SDK's stream thread for every frame. */
typedef void (*usb_stream_callback)(int handle, usb_frame_info* frame, void* user);

typedef struct usb_stream_callback_param {
    uint32_t size; /* sizeof(usb_stream_callback_param) */
    uint32_t kind; /* USB_STREAM_CALLBACK_KIND */
    usb_stream_callback callback;
    void* user;
    uint8_t reserved[128];
} usb_stream_callback_param;

USBSDK_API int USB_Init(void);
USBSDK_API int USB_Cleanup(void);
USBSDK_API uint32_t USB_GetSDKVersion(void);
/* The number of cameras plugged in; -1 before USB_Init. */
USBSDK_API int USB_GetDeviceCount(void);
USBSDK_API int USB_GetDeviceCountEx(void);
/* Fills up to count records. */
USBSDK_API int USB_EnumDevices(uint32_t count, usb_device_info* devices);
USBSDK_API uint32_t USB_GetLastError(void);
/* The text of an error code; null for a code it does not know. */
USBSDK_API const char* USB_GetErrorMsg(uint32_t error);
/* The state of the last command the user's camera (or, for another user id, the camera of the last command)
 * received. */
USBSDK_API int USB_GetCommandState(int user_id, usb_command_state* state);
/* Writes the SDK's own log into the folder, which must exist. */
USBSDK_API int USB_SetLogToFile(int level, const char* folder, int auto_delete);
/* The user id, or -1 when the login is refused. */
USBSDK_API int USB_Login(usb_login_info* login, usb_login_result* result);
USBSDK_API int USB_Logout(int user_id);
USBSDK_API int USB_GetDeviceConfig(int user_id, uint32_t command, usb_config_input* input, usb_config_output* output);
USBSDK_API int USB_SetDeviceConfig(int user_id, uint32_t command, usb_config_input* input, usb_config_output* output);
USBSDK_API int USB_Control(int user_id, uint32_t command, usb_config_input* input);
/* The stream handle, or -1 when the stream could not start. */
USBSDK_API int USB_StartStreamCallback(int user_id, usb_stream_callback_param* param);
/* Stops the stream; no callback of it runs once this returns. */
USBSDK_API int USB_StopChannel(int user_id, int handle);
/* type 0 with a local configuration record. */
USBSDK_API int USB_SetSDKLocalCfg(int type, usb_local_cfg* cfg);

#ifdef __cplusplus
}
#endif

#endif
