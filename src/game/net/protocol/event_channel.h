#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/net/network_part.h"
#include "game/net/protocol/messages.h"

namespace varlo::net {

/// Sends messages, and lets in those events that are well formed, timely and their sender's to send.
///
/// Twice in a match there is no scene to act on: before the pre-game room is ready, and while the match scene loads.
/// What arrives then waits, and is handled in its order afterwards.
class EventChannel final : public NetworkPart {
public:
    using NetworkPart::NetworkPart;

    /// To the other devices, when there are any and they would still take it.
    void raise(const Message& message, const rooms::EventOptions& options = {});
    /// On this device alone.
    void apply(const Message& message);
    /// Everywhere.
    void send(const Message& message);
    void receive(uint8_t code, const rooms::Value& content, int sender);
    /// Game time of the last event let in from that player, or, for this device, of the last it raised.
    double lastHeardFrom(int playerID) const;

    bool colorSelectionSceneLoaded() const { return colorSelectionSceneLoaded_; }
    void setColorSelectionSceneLoaded();
    /// Runs `action` now or, while the match scene loads, in its place among the events that wait.
    void inOrder(std::function<void()> action);
    void replay();

private:
    bool mustWait(uint8_t code) const;
    /// These throw a `BadEvent`.
    void admit(const Message& message, int sender) const;
    /// The master's hand-over of a turn that is not its own.
    void admitTakeOver(int seat) const;

    bool colorSelectionSceneLoaded_ = false;
    std::vector<std::function<void()>> eventCache_;
    std::map<int, double> lastHeard_;
};

}  // namespace varlo::net
