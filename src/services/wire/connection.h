#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/core/clock.h"
#include "services/wire/messages.h"
#include "services/wire/transport.h"

namespace varlo::wire {

/// A client's end of one channel: it matches answers to requests, keeps the link alive and notices when it is dead.
/// Callbacks run only inside `deliver`.
class Connection {
public:
    Connection(Transport& transport, Channel channel, const Clock& clock)
        : transport_(transport), channel_(channel), clock_(clock) {}

    bool isOpen() const { return link_ != nullptr; }
    /// Does nothing when it is open.
    void open();
    /// Forgets the link, with all that it has yet to answer or deliver.
    void abandon();

    /// `reply` gets exactly one answer, unless the link is abandoned.
    template <class Message>
    void call(Message message, Reply<typename Message::Answer> reply) {
        send(std::move(message), [reply = std::move(reply)](const Response::Body& body) {
            if (!reply) return;
            if (const auto* answer = std::get_if<typename Message::Answer>(&body)) return reply(*answer);
            const auto* error = std::get_if<ServiceError>(&body);
            reply(error ? *error : ServiceError{ServiceError::ServerFault, "The server's answer made no sense"});
        });
    }
    /// Asks for no answer.
    void tell(Request::Body message);
    /// Whether the server at the other end of this link reads requests of that kind. One that it does not read never
    /// leaves: it is refused at once with `ServiceError::UnknownRequest`.
    bool serverReads(size_t kind) const { return kind < serverKinds_; }
    /// Runs `action` in the next `deliver`.
    void post(std::function<void()> action) { posted_.push_back(std::move(action)); }

    /// A callback that throws loses nothing: the rest follow in the next call.
    void deliver();

    std::function<void(const Response::Body&)> onNotice;
    /// Before the unanswered requests fail.
    std::function<void(const std::string& reason)> onEnded;

private:
    using Handler = std::function<void(const Response::Body&)>;

    void send(Request::Body message, Handler handler);
    void runPosted();
    void collect();
    void dispatch(const std::string& message);
    void keepAlive();
    void end(const std::string& reason);

    Transport& transport_;
    Channel channel_;
    const Clock& clock_;
    std::unique_ptr<Link> link_;
    std::deque<std::string> arrived_;
    std::optional<std::string> ended_;
    std::deque<std::function<void()>> posted_;
    std::map<int, Handler> unanswered_;
    int lastId_ = 0;
    size_t serverKinds_ = kRequestKindsUntold;
    Duration lastPing_{};
    /// Counted in pings and not in time, so that a device that was asleep does not blame the server.
    int silentPings_ = 0;
};

}  // namespace varlo::wire
