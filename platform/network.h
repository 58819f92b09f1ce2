// The network and the desktop as the update window sees them: a GET with a
// time-out, a download with progress, and the user's desktop folder with a
// way to open a file there. The application installs the Qt versions;
// tests install doubles and never touch the network.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace platform {

// Why a request failed; None when the server answered (whatever status).
enum class NetError {
    None,
    Timeout,  // no answer within the time-out
    Refused,  // no connection: refused, host unknown, network down
    Tls,      // the secure connection failed (certificate not trusted, ...)
    Insecure, // not https, or redirected away from https
    Other,
};

struct NetReply {
    NetError error = NetError::None;
    int status = 0;       // HTTP status, 0 without an answer
    QByteArray body;      // the GET's body; empty for a download
    qint64 declared = -1; // Content-Length, -1 when the server gave none
};

// A request under way. Aborting (or destroying the handle) ends it
// without any further call of its callbacks.
class NetTransfer {
  public:
    virtual ~NetTransfer() = default;
    virtual void abort() = 0;
};

// A GET (the version file, a line of text) delivers at most this many
// bytes of its body and one more: an answer without end then ends there,
// and the caller sees that it was too long.
inline constexpr qsizetype kMostGetBytes = 4096;

class Network {
  public:
    virtual ~Network() = default;
    // Whether a network seems to be there at all (asked before a request).
    virtual bool available() = 0;
    // GET of url; done runs once, later, from the event loop, with at most
    // kMostGetBytes + 1 bytes of the body.
    virtual std::unique_ptr<NetTransfer> get(const QUrl& url, int timeoutMs,
                                             std::function<void(const NetReply&)> done) = 0;
    // GET of url delivered chunk by chunk: data gets each chunk with the
    // bytes received so far and the total (-1 unknown); done runs once at
    // the end (its body empty).
    virtual std::unique_ptr<NetTransfer> download(const QUrl& url, int timeoutMs,
                                                  std::function<void(const QByteArray&, qint64, qint64)> data,
                                                  std::function<void(const NetReply&)> done) = 0;
};

class Desktop {
  public:
    virtual ~Desktop() = default;
    // The user's desktop folder, else the home folder.
    virtual QString folder() = 0;
    // Opens a file with its default application; false when that failed.
    virtual bool open(const QString& path) = 0;
};

// The installed implementations (never null: stand-ins that have no
// network and no desktop until installed).
Network& network();
Desktop& desktop();
void install(Network* network);
void install(Desktop* desktop);

} // namespace platform
