/*
 * Moves the content by changing its anchored position along one axis, and corrects it with
 * overshoot(), which tells how far it lies beyond its ends. A drag sets the position from where it
 * was grabbed and measures a velocity; lateUpdate() takes over once the drag ends, coasting and
 * springing back. The wheel and reveal() go through moveWithinEnds(), which stops the coasting and
 * allows no overshoot.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/ui/look.h"
#include "engine/ui/paint/painter.h"

namespace varlo::ui {
namespace {

constexpr float kWheelStep = 140;
constexpr float kRestingSpeed = 8;
/// Of the distance beyond an end: what a drag shows, and what a frame takes back afterwards.
constexpr float kGive = 0.35f;
constexpr float kSpring = 0.2f;

/// In the units of `view`.
Box boxIn(const Frame& view, const Rect& inner) {
    const Box onScreen = inner.screenBox();
    return {view.toLocal(onScreen.min), view.toLocal(onScreen.max)};
}

}  // namespace

float ScrollView::overshoot() const {
    const Frame view{.box = rect().frame().box};
    const Box inner = content->frameWithin(view).onScreen();
    const float toLow = view.box.min[along()] - inner.min[along()];
    const float toHigh = view.box.max[along()] - inner.max[along()];
    // Content shorter than the view has no range to clamp to, so its top or left edge is brought
    // to the view's. This also keeps the bounds of the clamp below in order.
    if (toHigh > toLow) return axis == Axis::Vertical ? toHigh : toLow;
    // For a view from 0 to 100 and content from -30 to 90 the bounds are 10 and 30, so the content
    // must move by 10.
    return std::clamp(0.0f, toHigh, toLow);
}

void ScrollView::moveWithinEnds(float distance) {
    velocity = Vec2{0};
    content->anchoredPosition[along()] += distance;
    content->anchoredPosition[along()] += overshoot();
}

void ScrollView::reveal(const Rect& target) {
    const Frame view = rect().frame();
    const Box wanted = boxIn(view, target);
    moveWithinEnds(std::max(view.box.min[along()] - wanted.min[along()], 0.0f) +
                   std::min(view.box.max[along()] - wanted.max[along()], 0.0f));
}

bool ScrollView::wantsDrag(const Vec2& direction) const {
    // A drag across this view belongs to one around it, when there is one.
    const bool nested = object().parent() && object().parent()->getInParents<ScrollView>();
    return !nested || std::abs(direction[along()]) >= std::abs(direction[1 - along()]);
}

void ScrollView::onBeginDrag(const Pointer& pointer) {
    dragging_ = true;
    velocity = Vec2{0};
    // The movement that began the drag is taken off, so that the content follows it too.
    grabbedAt_ = rect().toLocal(pointer.position - pointer.delta)[along()];
    contentAtGrab_ = content->anchoredPosition[along()];
}

void ScrollView::onDrag(const Pointer& pointer) {
    constexpr float kSmoothing = 0.35f;
    float& position = content->anchoredPosition[along()];
    const float before = position;
    position = contentAtGrab_ + rect().toLocal(pointer.position)[along()] - grabbedAt_;
    // The position is worked out anew from the grab, so the give does not build up: 100 beyond an
    // end shows as 35.
    position += overshoot() * (1 - kGive);
    velocity[along()] = lerp(velocity[along()], (position - before) / kFrameTime, kSmoothing);
}

void ScrollView::onEndDrag(const Pointer&) {
    dragging_ = false;
}

bool ScrollView::onWheel(float notches) {
    moveWithinEnds((axis == Axis::Vertical ? -notches : notches) * kWheelStep);
    return true;
}

void ScrollView::lateUpdate() {
    if (dragging_) return;
    float& position = content->anchoredPosition[along()];
    float& speed = velocity[along()];
    position += speed * kFrameTime;
    const float beyond = overshoot();
    // A distance of 100 shrinks to 80, then 64; below 1 it closes at once, as the fifths alone
    // would not reach the end.
    position += std::abs(beyond) < 1 ? beyond : beyond * kSpring;
    speed *= beyond != 0 ? 0.5f : std::pow(decelerationRate, kFrameTime);
    if (std::abs(speed) < kRestingSpeed) speed = 0;
}

// A thin mark beside a list tells that there is more, and how much.
void ScrollView::paint(Painter& painter) {
    constexpr float kGap = 4;
    constexpr float kWidth = 8;
    const Box view = painter.box();
    const Box inner = content->frameWithin({.box = view}).onScreen();
    if (axis != Axis::Vertical || inner.size().y <= view.size().y + 1) return;
    // With a view of 100 and content of 400 resting at its top, the mark covers 75 to 100.
    const auto heightOf = [&](float y) { return lerp(view.min.y, view.max.y, (y - inner.min.y) / inner.size().y); };
    const Box mark{{view.max.x + kGap, heightOf(view.min.y)}, {view.max.x + kGap + kWidth, heightOf(view.max.y)}};
    painter.fill({mark, kWidth}, kInk.withAlpha(0.3f));
}

}  // namespace varlo::ui
