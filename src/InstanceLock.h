// The lock that one running instance holds: an advisory lock on an open file, which the system releases when the
// process that holds it ends, however it ends (a crash, a kill). Nothing in the file decides who holds it; the
// file only tells the holder's process id, for the message of a start that finds it taken.
#pragma once

#include <QString>

class InstanceLock
{
public:
    enum class State {
        Taken,         // this process holds it
        HeldElsewhere, // a running process holds it
        Unavailable,   // the file cannot be opened or locked: no protection
    };

    explicit InstanceLock(const QString& sPath);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock if no other process holds it; never waits.
    State TryLock();
    // The process id that the holder wrote into the file; 0 when it cannot be read.
    [[nodiscard]] qint64 HolderProcessId() const;
    // Why the lock is unavailable, in the system's words.
    [[nodiscard]] QString ErrorText() const { return m_sError; }

private:
    QString m_sPath;
    int m_nFd = -1;
    QString m_sError;
};
