#pragma once

#include "services/wire/server_address.h"
#include "services/wire/transport.h"

namespace varlo::wire {

/// The way to a `varlo-server`: WebSocket over TLS, on a thread of its own.
class TlsTransport final : public Transport {
public:
    explicit TlsTransport(ServerAddress address);
    /// Gives what was last sent a moment to go out.
    ~TlsTransport() override;

    std::unique_ptr<Link> open(Channel channel) override;

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets_;
};

}  // namespace varlo::wire
