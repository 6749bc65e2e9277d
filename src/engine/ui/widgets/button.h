#pragma once

#include <functional>

#include "engine/ui/element.h"

namespace varlo::ui {

/// Makes its object, with whatever it shows, something to tap. It sinks while it is pressed.
class Button final : public Control {
public:
    std::function<void()> onClick;
    /// When false it is greyed, and swallows taps.
    bool interactable = true;
    /// Clear this to keep its colours while it is not interactable.
    bool greysOut = true;

    bool pressed() const { return presses_ > 0 && interactable; }

    void onPress(const Pointer&) override { ++presses_; }
    void onRelease(const Pointer&) override { --presses_; }
    void onTap(const Pointer&) override;

private:
    int presses_ = 0;
};

/// An area that follows a finger from the moment it comes down, such as a joystick's.
class TouchArea final : public Control {
public:
    std::function<void(const Pointer&)> pressed;
    std::function<void(const Pointer&)> dragged;
    std::function<void(const Pointer&)> released;

    void onPress(const Pointer& pointer) override;
    void onRelease(const Pointer& pointer) override;
    bool wantsDrag(const Vec2&) const override { return true; }
    void onDrag(const Pointer& pointer) override;
};

}  // namespace varlo::ui
