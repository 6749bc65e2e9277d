/*
 * Builds a stopwatch from layered shapes scaled by one size, giving the moving parts to an
 * animator on the dial and the dial to a controller on the panel.
 */
#include "content/match/stopwatch_dial.h"

#include "game/match/display/stopwatch.h"

namespace varlo::content {

ui::Builder addStopwatch(ui::Builder panel, float size) {
    const ui::Builder dial = panel.group("Stopwatch", Vec2{size});
    dial.shape("Crown", Vec2{0.3f, 0.2f} * size, ui::kInk, 0.06f * size).y(0.53f * size);
    dial.shape("Face", Vec2{size}, ui::kCream, ui::kRound).border(0.07f * size, ui::kInk);

    auto& animator = dial.add<match::StopwatchAnimator>();
    animator.backgroundFill = dial.shape("Fill", Vec2{0.78f * size}, ui::kDanger, ui::kRound);
    animator.backgroundFill->fillAmount = 0;
    // The hand is as large as the dial and shares its centre, so turning it swings the needle
    // round the pin.
    const ui::Builder hand = dial.group("Hand", Vec2{size});
    hand.shape("Needle", Vec2{0.07f, 0.38f} * size, ui::kInk, ui::kRound).y(0.17f * size);
    animator.handRect = hand;
    dial.shape("Pin", Vec2{0.16f * size}, ui::kInk, ui::kRound);

    panel.add<match::StopwatchController>().stopwatch = dial;
    return dial;
}

}  // namespace varlo::content
