/*
 * Builds a seat's mallet and ball from catalogue items, turns their ratings into stats, and moves
 * the ball between its physical states. The two setters may run in either order, but both must
 * come before finalizeCustomProperties, which scales the raw sums. The ball methods need
 * setBallTypeAndColor to have run. They share stuckInGround and the follower's enabled flag, which
 * decide whether the ball may be released or must first be put at its last pose.
 */
#include "game/match/pieces/player_controller.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/ball_controller.h"
#include "game/match/pieces/mallet_controller.h"
#include "game/match/pieces/smooth_follow.h"
#include "game/match/records/item_catalogue.h"

namespace varlo::match {
namespace {

// What the best ball and mallet together would give.
constexpr float kLongestTurn = 60;
constexpr float kHardestHit = 110;
constexpr float kLongestStrip = 18;

constexpr int kSolverIterations = 11;
constexpr float kMaxDepenetrationSpeed = 50;

}  // namespace

void PlayerController::initPlayer(int seat) {
    stuckInGround = false;
    hasSpawned = true;
    moveToSeat(seat);
}

// Works before either piece exists, and each setter calls it again so that a newly built piece
// gets its seat's name.
void PlayerController::moveToSeat(int seat) {
    playerIndex = seat;
    const std::string number = std::to_string(seat);
    object().setName("Player" + number);
    if (playerMallet) playerMallet->setName("Mallet" + number);
    if (playerBall) playerBall->setName("Ball" + number);
}

void PlayerController::setMalletType(const std::string& type) {
    const MalletDataItem& item = context().shared<ItemCatalogue>().mallet(type);
    log().info("Mallet Type:{}", item.data_name);
    playerMallet = world().instantiate(malletTemplate(item), &object()).setLocalEuler({0, 180, 0});
    malletController = playerMallet->require<MalletController>();
    // Without this owner the mallet drops its hit callback.
    malletController->pController = this;
    moveToSeat(playerIndex);
    hideMallet();
    // Called for its side effect: it records the starting pose, so the next query does not report
    // the building of the mallet as a move.
    malletTransformDidChange();

    // Time and aim are added because the ball contributes to them too; force is assigned because
    // it comes from the mallet alone.
    tmpTurnTimeMod_ += static_cast<float>(item.time);
    hitForce = static_cast<float>(item.force);
    accuracy += static_cast<float>(item.aim);
}

void PlayerController::setBallTypeAndColor(const std::string& type, int color, const Vec3& teePosition) {
    const BallDataItem& item = context().shared<ItemCatalogue>().ball(type);
    playerBall = world().instantiate(ballTemplate(item, colorName(color)), &object());
    ballController = playerBall->require<BallController>();
    ballController->gameController = GameController::find(world());
    ballSmoothFollow = playerBall->add<SmoothFollow>();
    // The follower's target is still the origin, so it stays off until followPose supplies a pose.
    ballSmoothFollow->setEnabled(false);
    moveToSeat(playerIndex);
    // The zero vector means that nothing was saved, so a ball saved exactly at the origin starts
    // on the tee.
    restingPlace = savedBallPosition == Vec3{0} ? teePosition : savedBallPosition;
    playerBall->setLocalEuler({-90, 180, 0}).setPosition(restingPlace);

    ballRigidBodies.emplace_back(playerBall->require<physics::Body>());
    body().solverIterations = kSolverIterations;
    body().maxDepenetrationSpeed = kMaxDepenetrationSpeed;
    body().mass = static_cast<float>(item.mass);
    tmpTurnTimeMod_ += static_cast<float>(item.time);
    accuracy += static_cast<float>(item.aim);
}

// Call once per build: hitForce and accuracy are scaled in place, and a second call would scale
// them again. Time and aim are divided by 200 because each sums two ratings of up to 100. Time
// ratings of 50 and 70 give 120 / 200 * 60 = 36 seconds; a force of 80 gives 88.
void PlayerController::finalizeCustomProperties() {
    turnTime = tmpTurnTimeMod_ / 200 * kLongestTurn;
    hitForce = hitForce / 100 * kHardestHit;
    accuracy = accuracy / 200 * kLongestStrip;
}

std::string PlayerController::getColorNameForPosition(int color) {
    return std::string{colorName(color)};
}

physics::Body& PlayerController::body() const {
    // Throws std::out_of_range while no ball has been built.
    return *ballRigidBodies.at(0);
}

void PlayerController::setBallKinematic() {
    for (const auto& each : ballRigidBodies) each->setKinematic(true).useGravity = false;
}

void PlayerController::unsetBallKinematic() {
    // The follower must stop first, or it would go on writing the position of a simulated ball.
    stopFollowing();
    for (const auto& each : ballRigidBodies) each->setKinematic(false).useGravity = true;
}

void PlayerController::setBallEmbeddedInGround() {
    // A second call would otherwise sink the ball by another kEmbedDepth.
    if (stuckInGround) return;
    // Comes before the lowering, since it may put the ball at its last target; the depth is then
    // measured from there.
    stopFollowing();
    setBallKinematic();
    playerBall->setPosition(playerBall->position() - kUp * kEmbedDepth);
    stuckInGround = true;
}

// Raises the ball without looking at stuckInGround, so it is meant for an embedded ball only.
void PlayerController::unEmbedBall() {
    playerBall->setPosition(playerBall->position() + kUp * kEmbedDepth);
    unsetBallKinematic();
    stuckInGround = false;
}

void PlayerController::enableBallPhysics() {
    physicsEnabled = true;
    setCollidersEnabled(true);
    // An embedded ball gets its colliders back but stays held in place.
    if (!stuckInGround) unsetBallKinematic();
}

void PlayerController::disableBallPhysics() {
    physicsEnabled = false;
    removePhysics(true);
}

void PlayerController::addPhysics(bool force) {
    if (stuckInGround && !force) return;
    unsetBallKinematic();
    setCollidersEnabled(true);
}

void PlayerController::removePhysics(bool force) {
    if (stuckInGround && !force) return;
    setBallKinematic();
    setCollidersEnabled(false);
}

void PlayerController::followPose(const Vec3& position, const Quat& rotation) {
    setBallKinematic();
    ballSmoothFollow->targetPos = position;
    ballSmoothFollow->targetRot = rotation;
    ballSmoothFollow->setEnabled(true);
}

void PlayerController::stopFollowing() {
    // The early return keeps a ball that is not following from jumping to an old target.
    if (!ballSmoothFollow || !ballSmoothFollow->enabled()) return;
    ballSmoothFollow->setEnabled(false);
    // Leftover velocity would otherwise carry into the next followPose.
    ballSmoothFollow->curVel = Vec3{0};
    playerBall->setPosition(ballSmoothFollow->targetPos).setRotation(ballSmoothFollow->targetRot);
}

void PlayerController::setCollidersEnabled(bool enabled) {
    for (auto* collider : object().allInChildren<physics::Collider>())
        if (collider->is<physics::Sphere>()) collider->setEnabled(enabled);
}

void PlayerController::setMalletTransparent(bool transparent) {
    malletController->setTransparent(transparent);
}

void PlayerController::showMallet() {
    playerMallet->setActive(true);
}

void PlayerController::hideMallet() {
    playerMallet->setActive(false);
}

bool PlayerController::malletTransformDidChange() {
    const Vec3 position = playerMallet->position();
    const Quat rotation = playerMallet->rotation();
    // The comparison is with the last reported pose, not the last frame, so slow drift adds up
    // until it counts as a change.
    if (nearlyEqual(position, lastKnownMalletPosition_) && nearlyEqual(rotation, lastKnownMalletRotation_))
        return false;
    lastKnownMalletPosition_ = position;
    lastKnownMalletRotation_ = rotation;
    return true;
}

}  // namespace varlo::match
