// The update check: the signed query, the request body, the reading of replies, the version comparison, and
// whole exchanges with a local HTTPS peer, whose outcome the settings menu tells.
#include "DebugCapture.h"
#include "PublicDefsData.h"
#include "QServerUser.h"
#include "QSettingDialog.h"
#include "SettingTestRig.h"
#include "ShownText.h"
#include "TestHttpsServer.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <QUrlQuery>

namespace {

// The literal queries and signatures expected further down are worked from this key and secret, so
// changing either means working out those signatures again. The secret is not a substring of the
// key, so the tests can look for the secret in a query or request that rightly holds the key.
const char* const kKey = "0123456789ABCDEF0123456789ABCDEF";
const char* const kSecret = "FEDCBA9876543210FEDCBA9876543210";
// The same instant appears as these digits in the expected queries and as "2024-03-05 07:08:09" in
// the expected body, so the three have to change together.
const qint64 kTimestampMs = 1709622489000; // 2024-03-05 07:08:09 UTC
// Longer than any test runs.
constexpr int kDayMs = 24 * 60 * 60 * 1000;
// How long a test lets a check wait for a reply that does come (a loaded machine may be slow).
constexpr int kAnswerWaitMs = 60000;
const char* const kNewerReply = R"({"code":2000,"msg":"ok","data":[{"versionNo":"V1.21"}]})";

// Pins the two values that differ from one real check to the next, the time and the nonce, so that
// query, signature and body can be compared with literals. The address is left to the caller
// because it is neither in the query nor signed.
QServerUser::UpdateRequest FixedRequest(const QString& sServerAddress)
{
    QServerUser::UpdateRequest request;
    request.sServerAddress = sServerAddress;
    request.sAppKey = kKey;
    request.sAppSecret = kSecret;
    request.nPackageLangId = 7;
    request.now = QDateTime::fromMSecsSinceEpoch(kTimestampMs, Qt::UTC);
    request.nNonce = 123456789;
    return request;
}

} // namespace

// The first tests call the static helpers of QServerUser without a network. The later ones run
// whole checks through the shared instance, each against a server of its own that records what
// arrives. Qt Test runs the slots in declared order and calls a slot once per row of its _data
// partner. What one test could leave for the next is the certificates, the shared instance and the
// process-wide address, key and secret.
class TestUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compareVersion_data();
    void compareVersion();
    void signedQuery_data();
    void signedQuery();
    void requestBody();
    void readReply_data();
    void readReply();
    void exchangeSendsTheSignedRequest();
    void exchangeReadsTheReply_data();
    void exchangeReadsTheReply();
    void slowReplyCountsAsNone();
    void longReplyCountsAsNone_data();
    void longReplyCountsAsNone();
    void untrustedPeerIsRefused();
    void failureToldByItsCause_data();
    void failureToldByItsCause();
    void serverReplyToldAsText();
    void incompleteSetupSendsNothing_data();
    void incompleteSetupSendsNothing();
    void checkSignsWithTheConfiguredKeyAndFreshNonce();
    void instanceIsShared();

private:
    // Declared before the certificates, so it is destroyed after them; its destructor removes the
    // folder.
    QTemporaryDir m_certificateDir;
    // Holds two pairs of certificate and key: one for the server a check should accept, one for
    // the server it should refuse.
    TestCertificates m_certificates;
};

// Qt Test runs this before the other slots and skips them all if it fails, so no exchange is tried
// without certificates.
void TestUpdate::initTestCase()
{
    QVERIFY(m_certificateDir.isValid());
    QString sError;
    QVERIFY2(m_certificates.Make(m_certificateDir.path(), sError), qPrintable(sError));
    // Has to follow Make, which fills in the certificates. The exchanges that expect an answer
    // depend on this process accepting the server's certificate.
    m_certificates.TrustAuthority();
}

// The rows fix the rule: drop the first character, split at the dots, compare the parts as whole
// numbers from the left, and let the first difference decide. If no compared part differs, the
// remote version is not newer.
void TestUpdate::compareVersion_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<bool>("newer");

    QTest::newRow("next minor") << "V1.20" << "V1.21" << true;
    QTest::newRow("same") << "V1.20" << "V1.20" << false;
    // 20 is compared with 3, so the remote is older; compared as text, "3" would come after "20"
    // and be offered as an update.
    QTest::newRow("parts are numbers, not text") << "V1.20" << "V1.3" << false;
    QTest::newRow("next major") << "V1.20" << "V2.0" << true;
    QTest::newRow("older") << "V1.20" << "V1.19" << false;
    // Only parts that both versions have are compared: 1 equals 1, 20 equals 20, and the trailing
    // 1 is never looked at. The next row is the reverse case, where the remote ends after an equal
    // first part.
    QTest::newRow("extra part not compared") << "V1.20" << "V1.20.1" << false;
    QTest::newRow("shorter remote") << "V1.20" << "V1" << false;
    QTest::newRow("first character ignored") << "V1.20" << "X1.21" << true;
    QTest::newRow("not a number reads 0") << "V1.20" << "V1.x" << false;
    // The remote parts are 0, empty and 21. The empty one keeps its place and reads 0, which is
    // less than 20. Were it skipped, 21 would be compared with 20 and the remote would seem newer.
    QTest::newRow("empty part reads 0") << "V0.20" << "V0..21" << false;
    QTest::newRow("empty remote") << "V1.20" << "" << false;
    // 10 against 1 settles it at the first part, so the missing second part does not matter.
    QTest::newRow("larger first part") << "V1.20" << "V10" << true;
}

void TestUpdate::compareVersion()
{
    QFETCH(QString, local);
    QFETCH(QString, remote);
    QFETCH(bool, newer);
    QCOMPARE(QServerUser::compareVersion(local, remote), newer);
}

void TestUpdate::signedQuery_data()
{
    QTest::addColumn<qint32>("nonce");
    QTest::addColumn<QString>("expected");

    // Signatures worked out separately: MD5 of the query followed by "&appSecret=" and the secret.
    QTest::newRow("positive nonce")
        << qint32(123456789)
        << "appkey=0123456789ABCDEF0123456789ABCDEF&nonceStr=123456789&timestamp=1709622489000"
           "&sign=A142BFA5F59A549BCD7A80EB532E6FE7";
    // Turned into a qint32 this value is -2147483648. Printing it unsigned would change both
    // nonceStr and the text that is signed, hence a signature of its own for this row.
    QTest::newRow("nonce of 2^31 is signed with its minus sign")
        << qint32(quint32(0x80000000u))
        << "appkey=0123456789ABCDEF0123456789ABCDEF&nonceStr=-2147483648&timestamp=1709622489000"
           "&sign=E86EF285E1F13B701CC875E38A1A981D";
}

void TestUpdate::signedQuery()
{
    QFETCH(qint32, nonce);
    QFETCH(QString, expected);
    QCOMPARE(QServerUser::SignedQuery(kKey, kSecret, nonce, kTimestampMs), expected);
    // Looks at the expected text, but since the line above found the result equal to it, this also
    // shows that the secret goes into the signature and not into the query.
    QVERIFY(!expected.contains(kSecret));
}

// The body is compared byte for byte, so the order of the keys and the absence of blanks count
// too. The second check passes the same instant as 08:08:09 at one hour ahead of UTC and still
// expects 07:08:09.
void TestUpdate::requestBody()
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(kTimestampMs, Qt::UTC);
    QCOMPARE(QServerUser::RequestBody(7, now),
             QByteArray(R"({"downloadPlatformId":4,"packageLangId":7,"queryTime":"2024-03-05 07:08:09",)"
                        R"("softCodeList":["VX340_SE_ToolsSW_CORVALE_PC"]})"));
    // A local time is sent as UTC.
    QVERIFY(QServerUser::RequestBody(1, now.toOffsetFromUtc(3600)).contains(R"("queryTime":"2024-03-05 07:08:09")"));
}

// A result of 1 means a newer version, while 0 stands for both "up to date" and "failed". The
// state column is there to tell those two apart.
void TestUpdate::readReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("result");
    // What the check tells the user: a failure is never "up to date".
    QTest::addColumn<int>("state");
    // Held as int because the column is declared as int; the enumeration itself would have to be
    // registered as a metatype first.
    const int nNewer = UpdateCheckOutcome::NewerVersion;
    const int nUpToDate = UpdateCheckOutcome::UpToDate;
    const int nFailed = UpdateCheckOutcome::Failed;

    QTest::newRow("code 2000, newer") << QByteArray(kNewerReply) << 1 << nNewer;
    QTest::newRow("code 2000 as text") << QByteArray(R"({"code":"2000","data":[{"versionNo":"V1.21"}]})") << 1
                                       << nNewer;
    // A reply with no code at all is accepted and judged by its data. A code that is present must
    // read as 2000, so the empty text further down is a failure and not a missing code.
    QTest::newRow("no code, newer") << QByteArray(R"({"data":[{"versionNo":"V2.0"}]})") << 1 << nNewer;
    QTest::newRow("service time-out 5003") << QByteArray(R"({"code":5003,"data":[{"versionNo":"V1.21"}]})") << 0
                                           << nFailed;
    QTest::newRow("5003 as text") << QByteArray(R"({"code":"5003","data":[{"versionNo":"V1.21"}]})") << 0 << nFailed;
    QTest::newRow("other code") << QByteArray(R"({"code":4001,"msg":"bad sign","data":[{"versionNo":"V1.21"}]})")
                                << 0 << nFailed;
    QTest::newRow("code text not a number") << QByteArray(R"({"code":"ok","data":[{"versionNo":"V1.21"}]})") << 0
                                            << nFailed;
    QTest::newRow("code empty text") << QByteArray(R"({"code":"","data":[{"versionNo":"V1.21"}]})") << 0 << nFailed;
    QTest::newRow("same version") << QByteArray(R"({"code":2000,"data":[{"versionNo":"V1.20"}]})") << 0 << nUpToDate;
    QTest::newRow("V1.3 is older") << QByteArray(R"({"code":2000,"data":[{"versionNo":"V1.3"}]})") << 0 << nUpToDate;
    // The list is not searched for the highest version: V1.21 comes first here, yet V1.19 at the
    // end makes the answer "up to date".
    QTest::newRow("last element decides, older last")
        << QByteArray(R"({"code":2000,"data":[{"versionNo":"V1.21"},{"versionNo":"V1.19"}]})") << 0 << nUpToDate;
    QTest::newRow("last element decides, newer last")
        << QByteArray(R"({"code":2000,"data":[{"versionNo":"V1.19"},{"versionNo":"V1.21"}]})") << 1 << nNewer;
    // An empty list is a valid answer that offers nothing, so the program is up to date. A missing
    // list, in the next row, says nothing about versions and is a failure.
    QTest::newRow("empty data") << QByteArray(R"({"code":2000,"data":[]})") << 0 << nUpToDate;
    QTest::newRow("no data") << QByteArray(R"({"code":2000,"msg":"ok"})") << 0 << nFailed;
    QTest::newRow("data not an array") << QByteArray(R"({"code":2000,"data":{"versionNo":"V1.21"}})") << 0 << nFailed;
    QTest::newRow("element not an object") << QByteArray(R"({"code":2000,"data":["V1.21"]})") << 0 << nFailed;
    QTest::newRow("versionNo missing") << QByteArray(R"({"code":2000,"data":[{"version":"V1.21"}]})") << 0 << nFailed;
    QTest::newRow("versionNo not text") << QByteArray(R"({"code":2000,"data":[{"versionNo":2}]})") << 0 << nFailed;
    QTest::newRow("not JSON") << QByteArray("<html>502 Bad Gateway</html>") << 0 << nFailed;
    QTest::newRow("JSON array") << QByteArray(R"([{"versionNo":"V1.21"}])") << 0 << nFailed;
    QTest::newRow("empty body") << QByteArray() << 0 << nFailed;
}

void TestUpdate::readReply()
{
    QFETCH(QByteArray, body);
    QFETCH(int, result);
    QFETCH(int, state);
    const UpdateCheckOutcome outcome = QServerUser::ReadReply(body);
    QCOMPARE(outcome.Result(), result);
    QCOMPARE(int(outcome.eState), state);
    // Ties cause to state in both directions: a failure always carries a cause and any other
    // outcome never does. The next line asks the same of the text shown to the user.
    QCOMPARE(outcome.eCause == UpdateCheckOutcome::NoCause, state != UpdateCheckOutcome::Failed);
    QCOMPARE(QServerUser::FailureText(outcome).isEmpty(), state != UpdateCheckOutcome::Failed);
}

void TestUpdate::exchangeSendsTheSignedRequest()
{
    TestHttpsServer server(m_certificates.serverCertificate, m_certificates.serverKey);
    QVERIFY(server.Start());
    server.SetReply(kNewerReply);

    QCOMPARE(QServerUser::instance()->RunCheck(FixedRequest(server.BaseAddress()), kAnswerWaitMs).Result(), 1);

    QCOMPARE(server.requests.size(), 1);
    // Refers to the record inside the server, so it is valid only while the server lives and its
    // list is unchanged.
    const RecordedRequest& request = server.requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target,
             QByteArray("/api/v1/outProduce/softPackage/getAppUpatePack?appkey=0123456789ABCDEF0123456789ABCDEF"
                        "&nonceStr=123456789&timestamp=1709622489000&sign=A142BFA5F59A549BCD7A80EB532E6FE7"));
    QVERIFY(request.headerLines.contains("Content-Type: application/json"));
    QVERIFY(request.headerLines.contains("clientType: 2"));
    // The body has to carry the same moment as the signed timestamp in the query, which is why it
    // is rebuilt from the same constant.
    QCOMPARE(request.body, QServerUser::RequestBody(7, QDateTime::fromMSecsSinceEpoch(kTimestampMs, Qt::UTC)));
    // Searches the whole request as received, headers included, not just the query and the body
    // checked above.
    QVERIFY(!request.raw.contains(kSecret));
}

// A few of the readReply rows again, this time through a real connection, to show that the body
// reaches the parser intact and that its verdict comes back from RunCheck.
void TestUpdate::exchangeReadsTheReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("result");

    QTest::newRow("newer") << QByteArray(kNewerReply) << 1;
    QTest::newRow("code as text") << QByteArray(R"({"code":"2000","data":[{"versionNo":"V1.21"}]})") << 1;
    QTest::newRow("service time-out") << QByteArray(R"({"code":5003,"data":[{"versionNo":"V1.21"}]})") << 0;
    QTest::newRow("up to date") << QByteArray(R"({"code":2000,"data":[{"versionNo":"V1.20"}]})") << 0;
    QTest::newRow("not JSON") << QByteArray("Service Unavailable") << 0;
}

void TestUpdate::exchangeReadsTheReply()
{
    QFETCH(QByteArray, body);
    QFETCH(int, result);
    TestHttpsServer server(m_certificates.serverCertificate, m_certificates.serverKey);
    QVERIFY(server.Start());
    server.SetReply(body);
    // The peer is reached by name as well; its certificate names both.
    QCOMPARE(QServerUser::instance()->RunCheck(FixedRequest(server.BaseAddress("localhost")), kAnswerWaitMs).Result(),
             result);
    // Exactly one request also for the rows that yield 0: a reply that is refused or cannot be
    // read is not asked for again.
    QCOMPARE(server.requests.size(), 1);
}

void TestUpdate::slowReplyCountsAsNone()
{
    TestHttpsServer server(m_certificates.serverCertificate, m_certificates.serverKey);
    QVERIFY(server.Start());
    // The reply would come a day later: the check has to give up on it to return at all.
    server.SetReply(kNewerReply, kDayMs);

    // Uses the program's own waiting time, which the expected text gives as 3 seconds, so this
    // test takes about that long.
    const UpdateCheckOutcome outcome =
        QServerUser::instance()->RunCheck(FixedRequest(server.BaseAddress()), QServerUser::kReplyWaitMs);
    QCOMPARE(outcome.Result(), 0);
    QCOMPARE(QServerUser::FailureText(outcome), QString("更新服务在3秒内没有应答"));
    // The request did arrive, so it is the wait for the reply that ran out and not the connection
    // that failed.
    QCOMPARE(server.requests.size(), 1);
}

void TestUpdate::longReplyCountsAsNone_data()
{
    QTest::addColumn<int>("bodyBytes");
    QTest::addColumn<int>("result");
    // A valid answer padded with blanks to the size.
    QTest::newRow("at the limit") << int(QServerUser::kMaxReplyBytes) << 1;
    // With the row before it, this pins the limit as inclusive: a body of exactly kMaxReplyBytes
    // is read, and one more byte makes the check fail.
    QTest::newRow("a byte over") << int(QServerUser::kMaxReplyBytes + 1) << 0;
    QTest::newRow("four megabytes") << 4 * 1024 * 1024 << 0;
}

void TestUpdate::longReplyCountsAsNone()
{
    QFETCH(int, bodyBytes);
    QFETCH(int, result);
    TestHttpsServer server(m_certificates.serverCertificate, m_certificates.serverKey);
    QVERIFY(server.Start());
    QByteArray body(kNewerReply);
    // JSON allows blanks after the value, so the padded body stays a valid "newer" answer and only
    // its length can change the result. The size asked for must not be below that of the bare
    // reply, or the count would be negative.
    body.append(QByteArray(bodyBytes - body.size(), ' '));
    server.SetReply(body);
    QCOMPARE(QServerUser::instance()->RunCheck(FixedRequest(server.BaseAddress()), kAnswerWaitMs).Result(), result);
    QCOMPARE(server.requests.size(), 1);
}

void TestUpdate::untrustedPeerIsRefused()
{
    TestHttpsServer server(m_certificates.untrustedCertificate, m_certificates.untrustedKey);
    QVERIFY(server.Start());
    server.SetReply(kNewerReply);

    QCOMPARE(
        QServerUser::instance()->RunCheck(FixedRequest(server.BaseAddress()), QServerUser::kReplyWaitMs).Result(), 0);
    // The connection is given up during the TLS handshake, before any HTTP is sent, so the key and
    // the signature never reach a peer whose certificate is not accepted.
    QVERIFY(server.requests.isEmpty());
}

// sPeer selects the server: "none" for a port nobody listens on, "trusted" or "untrusted" for the
// certificate it shows. An empty status leaves the server's own status in place.
void TestUpdate::failureToldByItsCause_data()
{
    QTest::addColumn<QString>("sPeer");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("sText");
    QTest::newRow("nothing listens") << "none" << QByteArray() << "更新服务拒绝了连接";
    QTest::newRow("HTTP 500") << "trusted" << QByteArray("500 Internal Server Error")
                              << "更新服务以HTTP状态500（Internal Server Error）应答";
    QTest::newRow("HTTP 404") << "trusted" << QByteArray("404 Not Found") << "更新服务以HTTP状态404（Not Found）应答";
    // The blank after 503 ends the code and leaves the reason empty; the text must then drop the
    // brackets as well, not show an empty pair.
    QTest::newRow("HTTP 503 without a reason") << "trusted" << QByteArray("503 ") << "更新服务以HTTP状态503应答";
    QTest::newRow("HTTP 500 with a reason in UTF-8") << "trusted" << QByteArray("500 服务器错误 ü")
                                                     << "更新服务以HTTP状态500（服务器错误 ü）应答";
    QTest::newRow("untrusted certificate") << "untrusted" << QByteArray()
                                           << "无法与更新服务建立安全连接（证书不受信任或无效）";
}

// The check failed: it says why, in the interface's words (the source language here), with an HTTP error's status
// and reason, and nothing of the request: neither its address nor its key, nonce or signature. It never reads as
// "up to date".
void TestUpdate::failureToldByItsCause()
{
    QFETCH(QString, sPeer);
    QFETCH(QByteArray, status);
    QFETCH(QString, sText);
    std::unique_ptr<TestHttpsServer> pServer;
    QString sAddress;
    if (sPeer == "none") {
        // Listening for a moment obtains a port number from the system. The destructor at the end
        // of this block closes it again, so the later connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        sAddress = QString("https://127.0.0.1:%1").arg(closed.serverPort());
    } else {
        pServer = sPeer == "trusted"
                      ? std::make_unique<TestHttpsServer>(m_certificates.serverCertificate, m_certificates.serverKey)
                      : std::make_unique<TestHttpsServer>(m_certificates.untrustedCertificate,
                                                          m_certificates.untrustedKey);
        QVERIFY(pServer->Start());
        // The body says "newer" in every row, so a check that read it despite an error status or a
        // refused certificate would not come out as failed.
        pServer->SetReply(kNewerReply);
        if (!status.isEmpty())
            pServer->SetStatus(status);
        sAddress = pServer->BaseAddress();
    }
    // Given the long wait so that a slow machine does not turn the expected cause into a time-out,
    // which has a text of its own.
    const UpdateCheckOutcome outcome = QServerUser::instance()->RunCheck(FixedRequest(sAddress), kAnswerWaitMs);
    QCOMPARE(int(outcome.eState), int(UpdateCheckOutcome::Failed));
    QCOMPARE(outcome.Result(), 0);
    const QString sFailure = QServerUser::FailureText(outcome);
    QCOMPARE(sFailure, sText);
    for (const QString& sPart : {QString(kKey), QString("appkey"), QString("nonceStr"), QString("sign"),
                                 QString("127.0.0.1"), QString(QServerUser::kRequestPath)})
        QVERIFY2(!sFailure.contains(sPart, Qt::CaseInsensitive), qPrintable(sFailure));
}

// A reason the server gives with its error status, markup and all, is told in the update notice as it stands: not
// bold, no picture (which Qt would read from where it names) and no link.
void TestUpdate::serverReplyToldAsText()
{
    TestHttpsServer server(m_certificates.serverCertificate, m_certificates.serverKey);
    QVERIFY(server.Start());
    server.SetReply(kNewerReply);
    // The markup travels in the reason of the status line, the part of an error reply that the
    // failure text repeats.
    server.SetStatus("500 " + ShownText::kMarkup.toUtf8());
    const UpdateCheckOutcome outcome =
        QServerUser::instance()->RunCheck(FixedRequest(server.BaseAddress()), kAnswerWaitMs);
    QCOMPARE(int(outcome.eState), int(UpdateCheckOutcome::Failed));

    g_sServerAddress = server.BaseAddress();
    g_sAppKey = kKey;
    g_sAppSecret = kSecret;
    // QCOMPARE and QVERIFY leave the function when they fail. The guard clears the process-wide
    // values on that path too, so later tests do not start with this server's address.
    const auto forget = qScopeGuard([] {
        g_sServerAddress.clear();
        g_sAppKey.clear();
        g_sAppSecret.clear();
    });
    SettingTestRig::MenuHost host;
    host.menu->SetUpdateCheckOutcome(outcome);
    host.menu->initSettingMenu(0, 0, false, true);
    host.menu->show();
    // Starts as true, the failing value, so the test cannot pass if the callback that inspects the
    // box never runs.
    bool bRich = true;
    QString sShown;
    // The first callback presses the menu item that opens the box; the second reads the label
    // while the box is open and copies what is needed into locals for the checks afterwards.
    const QString sBox = SettingTestRig::AnswerModal(
        [&] { SettingTestRig::PressItem(*host.menu, QSettingDialog::ItemSoftwareUpdate); },
        [&](QDialog* pBox) {
            const auto* pMessage = pBox->findChild<QLabel*>("labelMessageInfo");
            bRich = ShownText::IsRichText(pMessage);
            sShown = ShownText::OfLabel(pMessage);
        });
    QCOMPARE(sBox, QStringLiteral("TipMessageBox"));
    QVERIFY(!bRich);
    QVERIFY2(sShown.contains(ShownText::kMarkup), qPrintable(sShown));
}

void TestUpdate::incompleteSetupSendsNothing_data()
{
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("secret");
    QTest::addColumn<QString>("missing");
    QTest::newRow("nothing set") << false << false << false
                                 << "software/serveraddress, software/appkey, software/appsecret";
    QTest::newRow("no address") << false << true << true << "software/serveraddress";
    QTest::newRow("no key") << true << false << true << "software/appkey";
    QTest::newRow("no secret") << true << true << false << "software/appsecret";
    QTest::newRow("address alone") << true << false << false << "software/appkey, software/appsecret";
}

// Nothing is asked, nor signed with an empty key or secret, until the address, the key and the secret are all
// set; the log names what is missing.
void TestUpdate::incompleteSetupSendsNothing()
{
    QFETCH(bool, address);
    QFETCH(bool, key);
    QFETCH(bool, secret);
    QFETCH(QString, missing);
    // The server runs in every row, so in the rows that pass its address an empty request list
    // means the check held back, not that nobody could be reached.
    TestHttpsServer server(m_certificates.serverCertificate, m_certificates.serverKey);
    QVERIFY(server.Start());
    server.SetReply(kNewerReply);
    QServerUser::UpdateRequest request = FixedRequest(address ? server.BaseAddress() : QString());
    if (!key)
        request.sAppKey.clear();
    if (!secret)
        request.sAppSecret.clear();

    // Must exist before the check runs, or the line about the missing settings would be written
    // before anything captures it.
    DebugCapture debug;
    // Start-up does not wait for a check that cannot happen: given a day to wait, the check still returns.
    QCOMPARE(QServerUser::instance()->RunCheck(request, kDayMs).Result(), 0);
    QVERIFY(server.requests.isEmpty());
    QVERIFY2(debug.Has("Update check skipped: the update service is not set up; missing: " + missing),
             qPrintable(debug.Lines().join('\n')));
}

void TestUpdate::checkSignsWithTheConfiguredKeyAndFreshNonce()
{
    TestHttpsServer server(m_certificates.serverCertificate, m_certificates.serverKey);
    QVERIFY(server.Start());
    server.SetReply(kNewerReply);
    g_sServerAddress = server.BaseAddress();
    g_sAppKey = kKey;
    g_sAppSecret = kSecret;

    // Read before and after both checks, so that each signed timestamp can be tested against a
    // range instead of an exact value.
    const qint64 nBefore = QDateTime::currentMSecsSinceEpoch();
    // Two checks with the same settings, so that only the time and the nonce may differ between
    // them.
    for (int n = 0; n < 2; ++n)
        QCOMPARE(QServerUser::instance()->RunCheck(QServerUser::CurrentRequest(1), kAnswerWaitMs).Result(), 1);
    const qint64 nAfter = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(server.requests.size(), 2);

    QStringList nonces;
    for (const RecordedRequest& request : server.requests) {
        const QString sTarget = QString::fromUtf8(request.target);
        const QString sQuery = sTarget.mid(sTarget.indexOf('?') + 1);
        // Takes everything before "&sign=" exactly as it was sent. Rebuilding the text from parsed
        // values could hide a difference in order or encoding between what was signed and what was
        // sent.
        const QString sSigned = sQuery.left(sQuery.indexOf("&sign="));
        const QUrlQuery query(sQuery);
        QCOMPARE(query.queryItemValue("appkey"), QString(kKey));
        const qint64 nTimestamp = query.queryItemValue("timestamp").toLongLong();
        QVERIFY(nTimestamp >= nBefore && nTimestamp <= nAfter);
        const QByteArray expectedSign =
            QCryptographicHash::hash((sSigned + "&appSecret=" + kSecret).toUtf8(), QCryptographicHash::Md5)
                .toHex()
                .toUpper();
        QCOMPARE(query.queryItemValue("sign").toLatin1(), expectedSign);
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body.value("packageLangId").toInt(), 1);
        // The body gives whole seconds and the query milliseconds, so the query's timestamp is
        // formatted down to seconds. Equality shows that both come from one reading of the clock;
        // two readings could fall on either side of a second.
        QCOMPARE(body.value("queryTime").toString(),
                 QDateTime::fromMSecsSinceEpoch(nTimestamp, Qt::UTC).toString("yyyy-MM-dd hh:mm:ss"));
        nonces.append(query.queryItemValue("nonceStr"));
    }
    // Both elements exist because two requests were counted above. Equal nonces would mean that
    // one value is reused for every check.
    QVERIFY(nonces.at(0) != nonces.at(1));
    g_sServerAddress.clear();
}

void TestUpdate::instanceIsShared()
{
    QVERIFY(!QServerUser::instance().isNull());
    // Compares the raw pointers, so two separate but equal objects would not pass.
    QCOMPARE(QServerUser::instance().data(), QServerUser::instance().data());
}

// The main function made here creates the application object before any test runs, which the
// network exchanges and the menu's widgets need. The moc output is included after it because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
