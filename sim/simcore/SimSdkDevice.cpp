/*
 * Plays one camera's scripted faults by counting them down: counters start at the scenario's
 * figures and TakeOne spends one unit per call. Login keeps its own state of attempts and a timed
 * lock, while BeginCommand sets up what PollCommandState then reports. One mutex guards everything
 * that changes.
 */
#include "SimSdkDevice.h"

#include <algorithm>

namespace sim {

namespace {

// Callers hold m_mutex, so the test and the decrement stay together. A zero or negative count
// never fires.
bool TakeOne(int& nLeft)
{
    if (nLeft <= 0)
        return false;
    --nLeft;
    return true;
}

} // namespace

SimSdkDevice::SimSdkDevice(const DeviceSpec& devSpec)
    : m_spec(devSpec),
      m_nAttemptsLeft(std::max(devSpec.nLoginAttempts, 1)),
      m_bLockStarts(devSpec.nLockedSeconds > 0),
      m_nStateFailsLeft(devSpec.nCommandStateFails),
      m_nCoreNotReadyLeft(devSpec.nCoreNotReadyPolls),
      m_nEnumFailsLeft(devSpec.nEnumFails),
      m_nShortFramesLeft(devSpec.nShortFrames),
      m_nNullFramesLeft(devSpec.nNullFrames)
{
}

// Rounds up, so 1 ms left reads as 1 second. Login calls it with the mutex held, so it must not
// lock again.
int SimSdkDevice::LockSecondsLeft(Clock::time_point now) const
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_lockedUntil - now).count();
    return static_cast<int>((left + 999) / 1000);
}

LoginOutcome SimSdkDevice::Login(const std::string& sUser, const std::string& sPassword, Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    LoginOutcome outcome;
    if (m_spec.nLoginError != 0) {
        outcome.eError = LoginError::Other;
        outcome.nError = m_spec.nLoginError;
        return outcome;
    }
    if (!m_spec.bActivated) {
        outcome.eError = LoginError::NotActivated;
        return outcome;
    }
    // The scenario's lock runs from the first login that gets this far, not from construction.
    if (m_bLockStarts) {
        m_bLockStarts = false;
        m_bLocked = true;
        m_lockedUntil = now + std::chrono::seconds(m_spec.nLockedSeconds);
    }
    if (m_bLocked && now < m_lockedUntil) {
        outcome.eError = LoginError::Locked;
        outcome.nLockSeconds = LockSecondsLeft(now);
        return outcome;
    }
    // An expired lock is lifted with a fresh set of attempts before this login's password is
    // checked.
    if (m_bLocked) {
        m_bLocked = false;
        m_nAttemptsLeft = std::max(m_spec.nLoginAttempts, 1);
    }
    if (sUser != kUserName || sPassword != m_spec.sPassword) {
        --m_nAttemptsLeft;
        // With 5 attempts, wrong passwords report 4, 3, 2, 1 and 0. The fifth sets the lock but
        // still answers WrongPassword; while the lock lasts, even the right password then gets
        // Locked.
        if (m_nAttemptsLeft <= 0) {
            m_nAttemptsLeft = 0;
            m_bLocked = true;
            m_lockedUntil = now + std::chrono::seconds(m_spec.nLockSeconds);
        }
        outcome.eError = LoginError::WrongPassword;
        outcome.nAttemptsLeft = m_nAttemptsLeft;
        return outcome;
    }
    m_nAttemptsLeft = std::max(m_spec.nLoginAttempts, 1);
    outcome.nAttemptsLeft = m_nAttemptsLeft;
    return outcome;
}

void SimSdkDevice::BeginCommand(int nCommand)
{
    std::lock_guard lock(m_mutex);
    // Both values are replaced, so a new command frees a stuck one and restarts the busy count.
    m_nBusyPollsLeft = m_spec.nNotReadyPolls;
    m_bStuck = m_spec.nStuckAfter != 0 && nCommand == m_spec.nStuckAfter;
}

bool SimSdkDevice::PollCommandState(int& nState)
{
    std::lock_guard lock(m_mutex);
    if (TakeOne(m_nStateFailsLeft))
        return false;
    // A failed read has already returned without using a busy poll: 1 failure and 2 busy polls
    // give false, busy, busy, success.
    nState = m_bStuck || TakeOne(m_nBusyPollsLeft) ? m_spec.nBusyState : kStateSuccess;
    return true;
}

bool SimSdkDevice::PollCoreReady()
{
    std::lock_guard lock(m_mutex);
    return !TakeOne(m_nCoreNotReadyLeft);
}

bool SimSdkDevice::TakeEnumFailure()
{
    std::lock_guard lock(m_mutex);
    return TakeOne(m_nEnumFailsLeft);
}

bool SimSdkDevice::IsRefused(int nCommand) const
{
    // Needs no lock because the scenario is const.
    return std::find(m_spec.refusedCommands.begin(), m_spec.refusedCommands.end(), nCommand)
           != m_spec.refusedCommands.end();
}

bool SimSdkDevice::TakeShortFrame()
{
    std::lock_guard lock(m_mutex);
    return TakeOne(m_nShortFramesLeft);
}

bool SimSdkDevice::TakeNullFrame()
{
    std::lock_guard lock(m_mutex);
    return TakeOne(m_nNullFramesLeft);
}

std::vector<uint8_t> SimSdkDevice::Record(int nCommand) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_records.find(nCommand);
    return it == m_records.end() ? std::vector<uint8_t>() : it->second;
}

void SimSdkDevice::SetRecord(int nCommand, std::vector<uint8_t> record)
{
    std::lock_guard lock(m_mutex);
    m_records[nCommand] = std::move(record);
}

} // namespace sim
