/*
 * Reads an array of camera products from JSON into m_products and hands one out by its number in
 * the printed list. LoadStreamConfig fetches the file's bytes, LoadStreamConfigData parses them,
 * and ParseProduct fills one StreamConfig through ParseCamera and ParseControl. The Read functions
 * check single members and print what is wrong; their false travels up and ends the loading.
 * Products must be loaded before SelectProduct can find any, and LoadStreamProduct does both in
 * turn.
 */
#include "StreamConfigParser.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

void Print(const std::string& sLine) { std::cout << sLine << "\n"; }

void PrintMissing(const char* pszKey) { Print(std::string("not found ") + pszKey + " object item"); }

// cJSON returns null for a null object as well as for a missing member, so callers may pass on the
// result of one lookup to the next. Names are matched without regard to case.
const cJSON* Item(const cJSON* pObject, const char* pszKey) { return cJSON_GetObjectItem(pObject, pszKey); }

// A whole number or a ratio within [0, fMax]; numbers that are no numbers, negative or larger fail.
bool ReadNumber(const cJSON* pObject, const char* pszKey, double fMax, double& fValue)
{
    const cJSON* pItem = Item(pObject, pszKey);
    if (!pItem) {
        PrintMissing(pszKey);
        return false;
    }
    // cJSON gives NaN for an item that is no number. The callers pass a local variable, so a
    // refused value never reaches the configuration.
    fValue = cJSON_GetNumberValue(pItem);
    if (!cJSON_IsNumber(pItem) || !std::isfinite(fValue) || fValue < 0.0 || fValue > fMax) {
        Print(std::string("illicit value of ") + pszKey);
        return false;
    }
    return true;
}

// Truncated toward zero.
bool ReadInt(const cJSON* pObject, const char* pszKey, int32_t& nValue)
{
    double fValue = 0.0;
    if (!ReadNumber(pObject, pszKey, StreamConfigParser::kMaxNumber, fValue))
        return false;
    // 25.9 becomes 25. The range is checked before the cast because converting a double that the
    // integer type cannot hold is undefined.
    nValue = static_cast<int32_t>(fValue);
    return true;
}

bool ReadRatio(const cJSON* pObject, const char* pszKey, float& fRatio)
{
    double fValue = 0.0;
    if (!ReadNumber(pObject, pszKey, StreamConfigParser::kMaxRatio, fValue))
        return false;
    fRatio = static_cast<float>(fValue);
    return true;
}

// A string member; one of another type counts as missing.
bool ReadText(const cJSON* pObject, const char* pszKey, std::string& sValue)
{
    // Null comes back for a missing member and for one that is no string, so one test covers both.
    const char* pszValue = cJSON_GetStringValue(Item(pObject, pszKey));
    if (!pszValue) {
        PrintMissing(pszKey);
        return false;
    }
    sValue = pszValue;
    return true;
}

// Only JSON true is true; a member that is not given keeps its default.
void ReadFlag(const cJSON* pObject, const char* pszKey, bool& bValue)
{
    // A 1 or "true" in the file is not JSON true and sets the flag to false, even one whose
    // default is true, such as is_auto_image.
    if (const cJSON* pItem = Item(pObject, pszKey))
        bValue = cJSON_IsTrue(pItem);
}

bool ReadHexId(const cJSON* pObject, const char* pszKey, int32_t& nValue)
{
    std::string sText;
    if (!ReadText(pObject, pszKey, sText))
        return false;
    // On a bad text nValue is left at -1; the caller then gives up the whole product, so the value
    // is not used.
    nValue = HexIdToInt(sText);
    if (nValue < 0) {
        Print(std::string(pszKey) + " set error");
        return false;
    }
    return true;
}

bool ParseDeviceId(const cJSON* pObject, StreamDeviceId& id)
{
    // The chain stops at the first member that fails, so only that one is reported.
    return ReadHexId(pObject, "pid", id.nPid) && ReadHexId(pObject, "vid", id.nVid)
           && ReadInt(pObject, "same_id", id.nSameId);
}

} // namespace

StreamConfigParser::StreamConfigParser()
    : m_imageFormats{{"yuyv_image", kYuyvImage},
                     {"nv12_image", kNv12Image},
                     {"nv12_and_temp", kNv12AndTemp},
                     {"yuyv_and_temp", kYuyvAndTemp},
                     {"uyvy_image", kUyvyImage}}
{
}

int StreamConfigParser::LoadStreamConfig(const char* szPath)
{
    // A null path and a file that does not open both leave this empty. Empty text is no JSON, so
    // they end in the same -1 as a broken document.
    std::string sContent;
    if (szPath) {
        // Binary mode keeps Windows from translating line ends, so the parser gets the bytes as
        // they are stored.
        std::ifstream file(szPath, std::ios::binary);
        if (file)
            sContent.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return LoadStreamConfigData(sContent.data(), sContent.size());
}

int StreamConfigParser::LoadStreamConfigData(const char* pData, size_t nSize)
{
    // The smart pointer frees the whole tree on every way out. The items handed to the Parse
    // functions point into it and are valid only until this function returns.
    const JsonPtr root(pData ? cJSON_ParseWithLength(pData, nSize) : nullptr, &cJSON_Delete);
    if (!root) {
        Print("failed parse json");
        return -1;
    }
    // A document that is not an array holds no products.
    const int nCount = cJSON_IsArray(root.get()) ? cJSON_GetArraySize(root.get()) : 0;
    // The first bad product ends the loop, but those before it stay: if element 2 of 5 fails, 0
    // and 1 are kept and 2 to 4 are not. The result is still 0, which says that the JSON was
    // readable, not that every product was.
    for (int i = 0; i < nCount; ++i) {
        if (!ParseProduct(cJSON_GetArrayItem(root.get(), i))) {
            Print("failed parse config object[" + std::to_string(i) + "]");
            break;
        }
    }
    return 0;
}

bool StreamConfigParser::ParseProduct(const cJSON* pObject)
{
    // A fresh configuration for each product, so members left out get their defaults and not the
    // values of the product before.
    StreamConfig config;
    std::string sProduct;
    if (!ReadText(pObject, "product", sProduct))
        return false;
    // A missing "camera" arrives as null and fails inside at its first member, "format".
    if (!ParseCamera(Item(pObject, "camera"), config)) {
        Print("parse data config failed");
        return false;
    }
    if (!ParseControl(Item(pObject, "control"), config)) {
        Print("parse control_config failed");
        return false;
    }
    // Stored only after both parts were read, so no half-filled product can be selected. A later
    // product of the same name replaces the earlier one.
    m_products[sProduct] = config;
    return true;
}

bool StreamConfigParser::ParseCamera(const cJSON* pCamera, StreamConfig& config) const
{
    std::string sFormat;
    if (!ReadText(pCamera, "format", sFormat))
        return false;
    const auto format = m_imageFormats.find(sFormat);
    if (format == m_imageFormats.end()) {
        Print("set an illicit format");
        return false;
    }
    config.nFormat = format->second;

    // All ten members are required; a part the frame does not have must be given as 0, not left
    // out.
    const bool bRead = ReadInt(pCamera, "width", config.nWidth) && ReadInt(pCamera, "height", config.nHeight)
                       && ReadInt(pCamera, "image_info_height", config.nImageInfoHeight)
                       && ReadInt(pCamera, "info_line_height", config.nInfoLineHeight)
                       && ReadInt(pCamera, "temp_info_height", config.nTempInfoHeight)
                       && ReadInt(pCamera, "dummy_info_height", config.nDummyInfoHeight)
                       && ReadRatio(pCamera, "image_info_ratio", config.fImageInfoRatio)
                       && ReadRatio(pCamera, "info_line_ratio", config.fInfoLineRatio)
                       && ReadRatio(pCamera, "temp_line_ratio", config.fTempLineRatio)
                       && ReadRatio(pCamera, "dummy_info_ratio", config.fDummyInfoRatio);
    if (!bRead)
        return false;

    ReadFlag(pCamera, "is_auto_image", config.bIsAutoImage);
    ReadFlag(pCamera, "open_temp_measure", config.bOpenTempMeasure);
    // Read without ReadText, because a missing channel type is no error: nothing is printed and
    // "usb" stays.
    if (const char* pszChannel = cJSON_GetStringValue(Item(pCamera, "image_channel_type")))
        config.sImageChannelType = pszChannel;

    // The stream members may be left out, but one that is present and malformed fails the whole
    // product.
    if (const cJSON* pStreams = Item(pCamera, "v4l2_stream")) {
        if (!ParseVideoDevices(pStreams, config)) {
            Print("parse v4l2 stream failed");
            return false;
        }
    }
    if (const cJSON* pUvc = Item(pCamera, "uvc_stream")) {
        if (!ParseUvcStream(pUvc, config.uvcStream)) {
            Print("parse uvc stream failed");
            return false;
        }
    }
    return true;
}

bool StreamConfigParser::ParseVideoDevices(const cJSON* pArray, StreamConfig& config) const
{
    if (!cJSON_IsArray(pArray))
        return false;
    const int nCount = cJSON_GetArraySize(pArray);
    for (int i = 0; i < nCount; ++i) {
        const cJSON* pElement = cJSON_GetArrayItem(pArray, i);
        // Filled apart from the configuration, so an element that fails midway leaves the streams
        // there unchanged.
        StreamVideoDevice stream;
        const bool bRead = ReadText(pElement, "device_name", stream.sDeviceName)
                           && ReadText(pElement, "type", stream.sType) && ReadInt(pElement, "fps", stream.nFps)
                           && ReadInt(pElement, "dev_width", stream.nDevWidth)
                           && ReadInt(pElement, "dev_height", stream.nDevHeight);
        if (!bRead)
            return false;
        // Of two elements with the same type the later one wins. Another type is reported and
        // skipped without failing the product.
        if (stream.sType == "image") {
            config.imageStream = stream;
            config.bHasImageStream = true;
        } else if (stream.sType == "temp") {
            config.tempStream = stream;
            config.bHasTempStream = true;
        } else {
            Print("set stream not image or temp");
        }
    }
    return true;
}

bool StreamConfigParser::ParseUvcStream(const cJSON* pUvc, StreamUvc& uvc) const
{
    const cJSON* pDeviceInfo = Item(pUvc, "device_info");
    if (!pDeviceInfo) {
        Print("not found dev_info_obj");
        return false;
    }
    if (!ParseDeviceId(pDeviceInfo, uvc.deviceId)) {
        Print("parse uvc dev info failed");
        return false;
    }
    return ReadInt(pUvc, "width", uvc.nWidth) && ReadInt(pUvc, "height", uvc.nHeight)
           && ReadInt(pUvc, "fps", uvc.nFps) && ReadRatio(pUvc, "frame_size_ratio", uvc.fFrameSizeRatio);
}

bool StreamConfigParser::ParseControl(const cJSON* pControl, StreamConfig& config) const
{
    if (!pControl)
        return true; // no control channel

    // The kinds are tried in a fixed order and the first one set returns, so the flags after it
    // are not even read: with UART and I2C both true in the file, only bIsUartControl is set.
    ReadFlag(pControl, "is_uart_control", config.bIsUartControl);
    if (config.bIsUartControl) {
        const cJSON* pUart = Item(pControl, "uart_param");
        if (!pUart) {
            Print("use uart control but not found uart_param in json");
            return false;
        }
        return ReadInt(pUart, "com_index", config.nComIndex);
    }

    ReadFlag(pControl, "is_i2c_control", config.bIsI2cControl);
    if (config.bIsI2cControl) {
        const cJSON* pI2c = Item(pControl, "i2c_param");
        if (!pI2c) {
            Print("use i2c control but not found i2c_param in json");
            return false;
        }
        return ReadText(pI2c, "device_name", config.sI2cDeviceName);
    }

    ReadFlag(pControl, "is_i2c_usb_control", config.bIsI2cUsbControl);
    ReadFlag(pControl, "is_usb_control", config.bIsUsbControl);
    // Both USB kinds take their device id from the same "usb_param". With no kind set the product
    // is accepted without one.
    if (!config.bIsI2cUsbControl && !config.bIsUsbControl)
        return true;
    const cJSON* pUsb = Item(pControl, "usb_param");
    if (!pUsb) {
        Print("use usb control but not found usb_param in json");
        return false;
    }
    return ParseDeviceId(pUsb, config.usbDeviceId);
}

bool StreamConfigParser::SelectProduct(StreamConfig& config, int nIndex) const
{
    std::cout << "********** select product **********\n"
              << "0: quit process\n";
    int nNumber = 1;
    for (const auto& product : m_products)
        std::cout << nNumber++ << ": " << product.first << "\n";
    std::cout << "*********** input number ***********\n";
    // The list is printed before this, so 0 can be passed just to show the choices.
    if (nIndex == 0)
        return false;
    // The sign is tested before the cast, which would turn -1 into a huge number. With three
    // products 1 to 3 pass; with none, every number is refused.
    if (nIndex < 0 || static_cast<size_t>(nIndex) > m_products.size()) {
        Print("input an illicit number");
        return false;
    }
    // Numbers start at 1 and follow the same iteration as the list above, so 2 steps once from the
    // beginning. Until here config is untouched, and a refused number leaves the caller's values
    // as they were.
    config = std::next(m_products.begin(), nIndex - 1)->second;
    std::cout << DescribeStreamConfig(config);
    return true;
}

bool LoadStreamProduct(const char* szPath, int nIndex, StreamConfig& config)
{
    StreamConfigParser parser;
    // An empty array loads without error and fails only at the selection below. The parser is
    // local, so config receives a copy that outlives it.
    if (parser.LoadStreamConfig(szPath) != 0) {
        std::cout << "parse config failed\n";
        return false;
    }
    if (!parser.SelectProduct(config, nIndex)) {
        std::cout << "can't find config\n";
        return false;
    }
    return true;
}
