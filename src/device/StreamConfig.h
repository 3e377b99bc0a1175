// One product of a camera stream configuration file: how its raw frame is laid out, how its video stream is
// opened and how its command channel is reached. Read by StreamConfigParser; the frame layout derived from it
// is StreamFrameInfo.
#pragma once

#include <cstdint>
#include <string>

// Image formats of a raw frame, as the configuration numbers them.
enum StreamImageFormat : int32_t {
    kYuyvImage = 0,
    kNv12Image = 1,
    kNv12AndTemp = 2,
    kYuyvAndTemp = 3,
    kUyvyImage = 4,
};

// A USB device id: "pid" and "vid" are read from hexadecimal texts.
struct StreamDeviceId {
    int32_t nPid = 0;
    int32_t nVid = 0;
    int32_t nSameId = 0;
};

// One element of "v4l2_stream".
struct StreamVideoDevice {
    std::string sDeviceName;
    std::string sType;
    int32_t nFps = 0;
    int32_t nDevWidth = 0;
    int32_t nDevHeight = 0;
};

// "uvc_stream".
struct StreamUvc {
    StreamDeviceId deviceId;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nFps = 0;
    float fFrameSizeRatio = 0.0f;
};

struct StreamConfig {
    // Control kinds, in precedence.
    bool bIsUartControl = false;
    bool bIsI2cControl = false;
    bool bIsI2cUsbControl = false;
    bool bIsUsbControl = false;
    StreamDeviceId usbDeviceId;
    std::string sI2cDeviceName;
    int32_t nComIndex = 0; // the serial port's number; 0 searches the ports

    int32_t nFormat = kYuyvImage;
    int32_t nWidth = 0; // pixels per row of every part of the raw frame
    int32_t nHeight = 0;
    int32_t nImageInfoHeight = 0;
    int32_t nInfoLineHeight = 0;
    int32_t nTempInfoHeight = 0;
    int32_t nDummyInfoHeight = 0;
    // Bytes per pixel of each part.
    float fImageInfoRatio = 0.0f;
    float fInfoLineRatio = 0.0f;
    float fTempLineRatio = 0.0f;
    float fDummyInfoRatio = 0.0f;
    bool bIsAutoImage = true; // false: the stream must be told to continue before it starts
    bool bOpenTempMeasure = false;
    std::string sImageChannelType = "usb";

    StreamVideoDevice imageStream;
    StreamVideoDevice tempStream;
    bool bHasImageStream = false;
    bool bHasTempStream = false;

    StreamUvc uvcStream;
};

// The name of an image format when a product is printed ("YUYV_IMAGE" ...); "UNKNOWN" for another number.
[[nodiscard]] const char* StreamImageFormatName(int nFormat);

// "0x" followed by four hexadecimal digits (characters after the fourth are ignored) as a number; -1 for any
// other text.
[[nodiscard]] int HexIdToInt(const std::string& sText);

// The description printed when a product is chosen: the control line, then the camera lines.
[[nodiscard]] std::string DescribeStreamConfig(const StreamConfig& config);
