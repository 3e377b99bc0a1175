/*
 * Turns option texts into values in the two settings structs. FieldsOf binds each key to a pointer
 * into the struct it is given, and both routes search that table: Parse reads a whole JSON object
 * through ReadJsonField, while Set changes one key from plain text through ReadTextField. The
 * table holds raw pointers, so it must not outlive the struct. A new option needs a row there
 * before either route can reach it.
 */
#include "SimOptions.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace vx340se {

namespace {

// One option: its key and where its value goes; exactly one pointer is set.
struct Field {
    const char* pszKey;
    int* pInt = nullptr;
    float* pFloat = nullptr;
    bool* pBool = nullptr;
    std::string* pText = nullptr;
};

// A row is filled in the order of Field's pointers, so the number of nullptrs before the target
// picks the kind: none for int, one for float, two for bool, three for text.
std::vector<Field> FieldsOf(SerialOptions& o)
{
    return {
        {"palette", &o.nPalette},
        {"range", &o.nRange},
        {"distance", nullptr, &o.fDistance},
        {"emissivity", nullptr, &o.fEmissivity},
        {"ambient", nullptr, &o.fAmbient},
        {"identity", nullptr, nullptr, nullptr, &o.sIdentity},
        {"silent", nullptr, nullptr, &o.bSilent},
        {"reply_delay_ms", &o.nReplyDelayMs},
        {"hang_up_after_bytes", &o.nHangUpAfterBytes},
        {"capture_frames", &o.nCaptureFrames},
        {"upgrade_reboot_ms", &o.nUpgradeRebootMs},
        {"port", nullptr, nullptr, nullptr, &o.sPort},
    };
}

std::vector<Field> FieldsOf(FirmwareOptions& o)
{
    return {
        {"start", nullptr, nullptr, &o.bStart},
        {"chunk_size", &o.nChunkSize},
        {"ready_after_polls", &o.nReadyAfterPolls},
        {"never_ready", nullptr, nullptr, &o.bNeverReady},
        {"erase_total", &o.nEraseTotal},
        {"erase_step", &o.nEraseStep},
        {"endless_erase", nullptr, nullptr, &o.bEndlessErase},
        {"erase_back_and_forth", nullptr, nullptr, &o.bSwayingErase},
        {"garbage_bytes", &o.nGarbageBytes},
        {"bad_crc_at", &o.nBadCrcAt},
        {"oversize_at", &o.nOversizeAt},
        {"split_payload_ms", &o.nSplitPayloadMs},
        {"silent_after", &o.nSilentAfter},
        {"late_reply_at", &o.nLateReplyAt},
        {"late_reply_ms", &o.nLateReplyMs},
        {"late_ack_at", &o.nLateAckAt},
        {"late_ack_ms", &o.nLateAckMs},
        {"short_reply", nullptr, nullptr, &o.bShortReply},
        {"no_reset_ack", nullptr, nullptr, &o.bNoResetAck},
        {"reset_reboot_ms", &o.nResetRebootMs},
        {"received_dir", nullptr, nullptr, nullptr, &o.sReceivedDir},
        {"numbering", nullptr, nullptr, nullptr, &o.sNumbering},
        {"port", nullptr, nullptr, nullptr, &o.sPort},
    };
}

// The JSON kind must fit the field: 1 for a bool field or "5" for an int field falls through to
// false and leaves the value as it was.
bool ReadJsonField(const Field& field, const cJSON* pItem)
{
    // valueint is the number cut to an int, so 2.7 is stored as 2.
    if (field.pInt && cJSON_IsNumber(pItem)) {
        *field.pInt = pItem->valueint;
        return true;
    }
    if (field.pFloat && cJSON_IsNumber(pItem)) {
        *field.pFloat = static_cast<float>(pItem->valuedouble);
        return true;
    }
    if (field.pBool && cJSON_IsBool(pItem)) {
        *field.pBool = cJSON_IsTrue(pItem);
        return true;
    }
    if (field.pText && cJSON_IsString(pItem)) {
        *field.pText = pItem->valuestring;
        return true;
    }
    return false;
}

bool ReadTextField(const Field& field, const std::string& sValue)
{
    char* pEnd = nullptr;
    if (field.pInt) {
        // Base 0 reads 0x10 as 16 and 010 as 8. The whole text must be used up, so "12ms" is
        // refused. An empty text needs its own test, because pEnd then already points at the
        // terminator.
        const long n = std::strtol(sValue.c_str(), &pEnd, 0);
        if (sValue.empty() || *pEnd)
            return false;
        *field.pInt = static_cast<int>(n);
        return true;
    }
    if (field.pFloat) {
        const float f = std::strtof(sValue.c_str(), &pEnd);
        if (sValue.empty() || *pEnd)
            return false;
        *field.pFloat = f;
        return true;
    }
    if (field.pBool) {
        if (sValue != "1" && sValue != "0" && sValue != "true" && sValue != "false")
            return false;
        *field.pBool = sValue == "1" || sValue == "true";
        return true;
    }
    *field.pText = sValue;
    return true;
}

template <typename Options>
bool Parse(const std::string& sJson, Options& options, std::string& sError)
{
    if (sJson.empty())
        return true;
    // cJSON_Parse gives null for broken text and cJSON_IsObject is false for null, so broken JSON
    // and a wrong top-level kind end in the same message.
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(sJson.c_str()), &cJSON_Delete);
    if (!cJSON_IsObject(root.get())) {
        sError = "the options are not a JSON object";
        return false;
    }
    const std::vector<Field> fields = FieldsOf(options);
    // Values are stored as the items are met: a failure leaves the earlier keys changed, and a key
    // given twice keeps its last value.
    for (const cJSON* pItem = root->child; pItem; pItem = pItem->next) {
        const std::string sKey = pItem->string ? pItem->string : "";
        bool bKnown = false;
        for (const Field& field : fields) {
            if (sKey != field.pszKey)
                continue;
            bKnown = true;
            if (!ReadJsonField(field, pItem)) {
                sError = "\"" + sKey + "\" has a value of the wrong kind";
                return false;
            }
        }
        if (!bKnown) {
            sError = "unknown option \"" + sKey + "\"";
            return false;
        }
    }
    return true;
}

template <typename Options>
bool Set(Options& options, const std::string& sKey, const std::string& sValue)
{
    for (const Field& field : FieldsOf(options))
        if (sKey == field.pszKey)
            return ReadTextField(field, sValue);
    return false;
}

} // namespace

bool ParseSerialOptions(const std::string& sJson, SerialOptions& options, std::string& sError)
{
    return Parse(sJson, options, sError);
}

bool ParseFirmwareOptions(const std::string& sJson, FirmwareOptions& options, std::string& sError)
{
    if (!Parse(sJson, options, sError))
        return false;
    // The table checks only the kind of a value, so the permitted words are checked after parsing.
    // The default passes.
    if (options.sNumbering != "mirror" && options.sNumbering != "own") {
        sError = "\"numbering\" is not \"mirror\" or \"own\"";
        return false;
    }
    return true;
}

// The struct's type selects the FieldsOf overload, so "port" here and "port" of the firmware
// options are separate settings. An unknown key gives false.
bool SetSerialOption(SerialOptions& options, const std::string& sKey, const std::string& sValue)
{
    return Set(options, sKey, sValue);
}

bool SetFirmwareOption(FirmwareOptions& options, const std::string& sKey, const std::string& sValue)
{
    return Set(options, sKey, sValue);
}

} // namespace vx340se
