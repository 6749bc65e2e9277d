#include "engine/ui/paint/painter.h"

namespace varlo::ui {
namespace {

/// Clockwise from the middle of the top edge and back to it; every inset gives the same number of points.
std::vector<Vec2> outlineOf(const Shape& shape, float inset, int cornerSteps) {
    const Vec2 centre = shape.box.centre();
    const Vec2 half = glm::max(shape.box.size() * 0.5f - inset, 0.0f);
    const float radius = std::clamp(shape.radius - inset, 0.0f, std::min(half.x, half.y));
    std::vector<Vec2> points{centre + Vec2{0, half.y}};
    points.reserve(4 * cornerSteps + 6);
    const Vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle = (corner + static_cast<float>(step) / cornerSteps) * kPi / 2;
            points.push_back(centre + corners[corner] * (half - radius) +
                             Vec2{std::sin(angle), std::cos(angle)} * radius);
        }
    }
    points.push_back(points.front());
    return points;
}

/// Ends the outline where the hand crosses it: the points beyond all move there.
void sweepTo(std::vector<Vec2>& points, const Vec2& centre, float fraction) {
    const float angle = fraction * 2 * kPi;
    const Vec2 hand{std::sin(angle), std::cos(angle)};
    const auto past = [&](const Vec2& point) { return (point.x - centre.x) * hand.y - (point.y - centre.y) * hand.x; };
    for (size_t i = 1; i < points.size(); ++i) {
        const float before = past(points[i - 1]);
        const float after = past(points[i]);
        if (before > 0 || after <= 0) continue;
        const Vec2 crossing = lerp(points[i - 1], points[i], before / (before - after));
        return std::fill(points.begin() + static_cast<long>(i), points.end(), crossing);
    }
}

}  // namespace

void Painter::moveTo(const Placement& placement) {
    placement_ = placement;
    if (placement.sunk) placement_.frame.origin.y -= kSink * pixelsPerUnit_;
    halfPixel_ = 0.5f / glm::length(placement.frame.yAxis);
}

Vec2 Painter::snapped(const Vec2& point) const {
    const Frame& frame = placement_.frame;
    if (frame.xAxis.y != 0) return point;
    const float height = frame.toScreen(point).y;
    return {point.x, point.y + (std::round(height) - height) / frame.yAxis.y};
}

void Painter::fill(const Shape& shape, Color top, Color bottom) {
    if (top.a <= 0 && bottom.a <= 0) return;
    usePlain(shape.box, top, bottom);
    solid(shape);
}

void Painter::rim(const Shape& shape, float width, Color color) {
    usePlain(shape.box, color, color);
    bands(shape, {{-halfPixel_, 0}, {halfPixel_, 1}, {width - halfPixel_, 1}, {width + halfPixel_, 0}}, false);
}

void Painter::shadow(const Shape& shape, float reach) {
    constexpr Color kShadow = Color::hex(0x101C28, 0.3f);
    const float drop = reach * 0.3f;
    usePlain(shape.box, kShadow, kShadow);
    bands({shape.box.moved({0, -drop}), shape.radius, shape.sweep},
          {{-reach, 0}, {-reach * 0.4f, 0.25f}, {drop + 1, 1}}, false);
}

void Painter::picture(const Shape& shape, const Sprite& sprite, const Box& placed, Color color) {
    use(sprite.texture, {placed, sprite.uv, color, color});
    solid(shape);
}

void Painter::quad(const Box& box, const Sprite& sprite, Color color) {
    picture({box}, sprite, box, color);
}

// Sharing the atlas saves a draw call, but a large area is filled faster with no texture to read.
void Painter::usePlain(const Box& box, Color top, Color bottom) {
    constexpr float kLargeArea = 90'000;
    const bool large = box.size().x * box.size().y > kLargeArea;
    use(large ? nullptr : atlas_.page(), {box, {Atlas::kWhiteSpot, Atlas::kWhiteSpot}, top, bottom});
}

void Painter::use(const render::TexturePtr& texture, const Ink& ink) {
    ink_ = {ink.box, ink.uv, shade(ink.top), shade(ink.bottom)};
    const Box& clip = placement_.clip;
    if (clip.min == screen_.min && clip.max == screen_.max) return mesh_.use(texture);
    mesh_.use(texture, render::ScreenRect{clip.min, clip.max});
}

Color Painter::shade(Color color) const {
    if (placement_.greyed) {
        const float grey = lerp(0.3f * color.r + 0.6f * color.g + 0.1f * color.b, 0.9f, 0.4f);
        color = lerp(color, Color{grey, grey, grey, color.a}, 0.9f);
    }
    return color.withAlpha(color.a * placement_.opacity);
}

render::OverlayVertex Painter::vertex(const Vec2& point, float alpha) const {
    const Vec2 along = (point - ink_.box.min) / ink_.box.size();
    const Color color = lerp(ink_.bottom, ink_.top, along.y);
    return {placement_.frame.toScreen(point), ink_.uv.min + ink_.uv.size() * along, color.withAlpha(color.a * alpha)};
}

void Painter::solid(const Shape& shape) {
    const Box& box = shape.box;
    if (box.empty()) return;
    if (shape.radius > 0 || shape.sweep < 1) return bands(shape, {{-halfPixel_, 0}, {halfPixel_, 1}}, true);
    mesh_.quad(vertex(box.min, 1), vertex({box.max.x, box.min.y}, 1), vertex(box.max, 1),
               vertex({box.min.x, box.max.y}, 1));
}

void Painter::bands(const Shape& shape, std::initializer_list<Contour> contours, bool filled) {
    if (shape.box.empty() || shape.sweep <= 0) return;
    const Vec2 size = shape.box.size();
    const float radiusInPixels = std::min({shape.radius, size.x / 2, size.y / 2}) * pixelsPerUnit_;
    const int cornerSteps = 1 + static_cast<int>(std::sqrt(radiusInPixels));

    uint32_t count = 0;
    for (const Contour& contour : contours) {
        std::vector<Vec2> points = outlineOf(shape, contour.inset, cornerSteps);
        if (shape.sweep < 1) sweepTo(points, shape.box.centre(), shape.sweep);
        const auto first = static_cast<uint32_t>(mesh_.vertices.size());
        for (const Vec2& point : points) mesh_.vertices.push_back(vertex(point, contour.alpha));
        for (uint32_t i = first; i + 1 < first + count; ++i)
            mesh_.indices.insert(mesh_.indices.end(), {i - count, i - count + 1, i + 1, i - count, i + 1, i});
        count = static_cast<uint32_t>(points.size());
    }
    if (!filled) return;
    const auto centre = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back(vertex(shape.box.centre(), 1));
    for (uint32_t i = centre - count; i + 1 < centre; ++i)
        mesh_.indices.insert(mesh_.indices.end(), {centre, i, i + 1});
}

}  // namespace varlo::ui
