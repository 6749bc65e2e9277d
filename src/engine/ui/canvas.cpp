/*
 * Fits a canvas to the screen and paints the objects under it, using one scale from canvas units
 * to pixels for both.
 */
#include "engine/ui/canvas.h"

#include "engine/device/input.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/system.h"

namespace varlo::ui {

void Canvas::awake() {
    Overlay::awake();
    rectOf(object());
    context().shared<System>().add(*this);
}

float Canvas::pixelsPerUnit() const {
    // The smaller ratio wins: a screen of 2880 by 1080 gives 1.5 and 1, so the scale is 1 and the
    // canvas is 2880 units wide. The lower bound keeps `frame` from dividing by zero.
    const Vec2 ratio = service<device::Screen>().size() / kReferenceSize;
    return std::max(std::min(ratio.x, ratio.y), 1e-3f);
}

Frame Canvas::frame() const {
    const Vec2 centre = service<device::Screen>().size() * 0.5f;
    const float scale = pixelsPerUnit();
    return {{-centre / scale, centre / scale}, centre, {scale, 0}, {0, scale}};
}

void Canvas::paint(render::OverlayMesh& mesh) {
    // Shadows and outlines reach a little beyond their rectangles.
    const float overhang = 48 * pixelsPerUnit();
    Painter painter{mesh, context().shared<Atlas>(), frame().onScreen(), pixelsPerUnit()};
    walk(*this, [&](GameObject&, const Placement& placement, std::span<Element* const> elements) {
        // Skips only this object's own elements; `walk` is not told to stop.
        if (placement.opacity <= 0 || placement.frame.onScreen().grown(overhang).within(placement.clip).empty()) return;
        painter.moveTo(placement);
        for (Element* element : elements) element->paint(painter);
    });
}

}  // namespace varlo::ui
