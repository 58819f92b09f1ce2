// The Qt network seam against servers on 127.0.0.1 made here: a TLS server
// with a certificate made at test time, trusted or not, a plain server that
// must not be reached over http, and a server that never answers.
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt/qtnetwork.h"

using platform::NetError;
using platform::NetReply;

namespace {

// A self-signed certificate for 127.0.0.1, made by the openssl tool.
struct Certificate {
    QSslCertificate cert;
    QSslKey key;
};

// Gives up with nullopt in four cases: openssl is not on the PATH, it fails or runs past 30
// seconds, either PEM file cannot be read, or Qt cannot parse the certificate or key. The fixture
// turns nullopt into a skip. Both files are written into dir, so they last as long as the fixture.
std::optional<Certificate> makeCertificate(const QTemporaryDir& dir)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        return std::nullopt;
    QProcess p;
    // -nodes writes the key unencrypted, so QSslKey can read it without a passphrase. The
    // subjectAltName names the address that at() puts in the URL. The trusted and untrusted tests
    // then differ only in whether the certificate is trusted.
    p.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                      dir.filePath("key.pem"), "-out", dir.filePath("cert.pem"), "-days", "2", "-subj", "/CN=127.0.0.1",
                      "-addext", "subjectAltName=IP:127.0.0.1"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return std::nullopt;
    QFile c(dir.filePath("cert.pem")), k(dir.filePath("key.pem"));
    if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The key is read as EC to match -newkey ec. Any other algorithm here would give a null key,
    // and the test would be skipped.
    Certificate out{QSslCertificate(c.readAll()), QSslKey(k.readAll(), QSsl::Ec)};
    if (out.cert.isNull() || out.key.isNull())
        return std::nullopt;
    return out;
}

// Serves every request with one fixed HTTP response.
class TlsServer {
  public:
    // Listens on any free loopback port, which port() reports. It answers each connection once
    // request_ holds the blank line that ends the headers, then disconnects.
    TlsServer(const Certificate& c, QByteArray response) : response_(std::move(response))
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(c.cert);
        tls.setPrivateKey(c.key);
        // The server asks the client for no certificate of its own.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server_.setSslConfiguration(tls);
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] {
            // Drains every connection queued since the signal, not just one.
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive over several reads, so bytes pile up until the header
                    // terminator shows.
                    request_ += s->readAll();
                    if (request_.contains("\r\n\r\n")) {
                        s->write(response_);
                        s->disconnectFromHost();
                    }
                });
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return server_.serverPort(); }

  private:
    QSslServer server_;
    QByteArray response_, request_;
};

// Runs a nested event loop until the reply callback fires. The done flag covers a callback made
// inside get() itself, as for a refused http URL. There loop.quit() comes before exec() and would
// not stop it, so exec() is skipped.
NetReply fetch(platform::QtNetwork& net, const QUrl& url, int timeoutMs = 10000)
{
    NetReply got;
    bool done = false;
    QEventLoop loop;
    auto transfer = net.get(url, timeoutMs, [&](const NetReply& r) {
        got = r;
        done = true;
        loop.quit();
    });
    // A guard so that a broken seam fails the test instead of hanging it.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec();
    // If the 30-second guard ended the loop instead, done is false and got is a default NetReply.
    EXPECT_TRUE(done);
    return got;
}

QUrl at(quint16 port, const char* scheme = "https")
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/velmo_version.txt").arg(QLatin1String(scheme)).arg(port));
}

class QtNetworkSeam : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Skipping here keeps every test body from dereferencing an empty cert.
        if (!QSslSocket::supportsSsl())
            GTEST_SKIP() << "no TLS backend";
        cert = makeCertificate(dir);
        if (!cert)
            GTEST_SKIP() << "no openssl tool to make a certificate";
    }
    QTemporaryDir dir;
    std::optional<Certificate> cert;
};

// 16 is the byte length of the body after the blank line. ATrustedCertificateSucceeds expects it
// back as declared.
const QByteArray kVersionResponse = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 16\r\n"
                                    "Connection: close\r\n\r\n6.20 May 1, 2026";

} // namespace

TEST_F(QtNetworkSeam, AnUntrustedCertificateFails)
{
    // No certificate is passed in, so the self-signed one is not trusted and the handshake must
    // end in Tls with no body.
    TlsServer server(*cert, kVersionResponse);
    platform::QtNetwork net;
    const NetReply r = fetch(net, at(server.port()));
    EXPECT_EQ(r.error, NetError::Tls);
    EXPECT_TRUE(r.body.isEmpty());
}

TEST_F(QtNetworkSeam, ATrustedCertificateSucceeds)
{
    TlsServer server(*cert, kVersionResponse);
    platform::QtNetwork net({cert->cert});
    const NetReply r = fetch(net, at(server.port()));
    EXPECT_EQ(r.error, NetError::None);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "6.20 May 1, 2026");
    EXPECT_EQ(r.declared, 16);
}

// A version reply of megabytes is not read to its end: the answer holds
// the first bytes and one more than a GET delivers, so that the caller
// sees it was too long.
TEST_F(QtNetworkSeam, ALongReplyIsCutShort)
{
    // That is 8 << 20 = 8388608 'x' bytes after a 4-byte prefix, sent whole by the server.
    const QByteArray body = "0.1 " + QByteArray(8 << 20, 'x');
    TlsServer server(*cert, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    platform::QtNetwork net({cert->cert});
    const NetReply r = fetch(net, at(server.port()));
    EXPECT_EQ(r.error, NetError::None);
    EXPECT_EQ(r.status, 200);
    // The one byte past kMostGetBytes is what tells the caller the reply was over the limit.
    EXPECT_EQ(r.body, body.left(platform::kMostGetBytes + 1));
}

TEST_F(QtNetworkSeam, NoRedirectFromHttpsToHttp)
{
    // The Location is plain http. Expecting Insecure rather than a connection error shows the
    // target is rejected, not tried.
    TlsServer server(*cert, "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/velmo_version.txt\r\n"
                            "Content-Length: 0\r\nConnection: close\r\n\r\n");
    platform::QtNetwork net({cert->cert});
    EXPECT_EQ(fetch(net, at(server.port())).error, NetError::Insecure);
}

TEST_F(QtNetworkSeam, HttpIsRefusedWithoutConnecting)
{
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    platform::QtNetwork net;
    EXPECT_EQ(fetch(net, at(plain.serverPort(), "http")).error, NetError::Insecure);
    // No pending connection shows that no TCP connect ever reached the listener.
    EXPECT_FALSE(plain.hasPendingConnections());
}

TEST_F(QtNetworkSeam, ASilentServerTimesOut)
{
    // The OS completes the TCP accept, but nothing is read or written, so the TLS handshake never
    // finishes. The 300 ms limit keeps the test short.
    QTcpServer silent; // accepts, never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    platform::QtNetwork net({cert->cert});
    EXPECT_EQ(fetch(net, at(silent.serverPort()), 300).error, NetError::Timeout);
}
