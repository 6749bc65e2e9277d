/*
 * Gives the height of the land at any point. Landforms add up to a shape, ground near the pads is
 * levelled, and the constructor samples the result into a grid. `heightAt` reads that grid inside
 * `area_` and the bare shape beyond it, where pads don't count. `shapedAt` measures from `area_`,
 * so the constructor must set the area before it samples.
 */
#include "content/courses/relief.h"

namespace varlo::content {
namespace {

constexpr float kGridMargin = 4;
constexpr float kLevelCell = 4;
constexpr float kShapedCell = 1.25f;
constexpr float kPadRadius = 3.4f;  // enough that no triangle within 2 units has a corner outside it
constexpr float kPadBlend = 3.5f;
// Distances from the grid's edge, so the grid itself stays free of these hills.
constexpr float kHillsBegin = 70;
constexpr float kHillsFull = 330;

float riseOf(const Landform& form, const Vec2& point) {
    const float out = glm::distance(point, form.at) / form.radius;
    switch (form.kind) {
        case Landform::Kind::Hill:
            return 1 - glm::smoothstep(0.0f, 1.0f, out);
        case Landform::Kind::Crater: {
            constexpr float kDepth = 1.3f;  // of the rim's height
            return out < 1 ? glm::mix(-kDepth, 1.0f, glm::smoothstep(0.45f, 1.0f, out))
                           : 1 - glm::smoothstep(1.0f, 1.55f, out);
        }
        case Landform::Kind::Step:
            break;
    }
    const Vec2 run = form.to - form.at;
    return glm::smoothstep(0.0f, 1.0f, glm::dot(point - form.at, run) / lengthSquared(run));
}

}  // namespace

Relief::Relief(const Rectangle& course, std::vector<Landform> landforms, std::vector<Vec2> pads, float horizonHills,
               float seaLevel)
    : landforms_(std::move(landforms)), pads_(std::move(pads)), horizonHills_(horizonHills), seaLevel_(seaLevel) {
    const float cell = landforms_.empty() ? kLevelCell : kShapedCell;
    // The grid needs whole cells: 30 units in cells of 4 become 8 cells, so 32 units and 9
    // corners.
    const Vec2 cells = glm::ceil(course.grown(kGridMargin).size() / cell);
    area_ = {course.centre() - cells * cell / 2.0f, course.centre() + cells * cell / 2.0f};
    grid_ = {static_cast<int>(cells.x) + 1, static_cast<int>(cells.y) + 1, area_.size()};
    // Rows follow z, with x running fastest, as the index in `heightAt` expects.
    for (int z = 0; z < grid_.rows; ++z)
        for (int x = 0; x < grid_.columns; ++x) grid_.heights.push_back(levelledAt(area_.min + Vec2{x, z} * cell));
}

float Relief::shapedAt(const Vec2& point) const {
    float height = 0;
    for (const Landform& form : landforms_) height += form.height * riseOf(form, point);
    const float far = glm::smoothstep(kHillsBegin, kHillsFull, area_.distanceTo(point));
    if (far == 0 || height < seaLevel_) return height;
    return height + horizonHills_ * far * (0.75f * noiseAt(point / 110.0f) + 0.25f * noiseAt(point / 45.0f));
}

float Relief::levelledAt(const Vec2& point) const {
    const auto distanceTo = [&](const Vec2& pad) { return glm::distance(pad, point); };
    const auto nearest = std::ranges::min_element(pads_, {}, distanceTo);
    // Halfway through the blend, 5.15 from a pad, ground of 4 beside a pad at 2 comes out at 3.
    if (nearest == pads_.end() || distanceTo(*nearest) > kPadRadius + kPadBlend) return shapedAt(point);
    return lerp(shapedAt(*nearest), shapedAt(point),
                glm::smoothstep(kPadRadius, kPadRadius + kPadBlend, distanceTo(*nearest)));
}

float Relief::heightAt(const Vec2& point) const {
    if (area_.distanceTo(point) > 0) return shapedAt(point);
    const Vec2 cells{grid_.columns - 1, grid_.rows - 1};
    const Vec2 onGrid = (point - area_.min) / area_.size() * cells;
    // A point on the far edge belongs to the last cell, with `in` at 1, or the corners would be
    // read past the grid.
    const Vec2 cell = glm::min(glm::floor(onGrid), cells - 1.0f), in = onGrid - cell;
    const auto corner = [&](int dx, int dz) {
        return grid_.heights[(static_cast<int>(cell.y) + dz) * grid_.columns + static_cast<int>(cell.x) + dx];
    };
    // The cell is split from corner (1, 0) to (0, 1). At (0.25, 0.25) the weights are 0.5, 0.25
    // and 0.25.
    if (in.x + in.y <= 1) return corner(0, 0) * (1 - in.x - in.y) + corner(1, 0) * in.x + corner(0, 1) * in.y;
    return corner(1, 1) * (in.x + in.y - 1) + corner(1, 0) * (1 - in.y) + corner(0, 1) * (1 - in.x);
}

Vec3 Relief::normalAt(const Vec2& point) const {
    constexpr float kStep = 0.6f;
    // Shading the slopes as steeper than they are lets a player read them.
    constexpr float kEmphasis = 2;
    const auto slope = [&](const Vec2& along) {
        return (heightAt(point + along * kStep) - heightAt(point - along * kStep)) / (2 * kStep) * kEmphasis;
    };
    return normalized(Vec3{-slope({1, 0}), 1, -slope({0, 1})});
}

}  // namespace varlo::content
