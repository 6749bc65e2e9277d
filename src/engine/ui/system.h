#pragma once

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/element.h"

namespace varlo::device {
struct Touch;
}

namespace varlo::ui {

class Canvas;
class InputField;

/// Hands one device's touches and keys to its interface: `context.shared<ui::System>()`. It joins the world's frame
/// when it is first asked for, as every canvas does.
class System final : public varlo::System {
public:
    explicit System(Context& context);

    /// Whether a touch at this screen point would stop at the interface.
    bool isOverInterface(const Vec2& point) const { return objectAt(point) != nullptr; }
    /// The object at which it would stop, or null.
    GameObject* objectAt(const Vec2& point) const;
    /// The control that would answer it, or null.
    Control* controlAt(const Vec2& point) const;
    /// Whether that finger came down on the interface. It holds up to the frame in which the finger lifts.
    bool ownsTouch(int id) const;

    /// The live ones, from the back to the front.
    std::vector<Canvas*> canvases() const;
    void add(Canvas& canvas);

    /// The field that has the caret, or null.
    InputField* focused() const { return focused_.get(); }
    void focus(InputField* field);

    void handleInput() override;

private:
    struct Finger {
        int id = 0;
        Vec2 pressPosition;
        Ref<Control> pressed;
        Ref<Control> dragged;
        bool lifted = false;
    };

    void press(const device::Touch& touch);
    void move(Finger& finger, const Pointer& pointer);
    void lift(Finger& finger, const Pointer& pointer, bool cancelled);
    void turnWheel();
    void type();

    Context& context_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Finger> fingers_;
    Ref<InputField> focused_;
};

}  // namespace varlo::ui
