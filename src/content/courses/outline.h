#pragma once

#include <vector>

#include "engine/core/math.h"

namespace varlo::content {

/// A closed shape on the ground, as (x, z) corners that run anticlockwise seen from above.
using Outline = std::vector<Vec2>;

struct Rectangle {
    Vec2 min;
    Vec2 max;

    Vec2 centre() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Rectangle grown(float by) const { return {min - by, max + by}; }
    bool overlaps(const Rectangle& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    /// 0 inside it.
    float distanceTo(const Vec2& point) const { return glm::distance(point, glm::clamp(point, min, max)); }
};

/// Above 0 when `b` points to the left of `a`.
inline float cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

inline Vec2 leftOf(const Vec2& direction) {
    return {-direction.y, direction.x};
}

inline Vec3 atHeight(const Vec2& point, float y) {
    return {point.x, y, point.y};
}

/// The yaw that turns +x to `direction`.
float yawAlong(const Vec2& direction);

/// Below 0 for corners that run clockwise.
float areaOf(const Outline& outline);
Rectangle boundsOf(const Outline& outline);
/// To its edge, and below 0 inside it.
float distanceOutside(const Outline& outline, const Vec2& point);
/// The part of a convex outline to the left of the line through `point` along `direction`.
Outline leftPart(const Outline& convex, const Vec2& point, const Vec2& direction);
/// Triangles that fill any outline.
std::vector<Outline> trianglesOf(const Outline& outline);
/// Each corner replaced by a curve that begins `radius` before it.
std::vector<Vec2> rounded(const std::vector<Vec2>& points, float radius, bool closed);

/// Smooth noise from 0 to 1 with features about one unit wide. It repeats every `period` units when that is given.
float noiseAt(const Vec2& point, int period = 0);

}  // namespace varlo::content
