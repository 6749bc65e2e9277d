#pragma once

#include <functional>
#include <span>

#include "engine/ui/element.h"

namespace varlo::ui {

class Canvas;

/// What an object has inherited on the way down from its canvas.
struct Placement {
    Frame frame;
    /// In screen pixels.
    Box clip;
    float opacity = 1;
    int depth = 0;
    /// It belongs to a button that is pressed, or to one that is greyed.
    bool sunk = false;
    bool greyed = false;
};

using Visitor = std::function<void(GameObject&, const Placement&, std::span<Element* const> liveElements)>;

/// Visits, in drawing order, every object of a canvas that is active and not scaled to nothing.
void walk(const Canvas& canvas, const Visitor& visit);

}  // namespace varlo::ui
