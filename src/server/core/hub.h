#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "server/core/address_log.h"
#include "server/core/allowance.h"
#include "server/core/origin.h"
#include "services/wire/messages.h"
#include "services/wire/transport.h"

namespace varlo {
class Log;
}

namespace varlo::server {

using ClientId = uint64_t;
/// Encoded once, however many it goes to.
using Bytes = std::shared_ptr<const std::string>;
enum class Delivery { Reliable, Unreliable };

Bytes encodeNotice(wire::Response::Body notice);

/// The server's end of a link. Neither call ever calls back into the hub.
class Peer {
public:
    virtual ~Peer() = default;

    virtual void send(Bytes message, Delivery delivery) = 0;
    virtual void close() = 0;
};

/// The logic behind one channel, free of sockets and used from one thread. This base keeps bad clients away from the
/// handlers, and turns whatever a handler throws into an answer.
class Hub {
public:
    virtual ~Hub() = default;

    /// `id` is never used twice. The origin's address is what attempts are counted by.
    void opened(ClientId id, std::shared_ptr<Peer> peer, Origin origin);
    void received(ClientId id, std::string_view message);
    void closed(ClientId id);
    /// To be called several times a second.
    void tick();

protected:
    struct Limits {
        wire::Channel channel;
        /// A request counts once, and once more for every `kBytesPerMessage` of its length, every `workPerMessage`
        /// of the work that it causes and every `kBytesSentPerMessage` of what it brings back.
        Rate messages;
        Duration silence;
        /// In the steps of `workDone`.
        uint64_t workPerMessage;
        /// What all the links of one origin spend together as well, this machine's apart; none for a channel whose
        /// links each stand alone.
        std::optional<Rate> sharedByOrigin;
    };
    struct Caller {
        ClientId client;
        int request;
    };

    Hub(Limits limits, const Clock& clock, Log& log)
        : limits_(limits),
          clock_(clock),
          log_(log),
          addressLog_(log, clock),
          origins_(limits.sharedByOrigin.value_or(limits.messages), clock) {}

    void send(ClientId id, const Bytes& message, Delivery delivery = Delivery::Reliable);
    void answer(const Caller& caller, wire::Response::Body body);
    /// Runs `work`, and answers with an error when it throws.
    void attempt(const Caller& caller, const std::function<void()>& work);
    /// Closes the link, which the client notices.
    void drop(ClientId id, std::string_view reason);
    const Origin& originOf(ClientId id) const { return clients_.at(id).origin; }
    const std::string& addressOf(ClientId id) const { return originOf(id).address; }
    bool isOpen(ClientId id) const { return clients_.contains(id); }
    const Clock& clock() const { return clock_; }
    Log& log() const { return log_; }
    /// For what a client does, which its address may write only so much of.
    AddressLog& addressLog() { return addressLog_; }

private:
    static constexpr size_t kBytesPerMessage = 128;
    /// Sending is cheaper than reading, but an answer may be far longer than its question.
    static constexpr uint64_t kBytesSentPerMessage = 2 << 10;

    struct Client {
        std::shared_ptr<Peer> peer;
        Origin origin;
        Duration lastHeard;
        Allowance allowance;
        /// Not yet charged, since they are charged a whole message at a time.
        uint64_t steps = 0;
        uint64_t bytesSent = 0;
    };

    /// Answers, now or later, or throws.
    virtual void dispatch(const Caller& caller, const wire::Request::Body& request) = 0;
    virtual void onClosed(ClientId id) = 0;
    virtual void onTick() {}
    /// Steps of work done so far, such as those that the database took; it only ever grows.
    virtual uint64_t workDone() const { return 0; }

    /// False when the client, or its origin, has no allowance left for that.
    bool spend(Client& client, int cost);
    /// False when the client has no allowance left for what its requests have cost.
    bool settle(Client& client);

    Limits limits_;
    const Clock& clock_;
    Log& log_;
    AddressLog addressLog_;
    std::map<ClientId, Client> clients_;
    /// Kept until they are whole again, so that a link that is dropped and opened again starts with nothing new.
    Allowances origins_;
    /// Whose request is being dispatched, or 0.
    ClientId handling_ = 0;
};

}  // namespace varlo::server
