/*
 * Turns a JSON scenario into a checked list of devices, serial ports and plug events. LoadScenario
 * reads the file and ParseScenario walks the root object; each device starts from its model's
 * defaults, which the keys of its JSON object then overwrite. The readers return false at a
 * problem, and the first one ends the parse with a Scenario that carries only sError. An empty
 * sError therefore means success, and callers must look at it before using the lists.
 */
#include "SimScenario.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

namespace sim {

namespace {

// One model's defaults. The model text is the lookup key and is compared exactly, upper and lower
// case included.
struct ModelDefaults {
    const char* pszModel;
    int nVendorId;
    int nProductId;
    const char* pszSku;
    bool bCapture;
};

// The three UVC models share one USB identity and differ by the SKU inside the serial number; the
// VX320CDuo is a capture device reached through its USB SDK.
// The digits that end the serial number of the scenario's first camera; each further camera's number is one more.
constexpr unsigned long long kFirstSerialTail = 2503150042ULL;

// DefaultDevice and DefaultProductInfo search these rows, and a scenario naming a model without a
// row is refused. The SKU is text so that its leading zeros survive.
constexpr ModelDefaults kModels[] = {
    {"VX310", 0x0BDA, 0x5830, "0001", false},
    {"VX310Plus", 0x0BDA, 0x5830, "0040", false},
    {"VR310", 0x0BDA, 0x5830, "0031", false},
    {"VX320CDuo", 0x2BDF, 0x0102, "0320", true},
    {"VQ72", 0x3474, 0x4321, "0072", false},
    // A capture device with a serial command channel, simulated by a program of its own (sim/vx340se).
    {"VX340SE", 0x1D6B, 0x0102, "0000", false},
    {"VX310Max", 0x3474, 0x4962, "0310", false},
};

// The login the cameras leave the factory with, supplied by the build.
#ifdef CORVALE_SIM_FACTORY_PASSWORD
constexpr const char* kFactoryPassword = CORVALE_SIM_FACTORY_PASSWORD;
#else
constexpr const char* kFactoryPassword = "";
#endif

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// Starts from a fresh Scenario, so devices and events read before the error are dropped with it.
Scenario Failed(const std::string& sError)
{
    Scenario scenario;
    scenario.sError = sError;
    return scenario;
}

// Reads an integer given as a number or as text ("0x0BDA", "3034"). A number must be whole and within the
// range of int: cJSON would cut 2.5 to 2 and 1e400 to INT_MAX, and the latter prints back as null.
bool ReadInt(const cJSON* pItem, int& nValue)
{
    if (cJSON_IsNumber(pItem)) {
        const double dValue = pItem->valuedouble;
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        // The test must come before the cast, because casting a double outside the range of int is
        // undefined.
        if (!(dValue >= std::numeric_limits<int>::min() && dValue <= std::numeric_limits<int>::max())
            || std::trunc(dValue) != dValue)
            return false;
        nValue = static_cast<int>(dValue);
        return true;
    }
    if (cJSON_IsString(pItem)) {
        try {
            size_t nUsed = 0;
            // Base 0 lets the prefix choose the base: "0x0BDA" gives 3034 and "010" gives 8. Text
            // without a number or beyond int throws and ends in the catch.
            nValue = std::stoi(pItem->valuestring, &nUsed, 0);
            // Refuses trailing characters: "12ab" uses 2 of its 4. The value has been written by
            // then, so callers must not use it after a false.
            return nUsed == std::string(pItem->valuestring).size();
        } catch (...) {
            return false;
        }
    }
    return false;
}

// Reads a list of integers.
bool ReadIntList(const cJSON* pItem, std::vector<int>& values)
{
    if (!cJSON_IsArray(pItem))
        return false;
    // A list in the scenario replaces the former content instead of adding to it. After a failure
    // the entries read so far remain.
    values.clear();
    const cJSON* pValue = nullptr;
    cJSON_ArrayForEach(pValue, pItem)
    {
        int nValue = 0;
        if (!ReadInt(pValue, nValue))
            return false;
        values.push_back(nValue);
    }
    return true;
}

bool ReadNumberList(const cJSON* pItem, std::vector<double>& values)
{
    if (!cJSON_IsArray(pItem))
        return false;
    values.clear();
    const cJSON* pValue = nullptr;
    cJSON_ArrayForEach(pValue, pItem)
    {
        // A number too large for a double, such as 1e400, is parsed as infinity and is refused
        // here.
        if (!cJSON_IsNumber(pValue) || !std::isfinite(pValue->valuedouble))
            return false;
        values.push_back(pValue->valuedouble);
    }
    return true;
}

// A command of a USB SDK camera: its number, "login" or "stream".
bool ReadCommand(const cJSON* pItem, int& nCommand)
{
    // The words are tested before ReadInt, which would fail on them because they hold no digits.
    if (cJSON_IsString(pItem) && std::string(pItem->valuestring) == "login") {
        nCommand = kCommandLogin;
        return true;
    }
    if (cJSON_IsString(pItem) && std::string(pItem->valuestring) == "stream") {
        nCommand = kCommandStream;
        return true;
    }
    // Numbers must be above 0; the two words return their constants without passing this test.
    return ReadInt(pItem, nCommand) && nCommand > 0;
}

// Fills the device from one JSON object. On false sError says why and the device may be half
// filled, so the caller must discard it. Of a key given twice the later value wins, except for the
// model, where the first one counts.
bool ReadDevice(const cJSON* pObject, DeviceSpec& device, std::string& sError)
{
    const cJSON* pModel = cJSON_GetObjectItemCaseSensitive(pObject, "model");
    if (!cJSON_IsString(pModel)) {
        sError = "a device has no \"model\" text";
        return false;
    }
    // Replaces the whole device, so it must come before any key is applied; the order of the keys
    // in the file then does not matter to the defaults.
    device = DefaultDevice(pModel->valuestring);
    // DefaultDevice has no error result; an empty model is its sign for an unknown name.
    if (device.sModel.empty()) {
        sError = std::string("unknown model \"") + pModel->valuestring + "\"";
        return false;
    }

    // Each table pairs a JSON key with the address of a member of this device, so a further plain
    // setting needs just one row in the table of its type. The pointers are good only while the
    // caller's device exists.
    struct IntField {
        const char* pszKey;
        int* pValue;
    } intFields[] = {
        {"vendor_id", &device.nVendorId},
        {"product_id", &device.nProductId},
        {"fps", &device.nFps},
        {"init_fails", &device.nInitFails},
        {"open_fails", &device.nOpenFails},
        {"stream_start_fails", &device.nStreamStartFails},
        {"read_fails_after", &device.nReadFailsAfter},
        {"read_fails_count", &device.nReadFailsCount},
        {"stall_after_frames", &device.nStallAfterFrames},
        {"stall_ms", &device.nStallMs},
        {"uart_port", &device.nUartPort},
        {"scene_distance_mm", &device.nSceneDistanceMm},
        {"login_attempts", &device.nLoginAttempts},
        {"lock_seconds", &device.nLockSeconds},
        {"locked_seconds", &device.nLockedSeconds},
        {"enum_fails", &device.nEnumFails},
        {"login_error", &device.nLoginError},
        {"not_ready_polls", &device.nNotReadyPolls},
        {"busy_state", &device.nBusyState},
        {"command_state_fails", &device.nCommandStateFails},
        {"core_not_ready_polls", &device.nCoreNotReadyPolls},
        {"short_frames", &device.nShortFrames},
        {"null_frames", &device.nNullFrames},
        {"stream_width", &device.nStreamWidth},
        {"stream_height", &device.nStreamHeight},
    };
    struct BoolField {
        const char* pszKey;
        bool* pValue;
    } boolFields[] = {
        {"plugged", &device.bPlugged},
        {"capture", &device.bCapture},
        {"activated", &device.bActivated},
        {"calibration_unreadable", &device.bCalibrationUnreadable},
        {"faults_on_every_plug", &device.bFaultsOnEveryPlug},
        {"stall_holds", &device.bStallHolds},
        {"restarts_fail", &device.bRestartsFail},
    };
    struct TextField {
        const char* pszKey;
        std::string* pValue;
    } textFields[] = {
        {"name", &device.sName},
        {"product_info", &device.sProductInfo},
        {"device_info", &device.sDeviceInfo},
        {"driver", &device.sDriver},
        {"password", &device.sPassword},
    };
    struct ObjectField {
        const char* pszKey;
        std::string* pJson;
    } objectFields[] = {
        {"serial", &device.sSerialJson},
        {"firmware", &device.sFirmwareJson},
    };

    // Walks the keys that are present rather than looking up the known ones, so a misspelt key is
    // reported instead of silently leaving a default in place.
    for (const cJSON* pItem = pObject->child; pItem; pItem = pItem->next) {
        const std::string sKey = pItem->string ? pItem->string : "";
        if (sKey == "model")
            continue;
        if (sKey == "calibration") {
            // The count matches the 24 doubles of Calibration, whose entries are read by fixed
            // index.
            if (!ReadNumberList(pItem, device.calibration) || device.calibration.size() != 24) {
                sError = "\"calibration\" is not a list of 24 numbers";
                return false;
            }
            continue;
        }
        if (sKey == "pixel_order") {
            // The result is null for anything but a text, so the test below covers a wrong type as
            // well as a wrong word.
            const char* pszOrder = cJSON_GetStringValue(pItem);
            if (!pszOrder || (std::string(pszOrder) != "yuyv" && std::string(pszOrder) != "uyvy")) {
                sError = "\"pixel_order\" is not \"yuyv\" or \"uyvy\"";
                return false;
            }
            device.bUyvy = std::string(pszOrder) == "uyvy";
            continue;
        }
        if (sKey == "stuck_after") {
            if (!ReadCommand(pItem, device.nStuckAfter)) {
                sError = "\"stuck_after\" is not a command number, \"login\" or \"stream\"";
                return false;
            }
            continue;
        }
        if (sKey == "refused_commands") {
            if (!ReadIntList(pItem, device.refusedCommands)) {
                sError = "\"refused_commands\" is not a list of numbers";
                return false;
            }
            continue;
        }
        // Set by whichever table holds the key; if it is still false after the four searches, the
        // key is refused.
        bool bKnown = false;
        for (const BoolField& field : boolFields) {
            if (sKey != field.pszKey)
                continue;
            bKnown = true;
            if (!cJSON_IsBool(pItem)) {
                sError = "\"" + sKey + "\" is not true or false";
                return false;
            }
            *field.pValue = cJSON_IsTrue(pItem);
        }
        for (const IntField& field : intFields) {
            if (sKey != field.pszKey)
                continue;
            bKnown = true;
            if (!ReadInt(pItem, *field.pValue)) {
                sError = "\"" + sKey + "\" is not a number";
                return false;
            }
        }
        for (const TextField& field : textFields) {
            if (sKey != field.pszKey)
                continue;
            bKnown = true;
            if (!cJSON_IsString(pItem)) {
                sError = "\"" + sKey + "\" is not a text";
                return false;
            }
            *field.pValue = pItem->valuestring;
        }
        for (const ObjectField& field : objectFields) {
            if (sKey != field.pszKey)
                continue;
            bKnown = true;
            // The device keeps these objects as compact JSON text. cJSON allocates that text, so
            // it is copied into the string and then released with cJSON_free. A value that is no
            // object gives null and takes the same error path as a failed print.
            char* pszJson = cJSON_IsObject(pItem) ? cJSON_PrintUnformatted(pItem) : nullptr;
            if (!pszJson) {
                sError = "\"" + sKey + "\" is not a JSON object";
                return false;
            }
            *field.pJson = pszJson;
            cJSON_free(pszJson);
        }
        if (!bKnown) {
            sError = "unknown device key \"" + sKey + "\"";
            return false;
        }
    }
    // The limits are tested once after the loop, so they hold for the defaults too and not just
    // for values given in the file.
    if (device.nFps <= 0 || device.nFps > 1000) {
        sError = "\"fps\" must be 1 to 1000";
        return false;
    }
    if (device.nSceneDistanceMm < 200 || device.nSceneDistanceMm > 100000) {
        sError = "\"scene_distance_mm\" must be 200 to 100000";
        return false;
    }
    return true;
}

// {"at_ms": 3000, "unplug": 0} or {"at_ms": 5000, "plug": 0}: the number is the device's index.
bool ReadEvent(const cJSON* pObject, size_t nDevices, PlugEvent& event, std::string& sError)
{
    bool bHasTime = false;
    // Counts "plug" and "unplug" together, so an event with both reaches 2 and is refused like one
    // with neither.
    int nActions = 0;
    for (const cJSON* pItem = pObject->child; pItem; pItem = pItem->next) {
        const std::string sKey = pItem->string ? pItem->string : "";
        int nValue = 0;
        // The key is tested before its value, so an unknown key is named as such even when its
        // value is no number.
        if (sKey != "at_ms" && sKey != "plug" && sKey != "unplug") {
            sError = "unknown event key \"" + sKey + "\"";
            return false;
        }
        if (!ReadInt(pItem, nValue)) {
            sError = "\"" + sKey + "\" is not a number";
            return false;
        }
        if (sKey == "at_ms") {
            bHasTime = true;
            event.nAtMs = nValue;
            continue;
        }
        ++nActions;
        event.bPlug = sKey == "plug";
        event.nDevice = nValue;
    }
    // Only the single time is tested. Events are neither sorted nor compared with each other, so
    // they keep the order of the file.
    if (!bHasTime || event.nAtMs < 0) {
        sError = "an event needs \"at_ms\" of 0 or more";
        return false;
    }
    if (nActions != 1) {
        sError = "an event needs one of \"plug\" and \"unplug\"";
        return false;
    }
    // Devices count from 0 in list order: with two devices 0 and 1 pass and 2 is refused.
    if (event.nDevice < 0 || static_cast<size_t>(event.nDevice) >= nDevices) {
        sError = "an event names no device of the list";
        return false;
    }
    return true;
}

} // namespace

// Builds the product text from the model's SKU and the device's position: VR310 at position 2
// gives "PN:VR310;SN:P200312503150044;HW:V1.0". An unknown model gives an empty text.
std::string DefaultProductInfo(const std::string& sModel, size_t nDevice)
{
    for (const ModelDefaults& model : kModels) {
        if (sModel == model.pszModel)
            return std::string("PN:") + model.pszModel + ";SN:P2" + model.pszSku
                   + std::to_string(kFirstSerialTail + nDevice) + ";HW:V1.0";
    }
    return std::string();
}

// Cuts the serial number out of the product text, from behind "SN:" up to the next semicolon.
// Without "SN:" the result is empty; without a closing semicolon it runs to the end of the text.
std::string SerialNumber(const DeviceSpec& device)
{
    const std::string& sInfo = device.sProductInfo;
    const size_t nStart = sInfo.find("SN:");
    if (nStart == std::string::npos)
        return std::string();
    const size_t nEnd = sInfo.find(';', nStart);
    // Both 3s are the length of "SN:": one skips it, the other takes it off the length counted
    // from nStart.
    return sInfo.substr(nStart + 3, nEnd == std::string::npos ? std::string::npos : nEnd - nStart - 3);
}

// Copies the row of the model into a new spec. If no row matches, the spec keeps its initial
// values, and ReadDevice recognises this by the empty model.
DeviceSpec DefaultDevice(const std::string& sModel)
{
    DeviceSpec device;
    for (const ModelDefaults& model : kModels) {
        if (sModel != model.pszModel)
            continue;
        device.sModel = model.pszModel;
        device.sName = std::string(model.pszModel) + " Thermal Camera";
        device.nVendorId = model.nVendorId;
        device.nProductId = model.nProductId;
        // The position in the scenario is not known here, so this is the text of a first camera;
        // ParseScenario replaces it unless the scenario gives its own.
        device.sProductInfo = DefaultProductInfo(sModel, 0);
        device.sDeviceInfo = std::string(model.pszModel) + " FW 1.3.7";
        device.bCapture = model.bCapture;
        // The dual-light camera starts in white hot, so its picture's luminance rises with the temperature.
        if (device.sModel == "VX310Max")
            device.nInitialColour = 0;
        device.sPassword = kFactoryPassword;
    }
    return device;
}

Scenario ParseScenario(const std::string& sJson)
{
    // Owns the parsed tree and frees it on each return below. What the scenario keeps is copied
    // out into its own strings and numbers before that.
    JsonPtr root(cJSON_Parse(sJson.c_str()), &cJSON_Delete);
    if (!root)
        return Failed("not valid JSON");
    if (!cJSON_IsObject(root.get()))
        return Failed("the scenario is not a JSON object");

    Scenario scenario;
    const cJSON* pClock = cJSON_GetObjectItemCaseSensitive(root.get(), "clock");
    // A missing "clock" keeps the default of Scenario; a present one must be one of the two words.
    if (pClock) {
        const char* pszClock = cJSON_GetStringValue(pClock);
        if (!pszClock || (std::string(pszClock) != "real" && std::string(pszClock) != "stepped"))
            return Failed("\"clock\" is not \"real\" or \"stepped\"");
        scenario.bSteppedClock = std::string(pszClock) == "stepped";
    }
    const cJSON* pDevices = cJSON_GetObjectItemCaseSensitive(root.get(), "devices");
    // A missing list is allowed: the pointer is null and the loop below then runs zero times. The
    // same holds for the ports and events.
    if (pDevices && !cJSON_IsArray(pDevices))
        return Failed("\"devices\" is not a list");
    const cJSON* pDevice = nullptr;
    cJSON_ArrayForEach(pDevice, pDevices)
    {
        if (!cJSON_IsObject(pDevice))
            return Failed("a device is not a JSON object");
        DeviceSpec device;
        std::string sError;
        if (!ReadDevice(pDevice, device, sError))
            return Failed(sError);
        // Each camera has a serial number of its own, as real ones have, unless the scenario gives its product text.
        if (!cJSON_GetObjectItemCaseSensitive(pDevice, "product_info"))
            device.sProductInfo = DefaultProductInfo(device.sModel, scenario.devices.size());
        // The list's size before this line is the device's index. It numbers the default serial,
        // so the third device ends in 2503150044, and it is the number by which events name the
        // device.
        scenario.devices.push_back(device);
    }
    const cJSON* pPorts = cJSON_GetObjectItemCaseSensitive(root.get(), "serial_ports");
    if (pPorts && !cJSON_IsArray(pPorts))
        return Failed("\"serial_ports\" is not a list");
    const cJSON* pPort = nullptr;
    cJSON_ArrayForEach(pPort, pPorts)
    {
        int nPort = 0;
        if (!ReadInt(pPort, nPort) || nPort < 0)
            return Failed("a serial port is not a number of 0 or more");
        scenario.serialPorts.push_back(nPort);
    }
    // Read after the devices because ReadEvent checks indexes against the final count. The lookup
    // goes by name, so "events" may stand before "devices" in the file.
    const cJSON* pEvents = cJSON_GetObjectItemCaseSensitive(root.get(), "events");
    if (pEvents && !cJSON_IsArray(pEvents))
        return Failed("\"events\" is not a list");
    const cJSON* pEvent = nullptr;
    cJSON_ArrayForEach(pEvent, pEvents)
    {
        if (!cJSON_IsObject(pEvent))
            return Failed("an event is not a JSON object");
        PlugEvent event;
        std::string sError;
        if (!ReadEvent(pEvent, scenario.devices.size(), event, sError))
            return Failed(sError);
        scenario.events.push_back(event);
    }
    return scenario;
}

Scenario LoadScenario(const std::string& sPath)
{
    std::ifstream file(sPath, std::ios::binary);
    if (!file)
        return Failed("cannot read " + sPath);
    std::ostringstream text;
    // Copies the whole file in one go. An empty file leaves an empty text, which ParseScenario
    // reports as not valid JSON.
    text << file.rdbuf();
    Scenario scenario = ParseScenario(text.str());
    // Puts the path before parse errors, so the line that Hardware prints names the file; the
    // message for an unreadable file already contains it.
    if (!scenario.sError.empty())
        scenario.sError = sPath + ": " + scenario.sError;
    return scenario;
}

} // namespace sim
