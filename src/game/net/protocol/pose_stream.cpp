/*
 * Raises ball and mallet poses as events, leaving out those that barely differ from the last one
 * sent. Each kind has its own last pose, and an empty one lets the next pose through.
 */
#include "game/net/protocol/pose_stream.h"

#include "game/match/game_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/net/network_parts.h"

namespace varlo::net {

void PoseStream::sendBall(const SeatPose& pose, bool force) {
    sendIfChanged(UpdateBallMsg{pose}, pose, lastKnownBall_, force);
}

void PoseStream::sendMallet(const SeatPose& pose, bool force) {
    sendIfChanged(UpdateMalletMsg{pose}, pose, lastKnownMallet_, force);
}

void PoseStream::sendIfChanged(const Message& message, const SeatPose& pose, std::optional<SeatPose>& last,
                               bool force) {
    // Compares with the last pose sent, not the last one offered, so a slow drift adds up until it
    // is large enough to go out. `last` must therefore stay untouched when a pose is skipped.
    if (!force && last && nearlyEqual(last->position, pose.position) && nearlyEqual(last->rotation, pose.rotation))
        return;
    parts().events.raise(message, {.reliable = false});
    last = pose;
}

void PoseStream::sendEveryBall() {
    for (int seat = 0; seat < net_.seatCount(); ++seat) {
        const match::PlayerController* pieces = game().piecesOf(seat);
        // Every device holds in its place a ball that waits on the tee or is stuck in the ground.
        if (!pieces || !pieces->physicsEnabled || pieces->stuckInGround) continue;
        parts().events.raise(UpdateBallMsg{{seat, pieces->playerBall->position(), pieces->playerBall->rotation()}});
    }
}

}  // namespace varlo::net
