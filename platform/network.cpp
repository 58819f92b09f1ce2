/*
 * Holds the installed network and desktop as two pointers that start at built-in fallbacks. The
 * fallback network reports no network and returns a null handle without ever calling done. The
 * fallback desktop gives the home folder and opens nothing.
 */
#include "platform/network.h"

#include <QDir>

namespace platform {

namespace {

class NoNetwork final : public Network {
  public:
    bool available() override { return false; }
    std::unique_ptr<NetTransfer> get(const QUrl&, int, std::function<void(const NetReply&)>) override
    {
        return nullptr;
    }
    std::unique_ptr<NetTransfer> download(const QUrl&, int, std::function<void(const QByteArray&, qint64, qint64)>,
                                          std::function<void(const NetReply&)>) override
    {
        return nullptr;
    }
};

class NoDesktop final : public Desktop {
  public:
    QString folder() override { return QDir::homePath(); }
    bool open(const QString&) override { return false; }
};

NoNetwork noNetwork;
NoDesktop noDesktop;
Network* currentNetwork = &noNetwork;
Desktop* currentDesktop = &noDesktop;

} // namespace

Network& network()
{
    return *currentNetwork;
}
Desktop& desktop()
{
    return *currentDesktop;
}
void install(Network* n)
{
    // Installing null puts the fallback back, so network() and desktop() never dereference null.
    currentNetwork = n ? n : &noNetwork;
}
void install(Desktop* d)
{
    currentDesktop = d ? d : &noDesktop;
}

} // namespace platform
