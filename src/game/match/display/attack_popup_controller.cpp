/*
 * Scales a popup in, swings its text between two sizes until the hide timer fires, then shrinks
 * the popup and destroys it.
 */
#include "game/match/display/attack_popup_controller.h"

namespace varlo::match {
namespace {

constexpr float kShownFor = 2;
constexpr float showAnimTime = 0.25f;
constexpr float textAnimTime = 0.8f;
constexpr float maxTextScale = 1.1f;

}  // namespace

void AttackPopupController::show() {
    stopRoutines();
    run(growAndPulse());
    after(kShownFor, [this] { hide(); });
}

void AttackPopupController::hide() {
    stopRoutines();
    run(shrink());
}

Routine AttackPopupController::growAndPulse() {
    co_await tween(showAnimTime, [this](float t) { rect().setScale(t); });
    // Has no end of its own: the text goes from 1 to 1.1, then from 1.1 to 1, until hide() stops
    // the routine.
    for (float from = 1, to = maxTextScale;; std::swap(from, to))
        co_await tween(textAnimTime, [this, from, to](float t) { textRect->setLocalScale(lerp(from, to, t)); });
}

Routine AttackPopupController::shrink() {
    co_await tween(showAnimTime, [this](float t) { rect().setScale(1 - t); });
    destroy(object());
}

}  // namespace varlo::match
