#pragma once

#include "engine/ui/element.h"

namespace varlo::ui {

enum class Axis { Horizontal, Vertical };

/// Shows part of its child `content`, which a drag or the wheel moves. It coasts when let go, and springs back from
/// beyond its ends. Content that fits rests at the top or the left.
class ScrollView : public Control {
public:
    Ref<Rect> content;
    Axis axis = Axis::Vertical;
    /// Of the content, in units a second.
    Vec2 velocity{0};
    /// The part of its speed that is left after a second of coasting.
    float decelerationRate = 0.135f;

    /// Scrolls by the least that shows `target`, which lies inside the content.
    virtual void reveal(const Rect& target);

    bool wantsDrag(const Vec2& direction) const override;
    void onBeginDrag(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onEndDrag(const Pointer& pointer) override;
    bool onWheel(float notches) override;
    void paint(Painter& painter) override;

protected:
    void lateUpdate() override;

private:
    int along() const { return axis == Axis::Horizontal ? 0 : 1; }
    /// How far the content must move to be within its ends.
    float overshoot() const;
    void moveWithinEnds(float distance);

    bool dragging_ = false;
    float grabbedAt_ = 0;
    float contentAtGrab_ = 0;
};

}  // namespace varlo::ui
