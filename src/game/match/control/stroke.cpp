/*
 * Turns the first touch of each frame into a view turn, a grab, a pull and a release, and later
 * into the strike itself. The release only starts the swing; applyHitToBall() does its work when
 * the mallet or boot arrives, using the pull left in currentForce. Boot attacks take the same
 * path, with struckPieces() and swungObject() choosing the ball and the thing that is swung. A
 * stroke that is too weak or interrupted ends in cancel(), which brings back the aiming state that
 * address() sets up.
 */
#include "game/match/control/stroke.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/system.h"
#include "game/match/attacks/attacks.h"
#include "game/match/attacks/placement.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/aim.h"
#include "game/match/control/hit_pointer_controller.h"
#include "game/match/control/seats.h"
#include "game/match/control/turns.h"
#include "game/match/display/match_display.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/mallet_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/targets/next_hoop_arrow_controller.h"
#include "game/match/tutorial/onboarding_handler.h"
#include "game/net/game_network_manager.h"
#include "game/shell/sound/sounds_controller.h"

namespace varlo::match {
namespace {

using device::TouchPhase;
using shell::playSound;
using shell::SoundsController;

/// A fingertip hides the ball, so a touch this near its centre takes it.
constexpr float kGrabRadius = 1.2f;
constexpr float kGrabReach = 100;
// Seconds from the strike that frees an embedded ball to the end of the turn.
constexpr float kFreeingTime = 1;

// Measures from the ball to the nearest point of the ray within reach, so the direction must have
// length 1. A ball 10 ahead and 1 aside gives along = 10 and a distance of 1, a hit; one straight
// ahead at 102 is clamped to 100 and missed by 2.
bool passesNear(const Ray& ray, const Vec3& ball) {
    const float along = std::clamp(glm::dot(ball - ray.origin, ray.direction), 0.0f, kGrabReach);
    return glm::distance(ray.at(along), ball) <= kGrabRadius;
}

}  // namespace

void Stroke::update() {
    const auto& touches = game_.service<device::Input>().touches();
    const bool isOurs =
        !touches.empty() && !game_.chatShowing && !game_.context().shared<ui::System>().ownsTouch(touches.front().id);
    if (isOurs) {
        handleInput(touches.front());
    } else {
        // Losing the finger to the chat or the interface counts as a cancel and not as a release,
        // so no swing starts.
        touchId_.reset();
        if (grabbingUserBall) cancel();
    }
    // Until it is drawn back, the mallet keeps to its ball and turns with the view.
    if (!grabbingUserBall && canGrab()) drawBack(0);
}

void Stroke::handleInput(const device::Touch& touch) {
    if (touch.phase == TouchPhase::Ended && game_.onboardingHandler) game_.onboardingHandler->onFingerLifted();
    if (!game_.gameInPlay || !game_.player) return;
    // While an attack is being placed, one finger alone does not turn the view. Forgetting the
    // touch keeps the view from jumping when turning resumes.
    if (game_.placement().inPlaceAttackMode && game_.service<device::Input>().touches().size() < 2) {
        return touchId_.reset();
    }

    turnView(touch);
    if (touch.phase == TouchPhase::Began && canGrab()) tryGrab(touch.position);
    if (!grabbingUserBall) return;
    // Without a value from pullFor() the last pull stays in force.
    if (const auto pull = pullFor(startTouchPos_.y, touch.position.y)) currentForce = *pull;
    drawBack(currentForce);
    game_.cameraController->setNewOffsetDistMod(currentForce);
    if (touch.phase == TouchPhase::Ended) release();
    if (touch.phase == TouchPhase::Cancelled) cancel();
}

// A finger that has just landed, or is not the remembered one, only sets the reference. If the
// first touch passes from a finger at x = 300 to another at x = 500, the view does not swing by
// those 200 pixels.
void Stroke::turnView(const device::Touch& touch) {
    if (touch.phase != TouchPhase::Began && touchId_ == touch.id)
        game_.cameraController->updateCurrentAngle((lastTouchPosX_ - touch.position.x) * kOrbitPerPixel);
    touchId_ = touch.id;
    lastTouchPosX_ = touch.position.x;
}

bool Stroke::kicking() const {
    return game_.attacks().inBootAttackMode;
}

bool Stroke::canGrab() const {
    if (!game_.gameInPlay || !game_.hasControl || inExploreMode || isInSwing || !struckPieces()) return false;
    // The mallet is put away while an attack is chosen, placed or plays out; the boot kicks only once.
    return swungObject().activeSelf() && (!kicking() || game_.attacks().hasAttack);
}

PlayerController* Stroke::struckPieces() const {
    return game_.piecesOf(kicking() ? game_.attacks().targetedPlayer : game_.localSeat());
}

GameObject& Stroke::swungObject() const {
    return kicking() ? *game_.Boot : *game_.player->playerMallet;
}

// Relies on canGrab() having just succeeded, which guarantees that the struck pieces exist.
void Stroke::tryGrab(const Vec2& position) {
    const auto* camera = render::Camera::main(game_.world());
    if (!camera || position == Vec2{0}) return;
    const PlayerController& pieces = *struckPieces();
    if (!passesNear(camera->screenRay(position), pieces.playerBall->position())) return;

    grabbingUserBall = true;
    currentForce = 0;
    startTouchPos_ = position;
    game_.nextArrowController->object().setActive(false);
    // The strip appears only for a mallet stroke at a free ball; drawBack() skips its update while
    // it is inactive.
    if (!kicking() && !pieces.stuckInGround) game_.leadingLinesController->showAt(pieces.playerBall->position());
    if (game_.onboardingHandler) game_.onboardingHandler->onBallGrabbed();
}

void Stroke::drawBack(float pull) {
    const PlayerController* pieces = struckPieces();
    if (!pieces) return;
    const float orbit = game_.cameraController->getCurrentAngle();
    // Kept for release(), which passes this undrawn position to the swing.
    lastValidMalletPos_ = kicking() ? pieces->playerBall->position() : game_.seats().malletRestOf(pieces->playerIndex);
    swungObject().setPosition(lastValidMalletPos_ + backswingOffset(orbit, pull));
    swungObject().setLocalEuler(backswingEuler(orbit, pull));

    HitPointerController& strip = *game_.leadingLinesController;
    if (!strip.object().activeSelf()) return;
    strip.setNewHitForce(pull);
    strip.object().setLocalEuler({0, -orbit * kRadToDeg - 90, 0});
    strip.updatePoints();
}

void Stroke::release() {
    // Must come first, because abandon() clears isInSwing, which a mallet stroke sets again below.
    // It leaves currentForce alone, as the strike still needs it.
    abandon();
    game_.display->hideAttackButton();
    game_.nextArrowController->object().setActive(true);
    if (kicking()) {
        game_.attacks().spend();
    } else {
        isInSwing = true;
        startBallPos_ = game_.player->playerBall->position();
    }
    auto& swung = swungObject().require<MalletController>();
    swung.setTransparent(false);
    swung.swing(lastValidMalletPos_);
}

void Stroke::abandon() {
    // Has to be asked before the next line clears the flag.
    if (grabbingUserBall) game_.cameraController->resetOffsetDist();
    grabbingUserBall = isInSwing = ballInMotion = false;
    game_.leadingLinesController->object().setActive(false);
}

void Stroke::cancel() {
    abandon();
    swungObject().require<MalletController>().setTransparent(true);
    game_.nextArrowController->object().setActive(true);
    if (kicking()) {
        game_.attacks().hold(kBootAttack);
    } else {
        game_.attacks().offerHeldAttack();
    }
    // The stopwatch has stopped, so nothing else would end the turn.
    if (game_.turns().timeIsUp()) game_.endTurn();
}

void Stroke::applyHitToBall() {
    if (!game_.hasControl || !game_.gameInPlay) return;
    // Too weak a pull is taken back before a stroke is counted, a message sent or the stopwatch
    // stopped, so the participant can aim again.
    if (currentForce < kLeastPull) return cancel();
    if (!game_.player->physicsEnabled) game_.player->enableBallPhysics();
    if (game_.isSolo() && !game_.isTutorial()) game_.display->showStrokes(++game_.recordOf(0)->numberOfHits);
    // A kick leaves here and skips the steps below that stop the stopwatch and set the local ball
    // in motion.
    if (kicking()) return game_.attacks().kick(kBootForce * currentForce);

    game_.networkManager->sendSwingMessage(game_.localSeat());
    playSound(game_.world(), &SoundsController::playBallHit);
    game_.player->stuckInGround ? freeEmbeddedBall() : strike();
    game_.stopStopWatch(game_.localSeat());
    game_.seats().fadeMalletAfterStrike(game_.localSeat());
}

// Uses up the stroke without moving the ball. Since ballInMotion stays false, the stillness test
// in Turns::step() cannot end this turn, and the delayed routine does it.
void Stroke::freeEmbeddedBall() {
    game_.networkManager->sendHideEmbedMessage(game_.localSeat());
    game_.run(game_.turns().EndTurnAfterDelay(kFreeingTime));
}

void Stroke::strike() {
    PlayerController& pieces = *game_.player;
    // Turns::setAsUsersTurn() made the ball kinematic, so it goes back to the physics before it
    // gets a velocity.
    pieces.unsetBallKinematic();
    // Power grows with the pull: a hitForce of 20 at a pull of 0.5 passes 10 on.
    pieces.body().setVelocity(strikeVelocity(pieces.playerMallet->localEuler().y, pieces.hitForce * currentForce));
    ballInMotion = true;
}

void Stroke::address() {
    abandon();
    if (inExploreMode) switchExploreState();
    CameraController& camera = *game_.cameraController;
    if (!camera.hitEnabled) camera.setHitEnabled(true);
    camera.setNewTarget(game_.player->playerBall.get());
    game_.player->playerMallet->setLocalEuler(backswingEuler(camera.getCurrentAngle(), 0));
    game_.showPlayerMallet(game_.localSeat());
    game_.nextArrowController->object().setActive(true);
}

void Stroke::switchExploreState() {
    // The next movement then sets a fresh reference instead of turning the view by an old
    // distance.
    touchId_.reset();
    inExploreMode = !inExploreMode;
    game_.cameraController->setHitEnabled(!inExploreMode);
    if (game_.player) game_.player->setMalletTransparent(!inExploreMode);
    playSound(game_.world(), &SoundsController::playButtonTouch);
}

void Stroke::calculateDistanceTraveledPerVelocity() const {
    const float distance = glm::distance(startBallPos_, game_.player->playerBall->position());
    game_.log().info("Distance Per Vel Unit:{}", currentForce * distance / game_.player->hitForce);
}

}  // namespace varlo::match
