#pragma once

#include "engine/ui/rect.h"

namespace varlo::ui {

class Painter;

/// A component of an interface object: the base of the widgets, and of the game's controllers that move their own.
class Element : public Component {
public:
    Rect& rect() const { return rectOf(object()); }

    /// Draws in the units of its rectangle, before its object's later components and children.
    virtual void paint(Painter& /*painter*/) {}
    /// Whether a touch on its rectangle stops here instead of reaching what lies behind.
    virtual bool blocksTouches() const { return false; }
};

/// One finger on the interface, in screen pixels.
struct Pointer {
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
};

/// An element that answers touches on its rectangle, and those that stop at a descendant which does not.
class Control : public Element {
public:
    bool blocksTouches() const override { return true; }

    virtual void onPress(const Pointer&) {}
    /// Once for each press: when the finger lifts or is cancelled, or an ancestor takes it over as a drag.
    virtual void onRelease(const Pointer&) {}
    /// After `onRelease`, when the finger lifted where it had pressed and was never a drag.
    virtual void onTap(const Pointer&) {}

    /// A finger that has moved a little becomes a drag of the nearest control, outwards, that wants it.
    virtual bool wantsDrag(const Vec2& /*direction*/) const { return false; }
    virtual void onBeginDrag(const Pointer&) {}
    /// Every frame of the drag, moved or not.
    virtual void onDrag(const Pointer&) {}
    virtual void onEndDrag(const Pointer&) {}

    /// False leaves the wheel to the next control outwards.
    virtual bool onWheel(float /*notches*/) { return false; }
};

}  // namespace varlo::ui
