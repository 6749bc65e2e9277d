#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/walk.h"

namespace varlo::ui {

/// A box with rounded corners, or the part of one that a hand sweeps clockwise from the top.
struct Shape {
    Box box;
    float radius = 0;
    float sweep = 1;
};

/// Turns shapes, in the units of the object being painted, into triangles with smooth edges.
class Painter {
public:
    /// How far a pressed button's face goes down.
    static constexpr float kSink = 6;

    Painter(render::OverlayMesh& mesh, Atlas& atlas, const Box& screen, float pixelsPerUnit)
        : mesh_(mesh), atlas_(atlas), screen_(screen), pixelsPerUnit_(pixelsPerUnit) {}

    void moveTo(const Placement& placement);
    const Box& box() const { return placement_.frame.box; }
    bool sunk() const { return placement_.sunk; }
    /// Of the canvas, whatever the object's scale: things are rasterised at this, so that growing costs nothing.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Atlas& atlas() const { return atlas_; }
    /// The nearest point whose height is a whole number of screen pixels.
    Vec2 snapped(const Vec2& point) const;

    void fill(const Shape& shape, Color color) { fill(shape, color, color); }
    void fill(const Shape& shape, Color top, Color bottom);
    void rim(const Shape& shape, float width, Color color);
    /// Only what shows around the shape.
    void shadow(const Shape& shape, float reach);
    /// The sprite lies over `placed`, and shows within the shape.
    void picture(const Shape& shape, const Sprite& sprite, const Box& placed, Color color);
    void quad(const Box& box, const Sprite& sprite, Color color);

private:
    /// What the vertices from now on take their colour and texture coordinates from.
    struct Ink {
        Box box;
        Box uv;
        Color top;
        Color bottom;
    };
    struct Contour {
        float inset = 0;
        float alpha = 1;
    };

    void usePlain(const Box& box, Color top, Color bottom);
    void use(const render::TexturePtr& texture, const Ink& ink);
    render::OverlayVertex vertex(const Vec2& point, float alpha) const;
    Color shade(Color color) const;
    void solid(const Shape& shape);
    /// Joins each contour to the next, and with `filled` the last to the centre.
    void bands(const Shape& shape, std::initializer_list<Contour> contours, bool filled);

    render::OverlayMesh& mesh_;
    Atlas& atlas_;
    Box screen_;
    float pixelsPerUnit_;
    Placement placement_;
    float halfPixel_ = 0;
    Ink ink_;
};

}  // namespace varlo::ui
