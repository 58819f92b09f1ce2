// Doubles of the network and the desktop: requests are recorded and
// answered by the test, chunk by chunk; nothing touches the network.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "platform/network.h"

// Each get or download appends a Request in call order; its index is the i taken by live, feed and
// answer.
class FakeNetwork : public platform::Network {
  public:
    struct Request {
        QUrl url;
        int timeoutMs = 0;
        bool download = false;
        std::function<void(const QByteArray&, qint64, qint64)> data;
        std::function<void(const platform::NetReply&)> done;
        // Shared with the returned Transfer: false once that is aborted or destroyed, or once
        // answer has run.
        std::shared_ptr<bool> live;
        // Running total of fed chunk sizes, passed as data's second argument.
        qint64 received = 0;
    };

    bool available() override { return online; }
    std::unique_ptr<platform::NetTransfer> get(const QUrl& url, int timeoutMs,
                                               std::function<void(const platform::NetReply&)> done) override
    {
        // A null data callback marks the request as a plain get.
        return add(url, timeoutMs, nullptr, std::move(done));
    }
    std::unique_ptr<platform::NetTransfer> download(const QUrl& url, int timeoutMs,
                                                    std::function<void(const QByteArray&, qint64, qint64)> data,
                                                    std::function<void(const platform::NetReply&)> done) override
    {
        return add(url, timeoutMs, std::move(data), std::move(done));
    }

    // Whether request i is still wanted (not aborted, not answered).
    bool live(size_t i) const { return *requests.at(i).live; }
    // Delivers a chunk of request i's download, with the total announced.
    void feed(size_t i, const QByteArray& chunk, qint64 total)
    {
        Request& r = requests.at(i);
        if (!*r.live)
            return;
        r.received += chunk.size();
        // Copied before the call: a callback that starts a request grows the vector, which can
        // move r and the function stored in it.
        auto data = r.data;
        data(chunk, r.received, total);
    }
    // Ends request i with a reply.
    void answer(size_t i, const platform::NetReply& reply)
    {
        Request& r = requests.at(i);
        if (!*r.live)
            return;
        *r.live = false;
        // live is already false here, so a second answer or a feed made from inside done is
        // ignored and live(i) reads false; done is copied for the same reason as data.
        auto done = r.done;
        done(reply);
    }

    bool online = true;
    std::vector<Request> requests;

  private:
    class Transfer final : public platform::NetTransfer {
      public:
        explicit Transfer(std::shared_ptr<bool> live) : live_(std::move(live)) {}
        // Dropping the handle aborts, so no chunk or reply reaches a caller that has let go.
        ~Transfer() override { abort(); }
        void abort() override { *live_ = false; }

      private:
        std::shared_ptr<bool> live_;
    };

    std::unique_ptr<platform::NetTransfer> add(const QUrl& url, int timeoutMs,
                                               std::function<void(const QByteArray&, qint64, qint64)> data,
                                               std::function<void(const platform::NetReply&)> done)
    {
        Request r;
        r.url = url;
        r.timeoutMs = timeoutMs;
        r.download = static_cast<bool>(data);
        r.data = std::move(data);
        r.done = std::move(done);
        r.live = std::make_shared<bool>(true);
        // The stored copy and the Transfer hold the same live flag.
        requests.push_back(r);
        return std::make_unique<Transfer>(r.live);
    }
};

class FakeDesktop : public platform::Desktop {
  public:
    // Returns whatever the test put in dir, empty until set.
    QString folder() override { return dir; }
    bool open(const QString& path) override
    {
        opened.append(path);
        // Every path is recorded and reported as opened.
        return true;
    }
    QString dir;
    QStringList opened;
};

// Installs both for the lifetime of a test.
struct FakeNet {
    FakeNet()
    {
        platform::install(&network);
        platform::install(&desktop);
    }
    ~FakeNet()
    {
        platform::install(static_cast<platform::Network*>(nullptr));
        platform::install(static_cast<platform::Desktop*>(nullptr));
    }
    FakeNetwork network;
    FakeDesktop desktop;
};
