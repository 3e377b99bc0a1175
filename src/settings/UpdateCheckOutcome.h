// What one update check found out: a newer version, none, or nothing it could rely on, and then why, in words for
// the user. A check that failed never reads as "up to date".
#pragma once

#include <QString>

struct UpdateCheckOutcome {
    enum State {
        NotAsked,     // the update service is not set up: nothing was sent
        Failed,       // asked, but no answer that could be read came back
        UpToDate,     // the service names no newer version
        NewerVersion, // the service names a newer version
    };

    State eState = NotAsked;
    // Why the check failed; empty unless it did.
    QString sFailure;

    // 1 for a newer version, 0 otherwise, as the check has always been reported.
    [[nodiscard]] int Result() const { return eState == NewerVersion ? 1 : 0; }

    [[nodiscard]] static UpdateCheckOutcome FailedFor(const QString& sWhy) { return {Failed, sWhy}; }
};
