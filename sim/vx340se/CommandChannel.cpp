/*
 * Plays the camera's end of the serial command protocol. OnBytes appends what arrives to m_buffer,
 * TakeFrames cuts valid frames out of it, and Apply carries each one out by changing the shared
 * camera state, scheduling an answer or calling an event. A frame may arrive in pieces, so an
 * incomplete one stays in the buffer for the next call. Options can silence the probe's answer,
 * replace it, or hang up after a set number of bytes.
 */
#include "CommandChannel.h"

#include <algorithm>
#include <numeric>

namespace vx340se {

namespace {

constexpr uint8_t kHead0 = 0x55;
constexpr uint8_t kHead1 = 0xAA;
constexpr uint8_t kTail = 0x5A;
constexpr size_t kFrameOverhead = 6; // head (2), code, length, check byte, tail

constexpr uint8_t kProbe = 0x16;
constexpr uint8_t kRange = 0x02;
constexpr uint8_t kShutter = 0x03;
constexpr uint8_t kUpgrade = 0x20;
constexpr uint8_t kPalette = 0x31;

// The sum of code, length and data, less one, modulo 256. For code 31 with the single data byte 02
// it is 31 + 01 + 02 - 01 = 33 (hex), which makes the frame 55 AA 31 01 02 33 5A.
uint8_t CheckByte(uint8_t nCode, const std::vector<uint8_t>& data)
{
    const unsigned nSum = std::accumulate(data.begin(), data.end(), 0u);
    return static_cast<uint8_t>(nCode + data.size() + nSum - 1);
}

// Head, code, length, the data, check byte and tail, in a frame of its whole size from the start.
std::vector<uint8_t> Frame(uint8_t nCode, const std::vector<uint8_t>& data)
{
    constexpr size_t kLead = 4;
    std::vector<uint8_t> frame(kLead + data.size() + 2);
    frame[0] = kHead0;
    frame[1] = kHead1;
    frame[2] = nCode;
    // The length has one byte on the line, so data must not exceed 255 bytes.
    frame[3] = static_cast<uint8_t>(data.size());
    std::copy(data.begin(), data.end(), frame.begin() + kLead);
    frame[kLead + data.size()] = CheckByte(nCode, data);
    frame[kLead + data.size() + 1] = kTail;
    return frame;
}

std::vector<uint8_t> Bytes(const std::string& sText) { return std::vector<uint8_t>(sText.begin(), sText.end()); }

} // namespace

CommandChannel::CommandChannel(SimLoop& loop, CameraState& state, const SerialOptions& options, Events events)
    : PtyDevice(loop), m_state(state), m_options(options), m_events(std::move(events))
{
}

std::vector<uint8_t> CommandChannel::IdentityAnswer(const std::string& sIdentity)
{
    if (sIdentity == "text")
        return Bytes("\r\nboot: ok\r\nVX340 New\r\n");
    if (sIdentity == "garbled") // the reply frame with its code and a letter mangled on the line
        return {kHead0, kHead1, 0x61, 0x08, 'V', 'x', '3', '4', '0', 'N', 'e', 'w', 0x3C, kTail};
    // Any other identity gets the well-formed frame.
    return Frame(kProbe, Bytes("VX340New"));
}

void CommandChannel::OnBytes(const std::vector<uint8_t>& received)
{
    std::vector<uint8_t> bytes = received;
    bool bHangUp = false;
    // The limit cuts the input at an exact byte: with a limit of 10, 8 bytes received and 5
    // arriving, only 2 are kept. Frames completed by those 2 are still applied before the hang-up
    // is reported.
    if (m_options.nHangUpAfterBytes != kNever
        && m_nReceived + static_cast<long long>(bytes.size()) >= m_options.nHangUpAfterBytes) {
        bytes.resize(static_cast<size_t>(std::max<long long>(m_options.nHangUpAfterBytes - m_nReceived, 0)));
        bHangUp = true;
    }
    m_nReceived += static_cast<long long>(bytes.size());
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
    TakeFrames();
    if (bHangUp) {
        if (!m_buffer.empty())
            Report("partial " + Hex(m_buffer.data(), m_buffer.size()));
        Report("hangup");
        m_events.fnHangUp();
    }
}

// Rejected bytes stay at the front of the buffer, counted by nJunk, so that a whole run of them is
// reported in one line before the next frame or at the end of the call.
void CommandChannel::TakeFrames()
{
    size_t nJunk = 0;
    const auto reportJunk = [&] {
        if (nJunk > 0)
            Report("junk " + Hex(m_buffer.data(), nJunk));
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(nJunk));
        nJunk = 0;
    };
    while (nJunk < m_buffer.size()) {
        const uint8_t* p = m_buffer.data() + nJunk;
        const size_t nLeft = m_buffer.size() - nJunk;
        // A lone 55 at the end of the buffer is not junk yet, since its AA may still arrive.
        if (p[0] != kHead0 || (nLeft >= 2 && p[1] != kHead1)) {
            ++nJunk;
            continue;
        }
        if (nLeft < 4 || nLeft < kFrameOverhead + p[3])
            break; // a frame still arriving
        const std::vector<uint8_t> data(p + 4, p + 4 + p[3]);
        const size_t nSize = kFrameOverhead + data.size();
        // Only the first byte of a failed candidate is given up, so a real frame that begins
        // inside it is still found.
        if (p[nSize - 2] != CheckByte(p[2], data) || p[nSize - 1] != kTail) {
            ++nJunk;
            continue;
        }
        // Erasing the junk moves the frame to the front of the buffer and makes p invalid, so the
        // lines below read from m_buffer again.
        reportJunk();
        Report("frame " + Hex(m_buffer.data(), nSize));
        const uint8_t nCode = m_buffer[2];
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(nSize));
        Apply(nCode, data);
    }
    reportJunk();
}

void CommandChannel::Apply(uint8_t nCode, const std::vector<uint8_t>& data)
{
    DeviceParameters parameters = m_state.Parameters();
    switch (nCode) {
    case kProbe:
        if (!m_options.bSilent)
            Later(m_options.nReplyDelayMs, [this] {
                Port().Write(IdentityAnswer(m_options.sIdentity));
                Report("answered");
            });
        break;
    case kPalette:
        // A palette out of range changes nothing and draws no report beyond the frame's own.
        if (data.size() == 1 && data[0] < kPaletteCount) {
            parameters.nPalette = data[0];
            m_state.SetParameters(parameters);
        }
        break;
    case kRange:
        if (data.size() == 1) {
            parameters.nRange = data[0] == 0 ? 0 : 1;
            m_state.SetParameters(parameters);
        }
        break;
    case kShutter:
        m_state.CloseShutter();
        break;
    case kUpgrade:
        Later(m_options.nUpgradeRebootMs, [this] { m_events.fnUpgrade(); });
        break;
    default:
        Report("unknown command");
        break;
    }
}

} // namespace vx340se
