#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/static_batch.h"

namespace varlo::render {

class Camera;

/// The sun's shadows on the ground. Only the ground shows shadows and everything else stands above it, so no depths
/// need comparing: a map of what is covered, seen from the sun, is enough, and such a map can simply be blurred.
/// The map of static things is drawn once; the rest have a small one that follows the camera.
class Shadows {
public:
    /// A rectangle of the plane y = 0.
    struct Area {
        Vec2 corner;
        Vec2 size{1};

        /// What turns a point of the plane into a map coordinate: times xy, plus zw.
        Vec4 toMap() const { return {1.0f / size, -corner / size}; }
        friend bool operator==(const Area&, const Area&) = default;
    };

    explicit Shadows(Gpu& gpu) : gpu_(gpu) {}

    /// Makes the next `update` draw the static map again.
    void forgetStatics() { baked_.reset(); }
    /// Brings both maps up to date and binds them. It leaves another framebuffer bound.
    void update(const Camera& camera, const Atmosphere& atmosphere, StaticBatch& statics,
                const std::vector<MeshRenderer*>& renderers);

    /// How far along x and z a shadow falls for each unit of height.
    Vec2 slant() const { return slant_; }
    const Area& stillArea() const { return stillArea_; }
    const Area& movingArea() const { return movingArea_; }

private:
    struct Baked {
        Vec2 slant;
        Area area;
        std::vector<size_t> firstIndices;

        friend bool operator==(const Baked&, const Baked&) = default;
    };

    void updateStill(StaticBatch& statics);
    void updateMoving(const Camera& camera, const std::vector<MeshRenderer*>& renderers);
    bool fallsOn(const Area& area, const Bounds& bounds) const;
    Program& beginCasting(const ColorTarget& sharp, const Area& area);
    void soften(const ColorTarget& sharp, const ColorTarget& soft);

    Gpu& gpu_;
    Vec2 slant_;
    Area stillArea_;
    Area movingArea_;
    std::optional<Baked> baked_;
    std::optional<ColorTarget> still_;
    std::optional<ColorTarget> movingSharp_;
    std::optional<ColorTarget> moving_;
};

}  // namespace varlo::render
