// The lock that one running instance holds: a lock on the whole of an open file, which the system releases when
// the process that holds it ends, however it ends (a crash, a kill). Nothing in the file decides who holds it; the
// system names the holder, for the message of a start that finds it taken. A file of another user is no lock of
// this user's: it is not taken, whatever it holds.
#pragma once

#include <QString>

class InstanceLock
{
public:
    enum class State {
        Taken,         // this process holds it
        HeldElsewhere, // a running process holds it
        Unavailable,   // the file cannot be opened or locked, or is another user's: no protection
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock of the file at sPath if no other process holds it, once per object; never waits.
    State TryLock(const QString& sPath);
    // The process that holds the lock, as the system names it when TryLock found it held; 0 when it names none
    // (the holder let it go meanwhile, or runs where this process cannot see it).
    [[nodiscard]] qint64 HolderProcessId() const { return m_nHolder; }
    // Why the lock is unavailable.
    [[nodiscard]] QString ErrorText() const { return m_sError; }

private:
    int m_nFd = -1;
    qint64 m_nHolder = 0;
    QString m_sError;
};
