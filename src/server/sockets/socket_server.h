#pragma once

#include <memory>

#include "server/accounts/account_hub.h"
#include "server/sockets/certificate.h"

namespace varlo::server {

/// Carries both hubs and the reset page on one TLS port. Each hub has a thread of its own, so that neither the
/// database nor a handshake holds up a match.
class SocketServer {
public:
    struct Options {
        /// Empty for every interface.
        std::string listenAddress;
        /// 0 for any that is free.
        uint16_t port = 0;
        Certificate certificate;
        size_t mostConnections = 0;
    };

    /// Listens at once, and throws when it cannot.
    SocketServer(const Options& options, Log& log);
    ~SocketServer();

    uint16_t port() const;
    /// Until SIGTERM or SIGINT. The hubs hold connections, and so must be destroyed before this server.
    void run(Hub& rooms, AccountHub& accounts);

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace varlo::server
