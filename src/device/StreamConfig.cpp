/*
 * Turns the values of a stream configuration into text for printing, and hexadecimal id texts into
 * numbers. DescribeStreamConfig builds the whole description in a string stream and takes the
 * wording for formats, device ids and video devices from the small functions here. HexIdToInt goes
 * the other way and serves the reading of a configuration. Nothing here keeps state between calls.
 */
#include "StreamConfig.h"

#include <sstream>

namespace {

constexpr int kHexIdLength = 6; // "0x" and four digits
constexpr int kHexDigitCount = 4;

int HexDigit(char c)
{
    // Each range is turned into its value by the distance from its first character: 'b' is 1 past
    // 'a', so it gives 11.
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string DeviceIdText(const StreamDeviceId& id)
{
    std::ostringstream text;
    // std::hex stays in force on a stream, so the id gets a stream of its own and the caller's
    // decimal numbers are not affected. Ids are not padded: 0x0012 is printed as 0x12.
    text << "pid: 0x" << std::hex << id.nPid << ", vid: 0x" << id.nVid << ", same_id: " << id.nSameId;
    return text.str();
}

void DescribeVideoDevice(std::ostream& out, const char* pszTitle, const StreamVideoDevice& stream)
{
    out << pszTitle << "device_name: " << stream.sDeviceName << ", type:" << stream.sType << "\n"
        << "fps: " << stream.nFps << ", dev_width: " << stream.nDevWidth << ", dev_height: " << stream.nDevHeight
        << "\n";
}

} // namespace

const char* StreamImageFormatName(int nFormat)
{
    switch (nFormat) {
    case kYuyvImage:
        return "YUYV_IMAGE";
    case kNv12Image:
        return "NV12_IMAGE";
    case kNv12AndTemp:
        return "NV12_AND_TEMP";
    case kYuyvAndTemp:
        return "YUYV_AND_TEMP";
    case kUyvyImage:
        return "UYVY_IMAGE";
    default:
        return "UNKNOWN";
    }
}

int HexIdToInt(const std::string& sText)
{
    // The length is tested first, so the indexes up to 5 below are within the text. Only a
    // lower-case x is accepted.
    if (sText.size() < kHexIdLength || sText[0] != '0' || sText[1] != 'x')
        return -1;
    int nValue = 0;
    for (int i = 0; i < kHexDigitCount; ++i) {
        const int nDigit = HexDigit(sText[2 + i]);
        if (nDigit < 0)
            return -1;
        // "0x1A2b" goes 1, 26, 418, 6699. Four digits reach 65535 at most, so a result is never
        // negative and -1 can stand for failure.
        nValue = nValue * 16 + nDigit;
    }
    return nValue;
}

std::string DescribeStreamConfig(const StreamConfig& config)
{
    std::ostringstream out;
    if (config.bIsUartControl)
        out << "control use uart, com index: " << config.nComIndex << "\n";
    else if (config.bIsI2cControl)
        out << "control use i2c, dev name: " << config.sI2cDeviceName << "\n";
    else if (config.bIsI2cUsbControl)
        out << "control use i2c usb, " << DeviceIdText(config.usbDeviceId) << "\n";
    else
        out << "control use usb, " << DeviceIdText(config.usbDeviceId) << "\n";

    out << "format: " << StreamImageFormatName(config.nFormat) << ", width: " << config.nWidth
        << ", height: " << config.nHeight << "\n";
    out << "image_info_height: " << config.nImageInfoHeight << ", info_line_height: " << config.nInfoLineHeight
        << "\n";
    out << "temp_info_height: " << config.nTempInfoHeight << ", dummy_info_height: " << config.nDummyInfoHeight
        << "\n";
    out << "image_info_ratio: " << config.fImageInfoRatio << ", info_line_ratio: " << config.fInfoLineRatio << "\n";
    out << "temp_line_ratio: " << config.fTempLineRatio << ", dummy_info_ratio: " << config.fDummyInfoRatio << "\n";
    out << "is_auto_image: " << (config.bIsAutoImage ? 1 : 0)
        << ", open_temp_measure: " << (config.bOpenTempMeasure ? 1 : 0) << "\n";
    out << "image_channel_type: " << config.sImageChannelType << "\n";
    if (config.bHasImageStream)
        DescribeVideoDevice(out, "v4l2_config::image_stream: ", config.imageStream);
    if (config.bHasTempStream)
        DescribeVideoDevice(out, "v4l2_config::temp_stream: ", config.tempStream);
    // Chosen by the channel type, not by whether "uvc_stream" was given: a "usb" product without
    // one is printed with zeros.
    if (config.sImageChannelType == "usb") {
        const StreamUvc& uvc = config.uvcStream;
        out << "uvc_stream: " << DeviceIdText(uvc.deviceId) << "width: " << uvc.nWidth << ", height: " << uvc.nHeight
            << ", fps: " << uvc.nFps << "\n"
            << "frame_size_ratio: " << uvc.fFrameSizeRatio << "\n"
            << "\n";
    }
    return out.str();
}
