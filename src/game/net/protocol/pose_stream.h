#pragma once

#include <optional>

#include "game/net/network_part.h"
#include "game/net/protocol/messages.h"

namespace varlo::net {

/// The poses of balls and mallets. During a shot they go unreliably, since the next one makes up for a lost one. The
/// last has no next, so a turn ends with every ball's pose sent reliably, and the next begins exactly there.
class PoseStream final : public NetworkPart {
public:
    using NetworkPart::NetworkPart;

    void sendBall(const SeatPose& pose, bool force);
    void sendMallet(const SeatPose& pose, bool force);
    /// From the device whose turn it is.
    void sendEveryBall();
    /// So that the first pose of a turn always goes out.
    void forgetLastPoses() { lastKnownBall_ = lastKnownMallet_ = std::nullopt; }

private:
    void sendIfChanged(const Message& message, const SeatPose& pose, std::optional<SeatPose>& last, bool force);

    std::optional<SeatPose> lastKnownBall_;
    std::optional<SeatPose> lastKnownMallet_;
};

}  // namespace varlo::net
