#include "engine/ui/widgets/button.h"

namespace varlo::ui {

void Button::onTap(const Pointer&) {
    // The action may bind the button anew.
    if (const auto action = onClick; action && interactable) action();
}

void TouchArea::onPress(const Pointer& pointer) {
    if (pressed) pressed(pointer);
}

void TouchArea::onRelease(const Pointer& pointer) {
    if (released) released(pointer);
}

void TouchArea::onDrag(const Pointer& pointer) {
    if (dragged) dragged(pointer);
}

}  // namespace varlo::ui
