// Keeps a camera command from being repeated too soon: a command passes when none of its kind passed before, or
// when the last one that passed lies more than kSpacingMs back on a monotonic millisecond clock. A refused
// command leaves the time of the last one as it was, so clicking on does not stretch the wait.
#pragma once

#include <QtGlobal>

#include <optional>

class CommandGuard
{
public:
    static constexpr qint64 kSpacingMs = 3000;

    // True when the command may run now (nNowMs is then kept as the time of the last command).
    bool Pass(qint64 nNowMs);

private:
    std::optional<qint64> m_nLastMs;
};
