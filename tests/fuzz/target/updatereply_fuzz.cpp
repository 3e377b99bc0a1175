// libFuzzer target for the reply of the update service: any body up to the size the check reads. The answer is
// 0 or 1 whatever the body; it does not depend on how the JSON is laid out or on the message; the last package
// decides (one more package of this program's own version gives 0, one of a newer version gives 1 wherever a
// newer version was already reported, an older first package changes nothing); and the version comparison is
// a strict order on the versions the body names.
#include "PublicDefsData.h"
#include "QServerUser.h"
#include "FuzzSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

using FuzzSupport::Require;

namespace {

// The reply with its packages replaced by first, the packages, then last (a null value is left out).
QByteArray WithPackages(QJsonObject reply, const QJsonValue& first, const QJsonArray& packages, const QJsonValue& last)
{
    QJsonArray data;
    if (!first.isNull())
        data.append(first);
    for (const QJsonValue& package : packages)
        data.append(package);
    if (!last.isNull())
        data.append(last);
    reply.insert(QStringLiteral("data"), data);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

void CheckOrder(const QString& sFirst, const QString& sSecond)
{
    Require(!QServerUser::compareVersion(sFirst, sFirst));
    Require(!(QServerUser::compareVersion(sFirst, sSecond) && QServerUser::compareVersion(sSecond, sFirst)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The check writes the reply and the service's message to the debug stream.
    qInstallMessageHandler(FuzzSupport::DropMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > QServerUser::kMaxReplyBytes)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(pData), static_cast<int>(nSize));
    const int nResult = QServerUser::ReadReply(body).Result();
    Require(nResult == 0 || nResult == 1);

    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        Require(nResult == 0);
        return 0;
    }
    Require(QServerUser::ReadReply(document.toJson(QJsonDocument::Indented)).Result() == nResult);
    Require(QServerUser::ReadReply(document.toJson(QJsonDocument::Compact)).Result() == nResult);
    QJsonObject reply = document.object();
    const QString sOwn = QLatin1String(kAppVersion);
    const QJsonObject own{{QStringLiteral("versionNo"), sOwn}};
    const QJsonObject newer{{QStringLiteral("versionNo"), QStringLiteral("V99.0")}};
    const QJsonObject older{{QStringLiteral("versionNo"), QStringLiteral("V0.1")}};

    const QJsonValue data = reply.value(QStringLiteral("data"));
    QJsonArray packages = data.toArray();
    if (data.isArray()) {
        if (!packages.isEmpty())
            Require(QServerUser::ReadReply(WithPackages(reply, older, packages, QJsonValue())).Result() == nResult);
        for (const QJsonValue& package : packages) {
            const QString sVersion = package.toObject().value(QStringLiteral("versionNo")).toString();
            CheckOrder(sVersion, sOwn);
            CheckOrder(sVersion, packages.first().toObject().value(QStringLiteral("versionNo")).toString());
        }
    } else {
        Require(nResult == 0);
        packages = QJsonArray();
    }
    Require(QServerUser::ReadReply(WithPackages(reply, QJsonValue(), packages, own)).Result() == 0);
    if (nResult == 1)
        Require(QServerUser::ReadReply(WithPackages(reply, QJsonValue(), packages, newer)).Result() == 1);
    reply.remove(QStringLiteral("msg"));
    Require(QServerUser::ReadReply(QJsonDocument(reply).toJson()).Result() == nResult);
    return 0;
}
