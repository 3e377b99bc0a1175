// A local HTTPS peer for the update check: certificates made with openssl at test time, one recorded request
// per connection, a scripted reply after a chosen delay.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

// A test certificate authority with a server certificate it signed, and a self-signed server certificate
// that nobody trusts. Both server certificates name localhost and 127.0.0.1.
struct TestCertificates {
    QSslCertificate caCertificate;
    QSslCertificate serverCertificate;
    QSslKey serverKey;
    QSslCertificate untrustedCertificate;
    QSslKey untrustedKey;

    // Runs openssl in sDir; on failure returns false with the reason in sError.
    bool Make(const QString& sDir, QString& sError);
    // Makes the test authority the only one trusted by TLS peers of this process.
    void TrustAuthority() const;
};

struct RecordedRequest {
    QByteArray method;
    QByteArray target;
    QList<QByteArray> headerLines;
    QByteArray body;
    QByteArray raw;
};

class TestHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    TestHttpsServer(const QSslCertificate& certificate, const QSslKey& key);

    bool Start();
    QString BaseAddress(const QString& sHost = "127.0.0.1") const;
    void SetReply(const QByteArray& body, int nDelayMs = 0);
    // The reply's status: code and reason phrase ("200 OK" unless set).
    void SetStatus(const QByteArray& status) { m_status = status; }

    QList<RecordedRequest> requests;
    int nEncryptedConnections = 0;

protected:
    void incomingConnection(qintptr nSocketDescriptor) override;

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
    QByteArray m_replyBody;
    QByteArray m_status = "200 OK";
    int m_nReplyDelayMs = 0;
};
