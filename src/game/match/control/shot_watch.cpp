/*
 * Decides when the balls count as still, and ends shots that leave the course or last too long.
 * StillnessTest keeps a ring of squared speeds for each seat, while ShotWatch::step() adds up the
 * moving time and remembers where the balls last lay.
 */
#include "game/match/control/shot_watch.h"

#include "engine/physics/body.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/ball_controller.h"
#include "game/match/pieces/player_controller.h"

namespace varlo::match {
namespace {

float squaredSpeedOf(const PlayerController* pieces) {
    if (!pieces || pieces->stuckInGround) return 0;
    float sum = 0;
    for (const auto& body : pieces->ballRigidBodies) sum += lengthSquared(body->velocity());
    return sum;
}

void putBack(PlayerController& pieces) {
    pieces.playerBall->setPosition(pieces.restingPlace);
    pieces.body().putToRest();
}

}  // namespace

void StillnessTest::reset() {
    // Any value above zero would do: the fifth sample after a reset overwrites the last of these,
    // so the sum cannot reach zero sooner.
    constexpr float kStillMoving = 10;
    for (auto& samples : lastVelMags_) samples.fill(kStillMoving);
}

bool StillnessTest::sample(const GameController& game) {
    float sum = 0;
    for (int seat = 0; seat < std::min(game.seatCount(), kMaxSeats); ++seat) {
        lastVelMags_[seat][lastVelMagIndex_] = squaredSpeedOf(game.piecesOf(seat));
        for (const float each : lastVelMags_[seat]) sum += each;
    }
    lastVelMagIndex_ = (lastVelMagIndex_ + 1) % kSamples;
    return sum == 0;
}

void ShotWatch::step() {
    bool moving = false;
    for (PlayerController& pieces : game_.allPieces()) {
        if (squaredSpeedOf(&pieces) == 0) continue;
        moving = true;
        if (game_.playBounds.contains(pieces.body().position())) continue;
        putBack(pieces);
        ++ballsReturned_;
    }
    // Resting places are refreshed only while all balls lie still, so during a shot they keep the
    // positions from before it.
    if (!moving) {
        movingTime_ = 0;
        for (PlayerController& pieces : game_.allPieces()) pieces.restingPlace = pieces.body().position();
        return;
    }

    const bool wasInTime = movingTime_ < kLongestShot;
    movingTime_ += kPhysicsStep;
    if (movingTime_ < kLongestShot) return;
    // Counts a shot once, in the step that crosses the limit.
    if (wasInTime) ++shotsStopped_;
    for (PlayerController& pieces : game_.allPieces()) {
        if (squaredSpeedOf(&pieces) > 0 && !pieces.ballController->touchingGround) putBack(pieces);
        pieces.body().putToRest();
    }
}

}  // namespace varlo::match
