/*
 * Queues what the window reports and, once a frame, turns it into the touches, mouse state and
 * keystrokes that the game reads. Finger reports only join `pendingFingers_`; `beginFrame` ages
 * the touches it already has, replays the queue through `apply` and then reads the mouse buttons
 * off the resulting touches. Mouse buttons thus take the same path as fingers, under negative ids.
 */
#include "engine/device/input.h"

#include <utility>

namespace varlo::device {
namespace {

// Real fingers have ids from 0 up.
constexpr int kLeftButtonFinger = -1;
constexpr int kRightButtonFinger = -2;
constexpr int kRightButtonSecondFinger = -3;

ButtonState stateOf(const std::vector<Touch>& touches, int finger) {
    const auto touch = std::ranges::find(touches, finger, &Touch::id);
    if (touch == touches.end()) return {};
    return {.held = !touch->lifted(), .pressed = touch->phase == TouchPhase::Began, .released = touch->lifted()};
}

}  // namespace

// `shake` sets 7 and the next `beginFrame` makes it 6, so six frames read +3, -3, +3, -3, +3, -3
// on x before the count reaches 0.
Vec3 Input::acceleration() const {
    constexpr Vec3 kJolt{3, 0, 0};
    if (shakeFrames_ == 0) return acceleration_;
    return acceleration_ + (shakeFrames_ % 2 == 0 ? kJolt : -kJolt);
}

void Input::shake() {
    shakeFrames_ = 7;
}

void Input::fingerDown(int id, Vec2 position) {
    pendingFingers_.push_back({id, position, TouchPhase::Began});
}

void Input::fingerMove(int id, Vec2 position) {
    pendingFingers_.push_back({id, position, TouchPhase::Moved});
}

void Input::fingerUp(int id, Vec2 position) {
    pendingFingers_.push_back({id, position, TouchPhase::Ended});
}

// Events still queued are dropped, so a finger whose Began was waiting never shows at all.
void Input::cancelTouches() {
    pendingFingers_.clear();
    for (const Touch& touch : touches_) pendingFingers_.push_back({touch.id, touch.position, TouchPhase::Cancelled});
}

// Moves go to all three fingers whether or not a button is down; `apply` discards those without a
// touch.
void Input::mouseMove(Vec2 position) {
    pointer_ = position;
    for (const int finger : {kLeftButtonFinger, kRightButtonFinger, kRightButtonSecondFinger})
        fingerMove(finger, position);
}

void Input::mouseButton(MouseButton button, bool down) {
    const auto report = [&](int finger) { down ? fingerDown(finger, pointer_) : fingerUp(finger, pointer_); };
    if (button == MouseButton::Left) return report(kLeftButtonFinger);
    report(kRightButtonFinger);
    report(kRightButtonSecondFinger);
}

void Input::beginFrame() {
    // Lifted touches go first, so that a queued Began with the same id can start a new one. The
    // rest become Stationary, without which `apply` would refuse further events for a touch that
    // has just begun.
    std::erase_if(touches_, [](const Touch& touch) { return touch.lifted(); });
    for (Touch& touch : touches_) touch = {touch.id, touch.position, Vec2{0}, TouchPhase::Stationary};
    while (!pendingFingers_.empty() && apply(pendingFingers_.front())) pendingFingers_.pop_front();

    followMouseButtons();
    keystrokes_ = std::exchange(pendingKeystrokes_, {});
    shakeFrames_ = std::max(shakeFrames_ - 1, 0);
}

// A frame shows one phase of a finger, so the rest of a very quick tap or flick waits for the next.
bool Input::apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    if (touch == touches_.end()) {
        if (event.phase == TouchPhase::Began) touches_.push_back({event.id, event.position});
        return true;
    }
    // A refused event stays at the front and stops the replay, so events of other fingers behind
    // it wait too and the order holds. With down and up both queued, this frame shows Began and
    // the next Ended.
    if (touch->phase == TouchPhase::Began || touch->lifted()) return false;
    if (event.phase == TouchPhase::Began) return true;
    // Several moves in one frame add up: from x 10 to 14 to 20 gives a delta of 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
    return true;
}

void Input::followMouseButtons() {
    mouse_ = {.position = pointer_,
              .left = stateOf(touches_, kLeftButtonFinger),
              .right = stateOf(touches_, kRightButtonFinger),
              .wheel = std::exchange(pendingWheel_, 0.0f)};
}

}  // namespace varlo::device
