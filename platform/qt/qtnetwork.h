// The network over QNetworkAccessManager: https only, the server's
// certificate checked against the system's trusted roots (never ignored),
// no redirect from https to http; and the desktop over QStandardPaths and
// QDesktopServices.
#pragma once

#include <QList>
#include <QSslCertificate>

#include "platform/network.h"

class QNetworkAccessManager;

namespace platform {

class QtNetwork final : public Network {
  public:
    // extraTrusted: further roots to trust besides the system's (tests).
    explicit QtNetwork(QList<QSslCertificate> extraTrusted = {});
    ~QtNetwork() override;

    bool available() override;
    std::unique_ptr<NetTransfer> get(const QUrl& url, int timeoutMs,
                                     std::function<void(const NetReply&)> done) override;
    std::unique_ptr<NetTransfer> download(const QUrl& url, int timeoutMs,
                                          std::function<void(const QByteArray&, qint64, qint64)> data,
                                          std::function<void(const NetReply&)> done) override;

  private:
    std::unique_ptr<NetTransfer> start(const QUrl& url, int timeoutMs,
                                       std::function<void(const QByteArray&, qint64, qint64)> data,
                                       std::function<void(const NetReply&)> done);
    std::unique_ptr<QNetworkAccessManager> manager_;
    QList<QSslCertificate> extraTrusted_;
};

class QtDesktop final : public Desktop {
  public:
    QString folder() override;
    bool open(const QString& path) override;
};

} // namespace platform
