/*
 * Runs a loopback HTTPS server that records requests and answers them with a preset body, using
 * certificates generated on the spot by the openssl command line. Make comes first, since its
 * certificates and keys feed both TrustAuthority and the server constructor. After Start, each
 * accepted socket gets its own TLS handshake and input buffer, while the request list, handshake
 * counter and reply settings are shared by all connections.
 */
#include "TestHttpsServer.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace {

bool RunOpenssl(const QString& sDir, const QStringList& args, QString& sError)
{
    QProcess process;
    process.setWorkingDirectory(sDir);
    process.start("openssl", args);
    // A missing executable or a run over 20 seconds fails the wait, a crash fails the exit status,
    // and a rejected command fails the exit code. The message joins stderr with errorString
    // because a process that never started has no stderr.
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        sError = "openssl " + args.join(' ') + ": " + QString::fromLocal8Bit(process.readAllStandardError()) +
                 process.errorString();
        return false;
    }
    return true;
}

// An unopenable file gives empty bytes, which become a null certificate or key that Make rejects.
QByteArray ReadFile(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// -nodes leaves the private keys unencrypted, so QSslKey can load them without a passphrase.
const QStringList kEcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
// Shared by the CA-signed and the self-signed certificate, so the untrusted one matches the host
// name and differs in its issuer.
const char* const kServerNames = "subjectAltName=DNS:localhost,IP:127.0.0.1";

} // namespace

bool TestCertificates::Make(const QString& sDir, QString& sError)
{
    QFile extFile(sDir + "/server.ext");
    if (!extFile.open(QIODevice::WriteOnly)) {
        sError = "cannot write server.ext";
        return false;
    }
    extFile.write(QByteArray(kServerNames) +
                  "\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n");
    // Closing flushes the buffered text to disk before openssl reads the file in the third
    // command.
    extFile.close();

    // The order matters: signing needs ca.pem, ca.key and server.csr from the first two commands.
    // The && chain stops at the first failure, leaving that command's message in sError.
    const bool bMade =
        RunOpenssl(sDir,
                   QStringList{"req", "-x509"} + kEcKey +
                       QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                                   "/CN=Corvale Test Authority"},
                   sError) &&
        RunOpenssl(sDir,
                   QStringList{"req"} + kEcKey +
                       QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"},
                   sError) &&
        RunOpenssl(sDir,
                   {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                    "-out", "server.pem", "-days", "2", "-extfile", "server.ext"},
                   sError) &&
        RunOpenssl(sDir,
                   QStringList{"req", "-x509"} + kEcKey +
                       QStringList{"-keyout", "untrusted.key", "-out", "untrusted.pem", "-days", "2", "-subj",
                                   "/CN=localhost", "-addext", kServerNames},
                   sError);
    if (!bMade)
        return false;

    caCertificate = QSslCertificate(ReadFile(sDir + "/ca.pem"));
    serverCertificate = QSslCertificate(ReadFile(sDir + "/server.pem"));
    serverKey = QSslKey(ReadFile(sDir + "/server.key"), QSsl::Ec);
    untrustedCertificate = QSslCertificate(ReadFile(sDir + "/untrusted.pem"));
    untrustedKey = QSslKey(ReadFile(sDir + "/untrusted.key"), QSsl::Ec);
    if (caCertificate.isNull() || serverCertificate.isNull() || serverKey.isNull() ||
        untrustedCertificate.isNull() || untrustedKey.isNull()) {
        sError = "openssl output could not be read";
        return false;
    }
    return true;
}

// Replaces the CA list in the process-wide default, so configurations taken from it afterwards
// accept this authority and no longer the system ones. Needs a successful Make.
void TestCertificates::TrustAuthority() const
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates({caCertificate});
    QSslConfiguration::setDefaultConfiguration(config);
}

TestHttpsServer::TestHttpsServer(const QSslCertificate& certificate, const QSslKey& key)
    : m_certificate(certificate)
    , m_key(key)
{
}

// With no port given, the system picks a free one, so BaseAddress is meaningful only after this
// succeeds.
bool TestHttpsServer::Start()
{
    return listen(QHostAddress::LocalHost);
}

QString TestHttpsServer::BaseAddress(const QString& sHost) const
{
    return QString("https://%1:%2").arg(sHost).arg(serverPort());
}

// Both values are read when a request is complete; a reply already waiting on its delay keeps its
// old body.
void TestHttpsServer::SetReply(const QByteArray& body, int nDelayMs)
{
    m_replyBody = body;
    m_nReplyDelayMs = nDelayMs;
}

void TestHttpsServer::incomingConnection(qintptr nSocketDescriptor)
{
    auto* pSocket = new QSslSocket(this);
    if (!pSocket->setSocketDescriptor(nSocketDescriptor)) {
        delete pSocket;
        return;
    }
    pSocket->setLocalCertificate(m_certificate);
    pSocket->setPrivateKey(m_key);
    connect(pSocket, &QSslSocket::encrypted, this, [this]() { ++nEncryptedConnections; });
    connect(pSocket, &QSslSocket::disconnected, pSocket, &QObject::deleteLater);
    connect(pSocket, &QSslSocket::readyRead, this, [this, pSocket]() {
        // A request may arrive in several pieces, so the bytes are kept on the socket itself and
        // parsed again from the start at each read.
        QByteArray buffer = pSocket->property("buffer").toByteArray() + pSocket->readAll();
        pSocket->setProperty("buffer", buffer);
        const int nHeaderEnd = buffer.indexOf("\r\n\r\n");
        if (nHeaderEnd < 0)
            return;
        RecordedRequest request;
        const QList<QByteArray> lines = buffer.left(nHeaderEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        int nContentLength = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            request.headerLines.append(line);
            if (line.toLower().startsWith("content-length:"))
                nContentLength = line.mid(line.indexOf(':') + 1).trimmed().toInt();
        }
        // With the blank line found at offset 100 and a Content-Length of 20, parsing waits for
        // 124 bytes: 100 of headers, 4 of separator, 20 of body. A missing length counts as 0.
        if (buffer.size() < nHeaderEnd + 4 + nContentLength)
            return;
        request.body = buffer.mid(nHeaderEnd + 4, nContentLength);
        request.raw = buffer;
        requests.append(request);

        const QByteArray reply = "HTTP/1.1 " + m_status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                                 QByteArray::number(m_replyBody.size()) + "\r\nConnection: close\r\n\r\n" +
                                 m_replyBody;
        QPointer<QSslSocket> pGuard(pSocket);
        QTimer::singleShot(m_nReplyDelayMs, pSocket, [pGuard, reply]() {
            // The client may hang up during the delay, so the state is checked again before
            // writing. disconnectFromHost lets pending bytes go out before closing.
            if (pGuard && pGuard->state() == QAbstractSocket::ConnectedState) {
                pGuard->write(reply);
                pGuard->disconnectFromHost();
            }
        });
    });
    // Comes last so that the certificate, key and handlers are in place before the handshake
    // begins.
    pSocket->startServerEncryption();
}
