#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/rect.h"

namespace varlo::ui {

/// Every canvas is at least this large in its own units, and grows along one axis to cover the screen.
inline constexpr Vec2 kReferenceSize{1920, 1080};

/// The root of an interface: it covers the screen wherever its object hangs, inside another canvas too, and draws
/// its descendants parents first. A higher `order` is drawn later and touched first. `setEnabled(false)` stops only
/// its drawing and its touches.
class Canvas final : public render::Overlay {
public:
    explicit Canvas(int drawOrder = 0) { order = drawOrder; }

    Frame frame() const;
    float pixelsPerUnit() const;

    void paint(render::OverlayMesh& mesh) override;

private:
    void awake() override;
};

}  // namespace varlo::ui
