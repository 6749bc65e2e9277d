/*
 * Leads the player through the tutorial's panels and then loads the home scene. `current` is the
 * step to show next, one ahead of the panel in view, and each event handler tests it so that its
 * event turns only the pages meant for it.
 */
#include "game/match/tutorial/onboarding_handler.h"

#include "engine/core/animator.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/seats.h"
#include "game/match/game_controller.h"
#include "game/scene_names.h"

namespace varlo::match {
namespace {

enum Step { GrabBall, PassHoop, Platforms, PlacedAttacks, AimedAttacks, LastStake, GoHome };

}  // namespace

void OnboardingHandler::showNext() {
    const int step = current++;
    if (step >= GoHome) return world().loadScene(scenes::kHome);

    // The order must follow `Step`, whose values index this array; `GoHome` doubles as the number
    // of panels.
    const std::array panels{grabBallPromptPanel,     wicketPromptPanel,       attackExplanationPanel,
                            attackExplanationPanel1, attackExplanationPanel2, gamePointPanel};
    for (int each = 0; each < GoHome; ++each) panels[each]->setActive(each == step);
    canvasAnimator->play(step == GrabBall ? "TouchAnimationStart" : "Idle");
    touchAnimation->setActive(step == GrabBall);
    if (step == Platforms) lookAt(*gameController->AttackPlatforms.front());
    if (step == LastStake) lookAt(*gameController->Targets.back());
}

void OnboardingHandler::lookAt(GameObject& piece) const {
    // From here on a touch turns the page, and must not also play a stroke.
    gameController->seats().hideAllPlayerMallets();
    gameController->cameraController->setNewTarget(&piece);
    gameController->cameraController->setHitEnabled(false);
}

void OnboardingHandler::onBallGrabbed() {
    if (current <= PassHoop) showNext();
}

void OnboardingHandler::onTurnBegan(bool afterPass) {
    if (afterPass && current <= Platforms) showNext();
}

void OnboardingHandler::onFingerLifted() {
    // Lifts show steps 3 to 5 and then go home at 6. That leaves `current` at 7, so further lifts
    // do nothing.
    if (current > Platforms && current <= GoHome) showNext();
}

Routine TutorialTextHandler::breathe() {
    // Measured once, so every swing scales the original size and the changes don't pile up.
    const Vec2 size = rect().size();
    for (float from = 1, to = maxScale;; from = std::exchange(to, to == maxScale ? minScale : maxScale))
        co_await tween(shiftAnimationTime, [&](float t) { rect().setSize(size * lerp(from, to, t)); });
}

}  // namespace varlo::match
