/*
 * Plane geometry and noise for shapes on the ground. Signed areas and cross products carry the
 * direction of the corners through the code, with anticlockwise positive. Noise is computed from
 * coordinates alone, so equal points give equal values and nothing is stored.
 */
#include "content/courses/outline.h"

#include <limits>

#include "engine/render/mesh_kit.h"

namespace varlo::content {
namespace {

float latticeValue(int x, int y, int period) {
    if (period > 0) {
        // Adding the period before the second remainder brings negatives into range: -1 with a
        // period of 4 becomes 3.
        x = (x % period + period) % period;
        y = (y % period + period) % period;
    }
    uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u + 0x165667B1u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 13) * 0x297A2D39u;
    // The upper 16 bits over 0xFFFF give 0 to 1, both included.
    return static_cast<float>(hash >> 16) / 0xFFFF;
}

}  // namespace

float yawAlong(const Vec2& direction) {
    // Negated because a positive yaw turns +x towards -z: the direction (0, 1) needs -90.
    return -std::atan2(direction.y, direction.x) * kRadToDeg;
}

float areaOf(const Outline& outline) {
    float twice = 0;
    // A fan from the first corner. Triangles outside a dent count as negative and cancel out.
    for (size_t i = 2; i < outline.size(); ++i) twice += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

Rectangle boundsOf(const Outline& outline) {
    // at() throws for an empty outline.
    Rectangle bounds{outline.at(0), outline.at(0)};
    for (const Vec2& corner : outline) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

float distanceOutside(const Outline& outline, const Vec2& point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        const Vec2 edge = to - from;
        // The lower limit keeps a repeated corner from dividing by zero.
        const float along = clamp01(glm::dot(point - from, edge) / std::max(lengthSquared(edge), 1e-9f));
        nearest = std::min(nearest, lengthSquared(from + edge * along - point));
        // Counts edges crossed to the right of the point. Only one end is compared strictly in
        // effect, so a corner level with the point is not counted twice, and a level edge never
        // reaches the division.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
            inside = !inside;
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Outline leftPart(const Outline& convex, const Vec2& point, const Vec2& direction) {
    Outline part;
    part.reserve(convex.size() + 1);
    for (size_t i = 0; i < convex.size(); ++i) {
        const Vec2 &from = convex[i], &to = convex[(i + 1) % convex.size()];
        const float fromSide = cross(direction, from - point), toSide = cross(direction, to - point);
        if (fromSide >= 0) part.push_back(from);
        // Sides of 3 and -1 cut the edge at 3/4. A corner on the line gives a product of 0, so it
        // is kept once and not cut again.
        if (fromSide * toSide < 0) part.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
    }
    return part;
}

std::vector<Outline> trianglesOf(const Outline& outline) {
    const render::Mesh face = render::polygon(outline);
    const std::vector<uint32_t>& indices = face.subMeshes[0];
    const auto corner = [&](size_t i) { return flat(face.vertices[indices[i]].position); };
    std::vector<Outline> triangles;
    // The last two corners are swapped to turn the mesh's winding round.
    for (size_t i = 0; i < indices.size(); i += 3) triangles.push_back({corner(i), corner(i + 2), corner(i + 1)});
    return triangles;
}

std::vector<Vec2> rounded(const std::vector<Vec2>& points, float radius, bool closed) {
    constexpr int kSteps = 4;
    if (radius <= 0) return points;
    std::vector<Vec3> path;
    // The neighbours across the seam are added so that the first and last corners have one on both
    // sides, and are taken off again after rounding.
    if (closed) path.push_back(atHeight(points.back(), 0));
    for (const Vec2& point : points) path.push_back(atHeight(point, 0));
    if (closed) path.push_back(atHeight(points.front(), 0));

    path = render::roundCorners(path, radius, kSteps);
    if (closed) path = {path.begin() + 1, path.end() - 1};
    std::vector<Vec2> curve;
    // Curves that meet leave points almost on top of each other, which would make edges without a
    // direction.
    for (const Vec3& point : path)
        if (curve.empty() || glm::distance(curve.back(), flat(point)) > 1e-3f) curve.push_back(flat(point));
    if (closed && glm::distance(curve.front(), curve.back()) < 1e-3f) curve.pop_back();
    return curve;
}

float noiseAt(const Vec2& point, int period) {
    // floor, unlike a cast, also works below zero: -0.25 is in cell -1, 0.75 of the way across.
    // The smoothed blend is flat at cell borders, so no creases show there.
    const Vec2 cell = glm::floor(point), blend = glm::smoothstep(Vec2{0}, Vec2{1}, point - cell);
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    const auto row = [&](int at) {
        return lerp(latticeValue(x, at, period), latticeValue(x + 1, at, period), blend.x);
    };
    return lerp(row(y), row(y + 1), blend.y);
}

}  // namespace varlo::content
