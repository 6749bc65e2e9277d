#pragma once

#include "content/courses/outline.h"
#include "engine/physics/collider.h"

namespace varlo::content {

struct Landform {
    enum class Kind {
        Hill,    ///< Round; a hollow when its height is below 0.
        Crater,  ///< A bowl inside a rim of that height and radius.
        Step,    ///< The land rises by its height from `at` to `to`, all along the line across them.
    };

    Kind kind = Kind::Hill;
    Vec2 at;
    Vec2 to;
    float radius = 1;
    float height = 0;
};

/// The height of the land everywhere. Around the course it is a grid of triangles, which balls roll on.
class Relief {
public:
    Relief() = default;
    /// The land is made level around each of `pads`. `horizonHills` is the height of the hills far away, which stay
    /// out of anything lower than `seaLevel`.
    Relief(const Rectangle& course, std::vector<Landform> landforms, std::vector<Vec2> pads, float horizonHills,
           float seaLevel);

    float heightAt(const Vec2& point) const;
    Vec3 pointAt(const Vec2& point) const { return atHeight(point, heightAt(point)); }
    Vec3 normalAt(const Vec2& point) const;

    /// Where the grid lies.
    const Rectangle& area() const { return area_; }
    const physics::HeightField& grid() const { return grid_; }

private:
    float shapedAt(const Vec2& point) const;
    float levelledAt(const Vec2& point) const;

    std::vector<Landform> landforms_;
    std::vector<Vec2> pads_;
    float horizonHills_ = 0;
    float seaLevel_ = 0;
    Rectangle area_;
    physics::HeightField grid_;
};

}  // namespace varlo::content
