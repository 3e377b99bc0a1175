/*
 * Asks the update service whether a newer version is offered and turns the answer or the failure
 * into an UpdateCheckOutcome. CurrentRequest gathers the address, keys, time and nonce; RunCheck
 * signs them, posts the JSON body and waits in a local event loop for the reply, the time limit or
 * an overlong body. ReadReply then judges the JSON, with compareVersion deciding on each package,
 * while TransportFailure handles requests that failed on the way. FailureText words an outcome for
 * the user as a separate step. As time and nonce travel in the request, signing and body building
 * give the same result for the same input.
 */
#include "QServerUser.h"

#include "PublicDefsData.h"
#include "UpdateServiceSetup.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

QSharedPointer<QServerUser> g_pServerUser;
QMutex g_serverUserMutex;

// Takes the code as a number or as text: 500 and "500" both give 500. An empty string, null or
// text that is no number gives 0.
int CodeOf(const QJsonValue& code)
{
    if (code.isString() && !code.toString().isEmpty())
        return code.toString().toInt(nullptr, 10);
    return code.toInt();
}

} // namespace

QSharedPointer<QServerUser> QServerUser::instance()
{
    if (g_pServerUser.isNull()) {
        QMutexLocker locker(&g_serverUserMutex);
        if (g_pServerUser.isNull())
            g_pServerUser.reset(new QServerUser);
    }
    return g_pServerUser;
}

int QServerUser::checkPelsoForceUpdate(int nPackageLangId)
{
    return CheckForUpdate(nPackageLangId).Result();
}

UpdateCheckOutcome QServerUser::CheckForUpdate(int nPackageLangId)
{
    return RunCheck(CurrentRequest(nPackageLangId), kReplyWaitMs);
}

QServerUser::UpdateRequest QServerUser::CurrentRequest(int nPackageLangId)
{
    UpdateRequest request;
    request.sServerAddress = g_sServerAddress;
    request.sAppKey = g_sAppKey;
    request.sAppSecret = g_sAppSecret;
    request.nPackageLangId = nPackageLangId;
    // One moment serves both the signed timestamp and the body's queryTime, so the two cannot
    // disagree.
    request.now = QDateTime::currentDateTimeUtc();
    // The generator gives 32 unsigned bits, and the upper half of that range turns negative here,
    // so the nonce in the query may carry a minus sign.
    request.nNonce = static_cast<qint32>(QRandomGenerator::global()->generate());
    return request;
}

UpdateCheckOutcome QServerUser::RunCheck(const UpdateRequest& request, int nWaitMs)
{
    // Nothing is asked without the address, nor signed with an empty key or secret.
    const QStringList missing = UpdateServiceSetup::Missing(request.sServerAddress, request.sAppKey,
                                                            request.sAppSecret);
    if (!missing.isEmpty()) {
        qDebug().noquote() << "Update check skipped: the update service is not set up; missing:"
                           << missing.join(", ");
        return UpdateCheckOutcome();
    }

    const QString sQuery =
        SignedQuery(request.sAppKey, request.sAppSecret, request.nNonce, request.now.toMSecsSinceEpoch());
    QNetworkRequest netRequest(QUrl(request.sServerAddress + kRequestPath + sQuery, QUrl::TolerantMode));
    netRequest.setRawHeader("Content-Type", "application/json");
    netRequest.setRawHeader("clientType", "2");
    if (request.sServerAddress.startsWith("https://")) {
        // A certificate that does not pass the check makes the request fail, which
        // TransportFailure then reports. TlsV1_2 names that one protocol version, not a minimum.
        QSslConfiguration sslConfig = QSslConfiguration::defaultConfiguration();
        sslConfig.setPeerVerifyMode(QSslSocket::VerifyPeer);
        sslConfig.setProtocol(QSsl::TlsV1_2);
        netRequest.setSslConfiguration(sslConfig);
    }

    // The reply is a child of this local manager, so each path below is done with it and deletes
    // it before returning.
    QNetworkAccessManager manager;
    QNetworkReply* pReply = manager.post(netRequest, RequestBody(request.nPackageLangId, request.now));
    // The body is held back beyond the limit, and the wait ends as soon as the reply is known to be longer.
    pReply->setReadBufferSize(kMaxReplyBytes + 1);
    bool bTooLong = false;
    // The caller is held here, but its thread goes on handling events, so other slots may run
    // before the check returns.
    QEventLoop loop;
    QTimer waitTimer;
    waitTimer.setSingleShot(true);
    QObject::connect(pReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(pReply, &QNetworkReply::downloadProgress, &loop, [&](qint64 nReceived, qint64 nTotal) {
        // The total is -1 while the length is unknown; then only the bytes received so far can
        // show that the reply is too long.
        if (nReceived > kMaxReplyBytes || nTotal > kMaxReplyBytes) {
            bTooLong = true;
            loop.quit();
        }
    });
    QObject::connect(&waitTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    waitTimer.start(nWaitMs);
    // A reply that has already finished would send no further quit, and the loop would run until
    // the timer.
    if (!pReply->isFinished())
        loop.exec();

    // The loop ends in one of three ways. If the reply is neither too long nor finished, it was
    // the timer.
    if (bTooLong || !pReply->isFinished()) {
        if (bTooLong)
            qDebug() << "Update check: the reply is longer than" << kMaxReplyBytes << "bytes";
        else
            qDebug() << "Update check: no reply within" << nWaitMs << "ms";
        pReply->abort();
        delete pReply;
        // The time is rounded up to whole seconds for the message: 2000 ms gives 2, and 2500 ms
        // gives 3.
        return bTooLong ? UpdateCheckOutcome::FailedFor(UpdateCheckOutcome::UnreadableAnswer)
                        : UpdateCheckOutcome::FailedFor(UpdateCheckOutcome::NoAnswerInTime, (nWaitMs + 999) / 1000);
    }
    // Refused, unreachable, an untrusted certificate, an error status: told by its cause, as the transport's own
    // words name the whole request (its key and signature) and come in one language only.
    if (pReply->error() != QNetworkReply::NoError) {
        // The outcome is taken while the reply still exists, as its status and reason are read
        // from it.
        const UpdateCheckOutcome outcome = TransportFailure(*pReply);
        qDebug() << "Update check failed:" << pReply->error() << "HTTP status"
                 << pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        delete pReply;
        return outcome;
    }
    // Asking for one byte over the limit tells a reply of exactly the allowed length, which
    // passes, from a longer one that no progress signal gave away.
    const QByteArray body = pReply->read(kMaxReplyBytes + 1);
    delete pReply;
    if (body.size() > kMaxReplyBytes) {
        qDebug() << "Update check: the reply is longer than" << kMaxReplyBytes << "bytes";
        return UpdateCheckOutcome::FailedFor(UpdateCheckOutcome::UnreadableAnswer);
    }
    qDebug() << body;
    return ReadReply(body);
}

UpdateCheckOutcome QServerUser::TransportFailure(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt's reader takes the reason's bytes each as a Latin-1 character: the bytes back, read as the UTF-8 they are.
    const QByteArray reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toLatin1();
    // A status of 300 or more, such as 404, is the server's own answer and is reported as such.
    // Without a status, or with a lower one such as a 200 whose body broke off, Qt's error code
    // tells the cause.
    if (status.isValid() && status.toInt() >= 300)
        return UpdateCheckOutcome::FailedFor(UpdateCheckOutcome::HttpError, status.toInt(),
                                             QString::fromUtf8(reason).trimmed());
    return UpdateCheckOutcome::FailedFor(UpdateCheckOutcome::NetworkError, reply.error());
}

QString QServerUser::FailureText(const UpdateCheckOutcome& outcome)
{
    // What nCode holds depends on the cause: seconds waited, the service's code, an HTTP status or
    // a Qt network error. Only NetworkError leaves this switch, to be worded by the next one.
    switch (outcome.eCause) {
    case UpdateCheckOutcome::NoCause:
        return QString();
    case UpdateCheckOutcome::NoAnswerInTime:
        return tr("更新服务在%1秒内没有应答").arg(outcome.nCode);
    case UpdateCheckOutcome::UnreadableAnswer:
        return tr("更新服务的应答无法识别");
    case UpdateCheckOutcome::ServiceError:
        return tr("更新服务返回错误%1").arg(outcome.nCode);
    case UpdateCheckOutcome::HttpError:
        // The reason is filled in last, so a percent sign and digit inside the server's text are
        // not taken for a placeholder.
        return outcome.sReason.isEmpty() ? tr("更新服务以HTTP状态%1应答").arg(outcome.nCode)
                                         : tr("更新服务以HTTP状态%1（%2）应答").arg(outcome.nCode).arg(outcome.sReason);
    case UpdateCheckOutcome::NetworkError:
        break;
    }
    switch (outcome.nCode) {
    case QNetworkReply::ConnectionRefusedError:
        return tr("更新服务拒绝了连接");
    case QNetworkReply::RemoteHostClosedError:
        return tr("更新服务在应答前关闭了连接");
    case QNetworkReply::HostNotFoundError:
        return tr("找不到更新服务的服务器");
    case QNetworkReply::TimeoutError:
        return tr("连接更新服务超时");
    case QNetworkReply::SslHandshakeFailedError:
        return tr("无法与更新服务建立安全连接（证书不受信任或无效）");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return tr("网络不可用");
    default:
        break;
    }
    // Qt numbers its proxy errors in one block, 101 to 199, so a range covers them all.
    if (outcome.nCode >= QNetworkReply::ProxyConnectionRefusedError && outcome.nCode <= QNetworkReply::UnknownProxyError)
        return tr("代理服务器出错（%1）").arg(outcome.nCode);
    return tr("网络错误（%1）").arg(outcome.nCode);
}

QString QServerUser::SignedQuery(const QString& sAppKey, const QString& sAppSecret, qint32 nNonce,
                                 qint64 nTimestampMs)
{
    const QString sQuery =
        QString("appkey=%1&nonceStr=%2&timestamp=%3").arg(sAppKey).arg(nNonce).arg(nTimestampMs);
    // The secret is hashed behind the query but is not part of the string returned. For key K,
    // nonce 7, time 1000 and secret S the hashed text is
    // appkey=K&nonceStr=7&timestamp=1000&appSecret=S. The order of the fields therefore matters:
    // changing it changes the signature.
    const QByteArray signedText = sQuery.toUtf8() + QString("&appSecret=" + sAppSecret).toUtf8();
    const QString sSign =
        QString::fromLatin1(QCryptographicHash::hash(signedText, QCryptographicHash::Md5).toHex().toUpper());
    return sQuery + "&sign=" + sSign;
}

QByteArray QServerUser::RequestBody(int nPackageLangId, const QDateTime& now)
{
    // QJsonObject keeps its members sorted by name, which is also the order the service expects.
    QJsonObject body;
    body.insert("downloadPlatformId", kDownloadPlatformId);
    body.insert("packageLangId", nPackageLangId);
    // Without an AM/PM mark in the format, hh counts 24 hours: five past one in the afternoon UTC
    // is written 13:05:00.
    body.insert("queryTime", now.toUTC().toString("yyyy-MM-dd hh:mm:ss"));
    body.insert("softCodeList", QJsonArray{QString(kSoftCode)});
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

UpdateCheckOutcome QServerUser::ReadReply(const QByteArray& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return UpdateCheckOutcome::FailedFor(UpdateCheckOutcome::UnreadableAnswer);
    QJsonObject reply = document.object();

    // The code is optional: a reply without one is judged by its data alone.
    if (reply.contains("code")) {
        const int nCode = CodeOf(reply.take("code"));
        if (nCode == kCodeServiceTimeout)
            qDebug() << "Update service timed out, code" << nCode;
        else
            qDebug() << reply.value("msg").toString();
        if (nCode != kCodeSuccess)
            return UpdateCheckOutcome::FailedFor(UpdateCheckOutcome::ServiceError, nCode);
    }

    const QJsonValue data = reply.value("data");
    // Missing data reads as an undefined value, which is no array either, and so ends here as
    // unreadable.
    if (!data.isArray())
        return UpdateCheckOutcome::FailedFor(UpdateCheckOutcome::UnreadableAnswer);
    // The last package decides, as each one's comparison replaces the one before.
    UpdateCheckOutcome outcome;
    // An empty list leaves this in place: no package offered means up to date.
    outcome.eState = UpdateCheckOutcome::UpToDate;
    for (const QJsonValue& package : data.toArray()) {
        const QJsonValue versionNo = package.toObject().value("versionNo");
        // An entry that is no object, or whose versionNo is no string, makes the answer unreadable
        // unless a later entry replaces it.
        if (!versionNo.isString())
            outcome = UpdateCheckOutcome::FailedFor(UpdateCheckOutcome::UnreadableAnswer);
        else
            outcome = {compareVersion(kAppVersion, versionNo.toString()) ? UpdateCheckOutcome::NewerVersion
                                                                           : UpdateCheckOutcome::UpToDate};
    }
    return outcome;
}

// True only when sRemote is newer. The first character of each is dropped unread, as the V in
// V1.9.0, and the parts are compared as numbers from the left: V1.9.0 against V1.10.0 is decided
// by 9 < 10, where comparing text would say the opposite. A part that is no number counts as 0.
bool QServerUser::compareVersion(const QString& sLocal, const QString& sRemote)
{
    const QStringList localParts = sLocal.mid(1).split('.', Qt::KeepEmptyParts);
    const QStringList remoteParts = sRemote.mid(1).split('.', Qt::KeepEmptyParts);
    for (int i = 0; i < localParts.size() && i < remoteParts.size(); ++i) {
        const int nLocal = localParts.at(i).toInt(nullptr, 10);
        const int nRemote = remoteParts.at(i).toInt(nullptr, 10);
        if (nLocal < nRemote)
            return true;
        // An older remote part settles it at once, so V2.0 against V1.9 never gets to compare 0
        // with 9.
        if (nLocal > nRemote)
            return false;
    }
    // No part differed: an equal version is not an update.
    return false;
}
