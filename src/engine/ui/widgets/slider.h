#pragma once

#include <functional>

#include "engine/ui/element.h"

namespace varlo::ui {

/// A track with a `fill` that covers a fraction of it from the left.
class Bar final : public Element {
public:
    float value() const { return value_; }
    /// Kept between 0 and 1.
    void setValue(float fraction);

    Ref<Rect> fill;

private:
    float value_ = 0;
};

/// Lets the player set the `Bar` on its object by touch.
class Slider final : public Control {
public:
    float value() const;
    /// From 0 to 1. It does not call `onValueChanged`.
    void setValue(float value);

    std::function<void(float)> onValueChanged;
    Ref<Rect> handle;

    void onPress(const Pointer& pointer) override { onDrag(pointer); }
    bool wantsDrag(const Vec2&) const override { return true; }
    void onDrag(const Pointer& pointer) override;
};

}  // namespace varlo::ui
