/*
 * Drives the loading overlay by timed steps. Each round swings the mallet, launches the ball after
 * 0.25 seconds and opens the portal after 0.75, and the next round begins when the ball's own
 * script calls `onBallReset`. The time limit runs beside the rounds: it is started once, so a new
 * round does not extend it.
 */
#include "game/shell/loading/loading_animator_controller.h"

#include "engine/core/animator.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"

namespace varlo::shell {

void LoadingAnimatorController::start() {
    constexpr float kPatience = 6;
    onBallReset();
    run(failAfterDelay(kPatience));
}

void LoadingAnimatorController::onDestroy() {
    // The stage is not a child of the overlay, so it would stay behind in the world if it were not
    // destroyed here.
    if (stage) destroy(*stage);
}

void LoadingAnimatorController::onBallReset() {
    mallet->require<Animator>().play("Swing");
    run(PlayHitAfterDelay(0.25f));
    run(ShowPortalAfterDelay(0.75f));
}

Routine LoadingAnimatorController::failAfterDelay(float delayTime) {
    co_await seconds(delayTime);
    // It may have been removed earlier in this very frame.
    if (object().doomed()) co_return;
    destroy(object());
    // The overlay is already given up when the callback runs. The callback is empty unless a
    // caller of `showLoadingPanel` passed one.
    if (onFailCallback) onFailCallback();
}

Routine LoadingAnimatorController::PlayHitAfterDelay(float delayTime) {
    co_await seconds(delayTime);
    ball->require<physics::Body>().setVelocity({25, 0, 0});
}

Routine LoadingAnimatorController::ShowPortalAfterDelay(float delayTime) {
    co_await seconds(delayTime);
    portal->require<Animator>().play("ShowPortal");
}

LoadingAnimatorController& showLoadingOverlay(World& world) {
    const render::Camera* camera = render::Camera::main(world);
    GameObject& overlay = world.instantiate(LoadingAnimatorController::kTemplate, camera ? &camera->object() : nullptr);
    return overlay.require<LoadingAnimatorController>();
}

LoadingAnimatorController& showLoadingPanel(World& world, std::function<void()> onFail) {
    LoadingAnimatorController& overlay = showLoadingOverlay(world);
    overlay.object().setName(LoadingAnimatorController::kPanelName);
    // Setting this after the overlay is made is early enough, since it is first read when the time
    // limit runs out.
    overlay.onFailCallback = std::move(onFail);
    return overlay;
}

void removeLoadingPanel(World& world) {
    if (GameObject* panel = world.find(LoadingAnimatorController::kPanelName)) destroy(*panel);
}

}  // namespace varlo::shell
