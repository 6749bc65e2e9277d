/*
 * Moves the overlay's ball through its cycle and animates the caption. The ball is simulated on
 * the stage, and each late update copies its place to the picture on the canvas. Touching a
 * trigger parks it without gravity at the other portal; after a pause it drops, and the collision
 * that follows puts it back at its start and has the controller begin the next round.
 */
#include "game/shell/loading/loading_pieces.h"

#include "engine/core/animator.h"
#include "engine/physics/body.h"
#include "engine/ui/widgets/text.h"
#include "game/shell/loading/loading_animator_controller.h"

namespace varlo::shell {

void LoadingBallController::start() {
    startPosition_ = object().localPosition();
    ballRigidBody_ = object().require<physics::Body>();
    initialGravityForce_ = ballRigidBody_->gravityScale;
    // Places the picture at once instead of leaving it where the layout has it until the first
    // late update.
    lateUpdate();
}

void LoadingBallController::lateUpdate() {
    if (!picture) return;
    picture->anchoredPosition = Vec2{object().localPosition()} * kMagnification;
    // The turn follows from the distance travelled, as for a ball of radius 2 that rolls without
    // slipping: two units to the right give -2 * 57.3 / 2, about -57.3 degrees.
    picture->rotation = (startPosition_.x - object().localPosition().x) * kRadToDeg / 2;
}

void LoadingBallController::onTriggerEnter(physics::Collider&) {
    otherPortal->require<Animator>().play("ShowPortal");
    firstPortal->require<Animator>().play("HideAnimation");
    picture->object().setActive(false);
    ballRigidBody_->gravityScale = 0;
    // Portals are laid out in canvas units, so the position is divided back to the stage: a portal
    // at x = 150 puts the ball at x = 5.
    stopAt({ui::rectOf(*otherPortal).anchoredPosition / kMagnification, 0});
    run(ShowBallAfterDelay(0.25f));
}

void LoadingBallController::onCollisionEnter(physics::Collider&) {
    // Only the first collision after the ball has reappeared ends the round. The exchange clears
    // the flag, so contacts on the way to the first portal and later bounces change nothing.
    if (!std::exchange(isInTransition, false)) return;
    stopAt(startPosition_);
    loadingController->onBallReset();
}

Routine LoadingBallController::ShowBallAfterDelay(float delayTime) {
    co_await seconds(delayTime);
    isInTransition = true;
    picture->object().setActive(true);
    ballRigidBody_->gravityScale = initialGravityForce_;
    // A body that has been at rest may be asleep, and a sleeping body would not begin to fall when
    // its gravity returns.
    ballRigidBody_->wake();
    co_await HidePortalAfterDelay(0.4f);
}

Routine LoadingBallController::HidePortalAfterDelay(float delayTime) {
    co_await seconds(delayTime);
    otherPortal->require<Animator>().play("HideAnimation");
}

void LoadingBallController::stopAt(const Vec3& position) {
    object().setLocalPosition(position);
    ballRigidBody_->setVelocity(Vec3{0});
    ballRigidBody_->setAngularVelocity(Vec3{0});
}

void LoadingTextAnimationScript::update() {
    currentTime_ += deltaTime();
    if (currentTime_ < timeBetweenChange) return;
    currentTime_ = 0;
    switchText();
}

void LoadingTextAnimationScript::switchText() {
    constexpr std::string_view kLongest = "Loading...";
    constexpr size_t kShortest = kLongest.find('.');
    auto& label = object().require<ui::Text>();
    const size_t length = label.text().size();
    // "Loading" has 7 characters and the longest text 10, so the length runs 7, 8, 9, 10 and back
    // to 7. A text outside this range also restarts at 7.
    const bool grows = length >= kShortest && length < kLongest.size();
    label.setText(std::string{kLongest.substr(0, grows ? length + 1 : kShortest)});
}

}  // namespace varlo::shell
