#include "engine/ui/system.h"

#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/walk.h"
#include "engine/ui/widgets/input_field.h"

namespace varlo::ui {
namespace {

/// A finger that moves less than this part of the screen's height is still a tap.
constexpr float kDragThreshold = 0.015f;

/// The first live control, from `object` outwards within its canvas, that `accepts`.
template <class Accept>
Control* findControl(GameObject* object, Accept accepts) {
    for (; object; object = object->get<Canvas>() ? nullptr : object->parent()) {
        for (const auto& component : object->components()) {
            auto* control = dynamic_cast<Control*>(component.get());
            if (control && control->live() && accepts(*control)) return control;
        }
    }
    return nullptr;
}

}  // namespace

System::System(Context& context) : context_(context) {
    context.get<World>().addSystem(*this);
}

void System::add(Canvas& canvas) {
    std::erase_if(canvases_, [](const Ref<Canvas>& each) { return !each; });
    canvases_.emplace_back(canvas);
}

std::vector<Canvas*> System::canvases() const {
    std::vector<Canvas*> live;
    for (const Ref<Canvas>& canvas : canvases_)
        if (canvas && canvas->live() && !canvas->object().doomed()) live.push_back(canvas.get());
    std::ranges::stable_sort(live, {}, &Canvas::order);
    return live;
}

GameObject* System::objectAt(const Vec2& point) const {
    GameObject* front = nullptr;
    for (const Canvas* canvas : canvases()) {
        walk(*canvas, [&](GameObject& object, const Placement& place, std::span<Element* const> elements) {
            if (place.clip.contains(point) && place.frame.box.contains(place.frame.toLocal(point)) &&
                std::ranges::any_of(elements, &Element::blocksTouches))
                front = &object;
        });
    }
    return front;
}

Control* System::controlAt(const Vec2& point) const {
    return findControl(objectAt(point), [](const Control&) { return true; });
}

bool System::ownsTouch(int id) const {
    return std::ranges::find(fingers_, id, &Finger::id) != fingers_.end();
}

void System::focus(InputField* field) {
    if (focused_ == field) return;
    if (const Ref<InputField> previous = std::exchange(focused_, field)) previous->endEdit();
}

void System::handleInput() {
    auto& input = context_.get<device::Input>();
    std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted; });
    for (const device::Touch& touch : input.touches()) {
        if (touch.phase == device::TouchPhase::Began) {
            press(touch);
        } else if (const auto finger = std::ranges::find(fingers_, touch.id, &Finger::id); finger != fingers_.end()) {
            const Pointer pointer{touch.position, touch.delta, finger->pressPosition};
            finger->lifted = touch.lifted();
            move(*finger, pointer);
            if (touch.lifted()) lift(*finger, pointer, touch.phase == device::TouchPhase::Cancelled);
        }
    }
    turnWheel();
    type();
    input.wantsText = static_cast<bool>(focused_);
}

void System::press(const device::Touch& touch) {
    Control* control = controlAt(touch.position);
    if (control != focused()) focus(nullptr);
    if (!control && !isOverInterface(touch.position)) return;

    // A second finger on the same control would tap it twice.
    const auto holds = [&](const Finger& other) { return other.pressed == control || other.dragged == control; };
    if (std::ranges::any_of(fingers_, holds)) control = nullptr;
    fingers_.push_back({.id = touch.id, .pressPosition = touch.position, .pressed = control});
    if (control) control->onPress({touch.position, Vec2{0}, touch.position});
}

void System::move(Finger& finger, const Pointer& pointer) {
    const Vec2 travel = pointer.position - finger.pressPosition;
    const float threshold = kDragThreshold * context_.get<device::Screen>().size().y;
    if (finger.pressed && !finger.dragged && glm::length(travel) > threshold) {
        finger.dragged = findControl(&finger.pressed->object(), [&](const Control& control) {
            const auto drags = [&](const Finger& other) { return other.dragged == &control; };
            return control.wantsDrag(travel) && std::ranges::none_of(fingers_, drags);
        });
        if (!finger.dragged) return;
        if (finger.dragged != finger.pressed) std::exchange(finger.pressed, nullptr)->onRelease(pointer);
        finger.dragged->onBeginDrag(pointer);
    }
    if (finger.dragged && finger.dragged->live()) finger.dragged->onDrag(pointer);
}

void System::lift(Finger& finger, const Pointer& pointer, bool cancelled) {
    if (finger.dragged) finger.dragged->onEndDrag(pointer);
    if (!finger.pressed) return;
    finger.pressed->onRelease(pointer);
    if (!cancelled && !finger.dragged && finger.pressed == controlAt(pointer.position)) finger.pressed->onTap(pointer);
}

void System::turnWheel() {
    const device::Mouse& mouse = context_.get<device::Input>().mouse();
    if (mouse.wheel == 0) return;
    findControl(objectAt(mouse.position), [&](Control& control) { return control.onWheel(mouse.wheel); });
}

void System::type() {
    if (focused_ && !(focused_->live() && focused_->interactable)) focus(nullptr);
    for (const device::Keystroke& keystroke : context_.get<device::Input>().keystrokes())
        if (focused_) focused_->apply(keystroke);
}

}  // namespace varlo::ui
