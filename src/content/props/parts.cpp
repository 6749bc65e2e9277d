/*
 * Gives the prop makers their common parts. The functions that take a position build and colour
 * the shape about the origin and move it last, so that turns and scales do not disturb where it
 * ends up; paintWedges instead recolours a mesh it is given.
 */
#include "content/props/parts.h"

namespace varlo::content::props {

// The box is centred on the origin, so it is lifted by half its height: a height of 2 on a base at
// 0.5 fills 0.5 to 2.5.
Mesh block(const Vec3& size, const Vec3& base, const Color& color, float bevel) {
    return roundedBox(size, bevel).gradient(color.shaded(0.9f), color).move(base + Vec3{0, size.y / 2, 0});
}

// The profile has no bottom, so the underside is open and must stay out of sight.
Mesh pillar(float radius, float height, const Vec3& base, const Color& color, int sides) {
    return lathe({{radius, 0}, {radius, height}, {0, height}}, sides).gradient(color.shaded(0.9f), color).move(base);
}

Mesh rod(const Vec3& from, const Vec3& to, float radius, const Color& color, int sides) {
    return tube({from, to}, radius, sides, Ends::Open).paint(color);
}

Mesh lump(const Vec3& radii, const Vec3& centre, const Color& color, uint32_t seed, int detail) {
    const Color sunlit{clamp01(color.r * 1.22f), clamp01(color.g * 1.12f), color.b};
    return icosphere(1, detail)
        .roughen(detail == 0 ? 0.14f : 0.085f, seed)
        .gradient(color.shaded(0.8f), sunlit)
        .scale(radii)
        .move(centre);
}

Mesh panel(const Vec2& size, const Vec3& centre, const Color& color) {
    return plane(size).turn({-90, 0, 0}).paint(color).move(centre);
}

Mesh window(const Vec2& size, const Vec3& centre, const Color& frame, bool lit) {
    constexpr float kBar = 0.16f;
    Mesh mesh = box({size + 3 * kBar, 0.3f}).paint(frame);
    // Leaves a bar of 0.16 between panes. For a width of 1.7, a pane is 0.85 - 0.08 = 0.77 wide
    // and centred at 0.465, so it runs from 0.08 to 0.85.
    const Mesh pane = panel(size / 2.0f - kBar / 2, {(size + kBar) / 4.0f, -0.19f}, kWhite);
    Mesh panes = Mesh{}.addMirrored(Mesh{}.addMirrored(pane, kRight), kUp);
    if (lit) return mesh.add(panes.gradient(kOrange, kLamplight).material(kGlowing)).move(centre);
    return mesh.add(panes.gradient(kGlass.shaded(0.72f), kGlass)).move(centre);
}

Mesh gabled(const Vec3& size, float pitchHeight, const Color& walls, const Color& roof) {
    constexpr float kFooting = 1, kThickness = 0.6f;
    const float half = size.x / 2, ridge = size.y + pitchHeight;
    // The eaves drop along the roof's own slope, so the roof meets the top corners of the walls. A
    // size of 7 by 5 with a pitch of 2 has an overhang of 0.72 and eaves at 5 - 0.72 * 2 / 3.5 =
    // 4.59.
    const float overhang = 0.06f * size.x + 0.3f, eaves = size.y - overhang * pitchHeight / half,
                reach = half + overhang;
    Mesh mesh = extrude({{-half, -kFooting}, {half, -kFooting}, {half, size.y}, {0, ridge}, {-half, size.y}}, size.z);
    mesh.gradient(walls.shaded(0.9f), walls);
    const std::vector<Vec2> slopes{{-reach, eaves},         {0, ridge},
                                   {reach, eaves},          {reach, eaves + kThickness},
                                   {0, ridge + kThickness}, {-reach, eaves + kThickness}};
    return mesh.add(extrude(slopes, size.z + 2 * overhang).gradient(roof.shaded(0.88f), roof));
}

Mesh awning(float width, float depth, float rise, const Color& color) {
    // A width below 1.6 gives no stripes and so an empty mesh.
    const int stripes = static_cast<int>(width / 1.6f);
    const float step = width / static_cast<float>(stripes);
    Mesh mesh;
    for (int i = 0; i < stripes; ++i) {
        const float left = static_cast<float>(i) * step - width / 2, right = left + step;
        const Color& stripe = i % 2 ? kChalk : color;
        mesh.addFace({{left, 0, 0}, {left, rise, depth}, {right, rise, depth}, {right, 0, 0}}, stripe);
        mesh.addFace({{left, -0.5f, 0},
                      {left, 0, 0},
                      {right, 0, 0},
                      {right, -0.5f, 0},
                      {right - step * 0.3f, -0.85f, 0},
                      {left + step * 0.3f, -0.85f, 0}},
                     stripe);
    }
    return mesh.twoSided();
}

Mesh wheel(float radius, float width, const Vec3& centre, const Color& hub) {
    Mesh mesh = cylinder(radius, width, 12).paint(kInk);
    mesh.add(cylinder(radius * 0.55f, width + 0.1f, 8).paint(hub).move({0, -0.05f, 0}));
    return mesh.move({0, -width / 2, 0}).turn({90, 0, 0}).move(centre);
}

Mesh& paintWedges(Mesh& mesh, int count, const Color& one, const Color& other) {
    return mesh.paintFaces([&](const Vec3& point) {
        // Adding 1 keeps the value positive, so the cast rounds down on both sides of angle 0;
        // otherwise the two wedges there would merge. With an odd count, the wedge at 180 degrees
        // is split between the colours.
        const float turns = std::atan2(point.z, point.x) / (2 * kPi) + 1;
        return static_cast<int>(turns * static_cast<float>(count)) % 2 == 0 ? one : other;
    });
}

}  // namespace varlo::content::props
