// The VX340SE simulator's settings and named faults: the "serial" and "firmware" objects of its scenario
// device. A control line on standard input may change one of them while the simulator runs.
#pragma once

#include <string>

namespace vx340se {

constexpr int kNever = -1;

// The camera: what its picture reports at power-on and how its command channel misbehaves.
struct SerialOptions {
    int nPalette = 0;
    int nRange = 1;
    float fDistance = 0.3f;
    float fEmissivity = 0.98f;
    float fAmbient = 25.0f;

    std::string sIdentity = "frame"; // the probe's answer: "frame", "text" (after boot chatter) or "garbled"
    bool bSilent = false;            // never answers the probe
    int nReplyDelayMs = 20;          // when the probe's answer leaves
    int nHangUpAfterBytes = kNever;  // pulls its plug once this many bytes have arrived
    int nCaptureFrames = kNever;     // the capture stream ends after this many frames
    int nUpgradeRebootMs = 300;      // how long the switch into the firmware-update mode takes
    std::string sPort;               // an outside device is the command channel instead of our own
};

// The firmware-update device: its answers and its faults. Device packets are counted from 1.
struct FirmwareOptions {
    bool bStart = false;         // the device is in its firmware-update mode from the start
    int nChunkSize = 4096;
    int nReadyAfterPolls = 2;    // the partition state reports ready from this poll on
    bool bNeverReady = false;
    int nEraseTotal = 64;
    int nEraseStep = 16;         // erase progress added per poll
    bool bEndlessErase = false;  // the erase progress stops one short of the total
    bool bSwayingErase = false;  // ... and then goes back by one and forth again on every poll
    int nGarbageBytes = 0;       // bytes of garbage before every packet the device sends
    int nBadCrcAt = kNever;      // this device packet carries a wrong payload CRC
    int nOversizeAt = kNever;    // this device packet announces a 5000-byte payload
    int nSplitPayloadMs = kNever; // a reply's payload follows its header this much later
    int nSilentAfter = kNever;   // the device sends nothing after this many packets
    int nLateReplyAt = kNever;   // this reply (counted among replies from 1) ...
    int nLateReplyMs = 0;        // ... leaves this much late
    int nLateAckAt = kNever;     // this acknowledgement (counted among acknowledgements from 1) ...
    int nLateAckMs = 0;          // ... leaves this much late, and what follows it after it
    bool bShortReply = false;    // state and erase replies carry 8 payload bytes
    bool bNoResetAck = false;    // the reset is not acknowledged
    int nResetRebootMs = 300;    // how long the return to the camera takes after the reset
    std::string sReceivedDir;    // where each received partition is written, when set
    std::string sNumbering = "mirror"; // "mirror": packets carry the query's number; "own": a counter of its own
    std::string sPort;           // an outside device is the firmware-update device instead of our own
};

// Reads the options from a JSON object text; an empty text leaves the defaults. False with sError set on an
// unknown key or a value of the wrong kind.
bool ParseSerialOptions(const std::string& sJson, SerialOptions& options, std::string& sError);
bool ParseFirmwareOptions(const std::string& sJson, FirmwareOptions& options, std::string& sError);

// Sets one option from a control line's text value ("1", "true", "250", "0.95", a path).
bool SetSerialOption(SerialOptions& options, const std::string& sKey, const std::string& sValue);
bool SetFirmwareOption(FirmwareOptions& options, const std::string& sKey, const std::string& sValue);

} // namespace vx340se
