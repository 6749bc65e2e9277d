/*
 * Plays one of two demonstrations by changing an offset over time, while lateUpdate keeps the hand
 * at that offset from its target, even if the target moves.
 */
#include "game/match/attacks/hand_controller.h"

#include <array>

namespace varlo::match {
namespace {

constexpr float kPause = 0.5f;
constexpr float kDragTime = 0.5f;
constexpr float kDragReach = 3;
constexpr float kCircleTime = 1.5f;

}  // namespace

void HandController::playHandAnimation(GameObject& attack, float cameraYaw) {
    target = attack;
    object().setEuler({0, cameraYaw, 0});
    restart(drag());
}

void HandController::playHandRotationAnimation() {
    restart(circle());
}

void HandController::restart(Routine demonstration) {
    object().setActive(true);
    // Two demonstrations at once would both write offset, so the earlier one ends first.
    stopRoutines();
    run(std::move(demonstration));
}

Routine HandController::drag() {
    offset = kRestOffset;
    co_await seconds(kPause);
    const std::array directions{object().forward(), -object().forward(), object().right(), -object().right()};
    for (const Vec3& direction : directions) {
        co_await tween(2 * kDragTime, [this, direction](float t) {
            // Goes out and back in one tween: the reach is 1.5 at t = 0.25, 3 at 0.5, and 0 again
            // at 1.
            offset = kRestOffset + direction * (kDragReach * (1 - std::abs(2 * t - 1)));
        });
    }
    co_await seconds(kPause);
    object().setActive(false);
}

Routine HandController::circle() {
    // The circle starts here too, as cos 0 is 1, so the hand does not jump after the pause.
    offset = kRestOffset + kRight;
    co_await seconds(kPause);
    co_await tween(kCircleTime, [this](float t) {
        offset = kRestOffset + Vec3{std::cos(2 * kPi * t), 0, std::sin(2 * kPi * t)};
    });
    co_await seconds(kPause);
    object().setActive(false);
}

void HandController::lateUpdate() {
    if (target) object().setPosition(target->position() + offset);
}

}  // namespace varlo::match
