/*
 * Collects incoming bytes until a whole frame is present, then checks it and logs it as
 * hexadecimal text. Good and bad frames go into the same list, but only a good one is answered or
 * raises the signal. The buffer outlives the call, so a frame may arrive in pieces, or several at
 * once.
 */
#include "CameraPeer.h"

namespace {

constexpr char kHead[] = "\x55\xAA";
constexpr int kOverhead = 6; // head, code, length, check byte, tail
constexpr unsigned char kTail = 0x5A;
constexpr unsigned char kProbe = 0x16;
constexpr unsigned char kUpgrade = 0x20;

} // namespace

void CameraPeer::OnBytes(const QByteArray& bytes)
{
    m_pending += bytes;
    for (;;) {
        // Bytes ahead of a head are dropped once it is found. Four bytes from there are needed
        // before the length at index 3 can be read.
        const int nHead = m_pending.indexOf(QByteArray(kHead, 2));
        if (nHead < 0 || m_pending.size() < nHead + 4)
            return;
        m_pending.remove(0, nHead);
        const int nLength = static_cast<unsigned char>(m_pending[3]);
        if (m_pending.size() < kOverhead + nLength)
            return;
        const QByteArray frame = m_pending.left(kOverhead + nLength);
        m_pending.remove(0, frame.size());
        unsigned nCheck = 0;
        // The sum runs over code, length and data, and the check byte is its low eight bits less
        // one: code 16 with length 00 gives 15.
        for (int i = 2; i < 4 + nLength; ++i)
            nCheck += static_cast<unsigned char>(frame[i]);
        if (static_cast<unsigned char>(frame[4 + nLength]) != static_cast<unsigned char>(nCheck - 1)
            || static_cast<unsigned char>(frame.back()) != kTail) {
            frames << "bad " + frame.toHex().toUpper();
            continue;
        }
        frames << QString::fromLatin1(frame.toHex().toUpper());
        const auto nCode = static_cast<unsigned char>(frame[2]);
        if (nCode == kProbe)
            Write("boot done\r\nVX340 New\r\n");
        else if (nCode == kUpgrade)
            emit signal_upgrade();
    }
}
