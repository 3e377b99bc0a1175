// The update client: asks the update service whether a newer version of the program exists.
#pragma once

#include "UpdateCheckOutcome.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QNetworkReply;

class QServerUser : public QObject
{
    Q_OBJECT

public:
    // How long the check waits for the service before it counts as unanswered.
    static constexpr int kReplyWaitMs = 3000;

    static constexpr const char* kRequestPath = "/api/v1/outProduce/softPackage/getAppUpatePack?";
    static constexpr int kDownloadPlatformId = 4;
    static constexpr const char* kSoftCode = "VX340_SE_ToolsSW_CORVALE_PC";
    static constexpr int kCodeSuccess = 2000;
    static constexpr int kCodeServiceTimeout = 5003;
    // A reply body longer than this is no valid answer (those are a few hundred bytes): it counts as no update.
    static constexpr qint64 kMaxReplyBytes = 64 * 1024;

    // Everything one check sends; the clock and the nonce are inputs so that a request can be reproduced.
    struct UpdateRequest {
        QString sServerAddress;
        QString sAppKey;
        QString sAppSecret;
        int nPackageLangId = 0;
        QDateTime now;
        qint32 nNonce = 0;
    };

    static QSharedPointer<QServerUser> instance();

    // 1 when the service names a version newer than this program's, 0 otherwise (failures included). Without the
    // address, key and secret of the update service (UpdateServiceSetup) it asks nothing and gives 0.
    int checkPelsoForceUpdate(int nPackageLangId);
    // The same check, telling a failure (and its cause) from an answer that no newer version exists.
    UpdateCheckOutcome CheckForUpdate(int nPackageLangId);
    // The request of a check now: the configured address and key, the current time and a fresh nonce.
    static UpdateRequest CurrentRequest(int nPackageLangId);
    // The exchange itself, waiting at most nWaitMs for the reply.
    UpdateCheckOutcome RunCheck(const UpdateRequest& request, int nWaitMs);

    // "appkey=..&nonceStr=..&timestamp=..&sign=.."
    static QString SignedQuery(const QString& sAppKey, const QString& sAppSecret, qint32 nNonce,
                               qint64 nTimestampMs);
    static QByteArray RequestBody(int nPackageLangId, const QDateTime& now);
    // What a reply body says: a newer version, none, or nothing to rely on (not a JSON object, a code other than
    // success, no list of packages, a last package without a version).
    static UpdateCheckOutcome ReadReply(const QByteArray& body);
    static bool compareVersion(const QString& sLocal, const QString& sRemote);
    // Why a check failed, in the language in force now; empty for an outcome that is no failure. Never the
    // request's address, key or signature.
    static QString FailureText(const UpdateCheckOutcome& outcome);

private:
    QServerUser() = default;
    // A reply that ended in an error: an HTTP error status with its reason, or the transport's error.
    static UpdateCheckOutcome TransportFailure(const QNetworkReply& reply);
};
