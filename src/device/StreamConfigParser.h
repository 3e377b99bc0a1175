// The reader of a camera stream configuration file ("/cfg/stream_win.conf", "/cfg/stream_win_OMNI.conf"): a
// JSON array of product objects, kept by product name in byte-wise order, and the choice of one product by its
// 1-based number in that order. Progress and failures are printed on standard output only.
#pragma once

#include "StreamConfig.h"

#include <cstddef>
#include <map>
#include <string>

struct cJSON;

class StreamConfigParser
{
public:
    // The largest whole number and ratio a product may give; larger ones, negative ones and numbers that are
    // no numbers fail the product.
    static constexpr double kMaxNumber = 1 << 20;
    static constexpr double kMaxRatio = 16.0;

    StreamConfigParser();

    // Reads the file at szPath (in the local 8-bit encoding) into the product table. 0 when the file was read as
    // JSON, also when some of its products failed; -1 when it cannot be read or is not JSON.
    int LoadStreamConfig(const char* szPath);
    // The same for a file's contents.
    int LoadStreamConfigData(const char* pData, size_t nSize);

    // Copies the product numbered nIndex (from 1, in name order) into config and prints its description; false
    // when nIndex names no product. The menu of products is printed first.
    bool SelectProduct(StreamConfig& config, int nIndex) const;

    [[nodiscard]] const std::map<std::string, StreamConfig>& Products() const { return m_products; }

private:
    bool ParseProduct(const cJSON* pObject);
    bool ParseCamera(const cJSON* pCamera, StreamConfig& config) const;
    bool ParseVideoDevices(const cJSON* pArray, StreamConfig& config) const;
    bool ParseUvcStream(const cJSON* pUvc, StreamUvc& uvc) const;
    bool ParseControl(const cJSON* pControl, StreamConfig& config) const;

    std::map<std::string, int32_t> m_imageFormats; // format key -> image-format number
    std::map<std::string, StreamConfig> m_products;  // product name -> product, in byte-wise name order
};

// The cameras' way to their product: reads the file at szPath and chooses product nIndex into config. False, with
// "parse config failed" or "can't find config" printed, when the file cannot be read or has no such product.
bool LoadStreamProduct(const char* szPath, int nIndex, StreamConfig& config);
