#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varlo::wire {

/// A device keeps one link for each, so that neither kind of traffic waits for the other.
enum class Channel { Rooms, Account };

/// Where a channel's WebSocket is opened. It names the version of the messages, so that another is turned away.
constexpr const char* pathOf(Channel channel) {
    return channel == Channel::Rooms ? "/v1/rooms" : "/v1/account";
}

/// The longest request that the server reads. It drops a link that sends a longer one.
constexpr size_t longestRequest(Channel channel) {
    return channel == Channel::Rooms ? 2 << 10 : 16 << 10;
}

struct Arrivals {
    std::vector<std::string> messages;
    /// Why the link ended, after those messages.
    std::optional<std::string> ended;
};

/// Carries whole messages in order. Destroying it closes it, after what was sent has gone out.
class Link {
public:
    virtual ~Link() = default;

    /// May be called at once, while the link is still being made.
    virtual void send(std::string message) = 0;
    /// What has come since the last call. It never waits.
    virtual Arrivals take() = 0;
};

/// The way to one server. It must outlive its links.
class Transport {
public:
    virtual ~Transport() = default;

    /// A server that cannot be reached shows as a link that has ended.
    virtual std::unique_ptr<Link> open(Channel channel) = 0;
};

}  // namespace varlo::wire
