#include "game/net/protocol/pose_stream.h"

#include "engine/physics/body.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/net/network_parts.h"

namespace varlo::net {
namespace {

/// Null for a ball that waits on the tee or is stuck in the ground: every device holds that one in its place.
match::PlayerController* loosePieces(const match::BasePlayer& player) {
    match::PlayerController* pieces = player.playerController.get();
    return pieces && pieces->playerBall && pieces->physicsEnabled && !pieces->stuckInGround ? pieces : nullptr;
}

}  // namespace

void PoseStream::sendBall(const SeatPose& pose, bool force) {
    sendIfChanged(UpdateBallMsg{pose}, pose, lastBall_, force);
}

void PoseStream::sendMallet(const SeatPose& pose, bool force) {
    sendIfChanged(UpdateMalletMsg{pose}, pose, lastMallet_, force);
}

void PoseStream::sendIfChanged(const Message& message, const SeatPose& pose, std::optional<SeatPose>& last,
                               bool force) {
    if (!force && last && nearlyEqual(last->position, pose.position) && nearlyEqual(last->rotation, pose.rotation))
        return;
    parts().events.raise(message, {.reliable = false});
    last = pose;
}

void PoseStream::sendEveryBall() {
    if (rooms().otherPlayers().empty()) return;
    for (int seat = 0; seat < net_.seatCount(); ++seat) {
        const match::BasePlayer& player = net_.participant(seat);
        const match::PlayerController* pieces = loosePieces(player);
        if (!pieces) continue;
        const physics::Body& body = *pieces->ballRigidBodies.front();
        const SeatPose pose{seat, body.position(), body.rotation()};
        parts().events.raise(UpdateBallMsg{pose});
        ballsByPlayerID_[player.photonPlayerID] = pose;
    }
}

void PoseStream::UpdatePlayerBall(const SeatPose& pose) {
    ballsByPlayerID_[net_.participant(pose.seat).photonPlayerID] = pose;
    game().updateBall(pose.seat, pose.position, pose.rotation);
}

void PoseStream::settle() {
    for (const auto& player : net_.playersData) {
        const auto known = ballsByPlayerID_.find(player->photonPlayerID);
        match::PlayerController* pieces = loosePieces(*player);
        if (pieces && known != ballsByPlayerID_.end()) pieces->placeBall(known->second.position, known->second.rotation);
    }
    ballsByPlayerID_.clear();
    lastBall_.reset();
    lastMallet_.reset();
}

}  // namespace varlo::net
