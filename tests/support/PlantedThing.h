// Something other than a plain file put at a file's name, as another program or user might: a pipe (which blocks
// whoever opens it for reading until a writer comes), a link to a device, a link to a pipe, a folder. A planted
// pipe is watched: should the program under test open it and wait, the watch opens it for writing after a
// generous deadline, which ends that wait, and says so, so that a hang fails the case instead of the whole run.
#pragma once

#include <QString>

#include <atomic>
#include <thread>

class PlantedThing {
public:
    enum Kind { Pipe, LinkToDevice, LinkToPipe, Folder };

    // Puts the thing at sPath in place of whatever is there. A pipe a link leads to lies beside it.
    PlantedThing(Kind eKind, const QString& sPath);
    ~PlantedThing();
    PlantedThing(const PlantedThing&) = delete;
    PlantedThing& operator=(const PlantedThing&) = delete;

    [[nodiscard]] bool IsPlanted() const { return m_bPlanted; }
    // Whether the program was found waiting on the planted pipe (and was let go by the watch).
    [[nodiscard]] bool WasWaitedOn() const { return m_bWaitedOn; }

    static const char* Name(Kind eKind);

private:
    void Watch();

    QString m_sPipe;
    bool m_bPlanted = false;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bWaitedOn{false};
    std::thread m_watch;
};
