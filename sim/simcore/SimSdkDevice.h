// What a camera driven through a USB SDK keeps besides its picture: its login account, the state of the
// command it received last, the readiness of its core module and its configuration records. It lives with the
// camera in the simulated hardware, so it outlasts every load of the SDK stand-in.
#pragma once

#include "SimScenario.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sim {

enum class LoginError {
    None,
    NotActivated,  // the camera was never activated
    WrongPassword, // wrong user name or password; attempts are left
    Locked,        // the user is locked for a while
    Other,         // refused with the scenario's error code
};

struct LoginOutcome {
    LoginError eError = LoginError::None;
    int nAttemptsLeft = 0; // wrong passwords still allowed before the user is locked
    int nLockSeconds = 0;  // seconds the user stays locked
    int nError = 0;        // the code of LoginError::Other
};

class SimSdkDevice
{
public:
    using Clock = std::chrono::steady_clock;

    explicit SimSdkDevice(const DeviceSpec& devSpec);

    // Checks a login. A wrong password uses up an attempt; the last one locks the user.
    LoginOutcome Login(const std::string& sUser, const std::string& sPassword, Clock::time_point now = Clock::now());

    // Command nCommand (a configuration number, kCommandLogin or kCommandStream) arrived: its state reads busy
    // for the scenario's polls, then success; after the scenario's stuck command it stays busy.
    void BeginCommand(int nCommand);
    // One read of the command state: false when the read fails, else the state in nState.
    bool PollCommandState(int& nState);
    // One read of the core module's state: true once it is initialised.
    bool PollCoreReady();

    bool TakeEnumFailure();
    bool IsRefused(int nCommand) const;
    // Each true while the scenario's count of such frames is not used up, and uses one.
    bool TakeShortFrame();
    bool TakeNullFrame();

    // Configuration records by command; empty until first stored.
    std::vector<uint8_t> Record(int nCommand) const;
    void SetRecord(int nCommand, std::vector<uint8_t> record);

    static constexpr const char* kUserName = "admin";
    static constexpr int kStateSuccess = 0;

private:
    int LockSecondsLeft(Clock::time_point now) const;

    const DeviceSpec m_spec;
    mutable std::mutex m_mutex;
    int m_nAttemptsLeft;
    bool m_bLocked = false;
    bool m_bLockStarts = false; // the scenario's lock starts with the first login
    Clock::time_point m_lockedUntil{};
    int m_nBusyPollsLeft = 0;
    bool m_bStuck = false;
    int m_nStateFailsLeft;
    int m_nCoreNotReadyLeft;
    int m_nEnumFailsLeft;
    int m_nShortFramesLeft;
    int m_nNullFramesLeft;
    std::map<int, std::vector<uint8_t>> m_records;
};

} // namespace sim
