/*
 * Sends every request through one QNetworkAccessManager in start(). A URL that is not https is
 * refused with a Refusal, whose answer still arrives from the event loop; any other URL gets a GET
 * with a transfer time-out and peer verification. Lambdas on the reply either hand a download over
 * chunk by chunk or cap a GET's body. The finished handler builds one NetReply, frees the reply
 * and calls done. The returned QtTransfer watches the reply through a guarded pointer and cuts all
 * its connections when aborted, so no callback runs after that.
 */
#include "platform/qt/qtnetwork.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTimer>

namespace platform {

namespace {

// Folds Qt's many reply errors into the few kinds callers tell apart; any code not listed is
// Other.
NetError errorKind(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::NoError:
        return NetError::None;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time-out cancels
        return NetError::Timeout;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return NetError::Refused;
    case QNetworkReply::SslHandshakeFailedError:
        return NetError::Tls;
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError:
        return NetError::Insecure;
    default:
        return NetError::Other;
    }
}

class QtTransfer final : public NetTransfer {
  public:
    explicit QtTransfer(QNetworkReply* reply) : reply_(reply) {}
    ~QtTransfer() override { abort(); }
    void abort() override
    {
        if (reply_) {
            // The QPointer is null once the finished handler's deleteLater has destroyed the
            // reply, so aborting after completion does nothing. disconnect() comes before abort()
            // so that no handler of this reply, including the one that calls done, runs
            // afterwards.
            QNetworkReply* r = reply_.data();
            reply_.clear();
            r->disconnect();
            r->abort();
            r->deleteLater();
        }
    }

  private:
    QPointer<QNetworkReply> reply_;
};

// A request refused before it is sent: its answer comes from the event
// loop like any other.
class Refusal final : public NetTransfer {
  public:
    // alive_ is shared with the queued lambda, so aborting or destroying the Refusal before the
    // event loop turns keeps done from being called. The shared bool outlives the object itself.
    explicit Refusal(std::function<void(const NetReply&)> done) : alive_(std::make_shared<bool>(true))
    {
        QTimer::singleShot(0, [alive = alive_, done = std::move(done)] {
            if (*alive) {
                NetReply r;
                r.error = NetError::Insecure;
                done(r);
            }
        });
    }
    ~Refusal() override { abort(); }
    void abort() override { *alive_ = false; }

  private:
    std::shared_ptr<bool> alive_;
};

} // namespace

QtNetwork::QtNetwork(QList<QSslCertificate> extraTrusted)
    : manager_(std::make_unique<QNetworkAccessManager>()), extraTrusted_(std::move(extraTrusted))
{
    // Never fall back from https: a redirect may only stay as safe.
    manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QtNetwork::~QtNetwork() = default;

bool QtNetwork::available()
{
    // Without a reachability backend, assume a network and let the request
    // tell.
    if (QNetworkInformation::instance() == nullptr && !QNetworkInformation::loadDefaultBackend())
        return true;
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (info == nullptr || !info->supports(QNetworkInformation::Feature::Reachability))
        return true;
    // Unknown reachability counts as available; only a known disconnection answers false.
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

std::unique_ptr<NetTransfer> QtNetwork::get(const QUrl& url, int timeoutMs, std::function<void(const NetReply&)> done)
{
    return start(url, timeoutMs, nullptr, std::move(done));
}

std::unique_ptr<NetTransfer> QtNetwork::download(const QUrl& url, int timeoutMs,
                                                 std::function<void(const QByteArray&, qint64, qint64)> data,
                                                 std::function<void(const NetReply&)> done)
{
    return start(url, timeoutMs, std::move(data), std::move(done));
}

std::unique_ptr<NetTransfer> QtNetwork::start(const QUrl& url, int timeoutMs,
                                              std::function<void(const QByteArray&, qint64, qint64)> data,
                                              std::function<void(const NetReply&)> done)
{
    // A URL with an empty host is refused as well, before anything is sent.
    if (url.scheme() != QStringLiteral("https") || url.host().isEmpty())
        return std::make_unique<Refusal>(std::move(done));
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraTrusted_.isEmpty())
        tls.addCaCertificates(extraTrusted_);
    request.setSslConfiguration(tls);
    QNetworkReply* reply = manager_->get(request);
    // Shared with the lambdas connected to this reply, so both live as long as those connections.
    auto received = std::make_shared<qint64>(0);
    auto cut = std::make_shared<bool>(false);
    if (!data) {
        // Past the most a GET delivers, the rest is not read: the transfer
        // ends, and its answer holds the bytes that came first.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, cut] {
            // Fires at most once. With, say, 5000 bytes waiting, it keeps the first 4097 on the
            // reply as a property and aborts, so the caller gets one byte past the limit and can
            // tell the body was too long.
            if (!*cut && reply->bytesAvailable() > kMostGetBytes) {
                *cut = true;
                reply->setProperty("velmoCut", reply->read(kMostGetBytes + 1));
                reply->abort();
            }
        });
    }
    if (data) {
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, data, received] {
            const QByteArray chunk = reply->readAll();
            *received += chunk.size();
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            data(chunk, *received, length.isValid() ? length.toLongLong() : -1);
        });
    }
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, data, done, cut] {
        NetReply r;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        r.status = status.isValid() ? status.toInt() : 0;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        r.declared = length.isValid() ? length.toLongLong() : -1;
        // An answer with an error status is still an answer: the status tells.
        r.error = r.status > 0 && reply->error() >= QNetworkReply::ContentAccessDenied ? NetError::None
                                                                                       : errorKind(reply->error());
        // A cut GET was ended by its own abort, which would otherwise read as a cancellation and
        // so as Timeout; it is reported as answered with the saved first bytes.
        if (*cut) {
            r.error = NetError::None;
            r.body = reply->property("velmoCut").toByteArray();
        } else if (!data) {
            // An uncut GET reads at most 4097 bytes. A download's body stays empty because its
            // chunks already went to data.
            r.body = reply->read(kMostGetBytes + 1);
        }
        // Connections are dropped before done runs, so no later signal of this reply reaches a
        // handler; the reply is freed from the event loop after this handler returns.
        reply->disconnect();
        reply->deleteLater();
        done(r);
    });
    return std::make_unique<QtTransfer>(reply);
}

QString QtDesktop::folder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Falls back to the home folder where the platform reports no desktop location.
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return dir;
}

bool QtDesktop::open(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace platform
