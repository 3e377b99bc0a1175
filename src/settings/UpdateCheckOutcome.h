// What one update check found out: a newer version, none, or nothing it could rely on, and then why. The cause is
// kept as facts (never as words, nor with the request's address), so that it is told in the language the user has
// when it is shown (QServerUser::FailureText). A check that failed never reads as "up to date".
#pragma once

#include <QString>

struct UpdateCheckOutcome {
    enum State {
        NotAsked,     // the update service is not set up: nothing was sent
        Failed,       // asked, but no answer that could be read came back
        UpToDate,     // the service names no newer version
        NewerVersion, // the service names a newer version
    };
    // Why a check failed.
    enum Cause {
        NoCause,
        NoAnswerInTime,   // nCode: the seconds waited
        UnreadableAnswer, // not an answer of the service (not its JSON, no version, far too long)
        ServiceError,     // nCode: the error code the service answered with
        HttpError,        // nCode: the HTTP status; sReason: the reason phrase the server sent with it
        NetworkError,     // nCode: the transport's error (QNetworkReply::NetworkError)
    };

    State eState = NotAsked;
    Cause eCause = NoCause;
    int nCode = 0;
    QString sReason;

    // 1 for a newer version, 0 otherwise, as the check has always been reported.
    [[nodiscard]] int Result() const { return eState == NewerVersion ? 1 : 0; }

    [[nodiscard]] static UpdateCheckOutcome FailedFor(Cause eWhy, int nWhyCode = 0, const QString& sWhyReason = {})
    {
        return {Failed, eWhy, nWhyCode, sWhyReason};
    }
};
